/*
 * Stores the one Workspace pointer; nullptr until setInstance() is called.
 */
#include "common/workspace.h"

namespace ui {

static Workspace* g_workspace = nullptr;

Workspace* Workspace::instance() { return g_workspace; }
void Workspace::setInstance(Workspace* w) { g_workspace = w; }

} // namespace ui
