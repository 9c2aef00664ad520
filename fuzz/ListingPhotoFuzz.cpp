// A listing's main photo as a portal's server sends it: recognised by its first bytes, decoded
// within the picture layer's bounds, a WebP or HEIC picture turned into a JPEG. A photo either
// shows with its name and bytes or leaves nothing behind.
#include "FuzzInput.h"

#include "platform/rtl/files/Stream.h"
#include "webdesk/listings/ListingPhoto.h"

namespace listingphotofuzz {

class ListingPhotoFuzzView : public TListingPhotoView {
 public:
  void ShowPhoto(const QImage& picture) override { shown = picture; }
  void SetPhotoHint(const QString&) override {}
  void SetResultText(const QString&) override {}
  void AddResultLine(const QString&) override {}

  QImage shown;
};

TAXARO_FUZZ_ENTRY(listing_photo) {
  TListingPhoto photo;
  Fill(photo.PhotoStream, BytesOf(data, size));
  ListingPhotoFuzzView view;
  const QString url = QStringLiteral("https://www.sreality.cz/foto");
  if (ReadListingPhoto(photo, view, url)) {
    if (view.shown.isNull()) Broken("a photo loaded without a picture shown");
    if (photo.PhotoStream.GetSize() < 4) Broken("a photo loaded without its bytes");
    if (photo.PhotoName != "foto.jpg" && photo.PhotoName != "foto.png" && photo.PhotoName != "foto.gif")
      Broken("a photo loaded under another name");
  } else if (size >= 4 && photo.PhotoStream.GetSize() != 0) {
    Broken("a photo that failed left its bytes");
  }
  return 0;
}

}  // namespace listingphotofuzz
