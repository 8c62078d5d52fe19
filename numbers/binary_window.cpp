/*
 * A window that turns a whole number typed into one box into its eight binary digits, shown in a
 * label beneath. The constructor lays out the box, heading and label, registers the box and label
 * as one input and output group of calculation, and connects Find and Clear. Find runs its checks
 * inside calculation.compute and writes binaryDigits only after the empty, too-big, negative and
 * fractional cases have been tested.
 */
#include "numbers/binary_window.h"

#include "common/message.h"
#include "common/ui.h"
#include "core/binary.h"
#include "core/failure.h"

#include <QMessageBox>

#include <cmath>

using namespace calc;

namespace numbers {

BinaryWindow::BinaryWindow()
    : CalcWindow(4455, 2040)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    ui::shape(this, "Label4", ui::rect(120, 120, 3000, 1695), ui::colour::lightGrey, 0x00000000);
    numberBox = ui::input(this, "Text1", QString(), ui::rect(705, 525, 1710, 345),
                          ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* prompt = ui::caption(this, "Label1", tr("Enter A Number 1 - 255"),
                                 ui::rect(240, 240, 2760, 255), numberBox, bold, darkRed);
    prompt->setAlignment(Qt::AlignCenter);
    QLabel* heading = ui::label(this, "Label2", tr("Binary Equivalent"),
                                ui::rect(240, 1050, 2760, 255),
                                ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true),
                                darkRed);
    heading->setAlignment(Qt::AlignCenter);
    binaryLabel = ui::output(this, "Label3", ui::rect(240, 1350, 2760, 345),
                             ui::font(QStringLiteral("Arial"), 11.25, true), Qt::AlignCenter);
    binaryLabel->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(binaryLabel, ui::bgr(ui::colour::darkBlue));
    // The label's accessible name is copied from the heading, so it reads the same translated
    // text.
    binaryLabel->setAccessibleName(heading->text());
    // One group, with numberBox as its only input and binaryLabel as its only output.
    calculation.addGroup({numberBox}, {binaryLabel});

    auto* findButton = ui::findButton(this, "Command1", ui::rect(3240, 120, 1095, 375));
    auto* clearButton = ui::clearButton(this, "Command3", ui::rect(3240, 600, 1095, 375));
    ui::closeButton(this, "Command2", ui::rect(3240, 1080, 1095, 375));
    connect(findButton, &QPushButton::clicked, this, &BinaryWindow::find);
    connect(clearButton, &QPushButton::clicked, this, &BinaryWindow::clear);
}

// A number above 255 is refused with the message; any other entry without a binary text (not
// a number, empty, below 0 or not whole) is marked with what the box takes. A refused entry
// leaves no binary text standing.
void BinaryWindow::find()
{
    calculation.compute([&] {
        const QString wholeByte = tr("whole numbers 0 to 255 only");
        // Text of only blanks counts as empty and is refused with the range text before number()
        // reads it.
        if (numberBox->text().trimmed().isEmpty())
            calculation.fail(QList<const QLineEdit*>{numberBox}, wholeByte);
        double value = 0.0;
        // Overflow from number() means a number too large to hold; it becomes one past largestByte
        // so the too-big branch below shows the message. Any other error is passed on unchanged.
        try {
            value = calculation.number(numberBox);
        } catch (const calc::CalcError& e) {
            if (e.number() != calc::Overflow)
                throw; // "not a number"
            value = largestByte + 1;
        }
        if (value > largestByte) {
            // The label is emptied before the message box opens, so an earlier result is not left
            // on view behind the warning.
            binaryLabel->clear();
            ui::message(this, QMessageBox::Warning, QStringLiteral("Numbrella"),
                        tr("Number too big!"), QMessageBox::Ok, QMessageBox::NoButton, "msgTooBig");
            calculation.fail(numberBox, calc::Overflow);
        }
        // The floor test catches entries such as 2.5; 0 passes every check here and reaches
        // binaryDigits.
        if (value < 0 || value != std::floor(value))
            calculation.fail(QList<const QLineEdit*>{numberBox}, wholeByte);
        calculation.write(binaryLabel, binaryDigits(value));
    });
}

void BinaryWindow::clear()
{
    // Clear empties both widgets directly, without going through calculation.
    numberBox->clear();
    binaryLabel->clear();
}

} // namespace numbers
