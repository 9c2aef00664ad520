/*
 * Asks for the folder and name of a new file and hands back the joined path. RunCreateFileDialog
 * points ResultPath at the caller's text and runs the form; the constructor fills the folder and
 * the default name from the options. OKButtonClick takes the name through its checks in turn, and
 * each failed check leaves the dialog open. Only a name that passes them is written through
 * ResultPath, just before the form ends with 1; cancelling ends it with 2 and leaves the caller's
 * text alone.
 */
#include "CreateFileDialog.h"

#include "FolderChooser.h"

#include "program/mainwindow/files/NewFileName.h"
#include "program/mainwindow/files/RecentFiles.h"
#include "program/mainwindow/window/QtText.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/DocumentFileSaving.h"
#include "framework/document/KXAppStatus.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace {

QLabel* DialogLabel(QWidget* owner, const char* text, bool bold = false) {
  auto* label = new QLabel(AnsiToQString(text), owner);
  label->setWordWrap(true);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// Whether the existing file may be replaced: writable and not held for writing by another
// program. The file itself is not touched.
bool CanReplace(const TKXString& path) {
  // Any exception counts as a refusal, so the caller does not learn the reason; its message
  // therefore names both possible causes.
  try {
    PrepareDocumentReplacement(path, false);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TFCreateFileDialog::TFCreateFileDialog(QWidget* owner) : TModalForm(owner) {
  setWindowTitle(AnsiToQString("Založit nový soubor"_cp));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(10, 10, 5, 5);
  grid->setVerticalSpacing(6);
  grid->addWidget(DialogLabel(this, "V režimu automatického ukládádní je nutné vždy zadat název pro nově vytvářený soubor !"_cp, true),
                  0, 0, 1, 3);
  grid->addWidget(
      DialogLabel(this, "Výchozí cestu a název souboru je možné změnit v menu Volby / Nastavení - na kartě Adresáře"_cp), 1, 0, 1, 3);
  grid->addWidget(DialogLabel(this, "Zadejte název nového souboru"_cp, true), 2, 0, 1, 3);
  grid->addWidget(DialogLabel(this, "Výchozí cesta:"_cp), 3, 0);
  // The label is also the store of the chosen folder: KXButton1Click rewrites it and OKButtonClick
  // reads the folder back from it.
  PathLabel = new QLabel(Q(OptionGroup(ogAdresar)->GetString("Adresar")), this);
  PathLabel->setFrameShape(QFrame::StyledPanel);
  PathLabel->setMinimumWidth(340);
  grid->addWidget(PathLabel, 3, 1);
  KXButton1 = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
  KXButton1->setToolTip(AnsiToQString("Změnit aktuální cestu pro uložení nového souboru"_cp));
  grid->addWidget(KXButton1, 3, 2);
  grid->addWidget(DialogLabel(this, "Název souboru:"_cp), 4, 0);
  KXStringEdit2 = new QLineEdit(this);
  KeepWithin(KXStringEdit2);
  KXStringEdit2->setText(Q(OptionGroup(ogAdresar)->GetString("Default name")));
  grid->addWidget(KXStringEdit2, 4, 1);
  grid->addWidget(DialogLabel(this, "Seznam naposledy zpracovávaných souborů:"_cp), 5, 0, 1, 3);
  KXListBox1 = new QListWidget(this);
  // Disabled because the list is for reading only: no handler takes a name from it.
  KXListBox1->setEnabled(false);
  KXListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  KXListBox1->setMinimumHeight(110);
  grid->addWidget(KXListBox1, 6, 0, 1, 3);
  if (KXLBasedApplication)
    for (const RecentFileEntry& entry : RecentFileEntries(*KXLBasedApplication, KXLBasedApplication->GetMaxMRUItems()))
      KXListBox1->addItem(Q(entry.Caption));
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  OKButton = new QPushButton("Ok", this);
  OKButton->setDefault(true);
  CancelButton = new QPushButton(AnsiToQString("Zrušit"_cp), this);
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  grid->addLayout(buttons, 7, 0, 1, 3);
  connect(OKButton, &QPushButton::clicked, this, &TFCreateFileDialog::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TFCreateFileDialog::CancelButtonClick);
  connect(KXButton1, &QPushButton::clicked, this, &TFCreateFileDialog::KXButton1Click);
  connect(KXStringEdit2, &QLineEdit::returnPressed, this, &TFCreateFileDialog::OKButtonClick);
  ResultPath = nullptr;
  setFixedSize(sizeHint());
  KXStringEdit2->setFocus();
}

void TFCreateFileDialog::KXButton1Click() {
  TKXString folder = K(PathLabel->text());
  // ChooseFolder leaves the text as it was when the user cancels, so writing it back to the label
  // changes nothing then.
  ChooseFolder(folder);
  PathLabel->setText(Q(folder));
}

void TFCreateFileDialog::OKButtonClick() {
  TKXString name = K(KXStringEdit2->text());
  if (name.IsEmpty()) {
    ShowMessageBox("Musí být vyplněn název souboru."_cp, "Upozornění"_cp, MB_ICONINFORMATION);
    return;
  }
  if (HasForbiddenNameCharacters(name)) {
    if (ShowMessageBox("Soubor zadaného jména obsahuje nepovolené znaky.\nMají se automaticky opravit?"_cp,
                       "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES)
      KXStringEdit2->setText(Q(CorrectForbiddenNameCharacters(name)));
    // The click ends here even after a correction: the user sees the corrected name in the box and
    // has to confirm it again, which runs the checks anew.
    return;
  }
  // The extension is settled before the existence test, so that the test looks at the very path
  // that is handed back.
  const TKXString path = JoinFolderAndName(K(PathLabel->text()), WithAppraisalExtension(name));
  if (FileExist(path)) {
    if (ShowMessageBox("Soubor zadaného jména již existuje.\nChcete ho opravdu přepsat?"_cp, "Upozornění"_cp,
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    // Consent alone is not enough: a file held by another program or closed to writing sends the
    // user back to the name box.
    if (!CanReplace(path)) {
      ShowMessageBox("Soubor není možné vytvořit! Buď je již otevřen, nebo k němu nemáte příslušná oprávnění!\nZkuste "
                     "zvolit jiný název souboru."_cp,
                     "Upozornění"_cp, MB_ICONWARNING);
      if (KXStringEdit2->isEnabled()) KXStringEdit2->setFocus();
      return;
    }
  }
  if (ResultPath) *ResultPath = path;
  EndWith(1);
}

void TFCreateFileDialog::CancelButtonClick() { EndWith(2); }

bool RunCreateFileDialog(TKXString& path) {
  TFCreateFileDialog dialog;
  dialog.ResultPath = &path;
  // The dialog is placed by its top left corner: for a window centre of (800, 500) and a dialog of
  // 500 by 400 the corner goes to (550, 300). Without an active window the position is left as it
  // is.
  if (QWidget* main = QApplication::activeWindow())
    dialog.move(main->geometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
  return dialog.Execute() == 1;
}
