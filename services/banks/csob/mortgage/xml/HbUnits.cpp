/*
 * Turns a unit of the appraisal into an export record. BuildHbUnit finds the title-deed unit by
 * its index, lets FillHbUnitIdent copy identification and shares, and then adds prices, years,
 * coded states, layout, rooms and reconstructions. A unit valued on its own takes its findings
 * from the appraisal's "Nalez", while an overview row carries them itself. The deeds must already
 * have their export numbers in "Idx", because the unit's "IdxLV" is copied from there.
 */
#include "services/banks/csob/mortgage/xml/HbUnits.h"

#include "appraisal/sections/title/EnergyCertificateCodes.h"
#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbRecordValues.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "core/data/KXList.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/review/model/Posudek.h"

#include <cstring>
#include <limits>

namespace {

// The rooms, kitchens and kitchenette of the program's flat layouts 0 to 14.
struct HbFlatLayout {
  std::uint16_t rooms;
  std::uint16_t kitchens;
  // "A" for yes and "N" for no, the form the schema row od:KuchynKout takes directly.
  const char* kitchenette;
};
// The layout code is the index, so the order must not change. From code 1 on, odd codes have a
// kitchenette and even codes a kitchen: code 3 gives two rooms with a kitchenette, code 4 two
// rooms and one kitchen. Code 0 has neither.
constexpr HbFlatLayout kHbFlatLayouts[] = {
    {1, 0, "N"}, {1, 0, "A"}, {1, 1, "N"}, {2, 0, "A"}, {2, 1, "N"}, {3, 0, "A"}, {3, 1, "N"}, {4, 0, "A"},
    {4, 1, "N"}, {5, 0, "A"}, {5, 1, "N"}, {6, 0, "A"}, {6, 1, "N"}, {7, 0, "A"}, {7, 1, "N"},
};
// Codes of 15 and above fall back to this, the same values as code 2.
constexpr HbFlatLayout kHbOtherFlatLayout = {1, 1, "N"};

// Pairs a bit of the reconstruction flags with the bank's code. Flags of 0x14, for instance, hold
// 0x04 and 0x10, which stand for "01" and "03". The bits 0x01, 0x02 and 0x80 have no pair here.
constexpr HbReconstructionKind kHbUnitReconstructionKinds[] = {
    {0x04, "01"}, {0x08, "02"}, {0x10, "03"}, {0x20, "04"}, {0x40, "05"},
};

void FillHbUnitLayout(TKXDataObject& record, std::uint32_t layoutCode) {
  // The bound check keeps a code beyond the table from reading past its end.
  const HbFlatLayout& layout = layoutCode < std::size(kHbFlatLayouts) ? kHbFlatLayouts[layoutCode] : kHbOtherFlatLayout;
  TKXDataObject* disposition = record.GetDataObject("Dispozice");
  disposition->SetWord("PocetPokoju", layout.rooms);
  disposition->SetWord("PocetKuchyni", layout.kitchens);
  disposition->SetString("KuchynKout", layout.kitchenette);
  record.SetString("PopisDispozice", "");
}

void AppendHbUnitRooms(TKXDataObject& record, TKXDataObject& unitData) {
  // The field type is tested first, so data without a "Jednotky" list simply yields no rooms.
  TKXList* rooms = unitData.TestData("Jednotky") == dtList ? unitData.GetList("Jednotky") : nullptr;
  for (std::uint16_t i = 0; rooms && i < rooms->GetCount(); ++i) {
    auto* room = dynamic_cast<TKXDataObject*>(rooms->GetItem(i));
    if (!room) continue;
    auto row = std::make_unique<TKXDataClassObject>(&DC_XHBPodlahovaPlocha);
    row->SetString("Nazev", room->GetString("Nazev"));
    SetHbCode(*row, "TypVymeryCode", room->GetByte("Typ_vymery"), kHbFloorAreaTypeCodes);
    // The area is held as an expression, and the export takes its evaluated result.
    row->SetDouble("Plocha numeric", double(room->GetExpression("Plocha").Evaluate()));
    record.GetList("Mistnosti")->Insert(row.release());
  }
}

// A unit valued on its own has the appraisal's certificate class and date, nothing more.
void FillHbUnitCertificate(TKXDataObject& record, TKXDataObject& findings) {
  // The class is the low byte of the stored value. Zero means no class, and then the date is left
  // empty too, even if the findings hold one.
  const auto energyClass = std::uint8_t(findings.GetDword("Energeticky prukaz J") & 0xFF);
  TKXDataObject* certificate = record.GetDataObject("EnergetickyPrukaz");
  certificate->SetString("EnergetickaNarocnost", energyClass ? EnergyClassText(energyClass) : "");
  certificate->SetString("DatumPENB", energyClass ? findings.GetString("Energeticky prukaz J ze dne") : TKXString(""));
}

}  // namespace

