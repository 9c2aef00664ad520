#pragma once

class TKXForm;
class TMainWindowAppStatus;

// What the commands that hand an appraisal to its bank, and the banks' imports and exports,
// need of the main window.
class IBankCommandHost {
 public:
  // The window that owns the banks' dialogs and that their routines report to.
  virtual TKXForm* CommandWindow() = 0;
  // The program's documents and windows: the active appraisal and its window.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;

 protected:
  ~IBankCommandHost() = default;
};
