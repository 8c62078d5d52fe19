#pragma once
#include "conversions/english_metric_window.h"

namespace conversions {

// Fifteen English units to metric ones, each option converting the entry at once.
class EnglishToMetricWindow : public EnglishMetricWindow {
    Q_OBJECT
public:
    EnglishToMetricWindow();
};

} // namespace conversions
