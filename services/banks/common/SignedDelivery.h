#pragma once

#include "platform/rtl/text/AnsiString.h"

class TBankProgress;

#include <optional>
#include <string>

class TKXDataObject;
class TKXReview;

// What the banks' signed deliveries share: the appraiser's certificate named in the bank
// settings, detached signatures, the bytes of the files they pack and the mail's subject.

// What an empty certificate setting means: nobody, or the store's only valid certificate (the
// chooser when it holds several).
enum class TEmptyCertificateSetting { NamesNobody, OffersStore };

// The thumbprint of the certificate of "My" whose subject is the bank setting's text and that
// is valid now; empty when there is none.
AnsiString BankSigningThumbprint(const char* certificateSetting,
                                 TEmptyCertificateSetting empty = TEmptyCertificateSetting::NamesNobody);
// The same, told on the progress window; empty with the user told why, the progress hidden
// first.
AnsiString FoundSigningThumbprint(TBankProgress& progress, const char* certificateSetting,
                                  TEmptyCertificateSetting empty = TEmptyCertificateSetting::NamesNobody);
// The start of a signed appraisal delivery: the appraisal must be saved, then the certificate is
// looked for; empty with the user told why.
AnsiString AppraisalSigningThumbprint(TBankProgress& progress, TKXReview& appraisal, const char* certificateSetting,
                                      TEmptyCertificateSetting empty = TEmptyCertificateSetting::NamesNobody);
// Tells the user that the delivery's archive could not be made, and why.
void ShowDeliveryArchiveFailure(const AnsiString& archive, const char* cause);

// A detached CMS signature (DER) of the bytes with the personal certificate of the thumbprint;
// nothing when signing fails.
std::optional<std::string> SignDeliveryBytes(const AnsiString& thumbprint, const std::string& bytes);

// The appraisal file as a save would write it now, unsaved edits included, so that the file
// delivered tells the same as the report and data made from memory beside it. The document's
// own file and its hold on it are left alone. Nothing when the image cannot be built.
std::optional<std::string> AppraisalImageBytes(TKXReview& appraisal);

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadDeliveryFile(const AnsiString& path);

// The company of the ordering client, or the client's first name and surname.
AnsiString DeliveryClientName(TKXDataObject& root);
// The same of another party of the title page ("Klient").
AnsiString DeliveryPartyName(TKXDataObject& root, const char* party);

// The full report, not the simplified one, is what a bank receives; it stays so afterwards.
void ClearSimplifiedAppraisal(TKXDataObject& root);

// The text of the failure every signing step reports, with the advice that follows it.
AnsiString SigningFailedText(const char* advice);
