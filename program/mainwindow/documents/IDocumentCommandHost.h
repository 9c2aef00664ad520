#pragma once

class TAutoSave;
class TMainWindowAppStatus;

// What the commands that make, open, save and auto-save documents need of the main window.
class IDocumentCommandHost {
 public:
  // The program's documents and windows, the recently used files among them.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;
  // The status bar follows the active window's document.
  virtual void SummariseActiveWindow() = 0;
  // The auto-save, which runs at the timer's tick and is told when a save fails for lack of
  // memory.
  virtual TAutoSave& AutoSaver() const = 0;

 protected:
  ~IDocumentCommandHost() = default;
};
