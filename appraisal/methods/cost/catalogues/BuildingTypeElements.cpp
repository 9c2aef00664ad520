/*
 * Supplies the names of construction elements and the choices of construction for each kind of
 * building. A type code is first resolved to its kind by FindTypStavby, and the kind then selects
 * one of the constant tables. The tables live for the whole run, so callers get plain pointers
 * that they must not free. No length is passed along: a reader walks until the end row, which each
 * table therefore needs as its last entry.
 */
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// An element id has meaning only together with the kind: 10 is "Schody" here, "Vnitřní obklady"
// for houses and "Vrata" for garages. Changing the order or the ids of a table would give stored
// ids other names. Names with Czech accented letters carry the _cp suffix, while plain ASCII ones
// need no conversion.
constexpr ConstructionElementName kBuildingElements[] = {
    {1, "Základy vč. zemních prací"_cp},
    {2, "Svislé konstrukce"_cp},
    {3, "Stropy"},
    {4, "Krov, střecha"_cp},
    {5, "Krytiny střech"_cp},
    {6, "Klempířské konstrukce"_cp},
    {7, "Úprava vnitřních povrchů"_cp},
    {8, "Úprava vnějších povrchů"_cp},
    {9, "Vnitřní obklady keramické"_cp},
    {10, "Schody"},
    {11, "Dveře"_cp},
    {12, "Vrata"},
    {13, "Okna"},
    {14, "Povrchy podlah"},
    {15, "Vytápění"_cp},
    {16, "Elektroinstalace"},
    {17, "Bleskosvod"},
    {18, "Vnitřní vodovod"_cp},
    {19, "Vnitřní kanalizace"_cp},
    {20, "Vnitřní plynovod"_cp},
    {21, "Ohřev teplé vody"_cp},
    {22, "Vybavení kuchyní"_cp},
    {23, "Vnitřní hygienické vyb."_cp},
    {24, "Výtahy"_cp},
    {25, "Ostatní"_cp},
    {26, "Instalační pref. jádra"_cp},
    {kTypStavbyEnd, nullptr},
};

// The halls name two elements otherwise and have no prefabricated installation cores.
constexpr ConstructionElementName kHallElements[] = {
    {1, "Základy vč. zemních prací"_cp},
    {2, "Svislé konstrukce"_cp},
    {3, "Stropy"},
    {4, "Krov, střecha"_cp},
    {5, "Krytiny střech"_cp},
    {6, "Klempířské konstrukce"_cp},
    {7, "Úprava vnitřních povrchů"_cp},
    {8, "Úprava vnějších povrchů"_cp},
    {9, "Vnitřní obklady"_cp},
    {10, "Schody"},
    {11, "Dveře"_cp},
    {12, "Vrata"},
    {13, "Okna"},
    {14, "Povrchy podlah"},
    {15, "Vytápění"_cp},
    {16, "Elektroinstalace"},
    {17, "Bleskosvod"},
    {18, "Vnitřní vodovod"_cp},
    {19, "Vnitřní kanalizace"_cp},
    {20, "Vnitřní plynovod"_cp},
    {21, "Ohřev teplé vody"_cp},
    {22, "Vybavení kuchyní"_cp},
    {23, "Vnitřní hygienická vybavení"_cp},
    {24, "Výtahy"_cp},
    {25, "Ostatní"_cp},
    {kTypStavbyEnd, nullptr},
};

