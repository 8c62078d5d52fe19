#pragma once
#include "conversions/unitwindow.h"

namespace conversions {

// English to Metric Conversion: fifteen options, each converting the entry at once.
class Form30 : public UnitWindow {
    Q_OBJECT
public:
    Form30();
};

} // namespace conversions
