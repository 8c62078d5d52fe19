#pragma once
#include "common/calc_window.h"
#include "core/fish_weight.h"

#include <QLineEdit>

#include <vector>

namespace ui {
class RowTabWidget;
}

namespace conversions {

// One kind of fish: its page, the names of its controls and its rule.
struct FishPage {
    const char* tab;
    calc::FishRule rule;
    const char* length;        // the length box
    const char* girth;         // the girth box, where the rule measures the girth
    const char* result;        // the result box
    const char* captions[3];   // the caption boxes of length, girth (if any) and result
    const char* button;        // its "Compute" button
};

// Fish Weight by Length: one page per kind of fish, each with its own "Compute".
class FishWeightWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    FishWeightWindow();

private:
    struct Page {
        const FishPage* fish;
        QLineEdit* lengthBox;
        QLineEdit* girthBox; // nullptr where the rule measures no girth
        QLineEdit* poundsBox;
    };
    // The handler of a page's "Compute": its fish's weight from its boxes.
    void weigh(const Page& page);

    ui::RowTabWidget* tabs;
    std::vector<Page> pages_; // in the order of the tabs
};

} // namespace conversions
