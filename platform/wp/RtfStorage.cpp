/*
 * Writes a rich text to a stream and reads it back so that a failed load changes nothing: the
 * bytes go into a local string and replace the held text only after every check and read has
 * succeeded.
 */
#include "RtfStorage.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "RtfPlainText.h"

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the stored form is little-endian");

void TWPRtfText::Assign(const TWPRtfText* source) {
  if (source == this) return;
  rtf_ = source ? source->rtf_ : AnsiString();
}

AnsiString TWPRtfText::GetPlainText() const { return rtf::ToPlainText(rtf_); }

void TWPRtfStorage::SaveToStream(TStream& stream) const {
  const AnsiString& rtf = text_.GetRtf();
  const auto length = std::uint32_t(rtf.size());
  // The count is written as the raw memory of the integer, hence the little-endian assertion
  // above.
  stream.WriteBuffer(kStreamTag, sizeof kStreamTag);
  stream.WriteBuffer(&length, sizeof length);
  stream.WriteBuffer(rtf.data(), rtf.size());
}

void TWPRtfStorage::LoadFromStream(TStream& stream, const AnsiString& formatName) {
  if (!formatName.empty()) throw EReadError("Neznámý formát formátovaného textu"_cp);
  char tag[sizeof kStreamTag];
  stream.ReadBuffer(tag, sizeof tag);
  if (std::memcmp(tag, kStreamTag, sizeof tag) != 0) throw EReadError("Poškozený formátovaný text"_cp);
  std::uint32_t length = 0;
  stream.ReadBuffer(&length, sizeof length);
  // Tested before the string is allocated, so a damaged count cannot demand up to 4 GB; the 64-bit
  // cast keeps counts from 2^31 up positive.
  if (std::int64_t(length) > stream.Remaining()) throw EReadError("Poškozený formátovaný text: neplatná délka"_cp);
  AnsiString rtf(length, '\0');
  stream.ReadBuffer(rtf.data(), length);
  text_.SetRtf(std::move(rtf));
}
