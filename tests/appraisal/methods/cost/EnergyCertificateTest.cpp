/*
 * Checks the rules for the figures of an energy certificate and for the reconstruction and solar
 * entries beside them. The check functions share one pattern: they return whether the value is
 * accepted and, on refusal, put the user's message into the string passed in. The other functions
 * work on plain values, such as optional numbers or a bit mask, so no record is needed here.
 */
#include "appraisal/methods/cost/energy/EnergyCertificate.h"

#include "core/time/KXDateTime.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Check = bool (*)(std::optional<double>, std::uint32_t, TKXString&);

struct FigureCase {
  Check check;
  std::optional<double> value;
  std::uint32_t category;
  const char* message;  // null when accepted
};

// The category picks the limit, and the limit itself is already refused: in category 3 primary
// energy of 360 fails while 359.99 passes. Category 0 sets no upper limit here, so 5000 is
// accepted. A missing figure is treated as zero, and so is 0.004. When accepted, the message stays
// empty.
TEST(EnergyCertificateTest, TheLastFailingTestOfAFigureGivesItsMessage) {
  const FigureCase cases[] = {
      {CheckPrimaryEnergy, 360, 3,
       "Primární energie z neobnovitelných zdrojů pro třídu C nesmí přesáhnout 360 kWh/(m2*rok)"_cp},
      {CheckPrimaryEnergy, 359.99, 3, nullptr},
      {CheckPrimaryEnergy, -1, 3, "Primární energie z neobnovitelných zdrojů nesmí být záporná"_cp},
      {CheckPrimaryEnergy, 0.004, 0, "Primární energie z neobnovitelných zdrojů nesmí být nula"_cp},
      {CheckDeliveredEnergy, 480, 2, "Celková dodaná energie pro třídu B nesmí přesáhnout 480 kWh/(m2*rok)"_cp},
      {CheckDeliveredEnergy, 479.9, 2, nullptr},
      {CheckDeliveredEnergy, 5000, 0, nullptr},
      {CheckDeliveredEnergy, 0, 0, "Celková dodaná energie nesmí být nula"_cp},
      {CheckDeliveredEnergy, std::nullopt, 7, "Celková dodaná energie nesmí být nula"_cp},
      {CheckDeliveredEnergy, 4800, 7, "Celková dodaná energie pro třídu G nesmí přesáhnout 4800 kWh/(m2*rok)"_cp},
  };
  // The -999 only labels a missing value in the failure output; the check itself receives the
  // empty optional.
  for (const FigureCase& c : cases) {
    TKXString message("");
    EXPECT_EQ(c.check(c.value, c.category, message), c.message == nullptr) << c.value.value_or(-999);
    EXPECT_EQ(std::string(message.c_str()), c.message ? c.message : "") << c.value.value_or(-999);
  }
}

TEST(EnergyCertificateTest, ReferenceEnergyMustBeGivenAndAreaMustBePositive) {
  // One message serves the whole test, as a refusal replaces the earlier text. A missing reference
  // energy has a message of its own, whereas a missing area is reported as zero.
  TKXString message("");
  EXPECT_FALSE(CheckReferenceEnergy(std::nullopt, message));
  EXPECT_STREQ(message.c_str(), "Referenční primární energie z neobnovitelných zdrojů musí být zadána"_cp);
  EXPECT_FALSE(CheckReferenceEnergy(0.0, message));
  EXPECT_STREQ(message.c_str(), "Referenční primární energie z neobnovitelných zdrojů nesmí být nula"_cp);
  EXPECT_TRUE(CheckReferenceEnergy(80.0, message));
  EXPECT_FALSE(CheckReferenceArea(-2.0, message));
  EXPECT_STREQ(message.c_str(), "Celková energeticky vztažná plocha nesmí být záporná"_cp);
  EXPECT_FALSE(CheckReferenceArea(std::nullopt, message));
  EXPECT_STREQ(message.c_str(), "Celková energeticky vztažná plocha nesmí být nula"_cp);
  EXPECT_TRUE(CheckReferenceArea(120.5, message));
}

