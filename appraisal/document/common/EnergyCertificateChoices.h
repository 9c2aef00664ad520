#pragma once

#include "core/classes/KXBasic.h"

// The choices of a building's energy performance certificate, each ending with the end row.

// "Energeticky prukaz": 0 "Není", 1 to 7 "Kategorie A" to "Kategorie G".
extern const SelItem CertificateCategoryItems[];
// "Vyhlaska PENB": the decrees 1 to 4, and the decrees 2 to 4 of the panels that lack the first.
extern const SelItem CertificateDecreeItems[];
extern const SelItem LaterCertificateDecreeItems[];
// "Duvod nezajisteni": why methodology group 1 has no certificate.
extern const SelItem Group1MissingCertificateItems[];
// "Technicky stav", "Technicky stav J": 0 to 4.
extern const SelItem TechnicalStateItems[];
