/*
 * Checks the text lines that list agricultural land in an overview. A filled line shows the name
 * and the value of each method that takes part, while a refreshed line follows a given set of
 * method columns and marks the missing ones. The fixture starts with a document that is not
 * divided into parts.
 */
#include "appraisal/methods/land/agri/LandOverview.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/ApproachFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using approachtest::ApproachFixture;

class LandOverviewTest : public ApproachFixture {
 protected:
  // With the kind of division at 0 there is no part column, so the value directly follows the
  // name.
  LandOverviewTest() { Title().SetByte("Druh casti", 0); }
  TKXObject& AddLand(const char* name, double value) {
    TKXObject& object = Add("SG_POZEMKY", name, value);
    object.GetMethod(0)->SetTakesPart(true);
    return object;
  }
  static std::vector<std::string> Texts(const LandOverviewLine& line) {
    return {line.texts.begin(), line.texts.end()};
  }
  TKXMethodDesc* Descriptor(const char* section) {
    // Takes the first method of the section, so the section must have at least one.
    return methodology->FindSection(section)->methodDescs.front();
  }
};

TEST_F(LandOverviewTest, AFilledLineShowsEachMethodsValueOrItsCheck) {
  TKXObject& object = AddLand("Pole", 1234.4);
  LandOverviewLine line = FilledOverviewLine(*document, object);
  EXPECT_EQ(Texts(line), (std::vector<std::string>{"Pole", "1\xA0" "234 K\xE8"}));
  EXPECT_EQ(line.image, kOverviewNoImage);

  // A negative value counts as a failed check: the line shows 0,00 instead of the amount and gets
  // the error image.
  object.GetMethod(0)->GetData().SetDouble("Hodnota", -1);
  line = FilledOverviewLine(*document, object);
  EXPECT_EQ(Texts(line), (std::vector<std::string>{"Pole", "0,00 Kč"_cp}));
  EXPECT_EQ(line.image, kOverviewErrorImage);

  // A method that does not take part keeps its column, filled with a blank, so the columns after
  // it do not shift.
  object.GetMethod(0)->SetTakesPart(false);
  line = FilledOverviewLine(*document, object);
  EXPECT_EQ(Texts(line), (std::vector<std::string>{"Pole", " "}));
}

TEST_F(LandOverviewTest, ARefreshedLineMarksColumnsWithoutTheirMethod) {
  TKXObject& object = AddLand("Les", 999.6);
  TKXMethodDesc* const columns[] = {Descriptor("SG_OBJEKTY"), Descriptor("SG_POZEMKY"), Descriptor("SG_VYNOSY")};
  // The land has a method only for the middle column, so the other two show N/A. 999.6 is rounded
  // to whole crowns, giving 1 000.
  const LandOverviewLine line = RefreshedOverviewLine(*document, object, columns);
  EXPECT_EQ(Texts(line), (std::vector<std::string>{"Les", "N/A Kč"_cp, "1\xA0" "000 K\xE8", "N/A Kč"_cp}));

  // A document divided into parts names the object's part after its name.
  Title().SetByte("Druh casti", 1);
  // Part index 77 yields the text for an unassigned object, and it takes position 1, ahead of the
  // method columns.
  object.GetData().SetDword("Part index", 77);
  EXPECT_EQ(Texts(RefreshedOverviewLine(*document, object, columns))[1], "nezařazeno"_cp);
}

TEST_F(LandOverviewTest, TheListsComeInTheOrderTheyAreAttached) {
  std::vector<std::string> codes;
  for (const LandOverviewList& list : LandOverviewLists()) codes.push_back(list.sectionCode);
  // Comparing whole vectors checks the order and the number of lists together, so a new list has
  // to be entered here in its place.
  EXPECT_EQ(codes, (std::vector<std::string>{"SG_ORNA_PUDA", "SG_TRAVNI_POROST", "SG_VINICE", "SG_CHMELNICE",
                                             "SG_SADY", "SG_LESY", "SG_OSTATNI_ZP"}));
}

}  // namespace
