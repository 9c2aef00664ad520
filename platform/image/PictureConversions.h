#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

// The picture conversions that the WebDesk library offers, reached through hooks that the
// program's WebDesk binding installs. Until it does, each answers kConversionMissing.
inline constexpr int kConversionDone = 0;
inline constexpr int kConversionFailed = -100;
inline constexpr int kConversionMissing = -1000;
inline constexpr int kConversionCallFailed = -2000;

// What a conversion gives back: its result, the picture as JPEG bytes (empty when none) and
// the chosen file's path. The binding copies WebDesk's record into it and frees the record.
struct TConvertedPicture {
  int Result = kConversionMissing;
  AnsiString Jpeg;
  AnsiString FileName;
};

// Converts a HEIC or HEIF file (its path) to JPEG bytes.
using THeicConverter = std::function<TConvertedPicture(const AnsiString& path)>;
// Lets the user choose a picture (or a PDF's first page) and answers it as JPEG bytes with
// its path; no bytes when the user cancelled.
using TPictureOpener = std::function<TConvertedPicture()>;

// Install a hook; an empty one removes it. Each answers the hook it replaces.
THeicConverter SetHeicConverter(THeicConverter converter);
TPictureOpener SetPictureOpener(TPictureOpener opener);
bool HasHeicConverter();
bool HasPictureOpener();

// Through the installed hooks; kConversionMissing without one.
TConvertedPicture Heic2JPG(const AnsiString& path);
TConvertedPicture OpenPictureEx();
