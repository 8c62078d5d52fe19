// The states a user must see, and one look for the same thing on every window: the focus frame,
// disabled captions, scroll bar thumbs and frames stand out from what surrounds them; results
// look like results and inputs do not; buttons, tabs, options, side bars and message boxes are
// drawn alike everywhere. Measured on the windows as they are drawn.
#include "common/art.h"
#include "common/look.h"
#include "common/message.h"
#include "common/ui.h"
#include "shell/catalogue.h"
#include "support/harness.h"
#include "geometry/forms.h"
#include "numbers/forms.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace testsupport;

namespace {

QImage grabIn(QWidget* window, const QRect& area)
{
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}
QRect areaOf(QWidget* window, const QWidget* w, int margin = 0)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size()).adjusted(-margin, -margin, margin, margin)
           & window->rect();
}

// Runs `look` on each tab page of the window in turn (the window itself first).
void onEveryPage(QWidget* window, const std::function<void()>& look)
{
    look();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            look();
        }
        tabs->setCurrentIndex(current);
    }
}

bool shown(QWidget* window, const QWidget* w)
{
    return w->isVisibleTo(window) && w->isVisible();
}

// The pixels that changed between two pictures of one place and stand out from what was there
// by at least the visible contrast.
int standingOut(const QImage& before, const QImage& after)
{
    int n = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)
                && ui::contrast(before.pixelColor(x, y), after.pixelColor(x, y)) >= ui::VisibleContrast)
                ++n;
    return n;
}

// The strongest contrast of a text's letters against the pixels behind them: the pixels that
// change when the text is taken away.
double letterContrast(QWidget* window, QAbstractButton* b)
{
    const QRect area = areaOf(window, b);
    const QString text = b->text();
    const QImage with = grabIn(window, area);
    b->setText(QString());
    const QImage without = grabIn(window, area);
    b->setText(text);
    double best = 1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, ui::contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
    return best;
}

// The leftmost and rightmost columns where a label's text leaves ink, in its parent's
// coordinates.
std::pair<int, int> inkColumns(QLabel* l)
{
    const QString text = l->text();
    const QImage with = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    l->setText(QString());
    const QImage without = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    l->setText(text);
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const qreal ratio = with.devicePixelRatio();
    return {l->x() + int(left / ratio), l->x() + int(right / ratio)};
}

void everyForm()
{
    QTest::addColumn<QString>("form");
    for (const shell::Form& f : shell::forms())
        QTest::newRow(f.name) << QString::fromLatin1(f.name);
}

QColor pixelOf(QWidget* w, QPoint at)
{
    return w->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

} // namespace

