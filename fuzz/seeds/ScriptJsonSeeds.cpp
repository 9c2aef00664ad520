#include "SeedFolder.h"

// What page scripts answer, as the browser writes it with JSON.stringify: rows of name and
// value, nested tables, texts with escapes, and the plain values.
void WriteScriptJsonSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "script_json");
  seeds.Add("rows", R"([{"nazev":"Výměra:","hodnota":"1 234 m\u00b2"},{"nazev":"Druh pozemku:","hodnota":"zahrada"}])");
  seeds.Add("tables", R"({"vlastnici":[["Novák Jan, Praha","1/2"],["Nováková Eva","1/2"]],"pozemky":[],"lv":123})");
  seeds.Add("escapes", R"("say \"hi\"\n\t\\ \/ \u0159")");
  seeds.Add("values", R"([1,"a",{"k":null},true,false,-0.5e-3,[],{}])");
  seeds.Add("null", "null");
}
