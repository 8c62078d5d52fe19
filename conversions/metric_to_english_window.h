#pragma once
#include "conversions/english_metric_window.h"

namespace conversions {

// Fifteen metric units to English ones, each option converting the entry at once.
class MetricToEnglishWindow : public EnglishMetricWindow {
    Q_OBJECT
public:
    MetricToEnglishWindow();
};

} // namespace conversions
