#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <QString>

#include <vector>

class TipwJSON;

// The construction cost indicators (THU) of the RTS web application: one item as read from a
// page, the page scripts that read them and the records handed to the caller.

struct TVytezovaneThu {
  AnsiString cislo;
  AnsiString nazev;
  AnsiString cena;
};

// The path of the indicator pages; the number of an indicator group follows it.
inline constexpr char kThuPath[] = "/App/RTS-Data/THU";

// The page of one indicator group, opened by number: one object per item panel.
extern const char* const kThuPanelsScript;
// The price grid the user opened in the lookup window: one object per row below the header.
extern const char* const kThuGridScript;

// The application's address of the path "/App/RTS-Data/THU" followed by the suffix (a number,
// or nothing for the main page).
QString ThuAddress(const QString& suffix);

// The items of a script's result (an array of objects with "cislo", "nazev" and "cena"), each
// text in code page 1250 without its enclosing quotes; the price loses leading bars, blanks and
// no-break spaces. A result that is no such array gives no items.
std::vector<TVytezovaneThu> ReadThuItems(TipwJSON& json, const QString& result);

// A price text without the bars, blanks and no-break spaces it begins with.
AnsiString TrimThuPrice(AnsiString price);

// The records for the caller: a list of the items followed by a null slot, every empty text
// null.
TTHUItem** HandOverThu(const std::vector<TVytezovaneThu>& items);
