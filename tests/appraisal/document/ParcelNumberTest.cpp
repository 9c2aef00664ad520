/*
 * Checks how ComposeParcelNumber builds "PC" from "Kmen" and "Poz", and how a split value of 1
 * first refills "Poz" and "Díl" from the typed "PozDíl". The table runs each row on a fresh
 * record, and two further tests cover a part left from earlier and a null record.
 */
#include "appraisal/document/common/ParcelNumber.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

struct ParcelCase {
  const char* stem;
  const char* typed;  // "PozDíl"
  const char* subdivision;
  std::uint8_t split;
  const char* expectedSubdivision;
  const char* expectedPart;
  const char* expectedNumber;
};

// The split cuts at the first dot and drops later dots: "5.2.1" gives "5" and "21". The slash
// stands only between two filled halves, so ".3" with its empty subdivision leaves "1234".
const ParcelCase kCases[] = {
    {"1234", "", "5", 0, "5", "", "1234/5"},
    {"", "", "5", 0, "5", "", "5"},
    {"1234", "", "", 0, "", "", "1234"},
    {"", "", "", 0, "", "", ""},
    // Without splitting "PozDíl" and the part are left alone.
    {"1234", "7.1", "5", 0, "5", "", "1234/5"},
    {"1234", "5.2.1", "", 1, "5", "21", "1234/5"},
    {"1234", ".3", "9", 1, "", "3", "1234"},
    {"1234", "5", "", 1, "5", "", "1234/5"},
    {"1234", "5.", "", 1, "5", "", "1234/5"},
    {"", "5.2", "", 1, "5", "2", "5"},
    {"1234", "", "9", 1, "", "", "1234"},
    // Only 1 asks for the split.
    {"1234", "5.2", "8", 2, "8", "", "1234/8"},
};

TEST(ParcelNumberTest, ComposesTheNumberAndSplitsWhenAsked) {
  for (const ParcelCase& c : kCases) {
    TKXDataClassObject parcel(&DC_PC);
    parcel.SetString("Kmen", c.stem);
    parcel.SetString("PozDíl"_cp, c.typed);
    parcel.SetString("Poz", c.subdivision);
    ComposeParcelNumber(&parcel, c.split);
    SCOPED_TRACE(std::string(c.stem) + " " + c.typed + " " + c.subdivision + " split " + std::to_string(c.split));
    EXPECT_STREQ(parcel.GetString("Poz").c_str(), c.expectedSubdivision);
    EXPECT_STREQ(parcel.GetString("Díl"_cp).c_str(), c.expectedPart);
    EXPECT_STREQ(parcel.GetString("PC").c_str(), c.expectedNumber);
    // The typed text is input only and must survive the split.
    EXPECT_STREQ(parcel.GetString("PozDíl"_cp).c_str(), c.typed);
  }
}

TEST(ParcelNumberTest, SplitOverwritesAnEarlierPart) {
  TKXDataClassObject parcel(&DC_PC);
  parcel.SetString("Díl"_cp, "4");
  // Without a dot there is no part, so the "4" must be cleared.
  parcel.SetString("PozDíl"_cp, "6");
  ComposeParcelNumber(&parcel, 1);
  EXPECT_STREQ(parcel.GetString("Díl"_cp).c_str(), "");
}

TEST(ParcelNumberTest, NullRecordIsLeftAlone) { ComposeParcelNumber(nullptr, 1); }

}  // namespace
