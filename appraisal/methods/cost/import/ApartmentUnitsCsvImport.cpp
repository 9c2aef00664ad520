/*
 * Turns the text lines of an apartment unit list into data records and puts them into the list of
 * a building overview. The work runs in two stages: ParseApartmentUnitsCsv makes plain
 * TCsvApartmentUnit values and collects messages without touching any record, then
 * ApplyApartmentUnitsCsv builds one DC_VECNA_THU row per unit through NewCsvApartmentUnit and
 * inserts it. A field that cannot be read adds a message and leaves its value empty or at a
 * default, so the unit is still imported. Derived figures such as counted area, total price and
 * wear are worked out in the second stage. The code tables at the top serve the parser, while the
 * room and parking tables also decide what the rows contain.
 */
#include "appraisal/methods/cost/import/ApartmentUnitsCsvImport.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/methods/cost/areas/ApartmentUnitChoices.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "appraisal/methods/cost/import/RoomsCsvImport.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

#include <memory>

namespace {

// The null code at the end is what stops LookupCsvCode; a table without it would be read past its
// end. Codes must be written in upper case, since the field is upper-cased before it is compared.
constexpr TCsvCode kCsvLayoutCodes[] = {{"GARS", 0}, {"1+KK", 1}, {"1+1", 2},  {"2+KK", 3},  {"2+1", 4},  {"3+KK", 5},
                                        {"3+1", 6},  {"4+KK", 7}, {"4+1", 8},  {"5+KK", 9},  {"5+1", 10}, {"6+KK", 11},
                                        {"6+1", 12}, {"7+KK", 13}, {"7+1", 14}, {"JINY", 99}, {nullptr, 0}};
constexpr TCsvCode kCsvHeatingCodes[] = {{"DAL", 1}, {"UPL", 2}, {"UEL", 3}, {"UTC", 8},  {"UTP", 4},
                                         {"LPL", 5}, {"LEL", 6}, {"LTP", 7}, {"OST", 99}, {nullptr, 0}};
constexpr TCsvCode kCsvConditionCodes[] = {{"NS", 0}, {"VU", 1}, {"DU", 2}, {"NU", 3}, {"CR", 4}, {nullptr, 0}};
// The numbers are single bits, but the lookup compares the whole field, so a unit gets exactly one
// of them: "JV" gives 64, not 2 and 4 combined.
constexpr TCsvCode kCsvOrientationCodes[] = {{"S", 1},   {"J", 2},   {"V", 4},   {"Z", 8},    {"SV", 16},
                                             {"SZ", 32}, {"JV", 64}, {"JZ", 128}, {nullptr, 0}};
constexpr TCsvCode kCsvShareCodes[] = {{"ZAK72", 0}, {"NOZ", 1}, {"JINY", 2}, {nullptr, 0}};

// The parts a reconstruction names, and the two kinds of reconstruction by their years.
struct CsvReconstructedPart {
  const char* code;
  std::uint32_t bit;
};
// The bits start at 4 because 1 and 2 mark the two kinds of reconstruction in the same stored
// number.
constexpr CsvReconstructedPart kCsvReconstructedParts[] = {
    {"SOC", 4}, {"KUC", 8}, {"POD", 16}, {"OKN", 32}, {"DVE", 64}};
constexpr std::uint32_t kCsvFullReconstruction = 1;
constexpr std::uint32_t kCsvPartialReconstruction = 2;

struct CsvParkingFlag {
  const char* code;
  const char* item;
};
// Each code found in the parking field switches on the Boolean item beside it; one field may
// switch on several.
constexpr CsvParkingFlag kCsvParkingFlags[] = {
    {"NGS", "IsGStani"}, {"UGS", "IsGUzamcena"}, {"GSO", "IsGSamostatna"}, {"VPS", "IsGVenkStani"}};

// The three room rows of a unit: its floor area, its terraces and balconies, its cellar.
struct CsvApartmentRoom {
  const char* name;
  std::uint8_t type;
  double coefficient;
};
// The order is that of TCsvApartmentUnit::areas, of the area columns in a line and of
// kCsvApartmentAreaWords, so all of them have to change together. The coefficient is the share of
// the area that counts towards the price.
const CsvApartmentRoom kCsvApartmentRooms[3] = {
    {"jednotka", 0, 1.0}, {"balkon nebo terasa", 8, 0.5}, {"sklep", 7, 0.5}};
const char* const kCsvApartmentAreaWords[3] = {"plocha jednotky", "plocha teras a balkónů"_cp, "plocha sklepa"};

// A plain substring search that respects case: codes may stand in any order with any separator,
// but lower-case ones are not found. An empty field holds none of them.
bool CsvTextHolds(const AnsiString& text, const char* code) { return text.find(code) != AnsiString::npos; }

// A trimmed number field: empty for an empty or invalid one, which also adds its message.
std::optional<double> ReadCsvApartmentNumber(const AnsiString& field, int lineIndex, const TFormatSettings& settings,
                                             const char* word, std::vector<AnsiString>& messages) {
  double value = 0;
  switch (ReadCsvImportNumber(field, settings, value)) {
    case TCsvImportNumber::valid: return value;
    case TCsvImportNumber::invalid: messages.push_back(CsvImportFieldMessage(lineIndex, word)); break;
    case TCsvImportNumber::empty: break;
  }
  return std::nullopt;
}

// A trimmed whole number that a Word holds; the Word's largest value means empty.
std::optional<std::uint16_t> ReadCsvApartmentWord(const AnsiString& field, int lineIndex, const char* word,
                                                  std::vector<AnsiString>& messages) {
  // An empty field is no error and adds no message. The largest accepted number is kEmptyWord - 1,
  // because kEmptyWord itself would read back as empty.
  if (field.empty()) return std::nullopt;
  int value = 0;
  if (field.size() <= 6 && TryStrToInt(field, value) && value >= 0 && value < kEmptyWord) return std::uint16_t(value);
  messages.push_back(CsvImportFieldMessage(lineIndex, word));
  return std::nullopt;
}

// The order of the statements is the column order of the file, 26 fields in all. Every call of
// next() uses up one field, even when its content is rejected, so a bad value does not shift those
// after it. Moving, adding or dropping a call changes the meaning of all later columns.
TCsvApartmentUnit ParseCsvApartmentLine(const AnsiString& line, int lineIndex, const TFormatSettings& settings,
                                        std::vector<AnsiString>& messages) {
  TCsvImportFields fields(line);
  auto next = [&] { return TrimCsvImportField(fields.Next()); };
  TCsvApartmentUnit unit;
  unit.entrance = next();
  unit.number = next();
  unit.description = next();
  int floor = 0;
  // Outside 0 to 999, or when no number can be read, the floor stays empty and the row later gets
  // neither floor item.
  if (ReadCsvImportLeadingInteger(next(), 0, 999, floor))
    unit.floor = std::uint32_t(floor);
  else
    messages.push_back(CsvImportFieldMessage(lineIndex, "podlaží"_cp));
  unit.layout = LookupCsvCode(next(), CsvCodeLists::Layout(), lineIndex, messages);
  unit.heating = LookupCsvCode(next(), CsvCodeLists::Heating(), lineIndex, messages);
  unit.condition = LookupCsvCode(next(), CsvCodeLists::Condition(), lineIndex, messages);
  unit.orientation = LookupCsvCode(next(), CsvCodeLists::Orientation(), lineIndex, messages);
  unit.shareMethod = LookupCsvCode(next(), CsvCodeLists::ShareMethod(), lineIndex, messages);
  // Both prices fall back to 0, so after this point a missing price cannot be told from a price of
  // zero; the garden and garage prices below do keep that difference.
  unit.unitPrice = ReadCsvApartmentNumber(next(), lineIndex, settings, "Jednotková cena"_cp, messages).value_or(0);
  unit.purchasePrice = ReadCsvApartmentNumber(next(), lineIndex, settings, "Kupní cena"_cp, messages).value_or(0);
  unit.fullReconstruction = ReadCsvApartmentWord(next(), lineIndex, "Rok celkové rekonstrukce"_cp, messages);
  unit.partialReconstruction = ReadCsvApartmentWord(next(), lineIndex, "Rok dílčí rekonstrukce"_cp, messages);
  const AnsiString parts = next();
  // The bits add up over the codes found: "SOC,OKN" gives 4 + 32 = 36. Text that matches no code
  // is ignored without a message.
  for (const CsvReconstructedPart& part : kCsvReconstructedParts)
    if (CsvTextHolds(parts, part.code)) unit.reconstructedParts |= part.bit;
  for (int room = 0; room < 3; ++room)
    unit.areas[room] = ReadCsvApartmentNumber(next(), lineIndex, settings, kCsvApartmentAreaWords[room], messages);
  unit.gardenArea = ReadCsvApartmentNumber(next(), lineIndex, settings, "plocha předzahrádky"_cp, messages);
  unit.gardenPrice = ReadCsvApartmentNumber(next(), lineIndex, settings, "Jednotková cena předzahrádky"_cp, messages);
  unit.parking = next();
  unit.parkingPlaces = ReadCsvApartmentWord(next(), lineIndex, "Počet garáží"_cp, messages);
  unit.garagePrice = ReadCsvApartmentNumber(next(), lineIndex, settings, "Cena garáže"_cp, messages);
  unit.age = ReadCsvApartmentWord(next(), lineIndex, "Stáří"_cp, messages);
  unit.remainingLife = ReadCsvApartmentWord(next(), lineIndex, "Stáří"_cp, messages);
  unit.wear = ReadCsvApartmentNumber(next(), lineIndex, settings, "Opotřebení"_cp, messages);
  unit.plannedCosts =
      ReadCsvApartmentNumber(TrimCsvImportField(fields.Last()), lineIndex, settings, "náklady"_cp, messages);
  return unit;
}

// The description as rich text: the text is put into an editor as plain text, so that nothing
// in it is taken for RTF.
void SetCsvApartmentDescription(TKXDataObject& row, const AnsiString& text) {
  TWPRichText editor;
  // The font is set before the text goes in, because the current attributes apply to text entered
  // afterwards.
  editor.CurrAttr.Font = std::uint8_t(editor.GetFontNr("Arial"));
  editor.InputText(text);
  TWPRtfStorage description;
  description.GetRtfText()->SetRtf(editor.GetRtfText());
  row.SetRichText("Popis jednotky", &description);
}

// Adds one room row, handing its ownership to the unit's list. The area is stored both as a number
// and as the expression text a user could have typed, which is why the decimal separator is needed
// here. A balcony of 10 with coefficient 0.5 gets a converted area of 5.
void AddCsvApartmentRoom(TKXDataObject& row, const CsvApartmentRoom& room, double area,
                         const TFormatSettings& settings) {
  auto line = std::make_unique<TKXDataClassObject>(&DC_JEDNOTKA);
  line->SetString("Nazev", room.name);
  line->SetByte("Typ_vymery", room.type);
  if (const char* text = AreaTypeText(room.type)) line->SetString("Typ_vymery_txt", text);
  line->SetDouble("Koeficient", room.coefficient);
  line->SetDouble("Plocha Nad", area);
  line->SetExpression("Plocha", TKXExpression(FloatToStr(area, settings)));
  line->SetDouble("Prepoctena_plocha", room.coefficient * area);
  row.GetList("Jednotky")->Insert(line.release());
}

// A wear given in the file wins and sets the type to 1; otherwise the type is 0 and the wear
// follows from age and remaining life. Age 30 with 70 years remaining gives a total life of 100
// and a wear of 30 percent. Age and remaining life are stored in both cases, as kEmptyWord when
// missing.
void SetCsvApartmentWear(TKXDataObject& row, const TCsvApartmentUnit& unit) {
  const std::uint16_t age = unit.age.value_or(kEmptyWord);
  const std::uint16_t remaining = unit.remainingLife.value_or(kEmptyWord);
  row.SetByte("Opotrebeni.Opotrebeni typ", unit.wear ? 1 : 0);
  row.SetWord("Opotrebeni.Stari", age);
  row.SetWord("Opotrebeni.Dalsi zivotnost", remaining);
  if (unit.wear) {
    row.SetDouble("Opotrebeni.Opotrebeni", *unit.wear);
    return;
  }
  if (!unit.age || !unit.remainingLife) return;
  const int total = int(age) + int(remaining);
  // Two Words may add up beyond a Word; such a life is no life a building has.
  if (total >= kEmptyWord) return;
  row.SetWord("Opotrebeni.Celkova zivotnost", std::uint16_t(total));
  // Zero age with zero remaining life passes the checks above, so the division has to be guarded;
  // the total life is then stored as 0 and no wear is set.
  if (total != 0) row.SetDouble("Opotrebeni.Opotrebeni", double(age) * 100.0 / total);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept. The four functions below work the same way.
const TCsvCodeList& CsvCodeLists::Layout() {
  static const TCsvCodeList list{kCsvLayoutCodes, "dispozice"};
  return list;
}
const TCsvCodeList& CsvCodeLists::Heating() {
  static const TCsvCodeList list{kCsvHeatingCodes, "vytápění"_cp};
  return list;
}
const TCsvCodeList& CsvCodeLists::Condition() {
  static const TCsvCodeList list{kCsvConditionCodes, "technický stav"_cp};
  return list;
}
const TCsvCodeList& CsvCodeLists::Orientation() {
  static const TCsvCodeList list{kCsvOrientationCodes, "Orientace"};
  return list;
}
const TCsvCodeList& CsvCodeLists::ShareMethod() {
  static const TCsvCodeList list{kCsvShareCodes, "Způsob určení spoluvlastnického podílu"_cp};
  return list;
}

// The result -1 cannot collide with a code, as the numbers in the tables start at 0. The message
// quotes the field as it was passed in, not its upper-cased form.
int LookupCsvCode(const AnsiString& field, const TCsvCodeList& list, int lineIndex, std::vector<AnsiString>& messages) {
  AnsiString code = TrimCsvImportField(field);
  if (code.empty()) return -1;
  for (char& c : code) c = ToUpper(c);
  for (const TCsvCode* entry = list.codes; entry->code; ++entry)
    if (code == entry->code) return int(entry->number);
  messages.push_back("Na řádce "_cp + IntToStr(lineIndex) + " se nepodařilo načíst platný číselníkový údaj. Hodnota "_cp +
                     field + " se nenachází v číselníku "_cp + list.name + ".");
  return -1;
}

// The index in lines is passed on as the line number for messages, so skipped empty rows still
// count and the numbers keep matching the input.
TCsvApartmentUnitsFile ParseApartmentUnitsCsv(const std::vector<AnsiString>& lines, char decimalSeparator) {
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  TCsvApartmentUnitsFile file;
  for (std::size_t index = kCsvImportFirstLine; index < lines.size(); ++index)
    if (!IsCsvImportEmptyRow(lines[index]))
      file.units.push_back(ParseCsvApartmentLine(lines[index], int(index), settings, file.messages));
  return file;
}

// The caller owns the returned row; until the release at the end the unique_ptr frees it if
// something throws. Example for the price: areas 60, 10 and 4 give a floor area of 74 and a
// counted area of 60 + 5 + 2 = 67. At a unit price of 50000 that is 3350000; a garden of 20 at
// 1000 adds 20000 and a garage of 200000 brings the total to 3570000. The purchase price is stored
// but takes no part in this.
TKXDataObject* NewCsvApartmentUnit(const TCsvApartmentUnit& unit, char decimalSeparator) {
  const TFormatSettings settings = CsvImportNumberSettings(decimalSeparator);
  auto row = std::make_unique<TKXDataClassObject>(&DC_VECNA_THU);
  row->SetString("Cislo vchodu", unit.entrance);
  row->SetString("Cislo jednotky", unit.number);
  SetCsvApartmentDescription(*row, unit.description);
  if (unit.floor) {
    row->SetDword("Podlazi bytu", *unit.floor);
    if (const SelItem* text = FindSelItem(*unit.floor, ApartmentFloorChoices()); text && text->text)
      row->SetString("Podlazi txt", text->text);
  }
  // A missing code is -1 and becomes 4294967295 in the Dword; the same holds for heating,
  // orientation and share method below.
  row->SetDword("Typ bytu", std::uint32_t(unit.layout));
  if (const SelItem* text = FindSelItem(std::uint32_t(unit.layout), ApartmentDispositionChoices()); text && text->text)
    row->SetString("Dispozice txt", text->text);
  row->SetDword("Vytapeni", std::uint32_t(unit.heating));
  // This item is a Byte, so the missing code is replaced by kEmptyByte explicitly. The test is for
  // below zero because 0 is a real code here.
  row->SetByte("Technicky stav J", unit.condition < 0 ? kEmptyByte : std::uint8_t(unit.condition));
  row->SetDword("Orientace", std::uint32_t(unit.orientation));
  row->SetDword("Zpusob urceni podilu", std::uint32_t(unit.shareMethod));
  row->SetDouble("Jednotkova cena", unit.unitPrice);
  row->SetDouble("Kupni cena", unit.purchasePrice);
  row->SetWord("Rok celkove rekonstrukce J", unit.fullReconstruction.value_or(kEmptyWord));
  row->SetWord("Rok dilci rekonstrukce J", unit.partialReconstruction.value_or(kEmptyWord));
  // A year switches on the bit of its kind, and the part bits are kept whether or not a year was
  // read. A full reconstruction year with "KUC,DVE" gives 8 + 64 + 1 = 73.
  row->SetDword("Rekonstrukce J", unit.reconstructedParts | (unit.fullReconstruction ? kCsvFullReconstruction : 0) |
                                      (unit.partialReconstruction ? kCsvPartialReconstruction : 0));
  double floorArea = 0;
  double countedArea = 0;
  for (int room = 0; room < 3; ++room) {
    // Only an empty area is skipped; an area read as 0 still makes a room row.
    if (!unit.areas[room]) continue;
    AddCsvApartmentRoom(*row, kCsvApartmentRooms[room], *unit.areas[room], settings);
    floorArea += *unit.areas[room];
    countedArea += kCsvApartmentRooms[room].coefficient * *unit.areas[room];
  }
  row->SetDouble("Podlahova plocha", floorArea);
  row->SetDouble("Zapocitatelna plocha", countedArea);
  double total = countedArea * unit.unitPrice;
  row->SetDouble("Cena plochy jednotky", total);
  if (unit.gardenArea) {
    row->SetString("Predzahradka nazev", "předzahrádka"_cp);
    row->SetDouble("Predzahradka vymera", *unit.gardenArea);
  }
  // A garden price without an area is stored but adds nothing to the total, since there is nothing
  // to multiply it by.
  if (unit.gardenPrice) {
    row->SetDouble("Predzahradka jcena", *unit.gardenPrice);
    if (unit.gardenArea) {
      row->SetDouble("Predzahradka cena", *unit.gardenArea * *unit.gardenPrice);
      total += *unit.gardenArea * *unit.gardenPrice;
    }
  }
  for (const CsvParkingFlag& flag : kCsvParkingFlags)
    if (CsvTextHolds(unit.parking, flag.code)) row->SetBool(flag.item, true);
  row->SetWord("Pocet stani", unit.parkingPlaces.value_or(kEmptyWord));
  row->SetDouble("Cena garaze", unit.garagePrice.value_or(KX_NaN));
  // The garage price enters the total once, as read, whatever the number of places.
  if (unit.garagePrice) total += *unit.garagePrice;
  row->SetDouble("Cena celkem", total);
  SetCsvApartmentWear(*row, unit);
  // Costs of 0.1 or less count as none, and both items are left unset.
  if (unit.plannedCosts && *unit.plannedCosts > 0.1) {
    row->SetBool("IsRozpocet", true);
    row->SetDouble("Rozpocet", *unit.plannedCosts);
  }
  return row.release();
}

// The room check comes before the clearing, so a refused file leaves the existing units in place.
// Messages collected while parsing do not stop the import; showing them is up to the caller. The
// separator is used for the area expressions of the new rows.
bool ApplyApartmentUnitsCsv(TKXDataObject& overview, const TCsvApartmentUnitsFile& file, bool clearFirst,
                            char decimalSeparator, AnsiString& message) {
  TKXList* units = overview.GetList("Jednotky");
  if (!CsvImportListHasRoom(units, clearFirst, file.units.size(), message)) return false;
  if (clearFirst) units->Clear(true);
  for (const TCsvApartmentUnit& unit : file.units) units->Insert(NewCsvApartmentUnit(unit, decimalSeparator));
  return true;
}
