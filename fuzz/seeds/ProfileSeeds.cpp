// Template profile files as the profile file object writes them: the system part and the
// user part, for reading the texts at once and later (see ProfileFileFuzz.cpp for the form).
#include "SeedFolder.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/SouborProfilu.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// The variant is moved into the file object, so the local pointer is empty afterwards and the id
// is read from what Pridej returns. Fill needs that id to select the variant in a profile.
std::int32_t AddVariant(TSouborProfilu& soubor, const char* name, std::int32_t idSablony, bool user,
                        const char* rtf) {
  auto varianta = std::make_unique<TVariantaSablony>();
  varianta->Nazev = name;
  varianta->IdSablony = idSablony;
  varianta->Uzivatelska = user ? 1 : 0;
  varianta->Verze = 3;
  varianta->Text = std::make_unique<TMemoryStream>();
  // The length leaves out the terminating null. An empty text still gets a stream, one with no
  // bytes in it.
  varianta->Text->WriteBuffer(rtf, std::strlen(rtf));
  return soubor.Varianty.Pridej(std::move(varianta))->Id;
}

// Templates "A" and "B", which the harness gives the user part, and a Czech one.
void Fill(TSouborProfilu& soubor) {
  // Templates come first, then variants, then profiles, since each step uses ids or objects from
  // the one before it.
  const std::int32_t a = soubor.pridejSablonu("A");
  const std::int32_t b = soubor.pridejSablonu("B");
  const std::int32_t uvod = soubor.pridejSablonu("Úvod"_cp);
  AddVariant(soubor, "Krátká"_cp, a, false, R"({\rtf1\ansi\ansicpg1250 Kr\'e1tk\'e1\par})");
  const std::int32_t podrobna = AddVariant(soubor, "Podrobná"_cp, b, false, R"({\rtf1 {\v [Objekt]}\par})");
  AddVariant(soubor, "Podrobná"_cp, uvod, false, "");
  const std::int32_t vlastni = AddVariant(soubor, "Vlastní"_cp, b, true, R"({\rtf1 vlastn\'ed\par})");
  soubor.pridejProfil("Standard", false);
  soubor.pridejProfil("Banka", false);
  soubor.pridejProfil("Můj"_cp, true);
  // Volby is indexed by the template's id and holds the id of the chosen variant: for template
  // "B", "Banka" takes the system variant and "Můj" the user's own.
  soubor.Profily.getProfilByName("Banka")->Volby[b] = podrobna;
  soubor.Profily.getProfilByName("Můj"_cp)->Volby[b] = vlastni;
}

// Lays out one input as a four-byte length of the profile stream, that stream, and then the
// variants stream. Without the length the border between the two could not be found.
std::string InputOf(const TSouborProfilu& soubor, bool user) {
  TMemoryStream profile;
  TMemoryStream variants;
  const TTaxaroVersion version(3, 2, 1, "beta", 45);
  if (user) {
    soubor.writeUserToStream(profile, variants, version);
  } else {
    soubor.writeDefaultToStream(profile, variants, version);
  }
  const auto length = std::uint32_t(profile.GetSize());
  // Copies the length as it lies in memory, so its byte order is that of the machine that writes
  // the seeds.
  std::string input(reinterpret_cast<const char*>(&length), sizeof length);
  return input + profile.Bytes() + variants.Bytes();
}

}  // namespace

void WriteProfileSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "profile_file");
  TSouborProfilu soubor;
  Fill(soubor);
  // The eager and lazy seeds carry the same bytes and differ only in the selector: '0' and '2' go
  // with the system part, '1' and '3' with the user part.
  seeds.Add('0', "system", InputOf(soubor, false));
  seeds.Add('2', "system-lazy", InputOf(soubor, false));
  seeds.Add('1', "user", InputOf(soubor, true));
  seeds.Add('3', "user-lazy", InputOf(soubor, true));
  seeds.Add('0', "empty", InputOf(TSouborProfilu(), false));
}
