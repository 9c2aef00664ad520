/*
 * Asks for files and scanners through replaceable hooks. RunImageFileDialog and ChooseScanner call
 * the installed hook when there is one and otherwise open a Qt dialog over the active window. The
 * hooks are shared by the whole program, and the setters hand back the previous one so that a
 * caller can put it back later.
 */
#include "KXImageDialogs.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>

#include <utility>

namespace {

TImageFileDialog& InstalledFileDialog() {
  // Made on first use, so installing a hook does not depend on the order of static initialisation.
  static TImageFileDialog dialog;
  return dialog;
}

TScannerChooser& InstalledChooser() {
  static TScannerChooser chooser;
  return chooser;
}

AnsiString ShowFileDialog(const TImageFileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(),
                     AnsiToQString(request.Save ? "Uložit obrázek"_cp : "Otevřít obrázek"_cp));
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(AnsiToQString(request.Filter));
  // Qt adds this suffix to a typed name that has none: photo with jpg becomes photo.jpg.
  dialog.setDefaultSuffix(AnsiToQString(request.Extension));
  if (!request.FileName.empty()) dialog.selectFile(AnsiToQString(request.FileName));
  // An empty answer is what the panel takes as a cancelled dialog.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FromNativePath(dialog.selectedFiles().first().toStdString());
}

int ShowScannerChooser(const std::vector<AnsiString>& scanners) {
  QStringList items;
  for (const AnsiString& scanner : scanners) items << AnsiToQString(scanner);
  bool chosen = false;
  const QString item = QInputDialog::getItem(QApplication::activeWindow(), AnsiToQString("Výběr skeneru"_cp),
                                             AnsiToQString("Skener:"_cp), items, 0, false, &chosen);
  // The dialog answers with the chosen text, so its place in the list is looked up again.
  return chosen ? int(items.indexOf(item)) : -1;
}

}  // namespace

TImageFileDialog SetImageFileDialog(TImageFileDialog dialog) {
  return std::exchange(InstalledFileDialog(), std::move(dialog));
}

TScannerChooser SetScannerChooser(TScannerChooser chooser) {
  return std::exchange(InstalledChooser(), std::move(chooser));
}

AnsiString RunImageFileDialog(const TImageFileRequest& request) {
  return InstalledFileDialog() ? InstalledFileDialog()(request) : ShowFileDialog(request);
}

int ChooseScanner(const std::vector<AnsiString>& scanners) {
  return InstalledChooser() ? InstalledChooser()(scanners) : ShowScannerChooser(scanners);
}
