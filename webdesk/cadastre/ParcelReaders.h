#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TCadastreBrowser;

// The readers of the parcel and owner exports. Each works on the page the cadastre form shows
// and fills its parked target: 0 read; -10 a page script failed; 100 nothing to read. Whatever
// an earlier run of the same export stored through the target is released first.

// The parcels of the title deed shown that the parked filter selects, each from its own page.
std::int32_t KnReadParcels(TCadastreBrowser& browser);
// The parcel page shown into a new parcel record, with its owners.
std::int32_t KnReadParcelWithOwners(TCadastreBrowser& browser);
// The owners of the page shown, and whether it shows a right other than ownership.
std::int32_t KnNavigateOwners(TCadastreBrowser& browser);

// The script that answers {url, hodnota} for each row with a link of the first table whose
// summary is the given text.
QString KnLinkRowsScript(const char* summary);

// The parcel filter's entries: the text split at ",", blanks dropped, trimmed, empty pieces
// dropped, lower case.
QStringList KnParcelFilterEntries(const QString& filter);
// Whether the filter selects the row, by its first cell (up to the first tab): its key (cut
// before ";" and ",", blanks dropped) compared without regard to case, else its number key
// (the key's digits and "/").
bool KnParcelFilterSelects(const QStringList& entries, const QString& rowText);

// Lets the manual mode's button run these readers and the title-deed reader.
void InstallKnPageReaders();
