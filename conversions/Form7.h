#pragma once
#include "common/calcwindow.h"

#include <QButtonGroup>
#include <QTabWidget>

#include <span>
#include <vector>

namespace conversions {

// A material and its expansion per degree Fahrenheit.
struct Coefficient {
    const char* option;
    const char* caption;
    double perDegree;
};

// One page: its boxes, their captions and its materials.
struct ExpansionTab {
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
    std::span<const Coefficient> materials;
};

// Expansion: the new length, area or volume of an object, or volume of a liquid, after a
// change of temperature. Choosing a material computes; the options of all four pages form
// one group. While a material of a page is chosen, editing the page's boxes computes again;
// otherwise it clears the page's result.
class Form7 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form7();
    // The one handler of the 31 material options. It runs inside compute(): a failure clears
    // the page's result and marks the box at fault.
    void Option_Click(const ExpansionTab& tab, const Coefficient& material);

private:
    void computeWith(const ExpansionTab& tab, const Coefficient& material);
    int groupOf(const ExpansionTab& tab) const;

    QTabWidget* SSTab1;
    QButtonGroup* materials_;
    std::vector<int> pageGroups_; // in the order of the pages
};

} // namespace conversions
