// A clickable label draws a line of text itself; it must look exactly as QLabel draws the same
// label when it takes the focus (through a text document): same pixels, in every face, size,
// alignment and frame the windows use, whether the line fits or not, enabled or not.
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QImage>
#include <QLabel>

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
};

NUMBRELLA_TEST(ClickLabelTest)
#include "click_label_test.moc"