TEST(EnergyCertificateTest, TheCertificateDateLiesBetween2007AndToday) {
  // The current day is handed in, so the cases on either side of it give the same result whenever
  // the test runs. Both ends of the range are accepted, and so is an empty text.
  TKXDateTime today;
  today.EncodeDate(2026, 6, 15);
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", nullptr},
      {"15.6.2026", nullptr},
      {"1.1.2007", nullptr},
      {"16.6.2026", "Uvedené datum ještě nenastalo!"_cp},
      {"31.12.2006", "Chybně zadané datum. Zadané datum musí být po 1.1.2007"_cp},
  };
  for (const Case& c : cases) {
    TKXString message("");
    EXPECT_EQ(CheckCertificateIssueDate(c.text, today, message), c.message == nullptr) << c.text;
    EXPECT_EQ(std::string(message.c_str()), c.message ? c.message : "") << c.text;
  }
  TKXString message("");
  // Text that cannot be read as a date is refused with the parser's wording, so the test only asks
  // that some message is there.
  EXPECT_FALSE(CheckCertificateIssueDate("včera"_cp, today, message));
  EXPECT_FALSE(message.IsEmpty()) << "the date parser's own message";
}

TEST(EnergyCertificateTest, TotalDeliveredEnergyNeedsBothFigures) {
  // Area times the figure per square metre gives kilowatt-hours, and dividing by 1000 gives
  // megawatt-hours: 250.4 * 80.5 = 20157.2, hence 20.1572.
  EXPECT_NEAR(*TotalDeliveredEnergy(250.4, 80.5), 20.1572, 1e-9);
  EXPECT_NEAR(*TotalDeliveredEnergy(120.5, 150), 18.075, 1e-9);
  EXPECT_FALSE(TotalDeliveredEnergy(std::nullopt, 150));
  EXPECT_FALSE(TotalDeliveredEnergy(120.5, std::nullopt));
}

TEST(EnergyCertificateTest, CompleteAndPartialReconstructionExcludeEachOther) {
  std::uint32_t bits = ReconstructionAfterCheck(0, kReconstructionComplete, true);
  EXPECT_EQ(bits, kReconstructionComplete);
  EXPECT_TRUE(CompleteReconstructionYearEnabled(bits));
  EXPECT_FALSE(ReconstructionDetailsEnabled(bits));
  // Ticking one of the two boxes replaces the whole mask: 1 | 4 becomes 2, so the detail bit 4
  // goes along with the complete bit.
  bits = ReconstructionAfterCheck(bits | 4, kReconstructionPartial, true);
  EXPECT_EQ(bits, kReconstructionPartial);
  EXPECT_FALSE(CompleteReconstructionYearEnabled(bits));
  EXPECT_TRUE(ReconstructionDetailsEnabled(bits));
  // Unticking removes just the box's own bit: 2 | 8 becomes 8.
  EXPECT_EQ(ReconstructionAfterCheck(bits | 8, kReconstructionPartial, false), 8u);
}

TEST(EnergyCertificateTest, SolarLimitsFollowThePropertyGroup) {
  EXPECT_EQ(SolarEquipmentLimits(12, 0)->panels, 8);
  // Group 3 has limits here only through the second argument: with 81 it gets them, with 0 the
  // result is empty.
  EXPECT_EQ(SolarEquipmentLimits(3, 81)->photovoltaicPower, 50);
  const auto large = SolarEquipmentLimits(7, 0);
  ASSERT_TRUE(large);
  EXPECT_EQ(large->panels, 200);
  EXPECT_EQ(*large->maximumBuiltUpArea, 250'000);
  EXPECT_FALSE(SolarEquipmentLimits(3, 0));
}

}  // namespace
