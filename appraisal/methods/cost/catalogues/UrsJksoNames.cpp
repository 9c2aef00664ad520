/*
 * Translates JKSO numbers into the Czech names shown as headings in the catalogue lists. Groups
 * are found by searching a table for their number; subgroups sit in a flat table of nine places
 * per group, addressed by the group's rank and the digit. The two tables are tied together only by
 * their order, so a change to one has to be matched in the other. Both functions return pointers
 * to static text, which callers may keep and need not free.
 */
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstddef>
#include <iterator>

namespace {

// These two limits repeat the first and last numbers of kUrsGroups. A group added outside them
// would be found by UrsGroupName while UrsSubgroupName still returned an empty text for it.
constexpr std::uint16_t kUrsFirstGroup = 801;
constexpr std::uint16_t kUrsLastGroup = 839;

// The named groups of the JKSO classification in number order.
struct UrsNamedGroup {
  // Also decides the group's rank, because UrsSubgroupName counts the entries with a smaller
  // number.
  std::uint16_t number;
  // Points to a string literal, so it stays valid for the whole run.
  const char* name;
};

// The numbers have gaps, such as 803 to 811, so a position cannot be worked out by subtracting
// 801. There are 22 groups, matched by 198 places in kUrsSubgroups. A new group needs its own nine
// places there, inserted at the same rank, or the subgroup names of every later group shift.
constexpr UrsNamedGroup kUrsGroups[] = {
    {801, "Budovy"_cp},
    {802, "Haly"_cp},
    {803, "Budovy pro bydlení"_cp},
    {811, "Haly pro výrobu a služby"_cp},
    {812, "Budovy pro výrobu a služby"_cp},
    {813, "Věže, stožáry, komíny"_cp},
    {814, "Nádrže a jímky čistíren vod a ostatní pozemní nádrže, jímky, zásobníky, jámy"_cp},
    {815, "Objekty pozemní zvláštní"_cp},
    {817, "Objekty jaderných zařízení"_cp},
    {821, "Mosty"_cp},
    {822, "Komunikace pozemní a letiště"_cp},
    {823, "Plochy a úpravy území"_cp},
    {824, "Dráhy kolejové"_cp},
    {825, "Objekty podzemní (mimo důlní)"_cp},
    {826, "Objekty podzemní důlní"_cp},
    {827, "Vedení trubní dálková a přípojná"_cp},
    {828, "Vedení elektrická a dráhy visuté"_cp},
    {831, "Hydromeliorace"_cp},
    {832, "Hráze a objekty na tocích"_cp},
    {833, "Nádrže na tocích, úpravy toků a kanály"_cp},
    {838, "Práce stavební při budování technologických zařízení"_cp},
    {839, "Práce výrobní povahy ve stavebnictví"_cp},
};

// Nine subgroups per named group, in the order of the groups; digits without a name are empty.
constexpr const char* kUrsSubgroups[] = {
    // 801
    "pro zdravotní péči a služby"_cp,
    "pro komunální služby a osobní hygienu"_cp,
    "pro výuku a výchovu"_cp,
    "pro vědu, kulturu a osvětu"_cp,
    "pro tělovýchovu"_cp,
    "pro řízení, správu a administrativu"_cp,
    "pro společné ubytování a rekreaci"_cp,
    "pro obchod a společné stravování"_cp,
    "pro sociální péči"_cp,
    // 802
    "pro vědu, kulturu a osvětu"_cp,
    "pro tělovýchovu"_cp,
    "pro obchod a společné stravování"_cp,
    "občanské výstavby ostatní"_cp,
    "",
    "",
    "",
    "",
    "",
    // 803
    "domy bytové typové s celostátně neunifikovanými konstrukčními soustavami"_cp,
    "domy bytové typové s konstrukčními soustavami TO"_cp,
    "domy bytové typové s celostátně unifikovanými konstrukčními soustavami panelovými"_cp,
    "domy bytové typové s celostátně unifikovanými konstrukčními soustavami jinými než panelovými"_cp,
    "domy bytové netypové"_cp,
    "domky rodinné jednobytové"_cp,
    "domky rodinné dvoubytové"_cp,
    "chaty pro individuální rekreaci"_cp,
    "domky bytové se služebním vybavením"_cp,
    // 811
    "haly výrobní pro průmysl, bez jeřábových drah"_cp,
    "haly výrobní pro průmysl, s jeřábovými drahami"_cp,
    "haly výrobní pro energetiku"_cp,
    "haly pro dopravu a spoje"_cp,
    "haly pro garážování, opravy a údržbu vozidel strojů a zařízení"_cp,
    "haly pro skladování a úpravu produktů (mimmo zemědělských produktů)"_cp,
    "haly pro skladování a úpravu zemědělských produktů"_cp,
    "haly pro zemědělskou výrobu a chov živočichů"_cp,
    "haly vodního hospodářství, čistíren a úpraven vod"_cp,
    // 812
    "budovy výrobní pro průmysl, speciální"_cp,
    "budovy výrobní pro energetiku"_cp,
    "budovy vodního hospodářství, čistíren a úpraven vod"_cp,
    "budovy pro zemědělskou výrobu a chov živočichů"_cp,
    "budovy pro dopravu a spoje"_cp,
    "budovy pro garážování, opravy a údržbu vozidel, strojů a zařízení"_cp,
    "budovy pro skladování a úpravu produktů"_cp,
    "budovy pro skladování zemědělských produktů"_cp,
    "",
    // 813
    "věže chladící a odplynovače"_cp,
    "věže ostatní"_cp,
    "stožáry"_cp,
    "zásobníky věžové (sila)"_cp,
    "",
    "",
    "",
    "komíny vysoké a kanály kouřové"_cp,
    "",
    // 814
    "nádrže a jímky pozemní čistíren odpadních vod"_cp,
    "nádrže pozemní (mimo nádrží a jímek odpadních vod)"_cp,
    "zásobníky a jámy pozemní (mimo zemědělství)"_cp,
    "zásobníky a jámy pozemní pro zemědělství"_cp,
    "",
    "",
    "",
    "",
    "",
    // 815
    "",
    "oplocení"_cp,
    "objekty pro chov živočichů"_cp,
    "zdi a valy samostatné"_cp,
    "",
    "",
    "",
    "",
    "objekty pozemní různé"_cp,
    // 817
    "objekty energetických reaktorů"_cp,
    "objekty neenergetických jaderných reaktorů"_cp,
    "objekty pomocných jaderných provozů a objekty speciální pro jaderná zařízení"_cp,
    "objekty provozů jaderných elektráren"_cp,
    "objekty pro zpracování a skladování radioaktivních látek"_cp,
    "objekty podzemní a vedení v zóně jaderných provozů"_cp,
    "",
    "",
    "",
    // 821
    "pozemních komunikací"_cp,
    "drážních komunikací"_cp,
    "sdružené"_cp,
    "průmyslové, mosty a lávky pro chodce"_cp,
    "mosty vodohospodářské"_cp,
    "",
    "",
    "",
    "",
    // 822
    "",
    "komunikace pozemní"_cp,
    "plochy letišť"_cp,
    "dráhy lanové pozemní bezkolejové a svážnice"_cp,
    "plochy charakteru pozemních komunikací"_cp,
    "",
    "",
    "",
    "",
    // 823
    "",
    "úpravy území a samostatné zemní práce"_cp,
    "plochy pro tělovýchovu nekryté"_cp,
    "",
    "nástupiště a rampy"_cp,
    "",
    "",
    "",
    "",
    // 824
    "spodek drah kolejových"_cp,
    "svršek železniční kolejí na drahách celostátních"_cp,
    "svršek železničních kolejí staničních na drahách celostátních"_cp,
    "svršek železniční výhybky na drahách celostátních"_cp,
    "",
    "",
    "",
    "svršek vleček železničních, městské podzemní dráhy, tramvaje"_cp,
    "svršek drah kolejových ostatních"_cp,
    // 825
    "tunely"_cp,
    "štoly"_cp,
    "objekty podzemní halové"_cp,
    "objekty podzemní plošné"_cp,
    "šachty (svislé, úklonné)"_cp,
    "vrty"_cp,
    "studny a jímání vody"_cp,
    "tunely, plošné a halové objekty městské podzemní dráhy"_cp,
    "",
    // 826
    "vrty"_cp,
    "jámy"_cp,
    "šibíky (slepé jámy) a komíny"_cp,
    "překopy"_cp,
    "chodby"_cp,
    "díla prostorová"_cp,
    "štoly důlní"_cp,
    "zásobníky důlní"_cp,
    "díla důlní doplňková"_cp,
    // 827
    "vodovody trubní"_cp,
    "kanalizace trubní"_cp,
    "",
    "parovody a teplovody trubní"_cp,
    "plynovody a vzduchovody trubní"_cp,
    "ropovody a produktovody trubní včetně trubních vedení pro jiné látky"_cp,
    "",
    "",
    "",
    // 828
    "rozvody nadzemní elektrického proudu (včetně kabelových)"_cp,
    "vedení trolejová celostátních drah (ČSD)"_cp,
    "vedení trolejová vleček a drah zvláštního určení"_cp,
    "vedení trolejová městských drah"_cp,
    "dráhy visuté"_cp,
    "",
    "vedení podzemní silnoproudá kabelová"_cp,
    "vedení podzemní slaboproudá kabelová"_cp,
    "",
    // 831
    "odvodnění (včetně regulačních drenáží)"_cp,
    "závlahy"_cp,
    "sanace území"_cp,
    "",
    "",
    "",
    "",
    "",
    "",
    // 832
    "hráze, jezy a stupně"_cp,
    "",
    "objekty budované převážně v souvislosti se zemními a kamenitými hrázemi"_cp,
    "elektrárny vodní (spodní stavba)"_cp,
    "objekty plavební"_cp,
    "",
    "",
    "",
    "",
    // 833
    "nádrže na tocích"_cp,
    "úpravy vodních toků"_cp,
    "kanály (mimo pro odvodnění a závlahy)"_cp,
    "",
    "",
    "",
    "",
    "",
    "",
    // 838
    "vyzdívky hutních a ocelářských pecí"_cp,
    "vyzdívky strojírenských pecí"_cp,
    "vyzdívky průmyslových kotlů a spalovacích zařízení"_cp,
    "vyzdívky sklářských pecí"_cp,
    "vyzdívky pecí na výrobu stavebních hmot a keramiky"_cp,
    "vyzdívky chemických pecí a zařízení"_cp,
    "vyzdívky zařízení na výrobu a úpravu plynu"_cp,
    "",
    "práce stavební při budování technologických zařízení ostatní"_cp,
    // 839
    "práce výrobní povahy ve stavebnictví v oboru 80X"_cp,
    "práce výrobní povahy ve stavebnictví v oboru 81X"_cp,
    "práce výrobní povahy ve stavebnictví v oboru 82X"_cp,
    "práce výrobní povahy ve stavebnictví v oboru 83X"_cp,
    "",
    "",
    "",
    "",
    "",
};

}  // namespace

