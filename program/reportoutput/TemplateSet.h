#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// One template of a template set: its name and its RTF text.
struct TTemplateSource {
  AnsiString Name;
  AnsiString Rtf;
};

// The name of the one profile of a written set, and of the one variant of each template.
inline constexpr const char* kTemplateSetProfile = "Standard";

// Writes a template set as the system part of the template profiles, the profile file and the
// variant file, each replaced whole once complete: every template with one variant, all of
// them chosen by profile 1. Raises EKXException, writing nothing, when two templates take
// the same name (letter case aside).
void WriteTemplateSet(const AnsiString& profileFile, const AnsiString& variantFile,
                      const std::vector<TTemplateSource>& templates);
