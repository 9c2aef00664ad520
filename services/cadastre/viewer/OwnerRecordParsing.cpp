/*
 * Takes the comma-separated text of one owner apart into the name, address and country fields of a
 * person record. ParseOwnerRecord cuts the text at its commas, decides by the number of parts and
 * by where a postcode stands which part is the town, the part of town or the country, and hands
 * the pieces to SplitPersonName, ParseStreetLine and ParseTownLine. These write straight into the
 * record and share no state. The town line has to be stored before the part of town, because the
 * part is appended to the town read back from the record.
 */
#include "services/cadastre/viewer/OwnerRecords.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// A record has at most this many parts; one with more commas counts as a record of six parts.
constexpr std::size_t kOwnerRecordMaxParts = 6;
// Searched for byte by byte in the record, so it has to be in the same code page 1250 as the
// record's text.
const char* const kCancelledResidence = "Zrušen pobyt na území ČR"_cp;
const char* const kUnexpectedOwnerRecord = "Neočekávaný formát záznamu vlastníka: \r\n"_cp;
const char* const kOwnerRecordCaption = "Zpráva programu Taxaro"_cp;

// Both lists are compared with the upper-cased word, so a new entry has to be written in capitals,
// including its dots.
constexpr std::array<std::string_view, 16> kTitlesBeforeName{
    "BC.", "BCA.", "ING.", "MGR.", "PHDR.", "JUDR.", "RNDR.", "RSDR.",
    "PHARMDR.", "THDR.", "THLIC.", "MUDR.", "MDDR.", "MVDR.", "DOC.", "PROF."};
constexpr std::array<std::string_view, 13> kTitlesAfterName{
    "DIS.", "DIS", "MBA", "BBA", "MPA", "DBA", "LL.M.", "PH.D.", "PH.D", "CSC.", "DRSC.", "AK.", "MAL."};

AnsiString OwnerTextTrimmed(std::string_view text) {
  // Just these four characters count as blank; a no-break space of code page 1250 (0xA0) stays in
  // the text.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return AnsiString(text);
}

// Titles are plain ASCII: the rest of code page 1250 keeps its case.
AnsiString AsciiUpper(AnsiString text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

bool ListHolds(const auto& titles, const AnsiString& word) {
  return std::find(titles.begin(), titles.end(), std::string_view(word)) != titles.end();
}

void AppendTitle(AnsiString& titles, const AnsiString& title) {
  if (!titles.empty()) titles += ", ";
  titles += title;
}

bool EndsWith(const AnsiString& text, std::string_view end) {
  return text.size() >= end.size() && std::string_view(text).substr(text.size() - end.size()) == end;
}

// The record's parts, trimmed; count is how many there are, also beyond the parts kept.
std::vector<AnsiString> OwnerRecordParts(const AnsiString& text, std::size_t& count) {
  std::vector<AnsiString> parts;
  // Ends as the number of commas plus one, so an empty text still counts as one empty part.
  count = 0;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    ++count;
    if (parts.size() < kOwnerRecordMaxParts)
      parts.push_back(OwnerTextTrimmed(std::string_view(text).substr(from, comma == AnsiString::npos ? AnsiString::npos
                                                                                                       : comma - from)));
    if (comma == AnsiString::npos) break;
    // After a trailing comma this equals the text's length, where find gives npos and substr is
    // still valid: the last part is then empty.
    from = comma + 1;
  }
  return parts;
}

}  // namespace

bool StartsWithNumber(const AnsiString& text) {
  int value = 0;
  // The digits have to stand together: "11000 Praha" is tested as "11000" and passes, "110 00
  // Praha" is tested as "110 0" and fails.
  return TryStrToInt(text.substr(0, 5), value);
}

void SplitPersonName(const AnsiString& source, TKXDataObject& person) {
  // An empty name leaves the four fields untouched instead of writing empty texts.
  if (source.empty()) return;
  AnsiString text = source;
  AnsiString before;
  AnsiString after;
  // Titles are taken from the end; a lone word stays the name, whatever it looks like.
  for (std::size_t blank = text.rfind(' '); blank != AnsiString::npos; blank = text.rfind(' ')) {
    // "Novák Jan Ing. CSc." gives "CSc." to the titles after the name, then "Ing." to those before
    // it, and stops at "Jan". An unlisted word ending in a dot counts as a title after the name.
    const AnsiString word = text.substr(blank + 1);
    const AnsiString upper = AsciiUpper(word);
    if (ListHolds(kTitlesBeforeName, upper))
      AppendTitle(before, word);
    else if (ListHolds(kTitlesAfterName, upper) || EndsWith(word, "."))
      AppendTitle(after, word);
    else
      break;
    // Cuts the title off together with its blank, so each pass shortens the text and the loop
    // ends.
    text.erase(blank);
  }
  text = OwnerTextTrimmed(text);
  AnsiString surname;
  // The first word is the surname. A lone word skips this step and is stored as "Jmeno" with an
  // empty "Prijmeni".
  if (const std::size_t blank = text.find(' '); blank != AnsiString::npos) {
    surname = OwnerTextTrimmed(std::string_view(text).substr(0, blank));
    text.erase(0, blank + 1);
  }
  AnsiString firstName = text;
  if (const std::size_t blank = text.find(' '); blank != AnsiString::npos) {
    firstName = OwnerTextTrimmed(std::string_view(text).substr(0, blank));
    const AnsiString rest = text.substr(blank + 1);
    // "Nováková Svobodová Jana": a second feminine surname before the first name.
    if (EndsWith(firstName, "á"_cp)) {
      surname += " " + firstName;
      firstName = rest;
    } else {
      firstName += " " + rest;
    }
  }
  person.SetString("Titul pred", before);
  person.SetString("Titul za", after);
  person.SetString("Jmeno", firstName);
  person.SetString("Prijmeni", surname);
}

