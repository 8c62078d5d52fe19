// A clickable label looks exactly as QLabel draws the same label that takes the focus: same
// pixels, in every face, size, alignment and frame the windows use, whether the line fits or not,
// enabled or not. With the focus, a clickable label and a result label show a dotted frame just
// inside their edge, drawn over that picture and nowhere else.
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <memory>

using namespace testsupport;

namespace {

struct Look {
    QFont font;
    Qt::Alignment align;
    bool boxed;
    int height;
};

// The label on a dark window, white text, as the side bars show them.
QWidget* host()
{
    auto* w = new QWidget;
    w->resize(220, 70);
    ui::setBackground(w, QColor(40, 40, 90));
    return w;
}

void dress(QLabel* l, const Look& look)
{
    l->setFont(look.font);
    l->setGeometry(6, 8, 132, look.height);
    ui::setForeground(l, Qt::white);
    l->setAlignment(look.align);
    l->setWordWrap(false);
    if (look.boxed)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
}

QImage picture(QWidget* w)
{
    w->show();
    return w->grab().toImage();
}

// What differs in the label's place between the picture of a window with the label focused and
// without the focus, where it is not the label's focus frame: the frame lies on the edge of the
// label's rectangle less 2 pixels (its right and bottom one further in), give or take a pixel;
// nothing else of the label changes (but the inside of a label that shows a text cursor or a
// selection with the focus). Empty when only the frame was drawn, along all four sides.
QString frameFault(const QImage& focused, const QImage& unfocused, const QWidget* label,
                   bool insideChanges = false)
{
    if (focused.size() != unfocused.size())
        return QStringLiteral("the picture changed size");
    const qreal ratio = focused.devicePixelRatio();
    const QRect at(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    const QRect line = at.adjusted(2, 2, -3, -3);
    const QRect outside = line.adjusted(-1, -1, 1, 1), inside = line.adjusted(2, 2, -2, -2);
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            const QPoint p(int(x / ratio), int(y / ratio));
            if (!at.contains(p) || focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            if (insideChanges && inside.contains(p))
                continue;
            if (!outside.contains(p) || inside.contains(p))
                return QStringLiteral("pixel (%1, %2) changed off the frame").arg(x).arg(y);
            left |= p.x() < inside.left();
            right |= p.x() > inside.right();
            top |= p.y() < inside.top();
            bottom |= p.y() > inside.bottom();
        }
    if (!(left && right && top && bottom))
        return QStringLiteral("no frame along every side");
    return QString();
}

// Shows a window and makes it the active one, so that its controls take the focus.
bool activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace

class ClickLabelTest : public QObject {
    Q_OBJECT
private slots:
    void looksAsQLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("boxed");
        QTest::addColumn<int>("height");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        const int top = Qt::AlignLeft | Qt::AlignTop;
        const int bottom = Qt::AlignHCenter | Qt::AlignBottom;
        const QFont bold = ui::font(QStringLiteral("Arial"), 8.25, true);
        const QFont black = ui::font(QStringLiteral("Arial Black"), 9, true);
        const QFont plain = ui::font(QStringLiteral("Arial"), 8.25);
        const QFont serif = ui::font(QStringLiteral("Times New Roman"), 12, true);
        const QFont large = ui::font(QStringLiteral("Arial"), 12, true);
        const QFont system = ui::font();
        QTest::newRow("category") << "Finance" << bold << left << true << 25;
        QTest::newRow("descenders") << "gypq Wy" << bold << left << true << 25;
        QTest::newRow("close all") << "Close All" << black << centre << true << 25;
        QTest::newRow("entry") << "Fraction Calculator" << plain << right << false << 17;
        QTest::newRow("twelve points, centred") << "Did you know..." << serif << centre << false << 40;
        QTest::newRow("twelve points, bottom") << "Help" << large << bottom << true << 25;
        QTest::newRow("twelve points, top") << "Help" << large << top << false << 40;
        QTest::newRow("system face") << "Click here" << system << left << false << 14;
        QTest::newRow("too wide") << "Fraction Calculator and more" << serif << centre << true << 25;
        QTest::newRow("too low") << "Home" << serif << left << true << 12;
        QTest::newRow("two lines") << "Home\nWork" << bold << left << true << 40;
        QTest::newRow("rich text") << "<b>Home</b>" << plain << left << false << 25;
    }

    void looksAsQLabel()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(int, align);
        QFETCH(bool, boxed);
        QFETCH(int, height);
        const Look look{font, Qt::Alignment(align), boxed, height};

        std::unique_ptr<QWidget> ours(host());
        QLabel* clickable = ui::clickLabel(ours.get(), "clickable", text, QRect());
        dress(clickable, look);
        std::unique_ptr<QWidget> reference(host());
        auto* label = new QLabel(text, reference.get());
        label->setFocusPolicy(Qt::StrongFocus);
        dress(label, look);
        QCOMPARE(picture(ours.get()), picture(reference.get()));

        // Disabled, it looks as QLabel draws it too.
        clickable->setEnabled(false);
        label->setEnabled(false);
        QCOMPARE(picture(ours.get()), picture(reference.get()));
    }

