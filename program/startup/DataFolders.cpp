/*
 * Both user-data getters share one helper, which prefers the manually set folder and otherwise
 * returns the fallback.
 */
#include "program/startup/DataFolders.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"

namespace {

TKXString ManualOr(const TKXString& fallback) {
  TKXDataObject* folders = OptionGroup(ogAdresar);
  // A missing option group also yields the fallback, but an empty stored folder is returned as is.
  if (folders && folders->GetBool("Is userdata manual")) return folders->GetString("Adresar userdata");
  return fallback;
}

}  // namespace

TKXString AppDataDir(bool) { return AppDataDir(); }

TKXString UserDataDir() { return ManualOr(AppDataDir(true)); }

TKXString CompanyUserDataDir() { return ManualOr(AppDataDir(false)); }
