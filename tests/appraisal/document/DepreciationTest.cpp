/*
 * Covers the path from a building's lifetimes to the amount its price is adjusted by. A method is
 * selected from methodology and building kind, the lifetimes are completed from the field last
 * edited, the wear percentage follows from them, and the final step applies it to a price. The
 * steps pass their data through named record fields, so the tests check both return values and
 * what is left in the record. Unset words and NaN doubles mean that a value is missing, which
 * differs from zero. Buildings and analytic elements go through the same functions but keep their
 * lifetimes under different field names.
 */
#include "appraisal/document/cost/Depreciation.h"

#include "core/data/KXDataEmptyObject.h"
#include "core/data/KXEmptyValues.h"
#include "CostMethodRecordsFixture.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Marks a lifetime as unknown. It has to stay distinct from 0, since age 0 is a valid input that
// gives a remaining life equal to the total.
constexpr std::uint16_t kUnset = kEmptyWord;
// The wear argument before a call, to see whether the call touched it.
constexpr double kUntouched = -1.0;
// A fixed year handed to the function keeps the results independent of the day the tests run. Age
// and completion year are converted against it: age 20 gives 2004, and completion in 1974 gives
// age 50.
constexpr std::int16_t kYear = 2024;

class DepreciationTest : public CostMethodRecordsTest {
 protected:
  static void SetLifetimes(TKXDataObject& record, std::uint16_t age, std::uint16_t remaining, std::uint16_t total) {
    record.SetWord("Stari", age);
    record.SetWord("Dalsi zivotnost", remaining);
    record.SetWord("Celkova zivotnost", total);
  }

  // An analytic element holds the same three lifetimes as a building under other field names, so a
  // record of one class cannot be filled with the helper of the other.
  static void SetElementLifetimes(TKXDataObject& element, std::uint16_t age, std::uint16_t remaining,
                                  std::uint16_t total) {
    element.SetWord("Stari", age);
    element.SetWord("Ziv", remaining);
    element.SetWord("Celk ziv", total);
  }

  // Bit-equal, so that NaN expects NaN.
  static void ExpectSame(double actual, double expected, const char* what) {
    // EXPECT_EQ would fail for two NaN values, because NaN is unequal to itself.
    if (std::isnan(expected))
      EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    else
      EXPECT_EQ(actual, expected) << what;
  }
};

// ---- choice of the method ----

struct ChoiceCase {
  std::uint8_t methodology;
  // 0 asks for the default method, 1 for the estimate, 2 for the analytic method, and 3, 4 and 5
  // for the semi-quadratic, quadratic and long-life ones. These numbers differ from those of the
  // methods in the next fields.
  std::uint8_t choice;
  std::uint8_t buildingKind;
  std::uint8_t method;
  // Differs from the choice passed in when that choice is not offered: it falls back to 0, so the
  // record does not keep an unavailable option. Kinds without depreciation are the exception and
  // leave it alone.
  std::uint8_t choiceAfter;
  // Follows the methodology number alone: 14 up to 12 and 15 from 13 on, whatever the building or
  // method.
  std::uint8_t attachment;
};

// A flag in the top bit, combined with a methodology number. The lower bits still count: with the
// flag set, number 3 expects attachment 14 and number 20 expects 15.
constexpr std::uint8_t kMarket = 0x80;

