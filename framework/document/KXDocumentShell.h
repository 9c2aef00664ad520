#pragma once

#include "core/text/KXString.h"

class TKXDocument;
class TKXForm;

// What a document asks of the application status and of the windows around it. The visual
// framework installs one at start-up; without one there is no application status: documents
// are loaded and saved but nothing registers or shows their windows.
class TKXDocumentShell {
 public:
  virtual ~TKXDocumentShell() = default;

  // The registered documents, in registration order.
  virtual int DocumentCount() const = 0;
  virtual TKXDocument* GetDocument(int index) const = 0;

  virtual void AddMRUItem(const TKXString& path) = 0;
  // Registers the window and its document (which the shell then owns) and makes them active;
  // stores the window in the document.
  virtual void InsertDocWnd(TKXForm* window, TKXDocument* document) = 0;
  virtual void ChangeActiveWnd(TKXForm* window) = 0;

  virtual void SetWindowCaption(TKXForm* window, const TKXString& caption) = 0;
  virtual void ShowWindow(TKXForm* window) = 0;

  // The waiting window of a long operation, up between the two calls.
  virtual void ShowMessageWindow(const TKXString& text) = 0;
  virtual void HideMessageWindow() = 0;
};

// The installed shell, or null.
TKXDocumentShell* GetDocumentShell();
// Installs the shell (null removes it) and returns the one it replaces. Not owned.
TKXDocumentShell* SetDocumentShell(TKXDocumentShell* shell);
