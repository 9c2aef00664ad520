#pragma once

#include "framework/controls/KXForm.h"
#include "core/text/KXString.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <QUrl>

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class TKXCheckBox;
class TKXFile;
class TKXImage;
class TKXReview;
class TKXSelection;

// The flood-map report window: orders the flood zone and map of one verified parcel from the
// Fluvio Report service, shows them with the wallet, can add the report to the appraisal's
// attachments, and on closing tells its opener (modal result 1) to write the zone into the
// appraisal. Its data object is the risks' "Povodnova mapa" record (DC_POVODNOVA_MAPA).
class TFPovodnovaMapa : public TKXForm {
  Q_OBJECT

 public:
  using PageOpener = std::function<bool(const QUrl& url)>;

  explicit TFPovodnovaMapa(QWidget* owner = nullptr);

  void Setup(TKXReview* review);

  // The service's two requests (see TFloodMapService), with this window's status and progress.
  int CreateReport(int kuCode, TKXString& reportNumber, const TKXString& apiKey, const TKXString& parcelId);
  int GetReport(int reportId, TKXFile& mapa, const TKXString& apiKey, const TKXString& reportNumber);

  // Opens the service's pages; the desktop's browser unless a test installs its own.
  static PageOpener SetPageOpener(PageOpener opener);

  QPushButton* RequestButton() const { return requestButton_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CreditButton() const { return creditButton_; }
  QLabel* StatusLabel() const { return status_; }
  QLabel* WalletLabel() const { return walletLabel_; }
  QLabel* ValidityLabel() const { return validityLabel_; }
  QFrame* ZonePanel() const { return zonePanel_; }
  QLabel* ZoneLabel() const { return zoneLabel_; }
  QLabel* ZoneText() const { return zoneText_; }
  QWidget* Legend() const { return legend_; }
  QProgressBar* Progress() const { return progress_; }
  TKXSelection* ParcelChoice() const { return parcelChoice_; }

 private:
  void BuildControls();
  QWidget* BuildLegend();
  void RequestClick();
  bool RunRequest();
  bool OrderReport(const TKXString& apiKey, int kuCode, const TKXString& parcelId, int& reportId,
                   TKXString& reportNumber);
  void ShowZone(std::uint32_t zone);
  bool AttachReport();
  void ShowResult();
  void ShowEmptyWallet();
  void FailRequest();
  void SetStatus(const TKXString& text, bool bold = false);
  void Step(int progress);
  void CloseWith(int result);
  void OkClick();
  void CreditClick();
  void FormClose();

  TKXReview* review_ = nullptr;
  ChoiceTable parcelChoices;
  bool mapObtained = false;
  bool zoneConfirmed = false;
  bool walletRed_ = false;

  TKXSelection* parcelChoice_ = nullptr;
  TKXCheckBox* autoAttachment_ = nullptr;
  QPushButton* requestButton_ = nullptr;
  QLabel* status_ = nullptr;
  QFrame* zonePanel_ = nullptr;
  QLabel* zoneLabel_ = nullptr;
  QLabel* zoneText_ = nullptr;
  QWidget* legend_ = nullptr;
  QLabel* walletLabel_ = nullptr;
  QLabel* validityLabel_ = nullptr;
  QPushButton* creditButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  TKXImage* image_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

// Opens the window on the risks' "Povodnova mapa" record for the appraisal, modally, and
// answers its modal result; with 1 the opener writes the record's zone into the risks.
int ShowPovodnovaMapa(TKXReview& review, TKXDataObject& risks);

// Opens a page of the flood-map service in the desktop's browser (or the test's opener).
void OpenFloodMapPage(const TKXString& address);
