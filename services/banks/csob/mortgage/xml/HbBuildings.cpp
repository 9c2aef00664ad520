/*
 * Turns one valued building into a DC_XHBBudova record. BuildHbBuilding first finds the building
 * in the title deeds through the method's index, as its identity, parts and parcel links all
 * depend on it, and gives null when it is not there. It then adds condition, reconstructions and
 * the energy certificate from the findings and the method. The property type selects the
 * building's kind, which settles where floors and counts are read and whether units, a house's
 * flats and rooms, or plain figures follow. Child rows are built on their own and released into
 * the record's lists.
 */
#include "services/banks/csob/mortgage/xml/HbBuildings.h"

#include "appraisal/sections/title/EnergyCertificateCodes.h"
#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbParcels.h"
#include "services/banks/csob/mortgage/xml/HbRecordValues.h"
#include "services/banks/csob/mortgage/xml/HbUnits.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The building's kind in the choice of od:Budova.
enum HbBuildingKind : std::uint32_t { hbUnitsKind = 0, hbFamilyHouseKind = 1, hbOtherKind = 2 };

// These are the bits that kYears in LatestHbPartialReconstruction uses too, so a further kind of
// partial reconstruction needs a row in both tables.
constexpr HbReconstructionKind kHbBuildingReconstructionKinds[] = {
    {0x04, "01"}, {0x08, "02"}, {0x10, "03"}, {0x20, "04"},
};

// The latest year of the partial reconstructions that the flags name; empty without one.
std::uint32_t LatestHbPartialReconstruction(TKXDataObject& findings, std::uint32_t flags) {
  // Bit 2 says that there was a partial reconstruction at all. Without it the years are ignored,
  // even when some are filled in and their own bits are set.
  if (!(flags & 2)) return kEmptyDword;
  struct YearOfKind {
    std::uint32_t flag;
    const char* item;
  };
  constexpr YearOfKind kYears[] = {
      {0x04, "Rok rek strecha"}, {0x08, "Rok rek fasada"}, {0x10, "Rok rek okna"}, {0x20, "Rok rek interier"}};
  std::uint32_t latest = kEmptyDword;
  for (const YearOfKind& year : kYears) {
    const std::uint32_t value = HbWordValue(findings.GetWord(year.item));
    // The first year found is taken as it is, since comparing it with the empty value would be
    // meaningless. With flags 0x0E, a roof year of 2005 and a facade year of 2012 the result is
    // 2012; a year for the windows is ignored because 0x10 is not set.
    if ((flags & year.flag) && value != kEmptyDword) latest = latest == kEmptyDword ? value : std::max(latest, value);
  }
  return latest;
}

void FillHbBuildingCertificate(TKXDataObject& record, TKXDataObject& findings) {
  const auto energyClass = std::uint8_t(findings.GetDword("Energeticky prukaz") & 0xFF);
  TKXDataObject& certificate = *record.GetDataObject("EnergetickyPrukaz");
  if (energyClass == 0) {
    // Without a certificate the required class stays empty and the group is left out.
    for (const char* item : {"EnergetickaNarocnost", "DatumPENB", "Evidencni cislo prukazu PENB"})
      certificate.SetString(item, "");
    for (const char* item : {"Primarni energie", "Merna spotreba energie", "Energeticky vztazna plocha"})
      certificate.SetDouble(item, 0.0);
    // This item alone gets NaN, which can be told from a real zero; the three above are written as
    // 0.
    certificate.SetDouble("Referencni energie", std::numeric_limits<double>::quiet_NaN());
    return;
  }
  certificate.SetString("EnergetickaNarocnost", EnergyClassText(energyClass));
  certificate.SetString("DatumPENB", findings.GetString("Energeticky prukaz ze dne"));
  certificate.SetString("Evidencni cislo prukazu PENB", findings.GetString("Evidencni cislo prukazu PENB"));
  for (const char* item : {"Primarni energie", "Referencni energie", "Merna spotreba energie", "Energeticky vztazna plocha"})
    certificate.SetDouble(item, findings.GetDouble(item));
}

