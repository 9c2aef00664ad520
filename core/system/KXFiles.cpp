/*
 * Joins the program's text types to the filesys calls and turns their error codes into an
 * exception or a plain false, depending on the function. Most TKXString forms only pass their text
 * on to the C-string form, where null is handled. The background copy splits the work in two: a
 * second thread writes the data, and Finish, on the caller's thread, commits it.
 */
#include "core/system/KXFiles.h"

#include "core/errors/KXException.h"
#include "core/system/BackgroundCopy.h"
#include "core/system/DirIterator.h"
#include "platform/rtl/files/FileSearch.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/PendingCopy.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <future>

namespace {

AnsiString AnsiOrEmpty(const char* text) { return text ? AnsiString(text) : AnsiString(); }

// Zero means success; any other code is thrown with the system's text for it.
void RaiseOnError(int error) {
  if (error) throw EKXException(SystemErrorMessage(error));
}

TKXString Special(filesys::SpecialFolder folder) { return filesys::SpecialFolderPath(folder); }

// When known comes back false the returned sizes mean nothing, so callers must test it before
// using them.
filesys::DiskSpace RootSpace(bool& known) {
  filesys::DiskSpace space;
  known = filesys::QueryDiskSpace("/", space) == 0;
  return space;
}

// Both files are named: the failure may be the source's (missing) or the target's (a full
// disk), and the system's text alone does not tell which file the user must look after.
AnsiString CopyErrorMessage(const AnsiString& source, const AnsiString& target, int error) {
  return "Soubor \"" + source + "\" nelze zkopírovat do \""_cp + target + "\". " + SystemErrorMessage(error);
}

// DirIterator wants a function that returns nothing. The dropped result only says whether the file
// was still there; a failed deletion still raises and ends the walk.
void RemoveTreeFile(const TKXString& path) { RemoveFile(path); }

}  // namespace

TKXString GetCommonApplicationDir() { return Special(filesys::SpecialFolder::CommonProgramFiles); }

TKXString GetDesktopDir() { return Special(filesys::SpecialFolder::Desktop); }

TKXString GetDataApplicationDir(bool user) {
  return Special(user ? filesys::SpecialFolder::UserAppData : filesys::SpecialFolder::CommonAppData);
}

TKXString GetStateApplicationDir() { return Special(filesys::SpecialFolder::UserAppState); }

TKXString GetDocumentsDir(bool user) {
  return Special(user ? filesys::SpecialFolder::UserDocuments : filesys::SpecialFolder::CommonDocuments);
}

bool FileExist(const char* path) {
  if (!path || !*path) return false;
  filesys::Search search;
  // A search that fails gives false, just like one that finds nothing.
  return search.First(path);
}

bool FileExist(const TKXString& path) { return FileExist(path.c_str()); }

bool DirExist(const char* path) { return path && *path && filesys::FolderExists(path); }
bool DirExist(const TKXString& path) { return DirExist(path.c_str()); }

bool DiskExist(char) {
  bool known = false;
  RootSpace(known);
  return known;
}

std::uint64_t GetDiskSize(char) {
  bool known = false;
  const filesys::DiskSpace space = RootSpace(known);
  return known ? space.total : 0;
}

std::uint64_t GetDiskFree(char) {
  bool known = false;
  const filesys::DiskSpace space = RootSpace(known);
  return known ? space.free : 0;
}

bool KXCopyFile(const char* source, const char* target, bool overwrite) {
  // The last argument has the opposite sense to overwrite: true there forbids replacing an
  // existing target.
  const int error = filesys::CopyFile(AnsiOrEmpty(source), AnsiOrEmpty(target), !overwrite);
  if (error) throw EKXException(CopyErrorMessage(AnsiOrEmpty(source), AnsiOrEmpty(target), error));
  return true;
}

bool KXCopyFile(const TKXString& source, const TKXString& target, bool overwrite) {
  return KXCopyFile(source.c_str(), target.c_str(), overwrite);
}

