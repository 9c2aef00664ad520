/*
 * Turns the appraisals of one folder into a single text file, one line for each that is taken,
 * while a log tells what became of each file. A run has a fixed order: construct it with the log's
 * path, open the export file, hand over the appraisals one by one, then finish. An appraisal that
 * fails is counted and the run goes on, while a failure to create the files or to list the folder
 * ends it. Two entry functions drive the same run: one shows such an error in a box, the other
 * leaves it to its caller.
 */
#include "services/banks/priceindex/PriceIndexExport.h"

#include "services/banks/priceindex/PriceIndexFields.h"
#include "services/banks/priceindex/PriceIndexLine.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/DurableFileStream.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/DateTimeText.h"
#include "appraisal/review/model/Posudek.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Every log line starts with the local date and time in the regional short date and long
// time, padded to 20 characters.
AnsiString PriceIndexLogTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(rtl_clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  AnsiString stamp =
      DateTimeText(DateTimeFormats.ShortDate, local) + " " + DateTimeText(DateTimeFormats.LongTime, local);
  // The blanks line the messages up in one column: "1.2.2024 8:05:09" has 16 characters and gets
  // 4.
  if (stamp.size() < 20) stamp.append(20 - stamp.size(), ' ');
  return stamp;
}

// The extension runs from the last dot, so "a.POS" counts; "a.pos.bak" does not, nor does a file
// named just ".pos", which has no extension for std::filesystem.
bool PriceIndexHasPosExtension(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension == ".pos";
}

// Reads the appraisal from a file opened for reading only; a read error names the file as
// probably not an appraisal of the program.
void ReadPriceIndexAppraisal(TKXReview& appraisal, const AnsiString& path) {
  // Opening stays outside the try, so a file that cannot be opened keeps its own error text and is
  // not reported as a wrong kind of file.
  TFileStream stream(path, fmOpenRead | fmShareDenyNone);
  try {
    appraisal.Read(&stream);
  } catch (const Exception& error) {
    throw EKXException(error.Message() + ". Soubor není pravděpodobně odhadem programu Taxaro BH."_cp);
  }
}

}  // namespace

TPriceIndexExport::TPriceIndexExport(const AnsiString& logPath)
    : log_(std::make_unique<TFileStream>(logPath, fmCreate)) {
  Log("Probíhá příprava dat pro cenový index"_cp);
}

// Defined here, where the stream classes are complete: unique_ptr needs the full type to delete
// it, and the header just declares them.
TPriceIndexExport::~TPriceIndexExport() = default;

void TPriceIndexExport::Log(const AnsiString& message) {
  const AnsiString line = PriceIndexLogTime() + message + "\r\n";
  log_->WriteBuffer(line.data(), line.size());
}

void TPriceIndexExport::OpenExportFile(const AnsiString& path) {
  export_ = std::make_unique<TDurableFileStream>(path);
  const AnsiString header = PriceIndexHeaderLine();
  export_->WriteBuffer(header.data(), header.size());
}

void TPriceIndexExport::ExportFile(const AnsiString& path) {
  if (!export_) return;
  // Counted before the attempt, so the total takes in skipped and failed files: with three files,
  // one skipped and one failed, the summary speaks of 1 out of 3.
  ++files_;
  Log("Exportuje se soubor "_cp + path + ".");
  try {
    TKXReview appraisal;
    ReadPriceIndexAppraisal(appraisal, path);
    Log("Soubor "_cp + path + " úspěšně načten."_cp);
    const std::optional<AnsiString> line = PriceIndexLine(appraisal, path);
    if (!line) {
      Log("Soubor "_cp + path + " přeskočen. Neplatný typ nemovitosti."_cp);
      return;
    }
    // The line is complete by now, since PriceIndexLine returns or throws before this write; an
    // appraisal with missing data leaves no half line behind.
    export_->WriteBuffer(line->data(), line->size());
    Log("Soubor č. "_cp + std::to_string(files_) + " [" + path + "] úspěšně exportován."_cp);
  } catch (const Exception& error) {
    ++problems_;
    Log("Zpracování souboru "_cp + path + " selhalo. Chyba "_cp + error.Message() + ".");
  } catch (const std::exception& error) {
    ++problems_;
    Log("Zpracování souboru "_cp + path + " selhalo. Chyba "_cp + error.what() + ".");
  }
}

