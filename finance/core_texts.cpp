/*
 * Makes the texts of core's tables visible to the translation tools and translates them when a
 * window asks. marked holds every English text under QT_TRANSLATE_NOOP with its context, so the
 * tools collect them without translating anything at startup. Each accessor indexes one of core's
 * tables and calls QCoreApplication::translate in the same context. The context must match the one
 * under which the text was marked, or the English comes back. markedCoreTexts exposes the marked
 * list so it can be compared with the tables.
 */
#include "finance/core_texts.h"

#include "core/download_time.h"
#include "core/hourly_pay.h"
#include "core/remodeling.h"

#include <QCoreApplication>

using namespace calc;

namespace finance {

namespace {

// The same texts as core's tables, in their contexts, for the translators.
const char* const marked[] = {
    QT_TRANSLATE_NOOP("HourlyPay", "Gross Weekly Income"),
    QT_TRANSLATE_NOOP("HourlyPay", "Enter your gross weekly income."),
    QT_TRANSLATE_NOOP("HourlyPay", "Bonus per Year"),
    QT_TRANSLATE_NOOP("HourlyPay", "Total bonuses per year."),
    QT_TRANSLATE_NOOP("HourlyPay", "401K Employer Contribution per Week"),
    QT_TRANSLATE_NOOP("HourlyPay", "How much does your employer contribute to your 401K?"),
    QT_TRANSLATE_NOOP("HourlyPay", "Insurance Employer Pays"),
    QT_TRANSLATE_NOOP("HourlyPay", "How much does your employer spend each week to insure you?"),
    QT_TRANSLATE_NOOP("HourlyPay", "Paid Breaks? How Long?"),
    QT_TRANSLATE_NOOP("HourlyPay", "Do you get paid breaks? Enter how long each day."),
    QT_TRANSLATE_NOOP("HourlyPay", "Hours per Week"),
    QT_TRANSLATE_NOOP("HourlyPay", "How many hours per week are you suppose to work?"),
    QT_TRANSLATE_NOOP("HourlyPay", "Vacation Hours per Year"),
    QT_TRANSLATE_NOOP("HourlyPay", "How many vacation hours do you earn each year?"),
    QT_TRANSLATE_NOOP("HourlyPay", "Sluff-Off Hours per Week"),
    QT_TRANSLATE_NOOP("HourlyPay", "How many hours per week do you sluff-off at work?"),
    QT_TRANSLATE_NOOP("Remodeling", "Major Kitchen"),
    QT_TRANSLATE_NOOP("Remodeling", "Minor Kitchen"),
    QT_TRANSLATE_NOOP("Remodeling", "Bathroom"),
    QT_TRANSLATE_NOOP("Remodeling", "Replace Siding"),
    QT_TRANSLATE_NOOP("Remodeling", "Deck Addition"),
    QT_TRANSLATE_NOOP("Remodeling", "Replace Windows"),
    QT_TRANSLATE_NOOP("ConnectionSpeed", "15 Mbps"),
    QT_TRANSLATE_NOOP("ConnectionSpeed", "50 Mbps"),
    QT_TRANSLATE_NOOP("ConnectionSpeed", "100 Mbps"),
    QT_TRANSLATE_NOOP("ConnectionSpeed", "150 Mbps"),
    QT_TRANSLATE_NOOP("ConnectionSpeed", "1 Gbps"),
};

} // namespace

QString hourlyPayCaption(int input)
{
    // The index goes into the table unchecked, so it must lie inside hourlyPayInputTexts.
    // translate returns the English text unchanged when no translation is loaded.
    return QCoreApplication::translate("HourlyPay", hourlyPayInputTexts()[input].caption);
}

QString hourlyPayHelp(int input)
{
    return QCoreApplication::translate("HourlyPay", hourlyPayInputTexts()[input].help);
}

// The Remodeling context here must match the one the project captions carry in marked.
QString remodelingProjectCaption(int project)
{
    return QCoreApplication::translate("Remodeling", remodelingProjects()[project].caption);
}

QString connectionSpeedCaption(int speed)
{
    return QCoreApplication::translate("ConnectionSpeed", connectionSpeeds()[speed].caption);
}

QStringList markedCoreTexts()
{
    QStringList out;
    // Each marked text is read as Latin-1, and the texts shown are plain ASCII. Order follows
    // marked, with contexts dropped.
    for (const char* text : marked)
        out << QString::fromLatin1(text);
    return out;
}

} // namespace finance
