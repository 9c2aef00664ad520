#pragma once

#include "platform/rtl/text/AnsiString.h"

class TPodatelna;

// The exchange log of a flow: entries appended to the file the flow named (created readable by
// the user alone); nothing without a path, and a failed write does not stop the call.
void LogPodatelnaRequest(const TPodatelna& podatelna, const AnsiString& header, const AnsiString& body);
void LogPodatelnaResponse(const TPodatelna& podatelna, const AnsiString& response);
