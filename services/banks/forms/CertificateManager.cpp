/*
 * Lets the user pick a certificate from a personal store, for identification or for signing. The
 * chooser keeps its own copy of the store, filters it and shows one frame per certificate that
 * passes. A click on a frame goes through its SpeedButton1Click to Choose, which stores the
 * certificate and ends the modal run, and the two Choose functions at the end return what was
 * stored. Adding a file changes the store's folder, after which the copy is read again and the
 * frames are rebuilt. The helper dialogs are reached through one replaceable set of functions.
 */
#include "services/banks/forms/CertificateManager.h"

#include "framework/controls/KXFormModal.h"
#include "platform/crypto/CertificateStore.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>
#include <utility>

namespace {

constexpr int kWidth = 460;
// The least height of the header; FitHeader makes it taller when the text wraps to more lines.
constexpr int kHeaderHeight = 96;
// The room of the signed content's caption and its read-only text.
constexpr int kSignedContentRoom = 148;

// tm_mon counts from 0 and tm_year from 1900, hence the additions. Nothing is padded: 5 March
// 2024, 23:30 UTC, gives "5.3.2024", even where the local date is already the 6th.
AnsiString DateText(rtl_clock::TimePoint time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return std::to_string(parts.tm_mday) + "." + std::to_string(parts.tm_mon + 1) + "." +
         std::to_string(parts.tm_year + 1900);
}

// A cancelled dialog gives an empty name, which AddCertificateFromFile takes as no file.
AnsiString DesktopChooseFile(QWidget* parent) {
  return QStringToAnsi(QFileDialog::getOpenFileName(parent, AnsiToQString("Přidat certifikát ze souboru"_cp), QString(),
                                                    AnsiToQString("Certifikát se soukromým klíčem (*.p12 *.pfx)"_cp)));
}

std::optional<AnsiString> DesktopAskPassword(QWidget* parent, bool retry) {
  QInputDialog dialog(parent);
  dialog.setWindowTitle(AnsiToQString("Heslo certifikátu"_cp));
  dialog.setLabelText(AnsiToQString(retry ? "Heslo nebylo správné. Zadejte heslo k souboru certifikátu:"_cp
                                          : "Zadejte heslo k souboru certifikátu:"_cp));
  dialog.setTextEchoMode(QLineEdit::Password);
  for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) KeepWithin(box);
  // Cancelling returns nothing, which differs from confirming an empty box: that returns an empty
  // password to be tried.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QStringToAnsi(dialog.textValue());
}

// Our own details window in place of the system's certificate dialog.
void ShowDetailsDialog(QWidget* parent, const TCertificateData& certificate) {
  QDialog dialog(parent);
  dialog.setWindowTitle(AnsiToQString("Detail certifikátu"_cp));
  auto* form = new QFormLayout(&dialog);
  // These captions are plain literals without the _cp suffix, so they are converted from UTF-8 to
  // code page 1250 before AnsiToQString reads them.
  const auto row = [&](const char* caption, const AnsiString& value) {
    auto* text = new QLabel(AnsiToQString(value), &dialog);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setWordWrap(true);
    form->addRow(AnsiToQString(cp1250::FromUtf8(caption)), text);
  };
  row("Vydáno pro:", certificate.subject);
  row("Vystavitel:", certificate.issuer);
  row("Sériové číslo:", certificate.serial);
  row("Platnost od:", DateText(certificate.notBefore));
  row("Platnost do:", DateText(certificate.notAfter));
  row("Miniatura (SHA-1):", certificate.thumbprint);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // A Close button has the reject role, so its click arrives as rejected and ends exec.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  dialog.setMinimumWidth(520);
  dialog.exec();
}

// The set is made on first use and shared by the whole program. It is returned by reference so
// that SetCertificateManagerDialogs can replace it in place.
CertificateManagerDialogs& Dialogs() {
  static CertificateManagerDialogs dialogs{DesktopChooseFile, DesktopAskPassword, ShowDetailsDialog};
  return dialogs;
}

}  // namespace

