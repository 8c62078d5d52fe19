#pragma once
// What the number tools' window tests share, from the common test support.
#include "core/number_text.h"
#include "support/harness.h"

namespace numbertests {

using testsupport::fault;
using testsupport::LocaleScope;
using testsupport::paste;
using testsupport::typeOrPaste;

// The text a money result shows in a locale (what a user copies from a loan window).
inline QString money(const char* locale, double amount)
{
    LocaleScope scope{QString::fromLatin1(locale)};
    return calc::formatCurrency(amount);
}

} // namespace numbertests
