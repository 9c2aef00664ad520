/*
 * Answers the rich-text kit when it asks for the text of a page field. Names known here get the
 * report's own texts; others go to the hook that was installed before, or to the kit's standard
 * text if there was none.
 */
#include "PageFieldText.h"

#include "PrintTexts.h"

#include "core/time/KXDateTime.h"
#include "platform/wp/print/WPFieldText.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

TWPFieldGetText& PreviousHook() {
  static TWPFieldGetText previous;
  return previous;
}

AnsiString KitText(TWPTextFieldObject& field, const TWPFieldGetText& kitText) {
  return kitText ? kitText(field) : WPStandardFieldText(field);
}

// The text as a whole number, blanks around it allowed; none for anything else.
std::optional<long> WholeNumber(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // std::from_chars takes a minus sign but no plus. Thus " +12 " gives 12, while "12a" gives
  // nothing because the end is not reached.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

AnsiString PageCountText(TWPTextFieldObject& field, const TWPFieldGetText& kitText) {
  const AnsiString name = field.Name;
  // The field is renamed for a moment so that the kit answers with the number of pages; its own
  // name is put back before anything else happens.
  field.Name = "NUMPAGES";
  const AnsiString count = KitText(field, kitText);
  field.Name = name;
  if (RtfExportMode) field.Text = "RENDER";
  if (count.empty()) return {};
  // A count that is not a number prints nothing rather than stopping the page.
  const std::optional<long> number = WholeNumber(count);
  return number ? PagesText(*number) : AnsiString();
}

}  // namespace

AnsiString PagesText(long count) {
  // 1 gives "stranu", 2 to 4 give "strany", and 0, 5 or 22 give "stran".
  const char* noun = count == 1 ? " stranu" : count >= 2 && count <= 4 ? " strany" : " stran";
  return std::to_string(count) + noun;
}

AnsiString PageFieldText(TWPTextFieldObject& field) { return PageFieldText(field, PreviousHook()); }

AnsiString PageFieldText(TWPTextFieldObject& field, const TWPFieldGetText& kitText) {
  if (field.Name == "VYHOTOVENI") return PrintCopyText;
  if (field.Name == "POSUDEK") return PrintReviewNumberText;
  if (field.Name == "DATUM") return Today().DateToString(edfDot).c_str();
  if (field.Name == "NP" || field.Name == "NPM2") return PageCountText(field, kitText);
  return KitText(field, kitText);
}

void InstallPageFieldText() {
  static bool installed = false;
  // A second installation would store this hook as its own predecessor, and fields left to the kit
  // would then call it endlessly.
  if (installed) return;
  installed = true;
  PreviousHook() = SetWPFieldGetText([](TWPTextFieldObject& field) { return PageFieldText(field); });
}