TEST_F(DepreciationTest, SelectDepreciationMethodByMethodologyAndBuildingKind) {
  // The same building kind can give different answers. Kind 107 has no depreciation under
  // methodology 3 but gets the analytic method under 36. At 37 the building decides again, so kind
  // 16 yields method 0. Where every method is offered, the unknown choice 9 gives method 0 and is
  // reset to 0.
  const ChoiceCase cases[] = {
      // Houses and flats: linear up to 80 % before methodology 4, up to 85 % from it on.
      {3, 0, 0, 1, 0, 14},
      {3, 2, 0, 4, 2, 14},
      {3, 1, 3, 8, 1, 14},
      {3, 5, 0, 1, 0, 14},  // not offered: back to the default
      {4, 0, 101, 2, 0, 14},
      {12, 2, 106, 4, 2, 14},
      {13, 1, 15, 8, 1, 15},
      {13, 3, 1, 2, 0, 15},
      // Kinds 4 and 9: analytic only from methodology 6 on.
      {6, 2, 4, 4, 2, 14},
      {5, 2, 4, 2, 0, 14},
      {5, 0, 9, 2, 0, 14},
      {3, 0, 9, 1, 0, 14},
      {3, 1, 4, 8, 1, 14},
      {3, 2, 9, 1, 0, 14},
      // Kinds 5 and 11: always linear up to 85 % or an estimate.
      {1, 0, 5, 2, 0, 14},
      {1, 2, 11, 2, 0, 14},
      {1, 1, 11, 8, 1, 14},
      // Kinds 6, 7, 8, 10, 12 and 13.
      {3, 0, 6, 1, 0, 14},
      {3, 2, 13, 1, 0, 14},
      {4, 0, 10, 2, 0, 14},
      {20, 1, 12, 8, 1, 15},
      // Market methodologies and 32 to 36 offer every method, whatever the building.
      {kMarket | 3, 3, 0, 5, 3, 14},
      {kMarket | 20, 4, 200, 6, 4, 15},
      {kMarket | 1, 5, 14, 7, 5, 14},
      {32, 1, 14, 8, 1, 15},
      {36, 2, 107, 4, 2, 15},
      {34, 9, 0, 0, 0, 15},
      // Kinds without depreciation: method 0, the choice stays.
      {3, 3, 14, 0, 3, 14},
      {37, 2, 16, 0, 2, 15},
      {3, 4, 100, 0, 4, 14},
      {3, 1, 107, 0, 1, 14},
      {13, 0, 255, 0, 0, 15},
  };
  for (const ChoiceCase& c : cases) {
    TKXDataClassObject record(&DC_OPOTREBENI_BASE);
    record.SetByte("Opotrebeni typ", c.choice);
    // The choice goes in both as an argument and in the record; the correction shows up only in
    // the record, which is why the field is read again after the call.
    const std::uint8_t method = SelectDepreciationMethod(c.methodology, c.choice, c.buildingKind, &record);
    SCOPED_TRACE(testing::Message() << "methodology " << int(c.methodology) << ", choice " << int(c.choice)
                                    << ", kind " << int(c.buildingKind));
    EXPECT_EQ(method, c.method);
    EXPECT_EQ(record.GetByte("Opotrebeni typ"), c.choiceAfter);
    EXPECT_EQ(record.GetByte("Priloha opot"), c.attachment);
  }
}

// ---- wear by each method ----

struct WearCase {
  // 0 is linear without limit, 1 and 2 are linear up to 80 % and 85 %, 3 and 4 analytic, 5
  // semi-quadratic, 6 quadratic, 7 the long-life formula and 8 the estimate.
  std::uint8_t method;
  std::uint16_t age;
  std::uint16_t remaining;
  std::uint16_t total;
  double longLifeShare;
  // A value present before the call shows whether a method writes its result: 12.5 survives the
  // analytic and unknown methods, while 7 is replaced by 0 for age 0.
  double storedBefore;
  // Can be lower than the stored wear. With age 45 of 50 the method limited to 80 % returns 80 but
  // stores 90, so neither value can replace the other.
  double returned;
  double storedAfter;
};

