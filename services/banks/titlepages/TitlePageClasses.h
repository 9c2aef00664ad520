#pragma once

#include "core/data/KXDataClass.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class TKXDataObject;

// The rows shared by the title-page records of the banks whose pages are made of the shared
// title-page steps: one valued building (the item class) and the whole page, each bank's page
// its head with the rows of its own. They exist only while a report is made.

// What the pages' heads differ in: the bank contact, the "none of the main kinds" flag, and the
// heating and construction texts of the future state (with the current construction's before
// them).
enum class TTitleHeadExtras : std::uint8_t { None, Future, ConstructionAndFuture };

struct TTitleHeadShape {
  bool banker;
  bool otherKind;
  TTitleHeadExtras extras;
};

void AppendTitleRows(std::vector<DataItem>& rows, std::initializer_list<DataItem> more);

// The page's head, and the page's end: the list of items and the buildings' totals.
std::vector<DataItem> TitleHeadRows(TTitleHeadShape shape);
void AppendBuildingTotalRows(std::vector<DataItem>& rows, TKXDataClass& itemClass);

// The page of the banks that describe the property in one sentence: the head with the future
// texts, the risk items under the bank's names, the numbers and prices, the bank's own item and
// the end.
std::vector<DataItem> DescribedTitleRows(TTitleHeadExtras extras, const char* riskText, const char* riskFlag,
                                         const DataItem& bankItem, TKXDataClass& itemClass);

// The rows of one bank's classes; the classes keep pointers into them for the whole run.
struct TTitleClassRows {
  std::vector<DataItem> item;
  std::vector<DataItem> page;
};

// Declares the bank's item class and then its page class, whose "Items" names the item class.
void DeclareTitleClasses(TTitleClassRows& rows, TKXDataClass& itemClass, const char* itemName,
                         TKXDataClass& pageClass, const char* pageName, std::vector<DataItem> (*pageRows)());
