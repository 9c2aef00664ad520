#pragma once

#include "core/text/KXString.h"

// The price catalogues' part in a new cost-method record: where RTS pricing starts, and
// whether each catalogue is there.

// Registers the query of the RTS starting position. Called once at start-up.
void InstallPriceCatalogues();
// Records whether the files that make each catalogue exist lie in the folders the options
// name, so that a new cost method offers RTS or ÚRS pricing before either catalogue was
// opened. Called at start-up once the options are read.
void RecordPriceCatalogueAvailability();

// The folder that an option of the folder group names ("Adresar RTS", "Adresar URS"), ending
// with a separator.
TKXString PriceCatalogueFolder(const char* option);

// The price catalogues a cost method may price from, besides the appraiser's own prices.
enum class PriceCatalogue { Rts, Urs };

// Why the catalogue is not offered as a price source, as the appraiser reads it beside the
// choice: the file its folder lacks, or the file there that does not load. Empty when the
// catalogue loads.
TKXString PriceCatalogueNote(PriceCatalogue catalogue, bool loads);
// Where the appraiser names the catalogues' folders.
const char* PriceCatalogueFoldersHint();
