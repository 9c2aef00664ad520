#pragma once

#include "platform/webdesk/WebDeskRecords.h"

#include <QString>

#include <cstdint>

class TCadastreBrowser;
class TKnTableRows;

// The detail page of a parcel in the cadastre viewing application: its attribute table, its
// soil-quality units and the attributes of the building that belongs to it.

// Every field zero or null; answers the record (null stays null).
TPozemekItem* InitPozemekItem(TPozemekItem* item);
// A new record of the library's heap, every field zero.
TPozemekItem* NewPozemekItem();

// The number inside the first brackets ("Praha [727181]" gives 727181), or the whole text as a
// number without them; 0 when that is no whole number. The text is code page 1250.
std::int32_t ParseBracketedNumber(const char* text);
std::int32_t ParseBracketedNumber(const QString& text);

// The parcel number without what the page writes around it: line breaks before it are
// dropped, text before its first digit or "/" is kept, and everything from the first other
// character after it is cut ("st. 123/4\nPoznámka" gives "st. 123/4").
QString CleanParcelNumber(const QString& text);

// Fills the record from the parcel's page, following the page of the building on it when
// asked: 0 an area above 0.01 and a parcel number read; 1 read without them (a page without
// its attribute table too); -10 a page script failed; -100 no address, or a page not loaded.
std::int32_t ReadParcelPage(TCadastreBrowser& browser, const QString& url, TPozemekItem* item, bool followBuilding);

// The script that reads the rows {nazev, hodnota, url} of the first element of class
// 'atributySMapou stinuj' (parcel and building pages).
extern const QString kKnAttributeTableScript;
