/*
 * Fetches a listing's photo into a memory stream, tells its format by the leading bytes and
 * decodes it for the preview. LoadListingPhoto downloads and hands over to ReadListingPhoto, which
 * can also start from a stream already filled. JPEG, PNG and GIF bytes stay untouched, while WebP
 * and HEIC are replaced in the stream by a JPEG. Decoding trouble travels as a
 * TListingPhotoFailure to ReadListingPhoto, which empties both preview and stream before telling
 * the user.
 */
#include "webdesk/listings/ListingPhoto.h"

#include "platform/image/PictureReader.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/HttpDownload.h"
#include "webdesk/convert/ChosenPicture.h"
#include "webdesk/convert/HeicPicture.h"

#include <cstring>

namespace {

// A picture that cannot be decoded, converted or shown, with its own message.
struct TListingPhotoFailure {
  // The reason alone, in code page 1250; ReadListingPhoto puts the format's prefix in front of it.
  AnsiString message;
};

QByteArray ListingPhotoBytes(TListingPhoto& photo) {
  return QByteArray(photo.PhotoStream.Memory(), qsizetype(photo.PhotoStream.GetSize()));
}

void ReplaceListingPhotoBytes(TListingPhoto& photo, const QByteArray& bytes) {
  // Emptied first, so that a JPEG shorter than the old file leaves none of its tail behind. The
  // final Seek lets the next read start at the first byte.
  photo.PhotoStream.Clear();
  photo.PhotoStream.WriteBuffer(bytes.constData(), std::size_t(bytes.size()));
  photo.PhotoStream.Seek(0, soBeginning);
}

// The photo's bytes as a picture of their own format, within the picture layer's bounds.
QImage DecodeListingPicture(const QByteArray& bytes, TPictureKind kind) {
  TPicture picture;
  // A reader that reports success but yields an empty picture counts as a failure too, so callers
  // never get a picture without content from here.
  if (!ReadPicture(bytes.constData(), std::size_t(bytes.size()), kind, picture) || picture.Empty())
    throw TListingPhotoFailure{"obrázek je poškozený nebo příliš velký"_cp};
  return picture.Image;
}

// A WebP or HEIC picture, decoded into a picture of its own, becomes the photo as a JPEG.
QImage ConvertListingPhotoToJpeg(TListingPhoto& photo, TListingPhotoView& view, const QImage& decoded,
                                 bool webp) {
  if (decoded.isNull()) throw TListingPhotoFailure{"obrázek je poškozený nebo příliš velký"_cp};
  if (webp) view.AddResultLine(QStringLiteral("WebP - Loaded"));
  // From here on the downloaded original is gone from the stream; only the JPEG remains.
  ReplaceListingPhotoBytes(photo, JpegOfPicture(decoded));
  if (webp) {
    view.AddResultLine(QStringLiteral("WebP -> Jpg"));
    view.AddResultLine(QStringLiteral("Uloženo %1 bajtů").arg(photo.PhotoStream.GetSize()));
  }
  // The stored JPEG is read back instead of showing the decoded picture: the preview then shows
  // what is really kept, and an encoding that produced nothing usable ends as a failure.
  const QImage shown = DecodeListingPicture(ListingPhotoBytes(photo), TPictureKind::pkJpeg);
  if (webp) view.AddResultLine(QStringLiteral("Jpg - Loaded"));
  return shown;
}

// Decodes the recognised photo and answers the picture to show; TListingPhotoFailure when it
// cannot.
QImage DecodeListingPhoto(TListingPhoto& photo, TListingPhotoView& view, TListingPhotoFormat format) {
  // A copy of its own, so the conversion can clear and refill the stream without touching the
  // bytes being decoded.
  const QByteArray bytes = ListingPhotoBytes(photo);
  switch (format) {
    case TListingPhotoFormat::Jpeg:
      view.AddResultLine(QStringLiteral("jpg"));
      return DecodeListingPicture(bytes, TPictureKind::pkJpeg);
    case TListingPhotoFormat::Png:
      view.AddResultLine(QStringLiteral("png"));
      return DecodeListingPicture(bytes, TPictureKind::pkPng);
    case TListingPhotoFormat::Gif:
      view.AddResultLine(QStringLiteral("gif"));
      return DecodeListingPicture(bytes, TPictureKind::pkGif);
    case TListingPhotoFormat::Webp: {
      view.AddResultLine(QStringLiteral("WebP"));
      QImage decoded;
      if (!DecodeWebp(bytes, decoded)) throw TListingPhotoFailure{"soubor není obrázek WebP"_cp};
      return ConvertListingPhotoToJpeg(photo, view, decoded, true);
    }
    case TListingPhotoFormat::Heic: {
      QImage decoded;
      if (!DecodeHeic(bytes, decoded)) throw TListingPhotoFailure{"soubor není čitelná fotografie HEIC"_cp};
      return ConvertListingPhotoToJpeg(photo, view, decoded, false);
    }
    case TListingPhotoFormat::Unknown:
      break;
  }
  throw TListingPhotoFailure{"Neznýmý formát obrázku"_cp};
}

AnsiString ListingPhotoErrorPrefix(TListingPhotoFormat format) {
  switch (format) {
    case TListingPhotoFormat::Png:
      return "Chyba při načítání png souboru: "_cp;
    case TListingPhotoFormat::Gif:
      return "Chyba při načítání gif souboru: "_cp;
    case TListingPhotoFormat::Webp:
      return "Chyba při korvezi webp a načítání jpg souboru: "_cp;
    // Covers JPEG and also HEIC, which has no prefix of its own.
    default:
      return "Chyba při načítání jpg souboru: "_cp;
  }
}

QString ListingPhotoName(TListingPhotoFormat format) {
  switch (format) {
    case TListingPhotoFormat::Png:
      return QStringLiteral("foto.png");
    case TListingPhotoFormat::Gif:
      return QStringLiteral("foto.gif");
    // WebP and HEIC land here with JPEG, because by the time a name is given their bytes have been
    // converted.
    default:
      return QStringLiteral("foto.jpg");
  }
}

}  // namespace

