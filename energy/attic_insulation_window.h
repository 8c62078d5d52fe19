#pragma once
#include "common/calc_window.h"

#include "core/attic_insulation.h"

class QLabel;
class QRadioButton;

namespace energy {

// Attic calc::Insulation: how many times better an attic holds its heat when insulation is added
// to what is already there. The existing insulation is an option; each insulation that may be
// added is a button that shows the factor.
class AtticInsulationWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    AtticInsulationWindow();

    void add(calc::Insulation added);
    // Empties the factor and chooses "None" again.
    void clear();

private:
    // The caption of an insulation's option or button.
    static QString caption(calc::Insulation insulation);

    QRadioButton* existingOptions[5];
    QLabel* factorLabel;
};

} // namespace energy
