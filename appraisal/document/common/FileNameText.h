#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// Texts that go into the names of files the program writes.

// Replaces every "/" and every "-" of the buffer's length characters by "_"; returns the
// length (0 for a null buffer).
std::uint32_t SanitizeFileNameChars(char* buffer, std::uint32_t length);
std::uint32_t SanitizeFileNameChars(AnsiString& text);

// The current local date and time as fourteen digits, year, month (01-12), day, hour (00-23),
// minute and second: "20240105090703".
AnsiString TimestampString();

// A file name from outside (a service's picture, a listing's photo) as the bare name of a file
// item: the part after the last "/" or "\", without control characters and the characters
// no file name may hold, without leading dots and spaces; the fallback when nothing is left.
AnsiString BareFileName(const AnsiString& outside, const AnsiString& fallback);
