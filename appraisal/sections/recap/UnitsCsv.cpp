/*
 * Writes the overview of units as an 18-field CSV file and reads prices back from such a file.
 * Export walks the unit kinds in order and writes one line per unit. Import indexes the overview's
 * units by kind letter, building, number and floor, splits the bytes into records, checks one
 * record completely and applies it before reading the next. The first bad record therefore ends
 * the import with a message, while the records before it stay applied. The field order is shared
 * by the header, the writer and the reader, so a change to one must be made in all three.
 */
#include "appraisal/sections/recap/UnitsCsv.h"

#include "appraisal/sections/recap/DevelopmentUnits.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kUnitsCsvFieldCount = 18;
// The kind letter, building, unit number and floor, which together find the unit.
constexpr int kUnitsCsvKeyFields = 4;
// The three prices the import reads: fields 16, 17 and 18.
constexpr int kUnitsCsvFirstPrice = 15;

const char* const kUnitsCsvFieldNames[kUnitsCsvFieldCount] = {
    "Druh",
    "Objekt",
    "Číslo bytu"_cp,
    "Podlaží"_cp,
    "Plocha jednotky",
    "Plocha sklepa",
    "Plocha balkonů/teras"_cp,
    "Plocha předzahrádky"_cp,
    "Celková plocha"_cp,
    "Započitatelná plocha"_cp,
    "Reprodukční cena"_cp,
    "Věcná hodnota stávající"_cp,
    "Věcná hodnota budoucí"_cp,
    "Porovnávací hodnota"_cp,
    "Výnosová hodnota"_cp,
    "Kupní cena"_cp,
    "NHZP současná"_cp,
    "NHZP budoucí"_cp,
};

}  // namespace

const AnsiString& UnitsCsvHeader() {
  static const AnsiString header = [] {
    AnsiString line;
    for (int i = 0; i < kUnitsCsvFieldCount; ++i) line += AnsiString(i ? ";" : "") + kUnitsCsvFieldNames[i];
    return line;
  }();
  return header;
}

