/*
 * Turns a line of the unit overview into its export item and answers questions about the
 * appraisal: the first method of a section, whether a title deed item is the main property, and
 * whether a deed's owners all hold certain kinds of ownership. The main property test builds on
 * the section lookup. The lookups write nothing and answer null or false when the data they need
 * are absent.
 */
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

#include <cmath>
#include <cstring>

std::unique_ptr<TKXDataClassObject> BuildUnitOverviewItem(TKXDataObject& line, bool futureState) {
  auto item = std::make_unique<TKXDataClassObject>(&DC_XML_PREHLED_JEDNOTEK_ITEM);
  item->SetDword("LVItemIndex", kExportNoDword);
  item->SetString("CisloJednotky", line.GetString("Cislo"));
  item->SetString("CisloVchodu", line.GetString("Objekt"));
  // The signed floor is widened with its sign, so a basement floor of -1 becomes the 32-bit
  // pattern of -1 and not 255.
  item->SetDword("Podlazi", std::uint32_t(std::int32_t(line.GetInt8("Podlazi"))));
  item->SetDword("Dispozice", kExportNoDword);
  item->SetString("Popis", TKXString(""));
  const double area = line.GetDouble("Plocha");
  const double balcony = line.GetDouble("Plocha balkon");
  const double cellar = line.GetDouble("Plocha sklep");
  item->SetDouble("PPByt", area);
  item->SetDouble("PPBalkon", balcony);
  item->SetDouble("PPTerasa", 0);
  item->SetDouble("PPSklad", cellar);
  item->SetDouble("PPGaraz", 0);
  // Terrace and garage are written as 0 above, so these three areas make up the whole: 60, 4 and 3
  // give 67.
  item->SetDouble("PodlahovaPlocha", area + balcony + cellar);
  item->SetDouble("ZapocitatelnaPlocha", line.GetDouble("Zapocitatelna plocha"));
  item->SetDouble("JednotkovaCena", line.GetDouble("UJC"));
  item->SetDouble("Opotrebeni", line.GetDouble("Opotrebeni"));
  // Only this price depends on the state; the other values are read from the same items for both.
  item->SetDouble("CenaBytu", line.GetDouble(futureState ? "OCB" : "OCS"));
  item->SetDouble("CenaPredzahradky", 0);
  item->SetDouble("CenaGaraze", line.GetDouble("GOC"));
  const double total = line.GetDouble("COC");
  // A total that was not computed (NaN) is written as 0.
  item->SetDouble("CenaCelkem", std::isnan(total) ? 0 : total);
  return item;
}

// The first object of the section decides: if it has no method the answer is null, and later
// objects of the same section are not tried.
TKXMethod* FindFirstMethodOfSection(TKXReview* appraisal, const char* bundle, const char* sectionCode) {
  if (!appraisal) return nullptr;
  TKXList* objects = appraisal->GetRootData().GetBundle(bundle);
  if (!objects) return nullptr;
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    if (!object || !object->GetSection() || std::strcmp(object->GetSection()->code, sectionCode) != 0) continue;
    return FirstMethodOfObject(*object);
  }
  return nullptr;
}

// The item is compared with the one that the first "SG_OBJEKTY" method of the chosen state is
// linked to. Property type groups outside the list answer false before any object is looked up.
bool IsMainPropertyItem(TKXReview* appraisal, bool futureState, std::uint32_t itemIndex) {
  if (!appraisal) return false;
  const std::uint32_t group =
      PropertyTypeGroup(std::int16_t(appraisal->GetRootData().GetWord("Titulni strana.Typ nemovitosti")));
  switch (group) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9:
    case 11:
    case 13:
    case 14:
    case 17:
    case 19:
      break;
    default:
      return false;
  }
  TKXMethod* method = FindFirstMethodOfSection(appraisal, futureState ? "ObjectsF" : "Objects", "SG_OBJEKTY");
  return method && method->GetData().GetDword("IdxStavbaLV") == itemIndex;
}

bool IsAccessoryCoOwnershipLv(const TBankSending* row, TKXDataObject& titleDeed) {
  if (!row || row->deedListsPerState == 0) return false;
  TKXList* owners = titleDeed.GetList("Vlastnici");
  // Without this test a deed with no owners would pass, since the flag below starts as true and
  // only an owner can clear it.
  if (!owners || owners->GetCount() == 0) return false;
  bool accessoryOnly = true;
  ForEachListRecord(owners, [&](TKXDataClassObject& owner) {
    const std::uint32_t code = owner.GetDword("TypVlastnictviCode");
    // Codes 3 to 6 keep the flag; a single owner outside them, say codes 4, 4 and 1, makes the
    // whole deed fail.
    if (code < 3 || code > 6) accessoryOnly = false;
  });
  return accessoryOnly;
}
