/*
 * Checks how a package's file name is put together from the bank option group, the title page, the
 * title deeds and the clock. The name is the document's folder, the personal number, the part for
 * the property type, the municipality, an optional protocol mark and eight hexadecimal digits. Set
 * fills the inputs that vary, while SetUp gives the document a saved path, without which no name
 * is made.
 */
#include "services/banks/csob/CsobPackageName.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

namespace {

using banktest::AppendRecord;

// An appraisal saved in "/data/odhady/" whose title deeds name the municipality.
class CsobPackageNameTest : public banktest::BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 23);
    review->SetFileName(TKXString("/data/odhady/posudek.pos"));
  }

  // The personal number lives in the option group, not in the document, so CsobUserNumber can read
  // it without an appraisal.
  void Set(const char* personal, std::uint16_t propertyType, const char* municipality) {
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", personal);
    Root().SetWord("Titulni strana.Typ nemovitosti", propertyType);
    // The place chosen on the identification of a property in one area.
    Root().SetByte("Listy vlastnictvi.LV mode", 0);
    Root().SetDword("Listy vlastnictvi.KU code", 600016);
    Root().SetString("Listy vlastnictvi.Obec TXT", municipality);
  }
};

TEST_F(CsobPackageNameTest, TheNameTellsTheAppraiserThePropertyAndTheMunicipalityWithTheClock) {
  struct Case {
    const char* personal;
    std::uint16_t type;
    const char* municipality;
    bool protocol;
    const char* pattern;  // after the folder, before the tick's eight digits
  } cases[] = {
      {"55", 71, "Ústí nad Labem", false, "55_BD_Usti_nad_Labem_"},
      {"55", 71, "Ústí nad Labem", true, "55_BD_Usti_nad_Labem_P_"},
      {"123", 11, "Nové Město na Moravě", false, "123_RD_Nove_Mesto_na_Morave_"},
      {"1 2", 21, "Brno", false, "1_2_BJ_Brno_"},
      // The appraisal's texts never lead out of the folder.
      {"../55", 41, "Praha/Libeň", false, ".._55_RCH_Praha_Liben_"},
  };
  // Accents are dropped and spaces and slashes become underscores: "Praha/Libeň" gives
  // Praha_Liben, and "../55" gives .._55, which no longer holds a path step.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The literals are UTF-8 while the document's texts are CP1250. The temporary string lives
    // until Set returns, so its pointer stays valid for the call.
    Set(c.personal, c.type, AnsiString(cp1250::FromUtf8(c.municipality)).c_str());
    // The presence of a protocol record is what adds the P mark; the record itself is left empty.
    TKXDataObject* protocol = c.protocol ? &AppendRecord(Root(), "Protokoly") : nullptr;
    const std::string name = CsobPackageFileName(*review, protocol, ".zip");
    EXPECT_TRUE(std::regex_match(name, std::regex(std::string("/data/odhady/") + c.pattern + "[0-9A-F]{8}\\.zip")))
        << name;
  }
}

// The values sit at the edges of the groups: 29 is still BJ but 30 is not, and 169 is still P but
// 171 is not. Zero, a negative and other unlisted types fall to OST.
TEST(CsobPackageKindTest, EachGroupOfPropertyTypesHasItsPart) {
  struct Case {
    std::int16_t type;
    const char* part;
  } cases[] = {{11, "_RD_"}, {29, "_BJ_"}, {30, "_OST_"}, {41, "_RCH_"}, {51, "_G_"},   {61, "_P_"},
               {151, "_P_"}, {169, "_P_"}, {71, "_BD_"},  {0, "_OST_"},  {81, "_OST_"}, {141, "_OST_"},
               {171, "_OST_"}, {-1, "_OST_"}};
  for (const Case& c : cases) EXPECT_STREQ(CsobPropertyKindPart(c.type), c.part) << c.type;
}

TEST_F(CsobPackageNameTest, TwoPackagesMadeAtDifferentMomentsDiffer) {
  Set("55", 71, "Brno");
  const std::string first = CsobPackageFileName(*review, nullptr, ".zip");
  std::string second = first;
  // Two calls can fall within the same clock tick, so the name is made again after short sleeps
  // until it changes, at most 100 times.
  for (int i = 0; i < 100 && second == first; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    second = CsobPackageFileName(*review, nullptr, ".zip");
  }
  EXPECT_NE(first, second);
}

TEST_F(CsobPackageNameTest, AnAppraisalNeverSavedHasNoPackage) {
  // Clears the path given in SetUp; without a folder the result is empty, not a bare name.
  review->SetFileName(TKXString());
  Set("55", 71, "Brno");
  EXPECT_EQ(CsobPackageFileName(*review, nullptr, ".zip"), "");
}

// The whole text must be digits that fit an int: "0123" reads as decimal 123, while a space, a
// trailing letter or a number too large gives no value.
TEST_F(CsobPackageNameTest, TheUserNumberIsThePersonalNumberOnlyWhenItIsAWholeNumber) {
  struct Case {
    const char* personal;
    std::optional<int> number;
  } cases[] = {{"55", 55}, {"0123", 123}, {"", std::nullopt}, {"1 2", std::nullopt}, {" 55", std::nullopt},
               {"55a", std::nullopt}, {"99999999999", std::nullopt}};
  for (const Case& c : cases) {
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", c.personal);
    EXPECT_EQ(CsobUserNumber(), c.number) << c.personal;
  }
}

}  // namespace
