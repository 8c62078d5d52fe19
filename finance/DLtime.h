#pragma once
// "Download Times": how long a file takes to download at one of five connection speeds, as
// seconds or as whole minutes and seconds.
#include "common/calcwindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DLtime : public calc::CalcWindow {
    Q_OBJECT
public:
    DLtime();

    // The whole part of a number as shown (truncated toward zero: 8.68 gives 8, -2.5 gives -2),
    // also stored back into the argument. A number that shows as a whole number has no fraction
    // to drop and raises CalcError, which the caller handles.
    static double DecNum(double& number);

    void Check1_Click();
    // Option1 .. Option5: the speeds.
    void Option_Click(int index);
    void Command1_Click();
    void Command2_Click();

    // The transfer rate of a speed option (1..5), in megabytes per second.
    static double rate(int index);

private:

    QLineEdit* Text1; // file size
    QLineEdit* Text2; // seconds
    QLineEdit* Text3; // minutes
    QCheckBox* Check1;
    QCheckBox* Check2;
    QRadioButton* Option[6]; // Option1 .. Option6 (the hidden one)
    QPushButton* Command1;
    QPushButton* Command2;
};
