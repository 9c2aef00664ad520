// The register's code lists as a user unpacks them into a folder: the input holds the five
// lists one after another, each ended by a zero byte, and is written to a folder of files that
// the conversion reads; what it gives must then load as the lexicon's own data file.
#include "FuzzInput.h"

#include "platform/lexicon/LexikonFile.h"
#include "platform/lexicon/RuianCodeLists.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace ruiancodelistsfuzz {

const char* const kListNames[] = {"UI_VUSC.csv", "UI_OKRES.csv", "UI_OBEC.csv", "UI_CAST_OBCE.csv",
                                  "UI_KATASTRALNI_UZEMI.csv"};

void WriteList(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) Broken("a list cannot be written");
}

TAXARO_FUZZ_ENTRY(ruian_code_lists) {
  std::string_view bytes = BytesOf(data, size);
  // The run's folder, its files written anew for every input.
  const std::string& folder = FuzzFolder();
  for (const char* name : kListNames) {
    const auto end = bytes.find('\0');
    WriteList(folder + "/" + name, bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  std::string converted;
  try {
    converted = ConvertRuianCodeLists(folder).text;
  } catch (const ELexikonFileError&) {
    return 0;
  }
  WriteList(folder + "/obce.tsv", converted);
  try {
    ReadLexikonFile(folder + "/obce.tsv");
  } catch (const ELexikonFileError&) {
    // Lists without a cadastral area in force convert to a file the lexicon refuses; any other
    // refusal means the conversion wrote what it had not checked.
    if (converted.find("\nKU\t") != std::string::npos) Broken("the converted lists do not load");
  }
  return 0;
}

}  // namespace ruiancodelistsfuzz