namespace {

constexpr const char* kUnitsCsvSeparator = ";";
constexpr const char* kUnitsCsvLineEnd = "\r\n";

// These are the characters that would otherwise end the field or the line, or open a quotation,
// when the file is read back.
bool UnitsCsvNeedsQuotes(const AnsiString& text) { return text.find_first_of(";\"\r\n") != AnsiString::npos; }

// The areas of a line: the unit's, or for a garage place its one area and three zeros.
void WriteUnitsCsvAreas(TStream& stream, TUnitKind kind, TKXDataObject& unit) {
  // A garage place of 12 m² writes 12 in fields 5, 9 and 10 and 0 in fields 6 to 8.
  const bool garage = kind == TUnitKind::garages;
  WriteCsvNumberField(stream, unit.GetDouble("Plocha"), 2, kUnitsCsvSeparator);
  for (const char* item : {"Plocha sklep", "Plocha balkon", "Plocha zahrada"})
    WriteCsvNumberField(stream, garage ? 0.0 : unit.GetDouble(item), 2, kUnitsCsvSeparator);
  for (const char* item : {"Upravena plocha", "Zapocitatelna plocha"})
    WriteCsvNumberField(stream, unit.GetDouble(garage ? "Plocha" : item), 2, kUnitsCsvSeparator);
}

void WriteUnitsCsvLine(TStream& stream, TUnitKind kind, TKXDataObject& unit) {
  WriteCsvTextField(stream, AnsiString(1, UnitKindInfo(kind).letter), kUnitsCsvSeparator);
  WriteCsvTextField(stream, AnsiString(unit.GetString("Objekt")), kUnitsCsvSeparator);
  WriteCsvTextField(stream, AnsiString(unit.GetString("Cislo")), kUnitsCsvSeparator);
  WriteCsvIntField(stream, unit.GetInt8("Podlazi"), kUnitsCsvSeparator);
  WriteUnitsCsvAreas(stream, kind, unit);
  // The order must match the field names from "Reprodukční cena" on. These values are written
  // without decimals, so a price of 1234.56 leaves as 1235 and an import of the same file stores
  // 1235.
  const char* values[] = {"RC", "VHS", "VHB", "UC", "CV", "KupniCena", "OCS", "OCB"};
  // Compares pointers, not text: item is a copy of the array's own element, so only the eighth
  // value gets the line end.
  for (const char* item : values)
    WriteCsvNumberField(stream, unit.GetDouble(item), 0, item == values[7] ? kUnitsCsvLineEnd : kUnitsCsvSeparator);
}

// A line of the file with the number of the physical line it starts on.
struct UnitsCsvRecord {
  // A view into the imported bytes, which must outlive the records.
  std::string_view text;
  int line = 0;
};

// Splits the file into lines: CR LF, CR or LF end a line, except inside quotes, and the first
// line (the header, whatever it holds) is left out. Empty lines are left out too.
std::vector<UnitsCsvRecord> SplitUnitsCsv(std::string_view bytes) {
  std::vector<UnitsCsvRecord> records;
  std::size_t start = 0;
  int line = 1;
  int recordLine = 1;
  bool quoted = false;
  bool header = true;
  auto finish = [&](std::size_t end) {
    if (!header && end > start) records.push_back({bytes.substr(start, end - start), recordLine});
    header = false;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // Quotes in the header are ignored, so an unpaired one there cannot swallow the lines below
    // it. A doubled quote toggles twice and leaves the state as it was.
    if (c == '"' && !header) quoted = !quoted;
    if (c != '\r' && c != '\n') continue;
    const std::size_t end = i;
    // CR LF is stepped over as one line end; otherwise the line number would rise by two.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    // Counted inside quotes as well, so the number in a message matches the physical line even
    // after a field that spans several.
    ++line;
    if (quoted) continue;
    finish(end);
    start = i + 1;
    recordLine = line;
  }
  // Takes the last line when the file does not finish with a line end.
  finish(bytes.size());
  return records;
}

AnsiString UnitsCsvQuoted(const AnsiString& text) {
  // Keeps the message readable when a field is very long; only the first 40 characters are quoted.
  constexpr std::size_t shown = 40;
  return "„"_cp + (text.size() > shown ? text.substr(0, shown) + "…"_cp : text) + "“"_cp;
}

// The field index counts from 0, so 3 is the floor, which has its own wording because it must be a
// whole number.
AnsiString UnitsCsvProblem(TCsvField result, int field, const AnsiString& text) {
  const AnsiString name = UnitsCsvQuoted(kUnitsCsvFieldNames[field]);
  switch (result) {
    case TCsvField::missing: return "chybí pole "_cp + name;
    case TCsvField::tooLong:
      return "pole "_cp + name + " je delší než "_cp + IntToStr(unsigned(kUnitsCsvMaxField)) + " znaků"_cp;
    case TCsvField::badQuotes: return "pole "_cp + name + " má chybné uvozovky"_cp;
    case TCsvField::notANumber:
      return field == 3 ? "podlaží "_cp + UnitsCsvQuoted(text) + " není celé číslo"_cp
                        : "pole "_cp + name + " obsahuje "_cp + UnitsCsvQuoted(text) + ", což není číslo"_cp;
    case TCsvField::read: break;
  }
  return {};
}

AnsiString UnitsCsvLineMessage(int line, const AnsiString& problem) {
  return "Aktualizace přehledu jednotek skončila na řádku "_cp + IntToStr(line) + " souboru CSV: "_cp + problem +
         ". Řádky před ním jsou převzaty."_cp;
}

AnsiString UnitsCsvTooLargeMessage() {
  return "Soubor je větší než "_cp + IntToStr(unsigned(kUnitsCsvMaxSize >> 20)) +
         " MB, přehled jednotek z něj nelze aktualizovat."_cp;
}

struct UnitsCsvUpdate {
  TKXDataObject* unit;
  TUnitKind kind;
  double prices[3];
};

bool UnitsCsvKindOfLetter(const AnsiString& letter, TUnitKind& kind) {
  for (TUnitKind candidate : kUnitKinds) {
    if (letter.size() == 1 && letter[0] == UnitKindInfo(candidate).letter) {
      kind = candidate;
      return true;
    }
  }
  return false;
}

// Reads one line; a line that names no unit of the overview gives no update. False with the
// problem's text.
bool ReadUnitsCsvRecord(const TOverviewUnits& units, std::string_view text, std::optional<UnitsCsvUpdate>& update,
                        AnsiString& problem) {
  TCsvRest rest{text};
  AnsiString keys[3];
  for (int field = 0; field < 3; ++field) {
    if (const TCsvField result = ReadCsvTextField(rest, keys[field]); result != TCsvField::read) {
      problem = UnitsCsvProblem(result, field, keys[field]);
      return false;
    }
  }
  int floor = 0;
  AnsiString floorText;
  if (const TCsvField result = ReadCsvIntField(rest, floor, floorText); result != TCsvField::read) {
    problem = UnitsCsvProblem(result, 3, floorText);
    return false;
  }
  TKXDataObject* unit = units.FindOverviewUnit(keys[0], keys[1], keys[2], floor);
  TUnitKind kind = TUnitKind::flats;
  // A line for an unknown unit is passed over without reading its remaining fields, so errors
  // there are not reported. Its floor has already been parsed and must be a number even so.
  if (!unit || !UnitsCsvKindOfLetter(keys[0], kind)) return true;
  UnitsCsvUpdate read{unit, kind, {}};
  // All fourteen numbers are parsed although only the last three are kept, so a bad area or value
  // also stops the line.
  for (int field = kUnitsCsvKeyFields; field < kUnitsCsvFieldCount; ++field) {
    double value = 0;
    AnsiString valueText;
    if (const TCsvField result = ReadCsvNumberField(rest, value, valueText); result != TCsvField::read) {
      problem = UnitsCsvProblem(result, field, valueText);
      return false;
    }
    if (field >= kUnitsCsvFirstPrice) read.prices[field - kUnitsCsvFirstPrice] = value;
  }
  // A separator after the eighteenth field announces one more, empty field, so a line with a
  // trailing ";" is refused too.
  if (!rest.ended) {
    problem = "je na něm víc než "_cp + IntToStr(kUnitsCsvFieldCount) + " polí"_cp;
    return false;
  }
  // Set only after the whole line has passed, so a unit never receives part of a line's prices.
  update = read;
  return true;
}

// Both NHZP prices are stored as read and again without VAT, so the pairs stay in step; the
// purchase price has no such second item.
void ApplyUnitsCsvUpdate(TKXDataObject& overview, const UnitsCsvUpdate& update) {
  TKXDataObject& unit = *update.unit;
  const double rate = UnitVatRate(overview, update.kind, unit);
  unit.SetDouble("KupniCena", update.prices[0]);
  unit.SetDouble("OCS", update.prices[1]);
  unit.SetDouble("OCSDPH", PriceWithoutVat(update.prices[1], rate));
  unit.SetDouble("OCB", update.prices[2]);
  unit.SetDouble("OCBDPH", PriceWithoutVat(update.prices[2], rate));
}

// Takes the field's raw text: quoted up to the closing quote (a doubled quote is one quote),
// else up to the next ";".
TCsvField TakeCsvField(TCsvRest& rest, AnsiString& field) {
  field.clear();
  // The flag separates an empty last field from a missing one: "a;" yields "a", then an empty
  // field, and only the third call reports missing.
  if (rest.ended) return TCsvField::missing;
  std::string_view& text = rest.text;
  // From "a""b";c the field becomes a"b and c remains for the next call.
  if (!text.empty() && text.front() == '"') {
    std::size_t i = 1;
    for (;; ++i) {
      if (i >= text.size()) return TCsvField::badQuotes;
      if (text[i] != '"') {
        field += text[i];
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        break;
      }
      // Tested while the field grows, so an overlong quoted field stops early; a doubled quote
      // counts as one character.
      if (field.size() > kUnitsCsvMaxField) return TCsvField::tooLong;
    }
    text.remove_prefix(i + 1);
    if (text.empty()) {
      rest.ended = true;
    } else if (text.front() == ';') {
      text.remove_prefix(1);
    } else {
      // After the closing quote only a separator or the end of the record may follow.
      return TCsvField::badQuotes;
    }
    return TCsvField::read;
  }
  const std::size_t end = text.find(';');
  // Without a separator end is npos, and substr then takes the whole remainder.
  const std::string_view raw = text.substr(0, end);
  if (raw.size() > kUnitsCsvMaxField) return TCsvField::tooLong;
  field.assign(raw);
  if (end == std::string_view::npos) {
    text = {};
    rest.ended = true;
  } else {
    text.remove_prefix(end + 1);
  }
  return TCsvField::read;
}

}  // namespace

