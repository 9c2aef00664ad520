/*
 * Checks which RTF text the engine returns for a template name under the selected profile. Each
 * test writes the sample files, loads them through the fixture and selects a profile by number
 * before it asks for a text, because the answer depends on that selection. The engine and the
 * directory are shared state of the fixture.
 */
#include "ProfileFixture.h"

#include <filesystem>
#include <vector>

namespace {

using VariantLookup = ProfilesOnDisk;

// Banka (7) chooses Podrobná for Nemovitost and Krátká for Úvod; Standard (3) chooses none for
// Nemovitost, whose first variant is then taken, and Podrobná for Úvod.
TEST_F(VariantLookup, GivesTheChosenTextOrTheTemplatesFirstVariant) {
  WriteSystemSample();
  for (const bool lazy : {false, true}) {
    SCOPED_TRACE(lazy ? "texts in the file" : "texts in memory");
    TSouborProfilu& soubor = Load(true, lazy);
    struct Case {
      std::int32_t profile;
      const char* name;
      std::string text;
    };
    // The lower-case name shows that letter case counts in the lookup, and profile 99 gets nothing
    // even for a template that profiles 7 and 3 both resolve.
    const std::vector<Case> cases = {
        {7, "Nemovitost", SystemSample::kRtfNemovitost},
        {7, "Úvod"_cp, SystemSample::kRtfKratka},
        {3, "Nemovitost", SystemSample::kRtfNemovitost},
        {3, "Úvod"_cp, SystemSample::kRtfUvod},
        {3, "úvod"_cp, "<none>"},
        {3, "Závěr"_cp, "<none>"},
        {99, "Úvod"_cp, "<none>"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      engine.SetIdProfilu(c.profile);
      EXPECT_EQ(Lookup(c.name), c.text);
    }
    // A template without variants has nothing to give.
    soubor.pridejSablonu("Prázdná"_cp);
    EXPECT_EQ(Lookup("Prázdná"_cp), "<none>");
  }
}

TEST_F(VariantLookup, TheCallerOwnsACopyOfTheText) {
  WriteSystemSample();
  TSouborProfilu& soubor = Load();
  engine.SetIdProfilu(7);
  auto first = engine.dejRtfVarianty("Úvod"_cp);
  // If the returned stream shared its bytes with the stored variant, this write would show both in
  // the next lookup and in Varianty.
  first->Write("!", 1);
  EXPECT_EQ(Lookup("Úvod"_cp), SystemSample::kRtfKratka);
  EXPECT_EQ(soubor.Varianty[1]->Text->Bytes(), SystemSample::kRtfKratka);
}

TEST_F(VariantLookup, AVariantFileThatCannotBeReadGivesNothing) {
  WriteSystemSample();
  Load(true, true);
  engine.SetIdProfilu(7);
  // Replaced only after loading, so a text left in the file can no longer be fetched from it.
  dir.Write("sysvar.rtf", "{\\rtf1}");
  EXPECT_EQ(Lookup("Úvod"_cp), "<none>");
  std::filesystem::remove(dir.File("sysvar.rtf"));
  EXPECT_EQ(Lookup("Nemovitost"), "<none>");
  EXPECT_EQ(engine.dejRtfVarianty(nullptr), nullptr);
}

}  // namespace
