#include "LexikonFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "CsuPopulationFile.h"
#include "FileLexikon.h"
#include "LexikonFile.h"
#include "LexikonLoadSummary.h"
#include "LexikonPopulation.h"
#include "LexikonSource.h"
#include "RuianCodeLists.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr const char* kDataFile = "/lexikon/obce.tsv";

// The program's lexicon data and the file they were read from.
struct ProgramLexikonData {
  std::shared_ptr<LexikonSource> source = std::make_shared<LexikonSource>();
  AnsiString path;
};

ProgramLexikonData& ProgramData() {
  static ProgramLexikonData program;
  return program;
}

bool IsFile(const AnsiString& path) {
  struct stat info {};
  return stat(NativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Makes the folder and every missing folder above it; 0 or the errno of the failure.
int MakeLexikonFolders(const AnsiString& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const AnsiString part = folder.substr(0, slash);
    if (!filesys::FolderExists(part)) {
      const int error = filesys::CreateFolder(part);
      if (error != 0 && error != EEXIST) return error;
    }
    if (slash == AnsiString::npos) return 0;
  }
}

AnsiString LexikonCopyFailure(const AnsiString& target, int error) {
  return "Data lexikonu nelze uložit do \""_cp + target + "\": "_cp + std::strerror(error);
}

// What the data staged for a load were made of, for its summary.
struct LexikonLoadSources {
  std::optional<RuianConversion> conversion;
  std::optional<LexikonPopulationAddition> population;
};

// The text of the data in force, to which a population file alone adds its figures.
std::string LexikonTextInForce() {
  const AnsiString path = LexikonDataFile();
  LexikonSource inForce;
  if (!inForce.Load(path))
    throw ELexikonFileError("Počty obyvatel nelze přidat k datům lexikonu, která nelze načíst: "_cp +
                            inForce.Current()->loadError);
  return ReadLexikonBytes(path);
}

// Puts the data of the chosen file at the path: a file of the lexicon's own format as it is; the
// register's code lists converted to it, with the statistical office's population file beside
// them when there is one; that population file alone added to the data in force. 0, or the errno
// of a failed copy; a file that cannot be read raises ELexikonFileError, a failed write the
// save's error.
int StageLexikonData(const AnsiString& chosen, const AnsiString& staged, LexikonLoadSources& sources) {
  std::string text;
  if (IsRuianCodeListFile(chosen)) {
    const AnsiString folder = chosen.substr(0, chosen.rfind('/'));
    sources.conversion = ConvertRuianCodeLists(folder);
    text = std::move(sources.conversion->text);
    if (const auto population = FindCsuPopulationFile(folder)) sources.population = AddCsuPopulation(text, *population);
  } else if (IsCsuPopulationFile(chosen)) {
    text = LexikonTextInForce();
    sources.population = AddCsuPopulation(text, chosen);
  } else {
    return filesys::CopyFile(chosen, staged, false);
  }
  SaveFileReplacing(staged, text.data(), text.size());
  return 0;
}

}  // namespace

AnsiString LexikonUserDataFile() {
  return filesys::SpecialFolderPath(filesys::SpecialFolder::UserAppData) + kDataFile;
}

bool InstallLexikonDataFile(const AnsiString& path, AnsiString& message) {
  LexikonSource check;
  const bool converted = IsRuianCodeListFile(path) || IsCsuPopulationFile(path);
  if (!converted && !check.Load(path)) {
    message = check.Current()->loadError;
    return false;
  }
  // The file is checked again as the copy that is put in place, since the user's file may
  // change between the first check and the copy.
  const AnsiString target = LexikonUserDataFile();
  const AnsiString copy = target + ".nacitani";
  int error = MakeLexikonFolders(target.substr(0, target.rfind('/')));
  LexikonLoadSources sources;
  try {
    if (error == 0) error = StageLexikonData(path, copy, sources);
  } catch (const Exception& fault) {
    message = fault.Message();
    return false;
  }
  if (error != 0) {
    message = LexikonCopyFailure(target, error);
    return false;
  }
  if (!check.Load(copy)) {
    message = check.Current()->loadError;
    filesys::DeleteFile(copy);
    return false;
  }
  const LexikonRecordCounts counts = CountLexikonRecords(ReadLexikonBytes(copy));
  error = filesys::MoveFile(copy, target, true);
  if (error != 0) {
    filesys::DeleteFile(copy);
    message = LexikonCopyFailure(target, error);
    return false;
  }
  ProgramData().source->Take(check);
  ProgramData().path = target;
  message = LexikonLoadSummaryText(counts, sources.conversion ? &*sources.conversion : nullptr,
                                   sources.population ? &*sources.population : nullptr);
  return true;
}

AnsiString LexikonDataFile() {
  const AnsiString user = LexikonUserDataFile();
  if (IsFile(user)) return user;
  const AnsiString shipped =
      filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles) + kDataFile;
  if (IsFile(shipped)) return shipped;
  const AnsiString source = FromNativePath(TAXARO_SOURCE_DATA_DIR) + kDataFile;
  return IsFile(source) ? source : shipped;
}

std::shared_ptr<ILexikon> OpenLexikon(const AnsiString& path) {
  auto lexikon = std::make_shared<FileLexikon>();
  lexikon->Load(path);
  return lexikon;
}

std::shared_ptr<ILexikon> OpenLexikon() {
  ProgramLexikonData& program = ProgramData();
  const AnsiString path = LexikonDataFile();
  // A file that failed to load (still being written, say) is read again until it loads.
  if (path != program.path || !program.source->Current()->data) {
    program.source->Load(path);
    program.path = path;
  }
  return std::make_shared<FileLexikon>(program.source);
}
