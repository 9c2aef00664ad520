/*
 * Checks that template profiles survive the way from disk into the engine and back, and that a
 * failed step loses no data. The tests write byte-exact files into the fixture's folder, load them
 * through InitProfiles, look at the resulting object or the texts it yields, and compare the files
 * after SaveProfiles. A system part and a user part each have a profile file with the records and
 * a variant file with the texts, which the records address by offset and length. What may be saved
 * depends on what was loaded before, so the order of loads and saves matters in each test.
 */
#include "ProfileFixture.h"

#include "platform/rtl/files/Stream.h"

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

using ProfileFile = ProfilesOnDisk;

// Templates and variants get their ids from their place in the file, starting at 1, while a
// profile's id is stored in its record, hence 7 and 3 here.
TEST_F(ProfileFile, LoadsTheSystemPartAndNumbersTheEntriesInFileOrder) {
  WriteSystemSample();
  TSouborProfilu& soubor = Load();

  EXPECT_EQ(engine.GetVerze().ToString(), "3.2.1 beta.45");
  EXPECT_EQ(soubor.Sablony.getIdForName("Nemovitost"), 1);
  EXPECT_EQ(soubor.Sablony.getIdForName("Úvod"_cp), 2);
  EXPECT_EQ(soubor.Sablony.getFreeId(), 3);

  const TVariantaSablony* kratka = soubor.Varianty[1];
  ASSERT_NE(kratka, nullptr);
  EXPECT_EQ(kratka->Nazev, "Krátká"_cp);
  EXPECT_EQ(kratka->IdSablony, 2);
  EXPECT_EQ(kratka->Text->Bytes(), SystemSample::kRtfKratka);
  const TVariantaSablony* nemovitost = soubor.Varianty[2];
  EXPECT_EQ(nemovitost->IdSablony, 1);
  EXPECT_EQ(nemovitost->Verze, 2);
  EXPECT_EQ(nemovitost->Editovatelna, 1);
  // Two variants are called "Podrobná", so a name identifies a variant only together with its
  // template: under template 1 it is variant 2, under template 2 it is variant 3.
  EXPECT_EQ(soubor.Varianty.getIdForName("Podrobná"_cp, 2), 3);

  const TProfil* banka = soubor.Profily.getProfilByName("Banka");
  ASSERT_NE(banka, nullptr);
  EXPECT_EQ(banka->Id, 7);
  EXPECT_EQ(banka->Volby, (std::map<std::int32_t, std::int32_t>{{1, 2}, {2, 1}}));
  // "Standard" stores an empty variant name for the first template, which loads as -1, no choice.
  EXPECT_EQ(soubor.Profily[3]->Volby, (std::map<std::int32_t, std::int32_t>{{1, -1}, {2, 3}}));
}

TEST_F(ProfileFile, SavingWhatWasLoadedWritesTheSameBytes) {
  WriteSystemSample();
  Load();
  engine.SaveProfiles(true);
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), SystemSample::Profiles());
  EXPECT_EQ(ReadFileBytes(dir.File("sysvar.rtf")), SystemSample::Variants());

  // Texts left in the variant file are fetched for the save.
  Load(true, true);
  // The save rewrites the very file in which the texts still lie, so they have to be read before
  // it is replaced.
  engine.SaveProfiles(true);
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), SystemSample::Profiles());
  EXPECT_EQ(ReadFileBytes(dir.File("sysvar.rtf")), SystemSample::Variants());
}

