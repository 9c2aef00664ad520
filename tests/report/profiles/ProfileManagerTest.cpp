/*
 * Tests TProfileManager against an engine that has loaded sample files from a temporary folder. A
 * test selects a profile by its row, changes templates, variants or profiles in memory, and looks
 * at the results through the manager or directly in the engine's loaded file. Changes raise a mark
 * that Save clears after writing and Discard clears by reading the files again. Rows are positions
 * in a list, while templates, variants and profiles in the loaded file are reached by id, so the
 * two must not be mixed up.
 */
#include "report/profiles/ProfileManager.h"

#include "tests/report/profiles/ProfileManagerFixture.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The engine comes from a base class, so it is built and its files are loaded before the manager
// member takes it, and it outlives the manager on the way down. Moving the engine into a member
// declared after the manager would break both.
class ProfileManagerTest : public testing::Test, public ProfileEngineOnDisk {
 protected:
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const TProfileRow& row : manager.ProfileRows()) names.push_back(row.Name);
    return names;
  }
  // The id is looked up and dereferenced directly, so it must belong to a template that is loaded.
  std::string TemplateText(std::int32_t id) const { return manager.TemplateText(*Soubor().Sablony[id]); }
  int Image(std::int32_t id) const { return manager.VariantImage(*Soubor().Varianty[id]); }
  TSouborProfilu& Soubor() const { return *manager.Soubor(); }

  MessageSink messages;
  TProfileManager manager{engine};
};

TEST_F(ProfileManagerTest, TheRowsAreTheProfilesAndSelectingOneMakesItCurrent) {
  // The rows come in the order of their names, not of their ids: "Banka" has id 7 and "Standard"
  // id 3. Selecting row 1 therefore makes id 3 current.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Banka", "Standard"}));
  EXPECT_EQ(manager.CurrentIndex(), -1);
  EXPECT_EQ(manager.CurrentProfile(), nullptr);
  ASSERT_TRUE(manager.SelectProfile(1));
  EXPECT_EQ(engine.GetIdProfilu(), 3);
  EXPECT_EQ(manager.CurrentProfile()->Nazev, "Standard");
  // With two rows, index 2 is out of range. The call fails and also drops the earlier choice, so a
  // failed selection leaves no current profile. Other tests use this to get into that state.
  EXPECT_FALSE(manager.SelectProfile(2));
  EXPECT_EQ(manager.CurrentIndex(), -1);
  EXPECT_FALSE(manager.Changed());
}

TEST_F(ProfileManagerTest, TemplateTextsAndVariantImagesFollowTheCurrentProfile) {
  EXPECT_EQ(TemplateText(kNemovitost), "Nemovitost");
  // The image combines two things: whether the current profile chose the variant, and whether it
  // is plain, writable or unlocked. Without a current profile nothing counts as chosen.
  EXPECT_EQ(Image(kKratka), TProfileManager::kVariantImage);
  manager.SelectProfile(0);  // "Banka": "Podrobná" for "Nemovitost", "Krátká" for "Úvod"
  EXPECT_EQ(TemplateText(kNemovitost), "Nemovitost (Podrobná)"_cp);
  EXPECT_EQ(TemplateText(kUvod), "Úvod (Krátká)"_cp);
  EXPECT_EQ(Image(kKratka), TProfileManager::kChosenVariantImage);
  EXPECT_EQ(Image(kPodrobnaUvod), TProfileManager::kVariantImage);
  EXPECT_EQ(Image(kPodrobnaNemovitost), TProfileManager::kChosenWritableImage);
  manager.SelectProfile(1);  // "Standard": none for "Nemovitost", "Podrobná" for "Úvod"
  EXPECT_EQ(TemplateText(kNemovitost), "Nemovitost");
  EXPECT_EQ(TemplateText(kUvod), "Úvod (Podrobná)"_cp);
  EXPECT_EQ(Image(kPodrobnaNemovitost), TProfileManager::kWritableImage);
  // Unlocking belongs to the variant and survives a change of profile. "Standard" does not choose
  // this variant and "Banka" does, so the same unlocked variant shows two different images.
  ASSERT_TRUE(manager.LockEditing(kKratka));
  EXPECT_EQ(Image(kKratka), TProfileManager::kUnlockedImage);
  manager.SelectProfile(0);
  EXPECT_EQ(Image(kKratka), TProfileManager::kChosenUnlockedImage);
}

