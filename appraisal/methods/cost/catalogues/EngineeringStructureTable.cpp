/*
 * Holds the fixed catalogue of engineering structures: for each structure type its texts, a list
 * of objects, a list of constructions and, for some types, a price for each pair of the two. The
 * item lists end with a kIngEnd entry, and so does the table of types that ties them together. The
 * price arrays have no end mark, so their length must be the number of objects times the number of
 * constructions. IngTypTable is the one way in from outside; everything else is constant data
 * private to this unit.
 */
#include "appraisal/methods/cost/catalogues/EngineeringStructures.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The types whose prices the program does not ship.
constexpr std::span<const std::uint32_t> kIngPricesMissing;

// The number in the array names is the type's code in kIngTypes, not the number printed in its
// title. In each list the item codes run from 1 without a gap, so an item's code minus 1 is its
// position; a new item belongs just before the end entry. Texts with Czech letters need the _cp
// suffix, while plain ASCII ones read the same in code page 1250 and do without.
constexpr IngItem kIngObjects1[] = {
    {1, "Věže chladící a odplynovače"_cp},
    {2, "Zásobníky věžové (sila)"_cp},
    {3, "Komíny vysoké a kouřové kanály"_cp},
    {kIngEnd, nullptr},
};
// These five constructions are the columns of kIngPrices1 and the three objects its rows, 15
// prices in all. The price of object 2 with construction 3 is at (2 - 1) * 5 + (3 - 1) = 7, which
// is 3243. A 0 still fills its place, so the prices after it keep their positions. Adding a
// construction therefore means adding a price to every row, not just to the end.
constexpr IngItem kIngConstructions1[] = {
    {1, "zděná z cihel, tvárnic nebo bloků"_cp},
    {2, "monolitická betonová tyčová"_cp},
    {3, "monolitická betonová plošná"_cp},
    {4, "kovová"_cp},
    {5, "z jiných materiálů"_cp},
    {kIngEnd, nullptr},
};
// By object, one price per construction.
constexpr std::uint32_t kIngPrices1[] = {
    0, 0, 3467, 3150, 6141,
    1410, 1428, 3243, 2177, 0,
    1670, 0, 4142, 0, 0,
};

// With eight constructions to these four objects, a price array laid out like kIngPrices1 would
// need 32 values.
constexpr IngItem kIngObjects2[] = {
    {1, "Nádrže a jímky pozemních čistíren odpadních vod"_cp},
    {2, "Nádrže pozemní mimo nádrží odpadních vod"_cp},
    {3, "Zásobníky a jámy pozemní (mimo zemědělství)"_cp},
    {4, "Zásobníky a jámy pozemní pro zemědělství"_cp},
    {kIngEnd, nullptr},
};
// Construction codes have a meaning only within their own type: metal is 6 here but 4 in
// kIngConstructions1, so a stored code must be read together with its type.
constexpr IngItem kIngConstructions2[] = {
    {1, "zděná z cihel, tvárnic, bloků"_cp},
    {2, "monolitická betonová tyčová"_cp},
    {3, "monolitická betonová plošná"_cp},
    {4, "montovaná z dílců betonových tyčových"_cp},
    {5, "montovaná z dílců betonových plošných"_cp},
    {6, "kovová"_cp},
    {7, "dřevěná na bázi dřevní hmoty"_cp},
    {8, "z jiných materiálů"_cp},
    {kIngEnd, nullptr},
};

