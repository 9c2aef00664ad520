/*
 * Imports the unit list of a development project: flats, non-residential units and garages.
 * ParseUnitListCsv makes a TCsvUnit of every line after the header, including lines with errors,
 * and collects the messages. ApplyUnitListCsv checks the overview's class and the capacity of its
 * three unit lists, then clears them if asked and inserts one row per unit of known kind, numbered
 * from the overview's "Base index". LinkCsvGarages runs last and turns the unit number written at
 * a garage into that unit's index.
 */
#include "appraisal/methods/cost/import/UnitListCsvImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"
#include "appraisal/methods/cost/import/RoomsCsvImport.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace {

// Indexed by TCsvUnitValue, so the words must stay in the order of that enumeration; otherwise a
// message names the wrong column.
const char* const kCsvUnitValueWords[cuvValueCount] = {
    "plocha jednotky",
    "plocha teras a balkónů"_cp,
    "plocha sklepa",
    "plocha předzahrádky"_cp,
    "Měsíční nájemné"_cp,
    "Roční nájemené"_cp,
    "Kupní cena"_cp,
    "Obvyklá cena bez DPH"_cp,
    "Obvyklá cena včetně DPH"_cp,
};

// Compares the field as it stands: "B" and "b" match, while a letter with a blank beside it gives
// none.
TCsvUnitKind CsvUnitKindOf(const AnsiString& field) {
  if (field == "B" || field == "b") return TCsvUnitKind::flat;
  if (field == "N" || field == "n") return TCsvUnitKind::nonResidential;
  if (field == "G" || field == "g") return TCsvUnitKind::garage;
  return TCsvUnitKind::none;
}

// The default branch also turns none into garages, so callers must filter out that kind first, as
// ApplyUnitListCsv does.
OverviewUnitKind CsvUnitOverviewKind(TCsvUnitKind kind) {
  switch (kind) {
    case TCsvUnitKind::flat: return OverviewUnitKind::Flats;
    case TCsvUnitKind::nonResidential: return OverviewUnitKind::NonResidential;
    default: return OverviewUnitKind::Garages;
  }
}

void ReadCsvUnitValue(const AnsiString& text, int lineIndex, const TFormatSettings& settings, TCsvUnitValue which,
                      TCsvUnit& unit, std::vector<AnsiString>& messages) {
  double value = 0;
  switch (ReadCsvImportNumber(text, settings, value)) {
    // An empty field counts as a real 0, whereas an invalid one leaves the unit's value untouched
    // and adds a message.
    case TCsvImportNumber::empty: unit.values[which] = 0.0; break;
    case TCsvImportNumber::valid: unit.values[which] = value; break;
    case TCsvImportNumber::invalid: messages.push_back(CsvImportFieldMessage(lineIndex, kCsvUnitValueWords[which]));
  }
}

// Each Next() takes one column, so the order of the calls is the column order of the template and
// must change together with it.
TCsvUnit ParseCsvUnitLine(const AnsiString& line, int lineIndex, const TFormatSettings& settings,
                          std::vector<AnsiString>& messages) {
  TCsvImportFields fields(line);
  TCsvUnit unit;
  unit.number = fields.Next();
  // "2.NP" reads as 2 and "-1" as -1, within -127 to 127. A failure adds a message but does not
  // drop the unit.
  int floor = 0;
  // The smallest Int8 stands for an empty floor.
  if (ReadCsvImportLeadingInteger(fields.Next(), INT8_MIN + 1, INT8_MAX, floor))
    unit.floor = std::int8_t(floor);
  else
    messages.push_back(CsvImportFieldMessage(lineIndex, "podlaží"_cp));
  unit.building = fields.Next();
  // Taken here for its position in the line but judged at the end, so its message follows those of
  // the value columns.
  const AnsiString kind = fields.Next();
  unit.category = fields.Next();
  for (TCsvUnitValue which : {cuvArea, cuvBalcony, cuvCellar, cuvGarden})
    ReadCsvUnitValue(fields.Next(), lineIndex, settings, which, unit, messages);
  unit.garageOf = fields.Next();
  for (TCsvUnitValue which : {cuvMonthlyRent, cuvAnnualRent, cuvPurchasePrice, cuvPriceWithoutVat})
    ReadCsvUnitValue(fields.Next(), lineIndex, settings, which, unit, messages);
  // Last() accepts a final field with or without a closing separator; Next() would read the
  // unclosed one as empty.
  ReadCsvUnitValue(fields.Last(), lineIndex, settings, cuvPriceWithVat, unit, messages);
  unit.kind = CsvUnitKindOf(kind);
  if (unit.kind == TCsvUnitKind::none)
    messages.push_back("Na řádce "_cp + IntToStr(lineIndex) +
                       " se nepodařilo načíst jednotku, protože položka typ jednotky neobsahuje platný údaj. "
                       "Povoleny jsou hodnoty B, N a G."_cp);
  return unit;
}

