/*
 * Drives the controls of a TFLVKatastrFrame and checks where each choice or typed code ends up: in
 * the open record, in its two deeds, in the edits of the page and in the messages shown. A choice
 * in KXSelection1 to KXSelection4 fills the levels below it from the lexicon, while a code typed
 * in KXIntEdit2 also fills the levels above it. The fixture's record, deeds, frame, lexicon and
 * message list are shared by the steps of a test, so later steps start from what earlier ones left
 * behind. Tests that need another lexicon or date set it on review before they call Open. The last
 * test builds its own form, to show the frame without an appraisal.
 */
#include "KatastrFrameFixture.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "framework/controls/edits/KXNumberText.h"
#include "Shots.h"

#include "TempDir.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <vector>

namespace katastrtest {
namespace {

// One choice of a region and what must follow from it. kraj is the input as well as an expected
// value; the other fields are expectations for the first district, municipality and area below it.
struct RegionCase {
  BYTE kraj;
  BYTE okres;
  DWORD obec;
  DWORD ku;
  const char* kuText;
  const char* okresText;
  const char* trendText;
  const char* postcode;
  const char* regionCode;
  const char* okresCode;
};

TEST_F(KatastrFrameTest, ARegionChosenFillsTheFirstAreaBelowItAndCopiesItToTheDeeds) {
  // Praha comes with district 0, so zero is a real district number here and must not be taken for
  // a missing one. Its region code CZ010 and district code CZ0100 still differ.
  const RegionCase cases[] = {
      // Nobody knows the population of Zdiby, so nobody measured its trend.
      {21, 10, 538001, 790001, "Zdiby", "Praha-východ"_cp, "", "25066", "CZ020", "CZ020A"},
      {32, 3, 554791, 721981, "Plzeň"_cp, "Plzeň-město"_cp, "růst"_cp, "30100", "CZ032", "CZ0323"},
      {63, 7, 586846, 663000, "Jihlava", "Jihlava", "stagnace", "58601", "CZ063", "CZ0637"},
      {11, 0, 554782, 601527, "Běchovice"_cp, "Hlavní město Praha"_cp, "růst"_cp, "11000", "CZ010", "CZ0100"},
  };
  Open(identification);
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(int(c.kraj));
    // The record keeps its postcode from one case to the next, and a postcode already present can
    // survive a choice, as it does within Praha. Emptying it makes the expected value come from
    // the place just chosen.
    identification.SetString("PSC", "");
    Choose(frame->KXSelection1, c.kraj);

    for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
      EXPECT_EQ(record->GetByte("Kraj"), c.kraj);
      EXPECT_EQ(record->GetByte("Okres"), c.okres);
      EXPECT_EQ(record->GetDword("Obec"), c.obec);
      EXPECT_EQ(record->GetDword("Obec code"), c.obec);
      EXPECT_EQ(record->GetDword("KU"), c.ku);
      EXPECT_EQ(record->GetDword("KU code"), c.ku);
      EXPECT_EQ(KatastrText(*record, "KU TXT"), c.kuText);
      EXPECT_EQ(KatastrText(*record, "Okres TXT"), c.okresText);
      EXPECT_EQ(KatastrText(*record, "Demograficky vyvoj txt"), c.trendText);
      EXPECT_EQ(KatastrText(*record, "Kraj code"), c.regionCode);
      EXPECT_EQ(KatastrText(*record, "Okres code"), c.okresCode);
      EXPECT_EQ(KatastrText(*record, "PSC"), c.postcode);
    }
    EXPECT_EQ(AnsiString(frame->KXStringEdit3->GetText()), c.regionCode);
    EXPECT_EQ(std::string(frame->KXSelection4->ShownText().c_str()), c.kuText);
    EXPECT_EQ(frame->KXIntEdit2->ShownValue(), c.ku);
  }
  // The cascade writes places into both deeds but must leave the numbers they were created with,
  // even after four regions in a row.
  EXPECT_EQ(KatastrText(*first, "Nazev"), "100") << "every deed keeps its number";
  EXPECT_EQ(KatastrText(*second, "Nazev"), "200");
  EXPECT_TRUE(messages.Shown().empty());
}

