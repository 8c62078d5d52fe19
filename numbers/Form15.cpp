#include "numbers/Form15.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "numbers/clsMath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

namespace numbers {

namespace {

using Int = __int128;

// Every whole number up to 2^53 is exactly a double, so such a value is what the user typed.
bool isWhole(double v)
{
    return std::trunc(v) == v && std::fabs(v) <= 9007199254740992.0;
}

QString digits(Int v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString out;
    for (; v > 0; v /= 10)
        out.prepend(QChar(u'0' + int(v % 10)));
    return out;
}

Int gcd(Int a, Int b)
{
    while (b != 0) {
        const Int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// num/den reduced, in the fraction library's text form: whole part, a blank, numerator "/"
// denominator; a whole part of 0 is left out (the text starts with the blank), a negative value
// below 1 keeps "-0", and a whole value is its digits alone. den is not 0.
QString fractionText(Int num, Int den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    const Int magnitude = negative ? -num : num;
    const Int g = gcd(magnitude, den);
    const Int n = magnitude / g;
    const Int d = den / g;
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (n % d == 0)
        return sign + digits(n / d);
    const QString whole = sign + digits(n / d);
    return (whole == QLatin1String("0") ? QString() : whole) + u' ' + digits(n % d) + u'/'
        + digits(d);
}

// A dotted vertical line from its top to its bottom.
class DottedLine : public QWidget {
public:
    DottedLine(QWidget* parent, const char* name, int x, int top, int bottom, QColor colour)
        : QWidget(parent), colour_(colour)
    {
        setObjectName(QLatin1String(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(ui::px(x) - 1, ui::px(top), 3, ui::px(bottom) - ui::px(top));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(colour_, 1, Qt::DotLine));
        p.drawLine(1, 0, 1, height());
    }

private:
    QColor colour_;
};

} // namespace

Form15::Form15()
    : CalcWindow(QStringLiteral("Form15"), QStringLiteral("Fraction Arithmetic"), 3780, 2970)
{
    setLoadPlacement(2400);
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont entry = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QColor darkRed = ui::bgr(0x00000080);
    const QColor darkBlue = ui::bgr(0x00800000);

    ui::shape(this, "Shape1", ui::rect(120, 120, 3540, 1560), 0x00C0C0C0, 0x00808080);
    Text1 = ui::input(this, "Text1", QString(), ui::rect(360, 300, 495, 375), entry);
    ui::line(this, "Line1", 300, 810, 915, 810, Qt::black, 2);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(360, 945, 495, 375), entry);
    new DottedLine(this, "Line3", 1110, 240, 1560, ui::bgr(0x00808080));
    Text3 = ui::input(this, "Text3", QString(), ui::rect(1365, 300, 495, 375), entry);
    ui::line(this, "Line2", 1305, 810, 1920, 810, Qt::black, 2);
    Text4 = ui::input(this, "Text4", QString(), ui::rect(1365, 945, 495, 375), entry);
    Text1->setAccessibleName(QStringLiteral("First numerator"));
    Text2->setAccessibleName(QStringLiteral("First denominator"));
    Text3->setAccessibleName(QStringLiteral("Second numerator"));
    Text4->setAccessibleName(QStringLiteral("Second denominator"));

    const QColor grey = ui::bgr(0x00C0C0C0);
    Option1 = ui::option(this, "Option1", QStringLiteral("Add"), ui::rect(2280, 270, 1260, 285), bold);
    Option2 = ui::option(this, "Option2", QStringLiteral("Subtract"), ui::rect(2280, 600, 1260, 285), bold);
    Option3 = ui::option(this, "Option3", QStringLiteral("Multiply"), ui::rect(2280, 930, 1260, 285), bold);
    Option4 = ui::option(this, "Option4", QStringLiteral("Divide"), ui::rect(2280, 1260, 1260, 285), bold);
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        ui::setBackground(o, grey);
    // Selected but never shown, so that no visible operation is chosen at first or after Clear.
    Option5 = ui::option(this, "Option5", QStringLiteral("Option5"), ui::rect(2280, 1590, 1260, 285));
    Option5->setChecked(true);
    Option5->hide();

    ui::shape(this, "Shape2", ui::rect(120, 1800, 2385, 960), 0x00E0E0E0, 0x00808080);
    ui::label(this, "Label1", QStringLiteral("Decimal"), ui::rect(180, 1920, 720, 255),
              ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), darkRed);
    Label3 = ui::output(this, "Label3", ui::rect(885, 1890, 1605, 315), bold);
    Label3->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(Label3, darkBlue);
    ui::label(this, "Label2", QStringLiteral("Fraction"), ui::rect(180, 2400, 720, 255),
              ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), darkRed);
    Label4 = ui::output(this, "Label4", ui::rect(885, 2370, 1605, 315), bold);
    Label4->setFrameStyle(QFrame::NoFrame);
    ui::setForeground(Label4, darkBlue);

