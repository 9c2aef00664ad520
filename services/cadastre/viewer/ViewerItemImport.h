#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

class TCOMILexikonT;
class TKXDataClass;
class TKXDataObject;
struct TLVJednotkaItem;
struct TLVStavbaItem;
struct TPozemekItem;

// The items of a title deed as the registry's public viewing application shows them, taken
// apart into the deed's records. The texts come from a web page (code page 1250): each is cut
// to kViewerItemTextLimit, and every offset below counts code-page characters. Every item is
// verified in the registry without asking the user; the verification's message is dropped and
// the item is marked validated only when the registry confirmed it. A text the import cannot
// take apart keeps what was read so far.

inline constexpr std::size_t kViewerItemTextLimit = 1024;

// Where the imported items go: the identification numbers them ("Last LV ID"), the deed holds
// them, the lexicon (none: no codes) names the parts of town.
struct TViewerImportTarget {
  TKXDataObject& identification;
  TKXDataObject& deed;
  TCOMILexikonT* lexikon = nullptr;
};

// A new record of the class appended to the deed's list, with the next "Index".
TKXDataObject& NewViewerItem(const TViewerImportTarget& target, const char* list, TKXDataClass& itemClass);

// "PZE 123/4, původ Pozemkový katastr", "St. 56; součástí pozemku je stavba": the evidence and
// origin, the numbering and the number; a parcel carrying a building adds that building to the
// deed when addBuilding is set. An unexpected failure is told to the user and the import goes on.
void ImportParcel(const TPozemekItem& row, TKXDataObject& parcel, bool addBuilding, const TViewerImportTarget& target);
// "Lhota č. p. 12, 13", "Lhota č. ev. 8", "bez čp / č. ev." (through its first parcel).
void ImportBuilding(const TLVStavbaItem& row, TKXDataObject& building, const TViewerImportTarget& target);
// "12/5" (building and unit number) with its share "3/10" in the common parts (1/1 without "/").
void ImportUnit(const TLVJednotkaItem& row, TKXDataObject& unit, const TViewerImportTarget& target);
// "p. č. 123/4, ...": the burdened parcel; a text without "p. č." imports nothing.
void ImportBuildingRight(const AnsiString& text, TKXDataObject& right, const TViewerImportTarget& target);

// The row's text, cut to the limit; empty for none.
AnsiString ViewerItemText(const char* text);
