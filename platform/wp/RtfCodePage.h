#pragma once

// RTF text carries 8-bit bytes in the code page that the document (\ansicpgN) or the font
// (\fcharsetN) declares, while the program's text is code page 1250 throughout.
namespace rtf {

inline constexpr int kCodePage1250 = 1250;
inline constexpr int kCodePage1252 = 1252;

// A byte of RTF text as a code page 1250 byte; a character that code page 1250 lacks becomes
// '?'. Only code page 1252 (the western documents that reach the program) is converted; any
// other code page is read as 1250.
char ByteToCp1250(unsigned char byte, int codePage);

}  // namespace rtf
