#include "SeedFolder.h"

// What the listing portals' page scripts answer to the readers: parameter tables as the browser
// writes them (empty slots, escapes, labels the readers look for), area and price texts, and
// texts with the escapes of line breaks, tabs and returns, and portal D's address rows.
void WriteListingTableSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "listing_tables");
  seeds.Add('0', "rows",
            R"([{"nazev":"Zastavěná plocha:","hodnota":"120 m2"},null,{"nazev":"Plocha bytu:","hodnota":"75,5 m²"},)"
            R"({"nazev":"PENB","hodnota":"B - velmi úsporná"},{"nazev":"Lokalita","hodnota":"Brno\nLíšeň"}])");
  seeds.Add('0', "strings", R"(["Užitná plocha 72 m²","null",""])");
  seeds.Add('0', "locality", R"({"o1":"Praha 5","o2":"Smíchov","o3":""})");
  seeds.Add('1', "area", "1 250 m²");
  seeds.Add('1', "decimal", "75,55 m\\n2");
  seeds.Add('1', "price", "4 500 000 Kč");
  seeds.Add('3', "address",
            R"([{"nazev":"ULICE","hodnota":"neuvedena"},{"nazev":"OBEC","hodnota":"Kuřim"},{"nazev":"KRAJ"},null])");
  seeds.Add('2', "escapes", R"(a\\nb\tc\r\nd \u00e1 \"q\")");
}
