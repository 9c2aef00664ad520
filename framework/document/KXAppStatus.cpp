/*
 * Keeps the lists of open documents and windows in step with the active window and document.
 * InsertDocWnd hands a document over to the status, which destroys it in DeleteDocWnd or, at the
 * latest, in its own destructor; windows are only recorded, never destroyed. A child window takes
 * its document from its parent's record, so the parent's document window has to be registered
 * first. DeleteWnd takes a window out of every list and clears what other records still say of it.
 */
#include "KXAppStatus.h"

#include "KXDocument.h"

#include "platform/rtl/system/MessageBox.h"

#include <algorithm>

TKXAppStatus* KXLBasedApplication = nullptr;

// The newest status takes over both global pointers from an earlier one.
TKXAppStatus::TKXAppStatus() {
  KXLBasedApplication = this;
  SetDocumentShell(this);
}

// The documents go while the shell is still installed. Each global pointer is cleared only if it
// still names this object, so a status made later keeps its place.
TKXAppStatus::~TKXAppStatus() {
  for (TKXDocument* document : documents_) delete document;
  if (GetDocumentShell() == this) SetDocumentShell(nullptr);
  if (KXLBasedApplication == this) KXLBasedApplication = nullptr;
}

// An index out of range, a negative one included, gives null.
TKXDocument* TKXAppStatus::GetDocument(int index) const {
  return index >= 0 && index < DocumentCount() ? documents_[std::size_t(index)] : nullptr;
}

void TKXAppStatus::SetWindowCaption(TKXForm*, const TKXString&) {}
void TKXAppStatus::ShowWindow(TKXForm*) {}
void TKXAppStatus::ShowMessageWindow(const TKXString&) {}
void TKXAppStatus::HideMessageWindow() {}

void TKXAppStatus::InsertDocWnd(TKXForm* window, TKXDocument* document) {
  docWindows_.push_back({window, document});
  documents_.push_back(document);
  activeWindow_ = window;
  activeDocument_ = document;
  // Called last, when the lists and the active pair already hold the new document.
  document->SetWindow(window);
}

void TKXAppStatus::InsertChildWnd(TKXForm* window, TKXForm* parent) {
  // Searched from the end, so the latest registration of the parent counts. Only document windows
  // are looked at: a parent that is itself a child window, or null, leaves the child without a
  // document, and the active document becomes null.
  auto record = std::find_if(docWindows_.rbegin(), docWindows_.rend(),
                             [parent](const DocWnd& doc) { return doc.window == parent; });
  TKXDocument* document = record != docWindows_.rend() ? record->document : nullptr;
  childWindows_.push_back({window, parent, document});
  activeWindow_ = window;
  activeDocument_ = document;
}

void TKXAppStatus::InsertModalWnd(TKXForm* window, TKXForm* returnTo) {
  // A window that is already active gets no record, so DeleteModalWnd will later return false for
  // it. The active document stays as it was under a modal window.
  if (window == activeWindow_) return;
  modalWindows_.push_back({window, returnTo});
  activeWindow_ = window;
}

void TKXAppStatus::InsertPopupWnd(TKXForm* window) { popupWindows_.push_back(window); }

// A window found in neither list, such as a modal or popup one, becomes active but leaves the
// active document alone, so the document being worked on is still known.
void TKXAppStatus::ChangeActiveWnd(TKXForm* window) {
  activeWindow_ = window;
  for (const DocWnd& doc : docWindows_) {
    if (doc.window == window) {
      activeDocument_ = doc.document;
      return;
    }
  }
  for (const ChildWnd& child : childWindows_) {
    if (child.window == window) {
      activeDocument_ = child.document;
      return;
    }
  }
}

TKXDocument* TKXAppStatus::DocumentOfWindow(const TKXForm* window) const {
  if (!window) return nullptr;
  for (const DocWnd& doc : docWindows_)
    if (doc.window == window) return doc.document;
  for (const ChildWnd& child : childWindows_)
    if (child.window == window) return child.document;
  return nullptr;
}

