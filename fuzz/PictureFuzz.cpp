// Pictures that other programs hand over, as the picture panel reads them: "0" by their own
// signature, "1" from a clipboard or drag format that the next byte chooses (or a list of
// files), "2" as the class that the next byte chooses. A picture that was read writes in its
// class and reads back at the same size, and the panel's transforms take it. The bytes, as
// the photo of a comparable, reduce to a main photo whose longer side is 3 cm at 300 dpi and to
// an offer's picture within 640 x 480, or are left alone.
#include "FuzzInput.h"

#include "core/data/KXFile.h"
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"
#include "platform/rtl/files/Stream.h"

#include "platform/image/OfferedPicture.h"
#include "platform/image/PictureError.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureTransforms.h"
#include "platform/image/PictureWriter.h"

#include <QByteArray>
#include <QMimeData>

#include <algorithm>

namespace picturefuzz {

const char* const kOfferedTypes[] = {"image/png", "image/bmp", "image/x-bmp", "image/tiff",
                                     "image/jpeg", "image/gif", "text/uri-list"};

bool ReadOffered(std::string_view& bytes, TPicture& picture) {
  const char* type = kOfferedTypes[TakeSelector(bytes) % std::size(kOfferedTypes)];
  QMimeData data;
  data.setData(type, QByteArray(bytes.data(), qsizetype(bytes.size())));
  (void)OfferedFile(data);
  return ReadOfferedPicture(data, picture);
}

bool Writable(TPictureKind kind) {
  return kind == TPictureKind::pkJpeg || kind == TPictureKind::pkBitmap || kind == TPictureKind::pkPng ||
         kind == TPictureKind::pkTiff;
}

TPicture ComparablePhoto(TKXFile& file) {
  TPicture picture;
  if (!ReadPicture(file.GetFile()->Bytes(), TPictureKind::pkJpeg, picture)) Broken("a reduced photo does not read");
  return picture;
}

// The longer side of 3 cm at 300 dpi, in whole pixels.
constexpr int kMainPhotoSide = 354;

void ReduceAsComparablePhoto(std::string_view bytes) {
  TKXFile source;
  TMemoryStream stream;
  Fill(stream, bytes);
  source.SetStream(&stream);
  source.ChangeName("foto.jpg");
  TKXFile main;
  if (ReduceMainPhoto(source, main, 300)) {
    const TPicture reduced = ComparablePhoto(main);
    if (std::max(reduced.Width(), reduced.Height()) != kMainPhotoSide) Broken("a main photo is not 3 cm long");
  }
  if (ReduceOfferPicture(source)) {
    const TPicture reduced = ComparablePhoto(source);
    if (reduced.Width() > 640 || reduced.Height() > 480) Broken("an offer's picture is larger than 640 x 480");
  }
}

TAXARO_FUZZ_ENTRY(picture) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t way = TakeSelector(bytes);
  TPicture picture;
  bool read = false;
  switch (way % 3) {
    case 0: read = ReadKnownPicture(AnsiString(bytes), picture); break;
    case 1: read = ReadOffered(bytes, picture); break;
    default: {
      const auto kind = TPictureKind(TakeSelector(bytes) % (std::uint8_t(TPictureKind::pkEps) + 1));
      read = ReadPicture(AnsiString(bytes), kind, picture);
    }
  }
  if (way % 3 == 0) ReduceAsComparablePhoto(bytes);
  if (!read) return 0;
  if (picture.Empty()) Broken("a picture read as empty");
  if (Writable(picture.Kind)) {
    TPicture again;
    if (!ReadPicture(WritePicture(picture), picture.Kind, again)) Broken("a picture that was read did not read back");
    if (again.Image.size() != picture.Image.size()) Broken("a picture read back at another size");
  }
  DrawPictureBorder(picture);
  const TPicture turned = RotatePicture(picture, 90);
  if (turned.Width() != picture.Height()) Broken("a turned picture kept its width");
  ShrinkPictureToFit(picture, 64, 64, 2.54L);
  if (picture.Width() > 64 || picture.Height() > 64) Broken("a reduced picture is larger than its target");
  return 0;
}

}  // namespace picturefuzz