TEST_F(ProfileFile, ChangesSurviveASaveAndALoad) {
  WriteSystemSample();
  TSouborProfilu& soubor = Load();
  const std::int32_t zaver = soubor.pridejSablonu("Závěr"_cp);
  // The new variant takes its text from "emptyvar.rtf", which Load has set on the object; it
  // starts as version 1 and editable.
  const std::int32_t varianta = soubor.pridejVariantu("Základní"_cp, zaver, false);
  ASSERT_TRUE(soubor.pridejProfil("Hypotéka"_cp, false));
  soubor.Profily.getProfilByName("Banka")->Volby[zaver] = varianta;
  engine.SetVerze(TTaxaroVersion(4, 0, 2, "", 0));
  engine.SaveProfiles(true);

  // The new text follows the texts before it.
  EXPECT_EQ(ReadFileBytes(dir.File("sysvar.rtf")), SystemSample::Variants() + kEmptyRtf);
  // The save also brings the offset in the loaded object up to date, so that it matches the file
  // just written.
  EXPECT_EQ(soubor.Varianty[varianta]->Offset, std::int32_t(SystemSample::Variants().size()));

  TSouborProfilu& reloaded = Load();
  EXPECT_EQ(engine.GetVerze().ToString(), "4.0.2");
  EXPECT_EQ(reloaded.Sablony.Count(), 3u);
  // The ids are looked up again by name, because the file stores names and the load numbers the
  // records afresh.
  const std::int32_t idZaver = reloaded.Sablony.getIdForName("Závěr"_cp);
  const std::int32_t idZakladni = reloaded.Varianty.getIdForName("Základní"_cp, idZaver);
  ASSERT_NE(idZakladni, -1);
  EXPECT_EQ(reloaded.Varianty[idZakladni]->Verze, 1);
  EXPECT_EQ(reloaded.Varianty[idZakladni]->Editovatelna, 1);
  EXPECT_EQ(reloaded.Profily.getProfilByName("Banka")->Volby.at(idZaver), idZakladni);
  // Nobody chose a variant for the new template in this profile, and the load fills the gap with
  // -1.
  EXPECT_EQ(reloaded.Profily.getProfilByName("Standard")->Volby.at(idZaver), -1);
  EXPECT_NE(reloaded.Profily.getProfilByName("Hypotéka"_cp), nullptr);
  // Profile 3 is "Standard", which has no choice for the new template, yet the lookup still has to
  // give a text.
  engine.SetIdProfilu(3);
  EXPECT_EQ(Lookup("Závěr"_cp), kEmptyRtf);
}

// Files of the older marks: 0x1000000 has neither version text nor part byte, 0x1000001 has
// both, and neither stores a variant's version and editable flag.
TEST_F(ProfileFile, ReadsTheOlderMarksAndSkipsTheOldestFormat) {
  struct Case {
    std::int32_t mark;
    bool read;
  };
  for (const Case& c : std::vector<Case>{{0x1000000, true}, {0x1000001, true}, {0xFFFFFF, false}, {0, false}}) {
    SCOPED_TRACE(c.mark);
    FileBytes file;
    file.Int(c.mark);
    // From this mark on, the version text and the part byte (0 for the system part) come before
    // the counts.
    if (c.mark >= 0x1000001) file.Text("2.1.0").Byte(0);
    // One template, one variant and one profile. The variant's record goes straight from its
    // template's name to offset 0 and length 6.
    file.Int(1).Int(1).Int(1).Text("A").Text("V").Text("A").Int(0).Int(6).Int(5).Text("P").Text("A").Text("V");
    dir.Write("sysprof.dat", file.Bytes());
    dir.Write("sysvar.rtf", "{\\rtf1}");
    // The engine outlives each round, and a file without version text leaves the version alone;
    // the reset makes "0.0.0" the expected result for 0x1000000.
    engine.SetVerze(TTaxaroVersion());

    TSouborProfilu& soubor = Load();
    // A mark below 0x1000000 raises no error at load and gives an empty object. Saving that object
    // would wipe a file whose contents were not read, so the save is refused.
    if (!c.read) {
      EXPECT_EQ(soubor.Sablony.Count(), 0u);
      EXPECT_EQ(RaisedMessage([&] { engine.SaveProfiles(true); }),
                "Profily šablon se nepodařilo uložit do souboru \""_cp + dir.File("sysprof.dat") +
                    "\": soubor nebyl načten a jeho obsah by se ztratil."_cp);
      continue;
    }
    EXPECT_EQ(engine.GetVerze().ToString(), c.mark >= 0x1000001 ? "2.1.0" : "0.0.0");
    const TVariantaSablony* varianta = soubor.Varianty[1];
    ASSERT_NE(varianta, nullptr);
    EXPECT_EQ(varianta->Verze, 1);
    EXPECT_EQ(varianta->Editovatelna, 0);
    // The file has seven bytes and the record asks for six, so the missing brace proves that the
    // stored length is used.
    EXPECT_EQ(varianta->Text->Bytes(), "{\\rtf1");
    EXPECT_EQ(soubor.Profily[5]->Volby.at(1), 1);
  }
}