void SetCsvUnitValue(TKXDataObject& row, const std::optional<double>& value, const char* item) {
  // A value that is not set writes nothing, so the item keeps what the new record started with.
  if (value) row.SetDouble(item, *value);
}

// The areas of an imported flat or non-residential unit, as read: the balcony counts half, but
// at most a fifth of the floor area, the cellar half, and nothing is rounded.
void SetCsvUnitAreas(TKXDataObject& row) {
  // Reads the areas back from the row, so they must have been set before this call.
  const double floor = row.GetDouble("Plocha");
  const double balcony = row.GetDouble("Plocha balkon");
  const double cellar = row.GetDouble("Plocha sklep");
  row.SetDouble("Upravena plocha", floor + balcony + cellar);
  // With floor 60, balcony 30 and cellar 4 the balcony half of 15 is cut to 12, giving 60 + 12 + 2
  // = 74; the adjusted area above is the plain sum, 94.
  row.SetDouble("Zapocitatelna plocha", floor + std::min(0.5 * balcony, 0.2 * floor) + 0.5 * cellar);
}

TKXDataObject* FirstCsvUnitType(TKXList* types) {
  if (!types || types->GetCount() == 0) return nullptr;
  return static_cast<TKXDataObject*>(types->GetItem(0)->GetInternalData());
}

TKXDataObject* NewCsvUnitRow(TKXDataObject& overview, const TCsvUnit& unit, std::uint32_t idx) {
  auto row = std::make_unique<TKXDataClassObject>(&DC_PREHLED_JEDNOTEK_ITEM);
  row->SetString("Cislo", unit.number);
  if (unit.floor) row->SetInt8("Podlazi", *unit.floor);
  row->SetString("Objekt", unit.building);
  row->SetString("Kategorie", unit.category);
  SetCsvUnitValue(*row, unit.values[cuvArea], "Plocha");
  SetCsvUnitValue(*row, unit.values[cuvBalcony], "Plocha balkon");
  SetCsvUnitValue(*row, unit.values[cuvCellar], "Plocha sklep");
  SetCsvUnitValue(*row, unit.values[cuvGarden], "Plocha zahrada");
  row->SetString("GarazBytu", unit.garageOf);
  SetCsvUnitValue(*row, unit.values[cuvMonthlyRent], "MN");
  SetCsvUnitValue(*row, unit.values[cuvAnnualRent], "ON");
  SetCsvUnitValue(*row, unit.values[cuvPurchasePrice], "KupniCena");
  // Each of the two prices fills two items: the one without VAT goes to OCSDPH and OCBDPH, the one
  // with VAT to OCS and OCB.
  for (const char* item : {"OCSDPH", "OCBDPH"}) SetCsvUnitValue(*row, unit.values[cuvPriceWithoutVat], item);
  for (const char* item : {"OCS", "OCB"}) SetCsvUnitValue(*row, unit.values[cuvPriceWithVat], item);
  row->SetDword("Idx jednotka", idx);
  const OverviewUnitKind kind = CsvUnitOverviewKind(unit.kind);
  // A garage takes its plain area as the adjusted one, without balcony or cellar, and gets no
  // "Zapocitatelna plocha" here.
  if (kind == OverviewUnitKind::Garages)
    row->SetDouble("Upravena plocha", row->GetDouble("Plocha"));
  else
    SetCsvUnitAreas(*row);
  // The file names no space type, so the row gets the first one in the overview's list for its
  // kind. If that list is missing or empty, the type is not set and the coefficient is 1;
  // non-residential units and garages have 1 in any case.
  TKXDataObject* type = FirstCsvUnitType(overview.GetList(OverviewTypeListName(kind)));
  if (type) row->SetWord("Typ prostoru", type->GetWord("Id"));
  row->SetDouble("Koef typu", type && kind == OverviewUnitKind::Flats ? type->GetDouble("Koeficient") : 1.0);
  return row.release();
}

