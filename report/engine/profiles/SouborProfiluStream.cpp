/*
 * Reads and writes a whole part as one sequence: the header, the counts, then the records.
 * Templates come before variants, because a variant record names its template and is refused when
 * that is not loaded. The user part holds no templates, so the system part must be read into the
 * same object first. The caller reads the format mark before a read, while writing puts it out
 * here.
 */
#include "report/engine/profiles/SouborProfilu.h"

#include "core/data/KXStreamIO.h"
#include "platform/rtl/files/Stream.h"
#include "report/engine/profiles/ProfileFormat.h"

using namespace profile_format;

void TSouborProfilu::ReadVersion(TStream& profile, std::int32_t mark) {
  // Files with an older mark have neither the version nor the part byte, and Verze stays as it
  // was. The part byte is read only to move the stream on to the counts.
  if (mark < kZnackaSVerzi) return;
  TKXString version;
  ReadText(profile, version);
  Verze.FromString(AnsiString(version));
  std::uint8_t part = 0;
  Read(&profile, part);
}

void TSouborProfilu::readDefaultFromStream(TStream& profile, std::int32_t mark, const TOtevriVarianty& open,
                                           bool lazy) {
  ReadVersion(profile, mark);
  const std::int32_t templates = ReadCount(profile);
  const std::int32_t variants = ReadCount(profile);
  const std::int32_t profiles = ReadCount(profile);
  Sablony.readFromStream(profile, templates);
  Varianty.readDefaultFromStream(profile, mark, variants, open, lazy);
  Profily.readDefaultFromStream(profile, profiles);
}

void TSouborProfilu::readUserFromStream(TStream& profile, std::int32_t mark, const TOtevriVarianty& open,
                                        bool lazy) {
  // The user file's version says nothing about the template set.
  const TTaxaroVersion kept = Verze;
  // The version must still be read, because the counts follow it in the stream.
  ReadVersion(profile, mark);
  Verze = kept;
  const std::int32_t variants = ReadCount(profile);
  const std::int32_t profiles = ReadCount(profile);
  Varianty.readUserFromStream(profile, mark, variants, open, lazy);
  Profily.readUserFromStream(profile, profiles);
}

void TSouborProfilu::WriteHeader(TStream& profile, const TTaxaroVersion& version, std::uint8_t part) const {
  // The current mark is written whatever mark the data was read under, since WritePart writes the
  // records in the current form. The part byte is 0 for the system part and 1 for the user part.
  WriteInt(profile, kZnackaAktualni);
  WriteText(profile, TKXString(version.ToString()));
  Write(&profile, part);
}

void TSouborProfilu::writeDefaultToStream(TStream& profile, TStream& variants, const TTaxaroVersion& version) const {
  WriteHeader(profile, version, 0);
  WriteInt(profile, std::int32_t(Sablony.Count()));
  // The reader trusts these counts to find where one kind of record ends, so each must equal the
  // number of records written below.
  WriteInt(profile, Varianty.Pocet(false));
  WriteInt(profile, Profily.Pocet(false));
  Sablony.writeToStream(profile);
  Varianty.writeDefaultToStream(profile, variants);
  Profily.writeDefaultToStream(profile);
}

void TSouborProfilu::writeUserToStream(TStream& profile, TStream& variants, const TTaxaroVersion& version) const {
  WriteHeader(profile, version, 1);
  // Two counts here against three in the system part; readUserFromStream reads exactly two.
  WriteInt(profile, Varianty.Pocet(true));
  WriteInt(profile, Profily.Pocet(true));
  Varianty.writeUserToStream(profile, variants);
  Profily.writeUserToStream(profile);
}

void TSouborProfilu::nactiTexty(bool user, const TOtevriVarianty& open) {
  std::unique_ptr<TStream> variants;
  for (const auto& varianta : Varianty) {
    if ((varianta->Uzivatelska != 0) != user || varianta->Text) continue;
    // The file is opened at the first text that is missing, so nothing is opened when all are in
    // memory. If a later text raises, those already read stay, and another call goes on with the
    // rest.
    if (!variants) variants = open();
    varianta->Text = NactiTextVarianty(*variants, varianta->Offset, varianta->Delka);
  }
}
