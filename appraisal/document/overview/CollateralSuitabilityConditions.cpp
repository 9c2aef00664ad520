/*
 * Adds, fills and removes the suitability conditions in the recapitulation's list. Adding creates
 * an object of the list's own class, sets its number and kind, has it filled from a template file
 * and only then inserts it. Removing first collects the conditions of the kind, asks once for them
 * all and then deletes them. The list is looked up afresh in each operation, so no state is kept
 * between calls.
 */
#include "appraisal/document/overview/CollateralSuitability.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <memory>
#include <vector>

namespace {

struct StandardCondition {
  const char* name;
  const char* templateFile;
};

// Indexed by TSuitabilityKind, so the rows must stay in the order of the enum. Insurance has no
// file here because its template depends on the risks.
constexpr StandardCondition kStandardConditions[] = {
    {"Zajištění přístupu"_cp, "Zajisteni.rtf"},
    {"Legalizace stavby"_cp, "Legalizace.rtf"},
    {"Narovnání právního stavu"_cp, "Pravni.rtf"},
    {"Pojištění"_cp, nullptr},
    {"Vedení sítí"_cp, "Site.rtf"},
};

constexpr const char* kTemplateFolder = "Podminky vhodnosti/";

// Answers 1 and 2 of the first place risk put the property in a flood zone, which takes the
// insurance wording of its own.
const char* InsuranceTemplate(TKXDataObject* risks) {
  // Missing risks count as answer 0 and give PojisteniB.rtf, while an answer of 2 gives
  // PojisteniA.rtf.
  const std::uint8_t floodZone = risks ? risks->GetByte("Rizika misto.#0") : 0;
  return floodZone == 1 || floodZone == 2 ? "PojisteniA.rtf" : "PojisteniB.rtf";
}

// Reads the whole file in one go into a text sized beforehand; an empty file gives an empty text
// without a read.
AnsiString ReadTemplate(const AnsiString& path) {
  TFileStream file(path, fmOpenRead);
  AnsiString rtf(std::size_t(file.GetSize()), '\0');
  if (!rtf.empty()) file.ReadBuffer(rtf.data(), rtf.size());
  return rtf;
}

TKXList& Conditions(TKXDataObject& recapitulation) { return *recapitulation.GetList("Vhodnost zastavy"); }

// Returns a separate vector, so that the caller can remove items without disturbing the positions
// this loop counts through.
std::vector<TKXDataObject*> ConditionsOfKind(TKXList& conditions, std::uint8_t kind) {
  std::vector<TKXDataObject*> found;
  for (std::uint16_t i = 0; i < conditions.GetCount(); ++i) {
    auto* condition = dynamic_cast<TKXDataObject*>(conditions.GetItem(i));
    if (condition && condition->GetDword("Druh podminky") == kind) found.push_back(condition);
  }
  return found;
}

}  // namespace

void FillSuitabilityCondition(const TSuitabilityContext& appraisal, TKXDataObject& condition, std::uint8_t kind) {
  // The table has five rows, so kind 5 (skOwnWording) and anything above it stop here, before the
  // table is indexed.
  if (kind >= std::size(kStandardConditions)) return;
  const StandardCondition& standard = kStandardConditions[kind];
  condition.SetString("Nazev podminky", standard.name);
  // Insurance must be caught here: its table entry is null and cannot be joined to the path below.
  const char* file = kind == skInsurance ? InsuranceTemplate(appraisal.risks) : standard.templateFile;
  TWPRtfStorage wording;
  wording.GetRtfText()->SetRtf(ReadTemplate(AnsiString(appraisal.programDir) + kTemplateFolder + file));
  condition.SetRichText("Navrh zneni", &wording);
}

void AddSuitabilityCondition(const TSuitabilityContext& appraisal, std::uint8_t kind) {
  TKXList& conditions = Conditions(appraisal.recapitulation);
  // The pointer owns the condition until release() hands it to the list, so an error while filling
  // destroys it and leaves the list as it was.
  auto condition = std::make_unique<TKXDataClassObject>(appraisal.recapitulation.GetListClass("Vhodnost zastavy"));
  condition->SetByte("Zastava", std::uint8_t(conditions.GetCount() + 1));
  condition->SetDword("Druh podminky", kind);
  FillSuitabilityCondition(appraisal, *condition, kind);
  conditions.Insert(condition.release());
}

void RemoveSuitabilityConditions(TKXDataObject& recapitulation, std::uint8_t kind, const AnsiString& displayName) {
  TKXList& conditions = Conditions(recapitulation);
  const std::vector<TKXDataObject*> found = ConditionsOfKind(conditions, kind);
  if (found.empty()) return;
  const AnsiString question =
      found.size() == 1
          ? "Chcete smazat existující podmínku vhodnost zástavy "_cp + displayName + " z karty Rekapitulace?"
          : "Chcete smazat existující podmínky vhodnosti zástavy "_cp + displayName + " z karty Rekapitulace?";
  if (ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  for (TKXDataObject* condition : found) conditions.Remove(condition);
}