// Floors and unit counts of the method's data (family houses and other kinds).
void FillHbFloorsFromMethod(TKXDataObject& record, TKXDataObject& method) {
  record.SetWord("PodlaziPP", method.GetWord("Pocet PP"));
  record.SetWord("PodlaziNP", method.GetWord("Pocet NP"));
}

void FillHbOtherKindCounts(TKXDataObject& record, TKXDataObject& method) {
  // FillHbOverviewBuilding may already have written the units kind and the counts when it falls
  // back to this function, so the kind has to be set again here and not just assumed.
  record.SetDword("TypBudovy", hbOtherKind);
  FillHbFloorsFromMethod(record, method);
  record.SetDword("PocetBytJed", HbCountOrEmpty(method.GetDword("Pocet bytovych jednotek")));
  record.SetDword("PocetNebytJed", HbCountOrEmpty(method.GetDword("Pocet nebytovych jednotek")));
}

// Floors and unit counts of the findings (apartment buildings and units).
void FillHbUnitsKindFromFindings(TKXDataObject& record, TKXDataObject& findings) {
  record.SetDword("TypBudovy", hbUnitsKind);
  record.SetWord("PodlaziPP", findings.GetWord("Pocet PP"));
  record.SetWord("PodlaziNP", findings.GetWord("Pocet NP"));
  // The findings keep these counts as 16-bit words, so they pass through HbWordValue first; the
  // method's counts are double words and go straight to HbCountOrEmpty.
  record.SetDword("PocetBytJed", HbCountOrEmpty(HbWordValue(findings.GetWord("Pocet bytu"))));
  record.SetDword("PocetNebytJed", HbCountOrEmpty(HbWordValue(findings.GetWord("Pocet nebytu"))));
}

void AppendHbUnit(TKXDataObject& record, std::unique_ptr<TKXDataClassObject> unit) {
  // After release() nothing here frees the unit any more; it belongs to the list.
  record.GetList("Jednotky")->Insert(unit.release());
}

// Gives the data of the object's first method; further methods are not looked at. The "Methods"
// item is tested before the methods are counted, and null stands for an object without a method.
TKXDataObject* FirstHbMethodData(TKXObject& object) {
  if (object.GetData().TestData("Methods") != dtBundle || object.MethodCount() == 0) return nullptr;
  TKXMethod* method = object.GetMethod(0);
  return method ? &method->GetData() : nullptr;
}

// The units of a building valued object by object; false when an object has no method.
bool AppendHbObjectUnits(TKXReview& appraisal, TKXDataObject& titleDeeds, TKXDataObject& record,
                         std::uint32_t buildingIndex, bool future) {
  TKXList* objects = appraisal.Objects(future);
  // Without a list of objects the loop does not run and the result is true: no units is not a
  // failure.
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    // Objects of other sections are passed over before their methods are looked at, so one of them
    // without a method does not make the export fail.
    if (!object || !object->GetSection() || std::strcmp(object->GetSection()->code, "SG_OBJEKTY") != 0) continue;
    TKXDataObject* unitData = FirstHbMethodData(*object);
    // The method holds the unit's index, so without it nobody can tell whether the object belongs
    // to this building. Units added before this point stay in the record, which the caller then
    // drops.
    if (!unitData) return false;
    AnsiString message;
    TKXDataObject* unit = FindUnitByIndex(&titleDeeds, unitData->GetDword("IdxStavbaLV"), message);
    // The valued objects may lie in several buildings; only units whose "StavbaIdx" is this
    // building's index are added. A unit not found in the title deeds is skipped without an error.
    if (unit && unit->GetDword("StavbaIdx") == buildingIndex)
      AppendHbUnit(record, BuildHbUnit(appraisal, titleDeeds, *unitData, nullptr));
  }
  return true;
}

