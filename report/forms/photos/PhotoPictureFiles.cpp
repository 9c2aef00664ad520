/*
 * Reads and writes picture files for the photo editor, turning each failure into a message box and
 * a false result.
 */
#include "PhotoPictureFiles.h"

#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFile>
#include <QSaveFile>

#include <exception>

namespace {

// A picture file larger than this is refused before it is read whole.
constexpr qint64 kMaxPhotoFileBytes = 512LL * 1024 * 1024;

void ShowPhotoFileError(const char* text) { ShowMessageBox(text, "Chyba", MB_OK | MB_ICONERROR); }

}  // namespace

bool ReadPhotoFile(const AnsiString& path, QImage& picture) {
  QFile file(AnsiToQString(path));
  TPicture read;
  // The size is checked before readAll(), so an oversized file is not brought into memory.
  if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxPhotoFileBytes) {
    const QByteArray bytes = file.readAll();
    if (ReadKnownPicture(AnsiString(bytes.constData(), std::size_t(bytes.size())), read)) {
      // Assigned on success only; after a failure the caller's picture is unchanged.
      picture = read.Image;
      return true;
    }
  }
  ShowPhotoFileError("Nepodařilo se načíst obrázek ze souboru"_cp);
  return false;
}

bool WritePhotoFile(const AnsiString& path, const QImage& picture) {
  // The extension in the path decides the format of the written bytes.
  TPicture written{picture, PictureKindOfName(path)};
  try {
    const AnsiString bytes = WritePicture(written);
    QSaveFile file(AnsiToQString(path));
    // The target is replaced only by commit(). After a short write the QSaveFile goes out of scope
    // uncommitted and its temporary file is dropped.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
        file.commit())
      return true;
  } catch (const std::exception&) {
  }
  ShowPhotoFileError("Obrázek nelze uložit"_cp);
  return false;
}
