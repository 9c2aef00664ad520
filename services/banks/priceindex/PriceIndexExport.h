#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDurableFileStream;
class TFileStream;

// One run of the BH bank's price-index export: the log, the export file and the counts of the
// files handed over and of those that failed. The log is written line by line as things
// happen; the export file is written under a temporary name and takes its name only when the
// run finishes, so a run that breaks off leaves the previous file as it was.
class TPriceIndexExport {
 public:
  // Creates the log anew and logs the start.
  explicit TPriceIndexExport(const AnsiString& logPath);
  ~TPriceIndexExport();
  TPriceIndexExport(const TPriceIndexExport&) = delete;
  TPriceIndexExport& operator=(const TPriceIndexExport&) = delete;

  // Starts the export file at the path with its header line.
  void OpenExportFile(const AnsiString& path);
  // Reads the appraisal file and appends its line; a file the index does not take is logged as
  // skipped, a file that fails is logged with the reason and counted as a problem. Nothing
  // happens before the export file is open.
  void ExportFile(const AnsiString& path);
  // Logs the end and puts the export file in place.
  void Finish();

  std::uint32_t Files() const { return files_; }
  std::uint32_t Problems() const { return problems_; }
  // "Vyskytl se problém u <problems> souborů z <files>." (code page 1250).
  AnsiString ProblemSummary() const;

 private:
  void Log(const AnsiString& message);

  std::unique_ptr<TFileStream> log_;
  std::unique_ptr<TDurableFileStream> export_;
  std::uint32_t files_ = 0;
  std::uint32_t problems_ = 0;
};

// The appraisal files of the folder (not below it): every regular file whose extension is
// ".pos" in any letter case, in the order of their names. Raises EKXException when the folder
// cannot be read or holds none.
std::vector<AnsiString> PriceIndexAppraisalFiles(const AnsiString& folder);

// The path with the extension of its file name replaced ("…/data.2024/Export" gives
// "…/data.2024/Export.log"); dots in folder names do not count.
AnsiString PriceIndexReplaceExtension(const AnsiString& path, const AnsiString& extension);
// The folder joined with a name, with one separator between them.
AnsiString PriceIndexJoinPath(const AnsiString& folder, const AnsiString& name);

// The command line's export of every appraisal of the folder into the file, with "export.log"
// in the folder. An error that stops the run is shown in a box under "Chyba při exportu
// cenového indexu"; true when the run finished.
bool RunPriceIndexExport(const AnsiString& folder, const AnsiString& exportPath);

// The dialog's export of every appraisal of the folder into the file of that name in the export
// folder, with the log beside it (the file's extension replaced by ".log"). The files are
// listed before anything is written; before each one, progress gets the number of files taken
// so far (that one included) and their total. Raises what stops the run; gives the counts.
struct PriceIndexFolderResult {
  std::uint32_t files = 0;
  std::uint32_t problems = 0;
  AnsiString problemSummary;
};
PriceIndexFolderResult RunPriceIndexFolderExport(const AnsiString& folder, const AnsiString& exportFolder,
                                                 const AnsiString& fileName,
                                                 const std::function<void(std::size_t done, std::size_t total)>& progress);
