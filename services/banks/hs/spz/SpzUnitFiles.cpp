/*
 * Writes an SPZ file for one unit by making the appraisal describe that unit for the length of a
 * WriteSpzFile call. Both entry functions open a TSpzUnitView, which saves the property type and
 * the recapitulation values, then overwrite what the unit replaces and write the file; the view
 * puts the saved values back on return. WriteSpzUnitFile takes all values from a row of the unit
 * overview, while WriteSpzHouseUnitFile combines a unit's row with an optional part of the
 * recapitulation. The extra record is outside the view, so values set in it remain after the call.
 */
#include "services/banks/hs/spz/SpzWriter.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/AnsiString.h"

#include <iterator>

namespace {

// The appraisal as one unit's file describes it: the values the unit replaces are put in place
// while its text is written and given back afterwards, however the writing ends. A copy of the
// whole appraisal per unit would cost a development project's every unit a copy of its
// overview.
class TSpzUnitView {
 public:
  // Keeps a reference and makes no copy, so the appraisal has to outlive the view and shows the
  // unit's values to anyone reading it meanwhile.
  explicit TSpzUnitView(TKXDataObject& appraisal) : appraisal_(appraisal) {
    propertyType_ = appraisal.GetWord("Titulni strana.Typ nemovitosti");
    for (std::size_t i = 0; i < std::size(kItems); ++i) saved_[i] = appraisal.GetDouble(kItems[i]);
  }
  // The entry functions' return expression is evaluated before the view is destroyed, so
  // WriteSpzFile still reads the unit's values.
  ~TSpzUnitView() {
    appraisal_.SetWord("Titulni strana.Typ nemovitosti", propertyType_);
    for (std::size_t i = 0; i < std::size(kItems); ++i) appraisal_.SetDouble(kItems[i], saved_[i]);
  }
  // A copy would restore the same items a second time, over whatever was set in between.
  TSpzUnitView(const TSpzUnitView&) = delete;
  TSpzUnitView& operator=(const TSpzUnitView&) = delete;

  TKXDataObject& Appraisal() { return appraisal_; }

 private:
  // These items and the property type are all that is restored. Any further appraisal item a unit
  // function overwrites has to be added here, or the unit's value stays in the appraisal.
  static constexpr const char* kItems[] = {
      "Rekapitulace.Porovnavaci SS",  "Rekapitulace.Vynosova SS",     "Rekapitulace.Vecna celkem SS",
      "Rekapitulace.Obvykla cena SS", "Rekapitulace.Porovnavaci BS",  "Rekapitulace.Vynosova BS",
      "Rekapitulace.Vecna celkem BS", "Rekapitulace.Obvykla cena BS", "Rekapitulace.Vecna poz SS",
      "Rekapitulace.Vecna poz BS",    "Rekapitulace.Obvykla cena min"};

  TKXDataObject& appraisal_;
  std::uint16_t propertyType_;
  // Parallel to kItems: the same index links a path with its saved value.
  double saved_[std::size(kItems)];
};

void SetSpzRecapitulation(TKXDataObject& unit, const char* item, double value) {
  unit.SetDouble((AnsiString("Rekapitulace.") + item).c_str(), value);
}

// The unit's current-state (" SS") and future-state (" BS") values of a state class, from the row's
// columns; 0 where the class has no such state.
void SetSpzUnitRecapitulation(TKXDataObject& unit, TKXDataObject& row, std::uint8_t stateClass) {
  struct Column {
    const char* item;
    // The row's column for state classes 1, 2 and 3 in turn; null marks a state the class does not
    // have.
    const char* byClass[3];
  };
  // For example, "Vecna celkem BS" is 0 in class 1, comes from "VHB" in class 2 and from "VHS" in
  // class 3. "UC" and "CV" go to the current state in class 1 and to the future state in the other
  // two.
  static const Column columns[] = {
      {"Porovnavaci SS", {"UC", nullptr, nullptr}}, {"Vynosova SS", {"CV", nullptr, nullptr}},
      {"Vecna celkem SS", {"VHS", "VHS", nullptr}}, {"Obvykla cena SS", {"OCS", "OCS", nullptr}},
      {"Porovnavaci BS", {nullptr, "UC", "UC"}},    {"Vynosova BS", {nullptr, "CV", "CV"}},
      {"Vecna celkem BS", {nullptr, "VHB", "VHS"}}, {"Obvykla cena BS", {nullptr, "OCB", "OCS"}},
  };
  for (const Column& column : columns) {
    // stateClass has to be 1 to 3, as it becomes the index 0 to 2.
    const char* source = column.byClass[stateClass - 1];
    // A state without a column is set to 0 rather than skipped; otherwise the whole appraisal's
    // value would appear in the unit's file.
    SetSpzRecapitulation(unit, column.item, source ? row.GetDouble(source) : 0.0);
  }
}

// These values describe the whole appraisal; left in place, they would reach the unit's file under
// keys such as "fd_bj_spl_pod" and "fd_min_rek".
void ClearSpzLandValues(TKXDataObject& unit) {
  for (const char* item : {"Vecna poz SS", "Vecna poz BS", "Obvykla cena min"}) SetSpzRecapitulation(unit, item, 0.0);
}

}  // namespace

