#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files the Artesa, Investown and zEvid senders write: the bank's personal
// number of the appraiser, "-", the appraisal number, "-", the year of issue, for a protocol
// "AKT" and its number, "_", the order number and the extension, as "123-45_2024-2024_A_7.pdf".
// With inFolder and a saved appraisal the name lies in the folder of the appraisal's file.

// The text made fit to be part of a file name: every "@", "/", "-" and "\" and every control
// character becomes "_", and so does a leading dot, so that no part can leave the folder, hide
// the file or name a folder of its own.
AnsiString SafeFileNamePart(const AnsiString& text);

AnsiString ArtesaAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
AnsiString ArtesaProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                                  bool inFolder);
AnsiString InvestownAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
AnsiString InvestownProtocolFileName(TKXReview& review, const AnsiString& protocolNumber,
                                     const AnsiString& extension, bool inFolder);
AnsiString MbAppraisalFileName(TKXReview& review, const AnsiString& extension, bool inFolder);
AnsiString MbProtocolFileName(TKXReview& review, const AnsiString& protocolNumber, const AnsiString& extension,
                              bool inFolder);
