#pragma once

#include "services/banks/certificates/PersonalCertStore.h"
#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TFCertificateManager;

// One certificate of the chooser: the holder's name, the issuer and the validity; a click
// anywhere on it chooses it, the link below shows its details.
class TFCertificateManagerUserFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFCertificateManagerUserFrame(QWidget* owner);

  // Binds the frame to the chooser and fills its labels.
  void SetCertificate(TFCertificateManager* manager, const TCertificateData& certificate);
  void SpeedButton1Click();
  void CertificateLinkClick();

  QLabel* Name;
  QLabel* Issuer;
  QLabel* Validity;
  QLabel* CertificateLink;
  QPushButton* SpeedButton1;
  TCertificateData Certificate;
  TFCertificateManager* Manager = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The chooser "Výběr certifikátu": one frame per qualifying certificate of the store, and a
// button that adds a PKCS#12 file to the store.
class TFCertificateManager : public TKXForm {
  Q_OBJECT

 public:
  static constexpr int kFrameHeight = 108;
  static constexpr int kBottomRoom = 68;

  TFCertificateManager(const TPersonalCertStore& store, TIssuerList include, TIssuerList exclude, bool onlyValid,
                       QWidget* owner = nullptr);

  void AddCertificate(const AnsiString& subject, const TCertificateData& certificate);
  // Chooses the certificate and closes the chooser with modal result 1.
  void Choose(const TCertificateData& certificate);
  // Asks for a PKCS#12 file and its password, adds it to the store and lists the store again.
  void AddCertificateFromFile();
  int FrameCount() const;
  // Shows, read-only above the certificates, what the chosen certificate is to sign, so that
  // nothing is signed unseen.
  void ShowSignedContent(const AnsiString& content);

  QWidget* KXPanel6;
  QLabel* KXLabel1;
  QLabel* KXMemo1;
  QPushButton* AddFileButton;
  QScrollArea* KXScrollBox1;
  QLabel* SignedContentLabel = nullptr;
  QPlainTextEdit* SignedContent = nullptr;

  AnsiString SelectedSubject;
  std::optional<TCertificateData> SelectedCertificate;

 private:
  void FillFrames();
  void FitHeader();

  TPersonalCertStore store_;
  TIssuerList include_;
  TIssuerList exclude_;
  bool onlyValid_;
  QVBoxLayout* frames_;
};

// The dialogs the chooser opens; tests replace them. An empty file or nothing cancels.
struct CertificateManagerDialogs {
  std::function<AnsiString(QWidget* parent)> chooseFile;
  std::function<std::optional<AnsiString>(QWidget* parent, bool retry)> askPassword;
  std::function<void(QWidget* parent, const TCertificateData& certificate)> showDetails;
};
CertificateManagerDialogs SetCertificateManagerDialogs(CertificateManagerDialogs dialogs);

// Our own details window of a certificate, as the chooser's link opens it.
void ShowCertificateDetails(QWidget* parent, const TCertificateData& certificate);

// The validity text of a frame: "Platnost: od D.M.YYYY do D.M.YYYY", UTC dates.
AnsiString CertificateValidityText(const TCertificateData& certificate);

// Shows the chooser modally over the qualifying certificates; the certificate chosen.
std::optional<TCertificateData> ChooseCertificateContext(const TPersonalCertStore& store, TIssuerList include,
                                                         TIssuerList exclude, bool onlyValid);

// Shows the chooser modally with the content to be signed above the valid certificates, even
// when only one is there; the certificate chosen.
std::optional<TCertificateData> ChooseSigningCertificate(const TPersonalCertStore& store, const AnsiString& content);

// Makes the chooser the one the bank senders, their signing and the options page use.
void InstallCertificateChooser();