void FillHbUnitIdent(TKXDataObject& titleDeeds, TKXDataObject& record, TKXDataObject* unit) {
  if (!unit) return;
  // When no deed is found for the unit, "IdxLV" is not touched here.
  if (TKXDataObject* deed = FindLvOfItem(&titleDeeds, unit->GetDword("Index")))
    record.SetDword("IdxLV", deed->GetDword("Idx"));
  // Non-zero selects the cadastral data and zero the auxiliary identification, the opposite of
  // what the field name suggests. The schema's choice uses the same meaning, with keys 1 and 0.
  const std::uint8_t byCadastre = unit->GetByte("IsPomocnaIdent");
  record.SetByte("IsPomocnaIdent", byCadastre);
  if (byCadastre != 0) {
    record.SetString("IdJedKN", unit->GetString("Id"));
    const TKXString& entrance = unit->GetString("CisloStavby");
    // An entrance number of "0" stands for none and is written as empty text.
    record.SetString("CisloStavby", std::strcmp(entrance.c_str(), "0") == 0 ? TKXString("") : entrance);
    record.SetString("CisloJednotky", unit->GetString("CisloJednotky"));
  } else {
    record.SetString("PomocnaIdent", unit->GetString("PomocnaIdent"));
  }
  SetHbCode(record, "TypJednotkyCode", unit->GetDword("TypJednotkyCode"), kHbUnitTypeCodes);
  // The first pair is the share in the building, the P pair the share in the parcel; the schema
  // writes them as two separate fractions.
  record.SetQword("Podil 1", unit->GetQword("SPodil 1"));
  record.SetQword("Podil 2", unit->GetQword("SPodil 2"));
  record.SetQword("Podil P1", unit->GetQword("SPodil P1"));
  record.SetQword("Podil P2", unit->GetQword("SPodil P2"));
  SetHbCode(record, "ZpusobVyuzitiCode", unit->GetDword("ZpusobVyuzitiCode"), kHbUnitUseCodes);
  record.SetString("Ocenovano", HbYesNo(unit->GetBool("IsUsed")));
}

// The caller owns the returned record. A null parent means a unit valued on its own, and this
// decides both where the findings come from and whether the certificate is filled here.
std::unique_ptr<TKXDataClassObject> BuildHbUnit(TKXReview& appraisal, TKXDataObject& titleDeeds,
                                                TKXDataObject& unitData, TKXDataObject* parent) {
  auto record = std::make_unique<TKXDataClassObject>(&DC_XHBJednotka);
  AnsiString message;
  // A null result is allowed: FillHbUnitIdent then does nothing, and the branch below supplies the
  // identification if there is a parent.
  TKXDataObject* unit = FindUnitByIndex(&titleDeeds, unitData.GetDword("IdxStavbaLV"), message);
  FillHbUnitIdent(titleDeeds, *record, unit);
  if (!unit && parent) {
    // An overview row of a unit not on the title deeds stands in the parent's title deed.
    record->SetDword("IdxLV", parent->GetDword("IdxLV"));
    // Selects the cadastral branch, which is the one that writes the entrance and unit numbers set
    // next.
    record->SetByte("IsPomocnaIdent", 1);
    record->SetString("CisloStavby", unitData.GetString("Cislo vchodu"));
    record->SetString("CisloJednotky", unitData.GetString("Cislo jednotky"));
    record->SetString("Ocenovano", "A");
    // There is no title-deed unit to read a type from, so it follows from how the share is
    // determined: 0 gives BYT_Z, anything else OBC_Z.
    record->SetBookCode("TypJednotkyCode", unitData.GetDword("Zpusob urceni podilu") == 0 ? "BYT_Z" : "OBC_Z");
  }
  // Years, technical state and reconstructions below are read through this reference, so both
  // kinds of unit share the same code.
  TKXDataObject& findings = parent ? unitData : *appraisal.GetRootData().GetDataObject("Nalez");
  if (!parent) FillHbUnitCertificate(*record, findings);
  record->SetDouble("JednCenaZP", unitData.GetDouble("Jednotkova cena"));
  SetHbCode(*record, "Orientace", unitData.GetDword("Orientace"), kHbOrientationCodes);
  // The bank's usual and purchase prices of a unit are not the program's: never written.
  for (const char* price : {"ObvCenaStav", "ObvCenaBud", "NabyvCena"})
    record->SetDouble(price, std::numeric_limits<double>::quiet_NaN());
  record->SetDword("CisloPodlazi", unitData.GetDword("Podlazi bytu"));
  record->SetDword("RokKolaudace", HbDecimalOrEmpty(unitData.GetString("Opotrebeni.Rok").c_str()));
  record->SetDword("RokDilciRekon", HbWordValue(findings.GetWord("Rok dilci rekonstrukce J")));
  record->SetDword("RokCelkRekon", HbWordValue(findings.GetWord("Rok celkove rekonstrukce J")));
  record->SetString("PopisRekon", "");
  record->SetString("PopisTypJed", "");
  SetHbCode(*record, "TechnickyStav", findings.GetByte("Technicky stav J"), kHbTechnicalStateCodes);
  SetHbCode(*record, "Vytapeni", unitData.GetDword("Vytapeni"), kHbHeatingCodes);
  FillHbUnitLayout(*record, unitData.GetDword("Typ bytu"));
  // The count passes through two conversions, the outer one on the result of the inner, before it
  // reaches the optional garage element.
  record->SetDword("PocetGarazi", HbCountOrEmpty(HbWordValue(unitData.GetWord("Pocet stani"))));
  record->SetDouble("CenaGarazi", unitData.GetDouble("Cena garaze"));
  record->SetDouble("Predzahradka vymera", unitData.GetDouble("Predzahradka vymera"));
  record->SetDouble("Predzahradka cena", unitData.GetDouble("Predzahradka cena"));
  record->SetDouble("Opotrebeni", unitData.GetDouble("Opotrebeni.Opotrebeni"));
  AppendHbUnitRooms(*record, unitData);
  // Only the low byte of the flags is passed on, which covers all bits of the table above.
  AppendHbPartialReconstructions(*record, findings.GetDword("Rekonstrukce J") & 0xFF, kHbUnitReconstructionKinds);
  return record;
}
