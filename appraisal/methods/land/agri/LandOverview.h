#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <span>
#include <vector>

class TKXMethodDesc;
class TKXObject;
class TKXReview;

// The overview of the land objects that the HS methodology's section "Ocenění pozemků" shows:
// one list per kind of land, each line an object with the value of every method.

struct LandOverviewList {
  const char* listName;     // the list control's name
  const char* sectionCode;  // the methodology's section the list shows
  const char* heading;      // code page 1250
};
// The seven lists in the order they are attached (and shown, top to bottom).
std::span<const LandOverviewList> LandOverviewLists();

// The picture a line gets: none, or the marks of a method whose check found an error or a
// warning.
inline constexpr int kOverviewNoImage = -1;
inline constexpr int kOverviewErrorImage = 3;
inline constexpr int kOverviewWarningImage = 4;

struct LandOverviewLine {
  // "Name", the part's name when the document is divided into parts, then one text per value
  // column.
  std::vector<AnsiString> texts;
  int image = kOverviewNoImage;
};

// A line as the filled list shows it: a method that takes no part shows a blank; a method
// whose check finds an error "0,00 Kč" and the error mark; otherwise its value without
// decimals (with the warning mark when the check warns).
LandOverviewLine FilledOverviewLine(TKXReview& document, TKXObject& object);

// A line as a refresh shows it: the value columns' descriptors walked together with the
// object's methods; a column whose method the object lacks shows "N/A Kč", and values are
// rounded to whole crowns first.
LandOverviewLine RefreshedOverviewLine(TKXReview& document, TKXObject& object,
                                       std::span<TKXMethodDesc* const> columns);
