#pragma once

#include "program/reportoutput/ReportGeneration.h"

class QMdiArea;
class TKXForm;
class TKXReporter;
class TMainWindowAppStatus;

// What the report output's commands need of the main window.
class IOutputCommandHost {
 public:
  // The window that owns the output and its print dialogs.
  virtual TKXForm* CommandWindow() = 0;
  // The work space, whose whole width a report's window takes.
  virtual QMdiArea* WorkSpace() const = 0;
  // The program's documents and windows: the active appraisal or text, the message window.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;
  // The report engine, and how it takes the print options' number signs.
  virtual TKXReporter& KXReporter1() const = 0;
  virtual TApplyNumberSymbols ReportNumberSymbols() const = 0;

 protected:
  ~IOutputCommandHost() = default;
};