TEST_F(DepreciationTest, ComputeWearPercentByMethod) {
  const double nan = KX_NaN;
  // Building wear is rounded to thousandths. For age 20 of 80 the linear share is 25 % and the
  // quadratic one 6.25 %; the semi-quadratic result is their mean, 15.625. Age 100 of 80 gives
  // 156.25, as only methods 1 and 2 have a limit. A total of 0 counts as fully worn instead of
  // dividing by zero, and an unset age counts as 0. In the long-life formula a remaining life
  // shorter than the age gives the same result as one equal to it: 20 with 10 and 20 with 20 both
  // give 80.
  const WearCase cases[] = {
      // linear, without limit
      {0, 45, kUnset, 50, 0, 0, 90, 90},
      {0, 1, kUnset, 3, 0, 0, 33.333, 33.333},
      {0, 2, kUnset, 3, 0, 0, 66.667, 66.667},
      {0, 0, kUnset, 50, 0, 7, 0, 0},
      {0, kUnset, kUnset, 50, 0, 7, 0, 0},
      {0, 60, kUnset, 50, 0, 0, 120, 120},
      {0, 10, kUnset, 0, 0, 0, 100, 100},
      {0, 10, kUnset, kUnset, 0, 0, 0.015, 0.015},
      // linear up to 80 % and 85 %: the unlimited wear is stored
      {1, 45, kUnset, 50, 0, 0, 80, 90},
      {1, 40, kUnset, 50, 0, 0, 80, 80},
      {1, 30, kUnset, 50, 0, 0, 60, 60},
      {1, 10, kUnset, 0, 0, 0, 80, 100},
      {2, 45, kUnset, 50, 0, 0, 85, 90},
      {2, 40, kUnset, 50, 0, 0, 80, 80},
      {2, 85, kUnset, 100, 0, 0, 85, 85},
      // analytic totals are not computed here
      {3, 45, kUnset, 50, 0, 12.5, 0, 12.5},
      {4, 45, kUnset, 50, 0, 12.5, 0, 12.5},
      // semi-quadratic and quadratic
      {5, 20, kUnset, 80, 0, 0, 15.625, 15.625},
      {5, 80, kUnset, 80, 0, 0, 100, 100},
      {5, 1, kUnset, 3, 0, 0, 22.222, 22.222},
      {5, 20, kUnset, 0, 0, 0, 100, 100},
      {6, 20, kUnset, 80, 0, 0, 6.25, 6.25},
      {6, 100, kUnset, 80, 0, 0, 156.25, 156.25},
      {6, 2, kUnset, 3, 0, 0, 44.444, 44.444},
      {6, 20, kUnset, 0, 0, 0, 100, 100},
      // the long-life formula
      {7, 30, 20, kUnset, 40, 0, 83.333, 83.333},
      {7, 10, 40, kUnset, 100, 0, 25, 25},
      {7, 20, 20, kUnset, 50, 0, 80, 80},
      {7, 20, 10, kUnset, 50, 0, 80, 80},
      {7, 40, 10, kUnset, 0, 0, 100, 100},
      {7, 0, 10, kUnset, 50, 0, 0, 0},
      {7, 0, 0, kUnset, 50, 0, 100, 100},
      {7, kUnset, 0, kUnset, 50, 0, 100, 100},
      {7, 10, kUnset, kUnset, 0, 0, 100, 100},
      {7, 10, 40, kUnset, nan, 0, nan, nan},
      {7, 30, 20, kUnset, nan, 0, nan, nan},
      // the estimate is what the user entered
      {8, 45, kUnset, 50, 0, 37.5, 37.5, 37.5},
      {8, 45, kUnset, 50, 0, nan, nan, nan},
      // unknown methods
      {10, 45, kUnset, 50, 0, 12.5, 0, 12.5},
      {255, 45, kUnset, 50, 0, 12.5, 0, 12.5},
  };
  for (const WearCase& c : cases) {
    // A new record for each case, so that no wear stored by the previous method can pass for the
    // result of this one.
    TKXDataClassObject record(&DC_OPOTREBENI_BASE);
    SetLifetimes(record, c.age, c.remaining, c.total);
    record.SetDouble("Konstr dlouhe ziv", c.longLifeShare);
    record.SetDouble("Opotrebeni", c.storedBefore);
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << ", age " << c.age << ", remaining "
                                    << c.remaining << ", total " << c.total);
    // With the record given directly, no owner is needed to find it.
    ExpectSame(ComputeWearPercent(nullptr, &record, c.method), c.returned, "returned");
    ExpectSame(record.GetDouble("Opotrebeni"), c.storedAfter, "stored");
  }
}

struct ElementWearCase {
  std::uint16_t age;
  std::uint16_t total;
  // The wear typed in by the user. It counts only while the total life is unset; otherwise the
  // computed wear overwrites it.
  double entered;
  double returned;
  double storedAfter;
};

