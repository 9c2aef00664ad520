#pragma once

#include "platform/rtl/files/Stream.h"

#include <QImage>
#include <QString>

// The main photo of a listing: downloaded from the address a portal reader found, recognised by
// its first bytes, kept as it came (JPEG, PNG, GIF) or turned into a JPEG (WebP, HEIC), and shown
// in the side panel's preview.

// The photo as a listing form holds it.
struct TListingPhoto {
  // The photo's bytes: the file as downloaded, or the JPEG made from it.
  TMemoryStream PhotoStream;
  // "foto.jpg", "foto.png" or "foto.gif" once loaded; the address while a loaded photo fails.
  QString PhotoName;
};

// Where the loader shows what it did: the preview (Image1) with its hint and the debug panel's
// ResultMemo.
class TListingPhotoView {
 public:
  virtual ~TListingPhotoView() = default;
  // A null picture clears the preview.
  virtual void ShowPhoto(const QImage& picture) = 0;
  virtual void SetPhotoHint(const QString& hint) = 0;
  virtual void SetResultText(const QString& text) = 0;
  virtual void AddResultLine(const QString& line) = 0;
};

// The formats the loader tells apart by the first bytes.
enum class TListingPhotoFormat { Unknown, Jpeg, Png, Gif, Webp, Heic };
TListingPhotoFormat ListingPhotoFormat(const char* bytes, std::size_t size);

// Loads the photo at the address (https only, within the download bound) into the photo, which
// is emptied first, and shows it; true when a picture was loaded and is shown. A download that
// fails or brings fewer than 4 bytes is only noted in the view; a format not recognised and a
// picture that does not decode are told to the user, and leave no photo.
bool LoadListingPhoto(TListingPhoto& photo, TListingPhotoView& view, const QString& url);
// The same for the bytes the photo stream holds, downloaded from the address.
bool ReadListingPhoto(TListingPhoto& photo, TListingPhotoView& view, const QString& url);