// Returns the previous set so that the caller can put it back. A function in the set may be empty:
// each is tested before its call, and an empty one acts as a cancelled dialog or shows nothing.
CertificateManagerDialogs SetCertificateManagerDialogs(CertificateManagerDialogs dialogs) {
  return std::exchange(Dialogs(), std::move(dialogs));
}

void ShowCertificateDetails(QWidget* parent, const TCertificateData& certificate) {
  if (Dialogs().showDetails) Dialogs().showDetails(parent, certificate);
}

AnsiString CertificateValidityText(const TCertificateData& certificate) {
  return "Platnost: od " + DateText(certificate.notBefore) + " do " + DateText(certificate.notAfter);
}

TFCertificateManagerUserFrame::TFCertificateManagerUserFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FCertificateManagerUserFrame");
  setFixedHeight(TFCertificateManager::kFrameHeight);
  auto* panel = new QFrame(this);
  panel->setObjectName("KXPanel6");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(4, 4, kWidth - 32, TFCertificateManager::kFrameHeight - 8);
  SpeedButton1 = new QPushButton(panel);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  SpeedButton1->setGeometry(8, 8, 40, 40);
  const auto label = [panel](const char* name, int top, bool bold) {
    auto* made = new QLabel(panel);
    made->setObjectName(name);
    // The label runs from 56 over 460 - 96 = 364 to 420, inside the panel's width of 460 - 32 =
    // 428.
    made->setGeometry(56, top, kWidth - 96, 20);
    if (bold) {
      QFont font = made->font();
      font.setBold(true);
      made->setFont(font);
    }
    return made;
  };
  Name = label("Name", 6, true);
  Issuer = label("Issuer", 28, false);
  Validity = label("Validity", 50, false);
  CertificateLink = label("CertificateLink", 74, false);
  // The "#" target leads nowhere; it only makes the label emit linkActivated, which opens the
  // details.
  CertificateLink->setText("<a href=\"#\">" + AnsiToQString("Klikněte zde, pro zobrazení detailu certifikátu"_cp) +
                           "</a>");
  connect(CertificateLink, &QLabel::linkActivated, this, [this] { CertificateLinkClick(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  // CertificateLink is left out on purpose of the click: with this filter its release would choose
  // the certificate instead of opening the details.
  for (QWidget* clickable : std::initializer_list<QWidget*>{panel, Name, Issuer, Validity}) {
    clickable->installEventFilter(this);
    clickable->setCursor(Qt::PointingHandCursor);
  }
}

bool TFCertificateManagerUserFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    SpeedButton1Click();
    // Ends the event here, so that a release on a label does not travel on to the panel, which has
    // the same filter and would choose again.
    return true;
  }
  return TKXFrame::eventFilter(watched, event);
}

// The frame keeps a copy of the certificate, because the list that FillFrames walks is gone after
// the loop. The manager is only pointed to; it holds the frames in its scroll area and so outlives
// them.
void TFCertificateManagerUserFrame::SetCertificate(TFCertificateManager* manager, const TCertificateData& certificate) {
  Manager = manager;
  Certificate = certificate;
  Name->setText(AnsiToQString(certificate.displayName));
  Issuer->setText(AnsiToQString("Vystavitel: " + certificate.issuerDisplayName));
  Validity->setText(AnsiToQString(CertificateValidityText(certificate)));
}

void TFCertificateManagerUserFrame::SpeedButton1Click() {
  // Until SetCertificate has run there is no manager, and a click does nothing.
  if (Manager) Manager->Choose(Certificate);
}

void TFCertificateManagerUserFrame::CertificateLinkClick() {
  ShowCertificateDetails(this, Certificate);
}

