/*
 * Gives new cost-method records their starting values. Each routine is handed to a record class
 * when that class is declared, and writes straight into the object it receives, without testing
 * the pointer. Items a routine does not name are left as they are. The names and value types used
 * here have to agree with the rows of the class tables.
 */
#include "appraisal/document/cost/CostMethodRecordsDefaults.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "core/text/KXString.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Depreciation codes: the user's choice "linear", computed linearly up to 85 %.
constexpr std::uint8_t kChoiceLinear = 0;
constexpr std::uint8_t kMethodLinearUpTo85 = 2;
constexpr std::uint8_t kMethodAnalyticElement = 9;

}  // namespace

namespace costmethod {

// The records below start every building, element and energy record of an appraisal being read,
// before the stored values replace these, so their items are found by their keys rather than by
// their names in each record.

void InitDepreciation(TKXDataObject* object) {
  ItemKey<"Opotrebeni typ">().SetByte(*object, kChoiceLinear);
  ItemKey<"Opotrebeni met">().SetByte(*object, kMethodLinearUpTo85);
}

// Both depreciation classes hold the two codes as bytes under the same names, so the plain routine
// serves the analytic record too.
void InitAnalyticDepreciation(TKXDataObject* object) {
  ItemKey<"Is AMO rozest">().SetBool(*object, false);
  InitDepreciation(object);
}

void InitAnalyticElement(TKXDataObject* object) {
  // The element's table marks this item as run-time, so the code is set here on each new record
  // instead of being saved with it.
  object->SetByte("Opotrebeni met", kMethodAnalyticElement);
  object->SetByte("Konstrukce", 0);
  object->SetByte("Index", 0);
  object->SetByte("Typ", 1);
  object->SetDouble("Podil", 100.0);
  object->SetDouble("Opot", 0.0);
}

void InitOwnershipShare(TKXDataObject* object) {
  object->SetQword("Podil 1", 1);
  object->SetQword("Podil 2", 1);
}

void InitAreaUnit(TKXDataObject* object) {
  object->SetString("Nazev", TKXString());
  // The narrow and the wide area kind start out equal; ConvertAreaUnit overwrites the wide one
  // when an older record holds it as a byte.
  object->SetByte("Typ_vymery", 0);
  object->SetDword("Typ_vymery_ex", 0);
  object->SetString("Typ_vymery_txt", "byt");
  object->SetDouble("Koeficient", 1.0);
  // Left without a value, because 0 would read as an area that was entered.
  SetNoValue(object, {"Plocha Nad", "Plocha Pod"});
}

// Shared by four classes, each with a byte item of this name.
void InitTypeZero(TKXDataObject* object) { ItemKey<"Typ">().SetByte(*object, 0); }

void InitElement(TKXDataObject* object) {
  TKXDataObject& element = *object;
  object->SetInt8("Image idx", -1);
  // Of the five grade flags just S2, the standard, is true. The shares below agree with it: 0 +
  // 100 + 0 + 0 gives 100 %.
  for (TKXItemKey* mark : {&ItemKey<"S1">(), &ItemKey<"S3">(), &ItemKey<"S4">(), &ItemKey<"S5">()})
    mark->SetBool(element, false);
  ItemKey<"S2">().SetBool(element, true);
  ItemKey<"Index">().SetByte(element, 0);
  ItemKey<"Podil">().SetByte(element, 100);
  ItemKey<"Podil P">().SetByte(element, 0);
  ItemKey<"Podil S">().SetByte(element, 100);
  ItemKey<"Podil N">().SetByte(element, 0);
  ItemKey<"Podil C">().SetByte(element, 0);
  ItemKey<"Rozestavenost">().SetDouble(element, 100.0);
  object->SetDouble("Dokončenost"_cp, 100.0);
  ItemKey<"Bouraci_prace">().SetDouble(element, 0.0);
  ItemKey<"KDR">().SetBool(element, true);
}

void InitOtherStructure(TKXDataObject* object) {
  object->SetDouble("Rozestavenost", 100.0);
  object->SetBool("NNTH", true);
}

void InitEnergyCertificate(TKXDataObject* object) {
  // KX_NaN keeps a figure not yet entered apart from an entered 0.
  for (TKXItemKey* item : {&ItemKey<"Celkova dodana energie">(), &ItemKey<"Energeticky vztazna plocha">(),
                           &ItemKey<"Merna spotreba energie">(), &ItemKey<"Primarni energie">(),
                           &ItemKey<"Vykon zdroju">(), &ItemKey<"Referencni energie">()})
    item->SetDouble(*object, KX_NaN);
}

void InitTechnicalState(TKXDataObject* object) {
  ItemKey<"Rekonstrukce">().SetDword(*object, 0);
  ItemKey<"Datum dokonceni">().SetString(*object, TKXString());
}

void InitEnergyData(TKXDataObject* object) {
  // All nine are dtDword rows, so one SetDword loop serves them; the solar count is a word and is
  // not set here.
  for (TKXItemKey* item : {&ItemKey<"Solar pro TV">(), &ItemKey<"Klimatizace">(), &ItemKey<"Stinici technika">(),
                           &ItemKey<"Rekuperace">(), &ItemKey<"Pouziti rekuperace">(), &ItemKey<"Fotovoltaika">(),
                           &ItemKey<"Spotrebic nadstandard">(), &ItemKey<"Spotrebic zemni">(),
                           &ItemKey<"Rekuperace pro TUV">()})
    item->SetDword(*object, 0);
}

}  // namespace costmethod