TEST_F(DepreciationTest, ComputeWearPercentOfAnAnalyticElement) {
  const double nan = KX_NaN;
  // Elements are rounded to hundredths, unlike buildings: 10 of 30 gives 33.33 and not 33.333.
  // There is no upper limit, so 45 of 40 gives 112.5. An entered NaN is returned as 0, so that it
  // can be summed, yet stays NaN in the record.
  const ElementWearCase cases[] = {
      {10, 30, 0, 33.33, 33.33},
      {20, 30, 0, 66.67, 66.67},
      {1, 8, 0, 12.5, 12.5},
      {45, 40, 0, 112.5, 112.5},
      {10, 0, 0, 100, 100},
      {kUnset, 30, 5, 0, 0},
      // without a total life the entered wear stands and is not rewritten
      {10, kUnset, 42.5, 42.5, 42.5},
      {10, kUnset, nan, 0, nan},
  };
  for (const ElementWearCase& c : cases) {
    TKXDataClassObject element(&DC_ANALYTIKA_ITEM);
    // The remaining life is the same 5 in every case and does not affect the results, which follow
    // from age and total.
    SetElementLifetimes(element, c.age, 5, c.total);
    element.SetDouble("Opot", c.entered);
    SCOPED_TRACE(testing::Message() << "age " << c.age << ", total " << c.total);
    ExpectSame(ComputeWearPercent(nullptr, &element, kDepreciationAnalyticElement), c.returned, "returned");
    ExpectSame(element.GetDouble("Opot"), c.storedAfter, "stored");
  }
}

TEST_F(DepreciationTest, ComputeWearPercentTakesTheOwnersDepreciationWithoutARecord) {
  TKXDataClassObject owner(&DC_VECNA_THU);
  // A null record makes the function look up the owner's sub-record of this name. The wear, a
  // quarter squared or 6.25 %, is written back there, as the dotted path below confirms.
  SetLifetimes(SubRecord(owner, "Opotrebeni"), 20, kUnset, 80);
  EXPECT_EQ(ComputeWearPercent(&owner, nullptr, kDepreciationQuadratic), 6.25);
  EXPECT_EQ(owner.GetDouble("Opotrebeni.Opotrebeni"), 6.25);
}

TEST_F(DepreciationTest, ComputeWearPercentWithoutAnyRecordIsZeroAndWritesNothing) {
  // This class serves as an owner without a depreciation sub-record, so the lookup by path finds
  // nothing.
  TKXDataClassObject withoutDepreciation(&DC_OPOTREBENI_ITEM_V);
  EXPECT_EQ(ComputeWearPercent(nullptr, nullptr, kDepreciationLinear), 0.0);
  {
    // The braces end this object's life right after the call, which keeps the expectation of
    // unresolved paths to that single lookup.
    const ExpectUnresolvedRecordPaths unresolved;
    EXPECT_EQ(ComputeWearPercent(&withoutDepreciation, nullptr, kDepreciationLinear), 0.0);
  }
  // The empty object is shared across the program, so a wear written into it would show up
  // wherever else it is read.
  EXPECT_EQ(ComputeWearPercent(nullptr, TKXDataEmptyObject::Shared(), kDepreciationLinear), 0.0);
  // The shared empty values stay as they were for everyone else.
  EXPECT_EQ(TKXDataEmptyObject::Shared()->GetDouble("Opotrebeni"), 0.0);
}

// ---- completing the lifetimes ----

struct LifetimeCase {
  const char* what;
  std::uint8_t method;
  // The field the user has just changed. It is kept as entered, and the other lifetimes are
  // derived from it or bent to fit it.
  std::uint8_t edited;
  std::uint16_t age;
  std::uint16_t remaining;
  std::uint16_t total;
  const char* completionYear;
  // False when the lifetimes or the method do not allow a result. Fields written earlier in the
  // call may have changed even so, as the completion year does when only the age is known.
  bool result;
  std::uint16_t ageAfter;
  std::uint16_t remainingAfter;
  std::uint16_t totalAfter;
  // Follows from the age when the age was edited and is known; otherwise it is read from the text
  // of the completion year, where an empty text gives 0.
  std::uint16_t yearAfter;
  double wear;
};

