/*
 * Splits a building number such as "10,12-14" into its separate part numbers and stores them as
 * child records of the building. The parser takes one comma-separated piece at a time, appends to
 * a shared result and stops at the first piece it cannot read, keeping what came before. The
 * rebuild empties the old parts first, so it can be run again after each change of "CPAll".
 */
#include "appraisal/identification/deeds/BuildingParts.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>

namespace {

// Building numbers have at most five digits; a larger one, which would also let a range make
// millions of parts, counts as no number.
constexpr std::uint32_t kHighestBuildingPart = 99999;

// The whole token must be digits: from_chars skips no spaces and takes no sign for an unsigned
// type, and the check of rest refuses "12a". The number may already be changed when false comes
// back.
bool ReadPartNumber(std::string_view token, std::uint32_t& number) {
  if (token.empty()) return false;
  const auto [rest, error] = std::from_chars(token.data(), token.data() + token.size(), number);
  return error == std::errc() && rest == token.data() + token.size() && number <= kHighestBuildingPart;
}

// One number or range from position on; position moves past the "," that ends it, or to npos.
bool ReadNextPart(std::string_view text, std::size_t& position, BuildingPartsParse& parse) {
  const std::size_t dash = text.find('-', position);
  const std::size_t comma = text.find(',', position);
  // npos is the largest value, so the minimum is whichever sign comes first. In "10,12-14" the
  // comma at 2 beats the dash at 5, and the first piece is "10", not a range.
  const std::size_t end = std::min(dash, comma);
  const std::string_view first = text.substr(position, end == std::string_view::npos ? text.npos : end - position);
  std::uint32_t start = 0;
  if (!ReadPartNumber(first, start)) {
    parse.failed = true;
    if (!first.empty()) parse.message = "Chybně zadané číslo:"_cp + AnsiString(first);
    return false;
  }
  std::uint32_t last = start;
  std::size_t next = comma;
  if (end != std::string_view::npos && end == dash) {
    next = text.find(',', dash + 1);
    const std::string_view second =
        text.substr(dash + 1, next == std::string_view::npos ? text.npos : next - dash - 1);
    if (!ReadPartNumber(second, last)) {
      parse.failed = true;
      parse.message = "Nesprávně zadaný rozsah "_cp + AnsiString(first) + "-" + AnsiString(second);
      return false;
    }
    // Equal ends pass, so "5-5" gives the single part 5; "14-12" stops here.
    if (last < start) {
      parse.failed = true;
      parse.message =
          "Číslo části budovy v rozsahu nalevo musí být menší než číslo části budovy v rozsahu napravo"_cp;
      parse.warning = true;
      return false;
    }
  }
  for (std::uint32_t part = start; part <= last; ++part) parse.parts.push_back(part);
  // A comma at the very end leaves position at the text's length, so the next call reads an empty
  // token and fails without a message.
  position = next == std::string_view::npos ? next : next + 1;
  return true;
}

}  // namespace

BuildingPartsParse ParseBuildingParts(const char* text) {
  BuildingPartsParse parse;
  const std::string_view all(text ? text : "");
  std::size_t position = 0;
  while (position != std::string_view::npos && ReadNextPart(all, position, parse)) {
  }
  return parse;
}

BuildingPartsParse RebuildBuildingParts(TKXDataObject& building) {
  const TKXString number = building.GetString("CPAll");
  TKXList* parts = building.GetList("CastiBudovy");
  if (parts) parts->Clear(true);
  const std::string_view text(number.c_str(), number.Length());
  // A plain number goes into "CP" unparsed, so here even "12a" is kept as written.
  if (text.find_first_of(",-") == std::string_view::npos) {
    building.SetString("CP", number);
    return {};
  }
  BuildingPartsParse parse = ParseBuildingParts(number.c_str());
  if (!parts) return parse;
  for (std::uint32_t part : parse.parts) {
    auto record = std::make_unique<TKXDataClassObject>(&DC_LV_CAST_STAVBY);
    record->SetString("Název"_cp, std::to_string(part).c_str());
    parts->Insert(record.release());
  }
  // "CP" is taken from the first record, not from the text: "010,12" gives "10", since the leading
  // zero is lost in the parsing.
  if (parts->GetCount() > 0)
    if (TKXDataObject* first = titledeed::RecordAt(parts, 0)) building.SetString("CP", first->GetString("Název"_cp));
  return parse;
}
