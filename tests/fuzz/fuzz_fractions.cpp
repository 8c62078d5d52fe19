// decimalToFraction over any value and count of typed decimals, in four locales; the answer must
// pass the fraction oracle (fuzzsupport.h).
//
// Input: byte 0 picks the locale (bits 0-1) and how the value is given (bit 2: the rest of the
// input as text read by parseValue, else its first 8 bytes as the bits of a double); bytes 1-2
// are the count of decimals typed.
#include "core/fractions.h"
#include "core/number_text.h"
#include "fuzzsupport.h"

#include <algorithm>
#include <cstring>

using namespace calc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    fuzz::useLocale(data[0]);
    std::int16_t decimals = 0;
    std::memcpy(&decimals, data + 1, sizeof decimals);
    double value = 0.0;
    if (data[0] & 4) {
        value = calc::parseValue(fuzz::utf8(data + 3, size - 3));
    } else {
        std::uint8_t bits[sizeof value] = {};
        std::memcpy(bits, data + 3, std::min(size - 3, sizeof bits));
        std::memcpy(&value, bits, sizeof value);
    }

    QString r;
    try {
        r = calc::decimalToFraction(value, decimals);
    } catch (...) {
        fuzz::fail("decimalToFraction threw", fuzz::full(value), __FILE__, __LINE__);
    }
    fuzz::checkFraction(value, decimals, r);
    return 0;
}