TListingPhotoFormat ListingPhotoFormat(const char* bytes, std::size_t size) {
  // Four bytes are the longest signature compared without a further size check, so shorter input
  // must stop here.
  if (size < 4) return TListingPhotoFormat::Unknown;
  if (std::memcmp(bytes, "\xFF\xD8\xFF", 3) == 0) return TListingPhotoFormat::Jpeg;
  if (std::memcmp(bytes, "\x89PNG", 4) == 0) return TListingPhotoFormat::Png;
  if (std::memcmp(bytes, "GIF8", 4) == 0) return TListingPhotoFormat::Gif;
  // RIFF is a container that WAV and AVI files use as well, so this is only a first guess;
  // DecodeWebp decides later.
  if (std::memcmp(bytes, "RIFF", 4) == 0) return TListingPhotoFormat::Webp;
  // The first four bytes hold the box length, which varies, so the comparison starts at offset 4
  // and needs 4 + 8 = 12 bytes. Files of another brand, such as "mif1", stay Unknown.
  if (size >= 12 && std::memcmp(bytes + 4, "ftypheic", 8) == 0) return TListingPhotoFormat::Heic;
  return TListingPhotoFormat::Unknown;
}

bool LoadListingPhoto(TListingPhoto& photo, TListingPhotoView& view, const QString& url) {
  // Whatever the stream held belongs to another photo: appended to, it would glue two files.
  photo.PhotoStream.Clear();
  std::uint32_t errorCode = 0;
  if (!HttpGetToStream(QStringToAnsi(url), photo.PhotoStream, &errorCode)) {
    // The address goes in last: inserted earlier, an escape such as "%20" in it could be taken for
    // a place marker by the next arg.
    const QString error = QStringLiteral("ErrNr %1 GetURLFile: %2").arg(errorCode).arg(url);
    view.SetPhotoHint(error);
    view.SetResultText(error);
    return false;
  }
  return ReadListingPhoto(photo, view, url);
}

bool ReadListingPhoto(TListingPhoto& photo, TListingPhotoView& view, const QString& url) {
  const std::int64_t size = photo.PhotoStream.GetSize();
  // ListingPhotoFormat would call so short a file Unknown and raise the message box; stopping here
  // leaves just a note in the view.
  if (size < 4) {
    view.SetResultText(QStringLiteral("Nenačtena fyzicky žádná data"));
    return false;
  }
  view.AddResultLine(QStringLiteral("Foto načteno %1 bajtů").arg(size));
  photo.PhotoStream.Seek(0, soBeginning);
  photo.PhotoName = url;
  const TListingPhotoFormat format = ListingPhotoFormat(photo.PhotoStream.Memory(), std::size_t(size));
  if (format == TListingPhotoFormat::Unknown) {
    ShowMessageBox("Neznýmý formát obrázku"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    view.SetPhotoHint(QStringLiteral("Neznýmý formát obrázku"));
    photo.PhotoStream.Clear();
    return false;
  }
  try {
    // The format was determined before the conversion, so it still names the downloaded file, and
    // the messages below refer to that one.
    const QImage shown = DecodeListingPhoto(photo, view, format);
    view.ShowPhoto(shown);
  } catch (const TListingPhotoFailure& failure) {
    // Preview and stream are emptied before the message box opens, so no half-loaded photo is left
    // while the user reads it.
    view.ShowPhoto(QImage());
    photo.PhotoStream.Clear();
    ShowMessageBox(ListingPhotoErrorPrefix(format) + failure.message, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  photo.PhotoStream.Seek(0, soBeginning);
  // Replaces the address set above, and only on success: a converted "photo.webp" is called
  // "foto.jpg" from now on.
  photo.PhotoName = ListingPhotoName(format);
  return true;
}
