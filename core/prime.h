#pragma once
// Whole numbers: the prime test, and the whole number nearest to a number written as text.
#include <QString>

#include <cstdint>
#include <optional>

namespace calc {

// True when n is a prime number; numbers below 2 are not prime. Exact for every 64-bit number:
// trial division by the primes up to 37, then the Miller-Rabin test with the first twelve
// primes as bases, which no composite number below 3.3E+24 passes (the first four suffice below
// 3,215,031,751). A few microseconds at most.
bool isPrime(std::int64_t n);

// The whole number nearest to a number written as exact C text (the form parseValueText gives:
// "-1234.5", "25e-6"), a value exactly halfway going to the even whole number (2.5 gives 2, 3.5
// gives 4). Empty when the result lies outside the 64-bit range, or the text is not a number.
std::optional<std::int64_t> nearestWhole64(const QString& exact);

} // namespace calc