bool IsCsvUnitOverview(TKXDataObject& overview) {
  auto* record = dynamic_cast<TKXDataClassObject*>(&overview);
  // Compares the address of the class description, so the record must be of exactly this data
  // class.
  return record && record->GetDataClass() == &DC_PREHLED_JEDNOTEK;
}

}  // namespace

TCsvUnitsFile ParseUnitListCsv(const std::vector<AnsiString>& lines, char decimalSeparator) {
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  TCsvUnitsFile file;
  // Rows are not filtered here, unlike in the room and floor imports: an empty spreadsheet row
  // also yields a unit, of kind none, which is later left out of the lists.
  for (std::size_t index = kCsvImportFirstLine; index < lines.size(); ++index)
    file.units.push_back(ParseCsvUnitLine(lines[index], int(index), settings, file.messages));
  return file;
}

bool ApplyUnitListCsv(TKXDataObject& overview, const TCsvUnitsFile& file, bool clearFirst, AnsiString& message) {
  if (!IsCsvUnitOverview(overview)) {
    message = "Přehled jednotek z CSV souboru lze načíst jen do přehledu jednotek developerského projektu."_cp;
    return false;
  }
  // Indexed by the numeric value of OverviewUnitKind, which must therefore stay within 0 to 2.
  std::size_t added[3] = {};
  for (const TCsvUnit& unit : file.units)
    if (unit.kind != TCsvUnitKind::none) ++added[std::size_t(CsvUnitOverviewKind(unit.kind))];
  // All three lists are tested before one is cleared, so a refusal changes nothing. The test also
  // rejects a missing list, which the Clear and Insert calls below rely on.
  for (OverviewUnitKind kind : {OverviewUnitKind::Flats, OverviewUnitKind::NonResidential, OverviewUnitKind::Garages})
    if (!CsvImportListHasRoom(overview.GetList(OverviewUnitListName(kind)), clearFirst, added[std::size_t(kind)],
                              message))
      return false;
  if (clearFirst)
    for (OverviewUnitKind kind : {OverviewUnitKind::Flats, OverviewUnitKind::NonResidential, OverviewUnitKind::Garages})
      overview.GetList(OverviewUnitListName(kind))->Clear(true);
  // A reference into the record, so each increment is stored at once. Clearing the lists does not
  // reset it, and new rows continue after the indexes already given out.
  std::uint32_t& baseIndex = overview.GetDword("Base index");
  for (const TCsvUnit& unit : file.units) {
    // Counts before the kind is tested, so a line of unknown kind uses up an index: from 10, the
    // lines B, unknown, G give rows 11 and 13.
    ++baseIndex;
    if (unit.kind == TCsvUnitKind::none) continue;
    overview.GetList(OverviewUnitListName(CsvUnitOverviewKind(unit.kind)))
        ->Insert(NewCsvUnitRow(overview, unit, baseIndex));
  }
  // Waits until all rows are in, because a garage may stand in the file before the unit it belongs
  // to.
  LinkCsvGarages(overview);
  return true;
}

// Works on the whole overview, so garages kept from before are linked again along with the
// imported ones.
void LinkCsvGarages(TKXDataObject& overview) {
  // The units by number, looked up once per garage; a later unit of the same number wins.
  std::unordered_map<AnsiString, std::uint32_t> units;
  // Flats go in first, so when a flat and a non-residential unit share a number, the garage is
  // linked to the non-residential one.
  for (const char* list : {"Byty", "Nebyty"})
    ForEachRecord(overview.GetList(list), [&](TKXDataObject* unit) {
      units[AnsiString(unit->GetString("Cislo"))] = unit->GetDword("Idx jednotka");
    });
  ForEachRecord(overview.GetList("Garaze"), [&](TKXDataObject* garage) {
    const AnsiString owner(garage->GetString("GarazBytu"));
    // Handled before the lookup because a unit without a number sits in the map under the empty
    // text and would otherwise claim every garage without an owner.
    if (owner.empty()) {
      garage->SetDword("Ref jednotka", 0);
      return;
    }
    // When no unit has the number, the garage's reference stays as it was.
    if (const auto found = units.find(owner); found != units.end()) garage->SetDword("Ref jednotka", found->second);
  });
}
