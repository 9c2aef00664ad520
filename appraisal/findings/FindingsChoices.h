#pragma once

#include "core/classes/KXBasic.h"

// The choice tables of the findings section, each ending with the end row.

// "Technicky stav", "Technicky stav J": 0 to 4.
extern const SelItem TechnicalStateItems[];
// "Vyhlaska PENB": the decrees 1 to 4, and the decrees 2 to 4 of the panels that lack the first.
extern const SelItem CertificateDecreeItems[];
extern const SelItem LaterCertificateDecreeItems[];
// "Hlavni zdroj energie".
extern const SelItem MainEnergySourceItems[];
// "Kriterium taxonomie".
extern const SelItem TaxonomyCriterionItems[];
// "Duvod nezajisteni": group 1's reasons, group 102's reasons, and the list of other groups,
// which never shows.
extern const SelItem Group1MissingCertificateItems[];
extern const SelItem Group102MissingCertificateItems[];
extern const SelItem NoMissingCertificateItems[];
// "Energeticky prukaz": 0 "Není", 1 to 7 "Kategorie A" to "Kategorie G".
extern const SelItem CertificateCategoryItems[];
// "Zaskleni".
extern const SelItem GlazingItems[];
