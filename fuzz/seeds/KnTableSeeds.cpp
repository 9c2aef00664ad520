#include "SeedFolder.h"

#include <string>

// The answers of the cadastre pages' scripts as the browser writes them, separated by 0x1E:
// a parcel page with its building, an owners table with joint owners and headers, a parcel
// filter over title-deed rows, and a whole title deed with a unit and its building.
void WriteKnTableSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "kn_tables");
  const std::string next = "\x1e";
  seeds.Add('0', "parcel",
            std::string(R"([{"nazev":"Parcelní číslo:","hodnota":"st. 85/2\nPoznámka","url":""},)"
                        R"({"nazev":"Výměra [m2]:","hodnota":"1500","url":""},)"
                        R"({"nazev":"Katastrální území:","hodnota":"Smíchov [730955]","url":""},)"
                        R"({"nazev":"Stavba na pozemku:","hodnota":"č.p. 12","url":"https://kn.test/s"}])") +
                next + R"([{"bpej":"51100","vymera":"300"}])" + next +
                R"([{"nazev":"Stavební objekt:","hodnota":"č.p. 12","url":""}])" + next +
                R"([{"nazev":"Číslo LV:","hodnota":"[77]","url":""}])");
  seeds.Add('1', "owners",
            R"([{"nazev":"Právo hospodařit s majetkem státu","hodnota":"","partner":0},)"
            R"({"nazev":"MCP Novákovi","hodnota":"1/2","partner":0},)"
            R"({"nazev":"Novák Jan","hodnota":"","partner":1},{"nazev":"Nováková Eva","hodnota":"","partner":1},)"
            R"({"nazev":"SJ","hodnota":"","partner":"x"}])");
  seeds.Add('2', "filter",
            std::string(" 123/4 ,St. 99, ,") + next +
                R"([{"url":"https://kn.test/1","hodnota":"123/4\t1500\torná půda"},)"
                R"({"url":"https://kn.test/2","hodnota":"St. 99; x, y\t20"}])");
  seeds.Add('3', "deed",
            std::string(R"([{"nazev":"Vlastnické právo","hodnota":"","partner":0},{"nazev":"Novák","hodnota":"1/1","partner":0}])") +
                next + R"([{"url":"https://kn.test/p","hodnota":"1559\t120"}])" + next +
                R"([{"url":"https://kn.test/j","hodnota":"1559/12"}])" + next +
                R"([{"url":"","hodnota":"Právo stavby","pozemky":[{"url":"https://kn.test/p","hodnota":"1562"}]}])" + next +
                R"([{"url":"https://kn.test/s","hodnota":"č.p. 1559","pozemky":[{"url":"a","hodnota":"st. 7"},{"url":"b","hodnota":"st. 8"}]}])" +
                next + R"([{"nazev":"Podíl na\nspolečných částech:","hodnota":"652/10000","url":""},)"
                       R"({"nazev":"Vymezena v:","hodnota":"č.p. 1559","url":"https://kn.test/s"}])" +
                next + R"([{"nazev":"Část obce:","hodnota":"Smíchov [400301]","url":""}])");
}
