/*
 * A small window that converts a typed number from 0 to 255 into its eight binary digits. The
 * constructor builds the entry box, the result label and the Find, Clear and Close buttons, and
 * wires each button to its handler. Find reads the entry inside compute, refuses unreadable or
 * too-large input with a warning box, and otherwise writes the padded binary text. Clear empties
 * both fields.
 */
#include "numbers/frmBinary.h"

#include "core/failure.h"
#include "common/ui.h"

#include <QMessageBox>

namespace numbers {

frmBinary::frmBinary()
    : CalcWindow(QStringLiteral("frmBinary"), QStringLiteral("Number To Binary Conversion"), 4455,
                 2040)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);

    ui::shape(this, "Label4", ui::rect(120, 120, 3000, 1695), 0x00C0C0C0, 0x00000000);
    Text1 = ui::input(this, "Text1", QString(), ui::rect(705, 525, 1710, 345),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* prompt = ui::caption(this, "Label1", QStringLiteral("Enter A Number 1 - 255"),
                                 ui::rect(240, 240, 2760, 255), Text1, bold, darkRed);
    prompt->setAlignment(Qt::AlignCenter);
    QLabel* heading = ui::label(this, "Label2", QStringLiteral("Binary Equivalent"),
                                ui::rect(240, 1050, 2760, 255),
                                ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true),
                                darkRed);
    heading->setAlignment(Qt::AlignCenter);
    Label3 = ui::output(this, "Label3", ui::rect(240, 1350, 2760, 345),
                        ui::font(QStringLiteral("Arial"), 11.25, true), Qt::AlignCenter);
    Label3->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(Label3, ui::bgr(0x00800000));
    // Registers the entry box as the input and the result label as the output of one group of the
    // window.
    addGroup({Text1}, {Label3});

    auto* find = ui::findButton(this, "Command1", ui::rect(3240, 120, 1095, 375));
    auto* clear = ui::clearButton(this, "Command3", ui::rect(3240, 600, 1095, 375));
    auto* close = ui::closeButton(this, "Command2", ui::rect(3240, 1080, 1095, 375));
    // Find and Clear go to this window's handlers, while Close uses the base window's unload.
    connect(find, &QPushButton::clicked, this, &frmBinary::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &frmBinary::Command3_Click);
    connect(close, &QPushButton::clicked, this, &CalcWindow::unload);
}

// A text that is not a number counts as too big: the message, then no binary text stands and
// the entry is marked. A value of 255 or less that is not a whole number from 0 up empties the
// result without a message.
void frmBinary::Command1_Click()
{
    compute([&] {
        // Every refusal first empties the result, then shows the modal warning, and only after it
        // is dismissed marks the entry through fail with the error number it was given.
        const auto refuse = [&](int error) {
            Label3->clear();
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Numbrella"),
                            QStringLiteral("Number too big!"), QMessageBox::Ok, this);
            box.setObjectName(QStringLiteral("msgTooBig"));
            box.exec();
            fail(Text1, error);
        };
        double value = 0.0;
        try {
            value = number(Text1);
        } catch (const calc::CalcError& e) {
            refuse(e.number());
        }
        if (value > 255.0)
            refuse(calc::Overflow);
        // Emptied before the search, so an input that matches no whole number leaves the result
        // blank.
        Label3->clear();
        // Compares the value with each whole number from 0 to 255, so fractions, negatives and NaN
        // never match. A match is written in base 2 and padded on the left with zeros to eight
        // digits: 5 gives "101", then "00000101".
        for (int v = 0; v <= 255; ++v)
            if (value == double(v))
                Label3->setText(QString::number(v, 2).rightJustified(8, u'0'));
    });
}

// Empties the entry and the result. The other widgets are left unchanged.
void frmBinary::Command3_Click()
{
    Text1->clear();
    Label3->clear();
}

} // namespace numbers
