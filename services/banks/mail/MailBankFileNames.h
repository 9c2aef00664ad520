#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The parts the names of the files of the banks that take an appraisal by e-mail are made of.
// Y is the last four characters of "Datum vyhotoveni", N the appraisal number with "@", "/",
// "-" and "\" made "_", P the bank settings' personal number. Everything after the folder is the
// user's text: it is made a bare name, so that no part of it can name a folder or leave the one
// it is joined to. The suffix (".pdf", ".xml") ends the name as given.
struct TMailBankNameParts {
  AnsiString folder;
  AnsiString personal;
  AnsiString year;
  AnsiString number;
};

// With inFolder the saved appraisal's folder; P from the bank settings' item, none without one.
TMailBankNameParts MailBankNamePartsOf(TKXReview& appraisal, const char* personalNumberItem, bool inFolder);

// The folder and the name made bare.
AnsiString MailBankFile(const AnsiString& folder, const AnsiString& name);

// A protocol's PDF: "@", Y, "_AKT" and the protocol number, with P in front when the bank has one.
AnsiString YearProtocolFileName(TKXReview& appraisal, const char* personalNumberItem, const AnsiString& protocolNumber,
                                const AnsiString& suffix, bool inFolder);

// The prefix, P, "@", Y, "_", N and what follows.
AnsiString NumberedMailBankName(const TMailBankNameParts& parts, const AnsiString& prefix, const AnsiString& rest);
