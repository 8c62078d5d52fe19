// Num2Frac over any value and block length, in four locales: it always answers a text, either
// "#Error N" with one of the run-time error numbers or the value's fraction. A fraction is in
// lowest terms; a terminating one adds up to the value (to its 15 significant digits), a
// repeating block gives a fraction between 0 and 1.
//
// Input: byte 0 picks the locale (bits 0-1) and how the value is given (bit 2: the rest of the
// input as text read by parse_val, else its first 8 bytes as the bits of a double); bytes 1-2
// are the block length.
#include "core/number_text.h"
#include "fuzzsupport.h"
#include "numbers/clsMath.h"

#include <algorithm>
#include <cstring>
#include <numeric>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    fuzz::useLocale(data[0]);
    std::int16_t block = 0;
    std::memcpy(&block, data + 1, sizeof block);
    double value = 0.0;
    if (data[0] & 4) {
        value = calc::parse_val(fuzz::utf8(data + 3, size - 3));
    } else {
        std::uint8_t bits[sizeof value] = {};
        std::memcpy(bits, data + 3, std::min(size - 3, sizeof bits));
        std::memcpy(&value, bits, sizeof value);
    }

    QString r;
    try {
        r = numbers::clsMath().Num2Frac(value, block);
    } catch (...) {
        fuzz::fail("Num2Frac threw", fuzz::full(value), __FILE__, __LINE__);
    }
    const QString report = QStringLiteral("%1: Num2Frac(%2, %3) -> \"%4\"")
                               .arg(QLocale().name(), fuzz::full(value))
                               .arg(block)
                               .arg(r);
    FUZZ_CHECK(!r.isEmpty(), report);
    if (r.startsWith(QLatin1String("#Error "))) {
        const int n = r.mid(7).toInt();
        FUZZ_CHECK(n == 5 || n == 6 || n == 11 || n == 13, report);
        return 0;
    }
    if (!std::isfinite(value)) {
        // Not a number to turn into a fraction: an error, or the value's own text.
        FUZZ_CHECK(r == calc::format_shortest(value), report);
        return 0;
    }
    FUZZ_CHECK(!fuzz::hasNonFiniteWord(r), report);
    const qsizetype slash = r.indexOf(u'/');
    if (slash < 0) {
        // A whole number or an exponent form comes back as written.
        FUZZ_CHECK(r == calc::format_shortest(value), report);
        return 0;
    }
    const qsizetype blank = r.lastIndexOf(u' ');
    FUZZ_CHECK(blank >= 0 && blank < slash, report);
    const QString whole = r.left(blank);
    bool okN = false, okD = false;
    const qint64 n = r.mid(blank + 1, slash - blank - 1).toLongLong(&okN);
    const qint64 d = r.mid(slash + 1).toLongLong(&okD);
    FUZZ_CHECK(okN && okD && n >= 0 && d > 0 && n <= d, report);
    FUZZ_CHECK(std::gcd(n, d) == 1, report);
    // The whole part is the value's own, left out when it is 0.
    FUZZ_CHECK(whole != QLatin1String("0") && calc::format_shortest(value).startsWith(whole),
               report);
    if (block <= 0) {
        const double sum = std::fabs(calc::parse_val(whole)) + double(n) / double(d);
        FUZZ_CHECK(std::fabs(sum - std::fabs(value)) <= std::fabs(value) * 1e-13, report);
    }
    return 0;
}
