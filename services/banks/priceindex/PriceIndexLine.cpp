/*
 * Builds the export line of one appraisal by reading its records in column order. The property
 * type decides first: a group without a line type gives no line at all. Three steps then append to
 * one shared field list: the place and risks, the building, and the values with the supervision. A
 * field's column is just its position in that list, so each branch has to append as many fields as
 * its counterpart, blanks included. Required data that is missing raises an exception, and the
 * caller gets no partial line.
 */
#include "services/banks/priceindex/PriceIndexLine.h"

#include "services/banks/priceindex/PriceIndexFields.h"
#include "services/banks/common/BankPropertyPlace.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"

#include <vector>

namespace {

// The fields of one line in order, each appended as its rule gives it.
class PriceIndexFieldList {
 public:
  void Add(AnsiString field) { fields_.push_back(std::move(field)); }
  // Keeps the later fields in their columns where a property type has nothing to say.
  void AddEmpty(std::size_t count) { fields_.insert(fields_.end(), count, AnsiString()); }
  void AddFlag(bool condition) { fields_.emplace_back(PriceIndexFlag(condition)); }
  // Fields 1 to 88 each followed by "|", the file name by CR LF.
  AnsiString Line(const AnsiString& fileName) const {
    AnsiString line;
    // Fields go out as they were added; the file name alone is cleaned here, so free text has to
    // pass PriceIndexText before Add.
    for (const AnsiString& field : fields_) line += field + "|";
    return line + PriceIndexText(fileName) + "\r\n";
  }
 private:
  std::vector<AnsiString> fields_;
};

// What the steps need to know of the property. The state class is used in two ways: 1 selects the
// "SS" price and its companions instead of the "BS" ones, and 3 sets the flag with which the
// building record is looked up.
struct PriceIndexSubject {
  char lineType;
  std::uint8_t stateClass;
  bool Unit() const { return lineType == '2'; }
  bool Land() const { return lineType == '3'; }
};

AnsiString PriceIndexTextOf(TKXDataObject& record, const char* path) {
  return PriceIndexText(AnsiString(record.GetString(path)));
}

AnsiString PriceIndexRichText(TKXDataObject& record, const char* path) {
  const TWPRtfStorage* storage = record.GetRichText(path);
  // Missing rich text gives an empty field; otherwise its plain text is taken, so no formatting
  // codes reach the line.
  return storage ? PriceIndexText(storage->GetRtfText()->GetPlainText()) : AnsiString();
}

// Fields 1 to 27: the type, the place, the location and the risks.
void AddPriceIndexPlace(TKXDataObject& root, const PriceIndexSubject& subject, PriceIndexFieldList& fields) {
  fields.Add(AnsiString(1, subject.lineType));
  TKXDataObject& deeds = *root.GetDataObject("Listy vlastnictvi");
  TKXDataObject* place = PropertyPlaceRecord(&deeds);
  for (const char* item : {"Kraj TXT", "Okres TXT", "Obec TXT"})
    fields.Add(PriceIndexText(AnsiString(PlaceText(place, item))));
  fields.Add(PriceIndexInteger(PlaceNumber(place, "KU code"), kEmptyDword));
  fields.Add(PriceIndexTextOf(deeds, "Ulice"));
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  fields.Add(PriceIndexInteger(findings.GetDword("Poloha v obci"), kEmptyDword));
  const std::uint8_t vicinity = findings.GetByte("Druh polohy");
  // Bits 2 to 5 fill fields 8 to 11: a value of 20 has bits 2 and 4 set and gives A, N, A, N.
  for (int bit : {2, 3, 4, 5}) fields.AddFlag(vicinity & (1u << bit));
  const std::uint8_t transport = findings.GetByte("Druh dopravy");
  for (int bit : {0, 1, 2, 3, 4}) fields.AddFlag(transport & (1u << bit));
  auto risk = [&root](const char* group, std::uint16_t index) {
    return root.GetByte((std::string("Rizika.") + group + ".%").c_str(), index);
  };
  // From here the order is that of the columns "Riziko 1" to "Riziko 11", not of the risk record,
  // so these lines cannot be sorted by group. The thresholds differ too: this risk counts from 4,
  // the one on "Rizika bremeno" from 2, and those compared with 2 at that value alone.
  fields.AddFlag(risk("Rizika misto", 0) >= 4);
  fields.AddFlag(risk("Rizika pravo", 5) == 2);
  fields.AddFlag(risk("Rizika pravo", 4) == 2);
  fields.AddFlag(risk("Rizika bremeno", 0) >= 2);
  fields.AddFlag(risk("Rizika pravo", 0) == 2);
  fields.AddFlag(risk("Rizika misto", 2) == 2);
  fields.AddFlag(risk("Rizika misto", 1) == 2);
  fields.AddFlag(risk("Rizika misto", 3) == 2);
  fields.AddFlag(risk("Rizika misto", 6) == 2);
  fields.AddFlag(risk("Rizika pravo", 6) == 2);
  // The last risk column sums up several state risks: index 0 counts from 2 up, indexes 1, 2, 3
  // and 5 at exactly 2, and one hit is enough.
  bool state = risk("Rizika stav", 0) >= 2;
  for (std::uint16_t index : {1, 2, 3, 5}) state = state || risk("Rizika stav", index) == 2;
  fields.AddFlag(state);
}

// Field 29: the rooms and kitchens of a flat's layout, or of a family house's flats.
AnsiString PriceIndexLayoutOf(TKXDataObject& building, const PriceIndexSubject& subject) {
  if (subject.Unit()) {
    const FlatLayout layout = DecodeFlatLayoutType(building.GetDword("Typ bytu"));
    return PriceIndexLayout(layout.rooms, layout.kitchens, layout.kitchenette ? 1 : 0);
  }
  if (subject.lineType != '1') return {};
  const std::uint32_t flats = building.GetDword("Pocet bytovych jednotek RD");
  std::uint32_t rooms = 0, kitchens = 0, kitchenettes = 0;
  for (std::uint32_t flat = 1; flat <= 3; ++flat) {
    // The first flat is read whatever the count says, the second and third when the count reaches
    // them. A house with 2 flats of 3 rooms with a kitchen and 2 rooms with a kitchenette adds up
    // to 5 rooms and gives "5+1".
    if (flat > 1 && flats < flat) break;
    const std::string n = std::to_string(flat);
    rooms += building.GetWord(("Pocet mistnosti bytu" + n).c_str());
    kitchens += building.GetWord(("Pocet kuchyni bytu" + n).c_str());
    kitchenettes += building.GetBool(("Kuchynsky kout bytu" + n).c_str()) ? 1 : 0;
  }
  return PriceIndexLayout(rooms, kitchens, kitchenettes);
}

// Fields 28 to 60: the building, the flat, their state and reconstructions.
void AddPriceIndexBuilding(TKXDataObject& root, TKXDataObject& building, const PriceIndexSubject& subject,
                           PriceIndexFieldList& fields) {
  const bool unit = subject.Unit();
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  // A unit has no count of flats, but the field still has to be there.
  if (unit)
    fields.AddEmpty(1);
  else
    fields.Add(PriceIndexInteger(
        building.GetDword(subject.lineType == '1' ? "Pocet bytovych jednotek RD" : "Pocet bytovych jednotek"),
        kEmptyDword));
  fields.Add(PriceIndexLayoutOf(building, subject));
  // A unit's storey counts stand in the findings, those of other buildings in the building record,
  // under the same item names.
  TKXDataObject& floors = unit ? findings : building;
  fields.Add(PriceIndexInteger(floors.GetWord("Pocet PP"), kEmptyWord));
  fields.Add(PriceIndexInteger(floors.GetWord("Pocet NP"), kEmptyWord));
  if (unit) {
    const std::uint32_t floor = building.GetDword("Podlazi bytu");
    // The empty value is tested before PriceIndexFloor, which would turn it into a floor number.
    fields.Add(floor == kEmptyDword ? AnsiString() : PriceIndexSigned(PriceIndexFloor(floor)));
    const PriceIndexUnitAreas areas = SumPriceIndexUnitAreas(building.GetList("Jednotky"));
    fields.Add(PriceIndexDecimal(areas.flat));
    fields.Add(PriceIndexDecimal(areas.balconies));
    fields.Add(PriceIndexDecimal(areas.outside));
    fields.AddEmpty(4);
  } else {
    // Both branches add eight fields, 32 to 39: a unit fills the first four, other buildings the
    // last four.
    fields.AddEmpty(4);
    for (const char* item : {"Zastavena plocha", "PP obytna", "PP nebytova", "Obestaveny prostor"})
      fields.Add(PriceIndexWhole(building.GetDouble(item)));
  }
  fields.Add(PriceIndexWhole(building.GetDouble("Zapocitatelna plocha")));
  fields.Add(PriceIndexInteger(building.GetWord("Pocet stani"), kEmptyWord));
  fields.Add(PriceIndexInteger(building.GetDword("Konstrukcni charakteristika"), kEmptyDword));
  // The casts keep the low 16 bits and read them as signed, so 65535 becomes -1.
  const auto methodology = std::int16_t(std::uint16_t(root.GetDword("Titulni strana.Metodika")));
  fields.Add(PriceIndexHeatingCode(building.GetDword("Vytapeni"), MethodologyGroup(methodology)));
  fields.Add(PriceIndexTextOf(findings, "Datum dokonceni"));
  fields.Add(PriceIndexInteger(findings.GetWord(unit ? "Rok dilci rekonstrukce J" : "Rok dilci rekonstrukce"),
                               kEmptyWord));
  fields.Add(PriceIndexInteger(findings.GetWord(unit ? "Rok celkove rekonstrukce J" : "Rok celkove rekonstrukce"),
                               kEmptyWord));
  fields.Add(PriceIndexWhole(building.GetDouble("Opotrebeni.Opotrebeni")));
  fields.Add(PriceIndexStateCode(findings.GetByte("Technicky stav")));
  fields.Add(unit ? PriceIndexStateCode(findings.GetByte("Technicky stav J")) : AnsiString());
  const std::uint32_t house = findings.GetDword("Rekonstrukce");
  fields.AddFlag(house & 1u);
  // Bit 0 marks a complete reconstruction and bit 1 a partial one, and the details in bits 2 to 5
  // count just with bit 1. A value of 10 (bits 1 and 3) gives A in field 52 alone; 9 (bits 0 and
  // 3) gives A in field 50 alone.
  for (int bit : {2, 3, 4, 5}) fields.AddFlag((house & 2u) && (house & (1u << bit)));
  if (!unit) {
    fields.AddEmpty(6);
    return;
  }
  const std::uint32_t flat = findings.GetDword("Rekonstrukce J");
  fields.AddFlag(flat & 1u);
  for (int bit : {2, 3, 4, 5, 6}) fields.AddFlag((flat & 2u) && (flat & (1u << bit)));
}

// Fields 61 to 88: networks, land, prices, the title page and the supervision.
void AddPriceIndexValues(TKXReview& appraisal, const PriceIndexSubject& subject, PriceIndexFieldList& fields) {
  TKXDataObject& root = appraisal.GetRootData();
  const bool current = subject.stateClass == 1;
  const std::uint32_t networks = root.GetDword(current ? "Nalez.Druh pripojky" : "Nalez.Druh pripojky BS");
  // The bits stand in column order, so bit 13 fills field 61 and bit 5 field 66.
  for (int bit : {13, 10, 11, 12, 4, 5}) fields.AddFlag(networks & (1u << bit));
  if (subject.Unit()) {
    fields.AddEmpty(2);
  } else {
    TKXDataObject* land = appraisal.FindMethodData("SG_POZEMKY", false);
    // The exception reaches ExportFile, which logs the appraisal as a problem and writes no line
    // for it.
    if (!land) throw Exception("Není vyplněno ocenění pozemku."_cp);
    fields.Add(PriceIndexWhole(land->GetDouble("Plocha celkem")));
    fields.Add(PriceIndexWhole(land->GetDouble(current ? "Celkova cena" : "Celkova cena B")));
  }
  fields.Add(PriceIndexWhole(root.GetDouble("Rekapitulace.Kupni cena")));
  fields.Add(PriceIndexWhole(root.GetDouble(current ? "Rekapitulace.Obvykla cena SS" : "Rekapitulace.Obvykla cena BS")));
  // Both pledge values are written whatever the state class, unlike the usual price above.
  fields.Add(PriceIndexWhole(root.GetDouble("SupervizeBH.Zastava SS")));
  fields.Add(PriceIndexWhole(root.GetDouble("SupervizeBH.Zastava BS")));
  TKXDataObject& title = *root.GetDataObject("Titulni strana");
  const AnsiString date = title.GetString("Datum vyhotoveni");
  fields.Add(PriceIndexText(date));
  const std::uint32_t purpose = title.GetDword("Ucel uveru");
  for (int bit = 0; bit < 6; ++bit) fields.AddFlag(purpose & (1u << bit));
  const AnsiString appraiser = root.GetString("EO data.Os cislo");
  // The year is the last four characters of the date text, "2024" from "5.3.2024"; a shorter text
  // is taken whole. With number 12 and appraiser 345 the record's id becomes "12/345/2024".
  const AnsiString year = date.size() > 4 ? date.substr(date.size() - 4) : date;
  fields.Add(PriceIndexText(AnsiString(title.GetString("Cislo odhadu")) + "/" + appraiser + "/" + year));
  fields.Add(PriceIndexText(appraiser));
  fields.Add(PriceIndexTextOf(root, "Externi odhadce"));
  fields.Add(PriceIndexTextOf(root, "SupervizeBH.Vypracoval"));
  fields.Add(PriceIndexTextOf(root, "SupervizeBH.Datum supervize"));
  fields.Add(PriceIndexTextOf(root, "SupervizeBH.Cislo smlouvy"));
  fields.Add(PriceIndexInteger(root.GetDword("SupervizeBH.HodnoceniOdhadcu"), kEmptyDword));
  fields.Add(PriceIndexRichText(root, "SupervizeBH.Kvalita odhadu"));
  fields.Add(PriceIndexWhole(root.GetDouble("SupervizeBH.Uver")));
}

}  // namespace

