/*
 * Checks the risk definition tables, the categories their rows belong to, and the masks that
 * select rows. A local copy of the wording, one entry per table index, is compared field by field
 * with the Czech and the English table. Further tests check that the shipped rows have a usable
 * kind and a place in their category's mark array, and that codes turn into the right mask bits.
 * The expected data is constant; just the mask test needs shared state, a bank registry that must
 * exist before methodology codes are looked up.
 */
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/risks/RiskCategories.h"
#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "appraisal/sections/risks/RiskDefinitions.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// The risk definitions written down a second time, apart from the program's tables, so that a
// slip in either shows.

struct TranscribedOption {
  // A mask value, not a bit position: 1, 2, 4, 8, 16. An item's stored mark can combine several of
  // them, as 12 = 4 + 8 for flood zones II and III.
  std::uint32_t bit;
  const char* text;
  // 1 if choosing this answer counts as a risk, otherwise 0. The risk summary lists just the
  // answers with 1, while the supervision XML takes both.
  std::uint32_t isRisk;
};

using TranscribedOptions = std::span<const TranscribedOption>;

// N is deduced from the array reference, so the span knows its length without a closing entry. It
// does not own the entries, so the array must outlive it, as those at namespace scope do.
template <std::size_t N>
constexpr TranscribedOptions Options(const TranscribedOption (&options)[N]) {
  return TranscribedOptions(options);
}
constexpr TranscribedOptions NoOptions() { return {}; }

// Takes bit positions from 0 to 31, unlike the option entries, which hold mask values. Bits({5,
// 6}) gives 0x20 | 0x40 = 0x60. An empty list gives 0, a repeated position changes nothing, and a
// position outside the range would be an undefined shift.
constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
  std::uint32_t mask = 0;
  for (int bit : bits) mask |= 1u << bit;
  return mask;
}
// All 32 bits are set except the listed ones: AllBut({0, 5, 6}) is ~0x61 = 0xFFFFFF9E. A
// methodology that takes another bit is therefore covered by such a row unless its position is
// added to the list.
constexpr std::uint32_t AllBut(std::initializer_list<int> bits) { return ~Bits(bits); }

struct TranscribedRow {
  // Index into both tables, also shown in the failure trace. Each index must appear once, since a
  // repeated one would leave another table row unchecked while the row count still matched.
  int row;
  // Bits are the methodologies' risk bits, so 0xFFFFFFFF applies to each methodology that has one.
  // A methodology without a risk bit has mask 0 and matches not even such a row.
  std::uint32_t methodologies;
  std::uint8_t category;
  // Position of the mark inside the category's array. Category and item do not name one row: rows
  // 0, 1 and 2 all have category 0 and item 0, and differ by property kind.
  std::uint8_t item;
  // Bits 0 to 3 stand for the property kinds 1001 to 1004. 0x09 therefore means 1001 and 1004, and
  // 0x0B leaves out 1003.
  std::uint8_t kinds;
  // Bits 0 to 2 stand for the building classes 1 to 3, so 0x05 means classes 1 and 3, and 0x06
  // means classes 2 and 3.
  std::uint8_t classes;
  // A null text stands for "none" (null or empty in the table).
  const char* czechRisk;
  const char* czechNoRisk;
  TranscribedOptions czechOptions;
  const char* englishRisk;
  const char* englishNoRisk;
  TranscribedOptions englishOptions;
};

// These lists have no closing entry, whereas the program's lists end at an entry whose bit is 0.
// Row 17 holds for the methodologies outside bits 5 and 6.
const TranscribedOption kRow17Cz[] = {
    {1, "Umístění nemovité věci v záplavové zóně nebylo hodnoceno"_cp, 0},
    {2, "Nemovitá věc situována v záplavové zóně I"_cp, 0},
    {4, "Nemovitá věc situována v záplavové zóně II"_cp, 1},
    {8, "Nemovitá věc situována v záplavové zóně III"_cp, 1},
    {16, "Nemovitá věc situována v záplavové zóně IV"_cp, 1},
};

// Describes the same mark as row 17, for the methodologies of bits 5 and 6. Bit values and risk
// flags agree with row 17 position by position, so a stored mark means the same zones under either
// wording; the first answer alone says something different.
const TranscribedOption kRow18Cz[] = {
    {1, "Nemovitost není situována v záplavovém území"_cp, 0},
    {2, "Riziko povodně: záplavová zóna I"_cp, 0},
    {4, "Riziko povodně: záplavová zóna II"_cp, 1},
    {8, "Riziko povodně: záplavová zóna III"_cp, 1},
    {16, "Riziko povodně: záplavová zóna IV"_cp, 1},
};

