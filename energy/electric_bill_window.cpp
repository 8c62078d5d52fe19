/*
 * Draws a picture of a five-dial meter and runs the Calculate Electric Bill window. MeterDials
 * draws a fixed picture scaled to its widget: the five dials read 1 to 5, with neighbouring dials
 * turning opposite ways. The window holds five boxes each for the current and previous readings,
 * plus a rate box. find reads all eleven values and passes them to electricBill inside withInputs,
 * so any failure is charged to the listed boxes. It then writes the cost in dollars. clear empties
 * every box and the cost.
 */
#include "energy/electric_bill_window.h"

#include "core/electric_bill.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "common/ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using namespace calc;

namespace energy {

namespace {

// These colours are made once, at namespace scope, and shared by the dial painter and the window.
const QColor DarkRed = ui::bgr(ui::colour::darkRed);
const QColor Red = ui::bgr(ui::colour::mediumRed);

} // namespace

MeterDials::MeterDials(QWidget* parent)
    : QFrame(parent)
{
    // The frame is a plain one-pixel box; paintEvent draws everything inside contentsRect.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void MeterDials::paintEvent(QPaintEvent* e)
{
    // The frame is painted first, so the fill and dials drawn after it do not cover the border.
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Shrinking the area by half a pixel on each side keeps the fill and antialiased edges off the
    // frame line.
    const QRectF area = QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(area, ui::paper(QColor(0xF3, 0xEF, 0xE2)));

    // The dials show 1 2 3 4 5, a little past each digit as a turning pointer would.
    static const int shown[5] = {1, 2, 3, 4, 5};
    // The captions run left to right, ten-thousands first, in the same order as the window's dial
    // boxes.
    static const char* const places[5] = {"10000", "1000", "100", "10", "1"};

    // Each dial gets one fifth of the width. For example, an area 300 wide gives cells 60 wide.
    const qreal cell = area.width() / 5;
    // The caption strip is 16% of the height, but never less than 10. For example, a height of 80
    // gives 12.8.
    const qreal captionHeight = qMax<qreal>(10, area.height() * 0.16);
    // The radius must fit both the cell width and the height left above the caption. With cell 60
    // and height 80, this is min(25.2, 29.57) = 25.2.
    const qreal radius = qMin(cell * 0.42, (area.height() - captionHeight) * 0.44);
    QFont digitFont = ui::font(QStringLiteral("Arial"), 6.5, true);
    // Digit size follows the radius, but never drops below 7 pixels. A radius of 25.2 gives 9.
    digitFont.setPixelSize(qMax(7, int(radius * 0.36)));
    QFont placeFont = ui::font(QStringLiteral("Arial"), 6.5);
    placeFont.setPixelSize(qMax(7, int(captionHeight * 0.7)));

    for (int i = 0; i < 5; ++i) {
        // Units turn clockwise; each dial to the left turns the other way.
        const bool clockwise = (i % 2) == 0;
        // Each centre sits in the middle of its cell and halfway down the space above the caption,
        // moved down 1.
        const QPointF c(area.left() + cell * (i + 0.5),
                        area.top() + (area.height() - captionHeight) / 2 + 1);

        p.setPen(QPen(ui::ink(QColor(0x30, 0x30, 0x30)), 1.6));
        p.setBrush(ui::paper(Qt::white));
        p.drawEllipse(c, radius, radius);

        // at turns a digit into a point. Ten digits fill the circle, so each step is 36 degrees,
        // with 0 at the top. x uses sin and y subtracts cos because screen y grows downward. On
        // counter-clockwise dials the angle is negated, so digit 3 lies at 108 degrees right of
        // top on even dials and left of top on odd ones.
        auto at = [&](qreal digit, qreal r) {
            const qreal a = qDegreesToRadians((clockwise ? 36.0 : -36.0) * digit);
            return QPointF(c.x() + r * qSin(a), c.y() - r * qCos(a));
        };

        // Ticks and digits.
        p.setFont(digitFont);
        for (int k = 0; k < 10; ++k) {
            p.setPen(QPen(ui::ink(QColor(0x40, 0x40, 0x40)), 1));
            // Each tick runs from 97% to 86% of the radius, outside the digits at 64%.
            p.drawLine(at(k, radius * 0.97), at(k, radius * 0.86));
            const QPointF t = at(k, radius * 0.64);
            const qreal s = radius * 0.4;
            p.setPen(ui::ink(QColor(0x20, 0x20, 0x20)));
            // Each digit is centred in a square 0.4 radius wide, set at its angle.
            p.drawText(QRectF(t.x() - s / 2, t.y() - s / 2, s, s), Qt::AlignCenter,
                       QString::number(k));
        }

        // The pointer and its hub.
        const QPointF tip = at(shown[i] + 0.35, radius * 0.8);
        // Five digits further on is 180 degrees, so the short tail points straight back through
        // the centre.
        const QPointF tail = at(shown[i] + 0.35 + 5, radius * 0.18);
        p.setPen(QPen(ui::ink(Red.darker(130)), qMax<qreal>(1.5, radius * 0.09), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(ui::ink(QColor(0x20, 0x20, 0x20)));
        // The hub is drawn after the pointer so it covers the point where the tail and tip meet.
        p.drawEllipse(c, radius * 0.1, radius * 0.1);

        // The place value under the dial.
        p.setFont(placeFont);
        p.setPen(ui::ink(DarkRed));
        // The place value is centred under its dial, in the bottom strip and one cell wide.
        p.drawText(QRectF(c.x() - cell / 2, area.bottom() - captionHeight, cell, captionHeight),
                   Qt::AlignHCenter | Qt::AlignTop, QLatin1String(places[i]));
    }
}

ElectricBillWindow::ElectricBillWindow()
    : CalcWindow(4725, 4425)
{
    setLoadPlacement(2400, 200);

    auto* image = new MeterDials(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(ui::rect(120, 120, 4485, 1185));

    ui::frame(this, "Label5", ui::rect(120, 1410, 4485, 2265));

    const QFont heading = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont box = ui::font(QStringLiteral("Arial"), 9.75, true);
    // The column lefts are 615 apart and the boxes are 495 wide, leaving a gap of 120 between
    // dials.
    static const int columns[5] = {885, 1500, 2115, 2730, 3345};
    static const char* const currentNames[5] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    static const char* const previousNames[5] = {"Text6", "Text7", "Text8", "Text9", "Text10"};

    QLabel* currentHeading = ui::label(this, "Label1", tr("Current Reading"),
                                       ui::rect(885, 1485, 2955, 255), heading, DarkRed);
    currentHeading->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 5; ++i)
        currentDials[i] = ui::input(this, currentNames[i], QString(), ui::rect(columns[i], 1755, 495, 375), box);
    // The heading is the buddy of the ten-thousands box, the first dial in reading order.
    currentHeading->setBuddy(currentDials[0]);

    QLabel* previousHeading = ui::label(this, "Label2", tr("Previous Reading"),
                                        ui::rect(885, 2220, 2955, 255), heading, DarkRed);
    previousHeading->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 5; ++i)
        previousDials[i] = ui::input(this, previousNames[i], QString(), ui::rect(columns[i], 2490, 495, 375), box);
    previousHeading->setBuddy(previousDials[0]);

    // QT_TR_NOOP only marks these words for translation; tr translates them when the loop runs.
    static const char* const placeNames[5] = {QT_TR_NOOP("ten-thousands"), QT_TR_NOOP("thousands"),
                                              QT_TR_NOOP("hundreds"), QT_TR_NOOP("tens"), QT_TR_NOOP("units")};
    for (int i = 0; i < 5; ++i) {
        // The place names fill the accessible names, so each of the ten boxes is named by its
        // reading and its dial.
        const QString place = tr(placeNames[i]);
        currentDials[i]->setAccessibleName(tr("Current Reading, %1 dial").arg(place));
        previousDials[i]->setAccessibleName(tr("Previous Reading, %1 dial").arg(place));
    }

    rateBox = ui::input(this, "Text11", QString(), ui::rect(885, 3090, 1110, 375), box);
    QLabel* rateCaption = ui::caption(this, "Label3", tr("Rate"), ui::rect(240, 3150, 570, 255),
                                      rateBox, heading, DarkRed);
    rateCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    costLabel = ui::output(this, "Label4", ui::rect(2115, 3090, 1725, 375),
                           ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(costLabel, Red);
    costLabel->setAccessibleName(tr("Cost"));
    ui::setBackground(costLabel, Qt::white);

    connect(ui::findButton(this, "Command1", ui::rect(360, 3855, 1095, 375)), &QPushButton::clicked,
            this, &ElectricBillWindow::find);
    connect(ui::clearButton(this, "Command2", ui::rect(1815, 3855, 1095, 375)), &QPushButton::clicked,
            this, &ElectricBillWindow::clear);
    ui::closeButton(this, "Command3", ui::rect(3270, 3855, 1095, 375));

    // All eleven inputs and the cost label form a single group, dials first and the rate last.
    calculation.addGroup({currentDials[0], currentDials[1], currentDials[2], currentDials[3], currentDials[4],
                          previousDials[0], previousDials[1], previousDials[2], previousDials[3],
                          previousDials[4], rateBox},
                         {costLabel});
    calculation.describe(rateBox, {tr("the rate per kWh"), {}, 0, 10});
}

void ElectricBillWindow::find()
{
    calculation.compute([&] {
        // The inputs in the order the bill names them when one is at fault.
        const QLineEdit* inputs[] = {currentDials[0], currentDials[1], currentDials[2], currentDials[3],
                                     currentDials[4], previousDials[0], previousDials[1], previousDials[2],
                                     previousDials[3], previousDials[4], rateBox};
        // Both arrays are indexed like the boxes, ten-thousands at 0, which is the order
        // electricBill receives them in.
        double current[5], previous[5];
        for (int i = 0; i < 5; ++i) {
            current[i] = calculation.value(currentDials[i]);
            previous[i] = calculation.value(previousDials[i]);
        }
        // Any failure inside electricBill is charged through the inputs list, not to a single box.
        const double cost = calculation.withInputs(inputs, [&] {
            return electricBill(current, previous, calculation.value(rateBox));
        });
        calculation.write(costLabel, calc::formatDollars(cost));
    });
}

void ElectricBillWindow::clear()
{
    // Clearing empties all ten dials, the rate and the cost. Nothing is calculated.
    for (QLineEdit* e : currentDials)
        e->clear();
    for (QLineEdit* e : previousDials)
        e->clear();
    rateBox->clear();
    costLabel->clear();
}

} // namespace energy