// The thread works through a plain pointer to this struct, so it must stay at one address and
// outlive the thread. The future is declared last and therefore destroyed first, before the data
// the thread uses.
struct TKXBackgroundCopy::Work {
  AnsiString source;
  AnsiString target;
  filesys::PendingCopy copy;
  std::future<int> written;
};

TKXBackgroundCopy::TKXBackgroundCopy(const TKXString& source, const TKXString& target, bool overwrite, TForm form)
    : work_(std::make_unique<Work>()) {
  work_->source = AnsiString(source.c_str());
  work_->target = AnsiString(target.c_str());
  // The thread reads source and target, so both are set before it starts. The lambda copies
  // overwrite and form because the constructor may return while the thread still runs.
  work_->written = std::async(std::launch::async, [work = work_.get(), overwrite, form] {
    if (form == TForm::BackupOfReplaced) return work->copy.WriteOrLink(work->source, work->target, !overwrite);
    return work->copy.Write(work->source, work->target, !overwrite);
  });
}

TKXBackgroundCopy::~TKXBackgroundCopy() {
  // After Finish has taken the result the future is no longer valid, and there is nothing left to
  // wait for.
  if (work_->written.valid()) work_->written.wait();
}

void TKXBackgroundCopy::Finish() {
  // get waits for the thread and empties the future, so Finish may be called only once for each
  // object.
  int error = work_->written.get();
  // Commit runs only after a write without error; either step's code ends up in the same message.
  if (!error) error = work_->copy.Commit();
  if (error) throw EKXException(CopyErrorMessage(work_->source, work_->target, error));
}

bool KXRenameFile(const char* source, const char* target, bool replace) {
  return filesys::MoveFile(AnsiOrEmpty(source), AnsiOrEmpty(target), replace) == 0;
}

bool KXRenameFile(const TKXString& source, const TKXString& target, bool replace) {
  return KXRenameFile(source.c_str(), target.c_str(), replace);
}

bool KXRenameFile(const AnsiString& source, const AnsiString& target, bool replace) {
  return filesys::MoveFile(source, target, replace) == 0;
}

bool RemoveFile(const char* path) {
  // FileExist also answers false for a null or empty path, so DeleteFile gets neither.
  if (!FileExist(path)) return false;
  RaiseOnError(filesys::DeleteFile(path));
  return true;
}

bool RemoveFile(const TKXString& path) { return RemoveFile(path.c_str()); }

void RemoveFullDir(const char* folder) {
  // DirIterator raises for a missing folder; this test makes that case a quiet return.
  if (!DirExist(folder)) return;
  constexpr std::int32_t kEveryFile = 0x3F;
  // The filter holds all four attributes that DirIterator tests, so any one of them is enough for
  // a file to be deleted. The null folder function is why folders remain.
  DirIterator(folder, "*.*", true, RemoveTreeFile, nullptr, kEveryFile).Run();
}

void RemoveFullDir(const TKXString& folder) { RemoveFullDir(folder.c_str()); }

void MakeDir(const char* path) {
  // The error code is dropped, so a caller that depends on the folder has to check it with
  // DirExist.
  if (path) filesys::CreateFolder(path);
}

void MakeDir(const TKXString& path) { MakeDir(path.c_str()); }

TKXString GetExeName() { return filesys::ProgramPath(); }
void GetExeName(TKXString& name) { name = filesys::ProgramPath(); }

TKXString GetExeDir() { return GetDir(GetExeName()); }
void GetExeDir(TKXString& dir) { dir = GetExeDir(); }

TKXString GetTmpDir() {
  TKXString dir(filesys::TempFolder());
  // AddBackslash returns a reference to the local dir; returning by value copies the text before
  // dir is gone.
  return AddBackslash(dir);
}

void GetTmpDir(TKXString& dir) { dir = GetTmpDir(); }
