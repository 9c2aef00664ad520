#pragma once

#include "KXDocumentShell.h"
#include "KXDocumentType.h"

#include "core/text/KXString.h"

#include <cstdint>
#include <vector>

enum class eProgramFamily : std::uint8_t { epfTXA, epfTRMA };

// Document types that OpenDocument creates, by the number the open dialog gives them; dkNone
// for a file no document class reads.
enum eDocumentKind : std::uint32_t { dkNone = 0, dkReview = 1, dkText = 2, dkPhoto = 3 };

// The registry of everything open: documents and their windows, the child, modal and popup
// windows, the active window and document, and the recently used files. The visual layer
// derives from it to show windows; this part knows windows only as pointers.
class TKXAppStatus : public TKXDocumentShell {
 public:
  static constexpr int kDefaultMaxMRUItems = 20;

  // Becomes KXLBasedApplication and the installed document shell.
  TKXAppStatus();
  TKXAppStatus(const TKXAppStatus&) = delete;
  TKXAppStatus& operator=(const TKXAppStatus&) = delete;
  // Destroys the documents still registered.
  ~TKXAppStatus() override;

  // The document shell.
  int DocumentCount() const override { return int(documents_.size()); }
  TKXDocument* GetDocument(int index) const override;
  void AddMRUItem(const TKXString& path) override;
  void InsertDocWnd(TKXForm* window, TKXDocument* document) override;
  void ChangeActiveWnd(TKXForm* window) override;
  // Showing windows is the visual layer's; here they do nothing.
  void SetWindowCaption(TKXForm* window, const TKXString& caption) override;
  void ShowWindow(TKXForm* window) override;
  void ShowMessageWindow(const TKXString& text) override;
  void HideMessageWindow() override;

  void InsertChildWnd(TKXForm* window, TKXForm* parent);
  // Registers a modal window unless it already is the active one.
  void InsertModalWnd(TKXForm* window, TKXForm* returnTo);
  void InsertPopupWnd(TKXForm* window);
  // Unregistering a document window destroys its document.
  bool DeleteDocWnd(TKXForm* window);
  bool DeleteChildWnd(TKXForm* window);
  bool DeleteModalWnd(TKXForm* window);
  bool DeletePopupWnd(TKXForm* window);
  bool DeleteWnd(TKXForm* window);
  // The registered windows of each list, in registration order.
  int DocWindowCount() const { return int(docWindows_.size()); }
  TKXForm* GetDocWindow(int index) const { return docWindows_[std::size_t(index)].window; }
  int ChildWindowCount() const { return int(childWindows_.size()); }
  TKXForm* GetChildWindow(int index) const { return childWindows_[std::size_t(index)].window; }
  int PopupWindowCount() const { return int(popupWindows_.size()); }
  TKXForm* GetPopupWindow(int index) const { return popupWindows_[std::size_t(index)]; }
  int GetNumChildWnd4Parent(TKXForm* parent) const;
  // The document a window shows: that of a document window, or of the document window a child
  // window belongs to; null for every other window.
  TKXDocument* DocumentOfWindow(const TKXForm* window) const;
  TKXForm* GetChildWindow4Parent(TKXForm* parent, int index) const;

  // Opens the file as a document of the kind; kEmptyDword takes the kind KindOfFile tells. A
  // file no document class reads (dkNone) is refused with a box that says what it is and
  // what the program opens.
  void OpenDocument(const TKXString& path, std::uint32_t type);
  // The kind of document the file is, by its content (DocumentContent.h), whatever its name or
  // the open dialog's entry says; a file that cannot be read, one that does not exist among
  // them, by its extension: the family's main extension an appraisal, "RTF" a text, anything
  // else a picture.
  std::uint32_t KindOfFile(const TKXString& path) const;
  // The index-th recently used file that exists and is not open; empty past the end.
  TKXString GetMRUItem(std::uint32_t index) const;
  const std::vector<TKXString>& MRUItems() const { return mru_; }

  AnsiString GetDocFilter() const;
  int MessageBoxA(const TKXString& text, const TKXString& caption, unsigned flags);

  // Whether the program is the foreground application; the visual layer knows.
  virtual bool GetActive() const { return false; }
  TKXForm* GetActiveWindow() const { return activeWindow_; }
  TKXDocument* GetActiveDocument() const { return activeDocument_; }
  eProgramFamily GetProgramFamily() const { return programFamily_; }
  void SetProgramFamily(eProgramFamily family) { programFamily_ = family; }
  const TKXString& GetRecoveryDir() const { return recoveryDir_; }
  void SetRecoveryDir(const AnsiString& folder) { recoveryDir_ = folder; }
  int GetMaxMRUItems() const { return maxMRUItems_; }
  void SetMaxMRUItems(int count) { maxMRUItems_ = count; }
  TKXDocumentTypeCollection& DocumentTypes() { return documentTypes_; }

 private:
  struct DocWnd {
    TKXForm* window;
    TKXDocument* document;
  };
  struct ChildWnd {
    TKXForm* window;
    TKXForm* parent;
    TKXDocument* document;
  };
  struct ModalWnd {
    TKXForm* window;
    TKXForm* returnTo;
  };

  std::uint32_t KindOfExtension(const TKXString& path) const;
  bool IsOpen(const TKXString& path) const;

  std::vector<TKXDocument*> documents_;
  std::vector<TKXString> mru_;
  std::vector<DocWnd> docWindows_;
  std::vector<ChildWnd> childWindows_;
  std::vector<ModalWnd> modalWindows_;
  std::vector<TKXForm*> popupWindows_;
  TKXForm* activeWindow_ = nullptr;
  TKXDocument* activeDocument_ = nullptr;
  TKXDocumentTypeCollection documentTypes_;
  TKXString recoveryDir_;
  eProgramFamily programFamily_ = eProgramFamily::epfTXA;
  int maxMRUItems_ = kDefaultMaxMRUItems;
};

// The application status; null before it is made and after it is gone.
extern TKXAppStatus* KXLBasedApplication;
