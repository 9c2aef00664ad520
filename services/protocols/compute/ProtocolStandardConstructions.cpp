/*
 * Turns a fixed table of building constructions into rows of a protocol's "Konstrukce P" list; the
 * rows are only appended, so a list that already holds some must be emptied first, or the weights
 * would count twice.
 */
#include "services/protocols/compute/ProtocolStandardConstructions.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

// The number is a code of its own and can't be worked out from the label or the position: 10
// belongs to "11.", 12 to "12." and 24 to "23.".
const ProtocolStandardConstruction kStandardConstructions[] = {
    {0, 6.0, " 1. Základy včetně zemních prací"_cp},
    {1, 18.8, " 2. Svislé konstrukce"_cp},
    {2, 8.2, " 3. Stropy"},
    {3, 5.3, " 4. Krov, střecha"_cp},
    {4, 2.4, " 5. Krytiny střech"_cp},
    {5, 0.7, " 6. Klempířské konstrukce"_cp},
    {6, 6.9, " 7. Úprava vnitřních povrchů"_cp},
    {7, 3.1, " 8. Úprava vnějších povrchů"_cp},
    {8, 2.1, " 9. Vnitřní obklady keramické"_cp},
    {9, 3.0, "10. Schody"},
    {10, 3.2, "11. Dveře"_cp},
    {12, 5.4, "12. Okna"},
    {13, 3.1, "13. Povrchy podlah"},
    {14, 4.7, "14. Vytápění"_cp},
    {15, 5.2, "15. Elektroinstalace"},
    {16, 0.4, "16. Bleskosvod"},
    {17, 3.3, "17. Vnitřní vodovod"_cp},
    {18, 3.2, "18. Vnitřní kanalizace"_cp},
    {19, 0.4, "19. Vnitřní plynovod"_cp},
    {20, 2.1, "20. Ohřev teplé vody"_cp},
    {21, 1.8, "21. Vybavení kuchyní"_cp},
    {22, 3.8, "22. Vnitřní hygienické vybavení"_cp},
    {24, 6.9, "23. Ostatní"_cp},
};

}  // namespace

std::span<const ProtocolStandardConstruction> ProtocolStandardConstructions() { return kStandardConstructions; }

void AppendStandardConstructions(TKXDataObject& protocol) {
  for (const ProtocolStandardConstruction& construction : kStandardConstructions) {
    TKXDataObject& row = *AppendListRecord(&protocol, "Konstrukce P");
    row.SetString("Nazev", construction.name);
    row.SetString("Popis", "");
    row.SetDouble("Podil", construction.share);
    // With "Podil100" at 100 the row's weight in the completion equals its share: for number 1,
    // 100 * 18.8 * 0.01 = 18.8.
    row.SetDouble("UP", construction.share);
    // "Realizace" 0 leaves a row out of the main building's completion in realisation mode.
    if (std::fabs(construction.share) < 0.005) row.SetByte("Realizace", 0);
    row.SetDouble("Rozestavěnost"_cp, 0.0);
    row.SetByte("Podil100", 100);
    row.SetByte("Konstrukce", construction.number);
    row.SetByte("Index", 0);
  }
}