void ParseStreetLine(const AnsiString& source, TKXDataObject& person) {
  const AnsiString text = OwnerTextTrimmed(source);
  AnsiString street;
  AnsiString number;
  // The last blank separates the number, so a street of several words stays whole: "Nová cesta
  // 12/3" gives "Nová cesta" and "12/3".
  if (const std::size_t blank = text.rfind(' '); blank != AnsiString::npos) {
    street = OwnerTextTrimmed(std::string_view(text).substr(0, blank));
    number = text.substr(blank + 1);
  } else if (StartsWithNumber(text)) {
    number = text;
  } else {
    street = text;
  }
  // "12/3" is stored as "CP" 12 and "CO" 3; without a slash "CO" is not written.
  if (const std::size_t slash = number.find('/'); slash != AnsiString::npos) {
    person.SetString("CP", number.substr(0, slash));
    person.SetString("CO", number.substr(slash + 1));
  } else {
    person.SetString("CP", number);
  }
  // "č. p. 15": a house number without a street.
  if (street != "č. p."_cp && street != "č. ev."_cp) person.SetString("Ulice", street);
}

void ParseTownLine(const AnsiString& source, TKXDataObject& person) {
  const AnsiString text = OwnerTextTrimmed(source);
  const std::size_t blank = text.find(' ');
  // The first word is a postcode only if it is all digits. In "Praha 5" it is not, so the whole
  // text becomes the town. The test for a blank past the start matters because all_of is true for
  // an empty range.
  const bool postcode = blank != AnsiString::npos && blank > 0 &&
                        std::all_of(text.begin(), text.begin() + std::ptrdiff_t(blank),
                                    [](char c) { return c >= '0' && c <= '9'; });
  if (postcode) {
    person.SetString("PSC", text.substr(0, blank));
    person.SetString("Mesto", OwnerTextTrimmed(std::string_view(text).substr(blank + 1)));
  } else {
    person.SetString("Mesto", text);
  }
}

void ParseOwnerRecord(const AnsiString& text, TKXDataObject& person) {
  std::size_t count = 0;
  const std::vector<AnsiString> parts = OwnerRecordParts(text, count);
  const auto part = [&](std::size_t number) { return number <= parts.size() ? parts[number - 1] : AnsiString(); };
  // Such a record has no address: the remark itself is stored as the town, and no message is
  // shown.
  if (count == 2 && part(2).find(kCancelledResidence) != AnsiString::npos) {
    SplitPersonName(part(1), person);
    person.SetString("Mesto", part(2));
    return;
  }
  AnsiString partOfTown;
  AnsiString town;
  AnsiString country;
  bool expected = true;
  // Four parts are ambiguous, so the postcode decides: "Novák Jan, Dlouhá 12/3, Libeň, 18000
  // Praha" ends with the town, while "Novák Jan, Dlouhá 12/3, 81101 Bratislava, Slovensko" ends
  // with the country.
  if (count == 5) {
    partOfTown = part(3);
    town = part(4);
    country = part(5);
  } else if (count == 4 && StartsWithNumber(part(4))) {
    partOfTown = part(3);
    town = part(4);
  } else if (count == 4) {
    town = part(3);
    country = part(4);
  } else if (count == 3 && StartsWithNumber(part(3))) {
    town = part(3);
  } else {
    expected = false;
  }
  // The message does not end the work: name and street are still stored, and the town is written
  // as an empty text.
  if (!expected)
    ShowMessageBox(kUnexpectedOwnerRecord + text + "\r\n", kOwnerRecordCaption, MB_OK | MB_ICONINFORMATION);
  SplitPersonName(part(1), person);
  ParseStreetLine(part(2), person);
  ParseTownLine(town, person);
  // Reads back the town that ParseTownLine has just stored: "Praha" with the part "Libeň" becomes
  // "Praha - Libeň".
  if (!partOfTown.empty()) person.SetString("Mesto", AnsiString(person.GetString("Mesto").c_str()) + " - " + partOfTown);
  if (!country.empty()) person.SetString("Stat", country);
}