TFCertificateManager::TFCertificateManager(const TPersonalCertStore& store, TIssuerList include, TIssuerList exclude,
                                           bool onlyValid, QWidget* owner)
    : TKXForm(owner), store_(store), include_(include), exclude_(exclude), onlyValid_(onlyValid) {
  setObjectName("FCertificateManager");
  setWindowTitle(AnsiToQString("Výběr certifikátu"_cp));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  KXPanel6 = new QFrame(this);
  KXPanel6->setObjectName("KXPanel6");
  KXPanel6->setAutoFillBackground(true);
  KXPanel6->setBackgroundRole(QPalette::Base);
  auto* icon = new QLabel(KXPanel6);
  icon->setObjectName("Image7");
  icon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  icon->setGeometry(12, 12, 32, 32);
  KXLabel1 = new QLabel(AnsiToQString("Výběr certifikátu"_cp), KXPanel6);
  QFont title = KXLabel1->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.2);
  KXLabel1->setFont(title);
  KXLabel1->setGeometry(56, 8, kWidth - 64, 24);
  KXMemo1 = new QLabel(
      AnsiToQString("Vyberte, prosím, certifikát, kterým se chcete identifikovat při komunikaci s bankou."_cp),
      KXPanel6);
  KXMemo1->setWordWrap(true);
  AddFileButton = new QPushButton(AnsiToQString("Přidat certifikát ze souboru…"_cp), KXPanel6);
  // Needs the text, the button and the panel to exist already, as it places all three.
  FitHeader();
  connect(AddFileButton, &QPushButton::clicked, this, [this] { AddCertificateFromFile(); });
  layout->addWidget(KXPanel6);
  KXScrollBox1 = new QScrollArea(this);
  KXScrollBox1->setWidgetResizable(true);
  auto* content = new QWidget(KXScrollBox1);
  frames_ = new QVBoxLayout(content);
  frames_->setContentsMargins(0, 0, 0, 0);
  frames_->setSpacing(0);
  // This stretch stays the last item of the layout. It pushes the frames to the top, and
  // FrameCount, AddCertificate and FillFrames all count on it being there.
  frames_->addStretch();
  KXScrollBox1->setWidget(content);
  layout->addWidget(KXScrollBox1);
  FillFrames();
}

// The request takes the lines the desktop's font wraps it into; the button and the certificates
// move down with it.
void TFCertificateManager::FitHeader() {
  // The text is 460 - 64 = 396 wide. Up to a height of 32 the button sits at 66 and the header
  // stays at 96; a text 48 high moves the button to 82 and the header grows to 34 + 48 + 30 = 112.
  const int memoHeight = std::max(32, KXMemo1->heightForWidth(kWidth - 64));
  KXMemo1->setGeometry(56, 32, kWidth - 64, memoHeight);
  AddFileButton->setGeometry(56, 34 + memoHeight, 240, 26);
  KXPanel6->setFixedHeight(std::max(kHeaderHeight, 34 + memoHeight + 30));
}

void TFCertificateManager::FillFrames() {
  while (frames_->count() > 1) delete frames_->takeAt(0)->widget();
  // The filter is applied on every fill, so a certificate just added from a file appears only if
  // it passes the issuer lists and the validity setting.
  for (const TCertificateData& certificate : QualifyingCertificates(store_, include_, exclude_, onlyValid_))
    AddCertificate(certificate.subject, certificate);
  const int contentRoom = SignedContent ? kSignedContentRoom : 0;
  // Three certificates without signed content give 96 + 0 + 3 * 108 + 68 = 488 with the lowest
  // header; with signed content it is 148 more, 636.
  resize(kWidth, KXPanel6->height() + contentRoom + kFrameHeight * FrameCount() + kBottomRoom);
}

