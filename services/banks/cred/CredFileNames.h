#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files the Creditas senders deliver: the zEvid personal number, the appraisal
// number, the year of issue and the order number, as "1234-55_2024-2024_OBJ_7.zip".

// The appraisal's file: in the folder of the appraisal's own file when asked and it has one.
AnsiString CredAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
// A protocol's file: the protocol number after the year, "AKT" and the number as given.
AnsiString CredProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                                bool inFolder);
