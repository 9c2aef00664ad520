/*
 * Builds the display texts of a journal entry and answers the date questions of the journal's
 * filter. The line builders read their items through PersonItem, which turns a missing record into
 * empty texts, and join the filled ones, while the commas between the groups are written
 * regardless. Nothing here changes the record it is given or keeps state between calls.
 */
#include "services/protocols/journal/JournalTexts.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cctype>

namespace {

AnsiString PersonItem(TKXDataObject* record, const char* item) {
  return record ? AnsiString(record->GetString(item)) : AnsiString();
}

AnsiString TrimBlanks(const AnsiString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

// "CP", then "/" and "CO" when both are there.
AnsiString HouseNumbers(TKXDataObject* record) {
  // A "CP" of 12 and a "CO" of 3 give "12/3".
  AnsiString numbers = PersonItem(record, "CP");
  const AnsiString orientation = PersonItem(record, "CO");
  if (!numbers.empty() && !orientation.empty()) numbers += "/" + orientation;
  return numbers;
}

void AppendWith(AnsiString& line, const AnsiString& part, const char* after) {
  if (!part.empty()) line += part + after;
}

}  // namespace

// The blank between the names and two of the commas are written even around empty items, so a null
// person gives ", ," after trimming.
AnsiString FormatClientLine(TKXDataObject* person) {
  AnsiString line;
  AppendWith(line, PersonItem(person, "Osloveni"), " ");
  AppendWith(line, PersonItem(person, "Titul pred"), " ");
  line += PersonItem(person, "Jmeno") + " " + PersonItem(person, "Prijmeni");
  const AnsiString after = PersonItem(person, "Titul za");
  if (!after.empty()) line += " " + after;
  line += ", ";
  AppendWith(line, PersonItem(person, "Spolecnost"), ", ");
  AppendWith(line, PersonItem(person, "Ulice"), " ");
  line += HouseNumbers(person);
  line += ", ";
  AppendWith(line, PersonItem(person, "PSC"), " ");
  line += PersonItem(person, "Mesto");
  return TrimBlanks(line);
}

AnsiString FormatPropertyLine(TKXDataObject* address) {
  AnsiString line;
  AppendWith(line, PersonItem(address, "Ulice"), " ");
  line += HouseNumbers(address);
  line += ", ";
  AppendWith(line, PersonItem(address, "PSC"), " ");
  line += PersonItem(address, "Mesto");
  return line;
}

AnsiString EntryStateText(TKXDataObject& entry) {
  AnsiString state;
  // An entry that is printed and confirmed gives "V P ", with the blank at its end kept.
  if (entry.GetBool("Vytisknuto")) state += "V ";
  if (entry.GetBool("Odesláno"_cp)) state += "O ";
  if (entry.GetBool("Potvrzeno")) state += "P ";
  if (entry.GetBool("Zálohováno"_cp)) state += "Z";
  return state;
}

std::uint16_t EntryYear(TKXDataObject& entry) {
  AnsiString date = entry.GetString("Datum provedení"_cp);
  const std::size_t point = date.rfind('.');
  // "12.5.2024" leaves "2024"; a text without a point is tried whole.
  if (point != AnsiString::npos) date = date.substr(point + 1);
  // Five digits at most keep the sum below 100000, so it cannot overflow before the test against
  // 65535.
  if (date.empty() || date.size() > 5) return 0;
  std::uint32_t year = 0;
  for (char c : date) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    year = year * 10 + std::uint32_t(c - '0');
  }
  return year <= 0xFFFF ? std::uint16_t(year) : 0;
}

bool IsEntryInDateRange(TKXDataObject& entry, const AnsiString& from, const AnsiString& to) {
  TKXDateTime date, start, end;
  date.DateFromString(entry.GetString("Datum provedení"_cp), edfAny);
  start.DateFromString(TKXString(from), edfAny);
  end.DateFromString(TKXString(to), edfAny);
  // Both bounds belong to the range: only a start after the date or an end before it rules the
  // entry out.
  return !(start - date > 0) && !(date - end > 0);
}