// Each choice keeps the levels above it and takes the first entry of every level below. Region 21
// alone leads to district 10, so choosing district 2 is a real change: it moves the area to 681000
// while the region stays.
TEST_F(KatastrFrameTest, ADistrictOrMunicipalityChosenFillsFromThatLevelDown) {
  Open(identification);
  Choose(frame->KXSelection1, 21);
  Choose(frame->KXSelection2, 2);
  EXPECT_EQ(KatastrText(identification, "Okres TXT"), "Benešov"_cp);
  EXPECT_EQ(identification.GetDword("KU"), 681000u);
  EXPECT_EQ(KatastrText(identification, "Okres code"), "CZ0202");
  EXPECT_EQ(KatastrText(*second, "KU TXT"), "Benešov u Prahy"_cp);

  Choose(frame->KXSelection2, 10);
  // Municipality 538000 is not the first of district 10, which is 538001, so this step shows that
  // the chosen one is used and its own first area, 682000, is taken.
  Choose(frame->KXSelection3, 538000);
  EXPECT_EQ(identification.GetDword("Obec code"), 538000u);
  EXPECT_EQ(identification.GetDword("KU"), 682000u) << "the municipality's first area";
  EXPECT_EQ(identification.GetDword("Pocet obyvatel"), 19000u);
  // Zero is a stored trend with the text "pokles", not the absence of one. Code that treats 0 as
  // empty would lose the falling trend.
  EXPECT_EQ(identification.GetDword("Demograficky vyvoj"), 0u);
  EXPECT_EQ(KatastrText(*first, "Demograficky vyvoj txt"), "pokles");

  // A change of the lowest level alone must still reach the deeds, with both the name and the
  // code.
  Choose(frame->KXSelection4, 682001);
  EXPECT_EQ(KatastrText(*second, "KU TXT"), "Stará Boleslav"_cp);
  EXPECT_EQ(second->GetDword("KU code"), 682001u);
}

// The place items a record shows and saves, in one line: region, district, municipality, area,
// their codes, population, trend and postcode ("-" for an empty number).
std::string PlaceLine(TKXDataObject& record) {
  // Zero is printed as "0" and only kEmptyDword as "-", so the line tells the two apart. A cleared
  // municipality or area code reads 0, whereas a cleared population reads as empty.
  const auto number = [&record](const char* item) {
    const DWORD value = record.GetDword(item);
    return value == kEmptyDword ? std::string("-") : std::to_string(value);
  };
  std::string line;
  for (const char* text : {"Kraj TXT", "Kraj code", "Okres TXT", "Okres code", "Obec TXT"})
    line += KatastrText(record, text) + "|";
  // The order here is the order of the expected strings below. For a district without
  // municipalities the part after the district code reads "|0|0||0|0|-||": no municipality name,
  // two zero codes, no area name, two zero codes, no population, no trend, no postcode.
  line += number("Obec") + "|" + number("Obec code") + "|" + KatastrText(record, "KU TXT") + "|" + number("KU") + "|" +
          number("KU code") + "|" + number("Pocet obyvatel") + "|" + KatastrText(record, "Demograficky vyvoj txt") +
          "|" + KatastrText(record, "PSC");
  return line;
}

