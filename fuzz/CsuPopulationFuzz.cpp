// The statistical office's population file as a user downloads it: read, its figures added to
// lexicon data that know some of its municipalities, and the data then loaded, where every
// figure added must be the population its municipality answers at its date.
#include "FuzzInput.h"

#include "platform/lexicon/CsuPopulationFile.h"
#include "platform/lexicon/LexikonFields.h"
#include "platform/lexicon/LexikonFile.h"
#include "platform/lexicon/LexikonPopulation.h"

#include <fstream>
#include <string>

namespace csupopulationfuzz {

// The Kolín fixture's municipalities, one of them with a figure of its own that a figure of the
// same date replaces.
constexpr const char* kLexikon =
    "KRAJ\t21\tStředočeský kraj\n"
    "OKRES\t21\t4\tKolín\n"
    "OBEC\t533165\tKolín\t\t21\t4\n"
    "OBEC\t533548\tOvčáry\t\t21\t4\n"
    "KU\t665380\tKolín\t533165\t\n"
    "KU\t713422\tOvčáry u Kolína\t533548\t\n"
    "OBYVATELE\t533165\t2023-12-31\t1\n";

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) Broken("a file cannot be written");
}

LexikonData Loaded(const std::string& path) {
  try {
    return ReadLexikonFile(path);
  } catch (const ELexikonFileError&) {
    Broken("the data with the figures added do not load");
  }
}

TAXARO_FUZZ_ENTRY(csu_population) {
  const std::string& folder = FuzzFolder();
  const std::string population = folder + "/obyvatele.csv";
  Write(population, BytesOf(data, size));
  std::vector<CsuPopulationRow> rows;
  try {
    rows = ReadCsuPopulationFile(population);
  } catch (const ELexikonFileError&) {
    return 0;
  }
  std::string text = kLexikon;
  const LexikonPopulationAddition addition = AddCsuPopulation(text, population);
  if (addition.added + addition.unknownRows != rows.size()) Broken("a figure is neither added nor left out");
  Write(folder + "/obce.tsv", text);
  const LexikonData lexikon = Loaded(folder + "/obce.tsv");
  for (const CsuPopulationRow& row : rows) {
    const LexikonObec* obec = lexikon.FindObec(row.obec);
    if (obec && PopulationAt(*obec, *lexikon_fields::Date(row.datum)) != row.pocet)
      Broken("a figure added is not the population at its date");
  }
  return 0;
}

}  // namespace csupopulationfuzz