void WriteCsvTextField(TStream& stream, const AnsiString& text, const char* terminator) {
  AnsiString field;
  if (UnitsCsvNeedsQuotes(text)) {
    field = "\"";
    for (char c : text) field += c == '"' ? AnsiString("\"\"") : AnsiString(1, c);
    field += "\"";
  } else {
    field = text;
  }
  field += terminator;
  stream.WriteBuffer(field.data(), field.size());
}

void WriteCsvIntField(TStream& stream, int value, const char* terminator) {
  const AnsiString field = IntToStr(value) + terminator;
  stream.WriteBuffer(field.data(), field.size());
}

void WriteCsvNumberField(TStream& stream, double value, int decimals, const char* terminator) {
  const AnsiString field = FloatToStrF(value, ffFixed, 15, decimals) + terminator;
  stream.WriteBuffer(field.data(), field.size());
}

TCsvField ReadCsvTextField(TCsvRest& rest, AnsiString& field) { return TakeCsvField(rest, field); }

TCsvField ReadCsvIntField(TCsvRest& rest, int& value, AnsiString& text) {
  const TCsvField result = TakeCsvField(rest, text);
  if (result != TCsvField::read) return result;
  return TryStrToInt(text, value) ? TCsvField::read : TCsvField::notANumber;
}

