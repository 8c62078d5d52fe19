#pragma once
// What the number tools' window tests share, from the common test support.
#include "support/harness.h"

namespace numbertests {

using testsupport::fault;
using testsupport::LocaleScope;
using testsupport::paste;
using testsupport::typeOrPaste;

} // namespace numbertests
