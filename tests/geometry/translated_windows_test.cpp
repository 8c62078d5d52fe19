// The geometry windows under a translation: every text a user sees or hears comes through it,
// while the names that tests and tools find the controls by stay the same in every language.
#include "common/row_tab_widget.h"
#include "support/harness.h"
#include "geometry/forms.h"
#include "support/forms.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "support/marked_texts.h"

using namespace testsupport;

namespace {

// A language in which every text is its English one in angle quotes: a text that shows
// without them never went through the translation.
bool marked(const QString& text) { return testsupport::MarkedTexts::isMarked(text); }

// The marking translator for the length of a scope.
using TranslatorScope = testsupport::MarkedTexts;

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TranslatedWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Captions, options, buttons, tabs and the names a screen reader says, also of controls
    // shown only later (the warning, the hidden flags) and of the pages not in front.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {Area::form, Volume::form, Perimeter::form, Circumference::form,
                                 RightTriangle::form, AcuteTriangle::form, ObtuseTriangle::form})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, form);
        TranslatorScope language;
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        // Find, Clear and Close are the shared builders' buttons, translated and tested with them.
        const QStringList shared = {QStringLiteral(" Find"), QStringLiteral(" Clear"), QStringLiteral(" Close"),
                                    QStringLiteral("Close")};
        QStringList unmarked;
        const auto check = [&](const QObject* o, const QString& text) {
            if (hasLetter(text) && !marked(text) && !shared.contains(text))
                unmarked << o->objectName() + u'=' + text;
        };
        for (const QLabel* l : w->findChildren<QLabel*>())
            check(l, l->text());
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
            check(b, b->text());
        for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
            check(box, box->accessibleName());
        }
        if (auto* tabs = w->findChild<QTabWidget*>(QLatin1String(TabbedWindow::tabs)))
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs, tabs->tabText(i));
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u", ")));
    }

    // A page keeps its English name; its result is named by the translated pattern around the
    // translated caption of its tab.
    void pagesKeepTheirNames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("resultName");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("area") << QString(Area::form) << "«%1 area»"
                              << QStringList{"pageRectangle", "pageTriangle", "pageCircle", "pageCone",
                                             "pageSphere", "pageCylinder"};
        QTest::newRow("volume") << QString(Volume::form) << "«%1 volume»"
                                << QStringList{"pageCube", "pageCone", "pagePyramid", "pageCylinder",
                                               "pageSphere", "pageHollowCylinder"};
    }
    void pagesKeepTheirNames()
    {
        QFETCH(QString, form);
        QFETCH(QString, resultName);
        QFETCH(QStringList, pages);
        TranslatorScope language;
        Program p;
        QWidget* w = p.open(form);
        auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        QCOMPARE(tabs->count(), pages.size());
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), pages[i]);
            int results = 0;
            for (const QLineEdit* box : tabs->widget(i)->findChildren<QLineEdit*>())
                if (box->isReadOnly()) {
                    QCOMPARE(box->accessibleName(), resultName.arg(tabs->tabText(i)));
                    ++results;
                }
            QCOMPARE(results, 1);
        }
    }

    // The reasons a triangle window gives for its marks are translated, with the count of
    // values it needs filled in.
    void triangleReasonsAreTranslated_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("right, no triangle") << QString(RightTriangle::form) << QStringList{"5", "7"}
                                            << "«no triangle has these values»";
        QTest::newRow("obtuse, sides 3 4 7") << QString(ObtuseTriangle::form) << QStringList{"", "", "", "3", "4", "7"}
                                             << "«no triangle has these values»";
        QTest::newRow("acute, too few") << QString(AcuteTriangle::form) << QStringList{"", "", "", "", "5"}
                                        << "«enter 3 known values»";
    }
    void triangleReasonsAreTranslated()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(QString, reason);
        TranslatorScope language;
        Program p;
        QWidget* w = p.openActive(form);
        for (int i = 0; i < typed.size(); ++i)
            if (!typed[i].isEmpty())
                type(get<QLineEdit>(w, TriangleWindow::boxes[i]), typed[i]);
        click(get<QPushButton>(w, TriangleWindow::find));
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(fault(w, TriangleWindow::boxes[i]), typed[i].isEmpty() ? QString() : reason);
    }
};

NUMBRELLA_TEST(TranslatedWindowsTest)
#include "translated_windows_test.moc"
