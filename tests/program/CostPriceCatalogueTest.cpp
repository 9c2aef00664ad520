#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

// The program's start-up gives the cost method the price regulation's building types and unit
// prices, so that valuing an object by the regulation prices it.
class CostPriceCatalogueTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterClasses();
    TKXReview::SetLexikonFactory(EmptyLexikon);
  }
  static void TearDownTestSuite() { TKXReview::SetLexikonFactory(nullptr); }

  // A building valued by the price regulation ("Vecna AC").
  TKXMethod& RegulatedBuilding() {
    auto* object = new TKXObject(&document, BuildAllBankReview()->FindSection("SG_OBJEKTY"));
    object->GetData().SetString("Name", "Garáž"_cp);
    document.Objects(false)->Insert(object);
    TKXMethod& method = *object->GetMethod(0);
    method.SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna AC"));
    return method;
  }

  TKXReview document{BuildAllBankReview()};
};

TEST_F(CostPriceCatalogueTest, ValuingAnObjectPricesItByTheRegulation) {
  struct Case {
    std::uint32_t type;
    std::uint8_t attic;
    std::uint8_t kind;
    double unitPrice;
  };
  const Case cases[] = {
      {70, 1, 4, 3110},  // a masonry garage: 1375 * 2.075 * 1.09
      {54, 0, 3, 1897},  // a one-side boarded cottage: 850 * 2.126 * 1.05
      {76, 0, 255, 0},   // no such type
  };
  for (const Case& c : cases) {
    TKXMethod& method = RegulatedBuilding();
    method.GetData().SetDword("Typ", c.type);
    method.GetData().SetByte("Podkrovi", c.attic);
    TKXDataClassObject detail;
    method.Compute(&detail);
    EXPECT_EQ(method.GetData().GetDouble("Jednotkova cena AC"), c.unitPrice) << c.type;
    EXPECT_EQ(method.GetData().GetDword("Vybaveni typ"), c.kind) << c.type;
  }
}

}  // namespace
