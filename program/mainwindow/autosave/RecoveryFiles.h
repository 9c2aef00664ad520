#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <vector>

class TKXDocumentShell;

// The recovery folder: copies of the open documents that the next start restores. A folder
// that is not the user's own (RecoveryDirIsOwn) is neither written, read nor emptied.

// Writes every registered document into the folder in recovery form and then deletes the
// folder's other files, so that the earlier copies go only once the new ones exist. Returns
// the failure text: one paragraph ("Soubor obnovy <file> se nepodařilo vytvořit.", "Chyba: "
// and the cause) per document that could not be written, every one when the folder is
// refused; empty when all were.
TKXString WriteRecoveryFiles(const TKXDocumentShell& shell, const TKXString& folder);

// Writes the documents whose files lack what they hold (changed since their last save, or
// restored and not saved by the user since) into the folder in recovery form, under the names
// the auto-save gives them. Once every such copy is written, the folder's files that belong to
// no open document go; a copy that cannot be written is passed over and leaves them all: its
// document stays unsaved, and its close asks about it.
void WriteUnsavedRecoveryFiles(const TKXDocumentShell& shell, const TKXString& folder);

// The copies that WriteRecoveryFiles and WriteUnsavedRecoveryFiles have written since the
// program started, counted. An auto-save run lets window messages through between two
// documents, and the session's end writes its copies there: the run neither removes a copy
// written after it began nor writes an image made before over it.
std::uint64_t RecoveryCopiesWritten();

// Deletes the files of the folder whose names are not among the kept ones (compared without
// regard to letter case). Failures are ignored: a file left behind is restored once more.
void RemoveOtherRecoveryFiles(const TKXString& folder, const std::vector<TKXString>& kept);

// Opens one recovery file as a restored document with "(obnovený)" after its caption and
// its file released. False when the file gave no document; nothing is raised.
bool RecoverDocumentFile(const TKXString& path);

// Restores every file of the folder (sub-folders are not entered), then makes the folder when
// it is missing; returns how many files gave a document. A missing or refused folder restores
// nothing.
int RestoreRecoveryFolder(const TKXString& folder);

// Deletes the folder's files at shut-down; the folder itself stays. Raises what RemoveFullDir
// raises.
void EmptyRecoveryFolder(const TKXString& folder);

// The notice after the restore: "Program obnovil ze zálohy pro obnovení " with "1 odhad.",
// "N odhady." (2 to 4) or "N odhadů." and the advice to save the restored appraisal.
TKXString RestoredDocumentsText(int count);