bool TKXAppStatus::DeleteDocWnd(TKXForm* window) {
  auto record = std::find_if(docWindows_.begin(), docWindows_.end(),
                             [window](const DocWnd& doc) { return doc.window == window; });
  if (record == docWindows_.end()) return false;
  // Copied out because the record is erased before the document is deleted.
  TKXDocument* document = record->document;
  if (activeWindow_ == window) activeWindow_ = nullptr;
  if (activeDocument_ == document) activeDocument_ = nullptr;
  // Taken off the list before the delete, or the destructor would delete it a second time.
  std::erase(documents_, document);
  docWindows_.erase(record);
  delete document;
  return true;
}

bool TKXAppStatus::DeleteChildWnd(TKXForm* window) {
  auto record = std::find_if(childWindows_.begin(), childWindows_.end(),
                             [window](const ChildWnd& child) { return child.window == window; });
  if (record == childWindows_.end()) return false;
  if (activeWindow_ == window) activeWindow_ = nullptr;
  childWindows_.erase(record);
  return true;
}

bool TKXAppStatus::DeleteModalWnd(TKXForm* window) {
  auto record = std::find_if(modalWindows_.begin(), modalWindows_.end(),
                             [window](const ModalWnd& modal) { return modal.window == window; });
  if (record == modalWindows_.end()) return false;
  // Activation goes back along the chain: with B opened over A and C over B, deleting C activates
  // B, and deleting B activates A. This happens whether or not the window was the active one.
  activeWindow_ = record->returnTo;
  modalWindows_.erase(record);
  return true;
}

bool TKXAppStatus::DeletePopupWnd(TKXForm* window) {
  auto record = std::find(popupWindows_.begin(), popupWindows_.end(), window);
  if (record == popupWindows_.end()) return false;
  if (activeWindow_ == window) activeWindow_ = nullptr;
  popupWindows_.erase(record);
  return true;
}

bool TKXAppStatus::DeleteWnd(TKXForm* window) {
  // Needed for a window that is in no list, as ChangeActiveWnd accepts one. It also precedes
  // DeleteModalWnd, which may name the window to return to.
  if (activeWindow_ == window) activeWindow_ = nullptr;
  // A kept popup window shown modally is in two lists; it leaves both.
  const bool doc = DeleteDocWnd(window);
  const bool child = DeleteChildWnd(window);
  const bool modal = DeleteModalWnd(window);
  const bool popup = DeletePopupWnd(window);
  // Joined only after all four calls have run; with the calls inside this expression, the first
  // success would skip the rest.
  const bool known = doc || child || modal || popup;
  // The window is gone: a modal window that was to return to it returns to none, and its
  // child windows have no parent any more.
  for (ModalWnd& modal : modalWindows_)
    if (modal.returnTo == window) modal.returnTo = nullptr;
  for (ChildWnd& child : childWindows_)
    if (child.parent == window) child.parent = nullptr;
  return known;
}

// Null counts the child windows without a parent, among them those whose parent DeleteWnd has
// removed.
int TKXAppStatus::GetNumChildWnd4Parent(TKXForm* parent) const {
  return int(std::count_if(childWindows_.begin(), childWindows_.end(),
                           [parent](const ChildWnd& child) { return child.parent == parent; }));
}

TKXForm* TKXAppStatus::GetChildWindow4Parent(TKXForm* parent, int index) const {
  for (const ChildWnd& child : childWindows_) {
    if (child.parent != parent) continue;
    // Counts down over the matching children only. With parents P, Q, P and index 1, the first P
    // lowers it to 0, Q is skipped and the second P is returned. A negative index never meets 0
    // and gives null.
    if (index-- == 0) return child.window;
  }
  return nullptr;
}

int TKXAppStatus::MessageBoxA(const TKXString& text, const TKXString& caption, unsigned flags) {
  return ShowMessageBox(AnsiString(text), AnsiString(caption), flags);
}