    // Given the focus, by Tab or by the program, it shows the focus frame over its picture; it
    // goes again with the focus.
    void focusFrameOverIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boxed");
        QTest::newRow("side bar entry") << "Fraction Calculator" << false;
        QTest::newRow("boxed") << "Close All" << true;
        QTest::newRow("too wide") << "Fraction Calculator and more besides" << true;
    }
    void focusFrameOverIt()
    {
        QFETCH(QString, text);
        QFETCH(bool, boxed);
        std::unique_ptr<QWidget> w(host());
        auto* before = new QLineEdit(w.get());
        before->setGeometry(150, 8, 60, 20);
        ui::ClickLabel* l = ui::clickLabel(w.get(), "clickable", text, QRect());
        dress(l, Look{ui::font(QStringLiteral("Arial"), 8.25, true), Qt::AlignLeft | Qt::AlignVCenter, boxed, 25});
        QVERIFY(activate(w.get()));
        before->setFocus();
        const QImage unfocused = picture(w.get());
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(l->hasFocus());
        const QString fault = frameFault(picture(w.get()), unfocused, l);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        before->setFocus();
        QCOMPARE(picture(w.get()), unfocused);
    }
};

// A result label reached by Tab shows the focus frame over it, whether its text is whole or
// shortened, and lets the mouse through to its text as before; the frame is no part of what a
// screen reader sees of it. The frame goes with the focus.
class ResultFocusTest : public QObject {
    Q_OBJECT
private slots:
    void focusFrameOverIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << "1,234.56";
        QTest::newRow("shortened") << "123,456,789,012,345.67 123,456,789,012,345.67";
        QTest::newRow("empty") << "";
    }
    void focusFrameOverIt()
    {
        QFETCH(QString, text);
        std::unique_ptr<QWidget> w(host());
        ui::setBackground(w.get(), Qt::white);
        auto* before = new QLineEdit(w.get());
        before->setGeometry(150, 8, 60, 20);
        QLabel* result = ui::output(w.get(), "result", QRect(6, 30, 120, 21));
        ui::setShown(result, text);
        QVERIFY(activate(w.get()));
        before->setFocus();
        const QImage unfocused = picture(w.get());
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(result->hasFocus());
        QCoreApplication::processEvents(); // the whole text is selected once the focus is in
        QCOMPARE(result->selectedText(), text);
        const QString fault = frameFault(picture(w.get()), unfocused, result, true);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // The mouse still reaches the label, and a screen reader sees the label alone.
        QCOMPARE(w->childAt(result->geometry().center()), result);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(result);
        QVERIFY(a);
        QCOMPARE(a->childCount(), 0);

        // The frame goes with the focus.
        before->setFocus();
        QCOMPARE(picture(w.get()), unfocused);

        // Resized while it has the focus, the frame follows its edge.
        result->setFocus();
        result->resize(100, 25);
        const QImage resizedFocused = picture(w.get());
        before->setFocus();
        const QString resized = frameFault(resizedFocused, picture(w.get()), result, true);
        QVERIFY2(resized.isEmpty(), qPrintable(resized));
    }
};

NUMBRELLA_TEST(ClickLabelTest)
NUMBRELLA_TEST(ResultFocusTest)
#include "click_label_test.moc"
