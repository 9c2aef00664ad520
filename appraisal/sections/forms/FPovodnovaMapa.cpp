/*
 * Runs the window that orders a flood report for a chosen parcel, downloads its map into the
 * record, stores the zone and can attach the report to the appraisal. ShowPovodnovaMapa hands the
 * record over, Setup fills the parcel choice, and RequestClick guards RunRequest, which orders,
 * downloads, stores, attaches and shows in that order. The network calls run on the window's own
 * thread, with events processed in between to keep it painted. A report that was ordered but not
 * yet downloaded is remembered outside the window, so asking again for the same parcel does not
 * order twice. FormClose turns the two flags mapObtained and zoneConfirmed into the modal result,
 * 1 to take over the zone and 2 not to.
 */
#include "appraisal/sections/forms/FPovodnovaMapa.h"

#include "appraisal/sections/floodmap/FloodMapReport.h"
#include "appraisal/sections/floodmap/FloodMapService.h"
#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/FloodMapWaitingTransport.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/image/KXImage.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Upper limit for the attached page's resolution: a "DPI" option of 300 gives 200, one of 150
// stays 150.
constexpr int kFloodMapReportDpiCap = 200;
// The map control measures its picture at a fixed resolution, not at the "DPI" option.
constexpr int kFloodMapImageDpi = 300;

TFPovodnovaMapa::PageOpener& FloodMapPageOpener() {
  static TFPovodnovaMapa::PageOpener opener;
  return opener;
}

QLabel* FloodMapLabel(const char* text, QWidget* parent) { return new QLabel(AnsiToQString(text), parent); }

void PaintFloodMapPanel(QWidget* panel, int red, int green, int blue) {
  // A child widget does not paint its palette's Window colour unless it fills its background, so
  // without this the zone colours would not show.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(red, green, blue));
  panel->setPalette(palette);
}

void PaintFloodMapText(QLabel* label, const QColor& color) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
}

// The cursor of the window stays the wait cursor for as long as this lives.
class FloodMapWaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Doing it in the
  // destructor covers an exception as well, and a copy would restore once too often.
  FloodMapWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~FloodMapWaitCursor() { QApplication::restoreOverrideCursor(); }
  FloodMapWaitCursor(const FloodMapWaitCursor&) = delete;
  FloodMapWaitCursor& operator=(const FloodMapWaitCursor&) = delete;
};

}  // namespace

void OpenFloodMapPage(const TKXString& address) {
  const QUrl url(AnsiToQString(address));
  if (FloodMapPageOpener())
    FloodMapPageOpener()(url);
  else
    QDesktopServices::openUrl(url);
}

TFPovodnovaMapa::TFPovodnovaMapa(QWidget* owner) : TKXForm(owner) {
  setWindowTitle(AnsiToQString("Povodňové mapy Fluvio Report / Intermap"_cp));
  // The controls must exist with their references before Loaded() is called below.
  BuildControls();
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };
  Loaded();
}

TFPovodnovaMapa::PageOpener TFPovodnovaMapa::SetPageOpener(PageOpener opener) {
  // Moving out leaves the stored function in an unspecified state, so it is overwritten at once.
  // An empty opener brings back the desktop's browser.
  PageOpener previous = std::move(FloodMapPageOpener());
  FloodMapPageOpener() = std::move(opener);
  return previous;
}

