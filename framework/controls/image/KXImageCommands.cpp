/*
 * Carries out the panel's open, paste, copy, save, rotate and border commands. Opening, pasting
 * and saving hand over entirely to the host when it has set the matching event. Rotating and
 * framing start from the picture stored in the file item, not from the reduced copy on display,
 * and put the result back through UpdateImage. Copying takes the displayed picture, while saving
 * lets the file item write itself.
 */
#include "KXImage.h"

#include "KXImageDialogs.h"
#include "KXImageMessages.h"

#include "core/data/KXFile.h"
#include "core/system/KXPath.h"
#include "platform/image/OfferedPicture.h"
#include "platform/image/PictureConversions.h"
#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureTransforms.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <exception>

namespace {

const char* const kFileLoadFailed = "Nepodařilo se načíst obrázek ze souboru"_cp;

// The picture types a user may open: those the program reads, and HEIC through WebDesk.
AnsiString OpenFilter() {
  return "Obrázky"_cp + AnsiString(" (*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.heic *.heif)");
}

// The program's own open dialog, while no WebDesk binding offers its own: the chosen picture as
// JPEG bytes with its path, as WebDesk answers.
TConvertedPicture OpenWithOwnDialog() {
  TImageFileRequest request;
  request.Filter = OpenFilter();
  const AnsiString path = RunImageFileDialog(request);
  // Cancelling answers no bytes, so OpenFile returns without a message.
  if (path.empty()) return {kConversionDone, {}, {}};
  if (IsHeicName(path)) {
    if (!HasHeicConverter()) ShowImageError(kFileLoadFailed);
    return Heic2JPG(path);
  }
  TPicture picture;
  if (!ReadPictureFile(path, picture)) {
    ShowImageError(kFileLoadFailed);
    return {kConversionFailed, {}, path};
  }
  // Whatever format was read, the answer is JPEG, because OpenFile reads the bytes back as pkJpeg.
  return {kConversionDone, WritePicture(ToJpegPicture(picture)), path};
}

}  // namespace

bool TKXImage::ReadItemPicture(TPicture& picture) const {
  TKXFile* file = FileItem();
  if (!file || file->IsEmpty()) return false;
  TMemoryStream* content = file->GetFile();
  // The length is passed along, so zero bytes inside the picture data do not end the string.
  const AnsiString bytes(content->Memory(), std::size_t(content->GetSize()));
  return ReadKnownPicture(bytes, picture);
}

void TKXImage::OpenFile() {
  if (OnImageAdd) return OnImageAdd(this);
  const TConvertedPicture opened = HasPictureOpener() ? OpenPictureEx() : OpenWithOwnDialog();
  // Empty bytes mean a cancelled dialog, or a failed read that OpenWithOwnDialog has already
  // reported.
  if (opened.Jpeg.empty()) return;
  // The content is JPEG by now, so the extension follows it: scan.png is stored as scan.jpg.
  const AnsiString name = AnsiString(ReplaceExtension(GetName(opened.FileName.c_str()), ".jpg"));
  TPicture picture;
  if (!ReadPicture(opened.Jpeg, TPictureKind::pkJpeg, picture)) return ShowImageError(kFileLoadFailed);
  ReduceToPrintSize(picture);
  // Storing comes before showing: if it throws, Show is not reached and the user gets the message
  // instead.
  try {
    StoreInItem(picture, name);
  } catch (const std::exception&) {
    return ShowImageError("Chyba při uložení obrázku do dat"_cp);
  }
  Show(picture);
}

void TKXImage::Paste() {
  if (OnImagePaste) return OnImagePaste(this);
  // A readable picture on the clipboard wins; a copied file is tried only without one.
  if (!PasteClipboardPicture()) PasteClipboardFile();
}

bool TKXImage::PasteClipboardPicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  TPicture picture;
  if (!data || !ReadOfferedPicture(*data, picture)) return false;
  UpdateImage(ToJpegPicture(picture), "ClipImg.jpg", true);
  return true;
}

void TKXImage::PasteClipboardFile() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const AnsiString path = data ? OfferedFile(*data) : AnsiString();
  // A folder, or a file that no longer exists, is passed over without a message.
  if (path.empty() || !QFileInfo(QString::fromStdString(NativePath(path))).isFile()) return;
  try {
    LoadFromFile(path);
  } catch (const std::exception& error) {
    ShowImageWarning((AnsiString("Vkládaný soubor se nepodařilo načíst. Soubor je buď poškozen nebo jde o nepodporovaný "
                                 "formát obrázku.\r\n\r\n"_cp) +
                      "Chyba: " + error.what() + ".")
                         .c_str());
  }
}

void TKXImage::CopyToClipboard() {
  if (displayed_.Empty()) return;
  auto* data = new QMimeData;
  data->setImageData(displayed_.Image);
  // Besides the decoded image, the encoded bytes are offered under the picture's own type when it
  // has one, so a receiver can take them without encoding again.
  if (const char* type = PictureMimeType(displayed_.Kind)) {
    const AnsiString bytes = WritePicture(displayed_);
    data->setData(type, QByteArray(bytes.data(), qsizetype(bytes.size())));
  }
  // The clipboard takes ownership of the data object, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void TKXImage::Save() {
  if (displayed_.Empty()) return;
  if (OnImageSave) return OnImageSave(this);
  TKXFile* file = FileItem();
  if (!file) return;
  TImageFileRequest request;
  request.Save = true;
  request.FileName = file->FileName();
  // The displayed picture's kind only sets the proposed extension and filter.
  request.Extension = PictureExtension(displayed_.Kind);
  request.Filter = PictureFilter(displayed_.Kind);
  const AnsiString path = RunImageFileDialog(request);
  if (path.empty()) return;
  try {
    file->SaveFile(path);
  } catch (const std::exception& error) {
    ShowImageError(error.what());
  }
}

void TKXImage::Rotate(int degrees) {
  TPicture picture;
  if (!ReadItemPicture(picture)) return;
  // The empty name keeps the file item's name, and false skips the reduction and the host's
  // conversion.
  UpdateImage(RotatePicture(picture, degrees), {}, false);
}

void TKXImage::Border() {
  TPicture picture;
  if (!ReadItemPicture(picture)) return;
  DrawPictureBorder(picture);
  UpdateImage(picture, {}, false);
}
