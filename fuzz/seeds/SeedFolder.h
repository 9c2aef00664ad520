#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The seed corpus of one harness: a folder of small files, each one input.
class SeedFolder {
 public:
  SeedFolder(const std::filesystem::path& corpus, const char* reader);

  // Writes the input as "seed-<name>"; a selector, when given, goes before the bytes.
  void Add(std::string_view name, std::string_view bytes);
  void Add(char selector, std::string_view name, std::string_view bytes);

 private:
  std::filesystem::path folder_;
};

// The writers of each kind of seed; the corpus is the folder that holds one folder per harness.
void WriteRecordSeeds(const std::filesystem::path& corpus);
void WriteValueSeeds(const std::filesystem::path& corpus);
void WriteTextSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
void WriteSettingsSeeds(const std::filesystem::path& corpus);
void WriteAppraisalSeeds(const std::filesystem::path& corpus);
// Appraisals of the older program generation.
void WriteLegacyAppraisalSeeds(const std::filesystem::path& corpus);
void WriteShellSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
void WriteProfileSeeds(const std::filesystem::path& corpus);
void WriteSheetSeeds(const std::filesystem::path& corpus);
void WriteParTagSeeds(const std::filesystem::path& corpus);
void WriteListingSeeds(const std::filesystem::path& corpus);
void WriteTextStackSeeds(const std::filesystem::path& corpus);
void WritePictureSeeds(const std::filesystem::path& corpus);
void WritePdfSeeds(const std::filesystem::path& corpus);
void WriteCatalogueSeeds(const std::filesystem::path& corpus);
void WriteLandTableSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
void WriteUnitsCsvSeeds(const std::filesystem::path& corpus);
// Also the workbook reader's seeds.
void WriteRentRollSeeds(const std::filesystem::path& corpus);
// The results of WebDesk's page scripts.
void WriteScriptJsonSeeds(const std::filesystem::path& corpus);
// The cadastre readers' script answers.
void WriteKnTableSeeds(const std::filesystem::path& corpus);
// HEIC photos: the test photo whole and cut short.
void WriteHeicSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
// The expert's journal files, written by the journal's store.
void WriteJournalSeeds(const std::filesystem::path& corpus);
// The listing browsers' photos, in each format the loader tells apart.
void WriteListingPhotoSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
// Comparables stores.
void WriteProvDBSeeds(const std::filesystem::path& corpus);
// The portal readers' parameter tables, area texts and escapes.
void WriteListingTableSeeds(const std::filesystem::path& corpus);
// The lookup window's page script results: cost indicators and forest stands.
void WriteLookupSeeds(const std::filesystem::path& corpus);
// The spreadsheet conversion's typed cells: a sheet of every kind as .xlsx and .xls.
void WriteWorkbookCellsSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
// The registry's title-deed extracts in XML.
void WriteLvXmlSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree);
