/*
 * Turns values of the appraisal into the codes, years, risk texts and owner records of the SPZ
 * format. The code functions depend on their argument alone and give a defined answer for unknown
 * input, while the risk and owner functions read data objects and leave them unchanged. The year
 * functions share one path: cut a run of digits from one end of the text, strip its leading zeros,
 * then complete the century.
 */
#include "services/banks/hs/spz/SpzCodes.h"

#include "services/banks/hs/spz/SpzEntries.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cctype>
#include <cstdlib>

namespace {

// The cast is needed because isdigit is undefined for negative values, which accented bytes become
// where char is signed.
bool IsSpzDigit(char c) { return std::isdigit(std::uint8_t(c)) != 0; }

// A run of digits as a year; a run beyond a 32-bit number is no year.
AnsiString SpzYearOfRun(const AnsiString& digits) {
  // The run comes without leading zeros, so more than ten digits cannot fit 32 bits, and ten or
  // fewer cannot overflow strtoll.
  if (digits.empty() || digits.size() > 10) return AnsiString();
  const long long value = std::strtoll(digits.c_str(), nullptr, 10);
  if (value == 0 || value > 2147483647LL) return AnsiString();
  long long year = value;
  // The order matters: 7 becomes 2007 and so misses the second test, while 20 becomes 1920 and 98
  // becomes 1998. From 100 on the number stays as it is.
  if (year < 20) year += 2000;
  if (year < 100) year += 1900;
  return std::to_string(year);
}

// Stripping first lets "0000000002005" pass the length limit as 2005. A run of zeros gives "0",
// which then counts as no year.
AnsiString SpzSignificantDigits(const AnsiString& run) {
  const std::size_t first = run.find_first_not_of('0');
  return first == AnsiString::npos ? AnsiString("0") : run.substr(first);
}

// How a risk's grade is judged: some count only at exactly 2, others from 4 up.
enum class SpzRiskTest { Equals2, AtLeast4 };

// One check: the grade at element of array is put to test, and when it passes, code and name go
// into the text.
struct SpzRiskRow {
  int code;
  const char* array;
  std::uint16_t element;
  SpzRiskTest test;
  const char* name;
};

// The checks in the order their codes are listed.
const SpzRiskRow spzRiskRows[] = {
    {2, "Rizika misto.%", 0, SpzRiskTest::AtLeast4, "zaplavova oblast"},
    {3, "Rizika pravo.%", 5, SpzRiskTest::Equals2, "zánik stavby"_cp},
    {4, "Rizika pravo.%", 4, SpzRiskTest::Equals2, "riziko přístupu"_cp},
    {5, "Rizika bremeno.%", 0, SpzRiskTest::AtLeast4, "věcná břemena"_cp},
    {6, "Rizika bremeno.%", 1, SpzRiskTest::Equals2, "předkupní právo"_cp},
    {7, "Rizika pravo.%", 0, SpzRiskTest::Equals2, "evidence v KN"},
    {8, "Rizika bremeno.%", 6, SpzRiskTest::Equals2, "ostatní rizika"_cp},
    {9, "Rizika misto.%", 6, SpzRiskTest::Equals2, "sociální rizika"_cp},
    {10, "Rizika misto.%", 2, SpzRiskTest::Equals2, "Hluk-vibrace"},
    {11, "Rizika misto.%", 1, SpzRiskTest::Equals2, "Znečištění"_cp},
    {12, "Rizika misto.%", 3, SpzRiskTest::Equals2, "Přírodní rizika"_cp},
    {13, "Rizika stav.%", 0, SpzRiskTest::AtLeast4, "Regulovaný nájemník"_cp},
    {14, "Rizika bremeno.%", 2, SpzRiskTest::Equals2, "Zástava"_cp},
    {15, "Rizika bremeno.%", 3, SpzRiskTest::Equals2, "Exekuce"},
};

// Codes and names grow together, so an empty names text marks the first entry for both. Codes are
// parted by "," and names by ", ".
void AppendSpzRisk(AnsiString& codes, AnsiString& names, int code, const char* name) {
  if (!names.empty()) {
    codes += ',';
    names += ", ";
  }
  codes += std::to_string(code);
  names += name;
}

}  // namespace

// The group of the type decides first; the single types below are reached only when their group
// has no code of its own. The result is a literal that the caller must not free.
const char* SpzPropertyTypeCode(std::uint16_t propertyType) {
  switch (PropertyTypeGroup(std::int16_t(propertyType))) {
    case 1: return "RD";
    case 2: return "B";
    case 3: return "N";
    case 4: return "IRCHATA";
    case 5: return "GAR";
    case 7:
    case 9: return "BD";
    case 6:
    case 15:
    case 16: return "P";
    case 12: return "JIN";
    default: break;
  }
  switch (propertyType) {
    case 83:
    case 85:
    case 173:
    case 174: return "BD";
    default: return "NONE";
  }
}

