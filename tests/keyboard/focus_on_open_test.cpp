// A calculator opens ready for typing: the focus is in its first box (or its first option, where
// the window begins with a choice), never on a tab bar, so that keys typed at once are not lost.
#include "shell/catalogue.h"
#include "support/harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

using namespace testsupport;

class FocusOnOpenTest : public QObject {
    Q_OBJECT
private slots:
    void firstInputHasTheFocus_data()
    {
        QTest::addColumn<QString>("form");
        for (const shell::Form& f : shell::forms())
            if (shell::isCalculator(f))
                QTest::newRow(f.name) << QString(f.name);
    }
    void firstInputHasTheFocus()
    {
        QFETCH(QString, form);
        Program p;
        QWidget* w = p.openActive(form);
        const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
        const bool hasInputs = std::any_of(boxes.begin(), boxes.end(),
                                           [w](QLineEdit* b) { return !b->isReadOnly() && b->isVisibleTo(w); });
        if (!hasInputs)
            QSKIP("a window without inputs");
        QWidget* at = QApplication::focusWidget();
        QVERIFY(at && w->isAncestorOf(at));
        auto* box = qobject_cast<QLineEdit*>(at);
        auto* option = qobject_cast<QAbstractButton*>(at);
        QVERIFY2((box && !box->isReadOnly()) || (option && option->isCheckable()),
                 qPrintable(at->metaObject()->className() + QStringLiteral(" ") + at->objectName()));
        // Typed at once, it lands there.
        if (box) {
            QTest::keyClicks(at, "7");
            QVERIFY(box->text().endsWith('7'));
        }
    }
};

NUMBRELLA_TEST(FocusOnOpenTest)
#include "focus_on_open_test.moc"
