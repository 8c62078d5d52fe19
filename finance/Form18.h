#pragma once
// "Hourly Pay Help": a fixed page explaining each input of the actual hourly pay calculator.
#include "common/calcwindow.h"

class Form18 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form18();
};