const TranscribedOption kRow34Cz[] = {
    {1, "Bez reálných břemen a služebností"_cp, 0},
    {2, "Reálná břemena a služebnosti neovlivňující hodnotu nemovité věci (např. přípojky inženýrských sítí)"_cp, 1},
    {4, "Reálná břemena a služebnosti ovlivňující hodnotu nemovité věci"_cp, 1},
    {8, "Reálné břemeno doživotního užívání/požívání"_cp, 1},
};

// Row 47 applies to property kind 1002 alone and has one answer more than row 48, the protected
// rent with bit 16.
const TranscribedOption kRow47Cz[] = {
    {1, "Nemovitá věc není pronajímána"_cp, 0},
    {2, "Nájemní smlouvy uzavřené na dobu určitou za tržních podmínek"_cp, 0},
    {4, "Nájemní smlouvy uzavřené na dobu neurčitou za tržních podmínek"_cp, 1},
    {8, "Nájemní smlouvy uzavřené na dobu určitou nebo neurčitou za nevýhodných podmínek pro pronajímatele"_cp, 1},
    {16, "Nájemní smlouvy k bytům uzavřené na doby neurčitou (chráněné nájemné)"_cp, 1},
};

const TranscribedOption kRow48Cz[] = {
    {1, "Nemovitá věc není pronajímána"_cp, 0},
    {2, "Nájemní smlouvy uzavřené na dobu určitou za tržních podmínek"_cp, 0},
    {4, "Nájemní smlouvy uzavřené na dobu neurčitou za tržních podmínek"_cp, 1},
    {8, "Nájemní smlouvy uzavřené na dobu určitou nebo neurčitou za nevýhodných podmínek pro pronajímatele"_cp, 1},
};

const TranscribedOption kRow17En[] = {
    {1, "The location of the property in the flood zone was not assessed"_cp, 0},
    {2, "Real estate situated in a flood zone I"_cp, 0},
    {4, "Real estate situated in a flood zone II"_cp, 1},
    {8, "Real estate situated in a flood zone III"_cp, 1},
    {16, "Real estate situated in a flood zone IV"_cp, 1},
};

const TranscribedOption kRow34En[] = {
    {1, "Without real burdens and servitudes"_cp, 0},
    {2, "Real burdens and easements not affecting the value of the real estate (e.g. utility network connections)"_cp, 1},
    {4, "Real burdens and servitudes affecting the value of real estate"_cp, 1},
    {8, "Real burden of lifetime usage/consumption"_cp, 1},
};

const TranscribedOption kRow47En[] = {
    {1, "The property is not rented"_cp, 0},
    {2, "Rental contracts concluded for a fixed period under market conditions"_cp, 0},
    {4, "Rental contracts concluded for an indefinite period under market conditions"_cp, 1},
    {8, "Lease contracts concluded for a fixed or indefinite period under disadvantageous conditions for the lessor"_cp, 1},
    {16, "Rental contracts for apartments concluded for an indefinite period (protected rent)"_cp, 1},
};

const TranscribedOption kRow48En[] = {
    {1, "The property is not rented"_cp, 0},
    {2, "Rental contracts concluded for a fixed period under market conditions"_cp, 0},
    {4, "Rental contracts concluded for an indefinite period under market conditions"_cp, 1},
    {8, "Lease contracts concluded for a fixed or indefinite period under disadvantageous conditions for the lessor"_cp, 1},
};