    // Typing into a fraction computes again with the operation chosen.
    fractions = addOptionGroup({Text1, Text2, Text3, Text4}, {Label3, Label4},
                               {Option1, Option2, Option3, Option4},
                               [this](int op) { compute(Operation(op)); });

    auto* clear = ui::clearButton(this, "Command2", ui::rect(2565, 1860, 1095, 375));
    auto* close = ui::closeButton(this, "Command1", ui::rect(2565, 2340, 1095, 375));

    connect(Option1, &QRadioButton::clicked, this, &Form15::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Form15::Option2_Click);
    connect(Option3, &QRadioButton::clicked, this, &Form15::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &Form15::Option4_Click);
    connect(clear, &QPushButton::clicked, this, &Form15::Command2_Click);
    connect(close, &QPushButton::clicked, this, &CalcWindow::unload);
}

void Form15::Option1_Click() { compute(Operation::Add); }
void Form15::Option2_Click() { compute(Operation::Subtract); }
void Form15::Option3_Click() { compute(Operation::Multiply); }
void Form15::Option4_Click() { compute(Operation::Divide); }

void Form15::compute(Operation op)
{
    CalcWindow::compute(fractions, [&] {
        const double n1 = value(Text1);
        const double d1 = value(Text2);
        const double n2 = value(Text3);
        const double d2 = value(Text4);
        // A denominator that reads as 0 (typed or left empty) is that box's fault, and so is the
        // numerator that makes the divisor fraction 0.
        const double a = divideBy(n1, Text2, d1);
        const double b = divideBy(n2, Text4, d2);
        double r = 0.0;
        switch (op) {
        case Operation::Add: r = calc::add(a, b); break;
        case Operation::Subtract: r = calc::sub(a, b); break;
        case Operation::Multiply: r = calc::mul(a, b); break;
        case Operation::Divide:
            if (b == 0.0)
                fail(Text3, calc::DivisionByZero);
            r = calc::div(a, b);
            break;
        }

        QString decimal = calc::format_shortest(r);
        if (op != Operation::Add && decimal.size() > 4)
            decimal = calc::format_grouped(r, 4);
        Label3->setText(decimal);

        // Whole numerators and denominators give the exact fraction; otherwise the fraction is
        // found from the decimal as shown, its last four digits taken as repeating when it has
        // four digits or more after the separator (zeros added to fill four decimals do not
        // count: 0.1250 is 1/8).
        QString fraction;
        if (isWhole(n1) && isWhole(d1) && isWhole(n2) && isWhole(d2)) {
            const Int N1 = Int(n1), D1 = Int(d1), N2 = Int(n2), D2 = Int(d2);
            switch (op) {
            case Operation::Add: fraction = fractionText(N1 * D2 + N2 * D1, D1 * D2); break;
            case Operation::Subtract: fraction = fractionText(N1 * D2 - N2 * D1, D1 * D2); break;
            case Operation::Multiply: fraction = fractionText(N1 * N2, D1 * D2); break;
            case Operation::Divide: fraction = fractionText(N1 * D2, D1 * N2); break;
            }
        } else {
            const double shown = calc::parse_strict(Label3->text());
            fraction = clsMath().Num2Frac(shown, repeatingBlock(calc::format_shortest(shown)));
        }
        Label4->setText(fraction);
    });
}

void Form15::Command2_Click()
{
    for (QLineEdit* t : {Text1, Text2, Text3, Text4})
        t->clear();
    Label3->clear();
    Label4->clear();
    Option5->setChecked(true);
}

} // namespace numbers
