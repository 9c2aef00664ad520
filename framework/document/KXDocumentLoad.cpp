#include "KXDocument.h"

#include "KXDocumentShell.h"

#include "core/errors/KXAbandonedLoad.h"
#include "core/errors/KXException.h"
#include "core/errors/KXExceptionReport.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <exception>

namespace {

// The waiting window of the shell, up while it lives.
class LoadingMessage {
 public:
  explicit LoadingMessage(TKXDocumentShell* shell) : shell_(shell) {
    if (shell_) shell_->ShowMessageWindow("Probíhá načítání souboru ..."_cp);
  }
  ~LoadingMessage() { Hide(); }
  void Hide() {
    if (shell_) shell_->HideMessageWindow();
    shell_ = nullptr;
  }
  LoadingMessage(const LoadingMessage&) = delete;
  LoadingMessage& operator=(const LoadingMessage&) = delete;

 private:
  TKXDocumentShell* shell_;
};

// Another registered document that shows the same file; an unsaved document shows none.
TKXDocument* FindOpenDocument(TKXDocumentShell* shell, const TKXDocument* self, const TKXString& fileName) {
  if (!shell || fileName.IsEmpty()) return nullptr;
  for (int i = 0; i < shell->DocumentCount(); ++i) {
    TKXDocument* open = shell->GetDocument(i);
    if (open && open != self && open->GetFileName() == fileName) return open;
  }
  return nullptr;
}

void BringForward(TKXDocumentShell* shell, TKXDocument* open, const TKXString& fileName) {
  TKXString text("Soubor ");
  text += fileName;
  text += " je již otevřen. Soubor bude nyní pouze zobrazen a nebude znovu načítán z disku."_cp;
  ShowMessageBox(AnsiString(text), "Upozornění"_cp, MB_OK);
  shell->ChangeActiveWnd(open->GetWindow());
  shell->AddMRUItem(fileName);
  shell->ShowWindow(open->GetWindow());
}

// Why a document gave no window to show it in: an appraisal gets its window from the
// methodology its file names, so without the file there is nothing to show.
EKXException NoWindowFailure(const TKXString& fileName) {
  if (FileExist(fileName)) return EKXException("k dokumentu nelze vytvořit okno."_cp);
  TKXString text("soubor ");
  text += fileName;
  text += " neexistuje."_cp;
  return EKXException(text);
}

// Shows the failure as the last link of a chain behind "soubor nelze načíst".
void ShowLoadFailure(const Exception& failure) {
  LanguageExceptionPointers pointers(failure);
  CurrentExceptionPointers = pointers.Get();
  ShowExceptionChain(ENextException("soubor nelze načíst"_cp));
  CurrentExceptionPointers = nullptr;
}

// The same for the failure being handled, whatever its kind.
void ShowCurrentLoadFailure() {
  try {
    throw;
  } catch (const Exception& failure) {
    ShowLoadFailure(failure);
  } catch (const std::exception& failure) {
    ShowLoadFailure(Exception(failure.what()));
  } catch (...) {
    ShowLoadFailure(Exception(""));
  }
}

}  // namespace

bool TKXDocument::ReadFromFile(const TKXString& name) {
  if (!name.IsEmpty()) fileName_ = name;
  TKXDocumentShell* shell = GetDocumentShell();
  if (TKXDocument* open = FindOpenDocument(shell, this, fileName_)) {
    BringForward(shell, open, fileName_);
    return false;
  }
  LoadingMessage loading(shell);
  bool loaded = false;
  try {
    LoadBody();
    window_ = CreateDocumentWindow();
    // A document without a window is never listed: closing the program closes every listed
    // window. Read without a shell, it is its caller's, window or not.
    if (!window_ && shell) throw NoWindowFailure(fileName_);
    loaded = true;
    RegisterAndShowWindow();
    // The document is what its file holds: closing it untouched neither writes the file again
    // nor moves the file over its backup, which keeps the version saved before.
    written_ = !fileName_.IsEmpty();
  } catch (const EKXAbandonedLoad&) {
    if (!loaded) fileStream_.reset();
  } catch (...) {
    // The waiting window would stand behind the message, waiting for nothing.
    loading.Hide();
    ShowCurrentLoadFailure();
    if (!loaded) fileStream_.reset();
  }
  return loaded;
}

void TKXDocument::LoadBody() {
  if (fileName_.IsEmpty() || !FileExist(fileName_)) return;
  if (!OpenForWriting()) {
    ShowMessageBox("Soubor nelze otevřít pro zápis, bude otevřen pro čtení"_cp, "Upozornění"_cp,
                   MB_TASKMODAL | MB_ICONWARNING);
    readOnly_ = true;
    fileStream_ = std::make_unique<TFileStream>(AnsiString(fileName_), fmOpenRead | fmShareDenyNone);
  }
  Read(fileStream_.get());
  // A document that reading left without a name (one converted from an older format) is a new
  // one and holds no file.
  if (readOnly_ || fileName_.IsEmpty()) fileStream_.reset();
}

void TKXDocument::RegisterAndShowWindow() {
  TKXDocumentShell* shell = GetDocumentShell();
  if (!shell) return;
  if (!fileName_.IsEmpty()) shell->AddMRUItem(fileName_);
  shell->InsertDocWnd(window_, this);
  shell->ChangeActiveWnd(window_);
  shell->SetWindowCaption(window_, GetWindowCaption());
  shell->ShowWindow(window_);
}
