/*
 * Adds the tests' HEIC photo to the corpus twice, whole and cut to the first half of its bytes; a
 * photo that cannot be opened throws before the seed folder is set up.
 */
#include "SeedFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

void WriteHeicSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  const std::filesystem::path photoPath = sourceTree / "tests/fixtures/webdesk/photo.heic";
  std::ifstream file(photoPath, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + photoPath.string());
  const std::string photo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  SeedFolder seeds(corpus, "heic");
  seeds.Add("photo", photo);
  seeds.Add("header", photo.substr(0, photo.size() / 2));
}
