/*
 * Checks two calculations that work directly on records: the sum of a list of quantity
 * expressions, and the value of a structure after completion and wear. Inputs are set as named
 * fields, and the results are read back from the same record.
 */
#include "appraisal/methods/cost/areas/QuantitiesAndStructures.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(QuantitiesAndStructuresTest, QuantitiesSumTheirValidExpressionsWithEitherSeparator) {
  struct Case {
    std::vector<const char*> rows;
    double total;
  };
  // An expression that does not evaluate is left out of the sum: 12 * 3.5 = 42 plus 8 gives 50 and
  // "12*" adds nothing. No rows, or an empty one, give 0 and not an empty value.
  const Case cases[] = {{{"2,5*4", "10"}, 20}, {{"12*3.5", "8", "12*"}, 50}, {{}, 0}, {{""}, 0}};
  for (const Case& c : cases) {
    TKXDataClassObject record(&DC_VECNA_THU);
    for (const char* text : c.rows) {
      auto* row = new TKXDataClassObject(&DC_OP);
      row->SetExpression("OP", TKXExpression(text));
      record.GetList("Vymera list")->Insert(row);
    }
    EXPECT_DOUBLE_EQ(SumQuantities(record), c.total);
    EXPECT_DOUBLE_EQ(record.GetDouble("Vymera celkem"), c.total);
  }
}

TEST(QuantitiesAndStructuresTest, OtherStructureValueFromVolumeCompletionAndWear) {
  struct Case {
    double volume, price, completion, wear, replacement, value;
  };
  const Case cases[] = {
      {123.45, 3210, 80, 30, 396274.5, 221913.72},
      {250, 4200, 100, 30, 1050000, 735000},
      {250, 4200, KX_NaN, 30, 1050000, KX_NaN},
  };
  for (const Case& c : cases) {
    TKXDataClassObject structure(&DC_VECNA_OSTATNI);
    structure.SetDouble("Mnozstvi", c.volume);
    structure.SetDouble("JC", c.price);
    structure.SetDouble("Rozestavenost", c.completion);
    structure.SetDouble("Opotrebeni", c.wear);
    RecomputeOtherStructure(structure);
    // 123.45 * 3210 = 396274.5 is the replacement value. With 80 % completed and 30 % worn it
    // becomes 396274.5 * 0.8 * 0.7 = 221913.72. A missing completion empties only the final value,
    // not RC or RCB.
    EXPECT_DOUBLE_EQ(structure.GetDouble("RC"), c.replacement);
    EXPECT_DOUBLE_EQ(structure.GetDouble("RCB"), c.replacement);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(structure.GetDouble("VH")));
    } else {
      EXPECT_NEAR(structure.GetDouble("VH"), c.value, 1e-6);
    }
  }
}

}  // namespace
