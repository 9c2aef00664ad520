/*
 * Shows one dialog for eight kinds of transfer, of which the text-stack import is the one carried
 * out here. That import can start from the file chooser or from the action button, and both go
 * through ImportTextStack, which reports the outcome and says whether the dialog may close. Modal
 * result 1 marks a finished dialog and 2 a cancelled one. RunExpImpDialog creates the form, runs
 * it modally and deletes it.
 */
#include "ExpImpForm.h"

#include "program/userdata/UserDataKinds.h"
#include "program/userdata/TextStackImport.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXFormModal.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "program/startup/DataFolders.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QString Text(const char* cp1250) { return AnsiToQString(cp1250); }

// Indexes into the kind table of UserDataKinds.cpp, and they have to follow its order.
constexpr std::uint8_t kTextStackImport = 4;
constexpr std::uint8_t kJournalImport = 2;

// Holds a replacement for the Qt file dialogs; while it is empty, AddrButtonClick uses
// ChooseWithDialog.
ExpImpPathChooser& Chooser() {
  static ExpImpPathChooser chooser;
  return chooser;
}

// Both branches return an empty string when the user cancels. The text stack is imported from a
// file, the other kinds work with a folder.
QString ChooseWithDialog(QWidget* parent, bool file, const QString& start) {
  if (file)
    return QFileDialog::getOpenFileName(parent, Text("Výběr souboru"_cp), start, QString(), nullptr,
                                        QFileDialog::DontUseNativeDialog);
  return QFileDialog::getExistingDirectory(parent, Text("Výběr souboru"_cp), start,
                                           QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

void Inform(const char* text) { ShowMessageBox(text, "Informace", MB_OK | MB_ICONINFORMATION); }

}  // namespace

TFExpImp::TFExpImp(std::uint8_t kind, QWidget* callingForm, const AnsiString& folder, QWidget* owner)
    : TKXForm(owner), kind_(kind), callingForm_(callingForm) {
  setObjectName("FExpImp");
  auto* layout = new QGridLayout(this);
  EILabel = new QLabel(this);
  KXStringEdit1 = new QLineEdit(this);
  KeepWithin(KXStringEdit1);
  KXStringEdit1->setText(AnsiToQString(folder));
  KXStringEdit1->setMinimumWidth(320);
  EILabel->setBuddy(KXStringEdit1);
  AddrButton = new QPushButton(Text("Výběr souboru"_cp), this);
  layout->addWidget(EILabel, 0, 0, 1, 2);
  layout->addWidget(KXStringEdit1, 1, 0);
  layout->addWidget(AddrButton, 1, 1);
  auto* buttons = new QHBoxLayout;
  ExpImpButton2 = new QPushButton(Text("Importovat data ze starší verze"_cp), this);
  buttons->addWidget(ExpImpButton2);
  buttons->addStretch();
  ExpImpButton1 = new QPushButton(this);
  ExpImpButton1->setDefault(true);
  StornoButton = new QPushButton(Text("Zrušit"_cp), this);
  buttons->addWidget(ExpImpButton1);
  buttons->addWidget(StornoButton);
  layout->addLayout(buttons, 2, 0, 1, 2);
  connect(AddrButton, &QPushButton::clicked, this, [this] { AddrButtonClick(); });
  connect(ExpImpButton1, &QPushButton::clicked, this, [this] { ExpImpButton1Click(); });
  connect(ExpImpButton2, &QPushButton::clicked, this, [this] { ExpImpButton2Click(); });
  connect(StornoButton, &QPushButton::clicked, this, [this] { StornoButtonClick(); });
  // The texts are applied once all the widgets exist, since ApplyKindTexts writes to the label and
  // to both buttons.
  ApplyKindTexts();
  Loaded();
}

void TFExpImp::ApplyKindTexts() {
  const TExpImpKindTexts texts = ExpImpKindTexts(kind_);
  setWindowTitle(Text(texts.title));
  EILabel->setText(Text(texts.label));
  ExpImpButton1->setText(Text(texts.action));
  ExpImpButton2->setVisible(texts.olderVersionButton);
  // A kind of 8 or more still gets texts, but there is no transfer behind it, so its action button
  // is disabled.
  ExpImpButton1->setEnabled(kind_ < kExpImpKindCount);
}

// For the text stack, choosing a file also imports it at once, without a press of the action
// button. If the import fails the dialog stays open with the path in the box, and the action
// button can try it again.
void TFExpImp::AddrButtonClick() {
  const bool file = kind_ == kTextStackImport;
  const QString start = KXStringEdit1->text();
  const QString chosen = Chooser() ? Chooser()(this, file, start) : ChooseWithDialog(this, file, start);
  // An empty answer means a cancelled choice, and the box keeps its previous text.
  if (chosen.isEmpty()) return;
  KXStringEdit1->setText(chosen);
  // The chosen text-stack file is the one transfer the dialog makes.
  if (file && ImportTextStack(QStringToAnsi(chosen))) {
    SetModalResult(1);
    close();
  }
}

// Answers true just when the stack was imported, and the callers close the dialog on that alone.
// The path is checked first, so a missing file is reported here and does not reach the importer.
bool TFExpImp::ImportTextStack(const AnsiString& path) {
  if (path.empty() || !QFileInfo::exists(AnsiToQString(path))) {
    ShowMessageBox("Soubor "_cp + path + " neexistuje."_cp, "Chyba", MB_OK | MB_ICONWARNING);
    return false;
  }
  // A failed import has been reported by itself, and only that is said.
  TTextStackImport outcome = TTextStackImport::Failed;
  // An importer may throw instead of answering false. Its message is shown here, and the dialog
  // stays open as after any other failure.
  try {
    outcome = ImportTextStackFile(path);
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba", MB_OK | MB_ICONWARNING);
    return false;
  }
  switch (outcome) {
    case TTextStackImport::NotRunning:
      ShowMessageBox("Zásobník textů není spuštěn, data nelze naimportovat."_cp, "Chyba", MB_OK | MB_ICONWARNING);
      return false;
    case TTextStackImport::Failed: return false;
    case TTextStackImport::Imported: break;
  }
  Inform("Zasobník programu Taxaro byl naimportován."_cp);
  return true;
}

// The action button imports the text-stack file named in the box, and says so when none is
// named; for the other kinds it only closes the dialog.
void TFExpImp::ExpImpButton1Click() {
  if (kind_ == kTextStackImport) {
    const QString path = KXStringEdit1->text().trimmed();
    // RunExpImpDialog fills the box with the user data folder, so pressing the button without
    // choosing a file arrives here with a directory, not with an empty box.
    if (path.isEmpty() || QFileInfo(path).isDir()) {
      ShowMessageBox("Nebyl vybrán žádný soubor se zásobníkem textů, nic nebylo naimportováno.\nSoubor vyberte "
                     "tlačítkem Výběr souboru."_cp,
                     "Informace", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // ImportTextStack has already told the user about a failure, so the dialog just stays open.
    if (!ImportTextStack(QStringToAnsi(path))) return;
  }
  SetModalResult(1);
  close();
}

void TFExpImp::ExpImpButton2Click() {
  if (kind_ == kJournalImport)
    Inform("Na načítání znaleckého deníku ze starších verzí zřady programů TXR se pracuje."_cp);
}

void TFExpImp::StornoButtonClick() {
  SetModalResult(2);
  close();
}

// The previous chooser is returned so that the caller can put it back; an empty function brings
// the Qt dialogs back.
ExpImpPathChooser SetExpImpPathChooser(ExpImpPathChooser chooser) {
  ExpImpPathChooser previous = std::move(Chooser());
  Chooser() = std::move(chooser);
  return previous;
}

int RunExpImpDialog(std::uint8_t kind, QWidget* callingForm) {
  // QPointer turns null if the form is destroyed while it runs modally, and deleting null does
  // nothing, so the form is not deleted twice.
  QPointer<TFExpImp> form = new TFExpImp(kind, callingForm, AnsiString(UserDataDir()));
  const int result = RunFormModal(*form);
  delete form.data();
  return result;
}
