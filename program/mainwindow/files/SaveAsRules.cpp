/*
 * Compares the name chosen for saving with the document's current path and its extension.
 */
#include "SaveAsRules.h"

#include "core/system/KXPath.h"

#include <cstring>

namespace {

// "*.pos" and ".pos" give "pos".
TKXString ExtensionPart(const TKXString& extension) {
  const char* text = extension.c_str();
  const char* dot = std::strrchr(text, '.');
  // Text without a dot is taken whole, so "pos" works as well.
  return TKXString(dot ? dot + 1 : text);
}

}  // namespace

bool IsBackupSavedUnderItsName(const TKXString& currentPath, const TKXString& chosenPath) {
  TKXString extension = GetExtension(currentPath);
  extension.ToUpper();
  // For "a.bak" the choice "a.pos" gives true, as both leave "a"; the folder is compared too.
  return extension == "BAK" && TrimExtension(chosenPath) == TrimExtension(currentPath);
}

TKXString WithDocumentExtension(const TKXString& chosenPath, const TKXString& documentExtension) {
  TKXString wanted = ExtensionPart(documentExtension);
  TKXString chosen = GetExtension(chosenPath);
  wanted.ToLower();
  chosen.ToLower();
  if (chosen == wanted) return chosenPath;
  // The extension is taken anew because wanted is now in lower case: "plan" with "*.POS" becomes
  // "plan.POS".
  return chosenPath + "." + ExtensionPart(documentExtension);
}
