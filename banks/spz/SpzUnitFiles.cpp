/*
 * Writes the SPZ file of a single unit out of a whole appraisal. Both writers copy the appraisal,
 * put the unit's figures over the copy's recapitulation, fill the SOUHRN_ items of spzExtra and
 * pass the two to WriteSpzFile. The unit's values go into the copy, not the appraisal, while the
 * caller's spzExtra is changed in place and keeps the values afterwards. The state class of the
 * building decides which of the current-state and future-state values are filled.
 */
#include "banks/spz/SpzWriter.h"

#include "core/data/KXDataClassObject.h"
#include "document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/AnsiString.h"

#include <memory>

namespace {

// The appraisal's own copy that the unit's values replace.
std::unique_ptr<TKXDataClassObject> CopySpzAppraisal(TKXDataObject& appraisal) {
  // The copy has to be made with the same data class as its source, so the appraisal must be a
  // TKXDataClassObject; the reference cast throws std::bad_cast for any other object.
  auto& source = dynamic_cast<TKXDataClassObject&>(appraisal);
  auto copy = std::make_unique<TKXDataClassObject>(source.GetDataClass());
  copy->Assign(&source);
  return copy;
}

void SetSpzRecapitulation(TKXDataObject& copy, const char* item, double value) {
  copy.SetDouble((AnsiString("Rekapitulace.") + item).c_str(), value);
}

// The current-state (" SS") and future-state (" BS") values of a state class, from the row's
// columns; 0 where the class has no such state.
void SetSpzUnitRecapitulation(TKXDataObject& copy, TKXDataObject& row, std::uint8_t stateClass) {
  // byClass is indexed by the state class less one, without a check, so the class has to be 1 to
  // 3. For "Vecna celkem BS", class 1 has no column and gives 0, class 2 reads VHB and class 3
  // reads VHS.
  struct Column {
    const char* item;
    const char* byClass[3];
  };
  static const Column columns[] = {
      {"Porovnavaci SS", {"UC", nullptr, nullptr}},  {"Vynosova SS", {"CV", nullptr, nullptr}},
      {"Vecna celkem SS", {"VHS", "VHS", nullptr}},  {"Obvykla cena SS", {"OCS", "OCS", nullptr}},
      {"Porovnavaci BS", {nullptr, "UC", "UC"}},     {"Vynosova BS", {nullptr, "CV", "CV"}},
      {"Vecna celkem BS", {nullptr, "VHB", "VHS"}},  {"Obvykla cena BS", {nullptr, "OCB", "OCS"}},
  };
  for (const Column& column : columns) {
    const char* source = column.byClass[stateClass - 1];
    // The 0 is written out rather than skipped, because the copy still holds the whole appraisal's
    // figure under that item.
    SetSpzRecapitulation(copy, column.item, source ? row.GetDouble(source) : 0.0);
  }
}

// The copied land values belong to the whole appraisal, not to the unit, so both writers zero them
// just before writing.
void ClearSpzLandValues(TKXDataObject& copy) {
  for (const char* item : {"Vecna poz SS", "Vecna poz BS", "Obvykla cena min"}) SetSpzRecapitulation(copy, item, 0.0);
}

}  // namespace

