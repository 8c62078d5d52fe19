/*
 * Builds a window that converts cubic feet of a material into pounds, with its materials and
 * factors taken from weightTable() and handed to OptionWindow. The constructor lays out a framed
 * entry box, its caption, a result label, and Clear and Close buttons, then builds the option list
 * and ties the entry to the result label. Choosing a material shows that row's converted value in
 * the label, and Clear empties both fields.
 */
#include "conversions/Form28.h"

#include "common/ui.h"
#include "conversions/materials.h"

namespace conversions {

namespace {
// Built at compile time. The base class receives it in the constructor, and the options are built
// from it.
constexpr auto table = weightTable();
} // namespace

Form28::Form28()
    : OptionWindow(QStringLiteral("Form28"), QStringLiteral("Find Weight of an Object by Volume"), 5265,
                   2895, table)
{
    const QFont caption = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    ui::frame(this, "fraEntry", ui::rect(120, 240, 3210, 1755));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(1920, 480, 1290, 375),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = ui::caption(this, "Label2", QStringLiteral("Enter Volume (in cubic feet)"),
                            ui::rect(240, 420, 1590, 495), Text1, caption, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = ui::output(this, "Label3", ui::rect(1920, 1260, 1290, 375), caption, Qt::AlignCenter);
    ui::setForeground(Label3, ui::bgr(ResultColour));
    l = ui::label(this, "Label1", QStringLiteral("Pounds"), ui::rect(240, 1305, 1590, 285),
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(ui::clearButton(this, "Command2", ui::rect(480, 2250, 1095, 375)), &QPushButton::clicked,
            this, &Form28::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(1920, 2250, 1095, 375)), &QPushButton::clicked,
            this, &Form28::unload);
    // The count list holds a single entry, materialCount, so every material option goes into one
    // run at the right of the window.
    buildOptions({QRect(3450, 0, 1815, 2895), 165, 240, 0, {int(materialCount)}, caption});
    // Called last, after the entry box and result label exist, so it can tie them together.
    setEntry(Text1, {Label3});
}

void Form28::Option_Click(const Conversion& row)
{
    Label3->setText(converted(row));
}

void Form28::Command2_Click()
{
    clearFields({Text1, Label3});
}

} // namespace conversions
