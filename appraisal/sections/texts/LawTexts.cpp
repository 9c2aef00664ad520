/*
 * Joins program folder, law-text subfolder and file name into one path, without checking that the
 * file exists.
 */
#include "appraisal/sections/texts/LawTexts.h"

#include "core/system/KXPath.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The folder is copied first because AddBackslash changes its argument, and the caller's string
// must stay as it is.
TKXString LawTextPath(const TKXString& programDir, const TKXString& fileName) {
  TKXString path = programDir;
  AddBackslash(path);
  return path + TKXString("Zákony/"_cp) + fileName;
}