TEST_F(DepreciationTest, CompleteLifetimeFieldsOfABuilding) {
  // Editing the age prefers the total over the remaining life: 0 of 50 turns a remaining 7 into
  // 50. Editing the remaining or total life prefers the age, so 20 and 30 replace a total of 99 by
  // 50. On conflict the edited field wins: age 90 raises a total of 80 to 90, while a total of 60
  // lowers age 70 to 60. Ages 40000 and 30000 would add up to 70000, beyond a 16-bit word, so the
  // total stays unset. The year text may be a formula with a decimal comma: 1900+74,9 is cut to
  // 1974.
  const LifetimeCase cases[] = {
      {"age, total known", 0, kEditedAge, 20, kUnset, 80, "", true, 20, 60, 80, 2004, 25},
      {"age 0", 0, kEditedAge, 0, 7, 50, "", true, 0, 50, 50, 2024, 0},
      {"age beyond the total", 0, kEditedAge, 90, 5, 80, "", true, 90, 0, 90, 1934, 100},
      {"age and remaining", 0, kEditedAge, 20, 30, kUnset, "", true, 20, 30, 50, 2004, 40},
      {"age alone", 0, kEditedAge, 20, kUnset, kUnset, "1990", false, 20, kUnset, kUnset, 2004, kUntouched},
      {"age missing", 0, kEditedAge, kUnset, 30, 80, "1990", false, kUnset, 30, 80, 1990, kUntouched},
      {"age too large for the sum", 0, kEditedAge, 40000, 30000, kUnset, "", false, 40000, 30000, kUnset, kUnset,
       kUntouched},
      {"year", 1, kEditedCompletionYear, 3, kUnset, 100, "1974", true, 50, 50, 100, 1974, 50},
      {"year as a formula", 0, kEditedCompletionYear, 3, kUnset, 100, "1900+74,9", true, 50, 50, 100, 1974, 50},
      {"year in the future", 2, kEditedCompletionYear, 3, kUnset, 100, "2030", true, 0, 100, 100, 2030, 0},
      {"year that is no number", 0, kEditedCompletionYear, 3, 4, 100, "19x4", false, 3, 4, 100, kUnset, kUntouched},
      {"year empty counts as 0", 0, kEditedCompletionYear, 3, 4, 100, "", true, 2024, 0, 2024, 0, 100},
      {"year negative", 0, kEditedCompletionYear, 3, 4, 100, "-5", false, 3, 4, 100, kUnset, kUntouched},
      {"remaining, age known", 0, kEditedRemainingLife, 20, 30, 99, "", true, 20, 30, 50, 0, 40},
      {"remaining, total known", 0, kEditedRemainingLife, kUnset, 30, 80, "", true, 50, 30, 80, 0, 62.5},
      {"remaining above the total", 0, kEditedRemainingLife, kUnset, 30, 20, "", true, 0, 30, 30, 0, 0},
      {"remaining alone", 0, kEditedRemainingLife, kUnset, 30, kUnset, "", false, kUnset, 30, kUnset, 0, kUntouched},
      {"remaining missing", 0, kEditedRemainingLife, 20, kUnset, 80, "", false, 20, kUnset, 80, 0, kUntouched},
      {"total, age known", 0, kEditedTotalLife, 20, 99, 60, "", true, 20, 40, 60, 0, 33.333},
      {"total below the age", 0, kEditedTotalLife, 70, 99, 60, "", true, 60, 0, 60, 0, 100},
      {"total, remaining known", 0, kEditedTotalLife, kUnset, 40, 60, "", true, 20, 40, 60, 0, 33.333},
      {"total below the remaining", 0, kEditedTotalLife, kUnset, 70, 60, "", true, 0, 60, 60, 0, 0},
      {"total alone", 0, kEditedTotalLife, kUnset, kUnset, 60, "", false, kUnset, kUnset, 60, 0, kUntouched},
      {"total missing", 0, kEditedTotalLife, 20, 40, kUnset, "", false, 20, 40, kUnset, 0, kUntouched},
      {"limited linear", 1, kEditedAge, 45, kUnset, 50, "", true, 45, 5, 50, 1979, 80},
      {"semi-quadratic", 5, kEditedAge, 20, kUnset, 80, "", true, 20, 60, 80, 2004, 15.625},
      {"quadratic", 6, kEditedTotalLife, 20, kUnset, 80, "", true, 20, 60, 80, 0, 6.25},
      {"nothing edited", 5, kEditedNone, 20, 1, 80, "1990,7", true, 20, 1, 80, 1990, 15.625},
      {"estimate is accepted", 8, kEditedAge, 20, kUnset, 80, "", true, 20, 60, 80, 2004, kUntouched},
      {"estimate, age missing", 8, kEditedAge, kUnset, kUnset, 80, "", false, kUnset, kUnset, 80, 0, kUntouched},
      {"long-life: no completion", 7, kEditedAge, 30, 20, 99, "1990", true, 30, 20, 99, 1111, 83.333},
      {"analytic not computed", 3, kEditedAge, 20, kUnset, 80, "1990", false, 20, kUnset, 80, 1111, kUntouched},
      {"analytic total", 4, kEditedAge, 20, kUnset, 80, "1990", false, 20, kUnset, 80, 1111, kUntouched},
      {"unknown method", 10, kEditedAge, 20, kUnset, 80, "1990", false, 20, kUnset, 80, 1111, kUntouched},
  };
  for (const LifetimeCase& c : cases) {
    TKXDataClassObject record(&DC_OPOTREBENI_BASE);
    SetLifetimes(record, c.age, c.remaining, c.total);
    record.SetString("Rok", c.completionYear);
    // An unlikely year set beforehand shows whether the function reached the year at all. The
    // long-life, analytic and unknown methods leave it at 1111.
    record.SetWord("Rok v", 1111);
    // Read only by the long-life case, where with age 30 and remaining 20 it leads to 83.333.
    record.SetDouble("Konstr dlouhe ziv", 40);
    // Stays at this value when no wear is computed. The accepted estimate is such a case even
    // though the function returns true, because its wear is the user's own.
    double wear = kUntouched;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CompleteLifetimeFields(&record, c.method, c.edited, wear, kYear), c.result);
    EXPECT_EQ(record.GetWord("Stari"), c.ageAfter);
    EXPECT_EQ(record.GetWord("Dalsi zivotnost"), c.remainingAfter);
    EXPECT_EQ(record.GetWord("Celkova zivotnost"), c.totalAfter);
    EXPECT_EQ(record.GetWord("Rok v"), c.yearAfter);
    EXPECT_EQ(wear, c.wear);
  }
}

