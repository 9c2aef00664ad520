#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/zip/ZipWriter.h"

#include <optional>
#include <string>

class TBankProgress;
class TBankServices;
class TKXDataObject;
class TKXReview;

// The archive of one signed delivery, built in memory and written only when complete; an
// earlier archive of the same name is removed when the run fails, so that no archive of other
// data is left to be taken for this one. Entries are stored under their bare names.
class TSignedDeliveryArchive {
 public:
  // An archive with the ZIP format's traditional encryption when the password is not empty.
  explicit TSignedDeliveryArchive(AnsiString path, AnsiString password = {});

  const AnsiString& Path() const { return path_; }
  void Add(const AnsiString& name, std::string bytes) { zip_.Add(name, std::move(bytes)); }
  // Adds the file and its detached signature ("name.p7s"); false when the file cannot be read
  // or no signature came back.
  bool AddSignedFile(const AnsiString& path, const AnsiString& thumbprint);
  // Saves it; false with the user told why.
  bool Save();
  void Discard() const;

 private:
  AnsiString path_;
  TZipWriter zip_;
};

// A run ended by a failed signature: the progress hidden, "Výstup se nepodařilo dokončit, kvůli
// problémům s elektronickým podpisem." with the advice to check the certificate, the archive
// removed.
void FailDeliverySigning(TBankProgress& progress, const TSignedDeliveryArchive& archive);
// A run ended by an output not written: the progress hidden, the message, the archive removed.
void FailDeliveryOutput(TBankProgress& progress, const TSignedDeliveryArchive& archive, const char* message);

// The appraisal's file image, its XML of the version and its full report, the last two signed,
// into the archive under the stem; false when the run ended, the user told why.
bool PackSignedAppraisal(TBankServices& services, TBankProgress& progress, TKXReview& appraisal,
                         TSignedDeliveryArchive& archive, const AnsiString& stem, const AnsiString& thumbprint,
                         const std::optional<std::string>& image, const char* xmlVersion);
// The inspection protocol's report, signed, into the archive under the stem; false when the run
// ended, the user told why.
bool PackSignedProtocol(TBankServices& services, TBankProgress& progress, TKXReview& appraisal,
                        TKXDataObject& protocol, TSignedDeliveryArchive& archive, const AnsiString& stem,
                        const AnsiString& thumbprint);