// Rows that share a category and item never apply to the same property, so one mark gets one
// wording. Rows 0, 1 and 2 split the kinds into 0x02, 0x04 and 0x09, together 0x0F; rows 17 and 18
// split the methodologies at bits 5 and 6. Item 10 of category 1 is row 22 for bits 5 and 6, but
// row 32 for bit 0. Items need not rise with the rows: row 46 holds item 6, after item 12 in row
// 45.
const TranscribedRow kTranscribedRows[] = {
    {0, 0xFFFFFFFFu, 0, 0, 0x02, 0xFF, "Jednotka není řádně zapsána v katastru nemovitostí"_cp, "Jednotka je řádně zapsána v katastru nemovitostí"_cp, NoOptions(), "The flat is not properly registered in the real estate register"_cp, "The flat is properly registered in the real estate register"_cp, NoOptions()},
    {1, 0xFFFFFFFFu, 0, 0, 0x04, 0xFF, "Pozemek není řádně zapsán v katastru nemovitostí"_cp, "Pozemek je řádně zapsán v katastru nemovitostí"_cp, NoOptions(), "The land is not properly registered in the real estate register"_cp, "The land is properly registered in the real estate register"_cp, NoOptions()},
    {2, 0xFFFFFFFFu, 0, 0, 0x09, 0xFF, "Nemovitá věc není řádně zapsána v katastru nemovitostí"_cp, "Nemovitá věc je řádně zapsána v katastru nemovitostí"_cp, NoOptions(), "The real estate is not properly registered in the real estate register"_cp, "The real estate is properly registered in the real estate register"_cp, NoOptions()},
    {3, 0xFFFFFFFFu, 0, 1, 0x02, 0xFF, "Stav jednotky neumožňuje podpis zástavní smlouvy (nevznikla věc)"_cp, "Stav jednotky umožňuje podpis zástavní smlouvy (vznikla věc)"_cp, NoOptions(), "The condition of the flat does not allow the signing of the mortgage agreement (no matter has arisen)"_cp, "The condition of the flat allows the signing of a mortgage agreement (a thing has arisen)"_cp, NoOptions()},
    {4, 0xFFFFFFFFu, 0, 2, 0x02, 0x05, "Skutečné užívání jednotky je v rozporu s její kolaudací"_cp, "Skutečné užívání jednotky není v rozporu s její kolaudací"_cp, NoOptions(), "The actual use of the flat is contrary to its approval"_cp, "The actual use of the flat does not conflict with its approval"_cp, NoOptions()},
    {5, 0xFFFFFFFFu, 0, 2, 0x09, 0x05, "Skutečné užívání stavby je v rozporu s její kolaudací"_cp, "Skutečné užívání stavby není v rozporu s její kolaudací"_cp, NoOptions(), "The actual use of the building is contrary to its approval"_cp, "The actual use of the building does not conflict with its approval"_cp, NoOptions()},
    {6, 0xFFFFFFFFu, 0, 3, 0xFF, 0x06, "Průběh výstavby neodpovídá projektové dokumentaci"_cp, "Průběh výstavby odpovídá projektové dokumentaci"_cp, NoOptions(), "The progress of the construction does not correspond to the project documentation"_cp, "The progress of the construction corresponds to the project documentation"_cp, NoOptions()},
    {7, AllBut({8, 13}), 0, 4, 0xFF, 0xFF, "Není zajištěn přístup k nemovité věci přímo z veřejné komunikace"_cp, nullptr, NoOptions(), "Access to the property directly from public roads is not guaranteed"_cp, nullptr, NoOptions()},
    {8, 0xFFFFFFFFu, 0, 5, 0x02, 0x06, "Právní zánik jednotky"_cp, nullptr, NoOptions(), "Legal dissolution of the flat"_cp, nullptr, NoOptions()},
    {9, 0xFFFFFFFFu, 0, 5, 0x01, 0x06, "Právní zánik stavby"_cp, nullptr, NoOptions(), "Legal termination of construction"_cp, nullptr, NoOptions()},
    {10, 0xFFFFFFFFu, 0, 6, 0x0B, 0xFF, "Stavba na cizím pozemku"_cp, nullptr, NoOptions(), "Building on someone else's property"_cp, nullptr, NoOptions()},
    {11, 0xFFFFFFFFu, 0, 7, 0x0B, 0xFF, "Dočasná stavba"_cp, nullptr, NoOptions(), "Temporary construction"_cp, nullptr, NoOptions()},
    {12, 0xFFFFFFFFu, 0, 12, 0xFF, 0xFF, "Spornost zápisu / Duplicitní vlastnictví"_cp, nullptr, NoOptions(), "Registration dispute / Duplicate ownership"_cp, nullptr, NoOptions()},
    {13, 0xFFFFFFFFu, 0, 13, 0xFF, 0xFF, "Probíhající obnova operátu"_cp, nullptr, NoOptions(), "Process recovery in progress"_cp, nullptr, NoOptions()},
    {14, 0xFFFFFFFFu, 0, 14, 0x0B, 0xFF, "Přestavek"_cp, nullptr, NoOptions(), "Encroachment"_cp, nullptr, NoOptions()},
    {15, 0xFFFFFFFFu, 0, 15, 0xFF, 0xFF, "Plomba"_cp, nullptr, NoOptions(), "Seal"_cp, nullptr, NoOptions()},
    {16, 0xFFFFFFFFu, 0, 16, 0xFF, 0xFF, "Přídatné spoluvlastnictví"_cp, nullptr, NoOptions(), "Additional co-ownership"_cp, nullptr, NoOptions()},
    {17, AllBut({5, 6}), 1, 0, 0xFF, 0xFF, nullptr, nullptr, Options(kRow17Cz), nullptr, nullptr, Options(kRow17En)},
    {18, Bits({5, 6}), 1, 0, 0xFF, 0xFF, nullptr, nullptr, Options(kRow18Cz), nullptr, nullptr, Options(kRow18Cz)},
    {19, Bits({5, 6}), 1, 13, 0xFF, 0xFF, "Riziko hluku"_cp, nullptr, NoOptions(), "Risk of noise"_cp, nullptr, NoOptions()},
    {20, Bits({5, 6}), 1, 14, 0xFF, 0xFF, "Riziko znečištění vody"_cp, nullptr, NoOptions(), "Risk of water pollution"_cp, nullptr, NoOptions()},
    {21, Bits({5, 6}), 1, 11, 0xFF, 0xFF, "Riziko znečištění vzduchu"_cp, nullptr, NoOptions(), "Risk of air pollution"_cp, nullptr, NoOptions()},
    {22, Bits({5, 6}), 1, 10, 0xFF, 0xFF, "Riziko znečištění půdy"_cp, nullptr, NoOptions(), "Risk of soil pollution"_cp, nullptr, NoOptions()},
    {23, AllBut({0, 5, 6}), 1, 1, 0xFF, 0xFF, "Nemovitá věc v území s ekologickým zatížením (voda, ovzduší, půda, jiné zdroje)"_cp, nullptr, NoOptions(), "Real estate in an area with ecological burden (water, air, soil, other resources)"_cp, nullptr, NoOptions()},
    {24, AllBut({0, 5, 6}), 1, 2, 0xFF, 0xFF, "Nemovitá věc v území se zhoršeným životním prostředím (hluk / vibrace - doprava, výroba, jiné zdroje)"_cp, nullptr, NoOptions(), "Real estate in an area with a degraded environment (noise / vibration - transport, production, other sources)"_cp, nullptr, NoOptions()},
    {25, AllBut({0}), 1, 3, 0xFF, 0xFF, "Nemovitá věc v území s ostatními přírodními riziky (radon, zápach, hmyz, vítr, sesuvy půdy, jiné zdroje)"_cp, nullptr, NoOptions(), "Real estate in an area with other natural risks (radon, odor, insects, wind, landslides, other sources)"_cp, nullptr, NoOptions()},
    {26, 0xFFFFFFFFu, 1, 4, 0xFF, 0xFF, "Obtížný přístup k nemovité věci v odlehlých lokalitách"_cp, nullptr, NoOptions(), "Difficult access to real estate in remote locations"_cp, nullptr, NoOptions()},
    {27, 0xFFFFFFFFu, 1, 5, 0xFF, 0xFF, "Poloha nemovité věci v chráněném území"_cp, nullptr, NoOptions(), "The location of the property in the protected area"_cp, nullptr, NoOptions()},
    {28, 0xFFFFFFFFu, 1, 6, 0xFF, 0xFF, "Demograficky negativně zatížená lokalita"_cp, nullptr, NoOptions(), "Demographically negatively burdened locality"_cp, nullptr, NoOptions()},
    {29, Bits({0}), 1, 7, 0xFF, 0xFF, "Fyzická rizika související s klimatem"_cp, nullptr, NoOptions(), "Physical risks related to climate"_cp, nullptr, NoOptions()},
    {30, Bits({0}), 1, 8, 0xFF, 0xFF, "Fyzická rizika nesouvisející s klimatem"_cp, nullptr, NoOptions(), "Physical hazards not related to climate"_cp, nullptr, NoOptions()},
    {31, Bits({0}), 1, 9, 0xFF, 0xFF, "Azbest nebo jiné vysoce škodlivé látky mezi stavebními materiály"_cp, nullptr, NoOptions(), "Asbestos or other highly harmful substances among the construction materials"_cp, nullptr, NoOptions()},
    {32, Bits({0}), 1, 10, 0xFF, 0xFF, "Nebezpečná kontaminace v půdě na staveništi"_cp, nullptr, NoOptions(), "Hazardous contamination in soil at construction site"_cp, nullptr, NoOptions()},
    {33, Bits({0}), 1, 11, 0xFF, 0xFF, "Znečištění ovzduší/emise hluku nad povolenou míru danou normami pro oblast"_cp, nullptr, NoOptions(), "Air pollution/noise emission above the permitted level given by the standards for the area"_cp, nullptr, NoOptions()},
    {34, 0xFFFFFFFFu, 2, 0, 0xFF, 0xFF, nullptr, nullptr, Options(kRow34Cz), nullptr, nullptr, Options(kRow34En)},
    {35, 0xFFFFFFFFu, 2, 1, 0xFF, 0xFF, "Předkupní právo"_cp, nullptr, NoOptions(), "Right of pre-emption"_cp, nullptr, NoOptions()},
    {36, 0xFFFFFFFFu, 2, 2, 0xFF, 0xFF, "Zástavní právo / podzástavní právo (včetně budoucího)"_cp, nullptr, NoOptions(), "Lien / sub-pledge right (including future)"_cp, nullptr, NoOptions()},
    {37, 0xFFFFFFFFu, 2, 3, 0xFF, 0xFF, "Poznámky k osobě a k nemovité věci - exekuce, konkurs apod."_cp, nullptr, NoOptions(), "Notes on the person and the immovable property - foreclosure, bankruptcy, etc."_cp, nullptr, NoOptions()},
    {38, 0xFFFFFFFFu, 2, 4, 0xFF, 0xFF, "Ochranné pásmo"_cp, nullptr, NoOptions(), "The protection zone"_cp, nullptr, NoOptions()},
    {39, 0xFFFFFFFFu, 2, 5, 0xFF, 0xFF, "Riziko spojené s napojením na inženýrské sítě a energetické zdroje"_cp, nullptr, NoOptions(), "Risk associated with connection to utility networks and energy sources"_cp, nullptr, NoOptions()},
    {40, 0xFFFFFFFFu, 2, 7, 0xFF, 0xFF, "Zajišťovací převod práva"_cp, nullptr, NoOptions(), "Security Transfer Rights"_cp, nullptr, NoOptions()},
    {41, 0xFFFFFFFFu, 2, 8, 0xFF, 0xFF, "Právo stavby"_cp, nullptr, NoOptions(), "Construction Right"_cp, nullptr, NoOptions()},
    {42, 0xFFFFFFFFu, 2, 9, 0xFF, 0xFF, "Nezbytná cesta"_cp, nullptr, NoOptions(), "Necessary way"_cp, nullptr, NoOptions()},
    {43, 0xFFFFFFFFu, 2, 10, 0xFF, 0xFF, "Přednostní pořadí pro jiné právo"_cp, nullptr, NoOptions(), "Priority order for other Right"_cp, nullptr, NoOptions()},
    {44, 0xFFFFFFFFu, 2, 11, 0xFF, 0xFF, "Historická zástavní práva převzatá do KN"_cp, nullptr, NoOptions(), "Historical liens taken over in the real estate register"_cp, nullptr, NoOptions()},
    {45, 0xFFFFFFFFu, 2, 12, 0xFF, 0xFF, "Výměnek / Budoucí výměnek"_cp, nullptr, NoOptions(), "Exchange / Future exchange"_cp, nullptr, NoOptions()},
    {46, 0xFFFFFFFFu, 2, 6, 0xFF, 0xFF, "Ostatní právní omezení"_cp, nullptr, NoOptions(), "Other legal restrictions"_cp, nullptr, NoOptions()},
    {47, 0xFFFFFFFFu, 3, 0, 0x02, 0xFF, nullptr, nullptr, Options(kRow47Cz), nullptr, nullptr, Options(kRow47En)},
    {48, 0xFFFFFFFFu, 3, 0, 0x05, 0xFF, nullptr, nullptr, Options(kRow48Cz), nullptr, nullptr, Options(kRow48En)},
    {49, 0xFFFFFFFFu, 3, 1, 0x0B, 0xFF, "Nemovitá věc vykazuje viditelné technické vady omezující její další životnost"_cp, nullptr, NoOptions(), "Real estate shows visible technical defects limiting its further life"_cp, nullptr, NoOptions()},
    {50, 0xFFFFFFFFu, 3, 2, 0x0B, 0xFF, "Stavby dlouhou dobu neužívané"_cp, nullptr, NoOptions(), "Buildings not used for a long time"_cp, nullptr, NoOptions()},
    {51, 0xFFFFFFFFu, 3, 3, 0x0B, 0xFF, "Stavby dlouhou dobu rozestavěné"_cp, nullptr, NoOptions(), "Buildings under construction for a long time"_cp, nullptr, NoOptions()},
    {52, 0xFFFFFFFFu, 3, 5, 0x0B, 0xFF, "Stavby kapacitně předimenzované"_cp, nullptr, NoOptions(), "Stavby kapacitně předimenzované"_cp, nullptr, NoOptions()},
    {53, 0xFFFFFFFFu, 3, 7, 0xFF, 0xFF, "Výhrada vlastnického práva"_cp, nullptr, NoOptions(), "Reservation of Ownership Rights"_cp, nullptr, NoOptions()},
    {54, 0xFFFFFFFFu, 3, 8, 0xFF, 0xFF, "Výhrada zpětné koupě"_cp, nullptr, NoOptions(), "Buy back reservation"_cp, nullptr, NoOptions()},
    {55, 0xFFFFFFFFu, 3, 9, 0xFF, 0xFF, "Výhrada zpětného prodeje"_cp, nullptr, NoOptions(), "Resale Disclaimer"_cp, nullptr, NoOptions()},
    {56, 0xFFFFFFFFu, 3, 10, 0xFF, 0xFF, "Koupě na zkoušku"_cp, nullptr, NoOptions(), "Trial purchase"_cp, nullptr, NoOptions()},
    {57, 0xFFFFFFFFu, 3, 11, 0xFF, 0xFF, "Výhrada lepšího kupce"_cp, nullptr, NoOptions(), "Better buyer's reservation"_cp, nullptr, NoOptions()},
    {58, 0xFFFFFFFFu, 3, 12, 0xFF, 0xFF, "Vzdání se náhrady škody na pozemku"_cp, nullptr, NoOptions(), "Waiver of compensation for damage to lands"_cp, nullptr, NoOptions()},
    {59, 0xFFFFFFFFu, 3, 13, 0x0B, 0xFF, "Zákaznická základna"_cp, nullptr, NoOptions(), "Customer base"_cp, nullptr, NoOptions()},
    {60, 0xFFFFFFFFu, 3, 14, 0xFF, 0xFF, "Podzemní stavba se samostatným účelovým určením"_cp, nullptr, NoOptions(), "Underground building with a separate purpose"_cp, nullptr, NoOptions()},
    {61, 0xFFFFFFFFu, 3, 15, 0x0B, 0xFF, "Výhrada, že upevněný stroj není součástí nemovitosti"_cp, nullptr, NoOptions(), "The proviso that the fixed machine is not part of the real estate"_cp, nullptr, NoOptions()},
    {62, 0xFFFFFFFFu, 3, 16, 0xFF, 0xFF, "Omezení při hospodaření a nakládání s nemovitou věcí v souvislosti s poskytnutím podpory z veřejných prostředků"_cp, nullptr, NoOptions(), "Restrictions on the management and handling of real estate in connection with the provision of support from public funds"_cp, nullptr, NoOptions()},
    {63, 0xFFFFFFFFu, 3, 17, 0xFF, 0xFF, "Zákaz zcizení nebo zatížení"_cp, nullptr, NoOptions(), "Prohibition of theft or encumbrance"_cp, nullptr, NoOptions()},
};


