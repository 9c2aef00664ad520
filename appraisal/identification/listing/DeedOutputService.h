#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

class TMemoryStream;

// What a deed's download from the collection of deeds asks of the cadastre's report service:
// the order, its state, its price and its file. The cadastre installs the source of its module
// at start-up; until then, or while it has no module, there is no service and every download
// ends as failed.
class TDeedOutputService {
 public:
  virtual ~TDeedOutputService() = default;

  // The report id of the deed's copy; empty on failure.
  virtual TKXString OrderDeedOutput(AnsiString& message, TKXString deedId) = 0;
  // 3 once the report is processed; 8 for a failure.
  virtual char ReportState(AnsiString& message, TKXString reportId) = 0;
  // NaN when there is no price or the call failed.
  virtual double ReportPrice(AnsiString& message, TKXString reportId) = 0;
  virtual bool FetchReport(TMemoryStream* target, AnsiString& message, TKXString reportId) = 0;
};

using DeedOutputServiceSource = TDeedOutputService* (*)();

// The service of the moment; null when none is there.
TDeedOutputService* DeedOutputService();
// Installs where the service comes from (null: nowhere) and returns the source it replaces.
DeedOutputServiceSource InstallDeedOutputService(DeedOutputServiceSource source);