class Looks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { program_.emplace(); }
    void cleanupTestCase() { program_.reset(); }
    void cleanup()
    {
        program_->main()->closeAll();
        settle();
    }

    // Every control that takes the focus shows it with a frame standing out 3 : 1 from what
    // was drawn there before, all around it.
    void focusFrame_data() { everyForm(); }
    void focusFrame()
    {
        QFETCH(QString, form);
        QWidget* w = program_->openActive(form);
        settle();
        QStringList faults;
        onEveryPage(w, [&] {
            for (QWidget* c : w->findChildren<QWidget*>()) {
                const bool takesFocus = (c->focusPolicy() & Qt::TabFocus) && c->isEnabled()
                                        && (qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c)
                                            || qobject_cast<QLabel*>(c));
                // Those that lie wholly on the window (one stands beyond its edge, as designed).
                if (!takesFocus || !shown(w, c) || c->width() < 8 || c->height() < 8
                    || areaOf(w, c).size() != c->size())
                    continue;
                const QRect area = areaOf(w, c, 3);
                w->setFocus(Qt::OtherFocusReason);
                if (QWidget* f = QApplication::focusWidget(); f && f != w)
                    f->clearFocus();
                settle();
                const QImage before = grabIn(w, area);
                c->setFocus(Qt::TabFocusReason);
                settle();
                if (!c->hasFocus())
                    continue;
                const QImage after = grabIn(w, area);
                const int ring = standingOut(before, after);
                const qreal ratio = after.devicePixelRatio();
                const int needed = int((c->width() + c->height()) * ratio);
                if (ring < needed)
                    faults << QStringLiteral("%1: %2 pixels stand out, %3 wanted").arg(c->objectName()).arg(ring).arg(needed);
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // A greyed option or check box can still be read: 3 : 1 against its background.
    void disabledCaptions_data() { everyForm(); }
    void disabledCaptions()
    {
        QFETCH(QString, form);
        QWidget* w = program_->open(form);
        settle();
        QStringList faults;
        onEveryPage(w, [&] {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (b->isEnabled() || !shown(w, b) || b->text().trimmed().isEmpty())
                    continue;
                const double c = letterContrast(w, b);
                if (c < ui::VisibleContrast)
                    faults << QStringLiteral("%1 \"%2\": %3 : 1").arg(b->objectName(), b->text()).arg(c, 0, 'f', 2);
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // The style itself on a small grey window: a disabled caption in the default grey.
    void disabledCaptionFixture()
    {
        QWidget w;
        w.resize(200, 40);
        ui::setWindowColour(&w, ui::bgr(ui::colour::lightGrey));
        QRadioButton option(QStringLiteral("Megabytes"), &w);
        option.setGeometry(10, 10, 150, 20);
        option.setEnabled(false);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(letterContrast(&w, &option) >= ui::VisibleContrast);
    }

    // Each scroll bar's thumb stands out from its track, as the Knowledge Base shows them.
    void scrollThumbs_data() { everyForm(); }
    void scrollThumbs()
    {
        QFETCH(QString, form);
        QWidget* w = program_->open(form);
        settle();
        QStringList faults;
        for (QScrollBar* bar : w->findChildren<QScrollBar*>()) {
            if (!shown(w, bar) || bar->maximum() == bar->minimum())
                continue;
            QStyleOptionSlider opt;
            opt.initFrom(bar);
            opt.orientation = bar->orientation();
            opt.minimum = bar->minimum();
            opt.maximum = bar->maximum();
            opt.sliderPosition = bar->sliderPosition();
            opt.sliderValue = bar->value();
            opt.pageStep = bar->pageStep();
            opt.singleStep = bar->singleStep();
            opt.subControls = QStyle::SC_All;
            const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, bar);
            const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
            const QImage picture = bar->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            const QPoint thumbAt = slider.center() * ratio;
            // A point of the track beyond the thumb, on its longer side.
            QPoint trackAt = groove.center();
            if (bar->orientation() == Qt::Vertical)
                trackAt.setY(slider.top() - groove.top() > groove.bottom() - slider.bottom() ? (groove.top() + slider.top()) / 2
                                                                                            : (slider.bottom() + groove.bottom()) / 2);
            else
                trackAt.setX(slider.left() - groove.left() > groove.right() - slider.right() ? (groove.left() + slider.left()) / 2
                                                                                              : (slider.right() + groove.right()) / 2);
            const double c = ui::contrast(picture.pixelColor(thumbAt), picture.pixelColor(trackAt * ratio));
            if (c < ui::VisibleContrast)
                faults << QStringLiteral("%1: %2 : 1").arg(bar->objectName()).arg(c, 0, 'f', 2);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // Every result shows the result look (its face and frame), and no input does.
    void resultLook_data() { everyForm(); }
    void resultLook()
    {
        QFETCH(QString, form);
        QWidget* w = program_->open(form);
        settle();
        QStringList faults;
        const QColor face = ui::paper(ui::bgr(ui::colour::resultFace)), frame = ui::ink(ui::bgr(ui::colour::resultFrame));
        onEveryPage(w, [&] {
            for (QWidget* c : w->findChildren<QWidget*>()) {
                const bool result = c->property(ui::ResultProperty).toBool();
                const bool input = qobject_cast<QLineEdit*>(c) && !result;
                if ((!result && !input) || !shown(w, c) || c->width() < 6 || c->height() < 6)
                    continue;
                const QColor inside = pixelOf(c, QPoint(2, 2)), edge = pixelOf(c, QPoint(0, c->height() / 2));
                // A label without a frame of its own may fill its height with text: the face alone.
                auto* bare = qobject_cast<QFrame*>(c);
                const bool framed = !bare || bare->frameShape() != QFrame::NoFrame;
                if (result && (inside != face || (framed && edge != frame)))
                    faults << QStringLiteral("result %1: %2 in a %3 frame").arg(c->objectName(), inside.name(), edge.name());
                if (input && inside == face)
                    faults << QStringLiteral("input %1 looks like a result").arg(c->objectName());
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // A triangle side the program found looks like a result until the user types over it; the
    // sides the user typed never do.
    void computedTriangleSide()
    {
        QWidget* w = program_->open(QString::fromLatin1(RightTriangle::form));
        settle();
        auto* hypotenuse = get<QLineEdit>(w, QString::fromLatin1(RightTriangle::hypotenuse));
        auto* leg = get<QLineEdit>(w, QString::fromLatin1(RightTriangle::horizontalLeg));
        const QColor face = ui::paper(ui::bgr(ui::colour::resultFace));
        type(get<QLineEdit>(w, QString::fromLatin1(TriangleWindow::boxes[1])), QStringLiteral("3"));
        type(leg, QStringLiteral("4"));
        QVERIFY(pixelOf(hypotenuse, QPoint(2, 2)) != face);
        click(get<QPushButton>(w, QString::fromLatin1(TriangleWindow::find)));
        settle();
        QCOMPARE(hypotenuse->text(), QStringLiteral("5.00"));
        QCOMPARE(pixelOf(hypotenuse, QPoint(2, 2)), face);
        QVERIFY(pixelOf(leg, QPoint(2, 2)) != face);
        // Typed over, the found side is the user's.
        type(hypotenuse, QStringLiteral("10"));
        settle();
        QVERIFY(pixelOf(hypotenuse, QPoint(2, 2)) != face);
    }

    // Details drawn alike on every window: a button's caption sits at the same gap from its
    // picture whatever blanks it begins with; tab captions are of one weight; an option's or a
    // check box's mark has the same white face as on every other window.
    void evenDetails_data() { everyForm(); }
    void evenDetails()
    {
        QFETCH(QString, form);
        QWidget* w = program_->open(form);
        settle();
        QStringList faults;
        const QColor markFace = QApplication::palette().color(QPalette::Base);
        onEveryPage(w, [&] {
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                const QString text = b->text();
                if (!shown(w, b) || b->icon().isNull() || text == text.trimmed())
                    continue;
                const QImage blanks = b->grab().toImage();
                b->setText(text.trimmed());
                const QImage trimmed = b->grab().toImage();
                b->setText(text);
                if (blanks != trimmed)
                    faults << QStringLiteral("button %1 \"%2\" is drawn with its blanks").arg(b->objectName(), text);
            }
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (!shown(w, b) || !b->isEnabled() || b->isChecked()
                    || !(qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)))
                    continue;
                QStyleOptionButton opt;
                opt.initFrom(b);
                const QRect mark = b->style()->subElementRect(qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator
                                                                                           : QStyle::SE_CheckBoxIndicator,
                                                              &opt, b);
                const QColor centre = pixelOf(b, mark.center() + QPoint(0, 1));
                if (centre != markFace)
                    faults << QStringLiteral("option %1's mark is %2").arg(b->objectName(), centre.name());
            }
        });
        for (QTabBar* bar : w->findChildren<QTabBar*>())
            if (bar->font().bold())
                faults << QStringLiteral("tab captions of %1 are bold").arg(bar->parentWidget()->objectName());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // A side bar's entries end at one right edge, whatever blanks their captions end with, and
    // the current category's heading begins where the other categories' names do.
    void sideBarAlignment()
    {
        QWidget* bar = program_->open(QStringLiteral("Shop"));
        QVERIFY(bar);
        settle();
        QList<int> rights;
        QList<int> lefts;
        int headingLeft = -1;
        for (QLabel* l : bar->findChildren<QLabel*>()) {
            if (!l->isVisible() || l->text().trimmed().isEmpty() || l->objectName() == QLatin1String("lblCloseAll"))
                continue;
            const auto [left, right] = inkColumns(l);
            if (l->objectName().startsWith(QLatin1String("lblEntry")))
                rights << right;
            else if (qobject_cast<ui::ClickLabel*>(l))
                lefts << left;
            else
                headingLeft = left;
        }
        QVERIFY(rights.size() > 2);
        QVERIFY(headingLeft >= 0);
        for (int r : rights)
            QVERIFY2(std::abs(r - rights.front()) <= 1, qPrintable(QStringLiteral("right edges %1 and %2").arg(r).arg(rights.front())));
        for (int l : lefts)
            QVERIFY2(std::abs(l - headingLeft) <= 1, qPrintable(QStringLiteral("heading at %1, names at %2").arg(headingLeft).arg(l)));
    }

    // Frames that carry meaning show all round on their background, and no window's colour
    // tints them: the Tip of the Day's panel, Auto Costs' group frames.
    void frames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("frame");
        QTest::newRow("tip panel") << "frmTip" << "Picture1";
        QTest::newRow("auto costs inputs") << "Form5" << "Label15";
        QTest::newRow("auto costs results") << "Form5" << "Label16";
    }
    void frames()
    {
        QFETCH(QString, form);
        QFETCH(QString, frame);
        QWidget* w = program_->open(form);
        QVERIFY(w);
        settle();
        QWidget* f = get<QWidget>(w, frame);
        const QRect r = areaOf(w, f);
        const QImage picture = grabIn(w, r.adjusted(-2, -2, 2, 2));
        const qreal ratio = picture.devicePixelRatio();
        auto at = [&](int x, int y) { return picture.pixelColor(QPoint(x + 2, y + 2) * ratio); };
        const int midX = r.width() / 2, midY = r.height() / 2;
        const struct {
            const char* side;
            QColor line, outside;
        } sides[] = {
            {"left", at(0, midY), at(-2, midY)},
            {"top", at(midX, 0), at(midX, -2)},
            {"right", at(r.width() - 1, midY), at(r.width() + 1, midY)},
            {"bottom", at(midX, r.height() - 1), at(midX, r.height() + 1)},
        };
        for (const auto& s : sides) {
            QVERIFY2(ui::contrast(s.line, s.outside) >= ui::VisibleContrast,
                     qPrintable(QStringLiteral("%1 edge %2 on %3").arg(QLatin1String(s.side), s.line.name(), s.outside.name())));
            QVERIFY2(s.line.hsvSaturation() < 60, qPrintable(QStringLiteral("%1 edge tinted %2").arg(QLatin1String(s.side), s.line.name())));
        }
    }

    // Message boxes show the program's own picture, clear of the text, in the program's face,
    // and keep their kind: "Number too big!" as it comes up.
    void messageBox()
    {
        QWidget* w = program_->open(QString::fromLatin1(Binary::form));
        settle();
        type(get<QLineEdit>(w, QString::fromLatin1(Binary::number)), QStringLiteral("300"));
        QString text, family;
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        int gap = -1;
        QSize picture;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                kind = box->icon();
                family = box->font().family();
                if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
                    picture = icon->pixmap().deviceIndependentSize().toSize();
                    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                    if (label)
                        gap = label->mapTo(box, QPoint(0, 0)).x()
                              - (icon->mapTo(box, QPoint(0, 0)).x() + icon->contentsRect().right());
                }
                box->accept();
            }
        });
        click(get<QPushButton>(w, QString::fromLatin1(Binary::find)));
        settle();
        QCOMPARE(text, QStringLiteral("Number too big!"));
        QCOMPARE(kind, QMessageBox::Warning);
        QCOMPARE(family, ui::font().family());
        // Not Qt's generic picture: the program's, at its own size.
        QCOMPARE(picture, QSize(40, 40));
        QVERIFY2(gap >= ui::MessageGap, qPrintable(QString::number(gap)));
    }

private:
    std::optional<Program> program_;
};

NUMBRELLA_TEST(Looks)
#include "looks_test.moc"