TEST_F(ProfileManagerTest, TheMenuOffersWhatTheNodeAllows) {
  struct Case {
    const char* node;
    std::int32_t idSablony;
    std::int32_t idVarianty;
    TTreeMenuItems expected;
  };
  manager.SelectProfile(1);  // "Standard"
  // An id of -1 means that the node has no such part: both -1 for no node, only the variant -1 for
  // a template. A template may be removed even though profiles choose variants of it, while a
  // variant that a profile uses may not. Choosing is not offered for a variant the current profile
  // already has.
  const Case cases[] = {
      {"no node", -1, -1, {.NewTemplate = true}},
      {"template", kUvod, -1,
       {.Rename = true, .NewTemplate = true, .NewVariant = true, .RemoveTemplate = true, .LockEditing = true}},
      // "Krátká" is chosen by "Banka", so it may not go; "Standard" may choose it.
      {"variant used elsewhere", kUvod, kKratka,
       {.SetVariant = true, .Rename = true, .NewVariant = true, .LockEditing = true}},
      {"variant chosen", kUvod, kPodrobnaUvod, {.Rename = true, .NewVariant = true, .LockEditing = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(manager.MenuItems(c.idSablony, c.idVarianty), c.expected) << c.node;

  // A variant no profile uses may go; without a current profile none is offered for choosing.
  manager.SelectProfile(5);
  // No row 5 exists, so no profile is current here. The new variant is used by none, which brings
  // in RemoveVariant, while SetVariant stays out for want of a profile to set it in.
  const std::int32_t spare = manager.NewVariant(kNemovitost);
  EXPECT_EQ(manager.MenuItems(kNemovitost, spare),
            (TTreeMenuItems{.Rename = true, .NewVariant = true, .RemoveVariant = true, .LockEditing = true}));
}

TEST_F(ProfileManagerTest, NamesTakenByAnotherEntryOfTheSameKindAreRefused) {
  // Variant names must be unique within their template, and letter case does not make a
  // difference. A refused name leaves both the entry and the change mark as they were.
  EXPECT_FALSE(manager.RenameVariant(kPodrobnaUvod, "Krátká"_cp));
  EXPECT_FALSE(manager.RenameVariant(kPodrobnaUvod, "krátká"_cp));
  EXPECT_EQ(Soubor().Varianty[kPodrobnaUvod]->Nazev, "Podrobná"_cp);
  EXPECT_FALSE(manager.RenameTemplate(kUvod, "Nemovitost"));
  EXPECT_FALSE(manager.Changed());
  // The same name in another template is no clash.
  EXPECT_TRUE(manager.RenameVariant(kPodrobnaNemovitost, "Krátká"_cp));
  EXPECT_EQ(Soubor().Varianty[kPodrobnaNemovitost]->Nazev, "Krátká"_cp);
  EXPECT_TRUE(manager.RenameTemplate(kUvod, "Závěr"_cp));
  EXPECT_TRUE(manager.Changed());
}

TEST_F(ProfileManagerTest, OnlyAVariantNeitherWritableNorUnlockedIsUnlocked) {
  // Despite its name, LockEditing opens a variant for editing. It refuses one that is already
  // writable, one already unlocked and an unknown id, and a refusal does not touch the version.
  EXPECT_FALSE(manager.LockEditing(kPodrobnaNemovitost));
  EXPECT_EQ(Soubor().Varianty[kPodrobnaNemovitost]->Verze, 2);
  EXPECT_FALSE(manager.Changed());
  const std::int32_t before = Soubor().Varianty[kKratka]->Verze;
  EXPECT_TRUE(manager.LockEditing(kKratka));
  EXPECT_TRUE(manager.IsEditable(kKratka));
  // Unlocking raises the variant's version once, here from 1 to 2. The refused second call must
  // not raise it again, or the number would grow without an edit.
  EXPECT_EQ(Soubor().Varianty[kKratka]->Verze, before + 1);
  EXPECT_FALSE(manager.LockEditing(kKratka));
  EXPECT_EQ(Soubor().Varianty[kKratka]->Verze, before + 1);
  EXPECT_FALSE(manager.LockEditing(99));
  // The first word tells the two states apart: an editable variant is reported as being edited,
  // another as merely displayed.
  EXPECT_EQ(manager.StatusText(kKratka), "Upravovaná šablona: Úvod - Krátká [verze: 2]"_cp);
  EXPECT_EQ(manager.StatusText(kPodrobnaUvod), "Zobrazená šablona: Úvod - Podrobná [verze: 4]"_cp);
}

// Every change of the file in memory sets the mark, so that closing asks before it is lost.
TEST_F(ProfileManagerTest, EveryChangeOfTheFileSetsTheChangeMark) {
  // Copying, renaming and deleting work on the current profile, so one is selected before the
  // cases run.
  manager.SelectProfile(0);
  struct Case {
    const char* change;
    std::function<bool(TProfileManager&)> run;
  };
  // Success is reported in two ways: the profile calls and RemoveTemplate return a bool, while
  // calls that create a template or variant return its id, or -1 on failure. Each lambda turns
  // this into a bool.
  const Case cases[] = {
      {"new profile", [](TProfileManager& m) { return m.NewProfile("Hypotéka"_cp); }},
      {"copied profile", [](TProfileManager& m) { return m.CopyProfile("Kopie"); }},
      {"renamed profile", [](TProfileManager& m) { return m.RenameProfile("Banka 2"); }},
      {"deleted profile", [](TProfileManager& m) { return m.DeleteProfile(); }},
      {"chosen variant", [](TProfileManager& m) { return m.SelectProfile(0) && m.SetVariant(kPodrobnaUvod); }},
      {"new template", [](TProfileManager& m) { return m.NewTemplate() != -1; }},
      {"new variant", [](TProfileManager& m) { return m.NewVariant(kUvod) != -1; }},
      {"copied variant", [](TProfileManager& m) { return m.CopyVariant(kKratka) != -1; }},
      {"removed template", [](TProfileManager& m) { return m.RemoveTemplate(kNemovitost); }},
  };
  for (const Case& c : cases) {
    // Each case must begin with a clear mark, or a change left by the case before would hide one
    // that fails to set it. Discard reads the files again, so the path of the empty variant is set
    // again before NewVariant needs it.
    manager.Discard();
    PointAtEmptyVariant();
    ASSERT_FALSE(manager.Changed());
    EXPECT_TRUE(c.run(manager)) << c.change;
    EXPECT_TRUE(manager.Changed()) << c.change;
  }
}

TEST_F(ProfileManagerTest, ProfilesAddedCopiedAndDeletedBecomeCurrentAsTheyShould) {
  manager.SelectProfile(1);
  ASSERT_TRUE(manager.NewProfile("Hypotéka"_cp));
  // The new profile is sorted in between the two others and becomes current. "Standard" moves from
  // row 1 to row 2, which is why row 2 is selected below before copying.
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Banka", "Hypotéka"_cp, "Standard"}));
  EXPECT_EQ(manager.CurrentProfile()->Nazev, "Hypotéka"_cp);
  EXPECT_EQ(manager.CurrentProfile()->Uzivatelsky, 0);
  EXPECT_FALSE(manager.NewProfile("Banka"));
  ASSERT_TRUE(manager.SelectProfile(2));
  ASSERT_TRUE(manager.CopyProfile("Kopie"));
  EXPECT_EQ(manager.CurrentProfile()->Nazev, "Kopie");
  // The index 3 here is the id of "Standard", not a row. The copy must carry over its options.
  EXPECT_EQ(manager.CurrentProfile()->Volby, Soubor().Profily[3]->Volby);
  ASSERT_TRUE(manager.DeleteProfile());
  // Deleting the current profile does not leave the choice empty: the first row becomes current.
  EXPECT_EQ(manager.CurrentIndex(), 0);
  EXPECT_EQ(manager.CurrentProfile()->Nazev, "Banka");
}

TEST_F(ProfileManagerTest, ACopiedVariantHoldsTheSourcesText) {
  const std::int32_t copy = manager.CopyVariant(kKratka);
  ASSERT_NE(copy, -1);
  // The copy stays under the source's template but gets an empty name, as two variants of one
  // template may not share one. A new variant takes its text from the empty variant file instead.
  EXPECT_EQ(Soubor().Varianty[copy]->IdSablony, kUvod);
  EXPECT_EQ(Soubor().Varianty[copy]->Nazev, "");
  EXPECT_EQ(manager.VariantText(copy)->Bytes(), SystemSample::kRtfKratka);
  const std::int32_t fresh = manager.NewVariant(kNemovitost);
  EXPECT_EQ(manager.VariantText(fresh)->Bytes(), kEmptyRtf);
}

// Done when: "Zapsat změny" on 2.3.4 stores 2.3.5; saving twice raises the third part by 2.
TEST_F(ProfileManagerTest, SavingStoresTheRaisedVersionAndClearsTheMark) {
  manager.MarkChanged();
  // Save raises the third part itself, so 2.3.4 is passed and 2.3.5 stored. StoredVersion reads
  // the files with a second engine, which proves that the version reached the disk and not just
  // this engine's memory.
  EXPECT_EQ(manager.Save(TVersionParts{{"2", "3", "4"}}).ToString(), "2.3.5");
  EXPECT_EQ(StoredVersion(), "2.3.5");
  EXPECT_EQ(engine.GetVerze().ToString(), "2.3.5");
  EXPECT_FALSE(manager.Changed());
  manager.Save(TVersionParts::Of(engine.GetVerze()));
  EXPECT_EQ(StoredVersion(), "2.3.6");
  // No user part was read or made, so none is written.
  EXPECT_FALSE(std::filesystem::exists(dir.File("userprof.dat")));
  // Parts that do not form a version make Save throw.
  EXPECT_THROW(manager.Save(TVersionParts{{"2", "x", "4"}}), EKXException);
}

// The system templates lie in the program folder, which an installed program may not write.
TEST_F(ProfileManagerTest, APartThatCannotBeWrittenIsReportedAndNothingIsTakenAsSaved) {
  manager.LockEditing(kKratka);
  BlockSystemVariantFile();
  const std::string profileBefore = ReadFileBytes(dir.File("sysprof.dat"));
  // The try block lets the message be checked, which EXPECT_THROW would not. ADD_FAILURE covers
  // the case where nothing is thrown.
  try {
    manager.Save(TVersionParts{{"2", "3", "4"}});
    ADD_FAILURE() << "the save did not fail";
  } catch (const EKXException& error) {
    EXPECT_NE(error.Message().find("sysprof.dat"), std::string::npos) << error.Message();
  }
  // A failed save has to leave things as before: the mark still set, the engine's version not
  // raised, and the profile file byte for byte the same although it was the variant file that
  // could not be written.
  EXPECT_TRUE(manager.Changed());
  EXPECT_EQ(engine.GetVerze().ToString(), "3.2.1 beta.45");
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), profileBefore);
}

// A folder the user may not write (here one that is gone) is named with the reason in Czech and
// what to do, before anything is written.
TEST_F(ProfileManagerTest, AFolderThatTakesNoFileIsExplainedInCzech) {
  manager.MarkChanged();
  const std::string profileBefore = ReadFileBytes(dir.File("sysprof.dat"));
  // The path is changed after loading, so the templates in memory are complete and only the save
  // meets the folder that does not exist.
  engine.Profiles().VariantFileName = dir.File("odstraneno/sysvar.rtf").c_str();
  try {
    manager.Save(TVersionParts{{"2", "3", "4"}});
    ADD_FAILURE() << "the save did not fail";
  } catch (const EKXException& error) {
    const std::string text = error.Message();
    EXPECT_NE(text.find("do složky \""_cp + dir.File("odstraneno") + "\" nelze zapisovat. Soubor nebo složka neexistuje."_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("obvykle správce počítače"_cp), std::string::npos) << text;
    // The system's own English wording of the error must not leak into the message.
    EXPECT_EQ(text.find("No such"), std::string::npos) << text;
  }
  EXPECT_TRUE(manager.Changed());
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), profileBefore) << "nothing was written";
}

TEST_F(ProfileManagerTest, DiscardingReadsTheFileAgain) {
  manager.SelectProfile(1);
  manager.NewProfile("Hypotéka"_cp);
  manager.LockEditing(kKratka);
  manager.RenameTemplate(kUvod, "Jiný"_cp);
  manager.Discard();
  EXPECT_FALSE(manager.Changed());
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Banka", "Standard"}));
  // The added profile was current and is gone after reading the file again, so the first row takes
  // over.
  EXPECT_EQ(manager.CurrentIndex(), 0);
  EXPECT_FALSE(manager.IsUnlocked(kKratka));
  EXPECT_EQ(Soubor().Sablony[kUvod]->Nazev, "Úvod"_cp);
  EXPECT_EQ(Soubor().Varianty[kKratka]->Verze, 1);
}

}  // namespace
