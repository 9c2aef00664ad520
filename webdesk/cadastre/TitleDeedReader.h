#pragma once

#include "platform/webdesk/WebDeskRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TCadastreBrowser;

// The reader of a whole title deed on the page the cadastre form shows.

// One row of a title-deed table as its script gave it.
struct TVytezovanaPolozka {
  QString Nazev;    // owners: the first cell
  QString Url;      // parcels, units, buildings: the row's link
  QString Hodnota;  // owners: the second cell; parcels, units, building rights: the row's text;
                    // buildings: the building link's text
  std::int32_t Partner = 0;  // owners: the row's 'partnerSJM' elements
  QStringList PozemkyHodnota;  // buildings and building rights: the texts of the parcel links
  QStringList PozemkyUrl;      // and their addresses
};

// Reads the five tables of the title deed shown into the parked title-deed record, replacing
// the lists an earlier run of the same export stored: 0 read; 2 read after a stop request;
// -10 a table script failed and 100 the owners table has no rows (both after the failure
// message, the record untouched). Units are completed from their pages, parcels from theirs
// only with the parked ReadDetails.
std::int32_t ResolveLVWorker(TCadastreBrowser& browser);

// Fills the unit from its page and from the page of the building it is defined in: 0; -10 a
// script failed; -100 no address, or a page not loaded.
std::int32_t ReadUnitPage(TCadastreBrowser& browser, const QString& url, TLVJednotkaItem* unit);

// Each escape "\n", then "\t", then "\r" that the answer kept becomes one blank.
void BlankEscapes(QString& text);
