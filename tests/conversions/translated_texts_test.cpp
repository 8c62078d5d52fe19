// The conversion windows in another language: every text a user reads (captions, options,
// buttons, tabs, accessible names) is asked of the translator, and no name a test or tool finds
// a control by is. A translator that marks every text it is asked for shows which were asked.
#include "support/harness.h"
#include "conversions/forms.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QTabWidget>
#include "support/marked_texts.h"

using namespace testsupport;

namespace {

constexpr char16_t openMark = u'\u00AB';
constexpr char16_t closeMark = u'\u00BB';

// Installed for its lifetime.
using MarkingTranslator = testsupport::MarkedTexts;

// The captions the shared builders give their Clear and Close buttons: theirs to translate.
const QStringList builderCaptions = {QStringLiteral(" Clear"), QStringLiteral(" Close"), QStringLiteral("Close")};

// The texts of a window that did not come from the translator, each with the control showing it.
QStringList untranslated(QWidget* window)
{
    QStringList found;
    auto check = [&](const QObject* o, const char* what, const QString& s) {
        if (s.trimmed().isEmpty() || builderCaptions.contains(s))
            return;
        if (!testsupport::MarkedTexts::isMarked(s))
            found << QStringLiteral("%1 %2 \"%3\"").arg(o->objectName(), QLatin1String(what), s);
    };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(c))
            check(c, "text", l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            check(c, "caption", b->text());
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            check(c, "text", e->text());
        else if (auto* t = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < t->count(); ++i)
                check(c, "tab", t->tabText(i));
        check(c, "accessible name", c->accessibleName());
        check(c, "accessible description", c->accessibleDescription());
        check(c, "tooltip", c->toolTip());
    }
    return found;
}

// Names that a translation reached.
QStringList translatedNames(QWidget* window)
{
    QStringList found;
    for (QObject* o : window->findChildren<QObject*>())
        if (o->objectName().contains(openMark))
            found << o->objectName();
    return found;
}

} // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {EnglishToMetric::form, MetricToEnglish::form, SquareMeasure::form,
                                 CubicMeasure::form, Liquids::form, ComputerUnits::form, WeightByVolume::form,
                                 VolumeByWeight::form, FishWeight::form, Expansion::form})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void everyTextTranslated()
    {
        QFETCH(QString, form);
        const MarkingTranslator marking;
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        const QStringList missed = untranslated(w);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String("; "))));
        const QStringList names = translatedNames(w);
        QVERIFY2(names.isEmpty(), qPrintable(names.join(QLatin1String("; "))));
    }
};

NUMBRELLA_TEST(TranslatedTextsTest)

#include "translated_texts_test.moc"