TEST_F(DepreciationTest, CompleteLifetimeFieldsOfAnAnalyticElement) {
  // Entering the wear directly clears the remaining and total life, since they would otherwise
  // imply a different percentage. With nothing edited and no total, the entered 33.5 is kept. The
  // completion year columns are filler here: an element has no such field, and the loop does not
  // check them.
  const LifetimeCase cases[] = {
      {"age, total known", 9, kEditedAge, 10, kUnset, 40, "", true, 10, 30, 40, 0, 25},
      {"age beyond the total", 9, kEditedAge, 50, kUnset, 40, "", true, 50, 0, 50, 0, 100},
      {"age and remaining", 9, kEditedAge, 10, 30, kUnset, "", true, 10, 30, 40, 0, 25},
      {"age missing", 9, kEditedAge, kUnset, 30, 40, "", false, kUnset, 30, 40, 0, kUntouched},
      {"remaining, age known", 9, kEditedRemainingLife, 10, 30, 99, "", true, 10, 30, 40, 0, 25},
      {"remaining, total known", 9, kEditedRemainingLife, kUnset, 30, 40, "", true, 10, 30, 40, 0, 25},
      {"remaining alone", 9, kEditedRemainingLife, kUnset, 30, kUnset, "", false, kUnset, 30, kUnset, 0, kUntouched},
      {"total below the age", 9, kEditedTotalLife, 50, 5, 40, "", true, 40, 0, 40, 0, 100},
      {"total, remaining known", 9, kEditedTotalLife, kUnset, 30, 40, "", true, 10, 30, 40, 0, 25},
      {"total missing", 9, kEditedTotalLife, 10, 30, kUnset, "", false, 10, 30, kUnset, 0, kUntouched},
      {"entered wear", 9, kEditedElementWear, 10, 30, 40, "", true, 10, kUnset, kUnset, 0, 33.5},
      {"entered wear kept", 9, kEditedNone, 10, 30, kUnset, "", true, 10, 30, kUnset, 0, 33.5},
      {"year is not an element's field", 9, kEditedCompletionYear, 10, 30, 30, "", true, 10, 30, 30, 0, 33.33},
  };
  for (const LifetimeCase& c : cases) {
    TKXDataClassObject element(&DC_ANALYTIKA_ITEM);
    SetElementLifetimes(element, c.age, c.remaining, c.total);
    // Differs from each wear the table computes from lifetimes, so 33.5 in the result can only be
    // the entered value.
    element.SetDouble("Opot", 33.5);
    double wear = kUntouched;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CompleteLifetimeFields(&element, c.method, c.edited, wear, kYear), c.result);
    EXPECT_EQ(element.GetWord("Stari"), c.ageAfter);
    EXPECT_EQ(element.GetWord("Ziv"), c.remainingAfter);
    EXPECT_EQ(element.GetWord("Celk ziv"), c.totalAfter);
    EXPECT_EQ(wear, c.wear);
    // On success the element has to hold the same wear as the output argument. After a failure
    // only the lifetimes and the untouched argument are checked.
    if (c.result && c.wear != kUntouched) {
      EXPECT_EQ(element.GetDouble("Opot"), c.wear);
    }
  }
}