// Makes null and empty compare equal, as a table may use either for a missing no-risk text. It
// also avoids building a std::string from a null pointer, which is undefined.
std::string Text(const char* text) { return text ? text : ""; }

// Checks one row in one language; an empty options span means that the row is worded by texts. A
// fatal assertion returns from this function alone, so the caller still goes on to the other
// language and the remaining rows.
void ExpectWording(const RiskDefinition& definition, const char* risk, const char* noRisk,
                   TranscribedOptions options) {
  if (options.empty()) {
    // EXPECT_STREQ accepts two null pointers as equal, so without this a copied row with neither
    // text nor answers would match a table row that is just as empty.
    ASSERT_NE(definition.riskText, nullptr);
    EXPECT_STREQ(definition.riskText, risk);
    EXPECT_EQ(Text(definition.noRiskText), Text(noRisk));
    EXPECT_EQ(definition.options, nullptr);
    return;
  }
  EXPECT_EQ(definition.riskText, nullptr);
  EXPECT_EQ(definition.noRiskText, nullptr);
  ASSERT_NE(definition.options, nullptr);
  std::size_t count = 0;
  for (const RiskOption* option = definition.options; option->bit; ++option, ++count) {
    // Has to come before the indexing below, since a table list longer than the copy would
    // otherwise read past the span. With five answers copied, a sixth table entry arrives with
    // count 5 and stops here.
    ASSERT_LT(count, options.size());
    SCOPED_TRACE(count);
    EXPECT_EQ(option->bit, options[count].bit);
    EXPECT_STREQ(option->text, options[count].text);
    EXPECT_EQ(option->isRisk, options[count].isRisk);
  }
  // Catches a table list that is shorter than the copy, which the loop alone would pass: four
  // entries against five leave count at 4.
  EXPECT_EQ(count, options.size());
}

