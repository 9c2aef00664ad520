#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The names of the files the senders of the banks that take a simplified appraisal by e-mail
// write: the bank's personal number of the appraiser (the banks' settings item
// personalNumberItem), "-", the appraisal number, "-", the year of issue, for a protocol "AKT" and
// its number, "_", the order number and the extension, as "123-45_2024-2024_A_7.pdf". With
// inFolder and a saved appraisal the name lies in the folder of the appraisal's file.
AnsiString UnitFileName(TKXReview& review, const char* personalNumberItem, const AnsiString& protocolNumber,
                        bool protocol, const AnsiString& extension, bool inFolder);

// The text made fit to be part of a file name: every "@", "/", "-" and "\" and every control
// character becomes "_", and so does a leading dot, so that no part can leave the folder, hide
// the file or name a folder of its own.
AnsiString SafeFileNamePart(const AnsiString& text);
