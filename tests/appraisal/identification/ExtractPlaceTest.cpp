/*
 * Checks how an imported title deed gets its municipality, district and region, from the lexicon
 * where that knows the cadastral area and from the extract otherwise. PlaceDeed builds a deed that
 * carries the extract's texts and codes over the default Prague place. TakePlaceFromExtract or
 * PlaceImportedLv then rewrites that record in place and returns an ImportedPlace naming the
 * source. The same value goes into UnknownAreaMessage, which words the notice to the user. The
 * expectations look for leftovers of the default place as much as for the new values.
 */
#include "appraisal/identification/deeds/ExtractPlace.h"

#include "appraisal/identification/records/TitleDeedClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns a std::string so that EXPECT_EQ compares contents; two bare const char* values would be
// compared as pointers.
std::string PlaceText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// A deed as the extract reader leaves it, on the placeholder place a new deed starts with.
TKXDataClassObject PlaceDeed(const char* district, const char* districtName) {
  // Only the "code" and "TXT" items are filled here. The numeric "KU", "Obec", "Kraj" and "Okres"
  // are left for the placing functions to derive, which the first test reads back.
  TKXDataClassObject lv(&DC_LV);
  lv.SetDword("KU code", 699601);
  lv.SetString("KU TXT", "Bukovice u Úslavy"_cp);
  lv.SetDword("Obec code", 599601);
  lv.SetString("Obec TXT", "Bukovice");
  lv.SetString("Okres code", district);
  lv.SetString("Okres TXT", districtName);
  return lv;
}

// Covers three outcomes: the region follows from the district code or name (extract), only the
// district's name is usable (district), or there is neither (unplaced). For CZ0643 the region is
// 64 with code CZ064 and the district is 3. Prague does not follow its digits: CZ0100 gives region
// 11 and district 0. A name standing in the code item, as with Plzeň, is no code, so "Okres code"
// ends up empty.
TEST(ExtractPlace, ADeedTheLexiconDoesNotKnowTakesItsPlaceFromTheExtractAndNoRegionOfAnother) {
  struct Case {
    const char* district;
    const char* districtName;
    ImportedPlace place;
    std::uint8_t kraj;
    std::uint8_t okres;
    const char* krajCode;
    const char* okresCode;
    const char* krajText;  // from the lexicon's regions, where it has the region
  } const cases[] = {
      {"CZ0325", "Plzeň-sever", ImportedPlace::extract, 32, 5, "CZ032", "CZ0325", ""},
      {"CZ0643", "Brno-venkov", ImportedPlace::extract, 64, 3, "CZ064", "CZ0643", "Jihomoravský kraj"_cp},
      {"CZ0100", "Praha", ImportedPlace::extract, 11, 0, "CZ010", "CZ0100", "Hlavní město Praha"_cp},
      // The layout 3.0 names the district by the registry's number and its name: the lexicon
      // knows the name under one region.
      {"", "Brno-venkov", ImportedPlace::extract, 64, 3, "CZ064", "CZ0643", "Jihomoravský kraj"_cp},
      // A district the lexicon does not list keeps the extract's name, without a region.
      {"", "Plzeň-sever", ImportedPlace::district, kEmptyByte, kEmptyByte, "", "", ""},
      {"Plzeň", "Plzeň", ImportedPlace::district, kEmptyByte, kEmptyByte, "", "", ""},
      {"", "", ImportedPlace::unplaced, kEmptyByte, kEmptyByte, "", "", ""},
  };
  TCOMILexikonT lexikon(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/valid.tsv"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.district) + " " + c.districtName);
    TKXDataClassObject lv = PlaceDeed(c.district, c.districtName);
    // Confirms the starting point first: if a new deed did not begin in Prague, the later checks
    // could not show that the default place was replaced.
    ASSERT_EQ(PlaceText(lv, "Kraj TXT"), "Hl.m.Praha") << "the placeholder place of a new deed";
    EXPECT_EQ(TakePlaceFromExtract(lv, &lexikon), c.place);
    EXPECT_EQ(lv.GetDword("KU"), 699601u);
    EXPECT_EQ(lv.GetDword("Obec"), 599601u);
    EXPECT_EQ(lv.GetByte("Kraj"), c.kraj);
    EXPECT_EQ(lv.GetByte("Okres"), c.okres);
    EXPECT_EQ(PlaceText(lv, "Kraj code"), c.krajCode);
    EXPECT_EQ(PlaceText(lv, "Kraj TXT"), std::string(c.krajText));
    EXPECT_EQ(PlaceText(lv, "Okres code"), c.okresCode);
    EXPECT_EQ(PlaceText(lv, "Okres TXT"), c.districtName) << "the extract's district is never dropped";
    EXPECT_EQ(PlaceText(lv, "Obec TXT"), "Bukovice");
    EXPECT_EQ(lv.GetDword("Pocet obyvatel"), kEmptyDword) << "not Praha's";
  }
  // A null lexicon is allowed. The code CZ0643 still yields the region, only without its name,
  // whereas a bare district name needs the lexicon to find a region and so falls back to district.
  TKXDataClassObject alone = PlaceDeed("CZ0643", "Brno-venkov");
  EXPECT_EQ(TakePlaceFromExtract(alone, nullptr), ImportedPlace::extract);
  EXPECT_EQ(PlaceText(alone, "Kraj TXT"), "") << "without the lexicon the region has no name";
  TKXDataClassObject named = PlaceDeed("", "Brno-venkov");
  EXPECT_EQ(TakePlaceFromExtract(named, nullptr), ImportedPlace::district);
  EXPECT_EQ(PlaceText(named, "Okres TXT"), "Brno-venkov");
}