// Type 26 is shown third, between types 2 and 3, which is why its lists stand here.
constexpr IngItem kIngObjects26[] = {
    {1, "Opěrné zdi"_cp},
    {kIngEnd, nullptr},
};
// The stone entry at 2 shifts the concrete ones: the monolithic slab form is 4 here and 3 in the
// lists of types 1 and 2.
constexpr IngItem kIngConstructions26[] = {
    {1, "zděná z cihel nebo z bloků"_cp},
    {2, "zděná z kamene"_cp},
    {3, "monolitická betonová tyčová"_cp},
    {4, "monolitická betonová plošná"_cp},
    {5, "montovaná z dílců betonových tyčových"_cp},
    {6, "montovaná z dílců betonových plošných"_cp},
    {7, "z jiných materiálů"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects3[] = {
    {1, "Mosty pozemních komunikací"_cp},
    {2, "Mosty drážních komunikací"_cp},
    {3, "Mosty průmyslové, lávky pro chodce"_cp},
    {kIngEnd, nullptr},
};
// The columns of kIngPrices3, five to each of the three bridge objects. Object 2 with construction
// 4 is at 1 * 5 + 3 = 8, which is 15497.
constexpr IngItem kIngConstructions3[] = {
    {1, "monolitická betonová nepředpjatá"_cp},
    {2, "monolitická betonová předpjatá"_cp},
    {3, "montovaná z dílců betonových nepředpjatých"_cp},
    {4, "montovaná z dílců betonových předpjatých"_cp},
    {5, "kovová"_cp},
    {kIngEnd, nullptr},
};
// By object, one price per construction.
constexpr std::uint32_t kIngPrices3[] = {
    14657, 18561, 16788, 17545, 22277,
    12693, 16429, 14256, 15497, 12008,
    10527, 14310, 12571, 8837, 9074,
};

constexpr IngItem kIngObjects4[] = {
    {1, "Komunikace pozemní(silnice)"_cp},
    {2, "Plochy charakteru pozemních komunikací"_cp},
    {kIngEnd, nullptr},
};
// The surfacing codes differ from those of type 6, though several texts agree: paved is 1 here and
// 3 there, and no surfacing is 6 here and 9 there.
constexpr IngItem kIngConstructions4[] = {
    {1, "dlážděný"_cp},
    {2, "monolitický betonový"_cp},
    {3, "montovaný betonový"_cp},
    {4, "z kameniva prolévaný živicí"_cp},
    {5, "z kameniva obalovaného živicí"_cp},
    {6, "bez krytu"},
    {kIngEnd, nullptr},
};

// A single object still needs its list and end entry, since the table record points to a list for
// both choices.
constexpr IngItem kIngObjects5[] = {
    {1, "Letištní plochy"_cp},
    {kIngEnd, nullptr},
};
// These entries have no common heading: the type's record holds null in that place.
constexpr IngItem kIngConstructions5[] = {
    {1, "TEVYCED tl. 14 cm"},
    {2, "prostá cement. deska štěrkopísek tl. 20 cm"_cp},
    {3, "prostá cement. deska geotextilie"_cp},
    {4, "prostá cement. deska rekonstrukce"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects6[] = {
    {1, "Úpravy území a samostatné zemní práce"_cp},
    {2, "Plochy pro tělovýchovu nekryté"_cp},
    {3, "Nástupiště a rampy"_cp},
    {kIngEnd, nullptr},
};
// Nine constructions to three objects make 27 pairs, the last row starting at position 18.
constexpr IngItem kIngConstructions6[] = {
    {1, "vegetační"_cp},
    {2, "z kameniva"},
    {3, "dlážděný"_cp},
    {4, "monolitický"_cp},
    {5, "montovaný betonový"_cp},
    {6, "z kameniva  - prolévaného živicí"_cp},
    {7, "z kameniva  - obalovaného živicí"_cp},
    {8, "z jiných materiálů - např. antuka"_cp},
    {9, "bez krytu"},
    {kIngEnd, nullptr},
};

// Seven objects and seven constructions make 49 pairs. Because the two counts are equal, swapping
// the object and the construction in a position would stay in range and pick a wrong pair: object
// 2 with construction 1 is at 7, object 1 with construction 2 at 1.
constexpr IngItem kIngObjects7[] = {
    {1, "Spodek drah kolejových"_cp},
    {2, "Svršek železničních kolejí na drahách celostátních"_cp},
    {3, "Svršek žel. kolejí stanič. na drahách celostátních"_cp},
    {4, "Svršek žel. vleček vč. zadlážděných, tramvaje (vč. výhybek)"_cp},
    {5, "Svršek drah kolejových ostatních, vlečky nezadlážděné"_cp},
    {6, "Svršek kolejí úzkorozchodných, vnitrozávodních zadlážděných"_cp},
    {7, "Svršek kolejí úzkorozchodných, vnitrozávodních nezadlážděných"_cp},
    {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions7[] = {
    {1, "pražce dřevěné"_cp},
    {2, "pražce ocelové"_cp},
    {3, "pražce betonové"_cp},
    {4, "desky podélné a prahy beton. monolitické"_cp},
    {5, "desky a podélné prahy montované betonové"_cp},
    {6, "vrstva kameniva zhutněná"_cp},
    {7, "ostatní"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects8[] = {
    {1, "Výhybky"_cp},
    {kIngEnd, nullptr},
};
// With one object, kIngPrices8 is a single row and the position is just the construction code
// minus 1: code 3 gives 310000. The prices are per piece, the unit in the type's record.
constexpr IngItem kIngConstructions8[] = {
    {1, "na celostátních drahách na traťových kolejích"_cp},
    {2, "na celostátních drahách na staničních kolejích"_cp},
    {3, "na železničních vlečkách"_cp},
    {4, "na kolejích úzkorozchodných"_cp},
    {5, "na kolejích tramvajových"_cp},
    {kIngEnd, nullptr},
};
// By object, one price per construction.
constexpr std::uint32_t kIngPrices8[] = {
    504000, 430000, 310000, 285000, 460000,
};

constexpr IngItem kIngObjects9[] = {
    {1, "Rozvody nadzemní el. proudu vč. kabelů"_cp},
    {2, "Vedení trolejová celostátních drah"_cp},
    {3, "Vedení trolejová městských drah"_cp},
    {4, "Vedení silnoproudá podzemní kabelová"_cp},
    {5, "Vedení slaboproudá podzemní kabelová"_cp},
    {6, "Dráhy visuté"_cp},
    {kIngEnd, nullptr},
};
// Two entries share a source line in this list, so the codes run across and then down.
constexpr IngItem kIngConstructions9[] = {
    {1, "v zemní rýze na upravený podklad"_cp},     {2, "v zemní rýze do tvárnicové tratě"_cp},
    {3, "nad zemí, na stožárech nebo sloupech"_cp}, {4, "nad zemí na rámové konstrukci"_cp},
    {5, "nad zemí na jiných podporách"_cp},         {kIngEnd, nullptr},
};

// Eight objects with five constructions make 40 pairs; object 8 with construction 5 is the last,
// at position 39.
constexpr IngItem kIngObjects10[] = {
    {1, "Tunely"},
    {2, "Štoly"_cp},
    {3, "Objekty podzemní halové"_cp},
    {4, "Objekty plošné podzemní"_cp},
    {5, "Šachty svislé, úklonné"_cp},
    {6, "Vrty"},
    {7, "Studny vodárenské"_cp},
    {8, "Tunely stanic"},
    {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions10[] = {
    {1, "hloubení z povrchu území"_cp},     {2, "ruční ražení"_cp}, {3, "ražení nemechanizovaným štítem"_cp},
    {4, "ražení mechanizovaným štítem"_cp}, {5, "vrtání"_cp},       {kIngEnd, nullptr},
};

// The diameters are the objects here and the materials the constructions. The numbers are padded
// to four places, so they line up and also sort by size when compared as text.
constexpr IngItem kIngObjects11[] = {
    {1, "  80 mm"}, {2, " 100 mm"}, {3, " 200 mm"}, {4, " 300 mm"}, {5, " 400 mm"},
    {6, " 600 mm"}, {7, " 800 mm"}, {8, "1000 mm"}, {9, "1200 mm"}, {kIngEnd, nullptr},
};
// The columns of kIngPrices11, four to each of the nine diameters, 36 prices in all. The 600 mm
// pipe is object 6, so with construction 4 its price is at 5 * 4 + 3 = 23, which is 8903.
constexpr IngItem kIngConstructions11[] = {
    {1, "z trub z plastických hmot"_cp}, {2, "z trub ocelových"_cp}, {3, "z trub litinových"_cp},
    {4, "z trub osinkocementových"_cp},  {kIngEnd, nullptr},
};
// By object, one price per construction.
constexpr std::uint32_t kIngPrices11[] = {
    1640, 1344, 1840, 0,
    2063, 1344, 2238, 2176,
    2877, 2166, 2939, 2859,
    4440, 3045, 4330, 4034,
    0, 4084, 4756, 5316,
    0, 5492, 7776, 8903,
    0, 9978, 12226, 0,
    0, 13821, 15920, 0,
    0, 18091, 20231, 0,
};

// The same diameter has another code than in type 11: 600 mm is 4 here and 6 there. The title of
// the chosen size therefore cannot be looked up in the other type's list by code.
constexpr IngItem kIngObjects12[] = {
    {1, " 300 mm"}, {2, " 400 mm"}, {3, " 500 mm"}, {4, " 600 mm"},  {5, " 800 mm"},     {6, "1000 mm"},
    {7, "1200 mm"}, {8, "1400 mm"}, {9, "1600 mm"}, {10, "2200 mm"}, {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions12[] = {
    {1, "z trub z plastických hmot"_cp}, {2, "z trub betonových"_cp}, {3, "z trub železobetonových"_cp},
    {4, "z trub kameninových"_cp},       {kIngEnd, nullptr},
};

// Codes 6 to 10 repeat the five layouts of codes 1 to 5 for long-distance lines, so a local layout
// and its long-distance form are 5 apart: 2 and 7 are the same duct.
constexpr IngItem kIngObjects13[] = {
    {1, "Podzemní vedení, dvojitý kanál žl + žl - místní"_cp},
    {2, "Podzemní vedení, dvojitý kanál žl + příklopový - místní"_cp},
    {3, "Podzemní vedení, společný kanál příklopový - místní"_cp},
    {4, "Pozemní vedení - místní"_cp},
    {5, "Nadzemní vedení - místní"_cp},
    {6, "Podzemní vedení, dvojitý kanál žl + žl - dálková"_cp},
    {7, "Podzemní vedení, dvojitý kanál žl + příklopový - dálková"_cp},
    {8, "Podzemní vedení, společný kanál příklopový - dálková"_cp},
    {9, "Pozemní vedení - dálková"_cp},
    {10, "Nadzemní vedení - dálková"_cp},
    {kIngEnd, nullptr},
};
// Here the pipe size is the construction and the layout the object, the other way round from types
// 11 and 12. Eleven sizes to ten layouts make 110 pairs.
constexpr IngItem kIngConstructions13[] = {
    {1, " 80/ 40"}, {2, "100/ 50"}, {3, "125/ 65"}, {4, "150/ 80"},  {5, "200/100"},  {6, "250/125"},
    {7, "300/125"}, {8, "350/150"}, {9, "400/150"}, {10, "500/200"}, {11, "600/250"}, {kIngEnd, nullptr},
};

// Laid out like type 13 but with four layouts, so the local and long-distance forms are 4 apart: 1
// pairs with 5, and 4 with 8.
constexpr IngItem kIngObjects14[] = {
    {1, "Podzemní vedení, příklopový kanál - místní"_cp},
    {2, "Podzemní vedení, žlabový systém - místní"_cp},
    {3, "Pozemní vedení - místní"_cp},
    {4, "Nadzemní vedení - místní"_cp},
    {5, "Podzemní vedení, příklopový kanál - dálková"_cp},
    {6, "Podzemní vedení, žlabový systém - dálková"_cp},
    {7, "Pozemní vedení - dálková"_cp},
    {8, "Nadzemní vedení - dálková"_cp},
    {kIngEnd, nullptr},
};
// As many entries as in type 13, but the sizes are written differently, so equal codes do not mean
// equal pipes.
constexpr IngItem kIngConstructions14[] = {
    {1, "2x 100"}, {2, "2x 150"}, {3, "2x 200"}, {4, "2x 300"},  {5, "2x 400"},  {6, "2x 500"},
    {7, "2x 600"}, {8, "2x 800"}, {9, "2x1000"}, {10, "2x1200"}, {11, "2x1400"}, {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects15[] = {
    {1, "KV 10kV 3x 50 až  90"_cp}, {2, "KV 10kV 3x120 až 150"_cp},
    {3, "KV 10kV 3x185 až 240"_cp}, {4, "KV 22kV 3x 95 až 150"_cp},
    {5, "KV 22kV 3x185"},           {6, "KV 35kV 3x 95 až 150"_cp},
    {7, "KV 35kV 3x185 až 240"_cp}, {kIngEnd, nullptr},
};
// Two conditions are folded into one code: the open-ground entries come first, then the built-up
// ones, each with one cable before two. Built-up with two cables is 2 + 2 = 4.
constexpr IngItem kIngConstructions15[] = {
    {1, "ve volném terénu, 1 kabel"_cp},
    {2, "ve volném terénu, 2 kabely"_cp},
    {3, "v zastavěném prostoru, 1 kabel"_cp},
    {4, "v zastavěném prostoru, 2 kabely"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects16[] = {
    {1, "parkovými do 4 m"_cp},
    {2, "uličními do 8 m"_cp},
    {3, "uličními přes 8 m"_cp},
    {kIngEnd, nullptr},
};
// The choice decides what the quantity counts: code 1 is priced per metre of line and code 2 per
// column. That is why the type's long unit text names both, while its short unit is just the
// metre.
constexpr IngItem kIngConstructions16[] = {
    {1, "za 1 m délky vedení (vč. podílu ceny sloupů)"_cp},
    {2, "za 1 kus sloupu (vč. podílu ceny kabelů)"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects17[] = {
    {1, "Drenáže odvodňovací"_cp},
    {2, "Příkopy a kanály odvodňovací otevřené a zakryté"_cp},
    {3, "Odvodnění ostatní"_cp},
    {4, "Rozvody závlahové podzemním potrubím"_cp},
    {5, "Rozvody závlahové zakrytými kanály"_cp},
    {kIngEnd, nullptr},
};
// Compared with type 18 this list also has concrete and stoneware pipes, which moves the later
// codes: fired clay is 5 here and 3 there.
constexpr IngItem kIngConstructions17[] = {
    {1, "z trub z plastické hmoty"_cp},
    {2, "z trub betonových"_cp},
    {3, "z trub kameninových"_cp},
    {4, "z trub osinkocementových"_cp},
    {5, "z trub z pálené hlíny"_cp},
    {6, "bez potrubí"_cp},
    {kIngEnd, nullptr},
};

// The first two objects read the same as in type 17, but this type is measured in hectares and
// that one in metres, so a quantity does not carry over between them.
constexpr IngItem kIngObjects18[] = {
    {1, "Drenáže odvodňovací"_cp},
    {2, "Příkopy a kanály odvodňovací otevřené a zakryté"_cp},
    {3, "Závlahy - rozvody závlahovým podzemním potrubím"_cp},
    {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions18[] = {
    {1, "z trub z plastické hmoty"_cp},
    {2, "z trub osinkocementových"_cp},
    {3, "z trub z pálené hlíny"_cp},
    {4, "bez potrubí"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects19[] = {
    {1, "Hráze, jezy, stupně"_cp},
    {2, "Hráze přehradní zemní, kamenité a smíšené"_cp},
    {3, "Hráze ochranné"_cp},
    {4, "Hráze rybníků a hospodářských nádrží"_cp},
    {5, "Ostatní"_cp},
    {kIngEnd, nullptr},
};
// Two constructions to five objects give ten pairs, with object 5 at positions 8 and 9.
constexpr IngItem kIngConstructions19[] = {
    {1, "ze zemin"},
    {2, "z kamene, kameniva"},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects20[] = {
    {1, "Nádrže na tocích"_cp},
    {2, "Úpravy vodních toků"_cp},
    {3, "Kanály (mimo pro odvodnění a závlahy)"_cp},
    {kIngEnd, nullptr},
};
// Seven constructions to three objects give 21 pairs; the last entry for object 1 is at position 6
// and the first for object 2 at 7.
constexpr IngItem kIngConstructions20[] = {
    {1, "ze zemin a kameniva stabil."}, {2, "z kamene, kameniva"}, {3, "monolitické betonové"_cp},
    {4, "montované betonové"_cp},       {5, "vegetací"_cp},        {6, "bez opevnění"_cp},
    {7, "z jiných materiálů"_cp},       {kIngEnd, nullptr},
};

// These fourteen sizes recur in types 22 and 24 under the same codes, but as separate arrays, so a
// change to one does not reach the others.
constexpr IngItem kIngObjects21[] = {
    {1, " 50 mm"},  {2, " 63 mm"},  {3, " 65 mm"},  {4, " 80 mm"},  {5, " 90 mm"},
    {6, "100 mm"},  {7, "110 mm"},  {8, "125 mm"},  {9, "150 mm"},  {10, "160 mm"},
    {11, "200 mm"}, {12, "225 mm"}, {13, "250 mm"}, {14, "300 mm"}, {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions21[] = {
    {1, "z trub ocelových"_cp},
    {2, "z trub plastových"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects22[] = {
    {1, " 50 mm"},  {2, " 63 mm"},  {3, " 65 mm"},  {4, " 80 mm"},  {5, " 90 mm"},
    {6, "100 mm"},  {7, "110 mm"},  {8, "125 mm"},  {9, "150 mm"},  {10, "160 mm"},
    {11, "200 mm"}, {12, "225 mm"}, {13, "250 mm"}, {14, "300 mm"}, {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions22[] = {
    {1, "z trub ocelových"_cp},
    {2, "z trub plastových"_cp},
    {kIngEnd, nullptr},
};

// Only nine sizes, so the codes part from those of the other gas pipelines: 100 mm is 4 here and 6
// in types 21, 22 and 24.
constexpr IngItem kIngObjects23[] = {
    {1, " 50 mm"}, {2, " 65 mm"}, {3, " 80 mm"}, {4, "100 mm"}, {5, "125 mm"},
    {6, "150 mm"}, {7, "200 mm"}, {8, "250 mm"}, {9, "300 mm"}, {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions23[] = {
    {1, "z trub ocelových"_cp},
    {2, "z trub plastových"_cp},
    {kIngEnd, nullptr},
};

// Back to fourteen sizes, although type 23 is also high-pressure: 300 mm is 14 here and 9 there.
constexpr IngItem kIngObjects24[] = {
    {1, " 50 mm"},  {2, " 63 mm"},  {3, " 65 mm"},  {4, " 80 mm"},  {5, " 90 mm"},
    {6, "100 mm"},  {7, "110 mm"},  {8, "125 mm"},  {9, "150 mm"},  {10, "160 mm"},
    {11, "200 mm"}, {12, "225 mm"}, {13, "250 mm"}, {14, "300 mm"}, {kIngEnd, nullptr},
};
constexpr IngItem kIngConstructions24[] = {
    {1, "z trub ocelových"_cp},
    {2, "z trub plastových"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects25[] = {
    {1, "Regulační stanice"_cp},
    {kIngEnd, nullptr},
};
// The text of each entry joins the pressure levels, the station size and the numbers of reduction
// steps and lines. Entries can differ in a single part, as 8 and 10 do in the steps (1 and 2), so
// they must be told apart by code.
constexpr IngItem kIngConstructions25[] = {
    {1, "STL - NTL, RS  400, 1 red. stupeň, 1 red. řada"_cp},
    {2, "STL - NTL, RS 1200, 2 red. stupně, 1 red. řada"_cp},
    {3, "STL - NTL, RS 2000, 2 red. stupně, 1 red. řada"_cp},
    {4, "STL - NTL, RS 3000, 2 red. stupně, 1 red. řada"_cp},
    {5, "VTL - STL, RS  200, 1 red. stupeň, 1 red. řada"_cp},
    {6, "VTL - STL, RS  200, 2 red. stupně, 1 red. řada"_cp},
    {7, "VTL - STL, RS  500, 1 red. stupeň, 1 red. řada"_cp},
    {8, "VTL - STL, RS 1200, 1 red. stupeň, 2 red. řady"_cp},
    {9, "VTL - STL, RS 1200, 2 red. stupně, 1 red. řada"_cp},
    {10, "VTL - STL, RS 1200, 2 red. stupně, 2 red. řady"_cp},
    {11, "VTL - STL, RS 2000, 2 red. stupně, 1 red. řada"_cp},
    {12, "VTL - STL, RS 2000, 2 red. stupně, 2 red. řady"_cp},
    {13, "VTL - STL, RS 3000, 2 red. stupně, 1 red. řada"_cp},
    {14, "VTL - STL, RS 3000, 2 red. stupně, 2 red. řady"_cp},
    {kIngEnd, nullptr},
};

constexpr IngItem kIngObjects27[] = {
    {1, "Stožárová trafostanice VN/NN jednosloupová, Betonový sloup EPV "_cp},
    {2, "Stožárová trafostanice VN/NN dvousloupová, Betonový sloup EPV"_cp},
    {3, "Kobková trafostanice, Transformátor olejový"_cp},
    {kIngEnd, nullptr},
};
// Four ratings to three objects make twelve pairs; object 3 with the 400 kVA rating is the last,
// at position 11.
constexpr IngItem kIngConstructions27[] = {
    {1, "100 kVA"}, {2, "160 kVA"}, {3, "250 kVA"}, {4, "400 kVA"}, {kIngEnd, nullptr},
};

// Each record holds the code, title, short and long unit, the headings of the two choices, their
// lists and the prices. The records stand in title order, so a code is not a dependable index:
// code 1 is at position 0 and code 26 at 2. Finding a type means comparing codes up to kIngEnd.
// The second heading is null for types 5, 8, 15 and 16, and an empty price span marks a type
// without prices; both need a check before use. The braces with \super are RTF superscripts.
constexpr IngTypRecord kIngTypes[] = {
    {1, " 1.  Věže, stožáry, komíny, odplynovače"_cp, "m{\\super 3}", "m{\\super 3} obestavěného prostoru"_cp, "Objekt",
     "druh svislé nosné konstrukce"_cp, kIngObjects1, kIngConstructions1, kIngPrices1},
    {2, " 2.  Nádrže, jímky čistíren, zásobníky, jámy"_cp, "m{\\super 3}", "m{\\super 3} obestavěného prostoru"_cp,
     "Objekt", "druh vodorovné nosné konstrukce"_cp, kIngObjects2, kIngConstructions2, kIngPricesMissing},
    {26, " 3.  Opěrné zdi"_cp, "m{\\super 3}", "m{\\super 3} obestavěného prostoru"_cp, "Objekt",
     "druh svislé konstrukce"_cp, kIngObjects26, kIngConstructions26, kIngPricesMissing},
    {3, " 4.  Mosty", "m{\\super 2}", "m{\\super 2} plochy mostovky", "Objekt", "druh vodorovné nosné konstrukce"_cp,
     kIngObjects3, kIngConstructions3, kIngPrices3},
    {4, " 5.  Komunikace pozemní"_cp, "m{\\super 2}", "m{\\super 2} plochy komunikace", "Objekt",
     "materiálová konstrukce krytu"_cp, kIngObjects4, kIngConstructions4, kIngPricesMissing},
    {5, " 6.  Letiště"_cp, "m{\\super 2}", "m{\\super 2} plochy letiště"_cp, "Objekt", nullptr, kIngObjects5,
     kIngConstructions5, kIngPricesMissing},
    {6, " 7.  Plochy a úpravy území"_cp, "m{\\super 2}", "m{\\super 2} plochy upravené, zastavěné"_cp, "Objekt",
     "materiálová konstrukce krytu"_cp, kIngObjects6, kIngConstructions6, kIngPricesMissing},
    {7, " 8.  Dráhy kolejové"_cp, "m", "m trasy", "Objekt", "pražce nebo jiné podpěry"_cp, kIngObjects7,
     kIngConstructions7, kIngPricesMissing},
    {8, " 9.  Výhybky"_cp, "ks", "ks", "Objekt", nullptr, kIngObjects8, kIngConstructions8, kIngPrices8},
    {9, "10.  Vedení elektrická pro dráhy a dráhy visuté"_cp, "m", "m délky"_cp, "Objekt", "umístění vedení"_cp,
     kIngObjects9, kIngConstructions9, kIngPricesMissing},
    {10, "11.  Objekty podzemní mimo důlní"_cp, "m{\\super 3}", "m{\\super 3} obestavěného prostoru"_cp, "Objekt",
     "způsob rozpojování"_cp, kIngObjects10, kIngConstructions10, kIngPricesMissing},
    {11, "12.  Vodovody trubní"_cp, "m", "m", "Profil potrubí DN v mm"_cp, "materiál potrubí"_cp, kIngObjects11,
     kIngConstructions11, kIngPrices11},
    {12, "13.  Kanalizace trubní"_cp, "m", "m", "Profil potrubí DN v mm"_cp, "materiál potrubí"_cp, kIngObjects12,
     kIngConstructions12, kIngPricesMissing},
    {13, "14.  Parovody trubní, ocelové potrubí (vč. stavební části)"_cp, "m", "m délky"_cp,
     "Objekt a způsob vedení"_cp, "jmenovitá světlost potrubí DN"_cp, kIngObjects13, kIngConstructions13,
     kIngPricesMissing},
    {14, "15.  Teplovody trubní, ocelové potrubí (vč. stavební části)"_cp, "m", "m délky"_cp,
     "Objekt a způsob vedení"_cp, "jmenovitá světlost potrubí DN"_cp, kIngObjects14, kIngConstructions14,
     kIngPricesMissing},
    {15, "16a. Vedení elektrické - silnoproudé rozvody"_cp, "m", "m délky"_cp, "Objekt", nullptr, kIngObjects15,
     kIngConstructions15, kIngPricesMissing},
    {16, "16b. Vedení elektrické - sítě osvětlovací nízkého napětí"_cp, "m", "m (nebo ks)",
     "Sítě kabelové se sloupy"_cp, nullptr, kIngObjects16, kIngConstructions16, kIngPricesMissing},
    {17, "17a. Hydromeliorace - Ceny za 1 m délky"_cp, "m", "m délky"_cp, "Objekt", "potrubí"_cp, kIngObjects17,
     kIngConstructions17, kIngPricesMissing},
    {18, "17b. Hydromeliorace - Ceny za 1 ha", "ha", "ha", "Objekt", "potrubí"_cp, kIngObjects18, kIngConstructions18,
     kIngPricesMissing},
    {19, "18.  Hráze a objekty na tocích"_cp, "m{\\super 3}", "m{\\super 3} objemu hráze"_cp, "Objekt",
     "hlavní svislá konstrukce"_cp, kIngObjects19, kIngConstructions19, kIngPricesMissing},
    {20, "19.  Nádrže na tocích, úpravy toku a kanály"_cp, "m", "m délky (m{\\super 2} upravené plochy)"_cp, "Objekt",
     "opevnění břehů a dna"_cp, kIngObjects20, kIngConstructions20, kIngPricesMissing},
    {21, "20.  Plynovody nízkotlaké a středotlaké - volný terén"_cp, "m", "m délky"_cp, "Profil potrubí DN v mm"_cp,
     "materiál potrubí"_cp, kIngObjects21, kIngConstructions21, kIngPricesMissing},
    {22, "21.  Plynovody nízkotlaké a středotlaké"_cp, "m", "m délky"_cp, "Profil potrubí DN v mm"_cp,
     "materiál potrubí"_cp, kIngObjects22, kIngConstructions22, kIngPricesMissing},
    {23, "22.  Plynovody vysokotlaké - volný terén"_cp, "m", "m délky"_cp, "Profil potrubí DN v mm"_cp,
     "materiál potrubí"_cp, kIngObjects23, kIngConstructions23, kIngPricesMissing},
    {24, "23.  Plynovody vysokotlaké"_cp, "m", "m délky"_cp, "Profil potrubí DN v mm"_cp, "materiál potrubí"_cp,
     kIngObjects24, kIngConstructions24, kIngPricesMissing},
    {25, "24.  Regulační stanice plynu"_cp, "ks", "ks", "Objekt", "označení"_cp, kIngObjects25, kIngConstructions25,
     kIngPricesMissing},
    {27, "25.  Trafostanice", "ks", "ks", "Objekt", "označení"_cp, kIngObjects27, kIngConstructions27,
     kIngPricesMissing},
    {kIngEnd, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kIngPricesMissing},
};

}  // namespace

// Returns the first record without a count, so a caller walks on until it meets the kIngEnd code.
// It must test the code before anything else, because the end record has null texts and null
// lists. The table is a constant of static duration, so the pointer stays valid and nobody frees
// it.
const IngTypRecord* IngTypTable() { return kIngTypes; }
