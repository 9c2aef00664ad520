#pragma once

#include "core/classes/KXBasic.h"
#include "core/text/KXString.h"

#include <cstdint>
#include <memory>

class TFileStream;
class TStream;
class TMemoryStream;
class TKXForm;

// The base of every document that is opened from a file and saved to it. The document keeps
// its file open while it lives, locked so that no other holder opens it for writing, which
// tells a second program or document that the file is taken. Saving serialises the body
// into memory first and only then replaces the file, so a failed save leaves the last good
// file (and its ".bak") in place.
class TKXDocument : public TKXBasic {
 public:
  // The record of this class; set when the class is registered.
  static _class_description* class_desc;
  // Registers "TKXDocument" (parent "TKXBasic", no create or copy function: only its
  // subclasses are created by name).
  static void RegisterClass();

  TKXDocument();
  // Takes the other document's file name, window and flags. The kept-open file stays with
  // the other document alone, so each open file is closed exactly once; the copy holds none.
  TKXDocument(const TKXDocument& other);
  TKXDocument& operator=(const TKXDocument&) = delete;
  ~TKXDocument() override;

  _class_description* _get_class_desc() const override;

  // Checks the file just written, reading it through GetFileStream; true when the document
  // holds no file.
  virtual bool CheckCRC();
  virtual TKXString GetFileName();
  // The extension of the document's files without the dot; empty in the base.
  virtual TKXString GetExtension();
  // The open dialog's filter ("description|pattern" pairs).
  virtual TKXString GetFilter();
  // What the document is called in messages ("soubor").
  virtual TKXString GetTitle();
  virtual TKXString GetWindowCaption();
  // Creates the window that shows the document; null when it creates none.
  virtual TKXForm* CreateDocumentWindow() = 0;

  // Saves the document under the name, or under its file name when the name is empty (and
  // does nothing when both are empty). Raises EKXLowMemoryException when the body cannot be
  // serialised, EKXException when the file cannot be written or fails CheckCRC; the file
  // and its ".bak" then hold what they held before. A saved document drops an auto-save image
  // made before, which would otherwise go over the newer file.
  void WriteToFile(const TKXString& name);
  // Loads the document from the file under the name (or its file name), creates its window
  // and registers both with the document shell. Failures are shown here. True when the
  // document was loaded and has its window (the shell then holds it); false when it loaded
  // nothing: the file is another open document's (that one is brought forward), or reading
  // failed. A document that answers false holds no file and belongs to the caller.
  bool ReadFromFile(const TKXString& name);
  // Writes the recovery form (class name, file name, body) to the path. Raises on failure,
  // leaving a previous file at the path as it was. The document's own file and flags do not
  // change.
  void WriteToFileWH(const TKXString& path);

  // Prepares an image of the body that the next flush writes over the document's own file.
  // The name is not used.
  void WriteToAutoSaveStream(const TKXString& name);
  // Prepares an image in recovery form that the next flush writes to the path.
  void WriteToAutoSaveStreamWH(const TKXString& path);
  // Writes the prepared image to its target and releases it. Only the document's own file
  // marks it written, and only when nothing changed in the document since the image was made:
  // window messages run between the images of several documents. Runs on the auto-save worker:
  // it never throws and shows nothing; a failure leaves the previous file in place and its
  // report in GetAutoSaveError.
  void FlushAutoSaveStream();
  // The report of the last failed flush; empty after a flush that succeeded.
  const TKXString& GetAutoSaveError() const { return autoSaveError_; }
  // Shows the report of the last failed flush (main thread) and clears it; nothing when the
  // flush succeeded.
  void ShowAutoSaveError();

  // Reopens the kept-open file (after CloseStream); when it cannot be opened for writing the
  // document becomes read-only, silently.
  void OpenStream();
  void CloseStream();

  // The file, open while the document holds it; null for a read-only document, one without
  // a file, or after CloseStream.
  TFileStream* GetFileStream() const { return fileStream_.get(); }
  void SetFileName(const TKXString& name) { fileName_ = name; }
  TKXForm* GetWindow() const { return window_; }
  // Set by the application status when it registers the document's window.
  void SetWindow(TKXForm* window) { window_ = window; }
  // The target of the prepared auto-save image; empty for the document's own file.
  const TKXString& GetAutoSaveName() const { return autoSaveName_; }
  bool HasAutoSaveStream() const { return autoSaveStream_ != nullptr; }

  bool IsReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool GetKeepBackup() const { return keepBackup_; }
  void SetKeepBackup(bool keepBackup) { keepBackup_ = keepBackup; }
  bool IsRestored() const { return restored_; }
  void SetRestored(bool restored) { restored_ = restored; }
  bool IsWritten() const { return written_; }
  // Marking the document changed also counts the change, so that a view kept aside can tell
  // whether anything changed since it last showed the document.
  void SetWritten(bool written) {
    written_ = written;
    if (!written) ++changeCount_;
  }
  std::uint64_t ChangeCount() const { return changeCount_; }

 protected:
  TKXString fileName_;

 private:
  friend TKXDocument* LoadDocumentFile(const TKXString& path);

  // Opens the file for reading and writing, locked against other writers; false (holding
  // no file) when that fails.
  bool OpenForWriting();
  // After the file was written: holds it open again, or turns read-only when it cannot.
  void ReopenAfterWrite();
  // Steps of ReadFromFile after the check for an already open file.
  void LoadBody();
  void RegisterAndShowWindow();
  // The class name and the file name that precede the body in the recovery form.
  void WriteRecoveryHeader(TStream* stream);

  TKXString autoSaveName_;
  std::unique_ptr<TMemoryStream> autoSaveStream_;
  // The change count when the image was made.
  std::uint64_t autoSaveChangeCount_ = 0;
  std::unique_ptr<TFileStream> fileStream_;
  bool readOnly_ = false;
  bool keepBackup_ = false;
  bool restored_ = false;
  bool written_ = false;
  std::uint64_t changeCount_ = 0;
  TKXForm* window_ = nullptr;
  TKXString autoSaveError_;
};

// Re-creates a document from a file in recovery form and opens its window. The class named
// in the file must be a registered document class. The file name stored in the file is
// kept only when the user confirms it, since saving would write there; otherwise the
// document has no file name and its next save asks for one. Null when the document cannot
// be made or read; a file that cannot be opened raises.
TKXDocument* LoadDocumentFile(const TKXString& path);

// The name of the file's backup copy: the extension of the file name (never a dot in a
// folder name) replaced by ".bak", or ".bak" appended when the name has none.
TKXString BackupFileName(const TKXString& path);