TEST(RiskDefinitionTables, EveryRowIsAsTheMethodologiesListIt) {
  // Fatal because the loop indexes both tables by the copied row numbers, 0 to 63. A row added to
  // the program also fails here until the copy has it.
  ASSERT_EQ(std::size(kTranscribedRows), kRiskDefinitionRows);
  const auto czech = CzechRiskDefinitions();
  const auto english = EnglishRiskDefinitions();
  for (const TranscribedRow& expected : kTranscribedRows) {
    SCOPED_TRACE(expected.row);
    for (const RiskDefinition* definition : {&czech[expected.row], &english[expected.row]}) {
      EXPECT_EQ(definition->methodologyMask, expected.methodologies);
      EXPECT_EQ(int(definition->category), int(expected.category));
      EXPECT_EQ(int(definition->item), int(expected.item));
      EXPECT_EQ(int(definition->propertyKindMask), int(expected.kinds));
      EXPECT_EQ(int(definition->buildingClassMask), int(expected.classes));
    }
    {
      SCOPED_TRACE("Czech");
      ExpectWording(czech[expected.row], expected.czechRisk, expected.czechNoRisk, expected.czechOptions);
    }
    {
      SCOPED_TRACE("English");
      ExpectWording(english[expected.row], expected.englishRisk, expected.englishNoRisk, expected.englishOptions);
    }
  }
}