TCsvField ReadCsvNumberField(TCsvRest& rest, double& value, AnsiString& text) {
  const TCsvField result = TakeCsvField(rest, text);
  if (result != TCsvField::read) return result;
  // The spelling "NAN" stands for an empty value and is matched exactly, before the general
  // conversion. Importing it overwrites the stored price with an empty one.
  if (text == "NAN") {
    value = KX_NaN;
    return TCsvField::read;
  }
  // Infinities and other spellings of NaN that might convert are refused, so NaN enters only
  // through the branch above.
  return TryStrToFloat(text, value) && std::isfinite(value) ? TCsvField::read : TCsvField::notANumber;
}

// Holds pointers to the overview's own units, so the index is valid only while those units exist.
TOverviewUnits::TOverviewUnits(TKXDataObject& overview) {
  for (TUnitKind kind : kUnitKinds) {
    TKXList* units = UnitList(overview, kind);
    for (int i = 0; units && i < units->GetCount(); ++i) {
      TKXDataObject* unit = UnitAt(overview, kind, i);
      if (!unit) continue;
      units_.emplace(std::make_tuple(UnitKindInfo(kind).letter, AnsiString(unit->GetString("Objekt")),
                                     AnsiString(unit->GetString("Cislo")), int(unit->GetInt8("Podlazi"))),
                     unit);
    }
  }
}

TKXDataObject* TOverviewUnits::FindOverviewUnit(const AnsiString& letter, const AnsiString& building,
                                                const AnsiString& number, int floor) const {
  // Guards letter[0] against an empty text and keeps a longer text from matching by its first
  // character.
  if (letter.size() != 1) return nullptr;
  const auto found = units_.find(std::make_tuple(letter[0], building, number, floor));
  return found == units_.end() ? nullptr : found->second;
}

void WriteUnitsCsv(TStream& stream, TKXDataObject& overview) {
  const AnsiString header = UnitsCsvHeader() + kUnitsCsvLineEnd;
  stream.WriteBuffer(header.data(), header.size());
  for (TUnitKind kind : kUnitKinds) {
    TKXList* units = UnitList(overview, kind);
    for (int i = 0; units && i < units->GetCount(); ++i)
      if (TKXDataObject* unit = UnitAt(overview, kind, i)) WriteUnitsCsvLine(stream, kind, *unit);
  }
}

bool ImportUnitsCsv(std::string_view bytes, TKXDataObject& overview, AnsiString& message) {
  if (bytes.size() > kUnitsCsvMaxSize) {
    message = UnitsCsvTooLargeMessage();
    return false;
  }
  // Built once for the whole import; this holds because the updates change prices only, never the
  // items that form the key.
  const TOverviewUnits units(overview);
  for (const UnitsCsvRecord& record : SplitUnitsCsv(bytes)) {
    std::optional<UnitsCsvUpdate> update;
    AnsiString problem;
    if (!ReadUnitsCsvRecord(units, record.text, update, problem)) {
      message = UnitsCsvLineMessage(record.line, problem);
      return false;
    }
    if (update) ApplyUnitsCsvUpdate(overview, *update);
  }
  return true;
}

bool ImportUnitsCsvFile(const AnsiString& path, TKXDataObject& overview, AnsiString& message) {
  // The open mode denies nothing to other programs, so a file still open elsewhere can be read if
  // that program allows it.
  TFileStream file(path, fmOpenRead | fmShareDenyNone);
  const std::int64_t size = file.GetSize();
  // Checked before the buffer is allocated; ImportUnitsCsv tests the limit again for callers that
  // pass bytes directly.
  if (size < 0 || std::uint64_t(size) > kUnitsCsvMaxSize) {
    message = UnitsCsvTooLargeMessage();
    return false;
  }
  AnsiString bytes(std::size_t(size), '\0');
  // An empty file skips the read, yields no records and counts as a successful import that changes
  // nothing.
  if (size > 0) file.ReadBuffer(bytes.data(), bytes.size());
  return ImportUnitsCsv(bytes, overview, message);
}

void ExportUnitsCsvFile(const AnsiString& path, TKXDataObject& overview) {
  // The lines are gathered in memory first, so an exception while composing them leaves an
  // existing file at the path untouched.
  TMemoryStream stream;
  WriteUnitsCsv(stream, overview);
  stream.SaveToFile(path);
}
