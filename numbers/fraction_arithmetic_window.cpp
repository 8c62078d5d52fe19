/*
 * A window that combines two typed fractions with a chosen operation and shows the result both as
 * a decimal and as a fraction. DottedLine, a widget local to this file, draws the dotted divider
 * between the two fractions. The constructor registers the four boxes and two results as one
 * option group tied to the four visible operation buttons, and makes choosing a button call
 * calculate with the operation at that button's position. A hidden fifth button stands for no
 * operation. calculate reads the boxes, divides each numerator by its denominator through
 * calculation and writes both results; clear empties everything and checks the hidden button
 * again.
 */
#include "numbers/fraction_arithmetic_window.h"

#include "common/ui.h"
#include "core/failure.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

using namespace calc;

namespace numbers {

namespace {

// A dotted vertical line from its top to its bottom.
class DottedLine : public QWidget {
public:
    DottedLine(QWidget* parent, const char* name, int x, int top, int bottom, QColor colour)
        : QWidget(parent), colour_(colour)
    {
        setObjectName(QLatin1String(name));
        // Mouse events pass through to whatever lies beneath the line.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The widget is three pixels wide and starts one pixel left of x, so the one-pixel pen
        // drawn at column 1 falls exactly on x.
        setGeometry(ui::px(x) - 1, ui::px(top), 3, ui::px(bottom) - ui::px(top));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(colour_, 1, Qt::DotLine));
        // The line runs from row 0 to height(), the whole widget.
        p.drawLine(1, 0, 1, height());
    }

private:
    QColor colour_;
};

} // namespace

FractionArithmeticWindow::FractionArithmeticWindow()
    : CalcWindow(3780, 2970)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont entry = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor darkBlue = ui::bgr(ui::colour::darkBlue);

    ui::shape(this, "Shape1", ui::rect(120, 120, 3540, 1560), ui::colour::lightGrey, ui::colour::grey);
    firstNumeratorBox = ui::input(this, "Text1", QString(), ui::rect(360, 300, 495, 375), entry);
    ui::line(this, "Line1", 300, 810, 915, 810, Qt::black, 2);
    firstDenominatorBox = ui::input(this, "Text2", QString(), ui::rect(360, 945, 495, 375), entry);
    // x 1110 lies between the first fraction's boxes, which end at 855, and the second's, which
    // start at 1365.
    new DottedLine(this, "Line3", 1110, 240, 1560, ui::bgr(ui::colour::grey));
    secondNumeratorBox = ui::input(this, "Text3", QString(), ui::rect(1365, 300, 495, 375), entry);
    ui::line(this, "Line2", 1305, 810, 1920, 810, Qt::black, 2);
    secondDenominatorBox = ui::input(this, "Text4", QString(), ui::rect(1365, 945, 495, 375), entry);
    firstNumeratorBox->setAccessibleName(tr("First numerator"));
    firstDenominatorBox->setAccessibleName(tr("First denominator"));
    secondNumeratorBox->setAccessibleName(tr("Second numerator"));
    secondDenominatorBox->setAccessibleName(tr("Second denominator"));

    addOption = ui::option(this, "Option1", tr("Add"), ui::rect(2280, 270, 1260, 285), bold);
    subtractOption = ui::option(this, "Option2", tr("Subtract"), ui::rect(2280, 600, 1260, 285), bold);
    multiplyOption = ui::option(this, "Option3", tr("Multiply"), ui::rect(2280, 930, 1260, 285), bold);
    divideOption = ui::option(this, "Option4", tr("Divide"), ui::rect(2280, 1260, 1260, 285), bold);
    for (QRadioButton* o : {addOption, subtractOption, multiplyOption, divideOption})
        ui::setBackground(o, ui::bgr(ui::colour::lightGrey));
    // Selected but never shown, so that no visible operation is chosen at first or after Clear.
    noOperationOption = ui::option(this, "Option5", QStringLiteral("Option5"), ui::rect(2280, 1590, 1260, 285));
    noOperationOption->setChecked(true);
    noOperationOption->hide();

    ui::shape(this, "Shape2", ui::rect(120, 1800, 2385, 960), ui::colour::paleGrey, ui::colour::grey);
    ui::label(this, "Label1", tr("Decimal"), ui::rect(180, 1920, 720, 255),
              ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), darkRed);
    decimalLabel = ui::output(this, "Label3", ui::rect(885, 1890, 1605, 315), bold);
    decimalLabel->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(decimalLabel, darkBlue);
    decimalLabel->setAccessibleName(tr("Decimal"));
    ui::label(this, "Label2", tr("Fraction"), ui::rect(180, 2400, 720, 255),
              ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), darkRed);
    fractionLabel = ui::output(this, "Label4", ui::rect(885, 2370, 1605, 315), bold);
    fractionLabel->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(fractionLabel, darkBlue);
    fractionLabel->setAccessibleName(tr("Fraction"));

    // Typing into a fraction computes again with the operation chosen.
    const QList<QAbstractButton*> operations{addOption, subtractOption, multiplyOption, divideOption};
    // The handle that is returned is kept in fractions and passed to compute by calculate. The
    // callback's int is cast straight to FractionOperation, so the order of operations must match
    // the enum.
    fractions = calculation.addOptionGroup({firstNumeratorBox, firstDenominatorBox, secondNumeratorBox,
                                            secondDenominatorBox},
                                           {decimalLabel, fractionLabel}, operations,
                                           [this](int op) { calculate(FractionOperation(op)); });
    calculation.describe(firstDenominatorBox, {tr("the denominator")});
    calculation.describe(secondDenominatorBox, {tr("the denominator")});
    // op is captured by value for each button, so each button calls calculate with its own index.
    for (int op = 0; op < operations.size(); ++op)
        ui::onChosen(operations[op], this, [this, op] { calculate(FractionOperation(op)); });

    auto* clearButton = ui::clearButton(this, "Command2", ui::rect(2565, 1860, 1095, 375));
    ui::closeButton(this, "Command1", ui::rect(2565, 2340, 1095, 375));
    connect(clearButton, &QPushButton::clicked, this, &FractionArithmeticWindow::clear);
}

