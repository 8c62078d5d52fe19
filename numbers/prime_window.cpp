/*
 * A window that says whether a typed whole number, up to the 64-bit range, is prime. The
 * constructor lays out the entry box and the verdict label, registers them as one input and output
 * group, and wires Find and Clear. Find runs inside calculation.compute: it reads the entry as
 * text, rounds it to a 64-bit whole number and writes "prime" or "not prime". Clear empties both
 * widgets.
 */
#include "numbers/prime_window.h"

#include "common/ui.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/prime.h"

#include <QLabel>
#include <QLineEdit>

using namespace calc;

namespace numbers {

PrimeWindow::PrimeWindow()
    : CalcWindow(4020, 1785)
{
    setLoadPlacement(2400);

    ui::shape(this, "Label3", ui::rect(120, 120, 2640, 1455), ui::colour::lightGrey, 0x00000000);
    numberBox = ui::input(this, "Text1", QString(), ui::rect(600, 525, 1680, 345),
                          ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* prompt = ui::caption(this, "Label1", tr("Enter Number"),
                                 ui::rect(240, 240, 2400, 255), numberBox,
                                 ui::font(QStringLiteral("MS Sans Serif"), 8.25, true),
                                 ui::bgr(ui::colour::darkRed));
    prompt->setAlignment(Qt::AlignCenter);
    verdictLabel = ui::output(this, "Label2", ui::rect(240, 1050, 2400, 345),
                              ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    verdictLabel->setFrameStyle(QFrame::NoFrame);
    // The verdict is drawn in dark blue without a frame, so it reads as text rather than as a box.
    ui::setForeground(verdictLabel, ui::bgr(ui::colour::darkBlue));
    verdictLabel->setAccessibleName(tr("Prime or not"));
    // Binds the number box as the group's input and the verdict label as its output within the
    // calculation.
    calculation.addGroup({numberBox}, {verdictLabel});

    auto* findButton = ui::findButton(this, "Command1", ui::rect(2835, 120, 1095, 375));
    auto* clearButton = ui::clearButton(this, "Command2", ui::rect(2835, 600, 1095, 375));
    ui::closeButton(this, "Command3", ui::rect(2835, 1080, 1095, 375));
    connect(findButton, &QPushButton::clicked, this, &PrimeWindow::find);
    connect(clearButton, &QPushButton::clicked, this, &PrimeWindow::clear);
}

// The entry's leading number is read with all its digits (a double would round a 19-digit
// number) and rounded to a whole number (halves to even). Beyond the 64-bit range the entry is
// marked and no verdict is shown.
void PrimeWindow::find()
{
    calculation.compute([&] {
        // The entry is read as text, not as a double, so nearestWhole64 can keep all the digits.
        // An empty optional means the value lies outside the 64-bit range.
        const std::optional<std::int64_t> n = nearestWhole64(calculation.valueText(numberBox));
        if (!n)
            calculation.fail(numberBox, calc::Overflow);
        calculation.write(verdictLabel, isPrime(*n) ? tr("prime") : tr("not prime"));
    });
}

// Empties the entry and the verdict directly.
void PrimeWindow::clear()
{
    numberBox->clear();
    verdictLabel->clear();
}

} // namespace numbers
