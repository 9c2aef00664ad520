#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

// Pictures of offers larger than this are refused.
inline constexpr std::uint64_t kValuoMaxPictureBytes = 10ull * 1024 * 1024;

// The JPEG bytes of a picture that its content shows to be JPEG or PNG (whatever its address
// or the server says); none for any other bytes, a broken or an oversized picture. The offers'
// pictures are read as JPEG wherever they are used.
std::optional<AnsiString> ValuoPictureAsJpeg(const AnsiString& bytes);
