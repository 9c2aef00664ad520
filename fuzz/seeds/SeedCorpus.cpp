// Writes the seed corpora of the fuzzing harnesses with the program's own writers. Run once
// from a build tree; the files it writes into fuzz/corpus/ of the source tree are kept there.
//
//   taxaro_fuzz_seeds <source tree>
#include "SeedFolder.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source tree>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path sourceTree(argv[1]);
  const std::filesystem::path corpus = sourceTree / "fuzz" / "corpus";
  try {
    RegisterBanks();
    RegisterClasses();
    WriteRecordSeeds(corpus);
    WriteValueSeeds(corpus);
    WriteTextSeeds(corpus, sourceTree);
    WriteSettingsSeeds(corpus);
    WriteAppraisalSeeds(corpus);
    WriteLegacyAppraisalSeeds(corpus);
    WriteShellSeeds(corpus, sourceTree);
    WriteProfileSeeds(corpus);
    WriteSheetSeeds(corpus);
    WriteParTagSeeds(corpus);
    WriteTextStackSeeds(corpus);
    WritePictureSeeds(corpus);
    WritePdfSeeds(corpus);
    WriteListingSeeds(corpus);
    WriteCatalogueSeeds(corpus);
    WriteLandTableSeeds(corpus, sourceTree);
    WriteUnitsCsvSeeds(corpus);
    WriteRentRollSeeds(corpus);
    WriteScriptJsonSeeds(corpus);
    WriteKnTableSeeds(corpus);
    WriteLvXmlSeeds(corpus, sourceTree);
    WriteHeicSeeds(corpus, sourceTree);
    WriteJournalSeeds(corpus);
    WriteListingPhotoSeeds(corpus, sourceTree);
    WriteProvDBSeeds(corpus);
    WriteListingTableSeeds(corpus);
    WriteLookupSeeds(corpus);
    WriteWorkbookCellsSeeds(corpus, sourceTree);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
