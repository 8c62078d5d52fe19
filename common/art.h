#pragma once
// Pictures drawn at run time: nothing is shipped as a binary.
#include "common/ui.h"

#include <QIcon>
#include <QPixmap>

namespace art {

// The calculator background: a blue radial gradient, darker at the edges and lighter towards
// the centre right, 756 x 594 pixels. Built once.
const QPixmap& background();
// The side bars' background and the strip behind a side bar's heading.
const QPixmap& sideBarBackground();
const QPixmap& headingStrip();
// Small pictures for the command buttons.
QIcon icon(ui::Icon which);
// The program's icon: an umbrella over a row of digits.
QIcon programIcon();
QPixmap programPixmap(int size);

} // namespace art
