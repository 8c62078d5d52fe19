/*
 * Runs the Attic Insulation window, which reports how many times as much heat an attic saves. Five
 * radio options choose the insulation already in place, and four buttons choose the insulation to
 * add. A button click runs inside compute: it finds the checked option and writes the matching
 * entry of Factors into Label6. Clear empties Label6 and checks None again. factor turns a row and
 * column pair into the text stored in the table, or an empty string when either index is out of
 * range.
 */
#include "energy/attic.h"

#include "common/ui.h"

namespace energy {

namespace {

// Rows: existing None, R11, R13, R19, R22. Columns: adding R11, R13, R19, R22. Measured
// factors, shown exactly as written here.
constexpr const char* Factors[5][4] = {
    {"3", "3.8", "5.8", "7"},
    {"2", "2.2", "2.7", "2.9"},
    {"1.8", "2", "2.4", "2.6"},
    {"1.6", "1.7", "2", "2.2"},
    {"1.5", "1.6", "1.9", "2"},
};

// The button captions, in the same order as the columns of Factors, so button j looks up column j.
constexpr const char* Insulation[4] = {"R11", "R13", "R19", "R22"};

} // namespace

// The table entry is returned as written, so the window shows the measured figure unchanged. For
// example, factor(2, 1) is R13 existing with R13 added, which gives "2".
QString attic::factor(int existing, int added)
{
    // The limits match the table's 5 rows and 4 columns. Any other index gives an empty string
    // instead of reading outside the array.
    if (existing < 0 || existing >= 5 || added < 0 || added >= 4)
        return QString();
    return QLatin1String(Factors[existing][added]);
}

attic::attic()
    : CalcWindow(QStringLiteral("attic"), QStringLiteral("Attic Insulation"), 3705, 2985)
{
    const QFont headingFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);

    QLabel* l1 = ui::label(this, "Label1", QStringLiteral("Existing"), ui::rect(120, 60, 1560, 255),
                           headingFont);
    l1->setAlignment(Qt::AlignCenter);
    ui::frame(this, "Label2", ui::rect(120, 330, 1560, 1590));
    static const char* const optionNames[5] = {"Option1", "Option2", "Option3", "Option4", "Option5"};
    static const char* const optionCaptions[5] = {"None", "R11", "R13", "R19", "R22"};
    // The options are placed 300 apart from 405 down. The last one starts at 1605 and ends at
    // 1890, inside the frame that runs from 330 to 1920.
    for (int i = 0; i < 5; ++i)
        existing_[i] = ui::option(this, optionNames[i], QLatin1String(optionCaptions[i]),
                                  ui::rect(480, 405 + i * 300, 1080, 285),
                                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // None starts checked, so the first button click already has a row to look up.
    existing_[0]->setChecked(true);

    QLabel* l3 = ui::label(this, "Label3", QStringLiteral("Additional"), ui::rect(1800, 60, 1785, 255),
                           headingFont);
    l3->setAlignment(Qt::AlignCenter);
    ui::frame(this, "Label4", ui::rect(1800, 330, 1785, 1590));
    static const char* const buttonNames[4] = {"Command1", "Command2", "Command3", "Command4"};
    // The buttons are placed 375 apart from 420 down. The fourth one ends at 1860, inside its
    // frame.
    for (int j = 0; j < 4; ++j) {
        QPushButton* b = ui::button(this, buttonNames[j], QLatin1String(Insulation[j]),
                                    ui::rect(2100, 420 + j * 375, 1185, 315));
        // j is captured by value because the loop variable is gone by the time a button is
        // clicked. Each button passes its own column.
        connect(b, &QPushButton::clicked, this, [this, j] { Add_Click(j); });
    }

    ui::frame(this, "Label8", ui::rect(120, 2025, 3465, 375));
    const QFont sentenceFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    QLabel* l5 = ui::label(this, "Label5", QStringLiteral("You will save"),
                           ui::rect(165, 2055, 1080, 315), sentenceFont, darkRed);
    l5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l5->setWordWrap(false);
    // Label6 is the window's only result. It starts with a placeholder and can be selected with
    // the mouse so its figure can be copied.
    Label6 = ui::label(this, "Label6", QStringLiteral("[  ]"), ui::rect(1260, 2055, 495, 315),
                       sentenceFont, darkRed);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setWordWrap(false);
    Label6->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* l7 = ui::label(this, "Label7", QStringLiteral("times as much heat."),
                           ui::rect(1770, 2055, 1785, 315), sentenceFont, darkRed);
    l7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l7->setWordWrap(false);

    QPushButton* clear = ui::clearButton(this, "Command5", ui::rect(480, 2505, 1095, 375));
    QPushButton* close = ui::closeButton(this, "Command6", ui::rect(2130, 2505, 1095, 375));
    connect(clear, &QPushButton::clicked, this, &attic::Command5_Click);
    connect(close, &QPushButton::clicked, this, &attic::unload);

    // No typed inputs: the existing insulation is an option, and choosing one computes nothing.
    addGroup({}, {Label6});
}

void attic::Add_Click(int added)
{
    compute([&] {
        for (int i = 0; i < 5; ++i)
            if (existing_[i]->isChecked()) {
                // The checked option gives the row and the button gives the column. For example,
                // R19 existing (row 3) with the R22 button (column 3) writes "2.2".
                Label6->setText(factor(i, added));
                return;
            }
    });
}

void attic::Command5_Click()
{
    // Clearing leaves the label empty; the "[  ]" placeholder is not put back.
    Label6->clear();
    existing_[0]->setChecked(true);
}

} // namespace energy
