#pragma once

class TAutoSave;
class TMainWindowAppStatus;

// What the commands that make, open and save documents need of the main window.
class IDocumentCommandHost {
 public:
  // The program's documents and windows, the recently used files among them.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;
  // The status bar follows the active window's document.
  virtual void SummariseActiveWindow() = 0;
  // The auto-save, told when a save fails for lack of memory.
  virtual TAutoSave& AutoSaver() const = 0;
  // Writes every open document into the recovery folder and ends the process.
  virtual void WriteRecoveryFilesAndExit() = 0;

 protected:
  ~IDocumentCommandHost() = default;
};
