#include "core/entry_reading.h"

#include "core/number_text.h"

#include <QLocale>
#include <QRegularExpression>

namespace calc {

std::optional<double> otherReading(const QString& text)
{
    const QLocale locale;
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    if (group.isEmpty() || group == decimal)
        return std::nullopt;
    const QString digits = text.trimmed();
    // One grouping mark between two runs of plain digits, an optional sign before them.
    const QRegularExpression oneMark(QStringLiteral("^[+-]?[0-9]+%1[0-9]+$")
                                         .arg(QRegularExpression::escape(group)));
    if (!oneMark.match(digits).hasMatch())
        return std::nullopt;
    // A text grouped wrongly ("2,5" in English) is refused, not read one way or the other.
    try {
        checkedValueText(text);
    } catch (const RefusedEntry&) {
        return std::nullopt;
    }
    QString plain = digits;
    plain.replace(group, QStringLiteral("."));
    bool ok = false;
    const double other = QLocale::c().toDouble(plain, &ok);
    if (!ok || other == parseValue(text))
        return std::nullopt;
    return other;
}

QString unambiguousNumber(double x)
{
    // The program's own 15-digit form, its thousands set apart; an exponent form has none.
    QString text = formatShortest(x);
    if (text.contains(u'E'))
        return text;
    const QLocale locale;
    const qsizetype point = text.indexOf(locale.decimalPoint());
    const qsizetype end = point < 0 ? text.size() : point;
    const qsizetype start = text.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 0;
    for (qsizetype i = end - 3; i > start; i -= 3)
        text.insert(i, QChar(0x202F));
    return text;
}

} // namespace calc
