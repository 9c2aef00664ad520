/*
 * Checks adding, removing, copying and renaming of templates, their variants and the profiles that
 * choose among them. Each test starts from the same sample, written to disk and loaded anew. A
 * profile's choices map a template id to a variant id, with -1 for no variant, so an edit of
 * templates or variants also has to keep the profiles consistent. Refused edits are checked
 * together with the counts, to show that they leave no partial entry behind.
 */
#include "ProfileFixture.h"

#include <filesystem>
#include <map>
#include <vector>

namespace {

using Choices = std::map<std::int32_t, std::int32_t>;

// The sample: templates Nemovitost (1) and Úvod (2); variants Krátká of Úvod (1), Podrobná of
// Nemovitost (2) and Podrobná of Úvod (3); profiles Banka (7) and Standard (3).
class Editing : public ProfilesOnDisk {
 protected:
  // The comma operator writes the sample files first and then binds the reference to the result of
  // Load; the other order would load before the files are written.
  Editing() : soubor((WriteSystemSample(), Load())) {}

  TSouborProfilu& soubor;
};

TEST_F(Editing, ANewTemplateTakesTheNextIdAndNoChoice) {
  EXPECT_EQ(soubor.pridejSablonu("Závěr"_cp), 3);
  EXPECT_TRUE(soubor.SablonaExistuje("Závěr"_cp));
  // A new template needs an entry in each profile at once, or at(3) would throw here.
  for (const auto& profil : soubor.Profily) EXPECT_EQ(profil->Volby.at(3), -1) << profil->Nazev.c_str();

  // Under the templates' order a name equal but for letter case is taken; nothing changes.
  EXPECT_EQ(soubor.pridejSablonu("ZÁVĚR"_cp), -1);
  EXPECT_EQ(soubor.pridejSablonu("nemovitost"), -1);
  EXPECT_EQ(soubor.Sablony.Count(), 3u);
  EXPECT_EQ(soubor.Profily[7]->Volby.size(), 3u);
  // Lookups by name are exact.
  EXPECT_FALSE(soubor.SablonaExistuje("závěr"_cp));
  EXPECT_EQ(soubor.Sablony.getIdForName("ÚVOD"_cp), -1);
}

TEST_F(Editing, ANewVariantIsOpenForEditingAndHoldsTheEmptyText) {
  // The sample's highest variant id is 3, so the next system variant gets 4.
  const std::int32_t system = soubor.pridejVariantu("Nová"_cp, 1, false);
  EXPECT_EQ(system, 4);
  const TVariantaSablony& varianta = *soubor.Varianty[system];
  EXPECT_EQ(varianta.IdSablony, 1);
  EXPECT_EQ(varianta.Verze, 1);
  EXPECT_EQ(varianta.Editovatelna, 1);
  EXPECT_EQ(varianta.Uzivatelska, 0);
  EXPECT_EQ(varianta.Text->Bytes(), kEmptyRtf);

  // User variants are numbered from 1000001 although the highest id so far is 4. A system variant
  // added after them continues that numbering and gets 1000003, not 5.
  EXPECT_EQ(soubor.pridejVariantu("Moje"_cp, 1, true), 1000001);
  EXPECT_EQ(soubor.pridejVariantu("Druhá"_cp, 2, true), 1000002);
  EXPECT_EQ(soubor.pridejVariantu("Systémová"_cp, 2, false), 1000003);

  struct Refused {
    const char* what;
    const char* name;
    std::int32_t idSablony;
  };
  for (const Refused& c : std::vector<Refused>{{"no such template", "X", 9},
                                                {"a name the template's variant has", "Krátká"_cp, 2},
                                                {"equal but for case", "KRÁTKÁ"_cp, 2}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(soubor.pridejVariantu(c.name, c.idSablony, false), -1);
  }
  // Three sample variants and the four added above; the refused ones left nothing.
  EXPECT_EQ(soubor.Varianty.Count(), 7u);
  // Another template may have a variant of the same name.
  EXPECT_NE(soubor.pridejVariantu("Krátká"_cp, 1, false), -1);
}

TEST_F(Editing, AMissingEmptyTextRaisesAndAddsNothing) {
  // The fixture has already loaded the sample, so the exception shows that this text is read when
  // a variant is added. The read has to come before the insertion, or a failure would leave a
  // variant without text.
  std::filesystem::remove(dir.File("emptyvar.rtf"));
  EXPECT_THROW(soubor.pridejVariantu("Nová"_cp, 1, false), EFOpenError);
  EXPECT_EQ(soubor.Varianty.Count(), 3u);
}

TEST_F(Editing, RemovingATemplateTakesItsVariantsAndChoices) {
  EXPECT_TRUE(soubor.odeberSablonu(2));
  EXPECT_FALSE(soubor.SablonaExistuje("Úvod"_cp));
  // Variants 1 and 3 belong to template 2 and go with it; variant 2 belongs to template 1 and
  // stays.
  EXPECT_EQ(soubor.Varianty.Count(), 1u);
  EXPECT_EQ(soubor.Varianty[2]->IdSablony, 1);
  EXPECT_EQ(soubor.Profily[7]->Volby, (Choices{{1, 2}}));
  EXPECT_EQ(soubor.Profily[3]->Volby, (Choices{{1, -1}}));
  // Removing an unknown template counts as success, unlike removing an unknown variant or profile,
  // which answers false.
  EXPECT_TRUE(soubor.odeberSablonu(42));
}

TEST_F(Editing, OnlyAVariantNoProfileChoosesCanBeRemoved) {
  soubor.pridejVariantu("Nová"_cp, 2, false);
  struct Case {
    std::int32_t id;
    bool used;
    bool removed;
  };
  // Id 99 is neither used nor removed, so a false answer from odeberVariantu does not prove that a
  // profile chooses the variant.
  for (const Case& c : std::vector<Case>{{1, true, false}, {3, true, false}, {2, true, false}, {4, false, true},
                                          {99, false, false}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(soubor.jeVariantaPouzita(c.id), c.used);
    EXPECT_EQ(soubor.odeberVariantu(c.id), c.removed);
  }
  EXPECT_EQ(soubor.Varianty.Count(), 3u);
  // Once no profile chooses it, it goes.
  soubor.Profily[7]->Volby[1] = -1;
  EXPECT_TRUE(soubor.odeberVariantu(2));
}

TEST_F(Editing, ANewProfileCopiesTheFirstSystemProfile) {
  ASSERT_TRUE(soubor.pridejProfil("Hypotéka"_cp, false));
  const TProfil* hypoteka = soubor.Profily.getProfilByName("Hypotéka"_cp);
  // The new id is one above the highest, 7, and does not fill the gaps below it.
  EXPECT_EQ(hypoteka->Id, 8);
  EXPECT_EQ(hypoteka->Uzivatelsky, 0);
  // The first profile is meant in name order: Banka (7) comes before Standard (3), although its id
  // is higher.
  EXPECT_EQ(hypoteka->Volby, soubor.Profily[7]->Volby);

  ASSERT_TRUE(soubor.pridejProfil("Vlastní"_cp, true));
  EXPECT_EQ(soubor.Profily.getProfilByName("Vlastní"_cp)->Id, 1000001);
  EXPECT_EQ(soubor.Profily.getProfilByName("Vlastní"_cp)->Uzivatelsky, 1);
  ASSERT_TRUE(soubor.pridejProfil("Další"_cp, false));
  EXPECT_EQ(soubor.Profily.getProfilByName("Další"_cp)->Id, 1000002);

  EXPECT_FALSE(soubor.pridejProfil("Banka", false));
  EXPECT_FALSE(soubor.pridejProfil("BANKA", false));
  EXPECT_EQ(soubor.Profily.Count(), 5u);
}

TEST_F(Editing, WithoutAModelANewProfileChoosesEachTemplatesFirstVariant) {
  // With both sample profiles gone there is none left to copy, which forces the choice by the
  // variants' own order.
  soubor.smazProfil(7);
  soubor.smazProfil(3);
  soubor.pridejSablonu("Bez variant");
  ASSERT_TRUE(soubor.pridejProfil("Nový"_cp, true));
  // Krátká comes before Podrobná; the new template has no variant.
  EXPECT_EQ(soubor.Profily.getProfilByName("Nový"_cp)->Volby, (Choices{{1, 2}, {2, 1}, {3, -1}}));
}

TEST_F(Editing, CopyingDeletingAndRenamingProfiles) {
  struct Copy {
    std::int32_t source;
    const char* name;
    bool user;
    bool copied;
  };
  for (const Copy& c : std::vector<Copy>{{99, "Kopie", false, false},
                                         {7, "Standard", false, false},
                                         {7, "Kopie", true, true},
                                         {3, "Kopie 2", false, true}}) {
    SCOPED_TRACE(c.name);
    const std::size_t before = soubor.Profily.Count();
    EXPECT_EQ(soubor.kopirujProfil(c.source, c.name, c.user), c.copied);
    EXPECT_EQ(soubor.Profily.Count(), before + (c.copied ? 1 : 0));
    // A refused name may belong to another profile, as "Standard" does, so looking it up would
    // check the wrong entry.
    if (!c.copied) continue;
    const TProfil* kopie = soubor.Profily.getProfilByName(c.name);
    EXPECT_EQ(kopie->Volby, soubor.Profily[c.source]->Volby);
    EXPECT_EQ(kopie->Uzivatelsky, c.user ? 1 : 0);
  }
  EXPECT_EQ(soubor.Profily.getProfilByName("Kopie")->Id, 1000001);
  // This is a system copy, but it follows the user copy 1000001 and so continues from there.
  EXPECT_EQ(soubor.Profily.getProfilByName("Kopie 2")->Id, 1000002);

  EXPECT_FALSE(soubor.prejmenujProfil(99, "X"));
  // "standard" collides with profile 3, since names are compared without letter case. "BANKA" is
  // accepted next because it matches only the profile being renamed.
  EXPECT_FALSE(soubor.prejmenujProfil(7, "standard"));
  EXPECT_TRUE(soubor.prejmenujProfil(7, "BANKA"));
  EXPECT_TRUE(soubor.prejmenujProfil(7, "Zemědělská"_cp));
  EXPECT_EQ(soubor.Profily[7]->Nazev, "Zemědělská"_cp);

  EXPECT_FALSE(soubor.smazProfil(99));
  EXPECT_TRUE(soubor.smazProfil(7));
  EXPECT_EQ(soubor.Profily[7], nullptr);
}

TEST_F(Editing, EntriesStayInCollationOrder) {
  for (const char* name : {"ch", "H", "i", "Č"_cp, "c", "1"}) soubor.pridejSablonu(name);
  std::vector<std::string> names;
  for (const auto& sablona : soubor.Sablony) names.push_back(sablona->Nazev.c_str());
  // Czech order takes "ch" as one letter after H and puts Č right behind c. The digit comes after
  // the letters, where a plain byte comparison would put it first.
  EXPECT_EQ(names, (std::vector<std::string>{"c", "Č"_cp, "H", "ch", "i", "Nemovitost", "Úvod"_cp, "1"}));
}

}  // namespace
