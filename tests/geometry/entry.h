#pragma once
// What the geometry window tests share: entering a text as the user does (typed, or pasted from
// the clipboard) and running a case in another locale, from the common test support.
#include "support/harness.h"

namespace geometrytest {

using testsupport::enter;
using testsupport::LocaleScope;
using testsupport::paste;

} // namespace geometrytest
