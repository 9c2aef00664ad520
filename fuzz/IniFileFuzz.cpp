// An INI file as the text boxes' prepared texts are read from it. A file that is read writes a
// text that reads back to the same sections, keys and values.
#include "FuzzInput.h"

#include "platform/rtl/files/IniFile.h"

namespace inifilefuzz {

std::vector<std::vector<AnsiString>> Contents(const TMemIniFile& file, const std::vector<AnsiString>& sections) {
  std::vector<std::vector<AnsiString>> contents;
  for (const AnsiString& section : sections) contents.push_back(file.ReadSectionValues(section));
  return contents;
}

// The names of the sections in the order the file writes them.
std::vector<AnsiString> Sections(const AnsiString& text) {
  std::vector<AnsiString> names;
  std::size_t position = 0;
  while ((position = text.find('[', position)) != AnsiString::npos) {
    const std::size_t end = text.find("]\r\n", position);
    if (end == AnsiString::npos) break;
    names.push_back(text.substr(position + 1, end - position - 1));
    position = end;
  }
  return names;
}

TAXARO_FUZZ_ENTRY(ini_file) {
  TMemIniFile file("");
  const std::string_view bytes = BytesOf(data, size);
  file.SetText(AnsiString(bytes));
  const AnsiString written = file.GetText();
  TMemIniFile reread("");
  reread.SetText(written);
  if (reread.GetText() != written) Broken("a written file reads back differently");
  const std::vector<AnsiString> sections = Sections(written);
  if (Contents(reread, sections) != Contents(file, sections)) Broken("a section reads back differently");
  for (const AnsiString& section : sections) {
    for (const AnsiString& key : file.ReadSection(section)) {
      if (!file.SectionExists(section)) Broken("a section cannot be named");
      (void)file.ReadString(section, key, "");
    }
  }
  return 0;
}

}  // namespace inifilefuzz
