/*
 * Decides whether the reports are to be printed in English, by looking up the print options'
 * profile number in a table that a registered callback supplies on each question.
 */
#include "appraisal/identification/texts/ReportProfiles.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Being a local static, the source exists from the first call on, whichever file's start-up code
// registers it.
ReportProfilesSource& RegisteredSource() {
  static ReportProfilesSource source;
  return source;
}

std::string WithoutBlanks(const char* text) {
  std::string result(text);
  result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
  return result;
}

}  // namespace

void SetReportProfilesSource(ReportProfilesSource source) { RegisteredSource() = std::move(source); }

bool IsEnglishReportProfile() {
  const ReportProfilesSource& source = RegisteredSource();
  TKXDataObject* print = OptionGroup(ogPrint);
  if (!source || !print) return false;
  const ChoiceTable profiles = source();
  if (!profiles.Items()) return false;
  // The table is keyed by unsigned values, so a stored -1 is looked up as 4294967295.
  const SelItem* chosen = FindSelItem(static_cast<std::uint32_t>(print->GetInt32("Profil")), profiles.Items());
  return chosen && chosen->text && WithoutBlanks(chosen->text) == "StandardENG";
}