// Where the lexicon lists nothing below the level the cascade reached, the region changed from
// Praha leaves the record in the new region, with the names and codes of what was chosen and
// nothing of Praha: no district code, municipality, area, population or postcode, neither in the
// record, nor in its deeds, nor in what it saves. Praha chosen again fills everything again.
TEST_F(KatastrFrameTest, ARegionChangedWhereTheLexiconEndsAboveAnAreaKeepsNothingOfTheFormerPlace) {
  struct Case {
    const char* name;
    std::vector<std::string> dropped;  // lines of the lexicon file left out (with all that names them)
    std::int32_t region;
    const char* place;
  };
  // Region 81 has no districts in the fixture as it stands, so nothing is dropped for it. In the
  // last case only area 790001 goes: the cascade stops at Zdiby, 538001, the first municipality,
  // and does not move on to 538000, which still has areas.
  const Case cases[] = {
      {"a region without districts", {}, 81, "Moravskoslezský kraj|CZ080||||0|0||0|0|-||"_cp},
      {"a district without municipalities",
       {"OBEC\t538001", "OBEC\t538000", "KU\t790001", "KU\t682000", "KU\t682001", "OBYVATELE\t538000"},
       21,
       "Středočeský kraj|CZ020|Praha-východ|CZ020A||0|0||0|0|-||"_cp},
      {"a municipality without areas", {"KU\t790001"}, 21,
       "Středočeský kraj|CZ020|Praha-východ|CZ020A|Zdiby|538001|538001||0|0|-||"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    std::string lines;
    std::ifstream in(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv");
    for (std::string line; std::getline(in, line);) {
      bool kept = true;
      // Searching backwards from position 0 can match only at the start of the line, so this is a
      // prefix test. The prefix holds the kind of line, a tab and the code, so "OBEC\t538001"
      // leaves a KU line that merely mentions 538001 in place. One match is enough to leave the
      // line out.
      for (const std::string& dropped : c.dropped) kept &= line.rfind(dropped, 0) != 0;
      if (kept) lines += line + "\n";
    }
    review.Lexikon() = TCOMILexikonT(OpenLexikon(dir.Write("areas.tsv", lines)));
    // Praha's 1100000 inhabitants and its growing trend are the figures of 2025, so the new
    // lexicon is set to that date before the page is opened and Praha is chosen.
    review.Lexikon().SelectDate(*LexikonDayCount(2025, 6, 1));
    Open(identification);
    identification.SetString("PSC", "");
    Choose(frame->KXSelection1, 11);
    const std::string praha = PlaceLine(identification);
    // Everything in the line is filled at this point. Without that, an item found empty after the
    // next choice would not prove that it was cleared.
    ASSERT_EQ(praha, "Hlavní město Praha|CZ010|Hlavní město Praha|CZ0100|Praha|554782|554782|Běchovice|601527|601527|"
                     "1100000|růst|11000"_cp);

    Choose(frame->KXSelection1, c.region);
    // A second record receives what the first one saves, so a leftover of Praha that the open
    // record hides but still writes would show up here.
    TKXDataClassObject saved{&DC_LISTY_VLASTNICTVI};
    RoundTrip(identification, saved);
    const std::pair<const char*, TKXDataObject*> records[] = {{"record", &identification},
                                                              {"first deed", first},
                                                              {"second deed", second},
                                                              {"saved record", &saved},
                                                              {"saved deed", &Element(saved, "Listy vlastnictvi", 0)}};
    for (const auto& [which, record] : records) EXPECT_EQ(PlaceLine(*record), c.place) << which;
    // The expected text is taken from the record and not from the case, because a region without
    // districts has no district code and the edit must then be empty too.
    EXPECT_EQ(AnsiString(frame->KXStringEdit4->GetText()), KatastrText(identification, "Okres code"));
    EXPECT_EQ(AnsiString(frame->KXIntEdit3->GetText()), "") << "no population shown";
    EXPECT_EQ(AnsiString(frame->KXStringEdit7->GetText()), "") << "no postcode shown";

    // The way back starts from a record with emptied levels. It must give the same line as the
    // first time, so clearing a level must not block filling it later.
    Choose(frame->KXSelection1, 11);
    EXPECT_EQ(PlaceLine(identification), praha) << "Praha again";
    EXPECT_EQ(PlaceLine(*second), PlaceLine(*first));
  }
}

// Both areas chosen here lie in Praha. The typed 12000 therefore survives the change to 727415,
// but once the edit is emptied the next choice, 727181, brings Praha's own 11000.
TEST_F(KatastrFrameTest, PrahaKeepsAPostcodeEnteredAndFillsAnEmptyOne) {
  Open(identification);
  Choose(frame->KXSelection1, 11);
  frame->KXStringEdit7->SetData("12000", setStore);
  Choose(frame->KXSelection4, 727415);
  EXPECT_EQ(KatastrText(identification, "KU TXT"), "Vinohrady");
  EXPECT_EQ(KatastrText(identification, "PSC"), "12000");
  EXPECT_EQ(KatastrText(*second, "PSC"), "12000");

  frame->KXStringEdit7->SetData("", setStore);
  Choose(frame->KXSelection4, 727181);
  EXPECT_EQ(KatastrText(identification, "PSC"), "11000");
}

// A postcode typed stays while the municipality stays and goes with it: Praha keeps one typed in
// Praha, but not the one typed in Benešov, whether the region, the area's code or an imported
// deed brings the record to Praha.
TEST_F(KatastrFrameTest, ATypedPostcodeGoesWithItsMunicipality) {
  // A typed postcode followed by one move of the place. The move is a function on the frame, so
  // that a choice in a list and a typed code can run through the same checks.
  struct Case {
    const char* name;
    std::int32_t typedIn;  // the area the postcode was typed in
    std::function<void(TFLVKatastrFrame&)> move;
    const char* postcode;
  };
  // The inner function holds its own copy of the area, because it runs long after typeArea has
  // returned. SetData gets the address of that copy.
  const auto typeArea = [](std::int32_t area) {
    return [area](TFLVKatastrFrame& frame) { frame.KXIntEdit2->SetData(&area, setStore); };
  };
  // Area 681000 lies in Benešov, so the first two moves change the municipality and 28002 gives
  // way to 11000. The last two start from 727181 and stay in Praha, so 28002 remains, even when
  // the very same code is typed again.
  const Case cases[] = {
      {"the region changed to Praha", 681000, [](TFLVKatastrFrame& frame) { Choose(frame.KXSelection1, 11); },
       "11000"},
      {"Praha's area code typed", 681000, typeArea(727181), "11000"},
      {"another area of Praha", 727181, [](TFLVKatastrFrame& frame) { Choose(frame.KXSelection4, 727415); }, "28002"},
      {"the area's code typed again", 727181, typeArea(727181), "28002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(identification);
    std::int32_t typedIn = c.typedIn;
    // The area has to be typed before the postcode. In the other order, the change of municipality
    // would replace the postcode under test before the move is made.
    frame->KXIntEdit2->SetData(&typedIn, setStore);
    frame->KXStringEdit7->SetData("28002", setStore);
    c.move(*frame);
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second})
      EXPECT_EQ(KatastrText(*record, "PSC"), c.postcode);
    EXPECT_EQ(std::string(frame->KXStringEdit7->GetText().c_str()), c.postcode);
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// The register's code lists give no postcodes: a place without one leaves the postcode empty,
// never "0", and a postcode of the place chosen before does not stay behind.
TEST_F(KatastrFrameTest, APlaceWithoutAPostcodeLeavesThePostcodeEmpty) {
  Open(identification);
  Choose(frame->KXSelection1, 21);
  Choose(frame->KXSelection2, 2);
  // A postcode must be there first, or finding none after the next choice would prove nothing.
  // Area 620521 of municipality 529443 has none, so 25601 has to be removed and not merely left
  // unreplaced.
  ASSERT_EQ(KatastrText(identification, "PSC"), "25601");
  Choose(frame->KXSelection3, 529443);
  for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
    EXPECT_EQ(record->GetDword("KU"), 620521u);
    EXPECT_EQ(KatastrText(*record, "PSC"), "");
  }
  EXPECT_EQ(AnsiString(frame->KXStringEdit7->GetText()), "");
}

// Choosing -1 in the list of areas, which starts with "Nezařazeno", is no choice of a place. The
// record and its deed must stay at Plzeň, 721981, rather than be cleared.
TEST_F(KatastrFrameTest, UnassignedChangesNothing) {
  Open(identification);
  Choose(frame->KXSelection1, 32);
  frame->KXSelection4->UpdateParams();
  ASSERT_NE(frame->KXSelection4->GetParams(), nullptr);
  EXPECT_STREQ(frame->KXSelection4->GetParams()[0].text, "Nezařazeno"_cp) << "the area's own list leads with it";

  Choose(frame->KXSelection4, -1);
  EXPECT_EQ(identification.GetDword("KU code"), 721981u);
  EXPECT_EQ(KatastrText(identification, "KU TXT"), "Plzeň"_cp);
  EXPECT_EQ(first->GetDword("KU"), 721981u);
}

// The area code alone determines the levels above it: 682001 belongs to municipality 538000, which
// belongs to district 10 of region 21. The lists must follow as well, although nothing was chosen
// in them.
TEST_F(KatastrFrameTest, ATypedAreaCodeFillsTheWholeLocation) {
  Open(identification);
  const std::int32_t code = 682001;
  ASSERT_TRUE(frame->KXIntEdit2->SetData(&code, setStore));
  for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, second}) {
    EXPECT_EQ(record->GetByte("Kraj"), 21);
    EXPECT_EQ(record->GetByte("Okres"), 10);
    EXPECT_EQ(record->GetDword("Obec"), 538000u);
    EXPECT_EQ(record->GetDword("KU"), 682001u);
    EXPECT_EQ(KatastrText(*record, "KU TXT"), "Stará Boleslav"_cp);
    EXPECT_EQ(KatastrText(*record, "Kraj code"), "CZ020");
    EXPECT_EQ(KatastrText(*record, "Okres code"), "CZ020A");
    EXPECT_EQ(KatastrText(*record, "PSC"), "25001");
  }
  EXPECT_EQ(std::string(frame->KXSelection1->ShownText().c_str()), "Středočeský kraj"_cp);
  EXPECT_EQ(std::string(frame->KXSelection3->ShownText().c_str()), "Brandýs nad Labem-Stará Boleslav"_cp);
  EXPECT_EQ(std::string(frame->KXSelection4->ShownText().c_str()), "Stará Boleslav"_cp);
  EXPECT_EQ(frame->KXIntEdit1->ShownValue(), 538000);
  // The codes are shown like any number of an edit, grouped in thousands.
  EXPECT_EQ(AnsiString(frame->KXIntEdit2->GetText()), FormatIntValue(682001, 0, true));
  EXPECT_EQ(AnsiString(frame->KXIntEdit1->GetText()), FormatIntValue(538000, 0, true));
  // The two comparisons above would also pass if neither side grouped its digits. This one makes
  // sure that a separator is really there.
  EXPECT_NE(AnsiString(frame->KXIntEdit2->GetText()), "682001");
  EXPECT_TRUE(messages.Shown().empty());
  SaveShot(frame->grab(), "kuframe_katastr_typed.png");
}

