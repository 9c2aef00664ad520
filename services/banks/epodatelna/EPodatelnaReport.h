#pragma once

#include "platform/rtl/text/AnsiString.h"

// The report of the sendings to the ePodatelna: each notable event as a line
// "[<date> <time>] odhad č. <identifier>: <event>", appended to "ČMSS_ePodatelna_Report.log" in
// the user's data folder and to the sending's own ".log" beside the appraisal, which the help
// e-mail attaches together with the transcript of the calls.
AnsiString EPodatelnaReportLine(const AnsiString& identifier, const AnsiString& event);

// The file name of the report in the user's data folder.
const char* EPodatelnaReportFileName();

class TEPodatelnaReport {
 public:
  TEPodatelnaReport(AnsiString userDataDir, AnsiString sendingLog, AnsiString identifier);

  void Add(const AnsiString& event) const;
  // The calls' transcript (requests, replies, connection events, without cookies and
  // credentials), to the sending's own ".log" only.
  void AddTranscript(const AnsiString& transcript) const;
  // Removes the sending's ".log"; a missing file is no error.
  void DeleteSendingLog() const;

 private:
  AnsiString userDataDir_;
  AnsiString sendingLog_;
  AnsiString identifier_;
};
