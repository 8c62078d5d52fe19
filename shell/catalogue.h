#pragma once
// The form catalogue: one row per form that the main window opens, stating its identity once
// (objectName, caption, factory, menu item, side-bar entry). The main window builds its menus,
// and the side bars their entries, by walking the rows; every opening goes through a row.
#include "common/workspace.h"

#include <QString>

#include <span>
#include <vector>

namespace shell {

// The texts of the tables below are in English; this gives one as the user reads it, in the
// user's language (an empty text stays empty). Menus, side bars, window captions and the
// Knowledge Base show the tables' texts through it; objectNames and help-file names are never
// translated.
QString catalogueText(const char* text);

// A top-level entry of the menu bar, left to right. An entry with an empty caption and no items
// is a spacer that does nothing.
struct TopMenu {
    const char* name;
    const char* caption;
};
std::span<const TopMenu> topMenus();

// A form's item in a top-level menu; the catalogue's order is the menus' order.
struct MenuItem {
    const char* menu = nullptr;    // the top-level entry it stands under; nullptr: no menu item
    const char* name = nullptr;    // the item's objectName
    const char* caption = nullptr; // the item's text
    bool newWindowEachTime = false; // each choice opens a further window of the form
};

// A form's entry on the side bar of its category.
struct SideBarEntry {
    const char* bar = nullptr;      // the side bar's form name; nullptr: no side-bar entry
    const char* caption = nullptr;  // the entry's caption, blanks included
    const char* helpFile = nullptr; // shown in Knowledge mode; begins with a backslash
    const char* title = nullptr;    // the Knowledge Base's title for it
    int place = 0;                  // its place on the bar, from 1 at the top
};

struct Form {
    const char* name;    // the form's objectName
    const char* caption; // its window caption
    ui::WindowFactory make;
    MenuItem menu = {};
    SideBarEntry sideBar = {};
};

// Every form, calculators first in menu order, then those the menus do not list.
std::span<const Form> forms();
// The row of a form, by its objectName or by its factory; nullptr when there is none.
const Form* formNamed(const QString& name);
const Form* formMadeBy(ui::WindowFactory make);
// Whether a form is a calculator of a family (not a side bar or a window of the shell itself).
bool isCalculator(const Form& form);
// The entries of one side bar in their order on the bar.
std::vector<const Form*> sideBarEntries(const char* bar);

// The ten categories, in side-bar order. Each has a label on every side bar and a side bar of
// its own: a form of the catalogue whose row is made from this one.
struct Category {
    const char* bar;           // the side bar's form name
    const char* windowCaption; // the side bar's caption (Window menu only)
    const char* label;         // the category caption, five leading blanks
    const char* tipOnButtonBar;
    const char* tipOnSideBars;
    int widthTwips;
    int heightTwips;
};
std::span<const Category> categories();

} // namespace shell