// A region and one of its areas, with the codes expected for both. Each case is reached in four
// ways, and each way must give the same two codes.
struct OneCodeCase {
  const char* place;
  std::int32_t kraj;
  std::int32_t ku;
  const char* regionCode;
  const char* districtCode;
};

// One region has one code, the NUTS 3 code the exports send, whichever way its place was reached:
// the region chosen, an area chosen in the list of its municipality, the area's code typed, or the
// page opened again. The page shows it; the record and every deed hold it.
TEST_F(KatastrFrameTest, APlaceHasItsRegionsOneCodeHoweverItWasReached) {
  // This test reads the lexicon under data/lexikon instead of the one under the fixtures. It is
  // put in place before Open, so the page works with it from the start.
  review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/../../data/lexikon/obce.tsv"));
  const OneCodeCase cases[] = {
      {"Praha, Vinohrady", 11, 727415, "CZ010", "CZ0100"},
      {"Brno, Veveří", 64, 611263, "CZ064", "CZ0642"},
  };
  // The order of the ways matters, since each starts from what the one before left. The list of
  // areas in the second way belongs to the municipality that the first way reached, and the last
  // way opens the record as the typed code left it.
  const struct {
    const char* name;
    std::function<void(const OneCodeCase&)> reach;
  } ways[] = {
      {"the region", [this](const OneCodeCase& c) { Choose(frame->KXSelection1, c.kraj); }},
      {"the area in the list", [this](const OneCodeCase& c) { Choose(frame->KXSelection4, c.ku); }},
      {"the area's code typed",
       [this](const OneCodeCase& c) {
         // Going to region 32 first takes the record away from the place. The typed code then has
         // to bring back the region and district codes, and cannot pass just because they were
         // still there.
         Choose(frame->KXSelection1, 32);
         // A fatal assertion leaves only this lambda, so the checks after way.reach still run if
         // the code is refused.
         ASSERT_TRUE(frame->KXIntEdit2->SetData(&c.ku, setStore));
       }},
      {"the page opened again", [this](const OneCodeCase&) { Open(identification); }},
  };
  Open(identification);
  for (const OneCodeCase& c : cases) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(c.place) + " by " + way.name);
      way.reach(c);
      for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
        EXPECT_EQ(KatastrText(*record, "Kraj code"), c.regionCode);
        EXPECT_EQ(KatastrText(*record, "Okres code"), c.districtCode);
      }
      EXPECT_EQ(AnsiString(frame->KXStringEdit3->GetText()), c.regionCode);
      EXPECT_EQ(AnsiString(frame->KXStringEdit4->GetText()), c.districtCode);
    }
    // Checked after the last way and not inside the loop, because the choice of a region settles
    // on its first area, which need not be the one of the case.
    EXPECT_EQ(identification.GetDword("KU"), DWORD(c.ku));
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// A record made on one day and opened on another. population and trend belong to the day it was
// made; the fields ending in OnOpening are expected only after a place is chosen again.
struct OpenedLaterCase {
  const char* label;
  LONG madeOn;
  LONG openedOn;
  DWORD population;
  const char* trend;
  DWORD populationOnOpening;
  const char* trendOnOpening;
};

