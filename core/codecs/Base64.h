#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TStream;
class TMemoryStream;
class TKXFile;

// The break written after each full line of encoded text; any other value writes none.
enum EBase64_LineBreak : int { lbCRLF = 0, lbLF = 1, lbNone = 2 };

// Base64 with the alphabet and padding of RFC 4648. A line holds lineLength / 4 groups of
// four characters, at least one; a line length of 0 or less writes one line without breaks.
//
// Decoding never rejects its input: characters outside the alphabet ("=", line breaks,
// blanks, anything else) are skipped wherever they stand, and a group of n alphabet
// characters yields n - 1 bytes.

// From the input's position to its end, written at the output's position; the output is
// then cut after the text.
void EncodeBase64(TStream* input, TMemoryStream* output, std::int32_t lineLength, EBase64_LineBreak lineBreak);
// From the stream's position to its end.
AnsiString EncodeBase64(TMemoryStream* input, std::int32_t lineLength, EBase64_LineBreak lineBreak);
// The file's content, lines ended by CR LF.
AnsiString EncodeBase64(TKXFile* file, std::int32_t lineLength);
// Every byte of the string, zero bytes included, on one line.
TKXString EncodeBase64(const TKXString& text);

// The whole input, from its start, replaces the output's content; the output stays at its end.
void DecodeBase64(TStream* input, TMemoryStream* output);
// Replaces the file's content, left at position 0.
void DecodeBase64(const AnsiString& text, TKXFile* file);
// A new array (free it with delete[]) holding the bytes and a zero byte after them.
char* DecodeBase64(const AnsiString& text);
// For texts: of each group's bytes, those from its first zero byte on are dropped.
TKXString DecodeBase64(const TKXString& text);
