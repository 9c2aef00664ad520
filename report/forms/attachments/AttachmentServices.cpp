/*
 * Keeps the replaceable parts of the attachment window, a services object and two dialog choosers,
 * in function-local statics that start out empty. Each setter swaps the new value in and hands the
 * old one back, so a caller can restore it. The getters look at the slot on each call and use a
 * built-in fallback while it is empty.
 */
#include "report/forms/attachments/AttachmentServices.h"

#include "report/forms/attachments/PdfPageChoice.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFileDialog>
#include <QStringList>

#include <utility>

namespace {

// Only the pointer is kept and nothing here deletes it, so an installed object has to live until
// it is replaced.
TAttachmentServices*& InstalledAttachmentServices() {
  static TAttachmentServices* services = nullptr;
  return services;
}

TPictureFilesChooser& InstalledPictureFilesChooser() {
  static TPictureFilesChooser chooser;
  return chooser;
}

TPdfPageChooser& InstalledPdfPageChooser() {
  static TPdfPageChooser chooser;
  return chooser;
}

std::vector<AnsiString> PictureFilesFromDialog() {
  const QStringList files = QFileDialog::getOpenFileNames(
      nullptr, AnsiToQString("Rychlé vkládání obrázků"_cp), QString(),
      AnsiToQString("Obrázky (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.gif);;Všechny soubory (*)"_cp));
  std::vector<AnsiString> paths;
  // A cancelled dialog gives an empty list, and so an empty result.
  for (const QString& file : files) paths.push_back(FromNativePath(file.toStdString()));
  return paths;
}

}  // namespace

TAttachmentServices* InstallAttachmentServices(TAttachmentServices* services) {
  return std::exchange(InstalledAttachmentServices(), services);
}

TAttachmentServices& AttachmentServices() {
  // The base class serves as the fallback: callers get a reference without a null test, both
  // blocking checks pass, and the opening calls answer false or null.
  static TAttachmentServices missing;
  return InstalledAttachmentServices() ? *InstalledAttachmentServices() : missing;
}

TPictureFilesChooser SetPictureFilesChooser(TPictureFilesChooser chooser) {
  return std::exchange(InstalledPictureFilesChooser(), std::move(chooser));
}

std::vector<AnsiString> ChoosePictureFiles() {
  return InstalledPictureFilesChooser() ? InstalledPictureFilesChooser()() : PictureFilesFromDialog();
}

TPdfPageChooser SetPdfPageChooser(TPdfPageChooser chooser) {
  return std::exchange(InstalledPdfPageChooser(), std::move(chooser));
}

std::vector<int> ChoosePdfPages(const TPdfPages& pages) {
  return InstalledPdfPageChooser() ? InstalledPdfPageChooser()(pages) : RunPdfPageChoice(pages);
}
