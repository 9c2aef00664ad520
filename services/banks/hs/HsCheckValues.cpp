/*
 * Turns typed record items into plain answers for the HS rules: a year, whether an amount is
 * given, whether an object is in use. The year and the amount are read only after the item's
 * stored type is tested, so a missing or differently typed item counts as empty.
 */
#include "services/banks/hs/HsCheckValues.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/review/model/PosudekObject.h"

#include <charconv>
#include <cmath>
#include <string_view>

std::uint16_t HsYearOf(TKXDataObject& record, const char* item) {
  if (record.TestData(item) != dtString) return kEmptyWord;
  std::string_view text = record.GetString(item).c_str();
  // from_chars takes a leading minus but no plus, so "+2015" needs this to give 2015.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t year = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
  // The number must reach the end of the text: "2015/16" stops at the slash and gives the empty
  // year.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return kEmptyWord;
  return std::uint16_t(year);
}

bool HsAmountGiven(TKXDataObject& record, const char* item) {
  if (record.TestData(item) != dtDouble) return false;
  const double value = record.GetDouble(item);
  // So 0.004 counts as not given and -0.01 as given.
  return !is_NaN(value) && std::fabs(value) >= 0.005;
}

bool IsHsObjectInUse(TKXObject& object) {
  TKXDataObject& data = object.GetData();
  return data.GetBool("Is used") && data.GetBool("Is active");
}
