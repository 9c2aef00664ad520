/*
 * Holds the variants of both parts in one ordered set and moves them between two streams: the
 * profile stream carries a record per variant, the variant stream its RTF text. Reading goes
 * through ReadPart, which turns the stored template name into an id through sablony_, so the
 * templates must be in place first, and then adds the variant through Pridej, which gives it its
 * id. Writing goes through WritePart, which appends each text and stores where it landed. The
 * Uzivatelska flag alone tells which part a variant belongs to.
 */
#include "report/engine/profiles/SeznamVariantSablon.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/profiles/ProfileFormat.h"
#include "report/engine/profiles/SeznamSablon.h"

#include <algorithm>
#include <limits>

using namespace profile_format;

namespace {

// The sum is made in 64 bits, because two large positive 32-bit values would overflow. In a file
// of 100 bytes, offset 90 with length 10 just fits, while length 11 raises.
void CheckPlace(TStream& variants, std::int32_t offset, std::int32_t length) {
  if (offset < 0 || length < 0 || std::int64_t(offset) + length > variants.GetSize())
    Damaged("text varianty leží mimo soubor variant"_cp);
}

}  // namespace

std::unique_ptr<TMemoryStream> NactiTextVarianty(TStream& variants, std::int32_t offset, std::int32_t length) {
  CheckPlace(variants, offset, length);
  auto text = std::make_unique<TMemoryStream>();
  variants.SetPosition(offset);
  // A zero length gives an empty stream, not null; WritePart takes a null Text as a text that was
  // not loaded.
  if (length > 0) text->CopyFrom(variants, length);
  text->SetPosition(0);
  return text;
}

TVariantaSablony* TSeznamVariantSablon::operator[](std::int32_t id) const {
  return FindIf([id](const TVariantaSablony& varianta) { return varianta.Id == id; });
}

bool TSeznamVariantSablon::existuje(std::int32_t idSablony, const char* name) const {
  return getIdForName(name, idSablony) != -1;
}

std::int32_t TSeznamVariantSablon::getIdForName(const char* name, std::int32_t idSablony) const {
  const TVariantaSablony* found = FindIf([&](const TVariantaSablony& varianta) {
    return varianta.IdSablony == idSablony && varianta.Nazev == name;
  });
  return found ? found->Id : -1;
}

// The probe goes through the set's own comparison, so the answer agrees with what Insert would
// accept. getIdForName compares exactly and can answer -1 for a name that is nevertheless taken.
bool TSeznamVariantSablon::nazevObsazen(const char* name, std::int32_t idSablony) const {
  TVariantaSablony probe;
  probe.Nazev = name;
  probe.IdSablony = idSablony;
  return HoldsEqual(probe);
}

std::int32_t TSeznamVariantSablon::getFirstVariantId(std::int32_t idSablony) const {
  const TVariantaSablony* found =
      FindIf([idSablony](const TVariantaSablony& varianta) { return varianta.IdSablony == idSablony; });
  return found ? found->Id : -1;
}

// The maximum runs over both parts, so a new id differs from every id held. In an empty set a
// system variant gets 1 and a user one kPrvniUzivatelskeId + 1. Ids are not reserved: once the
// variant with the highest id is removed, that id can be given again.
std::int32_t TSeznamVariantSablon::getFreeId(bool user) const {
  std::int32_t highest = 0;
  for (const auto& varianta : *this) highest = std::max(highest, varianta->Id);
  if (user) highest = std::max(highest, kPrvniUzivatelskeId);
  return highest + 1;
}

std::int32_t TSeznamVariantSablon::Pocet(bool user) const {
  // The flag is compared with 0 or 1 directly, so it must hold exactly one of these. The result is
  // written as the record count, which must match the records WritePart selects.
  return std::int32_t(std::count_if(begin(), end(), [user](const auto& varianta) { return varianta->Uzivatelska == user; }));
}

TVariantaSablony* TSeznamVariantSablon::Pridej(std::unique_ptr<TVariantaSablony> varianta) {
  // The flag chooses the id range, so the caller must set Uzivatelska before the call; an id set
  // earlier is overwritten.
  varianta->Id = getFreeId(varianta->Uzivatelska != 0);
  return Insert(std::move(varianta));
}

