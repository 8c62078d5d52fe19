#pragma once
#include "common/calcwindow.h"

#include <QButtonGroup>
#include <QTabWidget>

#include <span>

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
// one group.
class Form7 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form7();
    // The one handler of the 31 material options.
    void Option_Click(const ExpansionTab& tab, const Coefficient& material);

private:
    QTabWidget* SSTab1;
    QButtonGroup* materials_;
};

} // namespace conversions