// A place's population and trend are those of the day it was chosen, which the report prints:
// the page opened on a day the lexicon counts differently shows and keeps them, in the record and
// in every deed. Choosing a place again takes the figures of that day.
TEST_F(KatastrFrameTest, APageOpenedOnAnotherDayKeepsThePlacesFigures) {
  const LONG earlier = *LexikonDayCount(2023, 6, 1);
  const LONG later = *LexikonDayCount(2025, 6, 1);
  // Praha's figures: 1 000 000 in 2023 without one two years before, 1 100 000 in 2025.
  const OpenedLaterCase cases[] = {
      {"made later, opened earlier", later, earlier, 1100000, "růst"_cp, 1000000, ""},
      {"made earlier, opened later", earlier, later, 1000000, "", 1100000, "růst"_cp},
  };
  for (const OpenedLaterCase& c : cases) {
    SCOPED_TRACE(c.label);
    review.Lexikon().SelectDate(c.madeOn);
    Open(identification);
    Choose(frame->KXSelection4, 727415);
    ASSERT_EQ(identification.GetDword("Pocet obyvatel"), c.population);

    // Only the date of the lexicon changes between the two openings; the record still holds the
    // figures of madeOn. In the first case it must keep 1100000 and "růst", although the lexicon
    // now gives 1000000 and no trend.
    review.Lexikon().SelectDate(c.openedOn);
    Open(identification);
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
      EXPECT_EQ(record->GetDword("Pocet obyvatel"), c.population);
      EXPECT_EQ(KatastrText(*record, "Demograficky vyvoj txt"), c.trend);
    }
    EXPECT_EQ(frame->KXIntEdit3->ShownValue(), std::int64_t(c.population));
    EXPECT_EQ(AnsiString(frame->KXStringEdit6->GetText()), c.trend);
    EXPECT_EQ(KatastrText(identification, "KU TXT"), "Vinohrady");

    // Another area of the same municipality is enough to take new figures. The first case drops
    // from 1100000 with a trend to 1000000 with an empty one, so the old trend text must be
    // cleared along with the number.
    Choose(frame->KXSelection4, 727181);
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&identification, first, second}) {
      EXPECT_EQ(record->GetDword("Pocet obyvatel"), c.populationOnOpening);
      EXPECT_EQ(KatastrText(*record, "Demograficky vyvoj txt"), c.trendOnOpening);
    }
    EXPECT_EQ(frame->KXIntEdit3->ShownValue(), std::int64_t(c.populationOnOpening));
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// Covers both places where an unknown code can be met. SetData stops at the validator and returns
// false with a warning; the change handler called directly, past the validator, reports the same
// text as information.
TEST_F(KatastrFrameTest, AnAreaCodeTheLexiconLacksIsRefusedAndWritesNothing) {
  Open(identification);
  const std::int32_t unknown = 610003;
  EXPECT_FALSE(frame->KXIntEdit2->SetData(&unknown, setStore));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_NE(std::string(messages.Shown()[0].text.c_str()), "");
  EXPECT_EQ(messages.Shown()[0].flags & MB_ICONWARNING, unsigned(MB_ICONWARNING));

  frame->KXIntEdit2ChangeData(frame->KXIntEdit2, unknown, false);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, messages.Shown()[0].text) << "the lexicon's own message";
  EXPECT_EQ(std::string(messages.Shown()[1].caption.c_str()), "Upozornění"_cp);
  // 0xF0 covers the icon bits of the message box flags, so no other icon may be set. The caption
  // and icon differ from one message to the other, the text does not.
  EXPECT_EQ(messages.Shown()[1].flags & 0xF0, unsigned(MB_ICONINFORMATION));
  EXPECT_EQ(identification.GetDword("KU"), 601527u);
  EXPECT_EQ(identification.GetDword("KU code"), 601527u);

  // Neither 0 nor -1 counts as a code to look up. The validator accepts both, the handler shows
  // nothing, and the record keeps area 601527 instead of being emptied.
  for (std::int32_t nothing : {0, -1}) {
    TKXString message;
    bool result = true;
    frame->KXIntEdit2Validate(frame->KXIntEdit2, nothing, message, result);
    EXPECT_TRUE(result) << nothing;
    frame->KXIntEdit2ChangeData(frame->KXIntEdit2, nothing, false);
  }
  EXPECT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(identification.GetDword("KU"), 601527u);
}