std::optional<AnsiString> PriceIndexLine(TKXReview& appraisal, const AnsiString& path) {
  TKXDataObject& root = appraisal.GetRootData();
  // The group is narrowed to a signed byte so that a negative one can be told apart before it is
  // made unsigned for the lookup; it then counts as not exported.
  const auto group = std::int8_t(PropertyTypeGroup(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))));
  const std::optional<char> lineType = group < 0 ? std::nullopt : PriceIndexLineType(std::uint32_t(group));
  if (!lineType) return std::nullopt;
  const PriceIndexSubject subject{*lineType, BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"))};
  PriceIndexFieldList fields;
  AddPriceIndexPlace(root, subject, fields);
  if (subject.Land()) {
    // Stands for fields 28 to 60, the number AddPriceIndexBuilding appends; a field added there
    // changes this count too.
    fields.AddEmpty(33);
  } else {
    TKXDataObject* building = appraisal.FindMethodData("SG_OBJEKTY", subject.stateClass == 3);
    // Land has no need of this record, but for other types its absence ends the line, as fields 28
    // to 60 are read from it.
    if (!building) throw Exception("Není vyplněna věcná hodnota."_cp);
    AddPriceIndexBuilding(root, *building, subject, fields);
  }
  AddPriceIndexValues(appraisal, subject, fields);
  return fields.Line(PriceIndexFileName(path));
}
