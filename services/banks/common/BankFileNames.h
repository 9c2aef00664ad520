#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXReview;

// The names of the files the banks' deliveries write, and the safe forms of texts from the
// appraisal that end up in a path.

// The text with every "@", "/", "-" and "\" made "_".
AnsiString SanitizeFileName(const AnsiString& text);

// A name from the appraisal's texts made fit to stand alone in a folder: path separators and
// control characters become "_", and a name of dots alone gains a leading "_", so that it
// can never leave the folder it is joined to.
AnsiString BareFileName(const AnsiString& name);

// The folder of the appraisal's saved file with its closing separator; empty when never saved.
AnsiString AppraisalFolder(TKXReview& appraisal);

// A file of the appraisal for the interbank exchange: with inFolder, in the appraisal's
// folder and after "ZP_"; then the bank settings' "HS.Osobni cislo", "@", the year of
// "Datum vyhotoveni" (today's when it is no date), "_", the sanitised appraisal number and
// "_" with the kind; appraisals made before 2008 put the kind and "&" first and the personal
// number after "@" last. The suffix ends the name as given.
AnsiString AppraisalExportFileName(TKXReview& appraisal, const AnsiString& kind, const AnsiString& suffix,
                                   bool inFolder);
// A protocol's file: the prefix by protocol type ("ZP_" for 1 and 3, "PROT_" for 2, "POJ_"
// for 4), and "AKT" with the protocol number after the appraisal number.
AnsiString ProtocolExportFileName(TKXReview& appraisal, std::uint8_t protocolType, const AnsiString& protocolNumber,
                                  const AnsiString& kind, const AnsiString& suffix, bool inFolder);

// Milliseconds of a clock that only ever moves forward, from an arbitrary start: the tick the
// banks' names and identifiers carry.
std::uint64_t MonotonicMilliseconds();
