/*
 * Decodes the primary picture of a HEIF file held in memory into a QImage that owns its pixels.
 * The bytes pass from a libheif context to a picture handle and then to a decoded image, with a
 * size check before decoding and another after it. Any failing step returns false, and the owning
 * pointers free what was made until then.
 */
#include "webdesk/convert/HeicPicture.h"

#include "platform/image/PictureReader.h"
#include <QImage>
#include <libheif/heif.h>

#include <algorithm>
#include <memory>

namespace {

// These deleters let unique_ptr call libheif's own release functions, so that the early returns of
// DecodeHeic leak nothing.
struct HeifContextRelease {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HeifHandleRelease {
  void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageRelease {
  void operator()(heif_image* image) const { heif_image_release(image); }
};

bool HeifSizeWithinBounds(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         static_cast<long long>(width) * height <= kMaxPicturePixels;
}

}  // namespace

bool IsHeifBytes(const QByteArray& bytes) {
  if (bytes.size() < 12) return false;
  // The length parameter is an int, so at most the first 1 MiB is passed on; the file type stands
  // at the start of the file.
  return heif_check_filetype(reinterpret_cast<const std::uint8_t*>(bytes.constData()), int(qMin<qsizetype>(bytes.size(), 1 << 20))) ==
         heif_filetype_yes_supported;
}

bool DecodeHeic(const QByteArray& bytes, QImage& image) {
  if (!IsHeifBytes(bytes)) return false;
  std::unique_ptr<heif_context, HeifContextRelease> context(heif_context_alloc());
  if (!context) return false;
  // Set before the read, so that the limit already holds while libheif parses the file.
  heif_context_set_maximum_image_size_limit(context.get(), kMaxPictureSide);
  // libheif goes on reading from the caller's bytes, which must stay unchanged until the context
  // is gone.
  if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), std::size_t(bytes.size()), nullptr)
          .code != 0)
    return false;
  heif_image_handle* rawHandle = nullptr;
  if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != 0 || !rawHandle) return false;
  std::unique_ptr<heif_image_handle, HeifHandleRelease> handle(rawHandle);
  const int declaredWidth = heif_image_handle_get_width(handle.get());
  const int declaredHeight = heif_image_handle_get_height(handle.get());
  if (!HeifSizeWithinBounds(declaredWidth, declaredHeight)) return false;
  // A grid picture's canvas is sized by its own grid box, which may claim far more than the
  // picture declares (a few hundred bytes asking for gigabytes): libheif is held to the declared
  // size before cropping ("ispe"), either way round, as a rotated picture declares it turned.
  const int declaredSide = std::max({declaredWidth, declaredHeight, heif_image_handle_get_ispe_width(handle.get()),
                                     heif_image_handle_get_ispe_height(handle.get())});
  if (declaredSide > kMaxPictureSide) return false;
  // A picture declared as 4032 by 3024, with the same size before cropping, lowers the limit to
  // 4033.
  heif_context_set_maximum_image_size_limit(context.get(), declaredSide + 1);
  const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
  heif_image* rawImage = nullptr;
  if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                        alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, nullptr)
              .code != 0 ||
      !rawImage)
    return false;
  std::unique_ptr<heif_image, HeifImageRelease> decoded(rawImage);
  const int width = heif_image_get_width(decoded.get(), heif_channel_interleaved);
  const int height = heif_image_get_height(decoded.get(), heif_channel_interleaved);
  int stride = 0;
  const std::uint8_t* pixels = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
  const int bytesPerPixel = alpha ? 4 : 3;
  // The decoded size may differ from the declared one, so it is checked again. A row shorter than
  // its pixels need would make QImage read past it: 100 RGB pixels need a stride of at least 300.
  if (!pixels || !HeifSizeWithinBounds(width, height) || stride < width * bytesPerPixel) return false;
  // The plane belongs to the decoded picture: the copy outlives it.
  image = QImage(pixels, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888).copy();
  return !image.isNull();
}