// Pairs are matched by exact names: an unknown variant chooses none, an unknown template's
// pair is dropped, and a template the pairs do not reach chooses none.
TEST_F(ProfileFile, ProfilePairsMatchNamesExactlyAndCoverEveryTemplate) {
  FileBytes file;
  file.Int(0x1000002).Text("1.0.0").Byte(0).Int(3).Int(2).Int(2);
  file.Text("A").Text("B").Text("C");
  file.Text("X").Text("A").Int(1).Int(0).Int(0).Int(1);
  file.Text("Y").Text("B").Int(1).Int(0).Int(1).Int(1);
  // Each profile has room for as many pairs as there are templates, three here. "x" is not "X", so
  // template 1 gets -1; "b" is no template and its pair is dropped; "B" with "Y" gives template 2
  // its variant 2; template 3 is not named and gets -1.
  file.Int(1).Text("P1").Text("A").Text("x").Text("b").Text("Y").Text("B").Text("Y");
  // The last record ends after its first pair.
  file.Int(2).Text("P2").Text("A").Text("X");
  dir.Write("sysprof.dat", file.Bytes());
  dir.Write("sysvar.rtf", "xy");

  TSouborProfilu& soubor = Load();
  EXPECT_EQ(soubor.Profily[1]->Volby, (std::map<std::int32_t, std::int32_t>{{1, -1}, {2, 2}, {3, -1}}));
  EXPECT_EQ(soubor.Profily[2]->Volby, (std::map<std::int32_t, std::int32_t>{{1, 1}, {2, -1}, {3, -1}}));
}

TEST_F(ProfileFile, TheUserPartLoadsBesideTheSystemPartAndSavesOnItsOwn) {
  WriteSystemSample();
  FileBytes user;
  // A user file has part byte 1 and two counts, for variants and profiles, since it holds no
  // templates of its own. Its variants refer to the system templates by name.
  user.Int(0x1000002).Text("9.9.9").Byte(1).Int(1).Int(1);
  user.Text("Vlastní"_cp).Text("Úvod"_cp).Int(3).Int(1).Int(0).Int(8);
  user.Int(1000001).Text("Můj"_cp).Text("Nemovitost").Text("Podrobná"_cp).Text("Úvod"_cp).Text("Vlastní"_cp);
  dir.Write("userprof.dat", user.Bytes());
  dir.Write("uservar.rtf", "{\\rtf1 U}");

  TSouborProfilu& soubor = Load(false);
  // The version comes from the system file; the user file's 9.9.9 is not taken over.
  EXPECT_EQ(engine.GetVerze().ToString(), "3.2.1 beta.45");
  const std::int32_t vlastni = soubor.Varianty.getIdForName("Vlastní"_cp, 2);
  // User variants are numbered from 1000001, apart from the system ones, which start at 1.
  EXPECT_EQ(vlastni, 1000001);
  EXPECT_EQ(soubor.Varianty[vlastni]->Uzivatelska, 1);
  EXPECT_EQ(soubor.Profily[1000001]->Volby, (std::map<std::int32_t, std::int32_t>{{1, 2}, {2, vlastni}}));
  engine.SetIdProfilu(1000001);
  EXPECT_EQ(Lookup("Úvod"_cp), "{\\rtf1 U");

  // A system variant added now continues above the user ones.
  EXPECT_EQ(soubor.pridejVariantu("Nová"_cp, 1, false), 1000002);

  fs::remove(dir.File("userprof.dat"));
  fs::remove(dir.File("uservar.rtf"));
  // A save writes the engine's version, so it is set to the one in the original user file to make
  // the bytes comparable.
  engine.SetVerze(TTaxaroVersion(9, 9, 9, "", 0));
  engine.SaveProfiles(false);
  // The count is still one variant: the system variant added above does not belong in the user
  // part.
  EXPECT_EQ(ReadFileBytes(dir.File("userprof.dat")),
            FileBytes()
                .Int(0x1000002).Text("9.9.9").Byte(1).Int(1).Int(1)
                .Text("Vlastní"_cp).Text("Úvod"_cp).Int(3).Int(1).Int(0).Int(8)
                .Int(1000001).Text("Můj"_cp).Text("Nemovitost").Text("Podrobná"_cp).Text("Úvod"_cp).Text("Vlastní"_cp)
                .Bytes());
  // The record covered eight of the nine bytes, so the closing brace was not loaded and is not
  // written back.
  EXPECT_EQ(ReadFileBytes(dir.File("uservar.rtf")), "{\\rtf1 U");
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), SystemSample::Profiles());
}

