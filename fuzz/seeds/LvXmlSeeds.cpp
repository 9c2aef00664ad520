#include "SeedFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The extracts the tests read, one of them cut in half, and a small one whose owner names an
// unknown kind and whose section names an unknown code.
void WriteLvXmlSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "lv_xml");
  for (const char* name : {"lv-person", "lv-spouses", "lv-company", "lv-house-owner"}) {
    const std::filesystem::path path = sourceTree / "tests/fixtures/cadastre" / (std::string(name) + ".xml");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    const std::string extract((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    seeds.Add(name, extract);
    if (std::string(name) == "lv-company") seeds.Add("truncated", extract.substr(0, extract.size() / 2));
  }
  seeds.Add("small", "<VypisZKatastruNemovitosti><LIST_TEXT><TEXTY><ZAHLAVI_LV><CISLO_LV>7</CISLO_LV></ZAHLAVI_LV>"
                     "<VLASTNICI_JINI_OPRAVNENI><TYP_VZTAHU><SUBJEKTY><SUBJEKT><OPSUB_TYP>XYZ</OPSUB_TYP></SUBJEKT>"
                     "</SUBJEKTY></TYP_VZTAHU></VLASTNICI_JINI_OPRAVNENI><JINA_PRAVA><SEKCE_LIST SEKCE=\"X\">"
                     "<JPV_LIST><JPV><HJPV_ID>1</HJPV_ID></JPV></JPV_LIST></SEKCE_LIST></JINA_PRAVA></TEXTY>"
                     "</LIST_TEXT></VypisZKatastruNemovitosti>");
}