// A new identification stands in the placeholder area, which nobody typed: opening the frame
// with a lexicon that lacks it warns of nothing, while typing that code still does.
TEST_F(KatastrFrameTest, ThePlaceholderAreaOfANewRecordIsNoCodeToWarnOf) {
  const TempDir dir;
  std::string lines;
  std::ifstream in(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv");
  // The tabs on both sides make 601527 match as a whole field and not as part of a longer number.
  // The test thus gets a lexicon without the area that a new record starts with.
  for (std::string line; std::getline(in, line);)
    if (line.find("\t601527\t") == std::string::npos) lines += line + "\n";
  review.Lexikon() = TCOMILexikonT(OpenLexikon(dir.Write("areas.tsv", lines)));
  TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
  fresh.SetByte("LV mode", 0);
  Open(fresh);
  // The text after the assertion is evaluated only when it fails, so front() is not called on an
  // empty list when no message was shown.
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.c_str();
  // The same code now comes through the change handler, as if typed, and is reported. The
  // exception for the placeholder belongs to opening the page and not to the number itself.
  frame->KXIntEdit2ChangeData(frame->KXIntEdit2, 601527, false);
  EXPECT_EQ(messages.Shown().size(), 1u) << "typed, the code is checked";
}

struct DeedNumberCase {
  const char* text;
  bool accepted;
};

// An empty text is accepted because a deed may have no number yet. "0" consists of digits but is
// not above zero; a letter, a sign or a space inside the text is refused as well.
TEST_F(KatastrFrameTest, TheDeedNumberIsEmptyOrAWholeNumberAboveZero) {
  const DeedNumberCase cases[] = {{"", true}, {"125", true}, {"0", false}, {"12a", false}, {"-5", false},
                                  {"1 2", false}};
  Open(identification);
  for (const DeedNumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKXString message;
    bool result = true;
    frame->KXStringEdit1Validate(frame->KXStringEdit1, c.text, message, result);
    EXPECT_EQ(result, c.accepted);
    const std::string prefix = "Chybně zadané číslo listu vlastnictví. \r\n"_cp;
    if (!c.accepted) {
      EXPECT_EQ(std::string(message.c_str()).substr(0, prefix.size()), prefix);
      // The message must be longer than the fixed sentence, so a refusal that gives no reason
      // fails the test even though its beginning is right.
      EXPECT_GT(std::string(message.c_str()).size(), prefix.size()) << "the validator's reason follows";
    }
  }
}

// With LV mode 0 the number, the street and the house number entered on the page go to the first
// deed as well as to the record. The second deed keeps its 200 and its empty street.
TEST_F(KatastrFrameTest, WithOneDeedInUseTheNumberGoesToTheFirstDeedOnly) {
  identification.SetByte("LV mode", 0);
  Open(identification);
  EXPECT_TRUE(frame->KXStringEdit1->SetData("512", setStore));
  EXPECT_EQ(KatastrText(*first, "Nazev"), "512");
  EXPECT_EQ(KatastrText(*second, "Nazev"), "200");

  frame->KXStringEdit2->SetData("Husova", setStore);
  frame->KXStringEdit5->SetData("7", setStore);
  EXPECT_EQ(KatastrText(*first, "Ulice"), "Husova");
  EXPECT_EQ(KatastrText(*first, "Cislo orientacni"), "7");
  EXPECT_EQ(KatastrText(*second, "Ulice"), "");

  // The refused text must be stopped before it is stored, so the record still has 512 and not "5x"
  // or an empty number.
  EXPECT_FALSE(frame->KXStringEdit1->SetData("5x", setStore));
  EXPECT_EQ(KatastrText(identification, "Nazev"), "512") << "a refused number is not stored";
}

TEST_F(KatastrFrameTest, OpeningCopiesNothing) {
  // The record is made to differ from its deeds before the page opens, so a copy made on opening
  // would overwrite the empty street and the number 100 of the first deed.
  lvtest::Apply(identification, {{"Ulice", "Husova"}, {"Nazev", "9"}});
  Open(identification);
  EXPECT_EQ(KatastrText(*first, "Ulice"), "");
  EXPECT_EQ(KatastrText(*first, "Nazev"), "100");
  EXPECT_EQ(std::string(frame->KXSelection4->ShownText().c_str()), "Běchovice"_cp);
  EXPECT_TRUE(messages.Shown().empty());
  // isHidden reports the state of the button itself, even while its window is not on screen.
  EXPECT_TRUE(frame->KXButton1->isHidden()) << "the embedding form shows the import buttons";
  EXPECT_TRUE(frame->KXButton3->isHidden());
  EXPECT_FALSE(frame->KXButton2->isHidden());
}

// Unlike the placeholder of a new record, 610003 is a code somebody entered, so opening the page
// gives one message. The lexicon can supply nothing for it, and clearing the names or the
// population would lose data that cannot be looked up again.
TEST_F(KatastrFrameTest, OpeningAnAreaTheLexiconLacksKeepsItsNamesAndSaysSo) {
  lvtest::Apply(identification, {{"KU", 610003u}, {"KU code", 610003u}, {"KU TXT", "Brno-město"_cp},
                                 {"Obec TXT", "Brno"}, {"Pocet obyvatel", 380000u}});
  Open(identification);
  EXPECT_EQ(KatastrText(identification, "KU TXT"), "Brno-město"_cp);
  EXPECT_EQ(KatastrText(identification, "Obec TXT"), "Brno");
  EXPECT_EQ(identification.GetDword("Pocet obyvatel"), 380000u);
  EXPECT_EQ(identification.GetDword("KU"), 610003u);
  ASSERT_EQ(messages.Shown().size(), 1u) << "the typed code the lexicon does not know";
  EXPECT_EQ(std::string(messages.Shown()[0].caption.c_str()), "Upozornění"_cp);
}

TEST_F(KatastrFrameTest, InTheOneDeedDialogOnlyTheFirstDeedGivesItsLocationUp) {
  // The second deed comes first because it must leave the identification untouched. The record is
  // then still at 601527 when the first deed is opened, and the later change can only come from
  // that deed.
  Open(*second, true);
  frame->KXStringEdit2->SetData("Husova", setStore);
  Choose(frame->KXSelection1, 32);
  EXPECT_EQ(second->GetDword("KU"), 721981u);
  EXPECT_EQ(identification.GetDword("KU"), 601527u);
  EXPECT_EQ(KatastrText(identification, "Ulice"), "");

  // The record gets a postcode of its own so that its replacement can be seen. Had it been empty,
  // 30100 would not show that the old value went with the change of municipality.
  identification.SetString("PSC", "11000");
  Open(*first, true);
  frame->KXStringEdit1->SetData("300", setStore);
  frame->KXStringEdit2->SetData("Husova", setStore);
  Choose(frame->KXSelection1, 32);
  EXPECT_EQ(identification.GetDword("KU"), 721981u);
  EXPECT_EQ(KatastrText(identification, "KU TXT"), "Plzeň"_cp);
  EXPECT_EQ(KatastrText(identification, "Ulice"), "Husova");
  EXPECT_EQ(KatastrText(identification, "Demograficky vyvoj txt"), "růst"_cp);
  EXPECT_EQ(KatastrText(identification, "Nazev"), "") << "the number stays with the deed";
  // The postcode of Praha went with the move, Plzeň's came with the deed's place.
  EXPECT_EQ(KatastrText(identification, "PSC"), "30100");
}

TEST_F(KatastrFrameTest, TheEmbeddingFormFillsAnotherRecordAndRefreshesTheChoices) {
  Open(identification);
  TKXDataClassObject loaded(&DC_LV);
  // The lexicon is set to the area before the frame is asked to copy it into loaded. That record
  // is not the one the page is open on, so the page's own record must stay at 601527.
  review.Lexikon().SelectKU(721981);
  frame->SetAreaFromLexicon(&review, loaded, 721981);
  EXPECT_EQ(loaded.GetByte("Kraj"), 32);
  EXPECT_EQ(loaded.GetByte("Okres"), 3);
  EXPECT_EQ(loaded.GetDword("Obec"), 554791u);
  EXPECT_EQ(loaded.GetDword("KU"), 721981u);
  EXPECT_EQ(KatastrText(loaded, "Okres code"), "CZ0323");
  EXPECT_EQ(KatastrText(loaded, "KU TXT"), "Běchovice"_cp) << "nothing but the levels and codes";
  EXPECT_EQ(identification.GetDword("KU"), 601527u);
  EXPECT_EQ(std::string(frame->KXSelection4->ShownText().c_str()), "Běchovice"_cp)
      << "the frame's own area, not in the list of another municipality, keeps the name it has";

  // These values are written straight into the record, past the controls, so the lists and the
  // code edit know nothing of them until RefreshSelections reads the record again.
  identification.SetByte("Kraj", 32);
  identification.SetByte("Okres", 3);
  identification.SetDword("Obec", 554791);
  identification.SetDword("KU", 721981);
  identification.SetDword("KU code", 721981);
  frame->RefreshSelections(&review, identification);
  EXPECT_EQ(std::string(frame->KXSelection2->ShownText().c_str()), "Plzeň-město"_cp);
  EXPECT_EQ(std::string(frame->KXSelection4->ShownText().c_str()), "Plzeň"_cp);
  EXPECT_EQ(frame->KXIntEdit2->ShownValue(), 721981);
  EXPECT_TRUE(messages.Shown().empty());
  SaveShot(frame->grab(), "kuframe_katastr.png");
}

// A plain TEST, since the fixture would supply an appraisal. The record is handed over by
// SetNextFormData before the form is made, with a null second argument, and the frame then has no
// lexicon to fill anything from.
TEST(KatastrFrameOutsideTest, WithoutAnAppraisalChoosingChangesNothingElse) {
  MessageSink messages;
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataClassObject& deed = lvtest::AddLv(identification, "100", 601527);
  SetNextFormData(&identification, nullptr);
  TKXForm form;
  auto* frame = new TFLVKatastrFrame(&form);
  frame->IdentRecord = &identification;
  std::int32_t region = 32;
  frame->KXSelection1->SetData(&region, setStore);
  const std::int32_t code = 721981;
  // With nothing to check the code against, it is accepted without a message. Accepting it must
  // not move the place: the record and the deed stay at 601527, and the region code stays CZ010
  // although the chosen region, 32, is stored.
  EXPECT_TRUE(frame->KXIntEdit2->SetData(&code, setStore));
  EXPECT_EQ(identification.GetByte("Kraj"), 32) << "the choice itself is stored";
  EXPECT_EQ(identification.GetDword("KU"), 601527u);
  EXPECT_EQ(KatastrText(identification, "Kraj code"), "CZ010");
  EXPECT_EQ(deed.GetDword("KU"), 601527u);
  EXPECT_EQ(frame->KXSelection1->GetParams(), nullptr);
  // Both calls must accept a null review and return without a message.
  TKXReview* none = nullptr;
  frame->SetAreaFromLexicon(none, identification, 721981);
  frame->RefreshSelections(none, identification);
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace katastrtest