// Family and recreational houses.
constexpr ConstructionElementName kHouseElements[] = {
    {1, "Základy"_cp},
    {2, "Zdivo"},
    {3, "Stropy"},
    {4, "Střecha"_cp},
    {5, "Krytina"},
    {6, "Klempířské konstrukce"_cp},
    {7, "Vnitřní omítky"_cp},
    {8, "Fasádní omítky"_cp},
    {9, "Vnější obklady"_cp},
    {10, "Vnitřní obklady"_cp},
    {11, "Schody"},
    {12, "Dveře"_cp},
    {13, "Okna"},
    {14, "Podlahy obytných místností"_cp},
    {15, "Podlahy ostatních místností"_cp},
    {16, "Vytápění"_cp},
    {17, "Elektroinstalace"},
    {18, "Bleskosvod"},
    {19, "Rozvod vody"},
    {20, "Zdroj teplé vody"_cp},
    {21, "Instalace plynu"},
    {22, "Kanalizace"},
    {23, "Vybavení kuchyně"_cp},
    {24, "Vnitřní vybavení"_cp},
    {25, "Záchod"_cp},
    {26, "Ostatní"_cp},
    {kTypStavbyEnd, nullptr},
};

// The numbering departs from the houses' table as early as element 2, so heating is 13 here but 16
// there. A new name belongs before the end row, since anything after it would not be reached.
constexpr ConstructionElementName kCottageElements[] = {
    {1, "Základy"_cp},
    {2, "Podezdívka jen u typu I"_cp},
    {3, "Obvodové stěny"_cp},
    {4, "Stropy"},
    {5, "Zastřešení"_cp},
    {6, "Krytina"},
    {7, "Klempířské konstrukce"_cp},
    {8, "Úprava povrchů"_cp},
    {9, "Schodiště"_cp},
    {10, "Dveře"_cp},
    {11, "Okna"},
    {12, "Podlahy"},
    {13, "Vytápění"_cp},
    {14, "Elektroinstalace"},
    {15, "Rozvod vody"},
    {16, "Zdroj teplé vody"_cp},
    {17, "Rozvod plynu"},
    {18, "Kanalizace"},
    {19, "Záchod"_cp},
    {20, "Okenice"},
    {21, "Vnitřní vybavení"_cp},
    {22, "Ostatní"_cp},
    {kTypStavbyEnd, nullptr},
};

// The first five elements agree with the garages' table, but the two part at 8, which is the
// staircase here and the door there.
constexpr ConstructionElementName kOutbuildingElements[] = {
    {1, "Základy"_cp},
    {2, "Obvodové stěny"_cp},
    {3, "Stropy"},
    {4, "Krov"},
    {5, "Krytina"},
    {6, "Klempířské práce"_cp},
    {7, "Úprava povrchů"_cp},
    {8, "Schodiště"_cp},
    {9, "Dveře"_cp},
    {10, "Okna"},
    {11, "Podlahy"},
    {12, "Elektroinstalace"},
    {kTypStavbyEnd, nullptr},
};

// As long as the outbuildings' table, but without a staircase and with "Vrata" as 10, so the two
// cannot stand in for each other.
constexpr ConstructionElementName kGarageElements[] = {
    {1, "Základy"_cp},
    {2, "Obvodové stěny"_cp},
    {3, "Stropy"},
    {4, "Krov"},
    {5, "Krytina"},
    {6, "Klempířské konstrukce"_cp},
    {7, "Úpravy povrchů"_cp},
    {8, "Dveře"_cp},
    {9, "Okna"},
    {10, "Vrata"},
    {11, "Podlahy"},
    {12, "Elektroinstalace"},
    {kTypStavbyEnd, nullptr},
};

// One element stands for the whole structure; the end row is still required, as readers stop only
// there.
constexpr ConstructionElementName kEngineeringElements[] = {
    {1, "Inženýrská stavba"_cp},
    {kTypStavbyEnd, nullptr},
};

