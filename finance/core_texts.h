#pragma once
// The texts of core's tables (hourly pay inputs, remodeling projects, connection speeds) as the
// windows show them: in the user's language. core keeps them in English; they are marked for
// translation here, beside the windows that show them.
#include <QString>
#include <QStringList>

namespace finance {

QString hourlyPayCaption(int input);
QString hourlyPayHelp(int input);
QString remodelingProjectCaption(int project);
QString connectionSpeedCaption(int speed);

// Every English text marked here, so that a change of a core table that leaves a text unmarked
// shows.
QStringList markedCoreTexts();

} // namespace finance
