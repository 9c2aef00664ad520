#pragma once

#include "platform/rtl/text/AnsiString.h"

// Rewrites a template's RTF so that its Normal paragraph style carries a style number that no
// other style of the text uses and every paragraph without a style refers to it; a text
// without a style sheet comes back unchanged. The text grows as it needs. A style sheet that
// is not closed before the text ends raises EKXException naming the template.
AnsiString PrepareTemplateStyles(AnsiString rtf, const AnsiString& templateName);
