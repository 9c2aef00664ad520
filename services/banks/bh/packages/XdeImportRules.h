#pragma once

#include "services/banks/bh/packages/XdePackageReader.h"
#include "platform/crypto/CertificateData.h"

#include <optional>
#include <string>
#include <vector>

// What the import dialog of a signed package shows and checks, without its window.

// An update package need not carry a ".pos" file: its file name holds "AKT". Only the name
// counts, so that a folder such as "AKTUALNI" makes no package an update.
bool IsXdeUpdatePackage(const AnsiString& packagePath);

// The completeness text; complete is true only for "Datový balíček je kompletní", after which
// the signatures are examined.
struct TXdeCompleteness {
  AnsiString text;
  bool complete = false;
};
TXdeCompleteness XdeCompleteness(const TXdePackageEntries& entries, bool update);

// The signatures of a complete package: the status text and, when the checks passed, the
// signers (the ".pos" file's only when it was checked).
struct TXdeSignatureState {
  AnsiString status;
  std::optional<TCertificateData> pdfSigner;
  std::optional<TCertificateData> posSigner;
};
TXdeSignatureState ExamineXdeSignatures(const TXdePackageEntries& entries, bool update);

// A certificate's name as the dialog shows it: without a leading "CN=", the rest unchanged.
AnsiString XdeSignerName(const AnsiString& name);
// "od D.M.YYYY do D.M.YYYY" in local dates.
AnsiString XdeSignerValidity(const TCertificateData& certificate);

// Why the contract numbers are refused; empty when they are acceptable.
AnsiString ContractNumbersError(const AnsiString& text);
// The numbers split at "," and trimmed of blanks, up to the first empty one ("123,,4567"
// gives only "123").
std::vector<AnsiString> ContractNumbers(const AnsiString& text);

// The supervision XML of one contract number for the bank's processing of external
// appraisals: nine lines ended by CR LF, the processor's name (code page 1250) in UTF-8, both
// values escaped.
std::string SupervisionXml(const AnsiString& processor, const AnsiString& contractNumber);

// The text the import dialog shows for a ZIP entry that could not be read: a wrong password,
// a checksum error and an unknown method each have theirs, other failures their own message.
AnsiString XdeZipFailureText(const EZipError& error);