TEST(ExtractPlace, AnImportedDeedTakesTheLexiconsPlaceWhereItKnowsTheAreaAndTheExtractsElsewhere) {
  TCOMILexikonT lexikon(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/valid.tsv"));
  TKXDataClassObject known = PlaceDeed("CZ0642", "Brno-město"_cp);
  // Only the area code changes, the text still says Bukovice u Úslavy. The lexicon's answer
  // therefore hangs on the code, and its municipality Brno replaces the extract's Bukovice.
  known.SetDword("KU code", 610003);
  EXPECT_EQ(PlaceImportedLv(known, &lexikon), ImportedPlace::lexicon);
  EXPECT_EQ(PlaceText(known, "Kraj TXT"), "Jihomoravský kraj"_cp);
  EXPECT_EQ(PlaceText(known, "Obec TXT"), "Brno");

  TKXDataClassObject unknown = PlaceDeed("CZ0325", "Plzeň-sever");
  EXPECT_EQ(PlaceImportedLv(unknown, &lexikon), ImportedPlace::extract);
  EXPECT_EQ(PlaceText(unknown, "Kraj code"), "CZ032");
  // The message takes the area's name and code from the deed, and the second argument selects the
  // closing sentences, so the caller has to hand on the value that PlaceImportedLv returned.
  EXPECT_EQ(UnknownAreaMessage(unknown, ImportedPlace::extract),
            "Katastrální území Bukovice u Úslavy (699601) lexikon obcí programu nezná. List vlastnictví si ponechává "
            "katastrální území uvedené ve výpisu. Obec, okres a kraj jsou převzaty z výpisu."_cp);

  TKXDataClassObject district = PlaceDeed("", "Plzeň-sever");
  EXPECT_EQ(PlaceImportedLv(district, &lexikon), ImportedPlace::district);
  EXPECT_EQ(UnknownAreaMessage(district, ImportedPlace::district),
            "Katastrální území Bukovice u Úslavy (699601) lexikon obcí programu nezná. List vlastnictví si ponechává "
            "katastrální území uvedené ve výpisu. Obec a okres jsou převzaty z výpisu, kraj výpis neuvádí, vyberte jej "
            "prosím sami."_cp);

  // With no district and no lexicon nothing can be placed, and the message asks for both region
  // and district. Only that phrase is searched for, so the rest of the wording stays free.
  TKXDataClassObject bare = PlaceDeed("", "");
  EXPECT_EQ(PlaceImportedLv(bare, nullptr), ImportedPlace::unplaced);
  EXPECT_NE(UnknownAreaMessage(bare, ImportedPlace::unplaced).find("vyberte prosím kraj a okres sami"_cp),
            std::string::npos);
}

}  // namespace
