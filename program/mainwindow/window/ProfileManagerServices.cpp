/*
 * Connects the template profile manager to the main window through three static hooks of TFProfil.
 * Installing fills them and removing sets them to null. The status and style handlers also do
 * nothing while FMainWindow is null.
 */
#include "ProfileManagerServices.h"

#include "MMainWindow.h"
#include "SummaryStatusBar.h"

#include "program/reportoutput/forms/FindDialog.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/forms/profiles/Profil.h"

#include <QComboBox>

namespace {

// The manager's text fills the bar in one centred panel; an empty text empties the bar.
void ShowProfileManagerStatus(const AnsiString& text) {
  if (!FMainWindow) return;
  TSummaryStatusBar* bar = FMainWindow->KXStatusBar1;
  bar->Panels.clear();
  bar->Centred.clear();
  if (!text.empty()) {
    TStatusPanel panel;
    panel.Text = AnsiToQString(text);
    panel.Width = bar->contentsRect().width();
    bar->Panels.push_back(panel);
    bar->Centred.push_back(true);
  }
  bar->update();
}

void ShowProfileManagerStyle(const AnsiString& name) {
  if (!FMainWindow) return;
  QComboBox* box = FMainWindow->KXSimpleComboBox1;
  const QString text = AnsiToQString(name);
  if (box->currentText() == text) return;
  // MatchFixedString ignores case, so "nadpis" finds "Nadpis". An empty or unknown name gives -1,
  // which deselects the entry, and the edit text is then cleared too.
  const int index = text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString);
  box->setCurrentIndex(index);
  if (index < 0) box->setEditText(QString());
}

bool AskProfileManagerFindText(AnsiString& text) {
  // The dialog gets the address of the caller's string; only a result of 1 is reported as true.
  auto* dialog = new TFVyhledat(&text, FMainWindow);
  return dialog->exec() == 1;
}

}  // namespace

void InstallProfileManagerServices() {
  TFProfil::ShowStatusText = ShowProfileManagerStatus;
  TFProfil::ShowStyleName = ShowProfileManagerStyle;
  TFProfil::AskFindText = AskProfileManagerFindText;
}

void RemoveProfileManagerServices() {
  TFProfil::ShowStatusText = nullptr;
  TFProfil::ShowStyleName = nullptr;
  TFProfil::AskFindText = nullptr;
}
