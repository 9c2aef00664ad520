/*
 * Checks the size, tells the kind from the bytes, then decodes the picture and encodes it again,
 * so that even a JPEG comes out newly written.
 */
#include "services/market/valuo/ValuoPicture.h"

#include "platform/image/PictureError.h"
#include "platform/image/PictureKinds.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureWriter.h"

std::optional<AnsiString> ValuoPictureAsJpeg(const AnsiString& bytes) {
  if (bytes.size() > kValuoMaxPictureBytes) return std::nullopt;
  const TPictureKind kind = PictureKindOfBytes(bytes.data(), bytes.size());
  if (kind != TPictureKind::pkJpeg && kind != TPictureKind::pkPng) return std::nullopt;
  TPicture picture;
  if (!ReadPicture(bytes, kind, picture) || picture.Empty()) return std::nullopt;
  // A failed conversion or write ends without a value, like unreadable input.
  try {
    return WritePicture(ToJpegPicture(picture));
  } catch (const EPictureError&) {
    return std::nullopt;
  }
}