void TFPovodnovaMapa::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FloodMapLabel("Vyberte pozemek pro který chcete získat povodňovou mapu:"_cp, this));
  parcelChoice_ = new TKXSelection(this);
  parcelChoice_->setObjectName("KXSelection1");
  parcelChoice_->Reference = "Pozemek Idx";
  parcelChoice_->IntType = TKXSelection::itDWord;
  // The list is read from parcelChoices when the control asks for it, not copied here. Setup can
  // therefore replace the list later and call UpdateParams.
  parcelChoice_->OnSetParams = [this](TKXSelection* sender) { sender->SetParams(parcelChoices.Items()); };
  parcelChoice_->setMinimumHeight(24);
  layout->addWidget(parcelChoice_);
  autoAttachment_ = new TKXCheckBox(this);
  autoAttachment_->setObjectName("KXCheckBox1");
  autoAttachment_->Reference = "Auto priloha";
  autoAttachment_->SetText("Automaticky přidat povodňovou mapu do příloh odhadu"_cp);
  autoAttachment_->setMinimumHeight(22);
  layout->addWidget(autoAttachment_);
  requestButton_ = new QPushButton(AnsiToQString("Získat povodňovou mapu ze serveru Fluvio Report"_cp), this);
  connect(requestButton_, &QPushButton::clicked, this, [this] { RequestClick(); });
  layout->addWidget(requestButton_);
  status_ = FloodMapLabel("Probíhá generování žádosti o report ..."_cp, this);
  layout->addWidget(status_);

  auto* result = new QHBoxLayout();
  zonePanel_ = new QFrame(this);
  zonePanel_->setFrameShape(QFrame::Panel);
  zonePanel_->setMinimumSize(260, 70);
  PaintFloodMapPanel(zonePanel_, 50, 86, 231);
  auto* zoneLayout = new QVBoxLayout(zonePanel_);
  zoneLabel_ = FloodMapLabel("Zóna 1"_cp, zonePanel_);
  QFont zoneFont = zoneLabel_->font();
  zoneFont.setBold(true);
  zoneFont.setPointSize(zoneFont.pointSize() + 4);
  zoneLabel_->setFont(zoneFont);
  zoneText_ = FloodMapLabel("zóna se zanedbatelným nebezpečím"_cp, zonePanel_);
  // These first texts and the blue are placeholders: the panel is hidden by Setup and reworded by
  // ShowZone before it appears.
  for (QLabel* label : {zoneLabel_, zoneText_}) {
    label->setAlignment(Qt::AlignCenter);
    zoneLayout->addWidget(label);
  }
  result->addWidget(zonePanel_);
  legend_ = BuildLegend();
  result->addWidget(legend_, 1);
  layout->addLayout(result);

  walletLabel_ = FloodMapLabel("Stav vaší Fluvio Report peněženky:"_cp, this);
  validityLabel_ = FloodMapLabel("Platnost kreditu peněženky do: "_cp, this);
  layout->addWidget(walletLabel_);
  layout->addWidget(validityLabel_);
  auto* buttons = new QHBoxLayout();
  creditButton_ = new QPushButton(AnsiToQString("Dobít kredit"_cp), this);
  okButton_ = new QPushButton("OK", this);
  connect(creditButton_, &QPushButton::clicked, this, [this] { CreditClick(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { OkClick(); });
  buttons->addWidget(creditButton_);
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  layout->addLayout(buttons);

  image_ = new TKXImage(this);
  image_->setObjectName("KXImage1");
  image_->Reference = "Mapa";
  image_->ResolutionDPI = kFloodMapImageDpi;
  image_->setMinimumSize(560, 360);
  layout->addWidget(image_, 1);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  layout->addWidget(progress_);
  resize(640, 720);
}

QWidget* TFPovodnovaMapa::BuildLegend() {
  auto* legend = new QWidget(this);
  auto* rows = new QVBoxLayout(legend);
  rows->setContentsMargins(8, 0, 0, 0);
  rows->setSpacing(2);
  rows->addWidget(FloodMapLabel("Legenda", legend));
  const char* texts[] = {"Zóna 1 - zóna se zanedbatelným nebezpečím"_cp, "Zóna 2 - zóna s nízkým nebezpečím"_cp,
                         "Zóna 3 - zóna se středním nebezpečím"_cp, "Zóna 4 - zóna s vysokým nebezpečím"_cp};
  for (std::uint32_t zone = 1; zone <= 4; ++zone) {
    auto* row = new QHBoxLayout();
    auto* square = new QFrame(legend);
    square->setFrameShape(QFrame::Box);
    square->setFixedSize(14, 14);
    // The result is used directly, so FloodMapZoneOf has to know all four zones from 1 to 4. The
    // texts are indexed from 0, hence zone - 1.
    const FloodMapZone* colours = FloodMapZoneOf(zone);
    PaintFloodMapPanel(square, colours->red, colours->green, colours->blue);
    row->addWidget(square);
    row->addWidget(FloodMapLabel(texts[zone - 1], legend), 1);
    rows->addLayout(row);
  }
  return legend;
}

void TFPovodnovaMapa::Setup(TKXReview* review) {
  review_ = review;
  TKXDataObject* identification = review ? review->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
  // The text is what the list offers when there is no parcel to choose. The list must not be
  // empty, because its first entry is preselected below.
  parcelChoices = ParcelChoiceList(identification, "neexistuje žádný ověřený pozemek"_cp);
  if (TKXDataObject* record = GetDataObject()) {
    record->SetDword("Pozemek Idx", parcelChoices.Items()[0].id);
    record->SetBool("Auto priloha", true);
  }
  // These controls belong to a running or finished request and are shown again by SetStatus,
  // ShowEmptyWallet or ShowResult. The casts give the braced list one element type, which the loop
  // needs.
  for (QWidget* hidden : {static_cast<QWidget*>(zonePanel_), legend_, static_cast<QWidget*>(walletLabel_),
                          static_cast<QWidget*>(validityLabel_), static_cast<QWidget*>(status_),
                          static_cast<QWidget*>(okButton_), static_cast<QWidget*>(creditButton_)})
    hidden->hide();
  // The choices are renewed before the stored index is read, so that the index is looked up in
  // this appraisal's parcels.
  parcelChoice_->UpdateParams();
  parcelChoice_->GetData();
  autoAttachment_->GetData();
}

int TFPovodnovaMapa::CreateReport(int kuCode, TKXString& reportNumber, const TKXString& apiKey,
                                  const TKXString& parcelId) {
  // The shared pointer is held for the whole call, because the waiting transport keeps working
  // with the object behind it.
  const std::shared_ptr<HttpsTransport> https = Https();
  TFloodMapWaitingTransport transport(*https);
  TFloodMapService service(transport, FloodMapServiceAddress());
  return service.CreateReport(kuCode, reportNumber, apiKey, parcelId);
}

int TFPovodnovaMapa::GetReport(int reportId, TKXFile& mapa, const TKXString& apiKey, const TKXString& reportNumber) {
  const std::shared_ptr<HttpsTransport> https = Https();
  TFloodMapWaitingTransport transport(*https);
  // The service reports its progress through this callback while the call is still running, so the
  // window shows each stage before the zone is returned.
  TFloodMapService service(transport, FloodMapServiceAddress(), [this](const TKXString& status, int progress) {
    SetStatus(status);
    Step(progress);
  });
  return service.GetReport(reportId, mapa, apiKey, reportNumber);
}

void TFPovodnovaMapa::SetStatus(const TKXString& text, bool bold) {
  QFont font = status_->font();
  font.setBold(bold);
  status_->setFont(font);
  status_->setText(AnsiToQString(text));
  // Setup hides the line, so the first message has to show it.
  status_->show();
}

void TFPovodnovaMapa::Step(int progress) {
  progress_->setValue(progress);
  // Lets the window repaint while the request occupies its thread. User input is held back, so no
  // click can start or close anything in the middle of a request; Qt delivers it later.
  ProcessEventsLocally(QEventLoop::ExcludeUserInputEvents);
}

void TFPovodnovaMapa::CloseWith(int result) {
  // FormClose runs on closing and sets the result anew from the flags, so the value given here is
  // not the last word. OK pressed after an empty-wallet answer still ends with 2, because no map
  // was obtained.
  SetModalResult(result);
  close();
}

void TFPovodnovaMapa::RequestClick() {
  // Disabled for the length of the request, so that a second order cannot be started beside it.
  requestButton_->setEnabled(false);
  progress_->setValue(0);
  // Stays true when the request throws, so after a failure the button comes back and the user can
  // try again.
  bool toEnd = true;
  {
    // The inner block ends the wait cursor before the button is enabled again.
    FloodMapWaitCursor cursor;
    try {
      toEnd = RunRequest();
    } catch (const std::exception& failure) {
      // The user reads the Czech message; the service's own words (its key blotted out) go to the log.
      qWarning("Flood map request failed: %s", failure.what());
      FailRequest();
    }
  }
  if (!toEnd) return;
  progress_->setValue(100);
  requestButton_->setEnabled(true);
}

void TFPovodnovaMapa::FailRequest() {
  ShowMessageBox("Povodňovou mapu se nepodařilo nahrát."_cp, "Chyba", MB_OK | MB_ICONWARNING);
  SetStatus("Výsledný report se nepodařilo stáhnout/nahrát do příloh..."_cp, true);
}

// False when the request stops before its end: the window closes, or the request button
// stays disabled.
bool TFPovodnovaMapa::RunRequest() {
  const TKXString apiKey = OptionGroup(ogBrowser)->GetString("MyFluvio APIKey");
  // Without a key nothing can be ordered. The sign-up page opens and the request counts as ended,
  // so the button works again once a key is entered.
  if (apiKey.IsEmpty()) {
    OpenFloodMapPage(FloodMapSignUpPage());
    return true;
  }
  TKXDataObject* record = GetDataObject();
  TKXDataObject* identification = review_ ? review_->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
  const std::uint32_t index = record ? record->GetDword("Pozemek Idx") : kEmptyDword;
  AnsiString message;
  TKXDataObject* parcel = FindParcelByIndex(identification, index, message);
  TKXDataObject* lv = FindLvOfItem(identification, index);
  // Thrown before anything is ordered, so a missing parcel costs nothing; RequestClick turns it
  // into the failure message.
  if (!record || !parcel || !lv) throw Exception("Pozemek nebyl nalezen."_cp);
  // The place is written into the record ahead of the order, as AttachReport later builds the
  // report from this same record.
  FillFloodMapPlace(*record, *review_, *lv, *parcel);
  SetStatus("Probíhá generování žádosti o report ..."_cp);
  Step(10);

  const int kuCode = int(lv->GetDword("KU code"));
  const TKXString parcelId = parcel->GetString("Id");
  int reportId = 0;
  TKXString reportNumber;
  if (!OrderReport(apiKey, kuCode, parcelId, reportId, reportNumber)) return false;

  SetStatus("Probíhá stahování reportu ..."_cp);
  Step(40);
  const int zone = GetReport(reportId, *record->GetFile("Mapa"), apiKey, reportNumber);
  // Zones start at 1. Only 0, the unknown error, gets a message box here; a negative result just
  // changes the status line.
  if (zone < 1) {
    if (zone == 0)
      ShowMessageBox("Při volání funkce GetReport aplikace Fluvio Report došlo k neznámé chybě."_cp,
                     kFloodMapCaption, MB_OK | MB_ICONWARNING);
    // The report is paid for: the window stays open, and the button fetches it again.
    SetStatus("Výsledný report se nepodařilo stáhnout/nahrát do příloh..."_cp, true);
    return true;
  }
  // Forgotten only after a successful download. From here on, another request for the same parcel
  // is a new order.
  PendingFloodMapReport() = {};

  StoreFloodMapZone(*record, std::uint32_t(zone));
  // Set before the attachment is made, so that closing the window still offers the zone if no
  // report could be built.
  mapObtained = true;
  SetStatus("Probíhá zpracování povodňové mapy pro zobrazení ..."_cp);
  Step(90);
  ShowZone(std::uint32_t(zone));
  Step(90);
  if (record->GetBool("Auto priloha") && !AttachReport()) return false;
  ShowResult();
  return true;
}

// The report id and number of the parcel's report: one ordered before whose information could
// not be fetched, or a new order. False when the request ends here.
bool TFPovodnovaMapa::OrderReport(const TKXString& apiKey, int kuCode, const TKXString& parcelId, int& reportId,
                                  TKXString& reportNumber) {
  TFloodMapPendingReport& pending = PendingFloodMapReport();
  // The cadastral code and the parcel id must both match. If report 17 was ordered for a parcel
  // and its download failed, the next click on that parcel returns 17 without calling
  // CreateReport; another parcel gets a new order.
  if (pending.reportId > 0 && pending.kuCode == kuCode && pending.parcelId == parcelId) {
    reportId = pending.reportId;
    reportNumber = pending.reportNumber;
    return true;
  }
  reportId = CreateReport(kuCode, reportNumber, apiKey, parcelId);
  // The code -2 stands for a wallet without credit. The window stays open so that the user can
  // reach the credit button.
  if (reportId == -2) {
    ShowEmptyWallet();
    return false;
  }
  // Other results below 1 end the window: 0 with a message, negative ones without a further
  // message here.
  if (reportId < 1) {
    if (reportId == 0)
      ShowMessageBox("Při volání funkce CreateReport aplikace Fluvio Report došlo k neznámé chybě."_cp,
                     kFloodMapCaption, MB_OK | MB_ICONWARNING);
    CloseWith(2);
    return false;
  }
  // Remembered as soon as the order succeeds and before the download starts, since a failure from
  // here on must not lead to a second order.
  pending = {kuCode, parcelId, reportId, reportNumber};
  return true;
}

void TFPovodnovaMapa::ShowEmptyWallet() {
  walletLabel_->setText(AnsiToQString("Stav vaší Fluvio Report peněženky: prázdná"_cp));
  walletLabel_->show();
  // Hidden because a validity date says nothing about an empty wallet; ShowResult shows it again
  // after a successful request.
  validityLabel_->hide();
  okButton_->show();
  creditButton_->show();
}

void TFPovodnovaMapa::ShowZone(std::uint32_t zone) {
  const FloodMapZone* shown = FloodMapZoneOf(zone);
  // An unknown zone leaves the panel's text and colour as they were.
  if (!shown) return;
  zoneLabel_->setText(AnsiToQString(shown->label));
  zoneText_->setText(AnsiToQString(shown->text));
  PaintFloodMapPanel(zonePanel_, shown->red, shown->green, shown->blue);
}

bool TFPovodnovaMapa::AttachReport() {
  SetStatus("Probíhá sestavování reportu do příloh ..."_cp);
  const AnsiString rtf = AppraisalWindowServices().ProcessTemplate("Povodnova mapa", *GetDataObject(),
                                                                   OptionGroup(ogPrint)->GetInt32("Profil"));
  // An empty report means that no report engine produced one, as with the default services.
  // Nothing is attached then.
  if (rtf.empty()) return false;
  const int dpi = std::min<int>(OptionGroup(ogProgram)->GetWord("DPI"), kFloodMapReportDpiCap);
  AppendFloodMapAttachment(review_->GetRootData(), FloodMapReportPage(rtf, dpi));
  return true;
}

void TFPovodnovaMapa::ShowResult() {
  // The download wrote the map straight into the record's "Mapa", so the control has to read it
  // again.
  image_->GetData();
  const TFloodMapWallet& wallet = WalletState();
  walletLabel_->setText(AnsiToQString(FloodMapWalletText(wallet.balance)));
  validityLabel_->setText(AnsiToQString(FloodMapValidityText(wallet.validTo)));
  TKXDateTime now;
  now.CurrentDateTime();
  // Once a warning has been given, the red stays for the life of the window, even if a later
  // result has enough credit.
  walletRed_ = walletRed_ || FloodMapWalletWarns(wallet.balance, wallet.validTo, now.GetVCLDateTime());
  // The normal colour is set explicitly as well, so both labels take the same colour whatever they
  // had before.
  const QColor colour = walletRed_ ? QColor(Qt::red) : palette().color(QPalette::WindowText);
  for (QLabel* label : {walletLabel_, validityLabel_}) {
    PaintFloodMapText(label, colour);
    label->show();
  }
  zonePanel_->show();
  legend_->show();
  okButton_->show();
  creditButton_->show();
  SetStatus("Výsledný report o riziku povodně:"_cp, true);
}

void TFPovodnovaMapa::OkClick() {
  // Pressing OK counts as consent to take over the zone, so FormClose does not ask again.
  zoneConfirmed = true;
  CloseWith(1);
}

void TFPovodnovaMapa::CreditClick() { OpenFloodMapPage(FloodMapLoginPage()); }

void TFPovodnovaMapa::FormClose() {
  // Without a map the result is 2 and nothing is asked. With a map, OK gives 1 straight away,
  // while closing the window in another way asks: Yes gives 1, No gives 2.
  int result = 2;
  if (mapObtained) {
    result = 1;
    if (!zoneConfirmed)
      result = ShowMessageBox("Chcete nastavit povodňovou zónu ve Vašem odhadu podle aktuální povodňové mapy?"_cp,
                              "Dotaz programu Taxaro", MB_YESNO | MB_ICONQUESTION) == IDYES
                   ? 1
                   : 2;
  }
  SetModalResult(result);
}

int ShowPovodnovaMapa(TKXReview& review, TKXDataObject& risks) {
  TKXDataObject* record = risks.GetDataObject("Povodnova mapa");
  // A missing record is answered like a cancelled window, so the caller changes nothing.
  if (!record) return 2;
  // The map stays until the service delivers a new one: a cancelled or failed order keeps the
  // map already paid for.
  SetNextFormData(record, nullptr);
  // Built only after SetNextFormData has handed over the record, because the constructor already
  // calls Loaded(). Setup must come before the modal run: it fills the parcel list and hides the
  // result controls.
  TFPovodnovaMapa window;
  window.Setup(&review);
  return RunFormModal(window);
}
