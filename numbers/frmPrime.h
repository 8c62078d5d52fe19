#pragma once
// Prime Numbers: whether a typed whole number is prime.
#include "common/calcwindow.h"

#include <cstdint>

class QLabel;
class QLineEdit;

namespace numbers {

// True when n is a prime number; numbers below 2 are not prime. Trial division up to the
// square root, so every 16-bit number is answered at once.
bool isPrime(std::int32_t n);

class frmPrime : public calc::CalcWindow {
    Q_OBJECT
public:
    frmPrime();

    void Command1_Click(); // Find
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label2;
};

} // namespace numbers
