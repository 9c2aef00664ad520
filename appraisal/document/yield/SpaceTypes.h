#pragma once

class TKXDataObject;

// Appends the default space-type categories (offices to other units, and the non-rentable
// space) to the catalogue's "Seznam", a record of DC_TYPY_PROSTOR; the list is not cleared.
// Nothing for a null catalogue.
void InitSpaceTypeDefinitions(TKXDataObject* catalogue);
