/*
 * Gives newly created cost records their starting values, one method for each kind of record. The
 * methods write constants into the object passed in and read nothing from it, so calling one on a
 * filled record overwrites the entries it sets. InitAnalyticDepreciation builds on
 * InitDepreciation; the others stand alone.
 */
#include "document/cost/CostMethodRecordsDefaults.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "document/records/RecordDefaults.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Depreciation codes: the user's choice "linear", computed linearly up to 85 %.
constexpr std::uint8_t kChoiceLinear = 0;
// The choice and the method are separate code sets stored in separate items, so 0 in one and 2 in
// the other describe the same start.
constexpr std::uint8_t kMethodLinearUpTo85 = 2;
constexpr std::uint8_t kMethodAnalyticElement = 9;

}  // namespace

namespace costmethod {

void InitDepreciation(TKXDataObject* object) {
  object->SetByte("Opotrebeni typ", kChoiceLinear);
  object->SetByte("Opotrebeni met", kMethodLinearUpTo85);
}

void InitAnalyticDepreciation(TKXDataObject* object) {
  object->SetBool("Is AMO rozest", false);
  InitDepreciation(object);
}

// Starts as one element that covers 100 percent of its construction with no wear.
void InitAnalyticElement(TKXDataObject* object) {
  object->SetByte("Opotrebeni met", kMethodAnalyticElement);
  object->SetByte("Konstrukce", 0);
  object->SetByte("Index", 0);
  object->SetByte("Typ", 1);
  object->SetDouble("Podil", 100.0);
  object->SetDouble("Opot", 0.0);
}

// Numerator and denominator of the share: 1/1 is whole ownership.
void InitOwnershipShare(TKXDataObject* object) {
  object->SetQword("Podil 1", 1);
  object->SetQword("Podil 2", 1);
}

// Kind 0 is summed as living area by SumOfKind, in line with the text "byt", and the coefficient
// 1.0 leaves an area unweighted.
void InitAreaUnit(TKXDataObject* object) {
  object->SetString("Nazev", TKXString());
  object->SetByte("Typ_vymery", 0);
  object->SetDword("Typ_vymery_ex", 0);
  object->SetString("Typ_vymery_txt", "byt");
  object->SetDouble("Koeficient", 1.0);
  // These areas get no value instead of 0, so that an area not yet entered can be told from a
  // zero.
  SetNoValue(object, {"Plocha Nad", "Plocha Pod"});
}

void InitTypeZero(TKXDataObject* object) { object->SetByte("Typ", 0); }

void InitElement(TKXDataObject* object) {
  object->SetInt8("Image idx", -1);
  // Of the marks S1 to S5 just S2 starts set.
  for (const char* mark : {"S1", "S3", "S4", "S5"}) object->SetBool(mark, false);
  object->SetBool("S2", true);
  object->SetByte("Index", 0);
  object->SetByte("Podil", 100);
  object->SetByte("Podil P", 0);
  object->SetByte("Podil S", 100);
  object->SetByte("Podil N", 0);
  object->SetByte("Podil C", 0);
  object->SetDouble("Rozestavenost", 100.0);
  object->SetDouble("Dokončenost"_cp, 100.0);
  object->SetDouble("Bouraci_prace", 0.0);
  object->SetBool("KDR", true);
}

void InitOtherStructure(TKXDataObject* object) {
  object->SetDouble("Rozestavenost", 100.0);
  object->SetBool("NNTH", true);
}

void InitEnergyCertificate(TKXDataObject* object) {
  // Left without value, because CompleteDeliveredEnergy computes the total once area and use are
  // numbers; zeros would pass as entered data.
  SetNoValue(object, {"Celkova dodana energie", "Energeticky vztazna plocha", "Merna spotreba energie",
                      "Primarni energie", "Vykon zdroju", "Referencni energie"});
}

void InitTechnicalState(TKXDataObject* object) {
  object->SetDword("Rekonstrukce", 0);
  object->SetString("Datum dokonceni", TKXString());
}

void InitEnergyData(TKXDataObject* object) {
  // Code 0 has effects in WriteEnergyTexts: "Rekuperace" 0 empties the text of its use, and "Solar
  // pro TV" 0 keeps "IsTermickySystem" false.
  for (const char* item : {"Solar pro TV", "Klimatizace", "Stinici technika", "Rekuperace", "Pouziti rekuperace",
                           "Fotovoltaika", "Spotrebic nadstandard", "Spotrebic zemni", "Rekuperace pro TUV"})
    object->SetDword(item, 0);
}

}  // namespace costmethod
