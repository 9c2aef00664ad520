#pragma once

namespace XSD {
struct Restriction;
}

// The start-up and shut-down of the mortgage bank's filing XML: its export classes, the limits
// of its element tree and the code books of the tree's code elements.

// The cadastral-area code: 6 or 9 and four digits not all 0, or 7 and any four digits, then a
// check digit that is not verified.
inline constexpr const char* kHbCadastralAreaPattern =
    "^(([69]([0-9][0-9][0-9][1-9]|[0-9][0-9][1-9][0-9]|[0-9][1-9][0-9][0-9]|[1-9][0-9][0-9][0-9])|7[0-9]{4})[0-9])$";
// The municipality-part code: 0 or 3 and four digits not all 0, or 1 or 4 and any four
// digits, then a check digit that is not verified.
inline constexpr const char* kHbMunicipalityPartPattern =
    "^(([03]([0-9][0-9][0-9][1-9]|[0-9][0-9][1-9][0-9]|[0-9][1-9][0-9][0-9]|[1-9][0-9][0-9][0-9])|[14][0-9]{4})[0-9])$";

// Builds the bank's code books and appraiser list from the folder beside the program; true.
bool LoadHbCodeBooks();

// A new length restriction of one character, for the one-character flags.
XSD::Restriction& OneCharRestriction();

// The program's start-up step once the code books are loaded (and InitXsdRestrictions and
// InitXsdDefinitions have run): registers the export classes and builds every element's
// limits, both once, then gives every code element its loaded book. A book that is not there
// gives its elements an empty book, so they write their code text without a key. Run again
// after the books are loaded anew.
void InitHbExportModule();
// Unregisters the export classes in the reverse order; the limits stay, owned by the exporter.
void DoneHbExportModule();
