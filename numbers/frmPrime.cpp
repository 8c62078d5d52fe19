/*
 * A window that says whether a typed whole number is prime, together with the trial-division test
 * it uses. The constructor lays out an entry box, a verdict label and three buttons. Find parses
 * the entry, narrows it to a 16-bit integer and shows "prime" or "not prime" inside calc::trap.
 */
#include "numbers/frmPrime.h"

#include "common/failure.h"
#include "common/numtext.h"
#include "common/ui.h"

namespace numbers {

bool isPrime(std::int32_t n)
{
    // Zero, one and every negative number fall out here.
    if (n < 2)
        return false;
    // Even numbers end here: only 2 is prime, so the loop below needs to try only odd divisors.
    if (n % 2 == 0)
        return n == 2;
    // Comparing d with n / d rather than d * d with n keeps the bound from overflowing. Example:
    // for 25, d = 3 leaves a remainder, and d = 5 passes 5 <= 5 and divides it, so the result is
    // false. For 7, d = 3 already fails 3 <= 2, so the result is true.
    for (std::int32_t d = 3; d <= n / d; d += 2)
        if (n % d == 0)
            return false;
    return true;
}

frmPrime::frmPrime()
    : CalcWindow(QStringLiteral("frmPrime"), QStringLiteral("Prime Numbers"), 4020, 1785)
{
    setLoadPlacement(2400);
    const QColor darkRed = ui::bgr(0x00000080);

    ui::shape(this, "Label3", ui::rect(120, 120, 2640, 1455), 0x00C0C0C0, 0x00000000);
    Text1 = ui::input(this, "Text1", QString(), ui::rect(600, 525, 1680, 345),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* prompt = ui::caption(this, "Label1", QStringLiteral("Enter Number"),
                                 ui::rect(240, 240, 2400, 255), Text1,
                                 ui::font(QStringLiteral("MS Sans Serif"), 8.25, true), darkRed);
    prompt->setAlignment(Qt::AlignCenter);
    Label2 = ui::output(this, "Label2", ui::rect(240, 1050, 2400, 345),
                        ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(Label2, ui::bgr(0x00800000));

    auto* find = ui::findButton(this, "Command1", ui::rect(2835, 120, 1095, 375));
    auto* clear = ui::clearButton(this, "Command2", ui::rect(2835, 600, 1095, 375));
    auto* close = ui::closeButton(this, "Command3", ui::rect(2835, 1080, 1095, 375));
    connect(find, &QPushButton::clicked, this, &frmPrime::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &frmPrime::Command2_Click);
    connect(close, &QPushButton::clicked, this, &CalcWindow::unload);
}

// The entry is read as a number and rounded to a 16-bit whole number (halves to even); a
// number beyond that range leaves the verdict as it was.
void frmPrime::Command1_Click()
{
    calc::trap([&] {
        // Parsing and narrowing happen before the label is touched, so a failure in either step
        // leaves the old verdict showing.
        const std::int16_t n = calc::toInt16(calc::parse_val(Text1->text()));
        Label2->setText(isPrime(n) ? QStringLiteral("prime") : QStringLiteral("not prime"));
    });
}

void frmPrime::Command2_Click()
{
    Text1->clear();
    Label2->clear();
}

} // namespace numbers