// A linear search is enough for so short a table. The number has to match exactly; there is no
// fallback to a neighbouring group.
const char* UrsGroupName(std::uint16_t jkso1) {
  for (const UrsNamedGroup& group : kUrsGroups)
    if (group.number == jkso1) return group.name;
  // A number without an entry, such as 816, gives an empty text rather than null, so the result
  // can go straight into a list row.
  return "";
}

// The subgroup's place counts the named groups before the object's group, nine places each.
const char* UrsSubgroupName(std::uint16_t jkso1, std::uint8_t digit) {
  // Digit 0 has no place in the table, since places start at digit 1. Without this test 802 with
  // digit 0 would reach place 8, the last name of 801. Numbers below 801 have no groups before
  // them and would otherwise read the names of 801.
  if (jkso1 < kUrsFirstGroup || jkso1 > kUrsLastGroup || digit == 0) return "";
  // Ends up as the group's rank from zero: 0 for 801, 2 for 803 and 21 for 839.
  std::size_t namedBefore = 0;
  // The whole table is scanned and compared by number, so the count does not depend on the order
  // of kUrsGroups. The blocks of kUrsSubgroups, however, must stand in ascending group number to
  // agree with it.
  for (const UrsNamedGroup& group : kUrsGroups)
    if (group.number < jkso1) ++namedBefore;
  // For 803 and digit 3 two groups come before, so the place is 18 + 3 - 1 = 20, the third name in
  // the block of 803. The digit has to be 1 to 9: a 10 would run into the next group's block.
  // UrsSubgroupOf keeps to this by taking the remainder by 10.
  const std::size_t place = 9 * namedBefore + digit - 1;
  // The highest place a digit of up to 9 can reach is 197, for 839 and digit 9, which is the last
  // element. The comparison keeps larger digits, or a table that has become too short, from
  // reading past the end. A place within the table may itself hold an empty text, as 802 with
  // digit 5 does, so callers get the same result for an unnamed digit and a place out of range.
  return place < std::size(kUrsSubgroups) ? kUrsSubgroups[place] : "";
}