TEST_F(ProfileFile, AUserPartLeftUnreadIsNeverOverwritten) {
  WriteSystemSample();
  const std::string user = FileBytes().Int(0x1000002).Text("1.0.0").Byte(1).Int(0).Int(0).Bytes();
  dir.Write("userprof.dat", user);
  // This loads the system part alone although a user file exists, so the engine knows nothing of
  // that file's contents.
  Load(true);
  EXPECT_EQ(RaisedMessage([&] { engine.SaveProfiles(false); }),
            "Profily šablon se nepodařilo uložit do souboru \""_cp + dir.File("userprof.dat") +
                "\": soubor nebyl načten a jeho obsah by se ztratil."_cp);
  EXPECT_EQ(ReadFileBytes(dir.File("userprof.dat")), user);

  // Without a user file the user part may be made.
  fs::remove(dir.File("userprof.dat"));
  Load(true);
  engine.SaveProfiles(false);
  // The new file takes the version loaded with the system part and has zero variants and profiles.
  EXPECT_EQ(ReadFileBytes(dir.File("userprof.dat")),
            FileBytes().Int(0x1000002).Text("3.2.1 beta.45").Byte(1).Int(0).Int(0).Bytes());
}

TEST_F(ProfileFile, AMissingSystemFileLeavesAnEmptyObject) {
  TSouborProfilu& soubor = Load();
  EXPECT_EQ(soubor.Sablony.Count(), 0u);
  EXPECT_EQ(Lookup("Úvod"_cp), "<none>");
}

// A damaged file is refused whole with a message that names it; the engine keeps nothing of
// it and a save cannot overwrite it.
TEST_F(ProfileFile, DamagedFilesAreRefusedWithAClearMessageAndLoseNothing) {
  // Cut at 80 bytes, the sample ends inside the first variant's editable flag, which takes bytes
  // 78 to 81. Cut at 6, it ends within the length of the version text.
  const std::string sample = SystemSample::Profiles();
  const std::string header = FileBytes().Int(0x1000002).Text("1.0.0").Byte(0).Bytes();
  struct Case {
    const char* what;
    std::string profiles;
    std::string variants;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"cut inside a variant record", sample.substr(0, 80), SystemSample::Variants(), ""},
      {"cut after the mark", sample.substr(0, 6), SystemSample::Variants(), ""},
      {"a negative count", FileBytes().Int(0x1000002).Text("1.0.0").Byte(0).Int(-1).Int(0).Int(0).Bytes(), "",
       "záporný počet záznamů"_cp},
      {"a text beyond the variant file", sample, SystemSample::Variants().substr(0, 40),
       "text varianty leží mimo soubor variant"_cp},
      {"a negative text length",
       header + FileBytes().Int(1).Int(1).Int(0).Text("A").Text("V").Text("A").Int(1).Int(0).Int(0).Int(-2).Bytes(),
       "abc", "text varianty leží mimo soubor variant"_cp},
      {"a variant of no template",
       header + FileBytes().Int(1).Int(1).Int(0).Text("A").Text("V").Text("B").Int(1).Int(0).Int(0).Int(1).Bytes(),
       "abc", "varianta patří šabloně, která v souboru není"_cp},
      {"templates equal but for case", header + FileBytes().Int(2).Int(0).Int(0).Text("A").Text("a").Bytes(), "",
       "dvě šablony mají stejný název"_cp},
      {"two profiles with one id",
       header + FileBytes().Int(0).Int(0).Int(2).Int(4).Text("P").Int(4).Text("Q").Bytes(), "",
       "dva profily mají stejné číslo"_cp},
      {"two profiles with one name",
       header + FileBytes().Int(0).Int(0).Int(2).Int(4).Text("P").Int(5).Text("p").Bytes(), "",
       "dva profily mají stejný název"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("sysprof.dat", c.profiles);
    dir.Write("sysvar.rtf", c.variants);
    // InitProfiles is called directly because the fixture's Load uses the object, and after a
    // refusal there is none.
    const std::string message = RaisedMessage([&] { engine.InitProfiles(true, false); });
    const std::string prefix = "Soubor profilů šablon \""_cp + dir.File("sysprof.dat") +
                               "\" je poškozený nebo nečitelný, a proto nebyl načten: "_cp;
    EXPECT_EQ(message.substr(0, prefix.size()), prefix);
    // An empty reason means that the wording after the prefix is not checked, as for the two files
    // that end too early.
    if (!c.reason.empty()) {
      EXPECT_EQ(message.substr(prefix.size()), c.reason);
    }
    EXPECT_EQ(engine.GetSouborProfilu(), nullptr);
    EXPECT_EQ(Lookup("Úvod"_cp), "<none>");
    EXPECT_EQ(RaisedMessage([&] { engine.SaveProfiles(true); }),
              "Profily šablon se nepodařilo uložit do souboru \""_cp + dir.File("sysprof.dat") +
                  "\": profily nejsou načteny."_cp);
    EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), c.profiles);
    EXPECT_EQ(ReadFileBytes(dir.File("sysvar.rtf")), c.variants);
  }
}

