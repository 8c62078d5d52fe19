// Every label of every window is readable: its text colour against the pixels drawn behind its
// letters reaches the usual 4.5 : 1, measured on the window as it is drawn, in the light
// appearance and in the dark one (to which the open window is switched).
#include "common/art.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "support/harness.h"
#include "finance/forms.h"
#include "terms/terms_window.h"
#include "terms/uninstall_notice_window.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>

Q_DECLARE_METATYPE(ui::Appearance)

using namespace testsupport;

namespace {

// What a result shows once it is filled: empty labels are read with this text in them.
const QString SampleResult = QStringLiteral("8,888.88");

struct Reading {
    double worst = 21;
    QColor text;
    QColor behind;
};

// A control that draws a text of its own: a label, an option, a check box or a box.
QString textOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}
// Sets the text without telling anyone: no computation runs on a box's sample text.
void setTextOf(QWidget* w, const QString& text)
{
    const QSignalBlocker quiet(w);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
}
bool drawsText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull() && !l->movie();
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const QLineEdit*>(w);
}

// The worst contrast between a control's text colour and the pixels behind its letters, in the
// window as drawn. The letters are the pixels that change when the text is taken away; what is
// left there is what lies behind them. A hidden control is read as it shows when shown (a
// warning, a rating), with the shown controls it would stand in for hidden meanwhile. Nothing
// when it draws no letters (a picture, a place off the window).
std::optional<Reading> measure(QWidget* window, QWidget* control, bool sampleEmpty)
{
    const QString text = textOf(control);
    if (text.trimmed().isEmpty() && !sampleEmpty)
        return std::nullopt;
    const QString shown = text.trimmed().isEmpty() ? SampleResult : text;
    const QRect area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()) & window->rect();
    if (area.isEmpty())
        return std::nullopt;

    QList<QWidget*> covered;
    const bool hidden = !control->isVisibleTo(window);
    if (hidden) {
        for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != control && drawsText(other) && other->isVisibleTo(window)
                && other->geometry().intersects(control->geometry())) {
                other->hide();
                covered << other;
            }
        control->show();
    }
    setTextOf(control, shown);
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    setTextOf(control, QString());
    const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    setTextOf(control, text);
    if (hidden)
        control->hide();
    for (QWidget* other : covered)
        other->show();

    const QColor colour = control->palette().color(
        control->isEnabled() ? QPalette::Active : QPalette::Disabled, control->foregroundRole());
    std::optional<Reading> reading;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            const QColor behind = without.pixelColor(x, y);
            const double c = ui::contrast(colour, behind);
            if (!reading || c < reading->worst)
                reading = Reading{c, colour, behind};
        }
    return reading;
}

// The texts of a window that fall short, one line each; tab pages are read one after another.
// Empty controls are read with a sample text in them where they may be results.
QStringList unreadable(QWidget* window, bool sampleEmpty = true)
{
    QStringList faults;
    auto readPage = [&] {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Hidden controls of the current tab page, and of the window itself, are read; those
            // of other pages when their page is current.
            if (!drawsText(control)
                || (control->parentWidget() != window && !control->parentWidget()->isVisibleTo(window)))
                continue;
            const std::optional<Reading> r = measure(window, control, sampleEmpty);
            if (!r || r->worst >= ui::ReadableContrast)
                continue;
            const QString line = QStringLiteral("%1 \"%2\": %3 : 1 (%4 on %5)")
                                     .arg(control->objectName(), textOf(control).simplified())
                                     .arg(r->worst, 0, 'f', 2)
                                     .arg(r->text.name(), r->behind.name());
            if (!faults.contains(line))
                faults << line;
        }
    };
    readPage();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            readPage();
        }
        tabs->setCurrentIndex(current);
    }
    return faults;
}

} // namespace

class Contrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x2E, 0x5A, 0xA8) << QColor(0x2E, 0x5A, 0xA8) << 1.0;
        // The greys either side of 4.5 : 1 on white.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x80, 0, 0) << 10.95;
        QTest::newRow("yellow on dark blue") << QColor(Qt::yellow) << QColor(0x14, 0x2C, 0x64) << 12.42;
    }
    void ratio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, expected);
        QCOMPARE(std::round(ui::contrast(a, b) * 100) / 100, expected);
    }

    // The measure itself, on a small window: it reads the pixels behind the letters, not the
    // label's whole box, and a line crossing the letters counts.
    void measureFixture_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("crossingLine");
        QTest::addColumn<bool>("readable");
        QTest::newRow("dark red on dark blue") << QColor(0x2E, 0x5A, 0xA8) << QColor(0x80, 0, 0) << false << false;
        QTest::newRow("white on dark blue") << QColor(0x2E, 0x5A, 0xA8) << QColor(Qt::white) << false << true;
        QTest::newRow("dark red on pale blue") << QColor(0xC8, 0xDC, 0xF5) << QColor(0x80, 0, 0) << false << true;
        QTest::newRow("a black line through the letters") << QColor(0xC8, 0xDC, 0xF5) << QColor(0x80, 0, 0) << true << false;
    }
    void measureFixture()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(bool, crossingLine);
        QFETCH(bool, readable);
        QWidget w;
        w.setFixedSize(200, 60);
        QPalette p = w.palette();
        p.setColor(QPalette::Window, window);
        w.setPalette(p);
        w.setAutoFillBackground(true);
        QFrame line(&w);
        line.setGeometry(0, 28, 200, 3);
        line.setAutoFillBackground(true);
        QPalette lp = line.palette();
        lp.setColor(QPalette::Window, Qt::black);
        line.setPalette(lp);
        line.setVisible(crossingLine);
        QLabel label(QStringLiteral("Monthly Payment"), &w);
        label.setGeometry(10, 10, 180, 40);
        QFont f = label.font();
        f.setPixelSize(20);
        label.setFont(f);
        QPalette tp = label.palette();
        tp.setColor(QPalette::WindowText, text);
        label.setPalette(tp);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(unreadable(&w).isEmpty(), readable);
    }

    void initTestCase() { program_.emplace(); }
    void cleanupTestCase() { program_.reset(); }
    void cleanup() { ui::setAppearance(ui::Appearance::Light); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("dark");
        for (bool dark : {false, true}) {
            const char* look = dark ? "dark" : "light";
            for (const shell::Form& f : shell::forms())
                QTest::addRow("%s %s", f.name, look) << QString::fromLatin1(f.name) << dark;
            // A window of its own, from the Help menu.
            QTest::addRow("Help window %s", look) << QString() << dark;
        }
    }

    void everyWindow()
    {
        QFETCH(QString, form);
        QFETCH(bool, dark);
        ui::setAppearance(ui::Appearance::Light);
        QWidget* w = form.isEmpty() ? static_cast<QWidget*>(program_->main()->showHelp()) : program_->open(form);
        QVERIFY2(w, qPrintable(form + QStringLiteral(" did not open")));
        settle();
        if (dark) {
            // Switched while it is open: every colour of the window is shown anew.
            ui::setAppearance(ui::Appearance::Dark);
            settle();
        }
        const QStringList faults = unreadable(w);
        const QString name = w->objectName();
        if (form.isEmpty())
            w->close();
        program_->main()->closeAll();
        settle();
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("below 4.5 : 1 in %1:\n  ").arg(name)
                            + faults.join(QStringLiteral("\n  "))));
    }

    // The notes beside marked boxes: a fault's reason and a notice of how a number was read, in
    // both appearances (the dark one chosen before the window opens, or while the marks show).
    void marksOnScreen_data()
    {
        QTest::addColumn<ui::Appearance>("before");
        QTest::addColumn<ui::Appearance>("after");
        QTest::newRow("light") << ui::Appearance::Light << ui::Appearance::Light;
        QTest::newRow("dark") << ui::Appearance::Dark << ui::Appearance::Dark;
        QTest::newRow("dark while marked") << ui::Appearance::Light << ui::Appearance::Dark;
        QTest::newRow("light while marked") << ui::Appearance::Dark << ui::Appearance::Light;
    }
    void marksOnScreen()
    {
        QFETCH(ui::Appearance, before);
        QFETCH(ui::Appearance, after);
        ui::setAppearance(before);
        QWidget* w = program_->open(QString(HomeLoan::form));
        QVERIFY(w);
        type(get<QLineEdit>(w, QString(HomeLoan::years)), QStringLiteral("1,500"));
        type(get<QLineEdit>(w, QString(HomeLoan::rate)), QStringLiteral("0"));
        click(get<QPushButton>(w, QString(HomeLoan::find)));
        settle();
        ui::setAppearance(after);
        settle();
        int notes = 0;
        for (QLabel* l : w->findChildren<QLabel*>())
            notes += l->isVisible() && (l->text().startsWith(QStringLiteral("read as"))
                                        || l->text().startsWith(QStringLiteral("the rate")));
        const QStringList faults = unreadable(w);
        program_->main()->closeAll();
        settle();
        QCOMPARE(notes, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // The License program's two windows, which take the application's palette as it is.
    void termsWindows_data()
    {
        QTest::addColumn<ui::Appearance>("look");
        QTest::newRow("light") << ui::Appearance::Light;
        QTest::newRow("dark") << ui::Appearance::Dark;
    }
    void termsWindows()
    {
        QFETCH(ui::Appearance, look);
        ui::setAppearance(look);
        // They close for good when closed, as the License program's windows do.
        for (QWidget* w : {static_cast<QWidget*>(new terms::TermsWindow),
                           static_cast<QWidget*>(new terms::UninstallNoticeWindow)}) {
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QStringList faults = unreadable(w, false); // no results: an empty label is a frame
            const QString name = w->objectName();
            w->close();
            settle();
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("below 4.5 : 1 in %1:\n  ").arg(name)
                                                  + faults.join(QStringLiteral("\n  "))));
        }
    }

private:
    std::optional<Program> program_;
};

NUMBRELLA_TEST(Contrast)
#include "contrast_test.moc"
