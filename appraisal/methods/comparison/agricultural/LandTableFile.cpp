/*
 * Finds the data file of a land table and feeds its rows to a callback as split fields. The table
 * readers pair it with the integer parser, and a callback that answers false turns into an
 * exception naming the file and line. Nothing is cached here, so the file is looked up and read
 * anew on each call.
 */
#include "appraisal/methods/comparison/agricultural/LandTableFile.h"

#include <sys/stat.h>

#include <charconv>
#include <fstream>
#include <string>

#include "core/errors/KXException.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

bool IsLandTableFile(const AnsiString& path) {
  struct stat info {};
  // Only a regular file counts, so a directory of the same name does not hide the next candidate.
  return stat(NativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The fields are views into the line and last only until the next line is read. Empty fields are
// kept: two tabs in a row give an empty field between them, and a trailing tab gives an empty last
// one, so field counts stay exact.
std::vector<std::string_view> LandTableFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

AnsiString LandTableUserFile(const char* relative) {
  return filesys::SpecialFolderPath(filesys::SpecialFolder::UserAppData) + "/" + relative;
}

AnsiString LandTableFilePath(const char* relative) {
  if (const AnsiString own = LandTableUserFile(relative); IsLandTableFile(own)) return own;
  const AnsiString name = AnsiString("/") + relative;
  const AnsiString shipped = filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + name;
  if (IsLandTableFile(shipped)) return shipped;
  const AnsiString source = FromNativePath(TAXARO_SOURCE_DATA_DIR) + name;
  // When no candidate exists the shipped path is returned, so the later open error names the place
  // where the program's file belongs.
  return IsLandTableFile(source) ? source : shipped;
}

void ReadLandTableFile(const AnsiString& path, const char* what,
                       const std::function<bool(const std::vector<std::string_view>&)>& row) {
  const AnsiString named = AnsiString(what) + " \"" + path + "\" ";
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) throw EKXException(named + "nelze otevřít."_cp);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    // Removing the carriage return first lets a blank line with a Windows ending count as empty
    // and keeps the last field parseable.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The mark has to go before the "#" test, or a comment on the first line would be taken for a
    // row.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    // Skipped lines are counted too, so the number matches what a text editor shows.
    if (!row(LandTableFields(line))) throw EKXException(named + "má chybný řádek "_cp + std::to_string(number) + ".");
  }
  // The loop ends alike at the end of the file and on a read error; this check keeps a partly read
  // file from passing as complete.
  if (file.bad()) throw EKXException(named + "nelze přečíst."_cp);
}

bool ParseLandInteger(std::string_view text, std::int32_t low, std::int32_t high, std::int32_t& value) {
  if (!text.empty() && text[0] == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" fails, as does an empty text. The value may already
  // be overwritten when the answer is false.
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}
