#pragma once

#include <cstdint>
#include <type_traits>

class TStream;
class TKXString;
class TKXFile;
class TKXExpression;
class TWPRtfStorage;

// The class name written in place of an empty (damaged) record; a reader skips the record.
inline constexpr char kErrorRecord[] = "ErrorDCO";

// Values on a stream in a fixed little-endian form, with no padding; texts carry no 0 byte.
// Lengths read from a stream are checked against what remains before anything is allocated:
// a length the stream cannot hold raises EReadError.

// Long text (32-bit count) of exactly count bytes.
void Write(TStream* stream, const void* bytes, std::uint32_t count);
// Long text; a null text writes the count 0 alone, the count 0xFFFFFFFF takes the text's length.
void Write(TStream* stream, const char* text, std::uint32_t count);
// Short text (8-bit count); a null text writes the count 0, the count 255 takes the text's
// length up to 255.
void WriteShort(TStream* stream, const char* text, std::uint8_t count);
// The bytes alone.
void WriteBuffer(TStream* stream, const void* bytes, std::uint32_t count);

// Exactly count bytes; with a null buffer they are read and dropped.
void ReadBuffer(TStream* stream, void* buffer, std::uint32_t count);
// A long text into a buffer of size bytes, 0-terminated. A text that does not fit raises
// EKXException "Špatná délka načítaných dat" before any of it is read.
void Read(TStream* stream, char* buffer, std::uint32_t size);
// A long text into a new 0-terminated array, stored in text and returned; the count 0 gives
// null. The caller frees the array with delete[]. On failure text is left as it was.
char* Read(TStream* stream, char*& text);
// A short text into a buffer of size bytes, 0-terminated. On any failure the buffer is left
// empty and the failure passes on; a text that does not fit raises as Read does.
void ReadShort(TStream* stream, char* buffer, std::uint8_t size);
// An atom: a marker m; when m is not 0 a short text of fewer than m bytes follows and is
// stored in a new array of m bytes (the caller frees it with delete[]) and number becomes
// 0xFFFF; when m is 0 a 16-bit number follows and text is left as it was.
void ReadAtom(TStream* stream, char*& text, std::uint16_t& number);

void Write(TStream* stream, bool value);
void Write(TStream* stream, char value);
void Write(TStream* stream, std::uint8_t value);
void Write(TStream* stream, std::int8_t value);
void Write(TStream* stream, std::uint16_t value);
void Write(TStream* stream, std::int16_t value);
void Write(TStream* stream, std::uint32_t value);
void Write(TStream* stream, std::int32_t value);
void Write(TStream* stream, std::uint64_t value);
void Write(TStream* stream, std::int64_t value);
void Write(TStream* stream, double value);
void Write(TStream* stream, const TKXString& value);
void Write(TStream* stream, const TKXFile& value);
void Write(TStream* stream, const TKXExpression& value);
// The storage's own self-delimiting form; a null storage is written as an empty one.
void Write(TStream* stream, const TWPRtfStorage* value);

// Any other pointer would silently become a bool: refuse it at compile time.
template <class T>
  requires(!std::is_same_v<std::remove_cv_t<T>, TWPRtfStorage>)
void Write(TStream* stream, T* value) = delete;

void Read(TStream* stream, bool& value);
void Read(TStream* stream, char& value);
void Read(TStream* stream, std::uint8_t& value);
void Read(TStream* stream, std::int8_t& value);
void Read(TStream* stream, std::uint16_t& value);
void Read(TStream* stream, std::int16_t& value);
void Read(TStream* stream, std::uint32_t& value);
void Read(TStream* stream, std::int32_t& value);
void Read(TStream* stream, std::uint64_t& value);
void Read(TStream* stream, std::int64_t& value);
void Read(TStream* stream, double& value);
void Read(TStream* stream, TKXString& value);
void Read(TStream* stream, TKXFile& value);
void Read(TStream* stream, TKXExpression& value);
// Loads the storage from its own form at the stream's position; a null storage skips it.
void Read(TStream* stream, TWPRtfStorage* value);

// The older string form: 16-bit length, or 0xFFFF followed by a 32-bit length.
void ReadOld(TStream* stream, TKXString& value);
