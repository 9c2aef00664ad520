#include "appraisal/document/records/AllBankRecords.h"

#include "appraisal/document/records/AllBankRecordsDefaults.h"
#include "appraisal/document/records/AllBankRecordsTables.h"
#include "appraisal/document/records/SubClassBinding.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_ADR_XML_BW;
TKXDataClass DC_VLASTNIK_BW;
TKXDataClass DC_POZEMEK_BW;
TKXDataClass DC_OBSOLETE;
TKXDataClass DC_TYP_PROSTORU;
TKXDataClass DC_TYPY_PROSTOR;
TKXDataClass DC_REVIEW_DATA;
TKXDataClass DC_STATIC_DATA_ALL_BANK;

namespace {

using namespace allbank;

// None of the classes converts: records of older versions are read item by item by name.
void DeclareAllBankClasses() {
  DC_ADR_XML_BW.Declare("DC_ADR_XML_BW", 0, adrXmlBwItems, 0, nullptr, nullptr, true);
  DC_VLASTNIK_BW.Declare("DC_VLASTNIK_BW", 0, vlastnikBwItems, 0, nullptr, nullptr, true);
  DC_POZEMEK_BW.Declare("DC_POZEMEK_BW", 0, pozemekBwItems, 0, nullptr, nullptr, true);
  DC_OBSOLETE.Declare("DC_OBSOLETE", 0, obsoleteItems, 0, InitObsolete, nullptr, true);
  DC_TYP_PROSTORU.Declare("DC_TYP_PROSTORU", 0, typProstoruItems, 0, nullptr, nullptr, true);
  DC_TYPY_PROSTOR.Declare("DC_TYPY_PROSTOR", 0, typyProstorItems, 0, nullptr, nullptr, true);
  DC_REVIEW_DATA.Declare("DC_REVIEW_DATA", 0, reviewDataItems, 0, InitReviewData, nullptr, true);
  DC_STATIC_DATA_ALL_BANK.Declare("DC_STATIC_DATA_ALL_BANK", 0, staticDataItems, 0, nullptr, nullptr, true);
}

}  // namespace

void RegisterAllBankDataClasses() {
  static bool declared = false;
  BindSubClassesByName(obsoleteItems);
  BindSubClassesByName(reviewDataItems);
  if (declared) return;
  declared = true;
  DeclareAllBankClasses();
}
