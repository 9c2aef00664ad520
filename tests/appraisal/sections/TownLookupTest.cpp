#include "appraisal/sections/title/TownLookup.h"

#include "MessageSink.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TownLookupTest : public testing::Test {
 protected:
  TCOMILexikonT lexikon{OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/towns.tsv")};
  MessageSink messages;
  std::vector<std::string> offered;
  int answer = 0;
  // Reads answer when it is called, so a test can change it between two lookups.
  TMunicipalityChooser chooser = [this](const std::vector<LexikonObecRecord>& municipalities) {
    for (const LexikonObecRecord& record : municipalities)
      offered.push_back(std::string(record.Name) + "/" + record.NazevOkresu);
    return answer;
  };
};

TEST_F(TownLookupTest, OneMunicipalityGivesItsPostalCodeWithoutAsking) {
  const std::optional<AnsiString> code = TownPostalCode(lexikon, "Praha", chooser);
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, "110 00");
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(lexikon.get_KodKU(), 727181u);
}

TEST_F(TownLookupTest, SeveralMunicipalitiesAreOfferedAndCancelChangesNothing) {
  // 9999 fits neither municipality and counts as cancelling; 10000 + 538000 below picks the one
  // with code 250 01.
  answer = 9999;
  EXPECT_FALSE(TownPostalCode(lexikon, "Lhota", chooser));
  // Compared before the second lookup, because the chooser appends to the list and nothing empties
  // it.
  EXPECT_EQ(offered, (std::vector<std::string>{"Lhota/Benešov"_cp, "Lhota/Praha-východ"_cp}));
  answer = 10000 + 538000;
  EXPECT_EQ(TownPostalCode(lexikon, "Lhota", chooser), AnsiString("250 01"));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(TownLookupTest, AnUnknownTownOrNoLexiconGivesNothing) {
  EXPECT_FALSE(TownPostalCode(lexikon, "Atlantida", chooser));
  EXPECT_FALSE(TownPostalCode(lexikon, "", chooser));
  EXPECT_FALSE(TownPostalCode(lexikon, "Bez území"_cp, chooser)) << "no cadastral area to select";
  TCOMILexikonT unbound;
  EXPECT_FALSE(TownPostalCode(unbound, "Praha", chooser));
  EXPECT_FALSE(SelectedPostalCode(unbound));
  EXPECT_FALSE(TownPostalCode(lexikon, "Čerčany"_cp, chooser)) << "the register's lists give no postcode, never 0";
  EXPECT_TRUE(offered.empty());
}

TEST_F(TownLookupTest, TheTitlePagesLookupKeepsTheSelectedArea) {
  // A plain lookup of Praha leaves 727181 selected; this variant has to put 681000 back.
  lexikon.SelectKU(681000);
  EXPECT_EQ(TownPostalCodeKeepingSelection(lexikon, "Praha", chooser), AnsiString("110 00"));
  EXPECT_EQ(lexikon.get_KodKU(), 681000u);
  EXPECT_EQ(SelectedPostalCode(lexikon), AnsiString("256 01"));
}

}  // namespace
