/*
 * Wraps the stream calls with which the profile lists read and write their records, and gives them
 * one way to refuse bad data.
 */
#include "report/engine/profiles/ProfileFormat.h"

#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace profile_format {

std::int32_t ReadInt(TStream& stream) {
  std::int32_t value = 0;
  Read(&stream, value);
  return value;
}

void WriteInt(TStream& stream, std::int32_t value) { Write(&stream, value); }

std::int32_t ReadCount(TStream& stream) {
  // Zero is a valid count; a negative one stops here, before a reading loop would silently take it
  // for an empty list.
  const std::int32_t count = ReadInt(stream);
  if (count < 0) Damaged("záporný počet záznamů"_cp);
  return count;
}

void ReadText(TStream& stream, TKXString& text) { Read(&stream, text); }

void WriteText(TStream& stream, const TKXString& text) { Write(&stream, text); }

bool AtEnd(TStream& stream) { return stream.Remaining() <= 0; }

void Damaged(const char* reason) { throw EKXException(reason); }

}  // namespace profile_format
