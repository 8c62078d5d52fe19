#pragma once
// "Download Times": how long a file takes to download at one of five connection speeds, as
// seconds or as whole minutes and seconds.
#include "common/calc_window.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace finance {

class DownloadTimeWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    DownloadTimeWindow();

private:
    void unitChanged();
    // Shows the time at the speed of this place among the options (0 for the first).
    void showTime(int speed);
    void clear();

    QLineEdit* sizeBox;
    QLineEdit* secondsBox;
    QLineEdit* minutesBox;
    QCheckBox* kilobytesCheck;
    QCheckBox* megabytesCheck;
    std::array<QRadioButton*, 5> speedOptions{};
};

} // namespace finance
