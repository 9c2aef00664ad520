#pragma once

// The price catalogues' part in a new cost-method record: where RTS pricing starts, and
// whether each catalogue is there.

// Registers the query of the RTS starting position. Called once at start-up.
void InstallPriceCatalogues();
// Records whether the files that make each catalogue exist lie in the folders the options
// name, so that a new cost method offers RTS or ÚRS pricing before either catalogue was
// opened. Called at start-up once the options are read.
void RecordPriceCatalogueAvailability();
