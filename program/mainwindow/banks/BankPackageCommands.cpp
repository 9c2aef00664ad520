/*
 * Handles three menu commands of the banks. The import asks for a package file and passes the
 * chosen path to VerifyPackageSignatures, while the other two each hand over to a form.
 */
#include "BankCommands.h"

#include "IBankCommandHost.h"

#include "program/mainwindow/window/FileDialogs.h"
#include "services/banks/forms/BHExportIndex.h"
#include "services/banks/forms/BHImportXDE.h"
#include "services/banks/forms/HBPodatelna.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

void TBankCommands::BHImportClick() {
  FileDialogRequest request;
  request.Title = AnsiToQString("Otevřít soubor"_cp);
  request.Folder = AnsiToQString(AnsiString(OptionGroup(ogAdresar)->GetString("Adresar open")));
  request.DefaultSuffix = "XDE";
  request.Filter = AnsiToQString("Emailový balíček (*.xde)|*.xde|Všechny soubory (*.*)|*.*"_cp);
  // A cancelled dialog ends the command with nothing done. The path goes on in the program's own
  // string type, not as a QString.
  if (RunFileDialog(request)) VerifyPackageSignatures(QStringToAnsi(request.Chosen));
}

void TBankCommands::BHExportProIndexClick() { ShowBHExportIndex(host_.CommandWindow()); }

void TBankCommands::iPodatelnaClick() { ShowHbPodatelna(Podatelna()); }
