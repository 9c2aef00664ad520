/*
 * Keeps the profiles and converts their choices between two forms: template and variant ids in
 * memory, names in the files. The conversion goes through sablony_ and varianty_, so both must
 * already hold their entries when profiles are read or written. System and user profiles share one
 * list and are told apart by Uzivatelsky, by which WritePart filters and which ReadPart sets.
 */
#include "report/engine/profiles/SeznamProfilu.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/ProfileFormat.h"
#include "report/engine/profiles/SeznamSablon.h"
#include "report/engine/profiles/SeznamVariantSablon.h"

#include <algorithm>
#include <map>

using namespace profile_format;

TProfil* TSeznamProfilu::operator[](std::int32_t id) const {
  return FindIf([id](const TProfil& profil) { return profil.Id == id; });
}

TProfil* TSeznamProfilu::getProfilByName(const char* name) const {
  return FindIf([name](const TProfil& profil) { return profil.Nazev == name; });
}

std::int32_t TSeznamProfilu::getFreeId(bool user) const {
  std::int32_t highest = 0;
  for (const auto& profil : *this) highest = std::max(highest, profil->Id);
  // User ids start at 1000001; with 1000004 already held the next is 1000005.
  if (user) highest = std::max(highest, kPrvniUzivatelskeId);
  return highest + 1;
}

std::int32_t TSeznamProfilu::Pocet(bool user) const {
  return std::int32_t(std::count_if(begin(), end(), [user](const auto& profil) { return profil->Uzivatelsky == user; }));
}

void TSeznamProfilu::writeDefaultToStream(TStream& stream) const { WritePart(stream, false); }

void TSeznamProfilu::writeUserToStream(TStream& stream) const { WritePart(stream, true); }

void TSeznamProfilu::WritePart(TStream& stream, bool user) const {
  for (const auto& profil : *this)
    if ((profil->Uzivatelsky != 0) == user) writeToStream(stream, *profil);
}

void TSeznamProfilu::writeToStream(TStream& stream, const TProfil& profil) const {
  WriteInt(stream, profil.Id);
  WriteText(stream, profil.Nazev);
  // Exactly one pair for every template, by ascending template id: the reader reads as many
  // pairs as there are templates.
  std::map<std::int32_t, const TSablona*> byId;
  for (const auto& sablona : sablony_) byId.emplace(sablona->Id, sablona.get());
  for (const auto& [idSablony, sablona] : byId) {
    const auto choice = profil.Volby.find(idSablony);
    // A choice with no variant behind it is written as an empty name, which reads back as -1.
    const TVariantaSablony* varianta = choice == profil.Volby.end() ? nullptr : varianty_[choice->second];
    WriteText(stream, sablona->Nazev);
    WriteText(stream, varianta ? varianta->Nazev : TKXString());
  }
}

void TSeznamProfilu::readDefaultFromStream(TStream& stream, std::int32_t count) { ReadPart(stream, count, false); }

void TSeznamProfilu::readUserFromStream(TStream& stream, std::int32_t count) { ReadPart(stream, count, true); }

void TSeznamProfilu::ReadPart(TStream& stream, std::int32_t count, bool user) {
  for (std::int32_t i = 0; i < count; ++i) {
    auto profil = std::make_unique<TProfil>();
    profil->Uzivatelsky = user ? 1 : 0;
    readFromStream(stream, *profil);
    // Insert refuses only equal names, so the number is checked separately, against profiles of
    // both parts.
    if ((*this)[profil->Id]) Damaged("dva profily mají stejné číslo"_cp);
    if (!Insert(std::move(profil))) Damaged("dva profily mají stejný název"_cp);
  }
}

void TSeznamProfilu::readFromStream(TStream& stream, TProfil& profil) const {
  profil.Id = ReadInt(stream);
  ReadText(stream, profil.Nazev);
  profil.Volby.clear();
  // Takes one pair per template held, or fewer when the stream ends between pairs.
  for (std::size_t pair = 0; pair < sablony_.Count() && !AtEnd(stream); ++pair) {
    TKXString templateName;
    TKXString variantName;
    ReadText(stream, templateName);
    ReadText(stream, variantName);
    const std::int32_t idSablony = sablony_.getIdForName(templateName.c_str());
    // Both names are already consumed here, so skipping leaves the stream at the next pair.
    if (idSablony == -1) continue;
    // The template id narrows the lookup because variants of different templates may share a name.
    profil.Volby[idSablony] =
        variantName.IsEmpty() ? TProfil::kZadnaVarianta : varianty_.getIdForName(variantName.c_str(), idSablony);
  }
  // Keeps choices already made: with templates 1, 2 and 3 and pairs for 1 and 3, only 2 gets -1.
  for (const auto& sablona : sablony_) profil.Volby.try_emplace(sablona->Id, TProfil::kZadnaVarianta);
}
