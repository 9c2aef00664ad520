/*
 * Cuts UTF-8 text into lines and tab fields and turns each line that is neither empty nor a remark
 * into a code book row, stopping at the first malformed one.
 */
#include "services/banks/csob/mortgage/BookCodeText.h"

#include "platform/rtl/text/Cp1250.h"

#include <charconv>

namespace {

constexpr std::size_t kBookCodeTextFields = 5;

// Gives at least one field even for an empty line, so fields[0] exists; the views point into the
// text passed in.
std::vector<std::string_view> TabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

bool BookCodeRowsFromText(std::string_view text, std::vector<BookCodeRow>& rows, std::string& error) {
  rows.clear();
  // Counts skipped lines too, so the number in a message is the line's place in the text.
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string_view> fields = TabFields(line);
    BookCodeRow row;
    const auto [rest, failure] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), row.code);
    if (failure != std::errc() || rest != fields[0].data() + fields[0].size() || fields.size() > kBookCodeTextFields) {
      error = "line " + std::to_string(number) + ": expected a whole-number code and at most four texts";
      return false;
    }
    AnsiString* texts[] = {&row.codeText, &row.name, &row.third, &row.fourth};
    // The limit of five fields checked above keeps i - 1 within the four texts.
    for (std::size_t i = 1; i < fields.size(); ++i) *texts[i - 1] = cp1250::FromUtf8(fields[i]);
    rows.push_back(std::move(row));
  }
  return true;
}
