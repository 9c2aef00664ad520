/*
 * Tells picture classes apart, by the extension of a name or by the first bytes of the data, and
 * maps a class back to its Qt format, extension and dialog filter. Name lookups go through one
 * lower-casing helper, so case does not matter. The two ways of detection are independent:
 * ReadPicture decodes only when the bytes agree with the class it is given, which for a file comes
 * from the name.
 */
#include "PictureKinds.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The extension after the last dot of the name's last component, in lower case.
AnsiString LowerExtension(const AnsiString& name) {
  const std::size_t slash = name.find_last_of("/\\");
  const std::size_t dot = name.rfind('.');
  // A dot before the last separator belongs to a folder: "scans.v2/photo" has its dot at 5 and its
  // slash at 8, so it has no extension.
  if (dot == AnsiString::npos || (slash != AnsiString::npos && dot < slash)) return {};
  AnsiString extension = name.substr(dot + 1);
  // tolower is undefined for negative values, hence the unsigned char parameter for bytes above
  // 127.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return extension;
}

bool StartsWith(const char* data, std::size_t size, const char* signature, std::size_t length) {
  return size >= length && std::memcmp(data, signature, length) == 0;
}

}  // namespace

// A ".gif" name gives pkNone although GIF bytes are recognised, so ReadPictureFile refuses such a
// file while ReadKnownPicture can decode its bytes.
TPictureKind PictureKindOfName(const AnsiString& name) {
  const AnsiString extension = LowerExtension(name);
  if (extension == "jpg" || extension == "jpeg") return TPictureKind::pkJpeg;
  if (extension == "bmp") return TPictureKind::pkBitmap;
  if (extension == "eps") return TPictureKind::pkEps;
  if (extension == "png") return TPictureKind::pkPng;
  if (extension == "tif" || extension == "tiff") return TPictureKind::pkTiff;
  return TPictureKind::pkNone;
}

TPictureKind RegisteredKindOfFile(const AnsiString& path) { return PictureKindOfName(path); }

TPictureKind PictureKindOfBytes(const char* data, std::size_t size) {
  if (StartsWith(data, size, "\xFF\xD8\xFF", 3)) return TPictureKind::pkJpeg;
  if (StartsWith(data, size, "\x89PNG\r\n\x1A\n", 8)) return TPictureKind::pkPng;
  if (StartsWith(data, size, "BM", 2)) return TPictureKind::pkBitmap;
  // The lengths are passed explicitly because these signatures contain a zero byte, where a length
  // measured from the string would stop.
  if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4)) return TPictureKind::pkTiff;
  if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6)) return TPictureKind::pkGif;
  if (StartsWith(data, size, "%!PS", 4) || StartsWith(data, size, "\xC5\xD0\xD3\xC6", 4)) return TPictureKind::pkEps;
  return TPictureKind::pkNone;
}

const char* QtPictureFormat(TPictureKind kind) {
  switch (kind) {
    case TPictureKind::pkJpeg: return "jpeg";
    case TPictureKind::pkBitmap: return "bmp";
    case TPictureKind::pkPng: return "png";
    case TPictureKind::pkTiff: return "tiff";
    case TPictureKind::pkGif: return "gif";
    case TPictureKind::pkEps:
    case TPictureKind::pkNone: break;
  }
  // EPS is recognised but ends here: on null ReadPicture answers false and WritePicture raises
  // EPictureError.
  return nullptr;
}

AnsiString PictureExtension(TPictureKind kind) {
  switch (kind) {
    case TPictureKind::pkJpeg: return "jpg";
    case TPictureKind::pkBitmap: return "bmp";
    case TPictureKind::pkPng: return "png";
    case TPictureKind::pkTiff: return "tif";
    case TPictureKind::pkGif: return "gif";
    case TPictureKind::pkEps: return "eps";
    case TPictureKind::pkNone: break;
  }
  return {};
}

AnsiString PictureFilter(TPictureKind kind) {
  switch (kind) {
    case TPictureKind::pkJpeg: return "JPEG (*.jpg *.jpeg)";
    case TPictureKind::pkBitmap: return "Bitmap (*.bmp)";
    case TPictureKind::pkPng: return "PNG (*.png)";
    case TPictureKind::pkTiff: return "TIFF (*.tif *.tiff)";
    case TPictureKind::pkGif: return "GIF (*.gif)";
    case TPictureKind::pkEps: return "EPS (*.eps)";
    case TPictureKind::pkNone: break;
  }
  return {};
}

bool IsHeicName(const AnsiString& name) {
  const AnsiString extension = LowerExtension(name);
  return extension == "heic" || extension == "heif";
}
