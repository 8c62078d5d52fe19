#include "core/entry_reading.h"

#include "core/number_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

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
    QString plain = digits;
    plain.replace(group, QStringLiteral("."));
    bool ok = false;
    const double other = QLocale::c().toDouble(plain, &ok);
    if (!ok || other == parse_val(text))
        return std::nullopt;
    return other;
}

QString unambiguousNumber(double x)
{
    if (!std::isfinite(x) || (x != 0 && (std::fabs(x) >= 1e15 || std::fabs(x) < 1e-4)))
        return format_shortest(x);
    // 15 significant digits, as the program's number writers round.
    const int magnitude = x == 0 ? 0 : int(std::floor(std::log10(std::fabs(x))));
    QString plain = QString::number(x, 'f', std::max(0, 14 - magnitude));
    if (plain.contains(QLatin1Char('.'))) {
        while (plain.endsWith(QLatin1Char('0')))
            plain.chop(1);
        if (plain.endsWith(QLatin1Char('.')))
            plain.chop(1);
    }
    QString sign;
    if (plain.startsWith(QLatin1Char('-'))) {
        sign = QLocale().negativeSign();
        plain.remove(0, 1);
    }
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QChar(0x202F));
    QString out = sign + whole;
    if (!fraction.isEmpty())
        out += QLocale().decimalPoint() + fraction;
    return out;
}

} // namespace calc
