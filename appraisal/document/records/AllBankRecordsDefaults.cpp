#include "appraisal/document/records/AllBankRecordsDefaults.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "appraisal/document/yield/SpaceTypes.h"

#include <cstdint>
#include <initializer_list>

namespace {

// A bank's internal appraiser makes internal appraisals (0); everyone else external ones (1).
std::uint8_t DefaultAppraisalKind() {
  TKXDataObject* program = OptionGroup(ogProgram);
  return program && program->GetBool("IsInterni") ? 0 : 1;
}

}  // namespace

namespace allbank {

void InitObsolete(TKXDataObject* object) {
  CreateSubRecords(object, {"OBS Oceneni pozemku", "OBS Vynosova metoda", "OBS Vynosova metoda BS"});
}

// Object identifiers start at 1; every section record is there from the start, each with its
// own defaults, and the space types hold their default categories.
void InitReviewData(TKXDataObject* object) {
  object->SetDword("Object UID", 1);
  object->SetByte("Typ dokumentu", 0);
  object->SetByte("Druh odhadu", DefaultAppraisalKind());
  CreateSubRecords(object, {"EO data", "Prehled jednotek", "Prehled jednotek BS", "Podklady", "Rekapitulace", "Develop",
                            "Analyza", "Titulni strana", "Nalez", "Rizika", "Listy vlastnictvi", "Obsolete",
                            "SupervizeBH", "SupervizeHB", "Posouzeni nakladu", "Rent Roll", "Definice typu prostor"});
  InitSpaceTypeDefinitions(object->GetDataObject("Definice typu prostor"));
}

}  // namespace allbank