// A building valued with a unit overview: its rows as units, or the other kind without a list.
void FillHbOverviewBuilding(TKXReview& appraisal, TKXDataObject& titleDeeds, TKXDataObject& method,
                            TKXDataObject& record, std::int16_t propertyType, bool future) {
  TKXDataObject& root = appraisal.GetRootData();
  // The units kind is set before the overview is looked for, so a building without an overview
  // keeps this kind and its counts but gets no unit rows.
  record.SetDword("TypBudovy", hbUnitsKind);
  FillHbFloorsFromMethod(record, method);
  record.SetDword("PocetBytJed", HbCountOrEmpty(method.GetDword("Pocet bytovych jednotek")));
  record.SetDword("PocetNebytJed", HbCountOrEmpty(method.GetDword("Pocet nebytovych jednotek")));
  const char* overviewItem = future ? "Prehled jednotek BS" : "Prehled jednotek";
  TKXDataObject* overview = root.TestData(overviewItem) == dtDataObject ? root.GetDataObject(overviewItem) : nullptr;
  if (!overview) return;
  const auto listKind = std::uint8_t(overview->GetDword("Typ seznamu jednotek") & 0xFF);
  // List kind 0 means there are no rows to export, and types 73 and 74 do not use them even if
  // there are. Both replace the units kind and counts set above with those of the other kind.
  if (listKind == 0 || propertyType == 73 || propertyType == 74) {
    FillHbOtherKindCounts(record, method);
    FillHbOtherBuilding(appraisal, method, record);
    return;
  }
  TKXList* rows = overview->GetList(listKind == 1 ? "Jednotky KN" : "Jednotky");
  // Kind 1 reads "Jednotky KN" and kind 2 "Jednotky". A higher kind also picks "Jednotky" above,
  // but the test in the loop keeps its rows out.
  for (std::uint16_t i = 0; rows && (listKind == 1 || listKind == 2) && i < rows->GetCount(); ++i)
    if (auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i)))
      AppendHbUnit(record, BuildHbUnit(appraisal, titleDeeds, *row, &record));
}

void AppendHbBuildingParts(TKXDataObject& record, TKXDataObject& building) {
  TKXList* parts = building.TestData("CastiBudovy") == dtList ? building.GetList("CastiBudovy") : nullptr;
  const std::uint16_t count = parts ? parts->GetCount() : 0;
  // A building not divided into parts counts as one section, so 0 parts give 1 and 3 parts give 3.
  record.SetWord("PocetSekci", std::max<std::uint16_t>(count, 1));
  for (std::uint16_t i = 0; i < count; ++i) {
    auto* part = dynamic_cast<TKXDataObject*>(parts->GetItem(i));
    if (!part) continue;
    auto row = std::make_unique<TKXDataClassObject>(&DC_XHBCastBudovy);
    row->SetDword("Cislo", HbDecimalOrEmpty(part->GetString("Název"_cp).c_str()));
    record.GetList("CastiBudovy")->Insert(row.release());
  }
}

// A null name leaves "Nazev" unset; AppendHbFamilyHouseRooms passes it for the second part of a
// divided room.
void AppendHbRoomRow(TKXDataObject& record, const TKXString* name, std::uint32_t areaType, double area) {
  auto row = std::make_unique<TKXDataClassObject>(&DC_XHBPodlahovaPlocha);
  if (name) row->SetString("Nazev", *name);
  SetHbCode(*row, "TypVymeryCode", areaType, kHbFloorAreaTypeCodes);
  row->SetDouble("Plocha numeric", area);
  record.GetList("Mistnosti")->Insert(row.release());
}

