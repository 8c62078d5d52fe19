/*
 * Shows the Attic Insulation window, with its insulation kinds taken from calc::Insulation.
 * existingOptions[i] stands for existingInsulations[i], and each button stands for one entry of
 * addedInsulations. A click calls add, which reads the checked option and gets the factor from
 * atticInsulationFactor. add then swaps the decimal point for the locale's and writes the result
 * through calculation. clear empties the factor and checks option 0 again. The captions come from
 * caption, so "None" is the only text that gets translated.
 */
#include "energy/attic_insulation_window.h"

#include "common/ui.h"

#include <QLocale>

using namespace calc;

namespace energy {

AtticInsulationWindow::AtticInsulationWindow()
    : CalcWindow(3705, 2985)
{
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    QLabel* existingHeading = ui::label(this, "Label1", tr("Existing"),
                                        ui::rect(120, 60, 1560, 255), headingFont);
    existingHeading->setAlignment(Qt::AlignCenter);
    ui::frame(this, "Label2", ui::rect(120, 330, 1560, 1590));
    static const char* const optionNames[5] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
    // Options and existingInsulations share the same index. add depends on this pairing to turn
    // the checked option back into an insulation.
    for (int i = 0; i < 5; ++i)
        existingOptions[i] = ui::option(this, optionNames[i], caption(existingInsulations[i]),
                                        ui::rect(480, 405 + i * 300, 1080, 285),
                                        ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Option 0 starts checked, and clear checks it again, so a button click always has an existing
    // insulation to look up.
    existingOptions[0]->setChecked(true);

    QLabel* addedHeading = ui::label(this, "Label3", tr("Additional"),
                                     ui::rect(1800, 60, 1785, 255), headingFont);
    addedHeading->setAlignment(Qt::AlignCenter);
    ui::frame(this, "Label4", ui::rect(1800, 330, 1785, 1590));
    static const char* const buttonNames[4] = {"Command1", "Command2", "Command3", "Command4"};
    for (int j = 0; j < 4; ++j) {
        // The insulation is copied into the lambda, so each button passes its own kind whenever it
        // is clicked.
        const Insulation added = addedInsulations[j];
        QPushButton* b = ui::button(this, buttonNames[j], caption(added),
                                    ui::rect(2100, 420 + j * 375, 1185, 315));
        connect(b, &QPushButton::clicked, this, [this, added] { add(added); });
    }

    ui::frame(this, "Label8", ui::rect(120, 2025, 3465, 375));
    const QFont sentenceFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    QLabel* before = ui::label(this, "Label5", tr("You will save"),
                               ui::rect(165, 2055, 1080, 315), sentenceFont, darkRed);
    before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    before->setWordWrap(false);
    factorLabel = ui::label(this, "Label6", QStringLiteral("[  ]"), ui::rect(1260, 2055, 495, 315),
                            sentenceFont, darkRed);
    factorLabel->setAlignment(Qt::AlignCenter);
    factorLabel->setWordWrap(false);
    // The label's visible text is only a number or a placeholder. The accessible name tells a
    // screen reader what that number means.
    factorLabel->setAccessibleName(tr("Times as much heat saved"));
    QLabel* after = ui::label(this, "Label7", tr("times as much heat."),
                              ui::rect(1770, 2055, 1785, 315), sentenceFont, darkRed);
    after->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    after->setWordWrap(false);

    // Only the clear button is connected here; the close button gets no connection in this file.
    connect(ui::clearButton(this, "Command5", ui::rect(480, 2505, 1095, 375)), &QPushButton::clicked,
            this, &AtticInsulationWindow::clear);
    ui::closeButton(this, "Command6", ui::rect(2130, 2505, 1095, 375));

    // No typed inputs: the existing insulation is an option, and choosing one computes nothing.
    calculation.addGroup({}, {factorLabel});
}

void AtticInsulationWindow::add(Insulation added)
{
    calculation.compute([&] {
        // The loop stops at the first checked option. If none is checked, nothing is written.
        for (int i = 0; i < 5; ++i)
            if (existingOptions[i]->isChecked()) {
                // The table's figures with the decimal point of the user's numbers: "3.8" reads as
                // 38 where the point groups thousands.
                QString factor = atticInsulationFactor(existingInsulations[i], added);
                // QLocale() is the default locale. For example, where the comma is the decimal
                // point, "2.4" becomes "2,4".
                factor.replace(u'.', QLocale().decimalPoint());
                calculation.write(factorLabel, factor);
                return;
            }
    });
}

QString AtticInsulationWindow::caption(Insulation insulation)
{
    // The R-values are names in every language; only "None" is a word.
    return insulation == Insulation::None ? tr("None") : insulationName(insulation);
}

void AtticInsulationWindow::clear()
{
    // The factor label is left empty, not reset to its "[  ]" placeholder.
    factorLabel->clear();
    existingOptions[0]->setChecked(true);
}

} // namespace energy
