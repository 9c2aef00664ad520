/*
 * Writes copies of the open documents into the recovery folder and turns them back into documents
 * at the next start. Both writers pair documents and names by position, write first and only then
 * let RemoveOtherRecoveryFiles clear the rest, so a failure midway still leaves older copies. They
 * share one counter, which an auto-save run compares before and after it lets messages through.
 * RemoveOtherRecoveryFiles does not ask whose folder it is: its callers must have asked.
 */
#include "RecoveryFiles.h"

#include "RecoveryFolder.h"
#include "RecoveryNames.h"

#include "core/system/KXFiles.h"

#include "framework/document/KXDocument.h"
#include "framework/document/KXDocumentShell.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QDir>
#include <QFile>

#include <exception>
#include <set>
#include <stdexcept>
#include <string>

namespace {

// Rethrows the exception being handled to read its text, so it may be called only inside a catch
// block; elsewhere the bare throw ends the program. An exception of another kind gives empty text.
TKXString CurrentFailureText() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return TKXString(failure.what());
  } catch (...) {
    return TKXString();
  }
}

QString FoldedCase(const TKXString& name) { return AnsiToQString(AnsiString(name)).toLower(); }

// The copies written since the program started; the main thread alone writes and reads it.
std::uint64_t copiesWritten = 0;

// The list is complete before the caller's loop starts, so the loop may delete files as it goes.
// Hidden files count too: a copy whose name begins with a dot must be found.
QStringList FolderFiles(const TKXString& folder) {
  const QDir dir(AnsiToQString(AnsiString(folder)));
  if (!dir.exists()) return {};
  return dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

TKXString WriteRecoveryFiles(const TKXDocumentShell& shell, const TKXString& folder) {
  const std::vector<TKXDocument*> documents = RegisteredDocuments(shell);
  const std::vector<TKXString> names = RecoveryNames(documents);
  const AnsiString folderFault = RecoveryDirFault(folder);
  // The failure text that the user reads names the cause.
  const bool ownFolder = folderFault.empty();
  TKXString failures;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const TKXString path = folder + names[i];
    try {
      // Thrown inside the try so that a refused folder yields the same paragraph as a failed
      // write, once per document.
      if (!ownFolder) throw std::runtime_error(folderFault);
      documents[i]->WriteToFileWH(path);
      ++copiesWritten;
    } catch (...) {
      failures += "Soubor obnovy "_cp;
      failures += path;
      failures += " se nepodařilo vytvořit.\r\n"_cp;
      failures += "Chyba: ";
      failures += CurrentFailureText();
      failures += "\r\n\r\n";
    }
  }
  // Runs even after failures: the names include those of the failed documents, so an earlier copy
  // under such a name is kept.
  if (ownFolder) RemoveOtherRecoveryFiles(folder, names);
  return failures;
}

void WriteUnsavedRecoveryFiles(const TKXDocumentShell& shell, const TKXString& folder) {
  if (!RecoveryDirIsOwn(folder)) return;
  const std::vector<TKXDocument*> documents = RegisteredDocuments(shell);
  // Named for all documents, even those skipped below: leaving one out could shift a "[2]" and
  // give a copy another name than the auto-save gives it.
  const std::vector<TKXString> names = RecoveryNames(documents);
  bool allWritten = true;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    TKXDocument& document = *documents[i];
    if (document.IsReadOnly() || (document.IsWritten() && !document.IsRestored())) continue;
    try {
      document.WriteToFileWH(folder + names[i]);
      ++copiesWritten;
    } catch (const std::exception&) {
      // The session is ending: no box may hold up the others' copies.
      allWritten = false;
    }
  }
  // An unnamed appraisal restored at the start has a new copy name now: the copy it came from
  // would come back beside it as a second appraisal.
  if (allWritten) RemoveOtherRecoveryFiles(folder, names);
}

std::uint64_t RecoveryCopiesWritten() { return copiesWritten; }

void RemoveOtherRecoveryFiles(const TKXString& folder, const std::vector<TKXString>& kept) {
  std::set<QString> keep;
  // With no names to keep, every file in the folder goes.
  for (const TKXString& name : kept) keep.insert(FoldedCase(name));
  const QDir dir(AnsiToQString(AnsiString(folder)));
  for (const QString& file : FolderFiles(folder))
    if (!keep.count(file.toLower())) QFile::remove(dir.filePath(file));
}

bool RecoverDocumentFile(const TKXString& path) {
  TKXDocument* document = nullptr;
  try {
    document = LoadDocumentFile(path);
  } catch (...) {
    return false;
  }
  if (!document) return false;
  // The mark makes the auto-save write this document to the recovery folder instead of over its
  // own file.
  document->SetRestored(true);
  if (TKXDocumentShell* shell = GetDocumentShell(); shell && document->GetWindow())
    shell->SetWindowCaption(document->GetWindow(), document->GetWindowCaption() + "(obnovený)"_cp);
  document->CloseStream();
  return true;
}

int RestoreRecoveryFolder(const TKXString& folder) {
  if (!RecoveryDirIsOwn(folder)) return 0;
  int restored = 0;
  const QDir dir(AnsiToQString(AnsiString(folder)));
  // A file that cannot be opened is not counted and does not stop the others.
  for (const QString& file : FolderFiles(folder))
    if (RecoverDocumentFile(TKXString(QStringToAnsi(dir.filePath(file))))) ++restored;
  MakeDir(folder);
  return restored;
}

void EmptyRecoveryFolder(const TKXString& folder) {
  if (RecoveryDirIsOwn(folder)) RemoveFullDir(folder);
}

// The noun follows the Czech plural: 3 gives "3 odhady.", 7 gives "7 odhadů."
TKXString RestoredDocumentsText(int count) {
  TKXString text("Program obnovil ze zálohy pro obnovení "_cp);
  TKXString number;
  if (count == 1) {
    number = "1 odhad.\r\n";
  } else if (count <= 4) {
    number.PrintF("%d odhady.\r\n", count);
  } else {
    number.PrintF("%d", count);
    number += " odhadů.\r\n"_cp;
  }
  text += number;
  text += "Pokud je automaticky obnovený odhad v pořádku, uložite jej na původní umístění prostým uložením odhadu."_cp;
  return text;
}
