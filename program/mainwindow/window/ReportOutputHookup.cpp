/*
 * Prepares the report engine and wires the window's output commands to one TMainWindowReportOutput
 * object. The templates are loaded first, then the output object is made, and then the menu and
 * tool bar actions are connected to it. The object is the context of each connection, so Qt drops
 * the connections when it is destroyed.
 */
#include "ReportOutputHookup.h"

#include "MMainWindow.h"

#include "program/mainwindow/output/ReportOutputCommands.h"
#include "core/errors/KXException.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/engine/reporter/KXReporter.h"
#include "program/startup/DataFolders.h"

#include <QAction>

namespace {

// The system templates beside the program; the user's own files in the user data folder.
void LoadReportTemplates(TKXReporter& engine) {
  const TKXString userFolder = UserDataDir();
  // Both file names must be set before InitProfiles runs below. They are joined without a
  // separator, so the folder has to end with one.
  engine.Profiles().UserProfileFileName = userFolder + "userprof.dat";
  engine.Profiles().UserVariantFileName = userFolder + "uservar.rtf";
  // A failure of the engine's own exception type is shown and the window's set-up goes on; other
  // exceptions leave this function.
  try {
    engine.InitProfiles(true, false);
  } catch (const EKXException& damaged) {
    ShowMessageBox(damaged.Message(), "Chyba", MB_ICONERROR);
  }
}


}  // namespace

TMainWindowReportOutput* ConnectReportOutputCommands(TFMainWindow& window) {
  LoadReportTemplates(window.KXReporter1());
  auto* output = new TMainWindowReportOutput(window);
  QObject::connect(window.MRTF, &QAction::triggered, output, [output] { output->Output.MRTFClick(); });
  QObject::connect(window.MPDF, &QAction::triggered, output, [output] { output->Output.MPDFClick(); });
  for (QAction* command : {window.MWord, window.BWord})
    QObject::connect(command, &QAction::triggered, output, [output] { output->Output.BWordClick(); });
  for (QAction* command : {window.MPreview, window.BPreview})
    QObject::connect(command, &QAction::triggered, output, [output] { output->BPreviewClick(); });
  for (QAction* command : {window.MEdit, window.BEdit})
    QObject::connect(command, &QAction::triggered, output, [output] { output->BEditClick(); });
  for (QAction* command : {window.MObject, window.BObject})
    QObject::connect(command, &QAction::triggered, output, [output] { output->MObjectClick(); });
  // The tool bar's button and the "&Tisk ..." items of the menus "&Soubor" and "&Výstup".
  const QString printItem = AnsiToQString("&Tisk ..."_cp);
  // Menu items are found by their exact text, so changing the caption in the menu would silently
  // leave the item without a printing command. The single condition connects an action once even
  // if it matches both ways.
  for (QAction* command : window.findChildren<QAction*>())
    if (command == window.BPrint || command->text() == printItem)
      QObject::connect(command, &QAction::triggered, output, [output] { output->Print(); });
  return output;
}
