#pragma once

#include "core/data/KXDataClass.h"

// The records of the ZAZI export, made for one export and destroyed with it: an address, a
// risk row, an owner, a parcel and the export record that the ZAZI tree is walked over.
extern TKXDataClass DC_ADR_XML;
extern TKXDataClass DC_RIZIKO;
extern TKXDataClass DC_VLASTNIK;
extern TKXDataClass DC_ZAZI_XML_POZEMEK;
extern TKXDataClass DC_ZAZI_XML_EXPORT;

// The text of the export record's "XSD verze".
inline constexpr const char* kZaziXsdVersion = "1.0.6";

// Declares and registers the five classes in the order above; a class already registered is
// left as it is. DC_ADRESA must be registered first (RegisterCommonDataClasses).
void RegisterZaziDataClasses();
// Takes the five classes out of the registry in the reverse order.
void UnregisterZaziDataClasses();
