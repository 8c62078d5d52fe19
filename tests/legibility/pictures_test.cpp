// The program's pictures: one icon, the SVG that is also installed, shown by every window; the
// pictures drawn for a window at its screen's pixel ratio (this program runs at 100 % and at
// 200 %); the About box's texts whole.
#include "common/art.h"
#include "support/harness.h"
#include "evaluator/forms.h"
#include "shell/forms.h"
#include "terms/pictures.h"
#include "support/testmain.h"
#include "shell/catalogue.h"

#include <QMdiArea>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QSvgRenderer>

#include <optional>

using namespace testsupport;

namespace {
QImage fromSvg(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/icons/numbrella.svg"));
    QPainter p(&image);
    svg.render(&p, QRectF(0, 0, size, size));
    return image;
}
// A picture's pixels, whatever its pixel ratio.
QImage imageOf(const QPixmap& pm)
{
    QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}
// Whether the title bar of a window in the work area shows the program's icon: where the style
// draws the window's icon, the warm colours of its digits and handle appear (the blue title bar
// has none), and not the green of the toolkit's stand-in.
bool titleShowsProgramIcon(QWidget* frame)
{
    QStyleOptionTitleBar opt;
    opt.initFrom(frame);
    opt.titleBarFlags = frame->windowFlags();
    opt.subControls = QStyle::SC_All;
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, frame);
    opt.rect = QRect(0, 0, frame->width(), height);
    const QRect iconArea =
        frame->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarSysMenu, frame);
    const QImage shown = frame->grab(iconArea).toImage();
    int warm = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.green() > c.red() + 80 && c.green() > c.blue() + 80)
                return false;
            warm += c.red() > c.blue() + 40;
        }
    return warm >= 4;
}

} // namespace

class Pictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { program_.emplace(); }
    void cleanupTestCase() { program_.reset(); }

    // The main window's icon, the About box's picture and the License program's icon are the
    // SVG itself, not drawings of their own.
    void oneIcon()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/icons/numbrella.svg")));
        for (int size : {16, 32, 64})
            QCOMPARE(imageOf(program_->main()->windowIcon().pixmap(QSize(size, size), 1.0)), fromSvg(size));

        QWidget* about = program_->open(QString(About::form));
        const QPixmap picture = get<QLabel>(about, QString(About::icon))->pixmap();
        QCOMPARE(imageOf(picture), fromSvg(picture.width()));
        program_->main()->closeAll();
        settle();

        // The License program's too, its picture at the screen's pixel ratio.
        for (int size : {16, 32, 64})
            QCOMPARE(imageOf(terms::programIcon().pixmap(QSize(size, size), 1.0)), fromSvg(size));
        const QPixmap terms = terms::programPixmap(32);
        QCOMPARE(terms.devicePixelRatio(), qApp->devicePixelRatio());
        QCOMPARE(imageOf(terms), fromSvg(terms.width()));
    }

    // Every window whose title bar shows an icon shows the program's, not the toolkit's, however
    // late it is opened.
    void titleIcons()
    {
        // The check tells the toolkit's stand-in from the program's icon.
        QMdiArea area;
        area.resize(400, 300);
        QMdiSubWindow* bare = area.addSubWindow(new QWidget);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(!titleShowsProgramIcon(bare));
        bare->setWindowIcon(ui::programIcon());
        QVERIFY(titleShowsProgramIcon(bare));
        area.close();

        QStringList withIcon, notOurs;
        for (const shell::Form& f : shell::forms()) {
            QWidget* w = program_->open(QString::fromLatin1(f.name));
            QWidget* frame = w ? w->parentWidget() : nullptr;
            if (qobject_cast<QMdiSubWindow*>(frame) && frame->windowFlags().testFlag(Qt::WindowSystemMenuHint)) {
                withIcon << QLatin1String(f.name);
                if (!titleShowsProgramIcon(frame))
                    notOurs << QLatin1String(f.name);
            }
            program_->main()->closeAll();
            settle();
        }
        QVERIFY2(withIcon.contains(QString(About::form)), qPrintable(withIcon.join(u' ')));
        QVERIFY2(notOurs.isEmpty(), qPrintable(QStringLiteral("the toolkit's icon in the title bar of ")
                                               + notOurs.join(QStringLiteral(", "))));
    }

    // A drawn picture has as many pixels as the screen shows for it: at 200 % twice as many each
    // way, drawn at that size rather than enlarged.
    void sharpAtPixelRatio_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("picture");
        QTest::newRow("About icon") << QString(About::form) << QString(About::icon);
        QTest::newRow("Equations valid-entries mark")
            << QString(Equations::form) << QString(Equations::validEntriesPicture);
    }
    void sharpAtPixelRatio()
    {
        QFETCH(QString, form);
        QFETCH(QString, picture);
        QWidget* w = program_->open(form);
        QVERIFY(w);
        QLabel* label = get<QLabel>(w, picture);
        const QPixmap pm = label->pixmap();
        const qreal ratio = w->devicePixelRatioF();
        QCOMPARE(pm.devicePixelRatio(), ratio);
        QCOMPARE(pm.size(), label->size() * ratio);
        program_->main()->closeAll();
        settle();
    }

    // Every text of the About box shows whole: each line fits its label across and the lines
    // fit down, and the label lies within the box.
    void aboutTextsWhole()
    {
        QWidget* about = program_->open(QString(About::form));
        QVERIFY(about);
        for (QLabel* label : about->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const QFontMetrics fm(label->font());
            const QStringList lines = label->text().split(u'\n');
            const QRect room = label->contentsRect();
            const QString name = label->objectName();
            for (const QString& line : lines)
                QVERIFY2(fm.horizontalAdvance(line) <= room.width(),
                         qPrintable(QStringLiteral("%1 is cut off across: \"%2\" needs %3 pixels, has %4")
                                        .arg(name, line).arg(fm.horizontalAdvance(line)).arg(room.width())));
            QVERIFY2(fm.height() * lines.size() <= room.height(),
                     qPrintable(name + QStringLiteral(" is cut off at the foot")));
            QVERIFY2(about->rect().contains(label->geometry()),
                     qPrintable(name + QStringLiteral(" reaches beyond the box")));
        }
        program_->main()->closeAll();
        settle();
    }

private:
    std::optional<Program> program_;
};

NUMBRELLA_TEST(Pictures)
#include "pictures_test.moc"
