#pragma once

// A small appraisal root for the comparison engines' tests: its title page with the codes the
// engines branch on and its recapitulation with the values they write.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

namespace comparisontesting {

inline TKXDataClass DC_COMPARISON_TEST_TITLE;
inline TKXDataClass DC_COMPARISON_TEST_RECAP;
inline TKXDataClass DC_COMPARISON_TEST_ROOT;

inline DataItem titleItems[] = {
    kxrows::Saved("Metodika", dtDword),
    kxrows::Saved("Typ nemovitosti", dtWord),
    kxrows::Saved("Typ stavby", dtDword),
    kxrows::Saved("Druh casti", dtByte),
    kxrows::RunTime("Datum zapocteni", dtString),
    kxrows::EndOfTable(),
};
inline DataItem recapItems[] = {
    kxrows::Saved("Plocha pozemku", dtDouble),
    kxrows::Saved("Porovnavaci SS", dtDouble),
    kxrows::Saved("Porovnavaci BS", dtDouble),
    kxrows::EndOfTable(),
};
inline DataItem rootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_COMPARISON_TEST_TITLE),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_COMPARISON_TEST_RECAP),
    kxrows::EndOfTable(),
};

inline void InitComparisonTestRoot(TKXDataObject* root) {
  root->CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  root->CreateDataObject("Rekapitulace", TKXDataObject::kNoIndex);
}

inline void DeclareComparisonTestRoot() {
  if (TKXDataClass::FindDataClass("DC_COMPARISON_TEST_ROOT")) return;
  DC_COMPARISON_TEST_TITLE.Declare("DC_COMPARISON_TEST_TITLE", 0, titleItems, 0, nullptr, nullptr, true);
  DC_COMPARISON_TEST_RECAP.Declare("DC_COMPARISON_TEST_RECAP", 0, recapItems, 0, nullptr, nullptr, true);
  DC_COMPARISON_TEST_ROOT.Declare("DC_COMPARISON_TEST_ROOT", 0, rootItems, 0, InitComparisonTestRoot, nullptr, true);
}

// An appraisal root under the methodology, of the property type and building state.
inline void SetTitle(TKXDataObject& root, std::int16_t methodology, std::int16_t type, std::uint32_t buildingState = 1,
                     std::uint8_t partKind = 0) {
  root.SetDword("Titulni strana.Metodika", std::uint16_t(methodology));
  root.SetWord("Titulni strana.Typ nemovitosti", std::uint16_t(type));
  root.SetDword("Titulni strana.Typ stavby", buildingState);
  root.SetByte("Titulni strana.Druh casti", partKind);
}

// The codes the title page above gives, without a record.
inline AppraisalCodes Codes(std::int16_t methodology, std::int16_t type, std::uint8_t stateClass = 1) {
  return AppraisalCodes{methodology,        MethodologyGroup(methodology), type, PropertyTypeGroup(type),
                        PropertySubjectCode(type), stateClass};
}

}  // namespace comparisontesting
