#pragma once

#include "core/text/KXString.h"

#include <cstdint>

// The base prices of agricultural land by soil-quality code (BPEJ) from the decree tables.
// The tables come from a data file (see docs/bpej.md); the program ships the rows it knows
// and a user can put the full tables in their place.

// Where the tables are read from: the user's own "bpej/ceny.tsv" in the user's data folder,
// else "share/bpej/ceny.tsv" beside the program, else the copy in the source tree of a build
// run from its build tree.
AnsiString SoilUnitPriceFile();

// What the user is told below the codes the tables lack: the shipped file holds only part of the
// decree's tables, and the full ones go into the user's data folder, in its format, where they
// need no write access to the installation and survive an update.
AnsiString SoilUnitPriceListNote();

// Reads the tables from the file, replacing those in use. Raises EKXException, naming the
// line, when the file cannot be read or holds a line that does not follow the format; the
// tables in use then stay.
void LoadSoilUnitPrices(const AnsiString& path);

// Stores the base price (crowns per square metre) of the BPEJ code under the methodology
// code (bit 7, the market flag, is ignored) and returns the empty text; when no row holds the
// code, returns "BPEJ nenalezena." and the price is whatever the methodology sets before its
// search (0, or unchanged for the numbers 13 and 19). The shipped file is read at the first
// call.
TKXString LookupBpej(std::uint8_t methodology, std::int32_t bpej, double& price);