TEST(RiskDefinitionTables, ShipOnlyOptionsStatementsAndPairs) {
  std::vector<TKXString> texts;
  for (const auto table : {CzechRiskDefinitions(), EnglishRiskDefinitions()}) {
    for (const RiskDefinition& definition : table) {
      const RiskDefinitionKind kind = RiskDefinitionTexts(definition, texts);
      // Among the kinds left out are rdkNone, a row with nothing to say, and rdkNoRiskOnly, a row
      // that words just the absence of a risk. Neither could ever give a risk text.
      EXPECT_TRUE(kind == rdkStatement || kind == rdkPair || kind == rdkOptions) << int(kind);
      // Every item's mark lies inside its category's array and its count.
      ASSERT_LT(definition.category, kRiskCategoryCount);
      // The fatal check above keeps this index in range. The item must lie below the count because
      // StoredRiskMark gives 0 for positions outside it, so such a row could never be marked.
      EXPECT_LT(definition.item, RiskCategories()[definition.category].itemCount);
    }
  }
  // The flood risk of the bits 5 and 6 keeps its Czech answers in the English table.
  EXPECT_EQ(EnglishRiskDefinitions()[18].options, CzechRiskDefinitions()[18].options);
}

// The stored name is the key by which marks are found, as in "Rizika pravo.#0" for item 0, so a
// changed letter would lose the marks already stored. The order of the entries is the category id.
TEST(RiskDefinitionTables, CategoriesNameTheirArraysAndLists) {
  struct Expected {
    const char* stored;
    const char* list;
    const char* result;
    // One more than the highest item used in the category: 16, 14, 12 and 17 give 17, 15, 13 and
    // 18. It is not the number of rows, since some items have several rows and others none, such
    // as item 4 of category 3.
    std::uint8_t count;
  };
  const Expected expected[] = {
      {"Rizika pravo", "Rizika pravo seznam", "Rizika pravo result", 17},
      {"Rizika misto", "Rizika misto seznam", "Rizika misto result", 15},
      {"Rizika bremeno", "Rizika bremeno seznam", "Rizika bremeno result", 13},
      {"Rizika stav", "Rizika stav seznam", "Rizika stav result", 18},
  };
  const RiskCategory* categories = RiskCategories();
  for (std::uint8_t id = 0; id < kRiskCategoryCount; ++id) {
    SCOPED_TRACE(int(id));
    EXPECT_EQ(categories[id].id, id);
    EXPECT_STREQ(categories[id].storedArray, expected[id].stored);
    EXPECT_STREQ(categories[id].reportList, expected[id].list);
    EXPECT_STREQ(categories[id].resultItem, expected[id].result);
    EXPECT_EQ(categories[id].firstItem, 0);
    EXPECT_EQ(categories[id].itemCount, expected[id].count);
    EXPECT_LE(categories[id].itemCount, kRiskMarksPerCategory);
    EXPECT_EQ(FindRiskCategory(id), &categories[id]);
  }
  // The entry after the last category closes the array. It has an id of its own, yet looking that
  // id up must give null, or a caller would get an entry whose names are null.
  EXPECT_EQ(categories[4].id, 4);
  EXPECT_EQ(categories[4].storedArray, nullptr);
  EXPECT_EQ(categories[4].reportList, nullptr);
  EXPECT_EQ(FindRiskCategory(4), nullptr);
  EXPECT_EQ(FindRiskCategory(255), nullptr);
}

