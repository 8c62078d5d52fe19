#pragma once
#include <QString>

namespace shell {
// The text of a help-text file in the program's folder. The name begins with a backslash and is
// appended to the folder's path. The bytes are read whole as Latin-1; a file that is missing or
// cannot be read gives an empty text.
QString readHelpText(const QString& name);
// The path of a file named that way.
QString programFile(const QString& name);
} // namespace shell
