#pragma once
// The program's history: its one store, where it keeps its file, the "Keep History" setting, and
// the wiring that brings every finished calculation into it.
#include "core/history_store.h"

namespace shell {

// The history file: history.json in the program's data folder (QStandardPaths::AppDataLocation).
QString historyPath();
// The program's store of the history, made on first use (it reads its file only when asked for
// its entries or given one).
calc::HistoryStore& history();

// Writes the history's file now if the history changed (at exit); nothing when it was never used.
void saveHistory();

// The "Keep History" setting (File section of the program's settings): on unless stored as 0.
bool keepHistory();
// Stores the setting and applies it: off empties the history and removes its file.
void storeKeepHistory(bool on);

// Sends every calculation the calculators log from now on to the history (connected once), and
// has the history read in the background a few seconds later, while the window is open. The main
// window calls it once its first picture is on screen.
void startHistory(QObject* window);

} // namespace shell
