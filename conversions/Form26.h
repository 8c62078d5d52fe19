#pragma once
#include "common/calcwindow.h"

#include <QLineEdit>

namespace conversions {

class RowTabWidget;

// One kind of fish: its page, its boxes and its rule. The weight in pounds is
// length x length x (girth, or length again) / divisor.
struct FishPage {
    const char* tab;
    const char* length;        // the length box
    const char* girth;         // the girth box, or nullptr where the length alone counts
    const char* result;        // the result box
    const char* captions[3];   // the caption boxes of length, girth (if any) and result
    const char* button;        // its "Compute" button
    double divisor;
};

// Fish Weight by Length: one page per kind of fish.
class Form26 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form26();
    // The one handler of the five "Compute" buttons.
    void Compute_Click(const FishPage& page);

private:
    RowTabWidget* SSTab1;
};

} // namespace conversions
