#pragma once
// The conversion tests type, paste, switch locales and read fault marks with the common test
// support.
#include "support/harness.h"
