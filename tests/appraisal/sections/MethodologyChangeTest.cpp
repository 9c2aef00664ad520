/*
 * Checks what a change of methodology does to an appraisal: its kind, the way the property is
 * identified, the list of title deeds and the climate risks. Each test that needs a document
 * builds its own and calls the change functions on its data objects directly. Their flags separate
 * a change made by the user from the mere opening of the page, and only the user's change may
 * discard data. The return values tell whether anything was written.
 */
#include "appraisal/sections/title/MethodologyChange.h"

#include "TitlePageFixture.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using titletest::TitlePageAppraisal;

std::uint32_t DeedCount(TKXDataObject& identification) {
  return identification.GetList("Listy vlastnictvi")->GetCount();
}

// The list must hold a deed. The pointer belongs to the present list content, so it is fetched
// again after the list was emptied and refilled.
TKXDataObject* FirstDeedOf(TKXDataObject& identification) {
  return dynamic_cast<TKXDataObject*>(identification.GetList("Listy vlastnictvi")->GetItem(0));
}

// Kind 0 turns into 1 unless the option of the group's own bank is set: group 2 follows
// HB.IsInterni, group 4 follows BH.IsInterni. Setting the first therefore still leaves group 4 at
// 1.
TEST(MethodologyChangeTest, AnInternalAppraisalStaysOnlyForTheBanksInternalAppraiser) {
  EXPECT_EQ(AppraisalKindForGroup(0, 2), 1);
  EXPECT_EQ(AppraisalKindForGroup(2, 5), 2) << "other kinds stay";
  OptionGroup(ogBanky)->SetBool("HB.IsInterni", true);
  EXPECT_EQ(AppraisalKindForGroup(0, 2), 0);
  EXPECT_EQ(AppraisalKindForGroup(0, 4), 1);
  OptionGroup(ogBanky)->SetBool("BH.IsInterni", true);
  EXPECT_EQ(AppraisalKindForGroup(0, 4), 0);
  // The options are reached through a free function and not owned by the test, so they are dropped
  // here to keep the flags from later tests.
  FreeOptions();
}

TEST(MethodologyChangeTest, OpeningTheTitlePageNeverEmptiesTheTitleDeeds) {
  TitlePageAppraisal a;
  TKXDataObject& ident = a.Identification();
  // Mode 0 is the starting point: a methodology that identifies by title deeds turns it into mode
  // 1 and makes one deed.
  ident.SetByte("Identifikace mode", 0);
  ApplyIdentificationModeForMethodology(ident, false, false, nullptr, nullptr);
  ASSERT_EQ(DeedCount(ident), 1u) << "one deed made";
  ASSERT_EQ(ident.GetByte("Identifikace mode"), 1);

  int asked = 0;
  // The comma expression counts the question before giving the answer, so asked shows whether the
  // user was consulted at all.
  auto refuse = [&] { return ++asked, false; };
  auto agree = [&] { return ++asked, true; };
  // The third argument is false while the page loads. Even a callback that would agree is not
  // asked, and mode and deed stay.
  EXPECT_FALSE(ApplyIdentificationModeForMethodology(ident, true, false, agree, nullptr)) << "loading";
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(DeedCount(ident), 1u);
  EXPECT_EQ(ident.GetByte("Identifikace mode"), 1);

  EXPECT_FALSE(ApplyIdentificationModeForMethodology(ident, true, true, refuse, nullptr));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(DeedCount(ident), 1u);

  // Only the user's change together with consent empties the list. Mode and LV mode both become 2,
  // so a repeated call finds nothing to write and needs no callback.
  EXPECT_TRUE(ApplyIdentificationModeForMethodology(ident, true, true, agree, nullptr));
  EXPECT_EQ(DeedCount(ident), 0u);
  EXPECT_EQ(ident.GetByte("Identifikace mode"), 2);
  EXPECT_EQ(ident.GetByte("LV mode"), 2);
  EXPECT_FALSE(ApplyIdentificationModeForMethodology(ident, true, false, nullptr, nullptr)) << "already right: no write";

  // Mode 3 is left alone even when the user changes the methodology and would agree.
  ident.SetByte("Identifikace mode", 3);
  EXPECT_FALSE(ApplyIdentificationModeForMethodology(ident, true, true, agree, nullptr));
  EXPECT_EQ(ident.GetByte("Identifikace mode"), 3);
}