// Buildings and halls.
constexpr SelItem kBuildingConstructions[] = {
    {0, "zděná"_cp, nullptr, kSelItemNoImage},
    {1, "monolitická betonová tyčová"_cp, nullptr, kSelItemNoImage},
    {2, "monolitická betonová plošná"_cp, nullptr, kSelItemNoImage},
    {3, "montovaná z dílců betonových tyčových"_cp, nullptr, kSelItemNoImage},
    {4, "montovaná z dílců betonových plošných"_cp, nullptr, kSelItemNoImage},
    {5, "montovaná z prostorových buněk"_cp, nullptr, kSelItemNoImage},
    {6, "kovová"_cp, nullptr, kSelItemNoImage},
    {7, "dřevěná na bázi dřevní hmoty"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Construction ids start at 0, so 0 is a real choice (masonry) and must not be read as "nothing
// chosen". The same id differs between kinds: 3 is timber here, but precast concrete bar members
// for buildings.
constexpr SelItem kHouseConstructions[] = {
    {0, "zděná"_cp, nullptr, kSelItemNoImage},
    {1, "železobetonová monolitická"_cp, nullptr, kSelItemNoImage},
    {2, "železobetonová montovaná"_cp, nullptr, kSelItemNoImage},
    {3, "dřevěná"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Masonry is split by thickness: over 15 cm it is choice 0, while up to 15 cm it shares choice 2
// with timber clad on both sides.
constexpr SelItem kCottageConstructions[] = {
    {0, "zděná v tl. nad 15 cm"_cp, nullptr, kSelItemNoImage},
    {1, "dřevěná srubová"_cp, nullptr, kSelItemNoImage},
    {2, "dřevěná oboustranně obíjená, zdivo tl. do 15 cm"_cp, nullptr, kSelItemNoImage},
    {3, "montovaná na bázi dřevní hmoty"_cp, nullptr, kSelItemNoImage},
    {4, "dřevěná jednostranně obíjená"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// The 15 cm limit applies here too, but thin masonry falls under choice 1, not 2 as for cottages.
constexpr SelItem kOutbuildingConstructions[] = {
    {0, "zděná tl. nad 15 cm"_cp, nullptr, kSelItemNoImage},
    {1, "dřevěná oboustranně obitá, zdivo tl. do 15 cm"_cp, nullptr, kSelItemNoImage},
    {2, "dřevěná jednostranně obíjená nebo kovová"_cp, nullptr, kSelItemNoImage},
    {3, "přístřešky"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Only two choices, with masonry and reinforced concrete sharing id 0.
constexpr SelItem kGarageConstructions[] = {
    {0, "zděná nebo železobetonová"_cp, nullptr, kSelItemNoImage},
    {1, "kovová, plechová"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

}  // namespace

// Shortcut for callers that hold a type code rather than a kind; the result is null when the
// code's kind has no element table.
const ConstructionElementName* TypStavbyKindTable(std::int32_t code) {
  return ConstructionElementsOfKind(FindTypStavby(code).kind);
}

const ConstructionElementName* ConstructionElementsOfKind(std::uint8_t kind) {
  switch (kind) {
    case bkindBuilding:
      return kBuildingElements;
    case bkindHall:
      return kHallElements;
    // Both house kinds share one table, so a change to it shows in both.
    case bkindFamilyHouse:
    case bkindRecreationalHouse:
      return kHouseElements;
    case bkindCottage:
      return kCottageElements;
    case bkindGarage:
      return kGarageElements;
    case bkindEngineering:
      return kEngineeringElements;
    case bkindOutbuilding:
      return kOutbuildingElements;
    // Any kind not named above gives null, which callers have to check before walking the table.
    default:
      return nullptr;
  }
}

// Resolves the code like TypStavbyKindTable, but groups the kinds differently: halls share the
// buildings' constructions although their element names are separate.
const SelItem* TypStavbyConstructions(std::int32_t code) {
  switch (FindTypStavby(code).kind) {
    case bkindBuilding:
    case bkindHall:
      return kBuildingConstructions;
    case bkindFamilyHouse:
    case bkindRecreationalHouse:
      return kHouseConstructions;
    case bkindCottage:
      return kCottageConstructions;
    case bkindGarage:
      return kGarageConstructions;
    case bkindOutbuilding:
      return kOutbuildingConstructions;
    // Engineering structures end up here: they have an element table but no constructions to
    // choose from, so a null result does not mean that the code is unknown.
    default:
      return nullptr;
  }
}