// The options run in the order of FractionOperation: add, subtract, multiply, divide.
void FractionArithmeticWindow::calculate(FractionOperation op)
{
    calculation.compute(fractions, [&] {
        const double n1 = calculation.value(firstNumeratorBox);
        const double d1 = calculation.value(firstDenominatorBox);
        const double n2 = calculation.value(secondNumeratorBox);
        const double d2 = calculation.value(secondDenominatorBox);
        // A denominator that reads as 0 (typed or left empty) is that box's fault, and so is the
        // numerator that makes the divisor fraction 0.
        const double a = calculation.divideBy(n1, firstDenominatorBox, d1);
        const double b = calculation.divideBy(n2, secondDenominatorBox, d2);
        // Only Divide refuses a zero second fraction; Add, Subtract and Multiply accept it.
        if (op == FractionOperation::Divide && b == 0.0)
            calculation.fail(QList<const QLineEdit*>{secondNumeratorBox},
                             tr("the second fraction must not be 0 to divide by it"));
        // The decimal text is made first and passed with the raw n1, d1, n2 and d2 to
        // resultFraction.
        const QString decimal = resultDecimal(op, combine(op, a, b));
        calculation.write(decimalLabel, decimal);
        calculation.write(fractionLabel, resultFraction(op, n1, d1, n2, d2, decimal));
    });
}

void FractionArithmeticWindow::clear()
{
    for (QLineEdit* box : {firstNumeratorBox, firstDenominatorBox, secondNumeratorBox, secondDenominatorBox})
        box->clear();
    decimalLabel->clear();
    fractionLabel->clear();
    // Checking the hidden option again leaves no visible operation chosen after the boxes are
    // emptied.
    noOperationOption->setChecked(true);
}

} // namespace numbers
