#pragma once
// The License program's pictures: the program icon, from the program's SVG, and the picture of
// the uninstall notice, drawn at run time.
#include <QIcon>
#include <QPixmap>

namespace terms {

// The program icon: an umbrella over a row of digits, size x size logical pixels, sharp on
// high-density screens.
QPixmap programPixmap(int size);
QIcon programIcon();
// A control panel's program list with the calculator program chosen and the pointer on
// "Uninstall", width x height pixels.
QPixmap uninstallPicture(int width, int height);

} // namespace terms
