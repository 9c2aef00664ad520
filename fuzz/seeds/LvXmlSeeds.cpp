#include "SeedFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The extracts the tests read in both of the registry's layouts (the simplified register's parcels
// among them), one of each layout cut in half, and a small one of each whose owner names an
// unknown kind and whose section names an unknown code.
void WriteLvXmlSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "lv_xml");
  for (const char* name : {"lv-person", "lv-spouses", "lv-company", "lv-house-owner", "lv-two-owners", "lv-two-owners-3.0",
                           "lv-simplified", "lv-simplified-3.0"}) {
    const std::filesystem::path path = sourceTree / "tests/fixtures/cadastre" / (std::string(name) + ".xml");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    const std::string extract((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    seeds.Add(name, extract);
    if (std::string(name) == "lv-company") seeds.Add("truncated", extract.substr(0, extract.size() / 2));
    if (std::string(name) == "lv-two-owners-3.0") seeds.Add("truncated-3.0", extract.substr(0, extract.size() / 2));
  }
  seeds.Add("small", "<VypisZKatastruNemovitosti><LIST_TEXT><TEXTY><ZAHLAVI_LV><CISLO_LV>7</CISLO_LV></ZAHLAVI_LV>"
                     "<VLASTNICI_JINI_OPRAVNENI><TYP_VZTAHU><SUBJEKTY><SUBJEKT><OPSUB_TYP>XYZ</OPSUB_TYP></SUBJEKT>"
                     "</SUBJEKTY></TYP_VZTAHU></VLASTNICI_JINI_OPRAVNENI><JINA_PRAVA><SEKCE_LIST SEKCE=\"X\">"
                     "<JPV_LIST><JPV><HJPV_ID>1</HJPV_ID></JPV></JPV_LIST></SEKCE_LIST></JINA_PRAVA></TEXTY>"
                     "</LIST_TEXT></VypisZKatastruNemovitosti>");
  seeds.Add("small-3.0",
            "<vypisZKatastruNemovitosti xmlns=\"urn:cz:gov:cuzk:iskn:sestavy:VypisZKatastruNemovitosti:3.0\"><listyVlastnictvi>"
            "<listVlastnictvi><cislo>7</cislo><vlastnici><pravniVztahy><pravniVztah><seznamVlastnictvi><vlastnictvi>"
            "<opravnenySubjekt><typ>XYZ</typ></opravnenySubjekt></vlastnictvi><vlastnictvi><parcela/></vlastnictvi>"
            "</seznamVlastnictvi></pravniVztah></pravniVztahy></vlastnici><jinaPrava><jinePravo><sekce><zkratka>X"
            "</zkratka></sekce></jinePravo></jinaPrava></listVlastnictvi></listyVlastnictvi></vypisZKatastruNemovitosti>");
}
