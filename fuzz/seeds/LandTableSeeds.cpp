// The land tables of the agricultural and forest land methods: the shipped HRRE and forest
// files, rows at the format's bounds and files refused by a line.
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "SeedFolder.h"

namespace {

std::string LandTableFileContents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

// The first byte chooses the file: "0" the HRRE table, "1" the forest prices.
void WriteLandTableSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "land_tables");
  const std::filesystem::path folder = sourceTree / "data" / "pozemky";
  seeds.Add('0', "hrre-shipped", LandTableFileContents(folder / "hrre.tsv"));
  seeds.Add('0', "hrre-bounds", "\xEF\xBB\xBF# meze\r\n1\t-9999999\r\n99999\t9999999\r\n");
  seeds.Add('0', "hrre-duplicate", "100\t94590\n100\t94590\n");
  seeds.Add('1', "forest-shipped", LandTableFileContents(folder / "les.tsv"));
  seeds.Add('1', "forest-bounds", "6\t160\t-99999999\t0\t1\t2\t3\t4\t5\t99999999\r\n10\t80\t1\t2\t3\r\n");
  seeds.Add('1', "forest-classes", "11\t80\t1\t2\t3\t4\n");
}
