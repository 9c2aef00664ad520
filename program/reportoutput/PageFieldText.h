#pragma once

#include "platform/rtl/text/AnsiString.h"

#include "platform/wp/print/WPFieldText.h"

// The text of a page field of the report's headers and footers: the copy number
// ("VYHOTOVENI"), the appraisal number ("POSUDEK"), today's date ("DATUM"), the page count
// with its Czech noun ("NP", "NPM2"); every other field as the rich-text kit shows it.
AnsiString PageFieldText(TWPTextFieldObject& field);
// The same with the kit's own answer given.
AnsiString PageFieldText(TWPTextFieldObject& field, const TWPFieldGetText& kitText);

// Installs PageFieldText as the kit's field-text hook, keeping the hook it replaces for the
// fields it leaves to the kit; a further call changes nothing.
void InstallPageFieldText();

// The count followed by "stranu", "strany" or "stran" as Czech declines it.
AnsiString PagesText(long count);
