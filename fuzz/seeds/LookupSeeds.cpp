#include "SeedFolder.h"

// What the lookup window's page scripts answer: the RTS indicator items, and the forest book's
// storeys, labels and stand group (the first byte chooses which of the three the input is).
void WriteLookupSeeds(const std::filesystem::path& corpus) {
  SeedFolder indicators(corpus, "cost_indicators");
  indicators.Add("items", "[{\"cislo\":\"801-1\",\"nazev\":\"Rodinn\u00e9 domy\",\"cena\":\"|\u00a012 500\"},"
                          "{\"cislo\":\"801-2\",\"nazev\":\"Gar\u00e1\u017ee\",\"cena\":\" 6 400\"}]");
  indicators.Add("missing", "[{\"cislo\":\"1\"},{},3]");
  indicators.Add("null", "null");

  SeedFolder stands(corpus, "forest_stands");
  stands.Add('0', "storeys",
             "[{\"etaz\":[\"Et\u00e1\u017e:\",\"1\",\"Parc. plocha et\u00e1\u017ee:\",\"3,14159\","
             "\"Obm\u00fdt\u00ed/obnovn\u00ed doba:\",\"110/20\"],\"hlavicka\":[\"\",\"45\",\"7\"],"
             "\"porost\":[[\"smrk\",\"SM\",\"70\",\"\",\"\",\"\",\"\",\"31\"],[\"\",\"Celkem:\",\"100\"]],"
             "\"zalesneni\":[[\"mod\u0159\u00edn\",\"x\",\"MD\",\"0,05\"],[\"x\",\"y\"]]},"
             "{\"etaz\":[\"Et\u00e1\u017e:\"],\"hlavicka\":[],\"porost\":[[]],\"zalesneni\":[]}]");
  stands.Add('1', "labels",
             "[\"Odd\u011blen\u00ed:\",\"12\",\"Platnost:\",\"15.03.2019-14.03.2029\",\"D\u00edlec:\",\"a\","
             "\"Porost:\",\"3\",\"Porost:\"]");
  stands.Add('2', "group", "\"PSK 12a\"");
  stands.Add('0', "null", "null");
}
