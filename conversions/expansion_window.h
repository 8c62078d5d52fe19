#pragma once
#include "common/calc_window.h"

#include <QTabWidget>

#include <span>
#include <vector>

namespace conversions {

// A material's option and its growth per degree Fahrenheit on one page. The captions of the
// materials and pages are English, translated in ExpansionWindow's context where they are shown.
struct MaterialChoice {
    const char* option;
    const char* caption;
    double perDegree;
};

// One page: the names of its boxes and their captions, and its materials.
struct ExpansionPage {
    const char* tab;
    const char* sizeBox;
    const char* sizeLabel;
    const char* sizeCaption;
    const char* changeBox;
    const char* changeLabel;
    const char* degreesLabel;
    const char* resultBox;
    const char* resultLabel;
    const char* resultCaption;
    std::span<const MaterialChoice> materials;
};

// The new length, area or volume of an object, or volume of a liquid, after a change of
// temperature. Choosing a material computes; the options of all four pages form one group.
// While a material of a page is chosen, editing the page's boxes computes again; otherwise it
// clears the page's result.
class ExpansionWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    ExpansionWindow();

private:
    struct Page {
        const ExpansionPage* layout;
        QLineEdit* sizeBox;
        QLineEdit* changeBox;
        QLineEdit* newSizeBox;
        int group; // the page's boxes and result
    };
    // The handler of the material options: the page's new size with this material. A failure
    // clears the page's result and marks the box at fault.
    void findNewSize(const Page& page, const MaterialChoice& material);

    QTabWidget* tabs;
    std::vector<Page> pages_; // in the order of the tabs
};

} // namespace conversions
