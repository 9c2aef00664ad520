/*
 * Holds the fixed choices for ownership and building kinds, each list closed by a row with null
 * texts.
 */
#include "appraisal/identification/records/TitleDeedCodeLists.h"

#include "platform/rtl/text/Cp1250Literal.h"

// Position is not the code: the fourth row holds code 7. The closing row has code 0 like the
// first, so a loop must stop on the null text.
const KnCodeRow LvOwnershipKinds[9] = {
    {0, 0, "", "FO - Fyzická osoba"_cp, "FO"},
    {1, 1, "", "PO - Právnická osoba"_cp, "PO"},
    {2, 2, "", "SJ - Společné jmění"_cp, "SJ"},
    {7, 7, "", "MCP - Manželství cizího práva"_cp, "MCP"},
    {3, 3, "", "PPS - Parcela přídatného spoluvlastnictví"_cp, "PPS"},
    {4, 4, "", "BPS - Budova přídatného spoluvlastnictví"_cp, "BPS"},
    {5, 5, "", "JPS - Jednotka přídatného spoluvlastnictví"_cp, "JPS"},
    {6, 6, "", "PSPS - Právo stavby přídatného spoluvlastnictví"_cp, "PSPS"},
    {0, 0, nullptr, nullptr, nullptr},
};

// The two codes differ: program code 4 is cadastre code 7, so convert through the row, not by
// adding one.
const KnCodeRow LvBuildingKinds[6] = {
    {0, 1, "1", "Budova s číslem popisným"_cp, "Budova s číslem popisným"_cp},
    {1, 2, "2", "Budova s číslem evidenčním"_cp, "Budova s číslem evidenčním"_cp},
    {2, 3, "3", "Budova bez čísla popisného nebo evidenčního"_cp, "Budova bez čísla"_cp},
    {3, 4, "4", "Rozestavěná budova"_cp, "Rozestavěná budova"_cp},
    {4, 7, "7", "Budova s rozestavěnými jednotkami"_cp, "Budova s rozestavěnými jednotkami"_cp},
    {0, 0, nullptr, nullptr, nullptr},
};
