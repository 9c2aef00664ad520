/*
 * Decodes JPEG photos, resizes them and stores them again as JPEG under a name. Both reducing
 * functions decode first and store last, so a photo that fails on the way leaves its file item
 * unchanged. Their storing goes through PutPhotoBytes, which also serves callers that already hold
 * the bytes.
 */
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "platform/image/PictureReader.h"
#include "platform/image/PictureTransforms.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/files/Stream.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPhotoInchesPerCm = 0.3937007874015748;
constexpr double kMainPhotoCm = 3;

bool ComparablePhotoDecode(const TKXFile& file, TPicture& picture) {
  // The file comes in const, so its stream is taken from a copy.
  TKXFile copy(file);
  TMemoryStream* stream = copy.GetFile();
  return stream && ReadPicture(stream->Bytes(), TPictureKind::pkJpeg, picture);
}

// Unnamed content is not stored: a picture without a name takes the name of a JPEG photo.
void ComparablePhotoStore(TKXFile& file, const TPicture& picture, const AnsiString& name) {
  const AnsiString bytes = WritePicture(TPicture{picture.Image, TPictureKind::pkJpeg});
  PutPhotoBytes(file, name.empty() ? AnsiString(kOfferPhotoName) : name, bytes.data(), bytes.size());
}

}  // namespace

bool MainPhotoSize(int width, int height, std::uint16_t dpi, int& newWidth, int& newHeight) {
  if (dpi == 0 || dpi == kEmptyWord || width <= 0 || height <= 0) return false;
  const double side = dpi * kMainPhotoCm * kPhotoInchesPerCm;
  // The larger ratio belongs to the longer side. At 300 dpi the side is about 354.33 pixels, so
  // 4000 x 3000 has the factor 11.29 and becomes 354 x 265.
  const double factor = std::max(height / side, width / side);
  // A very long, thin photo would lose its short side altogether.
  newWidth = std::max(1, int(std::trunc(width / factor)));
  newHeight = std::max(1, int(std::trunc(height / factor)));
  return true;
}

bool ReduceMainPhoto(const TKXFile& source, TKXFile& target, std::uint16_t dpi) {
  TPicture picture;
  if (!ComparablePhotoDecode(source, picture)) return false;
  int width = 0;
  int height = 0;
  if (!MainPhotoSize(picture.Width(), picture.Height(), dpi, width, height)) return false;
  // A high resolution can enlarge a photo beyond the largest side allowed, so the size is checked
  // before scaling allocates the image.
  if (width > kMaxPictureSide || height > kMaxPictureSide) return false;
  picture.Image = picture.Image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // The target's own name wins, then the source's; when both are empty, the storing falls back to
  // kOfferPhotoName.
  ComparablePhotoStore(target, picture, target.FileName().empty() ? source.FileName() : target.FileName());
  return true;
}

bool ReduceOfferPicture(TKXFile& picture) {
  TPicture decoded;
  if (!ComparablePhotoDecode(picture, decoded)) return false;
  ShrinkPictureToFit(decoded, 640, 480, 2.54L);
  ComparablePhotoStore(picture, decoded, picture.FileName());
  return true;
}

void PutPhotoBytes(TKXFile& file, const AnsiString& name, const void* bytes, std::size_t size) {
  TMemoryStream stream;
  if (size) stream.WriteBuffer(bytes, size);
  // Writing leaves the position at the end, so the stream is rewound before it is handed over.
  // With size 0 the bytes are not touched and the stream is empty.
  stream.SetPosition(0);
  file.SetStream(&stream);
  file.ChangeName(name);
}
