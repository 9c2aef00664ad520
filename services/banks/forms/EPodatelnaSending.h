#pragma once

#include "platform/rtl/text/AnsiString.h"

class QWidget;
class TKXDataObject;
class TKXReview;

// The sendings to the building society's ePodatelna, followed in the progress window
// "ePodatelna Českomoravské stavební spořitelny": an appraisal of methodology 25 with its XML,
// PDF and document attachments, and an inspection protocol with the appraisal's XML and the
// protocol's PDF. Their report lines go to the user's data folder. Only one sending runs at a
// time.

// The main window's command: the sending of the active appraisal (null: none), and the help
// e-mail with the sending's report when a call of the service failed.
void SendCmssAppraisal(TKXReview* appraisal, QWidget* mainWindow, const AnsiString& userDataDir);

// The eight steps; true when the sending came to an end that needs no report (a final status,
// cancelled by the user, no certificate, a file not written), false when a call failed.
bool SendAppraisalToEPodatelna(TKXReview& appraisal, QWidget* mainWindow, const AnsiString& userDataDir);

// The protocol window's send button for methodology 25.
void SendProtocolToEPodatelna(TKXReview* appraisal, TKXDataObject& protocol, QWidget* protocolWindow,
                              const AnsiString& userDataDir);
