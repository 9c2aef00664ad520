/*
 * Checks and completes a typed file name and joins it to its folder.
 */
#include "NewFileName.h"

#include "core/system/KXPath.h"

#include <cstring>

namespace {

// strchr also finds the terminating zero, so that character is excluded first.
bool IsForbidden(char c) { return c != '\0' && std::strchr("\\/|*?:<>\"", c) != nullptr; }

}  // namespace

bool HasForbiddenNameCharacters(const TKXString& name) {
  for (std::uint32_t i = 0; i < name.Length(); ++i)
    if (IsForbidden(name[i])) return true;
  return false;
}

TKXString CorrectForbiddenNameCharacters(const TKXString& name) { return CorrectFileName(name); }

TKXString WithAppraisalExtension(const TKXString& name) {
  TKXString extension = GetExtension(name);
  // Only the copy is raised to capitals: "plan.Pos" comes back as typed, while "plan.doc" becomes
  // "plan.doc.pos".
  extension.ToUpper();
  return extension == "POS" ? name : name + ".pos";
}

TKXString JoinFolderAndName(const TKXString& folder, const TKXString& name) {
  TKXString path = folder;
  AddBackslash(path);
  return path + name;
}