// The rooms of every floor; a room partly under the height limit gives its two parts.
void AppendHbFamilyHouseRooms(TKXDataObject& record, TKXDataObject& method) {
  TKXList* floors = method.TestData("Podlazi") == dtList ? method.GetList("Podlazi") : nullptr;
  for (std::uint16_t f = 0; floors && f < floors->GetCount(); ++f) {
    auto* floor = dynamic_cast<TKXDataObject*>(floors->GetItem(f));
    TKXList* rooms = floor && floor->TestData("Jednotky") == dtList ? floor->GetList("Jednotky") : nullptr;
    for (std::uint16_t r = 0; rooms && r < rooms->GetCount(); ++r) {
      auto* room = dynamic_cast<TKXDataObject*>(rooms->GetItem(r));
      if (!room) continue;
      const std::uint8_t areaType = room->GetByte("Typ_vymery");
      // The area is kept as an expression, so it is evaluated here and the row gets the resulting
      // number.
      const double area = double(room->GetExpression("Plocha").Evaluate());
      // Types 2 and 14 are divided so that the two areas add up to the whole. A type 2 room of 20
      // with 5 under the limit gives a named row of type 1 with 15 and an unnamed row of type 2
      // with 5. Type 14 gives types 13 and 14 in the same way.
      if (areaType == 2 || areaType == 14) {
        const double below = room->GetDouble("Plocha Pod");
        AppendHbRoomRow(record, &room->GetString("Nazev"), areaType == 2 ? 1 : 13, area - below);
        AppendHbRoomRow(record, nullptr, areaType, below);
      } else {
        AppendHbRoomRow(record, &room->GetString("Nazev"), areaType, area);
      }
    }
  }
}

std::uint32_t HbGarageCount(TKXDataObject& method) {
  // The number of spaces counts only when the garage answer is exactly 1. Otherwise the result is
  // the empty value and not 0, even if a number is still stored.
  return method.GetByte("IsGaraz") == 1 ? HbWordValue(method.GetWord("Pocet stani")) : kEmptyDword;
}

}  // namespace

// Serves two kinds of record: the building's own and, with forUnit, that of a unit, where the
// deed's index and the identification have item names of their own. The remaining items have the
// same names in both. A null building leaves the record untouched.
void FillHbBuildingIdent(TKXDataObject& titleDeeds, TKXDataObject& record, TKXDataObject* building, bool forUnit) {
  if (!building) return;
  // When no title deed holds the building, its deed index is simply not written; the rest of the
  // identity still is.
  if (TKXDataObject* deed = FindLvOfItem(&titleDeeds, building->GetDword("Index")))
    record.SetDword(forUnit ? "IdxLV2Budova" : "IdxLV", deed->GetDword("Idx"));
  const std::uint8_t byCadastre = building->GetByte("IsPomocnaIdent");
  if (forUnit) {
    record.SetByte("IsPomocnaIdentBudova", byCadastre);
    if (byCadastre == 0) record.SetString("PomocnaIdentBudova", building->GetString("PomocnaIdent"));
  } else {
    record.SetByte("IsPomocnaIdent", byCadastre);
  }
  // A non-zero flag means identification by cadastre data, and then the text identification is not
  // written. With zero the text is given instead: a unit's record got it above, the building's own
  // gets it in the other branch.
  if (byCadastre != 0) {
    for (const char* item : {"Id", "IdParcela", "IdPravoStavby", "CP"}) record.SetString(item, building->GetString(item));
    SetHbCode(record, "TypStavbyCode", building->GetDword("TypStavbyCode"), kHbBuildingTypeCodes);
    record.SetString("StavbaSoucasti", HbYesNo(building->GetBool("JeSoucasti")));
    record.SetString("DocasnaStavba", HbYesNo(building->GetBool("DocasnaStavba")));
  } else if (!forUnit) {
    record.SetString("PomocnaIdent", building->GetString("PomocnaIdent"));
  }
  record.SetDword("CastObceCode", building->GetDword("CastObceCode"));
  SetHbCode(record, "ZpusobVyuzitiCode", building->GetDword("ZpusobVyuzitiCode"), kHbBuildingUseCodes);
  record.SetString("Ocenovano", HbYesNo(building->GetBool("IsUsed")));
}

