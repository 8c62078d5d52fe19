#pragma once
// The form catalogue: the menu bar, the calculator items and the side bars as data, and the
// window factories of every family by form name.
#include "common/workspace.h"

#include <QString>
#include <vector>

namespace shell {

// A top-level entry of the menu bar, left to right. An entry with an empty caption and no items
// is a spacer that does nothing.
struct TopMenu {
    const char* name;
    const char* caption;
};
const std::vector<TopMenu>& topMenus();

// A calculator item of the menu bar.
struct MenuItem {
    const char* menu;    // the top-level entry it stands under
    const char* name;    // the item's objectName
    const char* caption; // the item's text
    const char* form;    // the form it opens
    const char* windowCaption; // the caption of that window
};
const std::vector<MenuItem>& menuItems();

// The ten categories, in side-bar order.
struct Category {
    const char* bar;           // the side bar's form name
    const char* windowCaption; // the side bar's caption (Window menu only)
    const char* label;         // the category caption, five leading blanks
    const char* tipOnButtonBar;
    const char* tipOnSideBars;
    int widthTwips;
    int heightTwips;
};
const std::vector<Category>& categories();

// A calculator entry of a side bar.
struct SideEntry {
    const char* bar;
    const char* caption;
    const char* form;
    const char* helpFile; // begins with a backslash
    const char* title;
};
const std::vector<SideEntry>& sideEntries();

// Every family's window factories, merged.
const calc::FormMap& calculatorFactories();
bool hasFactory(const QString& form);

} // namespace shell
