#pragma once

#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class TKXDataObject;

// What a call to iPodatelna reports while its request goes out: the share sent, 0 to 100.
class TPodatelnaProgress {
 public:
  virtual ~TPodatelnaProgress() = default;
  virtual void ProgressBarShow() = 0;
  virtual void ProgressBarHide() = 0;
  virtual void ProgressBarPosition(unsigned percent) = 0;
};

// The client of the mortgage bank's e-filing service: the store of the filings made from this
// program, the progress display and the exchange log of the flow in progress, and the client
// certificate the user chose for the service. One lives for the whole run.
class TPodatelna {
 public:
  TPodatelna();
  ~TPodatelna();
  TPodatelna(const TPodatelna&) = delete;
  TPodatelna& operator=(const TPodatelna&) = delete;

  // The store "DC_HB_PODANI"; null until LoadPodatelnaData made it.
  TKXDataObject* Store() const { return store_.get(); }
  void SetStore(std::unique_ptr<TKXDataObject> store);

  // The user's data folder, ending with a separator, in which the store's files are kept.
  AnsiString DataFolder;
  // The display of the flow's progress; not owned, null when no flow runs.
  TPodatelnaProgress* Progress = nullptr;
  // The exchange log (none when empty) and the step written into its entries. A flow sets both
  // and nothing clears them, so that the calls after it, the list window's among them, are
  // logged beside the last appraisal filed, under its last step.
  AnsiString LogPath;
  AnsiString LogLabel;
  // The client certificate that the service took, kept in memory for the rest of the run.
  std::optional<TPersonalPkcs12> Certificate;

  // Asks the user for the client certificate when the service wants one: the chosen one's
  // PKCS#12 bytes with their password, nothing when the user chose none. By default the
  // certificate chooser over the personal store.
  std::function<std::optional<TPersonalPkcs12>()> ChooseCertificate;
  // Signs the bytes detached with the appraiser's certificate after the user saw them beside
  // the certificates: the signature in Base64, nothing when none was made. The certificate
  // chooser over the personal store by default.
  std::function<std::optional<AnsiString>(const std::string& content)> SignContent;
  // Whether the system knows itself to be without a network connection; an unknown state
  // counts as connected. The system's network information by default.
  std::function<bool()> IsOffline;

 private:
  std::unique_ptr<TKXDataObject> store_;
};

// The program's one client.
TPodatelna& Podatelna();