// The result is null when the building is not found in the title deeds, or when a valued object of
// a type 83 property has no method. The caller has to check for it.
std::unique_ptr<TKXDataClassObject> BuildHbBuilding(TKXReview& appraisal, TKXDataObject& titleDeeds,
                                                    TKXDataObject& method) {
  TKXDataObject& root = appraisal.GetRootData();
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  const auto propertyType = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  const std::uint32_t group = PropertyTypeGroup(propertyType);
  // Class 3 chooses the lists of the future state and class 1 marks the existing state only. For
  // any other class both flags are false.
  const bool future = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby")) == 3;
  const bool existingOnly = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby")) == 1;
  auto record = std::make_unique<TKXDataClassObject>(&DC_XHBBudova);

  AnsiString message;
  std::uint32_t buildingIndex = method.GetDword("IdxStavbaLV");
  // For a unit property the method's index names a unit, not a building, so it is first exchanged
  // for the index of the unit's building. A unit that is not found leaves the empty value for the
  // search below.
  if (PropertySubjectCode(propertyType) == psUnit) {
    TKXDataObject* unit = FindUnitByIndex(&titleDeeds, buildingIndex, message);
    buildingIndex = unit ? unit->GetDword("StavbaIdx") : kEmptyDword;
  }
  TKXDataObject* building = FindBuildingByIndex(&titleDeeds, buildingIndex, message);
  if (!building) return nullptr;
  FillHbBuildingIdent(titleDeeds, *record, building, false);
  AppendHbBuildingParts(*record, *building);

  record->SetDword("RokKolaudace", HbDecimalOrEmpty(method.GetString("Opotrebeni.Rok").c_str()));
  const std::uint32_t kind = method.GetDword("Druh stavby");
  // The stored values 0, 1 and 2 are written as 1, 2 and 3; anything above, an unanswered item
  // included, becomes the empty byte.
  record->SetByte("TypRadBudovy", kind <= 2 ? std::uint8_t(kind + 1) : kEmptyByte);
  record->SetString("TypStavu", existingOnly ? AnsiText("s") : AnsiText("b"));
  SetHbCode(*record, "TechnickyStav", findings.GetByte("Technicky stav"), kHbTechnicalStateCodes);
  record->SetDouble("Opotrebeni", method.GetDouble("Opotrebeni.Opotrebeni"));
  record->SetDouble("Rozestavenost", method.GetDouble("Rozestavenost"));
  for (const char* item : {"Zavady", "PopisKonstrukce", "Poznamka"}) record->SetString(item, "");
  SetHbCode(*record, "Konstrukce", method.GetDword("Konstrukcni charakteristika"), kHbConstructionCodes);

  // Bit 1 stands for a complete reconstruction, bit 2 for a partial one and the higher bits for
  // its parts, so both years can be filled. The value 0x07 means complete, partial, and the roof
  // among the parts.
  const std::uint32_t reconstruction = findings.GetDword("Rekonstrukce");
  record->SetDword("RokDilciRekon", LatestHbPartialReconstruction(findings, reconstruction));
  record->SetDword("RokCelkRekon",
                   (reconstruction & 1) ? HbWordValue(findings.GetWord("Rok celkove rekonstrukce")) : kEmptyDword);
  FillHbBuildingCertificate(*record, findings);

  // The first matching branch wins, and it alone writes "TypBudovy". A type that matches none
  // leaves the kind, the floors and the counts unset, yet the record is still finished and
  // returned.
  if (group == 1 || propertyType == 81) {
    record->SetDword("TypBudovy", hbFamilyHouseKind);
    FillHbFloorsFromMethod(*record, method);
    record->SetDword("PocetBytJed", method.GetDword("Pocet bytovych jednotek RD"));
    record->SetDword("PocetNebytJed", HbCountOrEmpty(method.GetDword("Pocet nebytovych jednotek")));
    FillHbFamilyHouse(appraisal, method, *record);
  } else if (group == 4 || group == 5 || group == 11 || group == 12 || group == 13 || group == 14 || group == 19 ||
             propertyType == 82) {
    FillHbOtherKindCounts(*record, method);
    FillHbOtherBuilding(appraisal, method, *record);
  } else if (group == 2 || group == 3) {
    FillHbUnitsKindFromFindings(*record, findings);
    // Here the valued property is itself the unit, so the building gets exactly this one, built
    // from the same method data.
    AppendHbUnit(*record, BuildHbUnit(appraisal, titleDeeds, method, nullptr));
  } else if (propertyType == 83) {
    FillHbUnitsKindFromFindings(*record, findings);
    // The index has to be the building's, as exchanged above, since the units are matched against
    // it. On failure the whole record is dropped rather than sent with some units missing.
    if (!AppendHbObjectUnits(appraisal, titleDeeds, *record, buildingIndex, future)) return nullptr;
  } else if (group == 7 || group == 9) {
    FillHbOverviewBuilding(appraisal, titleDeeds, method, *record, propertyType, future);
  }

  AppendHbPartialReconstructions(*record, reconstruction, kHbBuildingReconstructionKinds);
  // Parcels are linked through the building's own "Index", the same key that finds its title deed.
  AddHbParcelLinks(appraisal, titleDeeds, building->GetDword("Index"), *record->GetList("Pozemky"));
  return record;
}