// ---- the depreciation result ----

struct ResultCase {
  std::uint8_t method;
  std::uint16_t age;
  std::uint16_t remaining;
  std::uint16_t total;
  double wear;
  double price;
  // Name of the one flag expected to be true, or null when the method is unknown and no flag may
  // be set.
  const char* flag;
  std::uint8_t maxWear;
  bool limited;
  // True only if the remaining life is below the age: 30 with 20 sets it, while 20 with 20 does
  // not. Only the long-life cases expect it.
  bool shorterRemaining;
  double adjustment;
};

TEST_F(DepreciationTest, ComputeDepreciationFlagsTheMethodAndAdjustsThePrice) {
  const double nan = KX_NaN;
  // The adjustment is the wear's share of the price, rounded to hundredths: 40 % of 123456.78 is
  // 49382.712, stored as 49382.71, and half of 0.25 rounds up to 0.13. A wear of exactly 80 is not
  // yet limited; 90 is, and then counts as 80. A missing price stays missing, while an unknown
  // method gives 0 even with a price.
  const ResultCase cases[] = {
      {0, 45, 5, 50, 90, 1000000, "Is linearni", kEmptyByte, false, false, 900000},
      {1, 45, 5, 50, 90, 1000000, "Is linearni", 80, true, false, 800000},
      {1, 20, 30, 50, 40, 123456.78, "Is linearni", 80, false, false, 49382.71},
      {1, 40, 10, 50, 80, 1000, "Is linearni", 80, false, false, 800},
      {2, 45, 5, 50, 90, 1000000, "Is linearni", 85, true, false, 850000},
      {2, 20, 30, 50, 40, 1000, "Is linearni", 85, false, false, 400},
      {3, 20, 30, 50, 31.5, 1000, "Is analyticka", kEmptyByte, false, false, 315},
      {4, 20, 30, 50, 31.5, 1000, "Is analyticka", kEmptyByte, false, false, 315},
      {5, 20, 60, 80, 15.625, 1000, "Is semikvadraticka", kEmptyByte, false, false, 156.25},
      {6, 20, 60, 80, 6.25, 1000, "Is kvadraticka", kEmptyByte, false, false, 62.5},
      {7, 30, 20, 50, 83.333, 1000, "Is kubicka", kEmptyByte, false, true, 833.33},
      {7, 10, 40, 50, 25, 1000, "Is kubicka", kEmptyByte, false, false, 250},
      {7, 20, 20, 40, 80, 1000, "Is kubicka", kEmptyByte, false, false, 800},
      {8, 20, 30, 50, 50, 0.25, "Is odhad", kEmptyByte, false, false, 0.13},
      {8, 20, 30, 50, 33.333, 150, "Is odhad", kEmptyByte, false, false, 50},
      {8, 20, 30, 50, 50, nan, "Is odhad", kEmptyByte, false, false, nan},
      {9, 20, 30, 50, 50, 1000, nullptr, kEmptyByte, false, false, 0},
      {200, 20, 30, 50, 50, 1000, nullptr, kEmptyByte, false, false, 0},
  };
  // Holds one flag more than the cases ever expect to be true, so that "Is zakladni" is checked to
  // stay false throughout.
  const char* const flags[] = {"Is linearni", "Is odhad",   "Is kvadraticka", "Is semikvadraticka",
                               "Is kubicka",  "Is analyticka", "Is zakladni"};
  for (const ResultCase& c : cases) {
    TKXDataClassObject owner(&DC_VECNA_THU);
    TKXDataObject& depreciation = SubRecord(owner, "Opotrebeni");
    depreciation.SetByte("Opotrebeni met", c.method);
    SetLifetimes(depreciation, c.age, c.remaining, c.total);
    depreciation.SetDouble("Opotrebeni", c.wear);
    depreciation.SetDouble("Vychozi cena", c.price);
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << ", wear " << c.wear);
    const std::unique_ptr<TKXDataClassObject> result = ComputeDepreciation(&owner);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetDataClass(), &DC_OPOTREBENI_ITEM_V);
    // Going through the whole list makes sure that a method sets its own flag and leaves the
    // others false.
    for (const char* flag : flags)
      EXPECT_EQ(result->GetBool(flag), c.flag && std::string(flag) == c.flag) << flag;
    EXPECT_EQ(result->GetByte("Max OP"), c.maxWear);
    EXPECT_EQ(result->GetBool("Is omezeno"), c.limited);
    EXPECT_EQ(result->GetBool("Is vetsi"), c.shorterRemaining);
    ExpectSame(result->GetDouble("Uprava ceny"), c.adjustment, "Uprava ceny");
  }
}

