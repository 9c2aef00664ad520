#pragma once

class QMdiArea;
class QObject;
class TKXForm;
class TKXReporter;
class TMainWindowAppStatus;

// What the tools, the options and the help commands need of the main window.
class IToolCommandHost {
 public:
  // The window that owns the tools' dialogs and shortcuts.
  virtual TKXForm* CommandWindow() = 0;
  // The work space that the catalogue windows join.
  virtual QMdiArea* WorkSpace() const = 0;
  // The program's windows and documents, where the tool windows are listed.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;
  // The report engine whose profiles the profile editor edits.
  virtual TKXReporter& KXReporter1() const = 0;
  // The library control with the focus, which the calculator and the calendar fill; null
  // without one.
  virtual QObject* FocusedLibraryControl() const = 0;

 protected:
  ~IToolCommandHost() = default;
};