AnsiString TPriceIndexExport::ProblemSummary() const {
  return "Vyskytl se problém u "_cp + std::to_string(problems_) + " souborů z "_cp + std::to_string(files_) + ".";
}

void TPriceIndexExport::Finish() {
  if (problems_ == 0)
    Log("Exportování dat pro cenový index bylo úspěšně dokončeno."_cp);
  else
    Log("Exportování dat pro cenový index bylo dokončeno. "_cp + ProblemSummary());
  // Failed appraisals do not hold the file back: it is committed with the lines of those that
  // worked.
  if (export_) export_->Commit();
}

std::vector<AnsiString> PriceIndexAppraisalFiles(const AnsiString& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(NativePath(folder), error);
  if (error) throw EKXException("Složku "_cp + folder + " nelze projít: "_cp + error.message());
  std::vector<std::string> names;
  // An entry whose kind cannot be read gives false here and is passed over.
  for (const std::filesystem::directory_entry& entry : entries)
    if (entry.is_regular_file(error) && PriceIndexHasPosExtension(entry.path())) names.push_back(entry.path().filename());
  if (names.empty()) throw EKXException("Ve složce "_cp + folder + " není žádný soubor odhadu (.pos)."_cp);
  // The iterator gives its entries in no set order. Sorting the native names by bytes makes the
  // order repeatable, with "B.pos" before "a.pos".
  std::sort(names.begin(), names.end());
  std::vector<AnsiString> paths;
  for (const std::string& name : names) paths.push_back(PriceIndexJoinPath(folder, FromNativePath(name)));
  return paths;
}

AnsiString PriceIndexReplaceExtension(const AnsiString& path, const AnsiString& extension) {
  const auto name = path.find_last_of("\\/");
  const auto dot = path.rfind('.');
  // A name without a dot of its own gets the extension appended. In "out/Export.txt" the dot at 10
  // lies behind the separator at 3, so ".log" gives "out/Export.log".
  if (dot == AnsiString::npos || (name != AnsiString::npos && dot < name)) return path + extension;
  return path.substr(0, dot) + extension;
}

AnsiString PriceIndexJoinPath(const AnsiString& folder, const AnsiString& name) {
  if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

bool RunPriceIndexExport(const AnsiString& folder, const AnsiString& exportPath) {
  try {
    TPriceIndexExport run(PriceIndexJoinPath(folder, "export.log"));
    run.OpenExportFile(exportPath);
    // The folder is listed after the log and the export file are opened, so a folder without
    // appraisals still leaves a log with its first line. Appraisals that fail inside ExportFile do
    // not reach the catch below, so the result can be true with problems logged.
    for (const AnsiString& path : PriceIndexAppraisalFiles(folder)) run.ExportFile(path);
    run.Finish();
    return true;
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba při exportu cenového indexu"_cp, MB_OK | MB_ICONERROR);
    return false;
  }
}

PriceIndexFolderResult RunPriceIndexFolderExport(const AnsiString& folder, const AnsiString& exportFolder,
                                                 const AnsiString& fileName,
                                                 const std::function<void(std::size_t done, std::size_t total)>& progress) {
  const std::vector<AnsiString> files = PriceIndexAppraisalFiles(folder);
  const AnsiString exportPath = PriceIndexJoinPath(exportFolder, fileName);
  TPriceIndexExport run(PriceIndexReplaceExtension(exportPath, ".log"));
  run.OpenExportFile(exportPath);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (progress) progress(i + 1, files.size());
    run.ExportFile(files[i]);
  }
  run.Finish();
  return {run.Files(), run.Problems(), run.ProblemSummary()};
}