TEST_F(DepreciationTest, ComputeDepreciationOfTheLimitedLinearMethodStoresTheUnlimitedWear) {
  TKXDataClassObject owner(&DC_VECNA_THU);
  TKXDataObject& depreciation = SubRecord(owner, "Opotrebeni");
  depreciation.SetByte("Opotrebeni met", kDepreciationLinearUpTo80);
  SetLifetimes(depreciation, 45, 5, 50);
  // The stored wear is already cut to the limit, so on its own it would not reveal that a limit
  // applied. The function has to work out 45 of 50 again, find 90 above 80, set the flag and store
  // the 90. The price is still adjusted by 80 %: 160 of 200.
  depreciation.SetDouble("Opotrebeni", 80);
  depreciation.SetDouble("Vychozi cena", 200);
  const std::unique_ptr<TKXDataClassObject> result = ComputeDepreciation(&owner);
  EXPECT_TRUE(result->GetBool("Is omezeno"));
  EXPECT_EQ(result->GetDouble("Uprava ceny"), 160.0);
  EXPECT_EQ(depreciation.GetDouble("Opotrebeni"), 90.0);
}

TEST_F(DepreciationTest, ComputeDepreciationWithoutDepreciationRecord) {
  // Without an owner the caller still gets a result record, not null, with an adjustment of 0.
  const std::unique_ptr<TKXDataClassObject> withoutOwner = ComputeDepreciation(nullptr);
  ASSERT_TRUE(withoutOwner);
  EXPECT_FALSE(withoutOwner->GetBool("Is linearni"));
  EXPECT_EQ(withoutOwner->GetDouble("Uprava ceny"), 0.0);

  // Paths into the missing sub-record read empty values: no method, and no price to adjust.
  TKXDataClassObject withoutDepreciation(&DC_OPOTREBENI_ITEM_V);
  const std::unique_ptr<TKXDataClassObject> result = ComputeDepreciation(&withoutDepreciation);
  EXPECT_FALSE(result->GetBool("Is linearni"));
  // Here the price is read as NaN and carries through to the adjustment, unlike the 0 for a null
  // owner.
  EXPECT_TRUE(std::isnan(result->GetDouble("Uprava ceny")));
}

}  // namespace