// The third entry leaves riskBit at its default, which has to mean no bit at all and not bit 0, or
// code 13 would share the risks of code 11.
constexpr TBankMethodology kRiskEntries[] = {
    {.code = 11, .name = "Bit 0", .riskBit = 0},
    {.code = 12, .name = "Bit 20", .riskBit = 20},
    {.code = 13, .name = "No risks"},
};
// Lists the first code again with a bit that is never read.
constexpr TBankMethodology kRiskAgainEntries[] = {{.code = 11, .name = "Bit 5", .riskBit = 5}};
const TBankDescription kRiskBank{"risks", 1, kRiskEntries};
const TBankDescription kRiskAgainBank{"again", 7, kRiskAgainEntries};

// The order of the banks matters: kRiskBank comes first, so code 11 gets bit 0 and the mask 1.
// With the banks swapped, bit 5 would give 32.
TEST(RiskDefinitionTables, MasksFollowTheMethodologyKindAndClass) {
  ScopedBankRegistry banks{&kRiskBank, &kRiskAgainBank};
  // The first entry of a code gives its bit; a code without a bit, or without an entry of its own
  // although its group has a bank, has no risks at all.
  const std::pair<std::uint16_t, int> methodologies[] = {{11, 0}, {12, 20}, {13, -1}, {15, -1}, {0, -1}, {65535, -1}};
  // Here -1 stands for no bit and is tested before the shift, since shifting by a negative number
  // is undefined. Bit 20 gives 0x100000.
  for (const auto& [code, bit] : methodologies)
    EXPECT_EQ(MethodologyRiskMask(code), bit < 0 ? 0u : 1u << bit) << code;
  // The kind's bit is its distance from 1001, so 1004 gives 1 << 3 = 0x08. The neighbours 1000 and
  // 1005 give 0, which shares no bit even with a row of 0xFF. Building classes work the same way,
  // counted from 1.
  EXPECT_EQ(PropertyKindRiskMask(1001), 0x01);
  EXPECT_EQ(PropertyKindRiskMask(1002), 0x02);
  EXPECT_EQ(PropertyKindRiskMask(1003), 0x04);
  EXPECT_EQ(PropertyKindRiskMask(1004), 0x08);
  EXPECT_EQ(PropertyKindRiskMask(1000), 0);
  EXPECT_EQ(PropertyKindRiskMask(1005), 0);
  EXPECT_EQ(BuildingClassRiskMask(0), 0);
  EXPECT_EQ(BuildingClassRiskMask(1), 0x01);
  EXPECT_EQ(BuildingClassRiskMask(2), 0x02);
  EXPECT_EQ(BuildingClassRiskMask(3), 0x04);
  EXPECT_EQ(BuildingClassRiskMask(4), 0);
  EXPECT_EQ(RiskDefinitionMasks(nullptr).methodology, 0u);
}

