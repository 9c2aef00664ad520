#pragma once

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

// Registers the cost-method records with a small class standing in for the price catalogue's
// "DC_THU_ITEM", which sits in a library above the document's.
class CostMethodRecordsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static DataItem catalogueItems[] = {
        {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
        {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
        {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
    };
    static TKXDataClass catalogueItem;
    DeclareStandIn(catalogueItem, "DC_THU_ITEM", catalogueItems);
    RegisterCostMethodRecords();
  }

  static TKXDataClassObject& SubRecord(TKXDataObject& owner, const char* item) {
    return dynamic_cast<TKXDataClassObject&>(*owner.GetDataObject(item));
  }
};
