/*
 * Holds the risk definitions as constant tables, one in Czech and one in English. A row joins
 * masks for methodology, property kind and building class with a category, an item and either
 * texts or a list of options; Said and Chosen build the two forms. The Czech rows are the master:
 * Reworded copies them and replaces the wording by position, so both tables share their masks and
 * order. Tables and option lists have static storage, so the spans and pointers handed out stay
 * valid while the program runs.
 */
#include "appraisal/sections/risks/RiskDefinitions.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <initializer_list>

// The helpers' short names live in a namespace of their own, as the library is compiled several
// files at a time.
namespace {
namespace risktables {

// Methodology masks by bit number (see MethodologyRiskMask).
constexpr std::uint32_t kEveryMethodology = 0xFFFFFFFF;

// Sets one bit per listed number: {5, 6} gives 0x20 | 0x40 = 0x60. Numbers must lie between 0 and
// 31; in these constant tables a larger shift does not compile. A number listed twice changes
// nothing, and an empty list gives 0, which matches no methodology.
constexpr std::uint32_t MethodologyBits(std::initializer_list<int> bits) {
  std::uint32_t mask = 0;
  for (int bit : bits) mask |= std::uint32_t(1) << bit;
  return mask;
}

// Clears the listed bits from a full mask: {8, 13} clears 0x2100 and leaves 0xFFFFDEFF. A
// methodology given a new bit is therefore included without an edit, while a row built with
// MethodologyBits has to be extended by hand.
constexpr std::uint32_t AllMethodologiesBut(std::initializer_list<int> bits) {
  return kEveryMethodology & ~MethodologyBits(bits);
}

// Property kind bits, the same values that PropertyKindRiskMask returns; a change on one side
// needs the same change on the other. They can be joined: kBuilding | kCommercial = 0x09 covers
// both kinds.
constexpr std::uint8_t kBuilding = 0x01;
constexpr std::uint8_t kUnit = 0x02;
constexpr std::uint8_t kLand = 0x04;
constexpr std::uint8_t kCommercial = 0x08;
// The unused upper bits are set as well, so a further kind with its own bit in this byte would
// match these rows at once. A kind that PropertyKindRiskMask maps to 0 still matches none.
constexpr std::uint8_t kAnyKind = 0xFF;

// Building class bits, matching BuildingClassRiskMask: class 1 gives 0x01, class 2 gives 0x02 and
// class 3 gives 0x04. kExisting | kReconstruction = 0x05 leaves out a building under construction.
constexpr std::uint8_t kExisting = 0x01;
constexpr std::uint8_t kUnderConstruction = 0x02;
constexpr std::uint8_t kReconstruction = 0x04;
constexpr std::uint8_t kAnyClass = 0xFF;

// Closes an option list. RiskDefinitionTexts walks a bare pointer until it meets a zero bit value,
// so a list without this record would be read past its end, and a real option must have a nonzero
// value.
constexpr RiskOption kOptionsEnd{0, nullptr, 0};

// Czech answers.

constexpr RiskOption kFloodZonesCz[] = {
    {1, "Umístění nemovité věci v záplavové zóně nebylo hodnoceno"_cp, 0},
    {2, "Nemovitá věc situována v záplavové zóně I"_cp, 0},
    {4, "Nemovitá věc situována v záplavové zóně II"_cp, 1},
    {8, "Nemovitá věc situována v záplavové zóně III"_cp, 1},
    {16, "Nemovitá věc situována v záplavové zóně IV"_cp, 1},
    kOptionsEnd,
};

// Shared by both tables.
constexpr RiskOption kFloodRiskCz[] = {
    {1, "Nemovitost není situována v záplavovém území"_cp, 0},
    {2, "Riziko povodně: záplavová zóna I"_cp, 0},
    {4, "Riziko povodně: záplavová zóna II"_cp, 1},
    {8, "Riziko povodně: záplavová zóna III"_cp, 1},
    {16, "Riziko povodně: záplavová zóna IV"_cp, 1},
    kOptionsEnd,
};

// Options have single-bit values, so a set of them fits in one number: the second and third
// together are 2 | 4 = 6. A new option needs an unused power of two, as reusing or changing a
// value would alter what such a set means.
constexpr RiskOption kEasementsCz[] = {
    {1, "Bez reálných břemen a služebností"_cp, 0},
    {2, "Reálná břemena a služebnosti neovlivňující hodnotu nemovité věci (např. přípojky inženýrských sítí)"_cp, 1},
    {4, "Reálná břemena a služebnosti ovlivňující hodnotu nemovité věci"_cp, 1},
    {8, "Reálné břemeno doživotního užívání/požívání"_cp, 1},
    kOptionsEnd,
};

// A building or land lacks the protected rent of flats.
constexpr RiskOption kNotRentedCz{1, "Nemovitá věc není pronajímána"_cp, 0};
// The lease options are separate constants because the unit and building lists both use them; a
// change of wording or bit here reaches both lists.
constexpr RiskOption kFixedTermCz{2, "Nájemní smlouvy uzavřené na dobu určitou za tržních podmínek"_cp, 0};
constexpr RiskOption kIndefiniteTermCz{4, "Nájemní smlouvy uzavřené na dobu neurčitou za tržních podmínek"_cp, 1};
constexpr RiskOption kDisadvantageousCz{
    8, "Nájemní smlouvy uzavřené na dobu určitou nebo neurčitou za nevýhodných podmínek pro pronajímatele"_cp, 1};

// The protected rent, bit 16, is added for units alone. Bits 1 to 8 mean the same lease here as in
// kBuildingLeasesCz.
constexpr RiskOption kUnitLeasesCz[] = {
    kNotRentedCz,
    kFixedTermCz,
    kIndefiniteTermCz,
    kDisadvantageousCz,
    {16, "Nájemní smlouvy k bytům uzavřené na doby neurčitou (chráněné nájemné)"_cp, 1},
    kOptionsEnd,
};

constexpr RiskOption kBuildingLeasesCz[] = {kNotRentedCz, kFixedTermCz, kIndefiniteTermCz, kDisadvantageousCz,
                                            kOptionsEnd};

// English answers.

constexpr RiskOption kFloodZonesEn[] = {
    {1, "The location of the property in the flood zone was not assessed", 0},
    {2, "Real estate situated in a flood zone I", 0},
    {4, "Real estate situated in a flood zone II", 1},
    {8, "Real estate situated in a flood zone III", 1},
    {16, "Real estate situated in a flood zone IV", 1},
    kOptionsEnd,
};

// Bits and order follow kEasementsCz, so an option keeps its number and place when the report
// language changes.
constexpr RiskOption kEasementsEn[] = {
    {1, "Without real burdens and servitudes", 0},
    {2, "Real burdens and easements not affecting the value of the real estate (e.g. utility network connections)", 1},
    {4, "Real burdens and servitudes affecting the value of real estate", 1},
    {8, "Real burden of lifetime usage/consumption", 1},
    kOptionsEnd,
};

// The English lease constants have the same bits as the Czech ones; a bit changed in one language
// has to be changed in the other, as Reworded swaps whole lists and compares nothing.
constexpr RiskOption kNotRentedEn{1, "The property is not rented", 0};
constexpr RiskOption kFixedTermEn{2, "Rental contracts concluded for a fixed period under market conditions", 0};
constexpr RiskOption kIndefiniteTermEn{4, "Rental contracts concluded for an indefinite period under market conditions", 1};
constexpr RiskOption kDisadvantageousEn{
    8, "Lease contracts concluded for a fixed or indefinite period under disadvantageous conditions for the lessor", 1};

constexpr RiskOption kUnitLeasesEn[] = {
    kNotRentedEn,
    kFixedTermEn,
    kIndefiniteTermEn,
    kDisadvantageousEn,
    {16, "Rental contracts for apartments concluded for an indefinite period (protected rent)", 1},
    kOptionsEnd,
};

constexpr RiskOption kBuildingLeasesEn[] = {kNotRentedEn, kFixedTermEn, kIndefiniteTermEn, kDisadvantageousEn,
                                            kOptionsEnd};

using RiskRows = std::array<RiskDefinition, kRiskDefinitionRows>;

// A risk stated in words: the risk alone, or the risk and the statement of its absence.
constexpr RiskDefinition Said(std::uint32_t methodologies, std::uint8_t category, std::uint8_t item,
                              std::uint8_t kinds, std::uint8_t classes, const char* risk,
                              const char* noRisk = nullptr) {
  // Options stay null, and the texts decide the kind: with both filled RiskDefinitionTexts returns
  // rdkPair, with noRisk left out rdkStatement. The access row, item 4 of category 0, thus yields
  // an empty text and then the risk.
  return RiskDefinition{methodologies, category, item, kinds, classes, risk, noRisk, nullptr};
}

// An item answered by choosing from a list. The risk text must be null, not empty, because
// RiskDefinitionTexts looks at the options only when it is null.
constexpr RiskDefinition Chosen(std::uint32_t methodologies, std::uint8_t category, std::uint8_t item,
                                std::uint8_t kinds, std::uint8_t classes, const RiskOption* options) {
  return RiskDefinition{methodologies, category, item, kinds, classes, nullptr, nullptr, options};
}

constexpr std::uint32_t kAll = kEveryMethodology;
// Keeps the two flood lists of item 0 apart: this mask is 0x60, the flood zone row has 0xFFFFFF9F,
// and they share no bit. For a methodology with bit 5, 0xFFFFFF9F & 0x20 is 0 and 0x60 & 0x20 is
// 0x20, which selects kFloodRiskCz.
constexpr std::uint32_t kFloodRiskBanks = MethodologyBits({5, 6});

// Several rows may share a category and item, but their masks do not overlap; Find returns the
// first match, so an overlapping later row would be hidden wherever both apply. Item 10 of
// category 1, for example, has one row for bits 5 and 6 and another for bit 0. Rows() exposes the
// row order, which is not item order: item 6 of category 2 follows item 12. Texts with Czech
// letters carry _cp, and in a split text the suffix on the last piece covers the whole.
constexpr RiskRows kCzechRows = {
    Said(kAll, 0, 0, kUnit, kAnyClass, "Jednotka není řádně zapsána v katastru nemovitostí"_cp,
         "Jednotka je řádně zapsána v katastru nemovitostí"_cp),
    Said(kAll, 0, 0, kLand, kAnyClass, "Pozemek není řádně zapsán v katastru nemovitostí"_cp,
         "Pozemek je řádně zapsán v katastru nemovitostí"_cp),
    Said(kAll, 0, 0, kBuilding | kCommercial, kAnyClass, "Nemovitá věc není řádně zapsána v katastru nemovitostí"_cp,
         "Nemovitá věc je řádně zapsána v katastru nemovitostí"_cp),
    Said(kAll, 0, 1, kUnit, kAnyClass, "Stav jednotky neumožňuje podpis zástavní smlouvy (nevznikla věc)"_cp,
         "Stav jednotky umožňuje podpis zástavní smlouvy (vznikla věc)"_cp),
    Said(kAll, 0, 2, kUnit, kExisting | kReconstruction, "Skutečné užívání jednotky je v rozporu s její kolaudací"_cp,
         "Skutečné užívání jednotky není v rozporu s její kolaudací"_cp),
    Said(kAll, 0, 2, kBuilding | kCommercial, kExisting | kReconstruction,
         "Skutečné užívání stavby je v rozporu s její kolaudací"_cp,
         "Skutečné užívání stavby není v rozporu s její kolaudací"_cp),
    Said(kAll, 0, 3, kAnyKind, kUnderConstruction | kReconstruction,
         "Průběh výstavby neodpovídá projektové dokumentaci"_cp, "Průběh výstavby odpovídá projektové dokumentaci"_cp),
    Said(AllMethodologiesBut({8, 13}), 0, 4, kAnyKind, kAnyClass,
         "Není zajištěn přístup k nemovité věci přímo z veřejné komunikace"_cp),
    Said(kAll, 0, 5, kUnit, kUnderConstruction | kReconstruction, "Právní zánik jednotky"_cp),
    Said(kAll, 0, 5, kBuilding, kUnderConstruction | kReconstruction, "Právní zánik stavby"_cp),
    Said(kAll, 0, 6, kBuilding | kUnit | kCommercial, kAnyClass, "Stavba na cizím pozemku"_cp),
    Said(kAll, 0, 7, kBuilding | kUnit | kCommercial, kAnyClass, "Dočasná stavba"_cp),
    Said(kAll, 0, 12, kAnyKind, kAnyClass, "Spornost zápisu / Duplicitní vlastnictví"_cp),
    Said(kAll, 0, 13, kAnyKind, kAnyClass, "Probíhající obnova operátu"_cp),
    Said(kAll, 0, 14, kBuilding | kUnit | kCommercial, kAnyClass, "Přestavek"_cp),
    Said(kAll, 0, 15, kAnyKind, kAnyClass, "Plomba"),
    Said(kAll, 0, 16, kAnyKind, kAnyClass, "Přídatné spoluvlastnictví"_cp),
    Chosen(AllMethodologiesBut({5, 6}), 1, 0, kAnyKind, kAnyClass, kFloodZonesCz),
    Chosen(kFloodRiskBanks, 1, 0, kAnyKind, kAnyClass, kFloodRiskCz),
    Said(kFloodRiskBanks, 1, 13, kAnyKind, kAnyClass, "Riziko hluku"),
    Said(kFloodRiskBanks, 1, 14, kAnyKind, kAnyClass, "Riziko znečištění vody"_cp),
    Said(kFloodRiskBanks, 1, 11, kAnyKind, kAnyClass, "Riziko znečištění vzduchu"_cp),
    Said(kFloodRiskBanks, 1, 10, kAnyKind, kAnyClass, "Riziko znečištění půdy"_cp),
    Said(AllMethodologiesBut({0, 5, 6}), 1, 1, kAnyKind, kAnyClass,
         "Nemovitá věc v území s ekologickým zatížením (voda, ovzduší, půda, jiné zdroje)"_cp),
    Said(AllMethodologiesBut({0, 5, 6}), 1, 2, kAnyKind, kAnyClass,
         "Nemovitá věc v území se zhoršeným životním prostředím (hluk / vibrace - doprava, výroba, jiné zdroje)"_cp),
    Said(AllMethodologiesBut({0}), 1, 3, kAnyKind, kAnyClass,
         "Nemovitá věc v území s ostatními přírodními riziky (radon, zápach, hmyz, vítr, sesuvy půdy, jiné zdroje)"_cp),
    Said(kAll, 1, 4, kAnyKind, kAnyClass, "Obtížný přístup k nemovité věci v odlehlých lokalitách"_cp),
    Said(kAll, 1, 5, kAnyKind, kAnyClass, "Poloha nemovité věci v chráněném území"_cp),
    Said(kAll, 1, 6, kAnyKind, kAnyClass, "Demograficky negativně zatížená lokalita"_cp),
    Said(MethodologyBits({0}), 1, 7, kAnyKind, kAnyClass, "Fyzická rizika související s klimatem"_cp),
    Said(MethodologyBits({0}), 1, 8, kAnyKind, kAnyClass, "Fyzická rizika nesouvisející s klimatem"_cp),
    Said(MethodologyBits({0}), 1, 9, kAnyKind, kAnyClass,
         "Azbest nebo jiné vysoce škodlivé látky mezi stavebními materiály"_cp),
    Said(MethodologyBits({0}), 1, 10, kAnyKind, kAnyClass, "Nebezpečná kontaminace v půdě na staveništi"_cp),
    Said(MethodologyBits({0}), 1, 11, kAnyKind, kAnyClass,
         "Znečištění ovzduší/emise hluku nad povolenou míru danou normami pro oblast"_cp),
    Chosen(kAll, 2, 0, kAnyKind, kAnyClass, kEasementsCz),
    Said(kAll, 2, 1, kAnyKind, kAnyClass, "Předkupní právo"_cp),
    Said(kAll, 2, 2, kAnyKind, kAnyClass, "Zástavní právo / podzástavní právo (včetně budoucího)"_cp),
    Said(kAll, 2, 3, kAnyKind, kAnyClass, "Poznámky k osobě a k nemovité věci - exekuce, konkurs apod."_cp),
    Said(kAll, 2, 4, kAnyKind, kAnyClass, "Ochranné pásmo"_cp),
    Said(kAll, 2, 5, kAnyKind, kAnyClass, "Riziko spojené s napojením na inženýrské sítě a energetické zdroje"_cp),
    Said(kAll, 2, 7, kAnyKind, kAnyClass, "Zajišťovací převod práva"_cp),
    Said(kAll, 2, 8, kAnyKind, kAnyClass, "Právo stavby"_cp),
    Said(kAll, 2, 9, kAnyKind, kAnyClass, "Nezbytná cesta"_cp),
    Said(kAll, 2, 10, kAnyKind, kAnyClass, "Přednostní pořadí pro jiné právo"_cp),
    Said(kAll, 2, 11, kAnyKind, kAnyClass, "Historická zástavní práva převzatá do KN"_cp),
    Said(kAll, 2, 12, kAnyKind, kAnyClass, "Výměnek / Budoucí výměnek"_cp),
    Said(kAll, 2, 6, kAnyKind, kAnyClass, "Ostatní právní omezení"_cp),
    Chosen(kAll, 3, 0, kUnit, kAnyClass, kUnitLeasesCz),
    Chosen(kAll, 3, 0, kBuilding | kLand, kAnyClass, kBuildingLeasesCz),
    Said(kAll, 3, 1, kBuilding | kUnit | kCommercial, kAnyClass,
         "Nemovitá věc vykazuje viditelné technické vady omezující její další životnost"_cp),
    Said(kAll, 3, 2, kBuilding | kUnit | kCommercial, kAnyClass, "Stavby dlouhou dobu neužívané"_cp),
    Said(kAll, 3, 3, kBuilding | kUnit | kCommercial, kAnyClass, "Stavby dlouhou dobu rozestavěné"_cp),
    Said(kAll, 3, 5, kBuilding | kUnit | kCommercial, kAnyClass, "Stavby kapacitně předimenzované"_cp),
    Said(kAll, 3, 7, kAnyKind, kAnyClass, "Výhrada vlastnického práva"_cp),
    Said(kAll, 3, 8, kAnyKind, kAnyClass, "Výhrada zpětné koupě"_cp),
    Said(kAll, 3, 9, kAnyKind, kAnyClass, "Výhrada zpětného prodeje"_cp),
    Said(kAll, 3, 10, kAnyKind, kAnyClass, "Koupě na zkoušku"_cp),
    Said(kAll, 3, 11, kAnyKind, kAnyClass, "Výhrada lepšího kupce"_cp),
    Said(kAll, 3, 12, kAnyKind, kAnyClass, "Vzdání se náhrady škody na pozemku"_cp),
    Said(kAll, 3, 13, kBuilding | kUnit | kCommercial, kAnyClass, "Zákaznická základna"_cp),
    Said(kAll, 3, 14, kAnyKind, kAnyClass, "Podzemní stavba se samostatným účelovým určením"_cp),
    Said(kAll, 3, 15, kBuilding | kUnit | kCommercial, kAnyClass,
         "Výhrada, že upevněný stroj není součástí nemovitosti"_cp),
    Said(kAll, 3, 16, kAnyKind, kAnyClass,
         "Omezení při hospodaření a nakládání s nemovitou věcí v souvislosti s poskytnutím podpory z veřejných "
         "prostředků"_cp),
    Said(kAll, 3, 17, kAnyKind, kAnyClass, "Zákaz zcizení nebo zatížení"_cp),
};

// The English wording of a Czech row: its texts or its options, in the row's place.
struct RiskWording {
  // Each entry below sets either this text or the options, never both. The pointers refer to
  // literals and static lists, so copying an entry copies no text.
  const char* riskText;
  const char* noRiskText;
  const RiskOption* options;
};

// Overloads of the row builders above, told apart by their first argument: a text or an option
// list here, a methodology mask there.
constexpr RiskWording Said(const char* risk, const char* noRisk = nullptr) { return {risk, noRisk, nullptr}; }
constexpr RiskWording Chosen(const RiskOption* options) { return {nullptr, nullptr, options}; }

// Each entry belongs to the Czech row at the same position, so a row added, removed or moved there
// needs the same step here. The array size catches surplus entries but not swapped ones, and
// entries missing at the end would be null pointers, giving rdkNone. The entry that borrows its
// Czech text names the row by number: counted from 0, row 52 is item 5 of category 3, and a row
// inserted before it would make that 53.
constexpr std::array<RiskWording, kRiskDefinitionRows> kEnglishWordings = {
    Said("The flat is not properly registered in the real estate register",
         "The flat is properly registered in the real estate register"),
    Said("The land is not properly registered in the real estate register",
         "The land is properly registered in the real estate register"),
    Said("The real estate is not properly registered in the real estate register",
         "The real estate is properly registered in the real estate register"),
    Said("The condition of the flat does not allow the signing of the mortgage agreement (no matter has arisen)",
         "The condition of the flat allows the signing of a mortgage agreement (a thing has arisen)"),
    Said("The actual use of the flat is contrary to its approval",
         "The actual use of the flat does not conflict with its approval"),
    Said("The actual use of the building is contrary to its approval",
         "The actual use of the building does not conflict with its approval"),
    Said("The progress of the construction does not correspond to the project documentation",
         "The progress of the construction corresponds to the project documentation"),
    Said("Access to the property directly from public roads is not guaranteed"),
    Said("Legal dissolution of the flat"),
    Said("Legal termination of construction"),
    Said("Building on someone else's property"),
    Said("Temporary construction"),
    Said("Registration dispute / Duplicate ownership"),
    Said("Process recovery in progress"),
    Said("Encroachment"),
    Said("Seal"),
    Said("Additional co-ownership"),
    Chosen(kFloodZonesEn),
    Chosen(kFloodRiskCz),
    Said("Risk of noise"),
    Said("Risk of water pollution"),
    Said("Risk of air pollution"),
    Said("Risk of soil pollution"),
    Said("Real estate in an area with ecological burden (water, air, soil, other resources)"),
    Said("Real estate in an area with a degraded environment (noise / vibration - transport, production, other "
         "sources)"),
    Said("Real estate in an area with other natural risks (radon, odor, insects, wind, landslides, other sources)"),
    Said("Difficult access to real estate in remote locations"),
    Said("The location of the property in the protected area"),
    Said("Demographically negatively burdened locality"),
    Said("Physical risks related to climate"),
    Said("Physical hazards not related to climate"),
    Said("Asbestos or other highly harmful substances among the construction materials"),
    Said("Hazardous contamination in soil at construction site"),
    Said("Air pollution/noise emission above the permitted level given by the standards for the area"),
    Chosen(kEasementsEn),
    Said("Right of pre-emption"),
    Said("Lien / sub-pledge right (including future)"),
    Said("Notes on the person and the immovable property - foreclosure, bankruptcy, etc."),
    Said("The protection zone"),
    Said("Risk associated with connection to utility networks and energy sources"),
    Said("Security Transfer Rights"),
    Said("Construction Right"),
    Said("Necessary way"),
    Said("Priority order for other Right"),
    Said("Historical liens taken over in the real estate register"),
    Said("Exchange / Future exchange"),
    Said("Other legal restrictions"),
    Chosen(kUnitLeasesEn),
    Chosen(kBuildingLeasesEn),
    Said("Real estate shows visible technical defects limiting its further life"),
    Said("Buildings not used for a long time"),
    Said("Buildings under construction for a long time"),
    // Never translated.
    Said(kCzechRows[52].riskText),
    Said("Reservation of Ownership Rights"),
    Said("Buy back reservation"),
    Said("Resale Disclaimer"),
    Said("Trial purchase"),
    Said("Better buyer's reservation"),
    Said("Waiver of compensation for damage to lands"),
    Said("Customer base"),
    Said("Underground building with a separate purpose"),
    Said("The proviso that the fixed machine is not part of the real estate"),
    Said("Restrictions on the management and handling of real estate in connection with the provision of support "
         "from public funds"),
    Said("Prohibition of theft or encumbrance"),
};

// The Czech rows' masks, categories and items with the English wording, so the two tables
// cannot drift apart.
constexpr RiskRows Reworded(const RiskRows& rows, const std::array<RiskWording, kRiskDefinitionRows>& wordings) {
  RiskRows result = rows;
  for (std::size_t row = 0; row < kRiskDefinitionRows; ++row) {
    // All three fields are replaced even when the wording holds null, so that no Czech text
    // remains by accident. The kind is derived from these fields, so a wording needs the same form
    // as its Czech row: leaving out the second text of row 0 would turn rdkPair into rdkStatement
    // in English alone.
    result[row].riskText = wordings[row].riskText;
    result[row].noRiskText = wordings[row].noRiskText;
    result[row].options = wordings[row].options;
  }
  return result;
}

// Computed at compile time, so the table needs no initialisation at run time. kCzechRows must be
// defined above, as both the wordings and this call read its values as constants.
constexpr RiskRows kEnglishRows = Reworded(kCzechRows, kEnglishWordings);

}  // namespace risktables
}  // namespace

// The array's size is part of its type, so it converts to the fixed-size span without a length;
// the span refers to the table and copies nothing.
std::span<const RiskDefinition, kRiskDefinitionRows> CzechRiskDefinitions() { return risktables::kCzechRows; }

// A row index means the same item and masks here as in the Czech table.
std::span<const RiskDefinition, kRiskDefinitionRows> EnglishRiskDefinitions() { return risktables::kEnglishRows; }
