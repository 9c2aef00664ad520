// Paragraph tag files "partags.dat" as the editor writes them.
#include "SeedFolder.h"

#include "framework/editor/styles/ParTagFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Goes through the program's own WriteParTags, so the seeds keep to whatever layout that writer
// produces.
std::string Written(const std::vector<TParTagDesc>& tags) {
  TMemoryStream stream;
  partags::WriteParTags(stream, tags);
  return stream.Bytes();
}

}  // namespace

void WriteParTagSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "partags");
  seeds.Add("empty", Written({}));
  seeds.Add("three", Written({{1, "Úvod"_cp}, {2, "Popis nemovitosti"_cp}, {7, "Závěr"_cp}}));
  // Puts a name of 511 characters beside a tag with a negative number and an empty name.
  seeds.Add("long-name", Written({{3, std::string(511, 'x')}, {-1, ""}}));
}
