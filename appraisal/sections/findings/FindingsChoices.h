#pragma once

#include "core/classes/KXBasic.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"

// The choice tables of the findings section, each ending with the end row.

// "Hlavni zdroj energie".
extern const SelItem MainEnergySourceItems[];
// "Kriterium taxonomie".
extern const SelItem TaxonomyCriterionItems[];
// "Duvod nezajisteni": group 102's reasons and the list of other groups, which never shows
// (group 1's are the certificate's own).
extern const SelItem Group102MissingCertificateItems[];
extern const SelItem NoMissingCertificateItems[];
// "Zaskleni".
extern const SelItem GlazingItems[];
