/*
 * Takes one e-mail from an opened window to a modal result. RunMailComposer creates the window,
 * publishes it in WMail, fills it from the request and waits until it closes. The widgets
 * themselves hold the message, and the sending window reads it back through the text getters and
 * AttachmentPaths. Sending checks the addresses, runs the sending window and closes with 1 only
 * after success; cancelling closes with 2. The state decides whether closing asks for
 * confirmation, so it has to be updated before the window is closed.
 */
#include "MailForm.h"

#include "MailStatusForm.h"
#include "framework/controls/KXFormModal.h"

#include "program/mail/MailComposition.h"
#include "program/mail/MailDispatch.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/mail/MailAddress.h"
#include "platform/net/HttpsFailures.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/TextBoxes.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFMail* WMail = nullptr;

namespace {

// The item shows only the attachment's name, so the full path is stored under this role in column
// 0; AttachmentPaths reads it from there.
constexpr int kPathRole = Qt::UserRole;

// Expects CP1250 bytes. Captions with Czech letters need the _cp suffix; plain ASCII ones such as
// "Odebrat" are the same bytes in both encodings and go without it.
QString MailText(const char* cp1250) { return AnsiToQString(cp1250); }

// The static inside the function is built on first use, so it is ready whatever the order of
// static initialisation. An empty function means that the dialog is used.
AttachmentChooser& Chooser() {
  static AttachmentChooser chooser;
  return chooser;
}

// Cancelling the dialog gives an empty list, so AddButtonClick then adds nothing.
QStringList ChooseWithDialog(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileNames(parent, MailText("Otevřít soubor"_cp), folder, QStringLiteral("*.*"), nullptr,
                                       QFileDialog::DontUseNativeDialog);
}

// isFile is false for a folder as well as for a missing path, so neither counts as a file when
// InitMessage splits the attachment list.
bool FileExists(const AnsiString& path) { return QFileInfo(AnsiToQString(path)).isFile(); }

}  // namespace

// BuildLayout has to come first, because the sender line is written into a widget it creates.
TFMail::TFMail(QWidget* owner) : TKXForm(owner) {
  setObjectName("FMail");
  setWindowTitle(MailText("Elektronická pošta"_cp));
  BuildLayout();
  KXStringEdit1->setText(AnsiToQString(SenderLine(*OptionGroup(ogKomunikace))));
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  // WMail is cleared on closing and again in the destructor, which covers a form destroyed without
  // being closed. The comparison keeps one composer from clearing the pointer to another.
  OnClose = [this](TKXForm*, TCloseAction&) {
    if (WMail == this) WMail = nullptr;
  };
  Loaded();
}

TFMail::~TFMail() {
  if (WMail == this) WMail = nullptr;
}