bool WriteSpzUnitFile(TStream& stream, TKXDataObject& unitRow, TKXDataObject& appraisal, TKXDataObject& spzExtra,
                      int unitKind) {
  TSpzUnitView view(appraisal);
  TKXDataObject& unit = view.Appraisal();
  const std::uint8_t stateClass = BuildingStateClass(unit.GetDword("Titulni strana.Typ stavby"));
  // Has to precede WriteSpzFile, which derives from this type the group and with it the summaries
  // that are filled.
  unit.SetWord("Titulni strana.Typ nemovitosti", unitKind == 0 ? 21 : 36);
  // 5 equals the number of rows to which the price list pads its two groups.
  spzExtra.SetWord("POCET_BJ", 5);
  spzExtra.SetWord("POCET_NBJ", 5);
  SetSpzRecapitulation(unit, "Vecna poz SS", 0.0);
  // unitKind selects one set of items to fill; the other set stays as the caller passed it.
  const AnsiString prefix = unitKind == 0 ? "SOUHRN_BYT_" : "SOUHRN_NEBYT_";
  const auto item = [&prefix](const char* suffix) { return prefix + suffix; };
  spzExtra.SetString(item("DUM").c_str(), unitRow.GetString("Objekt"));
  spzExtra.SetString(item("CISLO").c_str(), unitRow.GetString("Cislo"));
  spzExtra.SetString(item("TYP").c_str(), "");
  spzExtra.SetDouble(item("PP").c_str(), unitRow.GetDouble("Plocha"));
  spzExtra.SetDouble(item("BALKON").c_str(), unitRow.GetDouble("Plocha balkon"));
  spzExtra.SetDouble(item("TERASA").c_str(), 0.0);
  spzExtra.SetDouble(item("SKLAD").c_str(), unitRow.GetDouble("Plocha sklep"));
  spzExtra.SetDouble(item("ZAHRADA").c_str(), unitRow.GetDouble("Plocha zahrada"));
  spzExtra.SetDouble(item("PPCELKEM").c_str(), unitRow.GetDouble("Upravena plocha"));
  spzExtra.SetDouble(item("OC").c_str(), unitRow.GetDouble("GOC"));
  SetSpzUnitRecapitulation(unit, unitRow, stateClass);
  ClearSpzLandValues(unit);
  return WriteSpzFile(stream, unit, spzExtra);
}

bool WriteSpzHouseUnitFile(TStream& stream, TKXDataObject& unitRow, TKXDataObject* ssPart, TKXDataObject& appraisal,
                           TKXDataObject& spzExtra, int unitKind) {
  TSpzUnitView view(appraisal);
  TKXDataObject& unit = view.Appraisal();
  const std::uint8_t stateClass = BuildingStateClass(unit.GetDword("Titulni strana.Typ stavby"));
  // Kind 0 gets the property type 21 and the flat's summary; for other kinds the appraisal's type
  // and the extra record stay as passed.
  if (unitKind == 0) {
    unit.SetWord("Titulni strana.Typ nemovitosti", 21);
    spzExtra.SetWord("POCET_BJ", 5);
    spzExtra.SetWord("POCET_NBJ", 5);
    spzExtra.SetString("SOUHRN_BYT_DUM", unitRow.GetString("Cislo vchodu"));
    spzExtra.SetString("SOUHRN_BYT_CISLO", unitRow.GetString("Cislo jednotky"));
    spzExtra.SetString("SOUHRN_BYT_TYP", "");
    spzExtra.SetDouble("SOUHRN_BYT_PP", unitRow.GetDouble("Podlahova plocha"));
    for (const char* zero : {"SOUHRN_BYT_BALKON", "SOUHRN_BYT_TERASA", "SOUHRN_BYT_SKLAD"})
      spzExtra.SetDouble(zero, 0.0);
    spzExtra.SetDouble("SOUHRN_BYT_ZAHRADA", unitRow.GetDouble("Predzahradka vymera"));
    spzExtra.SetDouble("SOUHRN_BYT_PPCELKEM", unitRow.GetDouble("Zapocitatelna plocha"));
    // ssPart may be null, in which case the usual price already in the record stands.
    if (ssPart) spzExtra.SetDouble("SOUHRN_BYT_OC", ssPart->GetDouble("Obvykla cena"));
  }
  // Just class 1 takes the unit's values from ssPart and clears the future state. In the other
  // classes the appraisal's recapitulation is written as it stands, apart from the items cleared
  // below.
  if (stateClass == 1) {
    if (ssPart) {
      SetSpzRecapitulation(unit, "Porovnavaci SS", ssPart->GetDouble("Porovnavaci hodnota"));
      SetSpzRecapitulation(unit, "Vynosova SS", ssPart->GetDouble("Vynosova hodnota"));
      SetSpzRecapitulation(unit, "Vecna celkem SS", ssPart->GetDouble("Vecna hodnota"));
      SetSpzRecapitulation(unit, "Obvykla cena SS", ssPart->GetDouble("Obvykla cena"));
    }
    for (const char* item : {"Porovnavaci BS", "Vynosova BS", "Vecna celkem BS", "Obvykla cena BS"})
      SetSpzRecapitulation(unit, item, 0.0);
  }
  ClearSpzLandValues(unit);
  return WriteSpzFile(stream, unit, spzExtra);
}
