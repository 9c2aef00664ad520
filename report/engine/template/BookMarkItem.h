#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

// The kinds of template command; the numbers are those the command records keep.
enum TTemplateCommand : std::uint8_t {
  TPC_FIELD = 1,         // [name] or [name|flags]
  TPC_SUFFIX = 2,        // [name|one,few,many]
  TPC_CHECK = 3,         // check(name), check(name,N), check(name,BN), check(name,RN)
  TPC_IF = 4,            // if(name), if(fce(first)), if(fce(first,second))
  TPC_ELSE = 5,          // else
  TPC_ENDIF = 6,         // endif
  TPC_FOR = 7,           // for(counter,list), for(counter,FCE,argument)
  TPC_ENDFOR = 8,        // endfor, endfor-
  TPC_FUNC = 9,          // func(name)
  TPC_INCLUDE = 10,      // include(name), include([name])
  TPC_MARK = 11,         // "#", "&", "@", "§"
  TPC_SYMBOL = 12,       // "*", "/", ","
  TPC_ENDTEMPLATE = 13,  // endtemplate
  TPC_INDEX = 14,        // [^name,name,...]
  TPC_COMMENT = 15,      // <any text>
  TPC_NONE = 255,
};

// The flags of an "include": the name as written, or the name of a text item holding it.
enum TIncludeFlag : std::uint32_t { ifName = 1, ifItem = 2 };
// The flags of an "endfor": plain, or "endfor-", whose last repetition keeps with the next.
enum TEndForFlag : std::uint32_t { efPlain = 1, efKeepLast = 2 };
// The flags of a mark command, by its character.
enum TMarkFlag : std::uint32_t { mfSkipBreak = 1, mfAmpersand = 2, mfAt = 3, mfSection = 4 };

// One decoded command of a loaded template. Its marker in the template text encodes the id.
struct TBookMarkItem {
  std::uint32_t id = 0;
  std::uint8_t type = TPC_NONE;
  std::uint32_t flags = 0;
  // The decimals of a field, the value or bit of a check box; for "if", "else" and "for" the
  // position of the matching closing command's marker.
  std::int32_t number = -1;
  // For "if", "else" and "for": the footnote number of the closing command's marker, 0 while
  // the command is open.
  std::int32_t link = 0;
  std::optional<AnsiString> text1;
  std::optional<AnsiString> text2;
  std::optional<AnsiString> text3;
  std::optional<AnsiString> text4;
};

// The text as a C string, or null when the command has none.
inline const char* TextOf(const std::optional<AnsiString>& text) { return text ? text->c_str() : nullptr; }

// One loaded template: its name and the characters it takes in the template editor, up to
// behind its "endtemplate" marker.
struct TTemplateItem {
  AnsiString name;
  std::int32_t start = 0;
  std::int32_t length = 0;
};