// Call it once per chooser and before it is shown: each call inserts a new caption and text box.
// The longer request may wrap differently, so the header is fitted again.
void TFCertificateManager::ShowSignedContent(const AnsiString& content) {
  KXMemo1->setText(AnsiToQString("Vyberte, prosím, certifikát, kterým chcete podepsat níže uvedený obsah."_cp));
  FitHeader();
  SignedContentLabel = new QLabel(AnsiToQString("Podepisovaný obsah:"_cp), this);
  SignedContentLabel->setObjectName("SignedContentLabel");
  SignedContentLabel->setContentsMargins(8, 4, 8, 0);
  SignedContent = new QPlainTextEdit(this);
  SignedContent->setObjectName("SignedContent");
  SignedContent->setReadOnly(true);
  SignedContent->setPlainText(AnsiToQString(content));
  // Of the 148 reserved, the text box gets 120 and 28 remain for the caption.
  SignedContent->setFixedHeight(kSignedContentRoom - 28);
  auto* column = static_cast<QVBoxLayout*>(layout());
  // The header is item 0 of the column, so positions 1 and 2 put the caption and the text between
  // it and the scroll area.
  column->insertWidget(1, SignedContentLabel);
  column->insertWidget(2, SignedContent);
  // Comes last, because the window's height includes the signed content's room only once
  // SignedContent is set.
  FillFrames();
}

// Leaves out the stretch: four items in the layout mean three frames.
int TFCertificateManager::FrameCount() const { return frames_->count() - 1; }

void TFCertificateManager::AddCertificate(const AnsiString& subject, const TCertificateData& certificate) {
  auto* frame = new TFCertificateManagerUserFrame(KXScrollBox1->widget());
  frame->setToolTip(AnsiToQString(subject));
  frame->SetCertificate(this, certificate);
  // The index equals the stretch's own position, so the new frame goes in just before it and the
  // frames keep the order in which they are added.
  frames_->insertWidget(FrameCount(), frame);
}

// Both selections are copies made before the window closes. Closing it any other way leaves
// SelectedCertificate empty, which callers read as no choice.
void TFCertificateManager::Choose(const TCertificateData& certificate) {
  SelectedSubject = certificate.subject;
  SelectedCertificate = certificate;
  SetModalResult(1);
  close();
}

void TFCertificateManager::AddCertificateFromFile() {
  const AnsiString file = Dialogs().chooseFile ? Dialogs().chooseFile(this) : AnsiString();
  if (file.empty()) return;
  // The password is asked for through this callback, with retry telling the dialog to say that the
  // last one was wrong. Without a password function it answers as if the user had cancelled.
  const TAddedCertificate added = AddPkcs12ToStore(store_.folder, file, [this](bool retry) {
    return Dialogs().askPassword ? Dialogs().askPassword(this, retry) : std::nullopt;
  });
  if (!added.error.empty()) ShowMessageBox(added.error, "Chyba"_cp, MB_OK | MB_ICONERROR);
  // The error and the certificate are tested separately: without a certificate the list stays as
  // it was, whether or not there was a message to show.
  if (!added.certificate) return;
  // Only the chooser's own copy is refreshed; the store object passed in by the caller is left
  // unchanged.
  store_.certificates = ReadStoreCertificates(store_.folder);
  FillFrames();
}

std::optional<TCertificateData> ChooseCertificateContext(const TPersonalCertStore& store, TIssuerList include,
                                                         TIssuerList exclude, bool onlyValid) {
  TFCertificateManager chooser(store, include, exclude, onlyValid);
  RunFormModal(chooser);
  return chooser.SelectedCertificate;
}

// No issuer lists are given, so the issuer does not narrow the choice, but only valid certificates
// are asked for. The content is put in before the modal run, so it is visible before a frame can
// be clicked.
std::optional<TCertificateData> ChooseSigningCertificate(const TPersonalCertStore& store, const AnsiString& content) {
  TFCertificateManager chooser(store, nullptr, nullptr, true);
  chooser.ShowSignedContent(content);
  RunFormModal(chooser);
  return chooser.SelectedCertificate;
}

// Until this has run, the certificate and signing code has not been given these two functions, so
// it belongs before the first sending.
void InstallCertificateChooser() {
  SetCertificateChooser(ChooseCertificateContext);
  SetSigningChooser(ChooseSigningCertificate);
}
