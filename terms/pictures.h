#pragma once
// The License program's pictures, drawn at run time: the program icon and the picture of the
// uninstall notice.
#include <QIcon>
#include <QPixmap>

namespace terms {

// The program icon: an umbrella over a row of digits, size x size pixels.
QPixmap programPixmap(int size);
QIcon programIcon();
// A control panel's program list with the calculator program chosen and the pointer on
// "Uninstall", width x height pixels.
QPixmap uninstallPicture(int width, int height);

} // namespace terms
