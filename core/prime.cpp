#include "core/prime.h"

#include <algorithm>
#include <string>

namespace calc {

namespace {

using U64 = std::uint64_t;
using U128 = unsigned __int128;

// Arithmetic modulo an odd n below 2^63 in Montgomery form (x stands for x * 2^64 mod n): a
// product needs two 64 x 64-bit multiplications and no division.
class Montgomery {
public:
    explicit Montgomery(U64 n) : n_(n)
    {
        U64 inverse = n; // n * n = 1 modulo 8 for odd n; each step doubles the correct bits
        for (int i = 0; i < 5; ++i)
            inverse *= 2 - n * inverse;
        negInverse_ = 0 - inverse;
        one_ = U64((U128(1) << 64) % n);
        square_ = U64(U128(one_) * one_ % n);
    }
    U64 one() const { return one_; }
    U64 minusOne() const { return n_ - one_; }
    U64 from(U64 x) const { return mul(x % n_, square_); }
    // a * b / 2^64 modulo n, for a and b below n. With n below 2^63 the sum below stays under
    // 2^128.
    U64 mul(U64 a, U64 b) const
    {
        const U128 t = U128(a) * b;
        const U64 m = U64(t) * negInverse_;
        const U64 u = U64((t + U128(m) * n_) >> 64);
        return u >= n_ ? u - n_ : u;
    }
    U64 pow(U64 base, U64 e) const
    {
        U64 result = one_;
        for (; e != 0; e >>= 1) {
            if (e & 1)
                result = mul(result, base);
            base = mul(base, base);
        }
        return result;
    }

private:
    U64 n_, negInverse_, one_, square_;
};

constexpr int SmallPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

} // namespace

bool isPrime(std::int64_t value)
{
    if (value < 2)
        return false;
    const U64 n = U64(value);
    for (int p : SmallPrimes) {
        if (n == U64(p))
            return true;
        if (n % U64(p) == 0)
            return false;
    }
    if (n < 41 * 41)
        return true;
    // n - 1 = d * 2^s with d odd; n is a strong probable prime to base a when a^d = 1 or
    // a^(d * 2^r) = n - 1 for some r below s.
    U64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    // Below 3,215,031,751 no composite number passes the first four bases.
    const int bases = n < 3215031751ULL ? 4 : 12;
    const Montgomery m(n);
    for (int i = 0; i < bases; ++i) {
        const int a = SmallPrimes[i];
        U64 x = m.pow(m.from(U64(a)), d);
        if (x == m.one() || x == m.minusOne())
            continue;
        bool witness = true;
        for (int r = 1; r < s && witness; ++r) {
            x = m.mul(x, x);
            if (x == m.minusOne())
                witness = false;
        }
        if (witness)
            return false;
    }
    return true;
}

std::optional<std::int64_t> nearestWhole64(const QString& exact)
{
    const std::string s = exact.toStdString();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    // The digits without the point, and how many of them stand before it.
    std::string digits;
    long long before = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits.push_back(s[i]);
            if (!point)
                ++before;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            negativeExponent = s[i++] == '-';
        long long e = 0;
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            e = std::min(e * 10 + (s[i] - '0'), 1000000LL); // far beyond any 64-bit number
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
        before += negativeExponent ? -e : e;
    }
    if (i != s.size())
        return std::nullopt;

    // Leading zeros do not count; then `before` is the number of digits of the whole part.
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    digits.erase(0, first);
    before -= (long long)first;
    if (before > 19)
        return std::nullopt;

    U64 whole = 0;
    for (long long k = 0; k < before; ++k)
        whole = whole * 10 + (size_t(k) < digits.size() ? U64(digits[size_t(k)] - '0') : 0);
    // The first dropped digit decides; exactly a half goes to the even whole number.
    bool up = false;
    if (before >= 0 && size_t(before) < digits.size()) {
        const char next = digits[size_t(before)];
        const bool more = digits.find_first_not_of('0', size_t(before) + 1) != std::string::npos;
        up = next > '5' || (next == '5' && (more || (whole & 1) != 0));
    }
    if (up)
        ++whole; // at most 10^19, within 64 unsigned bits
    const U64 limit = negative ? (U64(1) << 63) : (U64(1) << 63) - 1;
    if (whole > limit)
        return std::nullopt;
    return negative ? std::int64_t(0 - whole) : std::int64_t(whole);
}

} // namespace calc
