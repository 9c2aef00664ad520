// The template profile files as they are found on disk: a profile file and the variant file
// beside it, of the system part or of the user part (read beside two templates "A" and "B"),
// with the texts read at once or later. The input is the selector, the profile file's length
// (32 bits, little-endian), the profile file and then the variant file. A part that is read
// writes a part that reads back and writes again the same bytes.
#include "FuzzInput.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "report/engine/profiles/ProfileFormat.h"
#include "report/engine/profiles/SouborProfilu.h"

#include <cstring>
#include <memory>

namespace profilefilefuzz {

struct Part {
  bool user;
  bool lazy;
};

std::string_view TakeProfile(std::string_view& bytes) {
  std::uint32_t length = 0;
  if (bytes.size() >= sizeof length) {
    std::memcpy(&length, bytes.data(), sizeof length);
    bytes.remove_prefix(sizeof length);
  }
  const std::string_view profile = bytes.substr(0, length);
  bytes.remove_prefix(profile.size());
  return profile;
}

TOtevriVarianty OpenerOf(std::string_view variants) {
  return [variants]() -> std::unique_ptr<TStream> {
    auto stream = std::make_unique<TMemoryStream>();
    Fill(*stream, variants);
    return stream;
  };
}

// False when the part is of the older format or refused.
bool ReadPart(TSouborProfilu& soubor, std::string_view profile, std::string_view variants, Part part) {
  if (part.user) {
    soubor.pridejSablonu("A");
    soubor.pridejSablonu("B");
  }
  TMemoryStream stream;
  Fill(stream, profile);
  try {
    const std::int32_t mark = profile_format::ReadInt(stream);
    if (mark < profile_format::kZnackaNejstarsi) return false;
    if (part.user) {
      soubor.readUserFromStream(stream, mark, OpenerOf(variants), part.lazy);
    } else {
      soubor.readDefaultFromStream(stream, mark, OpenerOf(variants), part.lazy);
    }
    soubor.nactiTexty(part.user, OpenerOf(variants));
  } catch (const Exception&) {
    return false;
  }
  return true;
}

struct Written {
  std::string profile;
  std::string variants;
};

Written WritePart(const TSouborProfilu& soubor, Part part) {
  TMemoryStream profile;
  TMemoryStream variants;
  const TTaxaroVersion version(1, 0, 0, "", 0);
  if (part.user) {
    soubor.writeUserToStream(profile, variants, version);
  } else {
    soubor.writeDefaultToStream(profile, variants, version);
  }
  return {profile.Bytes(), variants.Bytes()};
}

// Template ids follow the file's order and the pairs follow the ids, so the first write may
// order the pairs anew; from then on the bytes stay.
Written ReadAndWrite(const Written& files, Part part) {
  TSouborProfilu soubor;
  if (!ReadPart(soubor, files.profile, files.variants, part)) Broken("a written part is refused");
  return WritePart(soubor, part);
}

TAXARO_FUZZ_ENTRY(profile_file) {
  std::string_view bytes = BytesOf(data, size);
  const std::uint8_t selector = TakeSelector(bytes);
  const Part part{(selector & 1) != 0, (selector & 2) != 0};
  const std::string_view profile = TakeProfile(bytes);
  TSouborProfilu soubor;
  if (!ReadPart(soubor, profile, bytes, part)) return 0;
  const Written first = ReadAndWrite(WritePart(soubor, part), part);
  const Written second = ReadAndWrite(first, part);
  if (first.profile != second.profile || first.variants != second.variants)
    Broken("the written part read back differently");
  return 0;
}

}  // namespace profilefilefuzz
