#include "SeedFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// The extract the tests read, a copy cut in half, and one whose owner list names an unknown kind.
void WriteLvXmlSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  const std::filesystem::path extractPath = sourceTree / "tests/fixtures/cadastre/lv-extract.xml";
  std::ifstream file(extractPath, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + extractPath.string());
  const std::string extract((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  SeedFolder seeds(corpus, "lv_xml");
  seeds.Add("extract", extract);
  seeds.Add("truncated", extract.substr(0, extract.size() / 2));
  seeds.Add("small", "<VypisZKatastruNemovitosti xmlns=\"urn:v\"><TelesoLV id=\"1\"><cislo_tel>7</cislo_tel>"
                     "<Opravneni><Vlastnik><opsub_typ>XYZ</opsub_typ><Osoba/></Vlastnik></Opravneni>"
                     "</TelesoLV></VypisZKatastruNemovitosti>");
}
