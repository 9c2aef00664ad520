#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>

class TKXDataObject;
struct TVlastnikItem;

// The owners of a title deed as the registry's public viewing application prints them, taken
// apart into owner records ("DC_LV_VLASTNIK") of the title-deed import. The texts come from a
// web page: every text is bounded, and a record is split into at most six parts.

// The longest text of a row that is read; the rest is dropped.
inline constexpr std::size_t kViewerOwnerTextLimit = 1024;

// One owner row, code page 1250: "Novák Jan, Dlouhá 12/3, 11000 Praha", for a joint ownership a
// text beginning with "SJ", "SJM" or "MCP" and its two partners' own rows, and the share "a/b".
struct TViewerOwnerRow {
  AnsiString owner;
  AnsiString partner1;
  AnsiString partner2;
  AnsiString share;
};

// The row of the web automation library's record (missing texts empty, each bounded).
TViewerOwnerRow ViewerOwnerRow(const TVlastnikItem& item);

// Fills the owner (created by the caller with its "Index"): the kind of ownership, the names and
// addresses, a company found in the registry by its name, and the share (1/1 unless the text
// holds two numbers around "/").
void ImportOwner(const TViewerOwnerRow& row, TKXDataObject& owner);

// Name and address of one comma-separated record into a person record ("Vlastnik"); a record
// of an unexpected shape is told to the user and read as far as name and street go.
void ParseOwnerRecord(const AnsiString& text, TKXDataObject& person);
// "Titul pred", "Titul za", "Jmeno", "Prijmeni" of a name written surname first; titles are
// recognised from the end of the name.
void SplitPersonName(const AnsiString& text, TKXDataObject& person);
// "Ulice", "CP", "CO" of "Dlouhá 12/3".
void ParseStreetLine(const AnsiString& text, TKXDataObject& person);
// "PSC" and "Mesto" of "15000 Praha".
void ParseTownLine(const AnsiString& text, TKXDataObject& person);
// Whether the first five characters read as a decimal integer (a postcode).
bool StartsWithNumber(const AnsiString& text);
