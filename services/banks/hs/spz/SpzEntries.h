#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TStream;
class TWPRtfStorage;

// The lines of an SPZ file: a 20-byte key field ("<", the key and its row number, blanks,
// ">"), the value and CR LF. A row number of 0 is not written. A value that holds nothing (all
// ones of an unsigned type, the minimum of a signed one, NaN) gives the key field alone.

void WriteSpzKey(TStream& stream, const char* key, int number);
// A text from the appraisal: its bytes, with every CR and LF made a blank so that a user's
// line break can never start a line of its own.
void WriteSpzText(TStream& stream, const char* key, const AnsiString& text, int number = 0);
// A fixed text of the format, written as it stands.
void WriteSpzLiteral(TStream& stream, const char* key, const char* text, int number = 0);
void WriteSpzBool(TStream& stream, const char* key, bool flag, int number = 0);
void WriteSpzByte(TStream& stream, const char* key, std::uint8_t value, int number = 0);
void WriteSpzWord(TStream& stream, const char* key, std::uint16_t value, int number = 0);
void WriteSpzDword(TStream& stream, const char* key, std::uint32_t value, int number = 0);
void WriteSpzInt8(TStream& stream, const char* key, std::int8_t value, int number = 0);
void WriteSpzInt16(TStream& stream, const char* key, std::int16_t value, int number = 0);
void WriteSpzInt32(TStream& stream, const char* key, std::int32_t value, int number = 0);
// Fixed-point with the decimals, 18 significant digits, half away from zero, no grouping;
// from 10^18 on in exponent notation.
void WriteSpzNumber(TStream& stream, const char* key, double value, int decimals = 0, int number = 0);
// The first run of digits of the text, or the whole text when it has none.
void WriteSpzDigits(TStream& stream, const char* key, const AnsiString& text, int number = 0);
// A rich text as plain text on one line: its paragraphs joined without their line breaks, and
// when longer than 1021 characters its first 1021 and "...". Null gives the key alone.
void WriteSpzRichText(TStream& stream, const char* key, const TWPRtfStorage* richText, int number = 0);

// The number as the writer puts it into a line (empty for NaN).
AnsiString SpzNumberText(double value, int decimals);

// Text functions of the exports: each returns a new text.
AnsiString RemoveSpaces(const AnsiString& text);
AnsiString RemoveSlashes(const AnsiString& text);
// Upper-case ASCII: letters with diacritics become their base letter, the micro sign "U";
// every other byte stays.
AnsiString SpzAsciiUpper(const AnsiString& text);
// "@", "/", "-" and "\" each made "_".
AnsiString ReplaceFileNameChars(const AnsiString& text);