// The place of the deeds the switch empties goes with them where it was theirs alone: an area the
// lexicon does not know, which an extract brought. Back under a methodology that identifies by
// title deeds, the one deed made again lies where a new identification starts, with no code, name
// or address of that place. A place the lexicon knows stays, as does any while no lexicon tells.
TEST(MethodologyChangeTest, TheDeedsEmptiedTakeAPlaceOnlyTheyGaveWithThem) {
  struct Case {
    const char* name;
    std::uint32_t area;
    bool withLexicon;
    bool gone;
  };
  const Case cases[] = {
      {"an extract's area the lexicon does not know", 699711, true, true},
      {"an area the lexicon knows", 721981, true, false},
      {"no lexicon to tell", 699711, false, false},
  };
  TCOMILexikonT lexicon(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv"));
  const std::pair<const char*, const char*> extracted[] = {
      {"Okres TXT", "Plzeň-sever"_cp}, {"Obec TXT", "Úvozy"_cp},     {"KU TXT", "Horní Úvozy"_cp},
      {"PSC", "33151"},                {"Ulice", "Za Humny"},         {"Cislo orientacni", "9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TitlePageAppraisal a;
    TKXDataObject& ident = a.Identification();
    ident.SetByte("Identifikace mode", 0);
    ApplyIdentificationModeForMethodology(ident, false, false, nullptr, nullptr);
    // The page and its deed get the same place, so that the place is the deed's own and the later
    // comparison can cover both records.
    for (TKXDataObject* record : {&ident, FirstDeedOf(ident)}) {
      for (const auto& [item, text] : extracted) record->SetString(item, text);
      for (const char* code : {"Obec", "Obec code"}) record->SetDword(code, 599711);
      for (const char* code : {"KU", "KU code"}) record->SetDword(code, c.area);
    }
    // The first call goes to lists per state and empties the deeds, the second goes back and makes
    // one deed again. The lexicon matters only in the first; a null pointer there means that
    // nobody can tell whether the area is known, and the place stays.
    ASSERT_TRUE(ApplyIdentificationModeForMethodology(ident, true, true, [] { return true; },
                                                      c.withLexicon ? &lexicon : nullptr));
    ApplyIdentificationModeForMethodology(ident, false, true, nullptr, nullptr);

    // An untouched record supplies the expected values of a cleared place, so the test does not
    // depend on what the defaults are.
    TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
    ASSERT_EQ(DeedCount(ident), 1u);
    for (TKXDataObject* record : {&ident, FirstDeedOf(ident)}) {
      EXPECT_EQ(record->GetDword("Obec code"), c.gone ? fresh.GetDword("Obec code") : 599711u);
      EXPECT_EQ(record->GetDword("KU code"), c.gone ? fresh.GetDword("KU code") : c.area);
      for (const auto& [item, text] : extracted) {
        // The deed made again takes the place and the address, the postcode stays the page's.
        if (record != &ident && std::string_view(item) == "PSC") continue;
        EXPECT_STREQ(record->GetString(item).c_str(), c.gone ? fresh.GetString(item).c_str() : text) << item;
      }
    }
  }
}

TEST(MethodologyChangeTest, OnlyListsPerStateOverAnIdentificationByTitleDeedsEmptyTheDeeds) {
  TitlePageAppraisal a;
  TKXDataObject& ident = a.Identification();
  // Only mode 1 has deeds to lose: modes 0, 2 and 3 give false, and so does every mode when the
  // methodology does not use lists per state.
  for (std::uint8_t mode : {0, 1, 2, 3}) {
    ident.SetByte("Identifikace mode", mode);
    EXPECT_EQ(MethodologyChangeEmptiesDeedLists(ident, true), mode == 1) << int(mode);
    EXPECT_FALSE(MethodologyChangeEmptiesDeedLists(ident, false)) << int(mode);
  }
}

TEST(MethodologyChangeTest, ClimateRisksAreResetOnlyByTheUsersChangeToAnotherBank) {
  TitlePageAppraisal a;
  TKXDataObject& root = a.Root();
  TKXDataObject* hazards = root.GetDataObject("Rizika.FyzickaRizikaHS");
  ASSERT_NE(hazards, nullptr);
  hazards->SetBool("Loaded", true);
  hazards->SetBool("Visible", true);
  TKXDataObject* heat = hazards->GetDataObject("HeatStress");

  // Groups 1, 101 and 105 keep the risks even on the user's change. Group 3 resets them, but not
  // while the page is being opened.
  for (std::uint32_t group : {1u, 101u, 105u}) EXPECT_FALSE(ResetClimateRisksForGroup(root, group, true)) << group;
  EXPECT_FALSE(ResetClimateRisksForGroup(root, 3, false)) << "opening the page";
  EXPECT_TRUE(hazards->GetBool("Loaded"));
  // The same address proves that the hazard was not rebuilt. After a real reset the old pointer
  // may no longer be used, so the hazard is looked up again and only its presence is checked.
  EXPECT_EQ(hazards->GetDataObject("HeatStress"), heat);

  EXPECT_TRUE(ResetClimateRisksForGroup(root, 3, true));
  EXPECT_FALSE(hazards->GetBool("Loaded"));
  EXPECT_FALSE(hazards->GetBool("Visible"));
  EXPECT_NE(hazards->GetDataObject("HeatStress"), nullptr);
  EXPECT_FALSE(ResetClimateRisksForGroup(root, 3, true)) << "nothing loaded any more";
}

TEST(MethodologyChangeTest, AWriteOfTheSameValueIsNoChange) {
  TitlePageAppraisal a;
  a.Title().SetString("HB Email", "a@b.cz");
  EXPECT_FALSE(SetStringIfChanged(a.Title(), "HB Email", "a@b.cz"));
  EXPECT_TRUE(SetStringIfChanged(a.Title(), "HB Email", ""));
  // The fixture's document already holds 1 here, so writing 1 is no change and writing 0 is one.
  EXPECT_FALSE(SetByteIfChanged(a.Root(), "Druh odhadu", 1));
  EXPECT_TRUE(SetByteIfChanged(a.Root(), "Druh odhadu", 0));
}

}  // namespace