TEST_F(ProfileFile, ADamagedUserPartRefusesTheWholeLoad) {
  WriteSystemSample();
  // The file announces one variant but ends after its name. The system part is intact, and still
  // nothing of it is kept.
  const std::string user = FileBytes().Int(0x1000002).Text("1.0.0").Byte(1).Int(1).Int(0).Text("V").Bytes();
  dir.Write("userprof.dat", user);
  const std::string message = RaisedMessage([&] { engine.InitProfiles(false, false); });
  EXPECT_EQ(message.rfind("Soubor profilů šablon \""_cp + dir.File("userprof.dat") + "\"", 0), 0u) << message;
  EXPECT_EQ(engine.GetSouborProfilu(), nullptr);
  EXPECT_EQ(ReadFileBytes(dir.File("userprof.dat")), user);

  // Loading the system part alone does not read it.
  EXPECT_EQ(Load(true).Sablony.Count(), 2u);
}

TEST_F(ProfileFile, AUserVariantLeftInItsFileIsReadFromTheUserVariantFile) {
  WriteSystemSample();
  dir.Write("userprof.dat", FileBytes()
                                .Int(0x1000002).Text("1.0.0").Byte(1).Int(1).Int(1)
                                .Text("Vlastní"_cp).Text("Nemovitost").Int(1).Int(1).Int(2).Int(5)
                                .Int(1000001).Text("Můj"_cp).Text("Nemovitost").Text("Vlastní"_cp)
                                .Bytes());
  dir.Write("uservar.rtf", "..{\\rtf}..");
  Load(false, true);
  // The text lies at offset 2 with length 5. The same range of the system variant file would give
  // "rtf1 ", so a read from the wrong file shows up.
  engine.SetIdProfilu(1000001);
  EXPECT_EQ(Lookup("Nemovitost"), "{\\rtf");
  // The user profile names no variant for this template; the lookup then gives the text of variant
  // 1, the first of the template's two.
  EXPECT_EQ(Lookup("Úvod"_cp), SystemSample::kRtfKratka);
}

TEST_F(ProfileFile, AMissingVariantFileRefusesTheLoad) {
  dir.Write("sysprof.dat", SystemSample::Profiles());
  // Even with the texts left on disk, the variant file has to exist at load time, and the message
  // names both files.
  const std::string message = RaisedMessage([&] { engine.InitProfiles(true, true); });
  EXPECT_NE(message.find(dir.File("sysprof.dat")), std::string::npos);
  EXPECT_NE(message.find(dir.File("sysvar.rtf")), std::string::npos) << message;
  EXPECT_EQ(engine.GetSouborProfilu(), nullptr);
}

TEST_F(ProfileFile, AFailedSaveReportsItAndKeepsTheOldFiles) {
  WriteSystemSample();
  TSouborProfilu& soubor = Load();
  soubor.pridejSablonu("Nová"_cp);

  // The variant file's folder does not exist.
  engine.VariantFileName = dir.File("chybi/sysvar.rtf").c_str();
  const std::string message = RaisedMessage([&] { engine.SaveProfiles(true); });
  EXPECT_EQ(message.rfind("Profily šablon se nepodařilo uložit do souboru \""_cp + dir.File("sysprof.dat") + "\": ",
                          0),
            0u)
      << message;
  // The profile file's own path is still writable, but it must not be replaced when the texts
  // cannot be written, or its records would no longer match the variant file.
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), SystemSample::Profiles());
  EXPECT_EQ(ReadFileBytes(dir.File("sysvar.rtf")), SystemSample::Variants());
}

}  // namespace