// A null risk text means none, whatever the other text says. With a risk text present, a null or
// empty no-risk text gives a statement. An empty risk text beside a real no-risk text gives
// rdkNoRiskOnly, while two empty texts still make a statement.
TEST(RiskDefinitionTables, KindsFollowNullAndEmptyTexts) {
  struct Case {
    const char* risk;
    const char* noRisk;
    RiskDefinitionKind kind;
    // Index 0 words the absence of the risk and index 1 its presence. A statement keeps an empty
    // entry at index 0 so that the risk stays at index 1.
    std::vector<std::string> texts;
  };
  const RiskOption options[] = {{1, "a", 0}, {2, "b", 1}, {0, nullptr, 0}};
  const Case cases[] = {
      {nullptr, nullptr, rdkNone, {}},
      {nullptr, "ne", rdkNone, {}},
      {"ano", nullptr, rdkStatement, {"", "ano"}},
      {"ano", "", rdkStatement, {"", "ano"}},
      {"", "", rdkStatement, {"", ""}},
      {"ano", "ne", rdkPair, {"ne", "ano"}},
      {"", "ne", rdkNoRiskOnly, {"ne"}},
  };
  // Starts with a leftover entry and is shared by the cases, which shows that a call replaces the
  // contents: the first case expects an empty list.
  std::vector<TKXString> texts{TKXString("old")};
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.risk) + "/" + Text(c.noRisk));
    const RiskDefinition definition{1, 0, 0, 1, 1, c.risk, c.noRisk, nullptr};
    EXPECT_EQ(RiskDefinitionTexts(definition, texts), c.kind);
    std::vector<std::string> got;
    for (const TKXString& text : texts) got.emplace_back(text.c_str());
    EXPECT_EQ(got, c.texts);
  }
  const RiskDefinition choice{1, 0, 0, 1, 1, nullptr, nullptr, options};
  EXPECT_EQ(RiskDefinitionTexts(choice, texts), rdkOptions);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], "b");
}

}  // namespace