void FillHbFamilyHouse(TKXReview&, TKXDataObject& method, TKXDataObject& record) {
  record.SetDouble("JednCena", method.GetDouble("Jednotkova cena"));
  record.SetDouble("ObestProstor", method.GetDouble("Obestaveny prostor"));
  record.SetDouble("ZastPlocha1NP", method.GetDouble("Zastavena plocha"));
  record.SetDouble("JednCenaZP", method.GetDouble("Jednotkova cena"));
  record.SetDouble("PlochaNebyt", method.GetDouble("PP nebytova"));
  record.SetDouble("PodilByt", method.GetDouble("Podil bytovych jednotek"));
  record.SetDouble("PodilNebyt", method.GetDouble("Podil nebytovych jednotek"));
  SetHbCode(record, "Vytapeni", method.GetDword("Vytapeni"), kHbHeatingCodes);
  record.SetString("PopisTypJed", "");
  record.SetDword("PocetGarazi", HbGarageCount(method));
  const std::uint32_t flats = method.GetDword("Pocet bytovych jednotek RD");
  // At least one flat is written even when the number is 0. The value 3 gives three rows, 2 gives
  // two, and so does any value above 3.
  const int flatCount = flats == 3 ? 3 : flats > 1 ? 2 : 1;
  for (int k = 1; k <= flatCount; ++k) {
    // The digit completes the item names: the second flat reads "Pocet mistnosti bytu2", "Pocet
    // kuchyni bytu2" and "Kuchynsky kout bytu2".
    const std::string digit = std::to_string(k);
    auto flat = std::make_unique<TKXDataClassObject>(&DC_XHBFlatDisposition);
    flat->SetWord("PocetPokoju", method.GetWord(("Pocet mistnosti bytu" + digit).c_str()));
    flat->SetWord("PocetKuchyni", method.GetWord(("Pocet kuchyni bytu" + digit).c_str()));
    flat->SetString("KuchynKout", HbYesNo(method.GetBool(("Kuchynsky kout bytu" + digit).c_str())));
    record.GetList("BytyRD")->Insert(flat.release());
  }
  AppendHbFamilyHouseRooms(record, method);
}

// Writes only prices, areas, shares and garages. The kind, floors and unit counts come from
// FillHbOtherKindCounts, which both callers run just before, so a new caller has to do the same.
void FillHbOtherBuilding(TKXReview&, TKXDataObject& method, TKXDataObject& record) {
  record.SetDouble("JednCena", method.GetDouble("Jednotkova cena"));
  record.SetDouble("ObestProstor", method.GetDouble("Obestaveny prostor"));
  record.SetDouble("ZastPlocha1NP", method.GetDouble("Zastavena plocha"));
  record.SetDouble("UzitnaPlocha", method.GetDouble("Zapocitatelna plocha"));
  record.SetDouble("PodilByt", method.GetDouble("Podil bytovych jednotek"));
  record.SetDouble("PodilNebyt", method.GetDouble("Podil nebytovych jednotek"));
  record.SetDword("PocetGarazi", HbGarageCount(method));
}