// Each set bit overwrites the one before. The codes do not rise with the bits: 0x30 has bits 4 and
// 5 set and gives 5, not 6. With none of the seven bits set the result is 0.
std::uint8_t SpzLoanPurposeCode(std::uint32_t purposeBits) {
  static const std::uint8_t codeOfBit[] = {1, 2, 3, 4, 6, 5, 6};
  std::uint8_t code = 0;
  for (int bit = 0; bit < 7; ++bit)
    if (purposeBits & (1u << bit)) code = codeOfBit[bit];
  return code;
}

// The loop stops at the lowest set bit: 0x06 gives 7 from bit 1 and ignores bit 2. Bits 6 and 7
// alone count as none.
std::uint8_t SpzUsageCode(std::uint8_t usageBits) {
  static const std::uint8_t codeOfBit[] = {1, 7, 5, 3, 8, 9};
  for (int bit = 0; bit < 6; ++bit)
    if (usageBits & (1u << bit)) return codeOfBit[bit];
  return 1;
}

// For example 0x14 has bits 2 and 4 set and gives 3.
std::uint8_t SpzLocationCode(std::uint8_t locationBits) {
  for (int bit = 0; bit < 6; ++bit)
    if (locationBits & (1u << bit)) return std::uint8_t(bit + 1);
  return 1;
}

// Every value outside 0, 3 and 4 gives 2, an empty byte included.
std::uint8_t SpzBuildingConditionCode(std::uint8_t condition) {
  switch (condition) {
    case 0: return 1;
    case 3:
    case 4: return 3;
    default: return 2;
  }
}

// The text must begin with a digit: "98/4" gives "1998", "rok 1998" nothing.
AnsiString LeadingYear(const AnsiString& text) {
  std::size_t end = 0;
  while (end < text.size() && IsSpzDigit(text[end])) ++end;
  return end == 0 ? AnsiString() : SpzYearOfRun(SpzSignificantDigits(text.substr(0, end)));
}

// The text must end with a digit: "12.3.07" gives "2007", but a blank or full stop after the year
// gives nothing.
AnsiString TrailingYear(const AnsiString& text) {
  std::size_t start = text.size();
  while (start > 0 && IsSpzDigit(text[start - 1])) --start;
  return start == text.size() ? AnsiString() : SpzYearOfRun(SpzSignificantDigits(text.substr(start)));
}

AnsiString SpzRiskText(TKXDataObject& risks) {
  AnsiString codes;
  AnsiString names;
  const auto place = [&risks](std::uint16_t element) { return risks.GetByte("Rizika misto.%", element); };
  // Code 1 sums up three grades that also have rows of their own. If only element 2 is 2, the text
  // is "1,10; negativní vlivy okolí, Hluk-vibrace".
  if (place(1) == 2 || place(2) == 2 || place(3) == 2) AppendSpzRisk(codes, names, 1, "negativní vlivy okolí"_cp);
  for (const SpzRiskRow& row : spzRiskRows) {
    const std::uint8_t value = risks.GetByte(row.array, row.element);
    // The two tests do not overlap: a grade of 4 fails Equals2, a grade of 2 fails AtLeast4, and 3
    // fails both.
    if (row.test == SpzRiskTest::Equals2 ? value == 2 : value >= 4) AppendSpzRisk(codes, names, row.code, row.name);
  }
  return names.empty() ? AnsiString() : codes + "; " + names;
}

// The result is never null. A null list, an index past its end or an item of another class gives a
// record whose ownership is marked empty, so the caller can write every slot alike.
std::unique_ptr<TKXDataClassObject> BuildSpzOwnerRecord(TKXList* owners, std::uint16_t index) {
  auto record = std::make_unique<TKXDataClassObject>(&DC_ADRESA);
  auto* entry = owners && index < owners->GetCount() ? dynamic_cast<TKXDataObject*>(owners->GetItem(index)) : nullptr;
  if (!entry) {
    record->SetByte("Vlastnictvi", kEmptyByte);
    return record;
  }
  // A first name, a surname or a company is enough to count as named.
  const bool named = !entry->GetString("Vlastnik.Jmeno").IsEmpty() ||
                     !entry->GetString("Vlastnik.Prijmeni").IsEmpty() ||
                     !entry->GetString("Vlastnik.Spolecnost").IsEmpty();
  if (!named) {
    record->SetByte("Vlastnictvi", kEmptyByte);
  } else {
    // The copy comes first, so that the name fields set below replace what it brought.
    if (TKXDataObject* owner = entry->GetDataObject("Vlastnik")) record->Assign(owner);
    const std::uint8_t ownership = std::uint8_t(entry->GetDword("TypVlastnictviCode"));
    // Ownership 1 is written under the entry's own "Nazev" in the surname field, with the first
    // name blanked.
    if (ownership == 1) {
      record->SetString("Jmeno", "");
      record->SetString("Prijmeni", entry->GetString("Nazev"));
    }
    const bool sole = entry->GetQword("Podil 1") == 1 && entry->GetQword("Podil 2") == 1;
    // Ownership 2 gives 3 whatever the share; otherwise 1/1 gives 1 and, for example, 1/2 gives 2.
    record->SetByte("Vlastnictvi", ownership == 2 ? 3 : (sole ? 1 : 2));
  }
  record->SetString("ICO", RemoveSlashes(entry->GetString("Vlastnik.ICO")));
  return record;
}
