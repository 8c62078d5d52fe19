#pragma once
#include "conversions/unitwindow.h"

namespace conversions {

// Metric to English Conversion: fifteen options, each converting the entry at once.
class Form31 : public UnitWindow {
    Q_OBJECT
public:
    Form31();
};

} // namespace conversions