void TSeznamVariantSablon::writeDefaultToStream(TStream& profile, TStream& variants) const {
  WritePart(profile, variants, false);
}

void TSeznamVariantSablon::writeUserToStream(TStream& profile, TStream& variants) const {
  WritePart(profile, variants, true);
}

// Although const, this changes the variants themselves, reached through the set's pointers. An
// exception in the middle leaves the earlier records and texts already written to both streams.
void TSeznamVariantSablon::WritePart(TStream& profile, TStream& variants, bool user) const {
  for (const auto& varianta : *this) {
    if ((varianta->Uzivatelska != 0) != user) continue;
    if (!varianta->Text) Damaged("text varianty není načten"_cp);
    const std::int64_t offset = variants.GetSize();
    const std::int64_t length = varianta->Text->GetSize();
    // The record stores offset and length as 32-bit numbers. The end of the text is checked in 64
    // bits before anything of this variant is written, so the casts below lose nothing.
    if (offset + length > std::numeric_limits<std::int32_t>::max()) Damaged("soubor variant by byl příliš velký"_cp);
    const TSablona* sablona = sablony_[varianta->IdSablony];
    WriteText(profile, varianta->Nazev);
    // The template goes into the record by name, and ReadPart looks its id up again. The order of
    // the fields from here on must stay the one ReadPart expects.
    WriteText(profile, sablona ? sablona->Nazev : TKXString());
    WriteInt(profile, varianta->Verze);
    WriteInt(profile, varianta->Editovatelna);
    WriteInt(profile, std::int32_t(offset));
    WriteInt(profile, std::int32_t(length));
    // The stored offset is the size of the stream, so the text has to land at its end wherever the
    // position was left.
    variants.Seek(0, soEnd);
    variants.WriteBuffer(varianta->Text->Memory(), std::size_t(length));
    // The variant now points to its place in the stream just written, no longer to the one it was
    // read from.
    varianta->Offset = std::int32_t(offset);
    varianta->Delka = std::int32_t(length);
  }
}

void TSeznamVariantSablon::readDefaultFromStream(TStream& profile, std::int32_t mark, std::int32_t count,
                                                 const TOtevriVarianty& open, bool lazy) {
  ReadPart(profile, mark, count, open, lazy, false);
}

void TSeznamVariantSablon::readUserFromStream(TStream& profile, std::int32_t mark, std::int32_t count,
                                              const TOtevriVarianty& open, bool lazy) {
  ReadPart(profile, mark, count, open, lazy, true);
}

void TSeznamVariantSablon::ReadPart(TStream& profile, std::int32_t mark, std::int32_t count,
                                    const TOtevriVarianty& open, bool lazy, bool user) {
  // A part without variants returns before open is called, so its variant file need not exist.
  if (count == 0) return;
  const std::unique_ptr<TStream> variants = open();
  for (std::int32_t i = 0; i < count; ++i) {
    auto varianta = std::make_unique<TVariantaSablony>();
    varianta->Uzivatelska = user ? 1 : 0;
    ReadText(profile, varianta->Nazev);
    TKXString templateName;
    ReadText(profile, templateName);
    varianta->IdSablony = sablony_.getIdForName(templateName.c_str());
    if (varianta->IdSablony == -1) Damaged("varianta patří šabloně, která v souboru není"_cp);
    // Records under an older mark lack these two numbers, and the variant keeps its initial
    // values. Reading them anyway would take the offset and the length for version and
    // editability.
    if (mark >= kZnackaAktualni) {
      varianta->Verze = ReadInt(profile);
      varianta->Editovatelna = ReadInt(profile);
    }
    varianta->Offset = ReadInt(profile);
    varianta->Delka = ReadInt(profile);
    // Lazy reading leaves Text null but still checks the place, so a wrong offset or length raises
    // now and not when the text is first needed.
    if (lazy) {
      CheckPlace(*variants, varianta->Offset, varianta->Delka);
    } else {
      varianta->Text = NactiTextVarianty(*variants, varianta->Offset, varianta->Delka);
    }
    // Pridej answers null when the set refuses the name, which makes the whole file count as
    // damaged.
    if (!Pridej(std::move(varianta))) Damaged("dvě varianty jedné šablony mají stejný název"_cp);
  }
}