// The widgets belong to their Qt parents and are destroyed with the window, so the member pointers
// must not be deleted by hand.
void TFMail::BuildLayout() {
  auto* layout = new QVBoxLayout(this);
  auto* addresses = new QGridLayout;
  KXStringEdit1 = new QLineEdit(this);
  KXStringEdit1->setObjectName("KXStringEdit1");
  // The sender comes from the options and is not edited here.
  KXStringEdit1->setEnabled(false);
  KXStringEdit2 = new QLineEdit(this);
  KXStringEdit2->setObjectName("KXStringEdit2");
  KXStringEdit3 = new QLineEdit(this);
  KXStringEdit3->setObjectName("KXStringEdit3");
  KXStringEdit4 = new QLineEdit(this);
  KXStringEdit4->setObjectName("KXStringEdit4");
  for (QLineEdit* edit : {KXStringEdit1, KXStringEdit2, KXStringEdit3, KXStringEdit4}) KeepWithin(edit);
  // The caption and its edit share a row because row grows only after the edit is placed: "Od:"
  // gets 0, "Komu:" 1, "Kopie:" 2. The subject is laid out separately, below the attachments.
  int row = 0;
  for (auto [caption, edit] : {std::pair{"Od:", KXStringEdit1}, std::pair{"Komu:", KXStringEdit2},
                               std::pair{"Kopie:", KXStringEdit3}}) {
    auto* label = new QLabel(MailText(caption), this);
    label->setBuddy(edit);
    addresses->addWidget(label, row, 0);
    addresses->addWidget(edit, row++, 1);
  }
  layout->addLayout(addresses);

  auto* attachments = new QGroupBox(MailText("Přílohy"_cp), this);
  auto* attachmentRow = new QHBoxLayout(attachments);
  KXListView1 = new QTreeWidget(attachments);
  KXListView1->setObjectName("KXListView1");
  KXListView1->setColumnCount(2);
  KXListView1->setHeaderHidden(true);
  KXListView1->setRootIsDecorated(false);
  KXListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  KXListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KXListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  KXListView1->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // The last section would otherwise take the spare width; with this off, the names column
  // stretches and the size column stays as wide as its text.
  KXListView1->header()->setStretchLastSection(false);
  KXListView1->setMaximumHeight(110);
  attachmentRow->addWidget(KXListView1, 1);
  auto* attachmentButtons = new QVBoxLayout;
  AddButton = new QPushButton(MailText("Přidat"_cp), attachments);
  DelButton = new QPushButton(MailText("Odebrat"), attachments);
  DelButton->setEnabled(false);
  attachmentButtons->addWidget(AddButton);
  attachmentButtons->addWidget(DelButton);
  attachmentButtons->addStretch();
  attachmentRow->addLayout(attachmentButtons);
  layout->addWidget(attachments);

  auto* subjectRow = new QHBoxLayout;
  auto* subjectLabel = new QLabel(MailText("Předmět:"_cp), this);
  subjectLabel->setBuddy(KXStringEdit4);
  subjectRow->addWidget(subjectLabel);
  subjectRow->addWidget(KXStringEdit4, 1);
  layout->addLayout(subjectRow);
  KXRichText1 = new TMemo(this);
  KXRichText1->setObjectName("KXRichText1");
  layout->addWidget(KXRichText1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  SendEmail = new QPushButton(MailText("Odeslat e-mail"), this);
  SendEmail->setDefault(true);
  CancelEmail = new QPushButton(MailText("Zrušit e-mail"_cp), this);
  buttons->addWidget(SendEmail);
  buttons->addWidget(CancelEmail);
  layout->addLayout(buttons);

  connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
  connect(DelButton, &QPushButton::clicked, this, [this] { DelButtonClick(); });
  connect(SendEmail, &QPushButton::clicked, this, [this] { SendEmailClick(); });
  connect(CancelEmail, &QPushButton::clicked, this, [this] { CancelEmailClick(); });
  connect(KXListView1, &QTreeWidget::itemSelectionChanged, this, [this] { KXListView1SelectItem(); });
  resize(560, 520);
}

// The text fields are replaced, but the attachments are added to those already listed, so a second
// call extends the list.
void TFMail::InitMessage(const AnsiString& recipient, const AnsiString& copy, const AnsiString& body,
                         const AnsiString& attachments, const AnsiString& subject) {
  KXStringEdit1->setText(AnsiToQString(SenderLine(*OptionGroup(ogKomunikace))));
  KXStringEdit2->setText(AnsiToQString(recipient));
  KXStringEdit3->setText(AnsiToQString(copy));
  KXStringEdit4->setText(AnsiToQString(subject));
  for (const AnsiString& path : SplitAttachmentList(attachments, FileExists)) AddAttachment(path);
  KXRichText1->setPlainText(AnsiToQString(body));
}

// The paths are compared as text and not resolved, so two spellings of one file, such as
// "/a/x.pdf" and "/a/./x.pdf", are listed as two attachments.
int TFMail::AddAttachment(const AnsiString& path) {
  for (const AnsiString& listed : AttachmentPaths())
    if (listed == path) return 1;
  const QString native = AnsiToQString(path);
  const QFileInfo file(native);
  // Giving the tree as the parent inserts the row at once. A file that does not exist is still
  // listed, with an empty size; the failure comes when the sending window tries to open it.
  auto* item = new QTreeWidgetItem(KXListView1, {AnsiToQString(AttachmentName(path)),
                                                 AnsiToQString(file.exists() ? AttachmentSizeText(file.size()) : "")});
  item->setData(0, kPathRole, native);
  item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  item->setIcon(0, QFileIconProvider().icon(file));
  return 0;
}

// Returns the paths in the order of the list, which is also the order in which the sending window
// reads the files.
std::vector<AnsiString> TFMail::AttachmentPaths() const {
  std::vector<AnsiString> paths;
  for (int i = 0; i < KXListView1->topLevelItemCount(); ++i)
    paths.push_back(QStringToAnsi(KXListView1->topLevelItem(i)->data(0, kPathRole).toString()));
  return paths;
}

AnsiString TFMail::SenderText() const { return QStringToAnsi(KXStringEdit1->text()); }
AnsiString TFMail::RecipientText() const { return QStringToAnsi(KXStringEdit2->text()); }
AnsiString TFMail::CopyText() const { return QStringToAnsi(KXStringEdit3->text()); }
AnsiString TFMail::SubjectText() const { return QStringToAnsi(KXStringEdit4->text()); }
AnsiString TFMail::BodyText() const { return QStringToAnsi(KXRichText1->toPlainText()); }

void TFMail::AddButtonClick() {
  const QString folder = AnsiToQString(OptionGroup(ogAdresar)->GetString("Adresar open"));
  const QStringList chosen = Chooser() ? Chooser()(this, folder) : ChooseWithDialog(this, folder);
  for (const QString& path : chosen) AddAttachment(QStringToAnsi(path));
}

// Deleting an item takes it out of the tree, and deleting null does nothing, so an empty list
// needs no check. The button is then set again from what remains selected.
void TFMail::DelButtonClick() {
  delete KXListView1->currentItem();
  KXListView1SelectItem();
}

void TFMail::KXListView1SelectItem() { DelButton->setEnabled(!KXListView1->selectedItems().isEmpty()); }

// The recipient is required and the copy is optional, but a copy that is filled in must be valid.
// The first bad address gets the focus and nothing is sent.
void TFMail::SendEmailClick() {
  if (!MailAddressValid(TrimMailText(RecipientText()))) {
    ShowMessageBox("Adresa příjemce není platnou adresou elektronické pošty"_cp, "Chyba", MB_OK | MB_ICONWARNING);
    KXStringEdit2->setFocus();
    return;
  }
  const AnsiString copy = TrimMailText(CopyText());
  if (!copy.empty() && !MailAddressValid(copy)) {
    ShowMessageBox("Adresa příjemce kopie není platnou adresou elektronické pošty"_cp, "Chyba", MB_OK | MB_ICONWARNING);
    KXStringEdit3->setFocus();
    return;
  }
  // An ordinary sending failure is shown by the sending window and comes back as true. Only an
  // exception that escapes that window reaches the catch, and it leaves the state as it was.
  try {
    const bool failed = RunMailStatus(*this);
    state_ = failed ? msFailed : msSent;
  } catch (const Exception& error) {
    ShowMessageBox("Odeslání emailu se nezdařilo. Zkontrolujte prosím své internetové připojení.\r\n"
                   "Odesílání emailu skončilo s chybou:\r\n\r\n"_cp +
                       CzechNetFailureText(error),
                   "Chyba e-mailového klienta"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // After a failure or an interruption the composer stays open with its contents, so the user can
  // correct the message and send again.
  if (state_ != msSent) return;
  SetModalResult(1);
  close();
}

void TFMail::CancelEmailClick() {
  SetModalResult(2);
  close();
}

// Outside msComposing canClose is left untouched, so the window closes without a question after a
// successful sending and also after a failed one.
void TFMail::FormCloseQuery(bool& canClose) {
  if (state_ != msComposing) return;
  canClose = ShowMessageBox("Zrušit psaní e-mailové zprávy?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Hands back the previous chooser so that the caller can put it back afterwards.
AttachmentChooser SetAttachmentChooser(AttachmentChooser chooser) {
  AttachmentChooser previous = std::move(Chooser());
  Chooser() = std::move(chooser);
  return previous;
}

// The form is owned here and destroyed on return, which also resets WMail if filling the form
// throws. The result is therefore a plain number taken while the form still exists.
int RunMailComposer(const TMailRequest& request) {
  auto form = std::make_unique<TFMail>();
  WMail = form.get();
  form->InitMessage(request.recipient, request.copy, request.body, request.attachments, request.subject);
  const int result = RunFormModal(*form);
  return result;
}

void InstallMailComposer() { SetMailComposer(RunMailComposer); }