// The row holds all the unit's figures. A unitKind of 0 selects property type 21 and the
// SOUHRN_BYT_ items, any other kind type 36 and the SOUHRN_NEBYT_ items.
bool WriteSpzUnitFile(TStream& stream, TKXDataObject& unitRow, TKXDataObject& appraisal, TKXDataObject& spzExtra,
                      int unitKind) {
  auto copy = CopySpzAppraisal(appraisal);
  const std::uint8_t stateClass = BuildingStateClass(copy->GetDword("Titulni strana.Typ stavby"));
  copy->SetWord("Titulni strana.Typ nemovitosti", unitKind == 0 ? 21 : 36);
  spzExtra.SetWord("POCET_BJ", 5);
  spzExtra.SetWord("POCET_NBJ", 5);
  SetSpzRecapitulation(*copy, "Vecna poz SS", 0.0);
  const AnsiString prefix = unitKind == 0 ? "SOUHRN_BYT_" : "SOUHRN_NEBYT_";
  // Returns the joined name by value; the temporary lives until the end of the calling statement,
  // so its c_str() stays valid during the Set call.
  const auto item = [&prefix](const char* suffix) { return prefix + suffix; };
  spzExtra.SetString(item("DUM").c_str(), unitRow.GetString("Objekt"));
  spzExtra.SetString(item("CISLO").c_str(), unitRow.GetString("Cislo"));
  // TYP here and TERASA below are written as empty and 0, which replaces whatever spzExtra held
  // under them.
  spzExtra.SetString(item("TYP").c_str(), "");
  spzExtra.SetDouble(item("PP").c_str(), unitRow.GetDouble("Plocha"));
  spzExtra.SetDouble(item("BALKON").c_str(), unitRow.GetDouble("Plocha balkon"));
  spzExtra.SetDouble(item("TERASA").c_str(), 0.0);
  spzExtra.SetDouble(item("SKLAD").c_str(), unitRow.GetDouble("Plocha sklep"));
  spzExtra.SetDouble(item("ZAHRADA").c_str(), unitRow.GetDouble("Plocha zahrada"));
  spzExtra.SetDouble(item("PPCELKEM").c_str(), unitRow.GetDouble("Upravena plocha"));
  spzExtra.SetDouble(item("OC").c_str(), unitRow.GetDouble("GOC"));
  SetSpzUnitRecapitulation(*copy, unitRow, stateClass);
  ClearSpzLandValues(*copy);
  return WriteSpzFile(stream, *copy, spzExtra);
}

// The unit's areas come from unitRow, its values from ssPart, which may be null. Only unitKind 0
// changes the property type and the SOUHRN_BYT_ items, and only state class 1 replaces the
// recapitulation; in the other cases the copy keeps the appraisal's figures, apart from the land
// values.
bool WriteSpzHouseUnitFile(TStream& stream, TKXDataObject& unitRow, TKXDataObject* ssPart, TKXDataObject& appraisal,
                           TKXDataObject& spzExtra, int unitKind) {
  auto copy = CopySpzAppraisal(appraisal);
  const std::uint8_t stateClass = BuildingStateClass(copy->GetDword("Titulni strana.Typ stavby"));
  if (unitKind == 0) {
    copy->SetWord("Titulni strana.Typ nemovitosti", 21);
    spzExtra.SetWord("POCET_BJ", 5);
    spzExtra.SetWord("POCET_NBJ", 5);
    spzExtra.SetString("SOUHRN_BYT_DUM", unitRow.GetString("Cislo vchodu"));
    spzExtra.SetString("SOUHRN_BYT_CISLO", unitRow.GetString("Cislo jednotky"));
    spzExtra.SetString("SOUHRN_BYT_TYP", "");
    spzExtra.SetDouble("SOUHRN_BYT_PP", unitRow.GetDouble("Podlahova plocha"));
    for (const char* zero : {"SOUHRN_BYT_BALKON", "SOUHRN_BYT_TERASA", "SOUHRN_BYT_SKLAD"}) spzExtra.SetDouble(zero, 0.0);
    spzExtra.SetDouble("SOUHRN_BYT_ZAHRADA", unitRow.GetDouble("Predzahradka vymera"));
    spzExtra.SetDouble("SOUHRN_BYT_PPCELKEM", unitRow.GetDouble("Zapocitatelna plocha"));
    // Without ssPart this item is not touched and keeps what spzExtra held before the call.
    if (ssPart) spzExtra.SetDouble("SOUHRN_BYT_OC", ssPart->GetDouble("Obvykla cena"));
  }
  if (stateClass == 1) {
    if (ssPart) {
      SetSpzRecapitulation(*copy, "Porovnavaci SS", ssPart->GetDouble("Porovnavaci hodnota"));
      SetSpzRecapitulation(*copy, "Vynosova SS", ssPart->GetDouble("Vynosova hodnota"));
      SetSpzRecapitulation(*copy, "Vecna celkem SS", ssPart->GetDouble("Vecna hodnota"));
      SetSpzRecapitulation(*copy, "Obvykla cena SS", ssPart->GetDouble("Obvykla cena"));
    }
    // State class 1 has no future state, so these are zeroed whether or not ssPart was given.
    for (const char* item : {"Porovnavaci BS", "Vynosova BS", "Vecna celkem BS", "Obvykla cena BS"})
      SetSpzRecapitulation(*copy, item, 0.0);
  }
  ClearSpzLandValues(*copy);
  return WriteSpzFile(stream, *copy, spzExtra);
}
