#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "CostMethodRecordsFixture.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "tests/support/DataClassTesting.h"

#include <cstdint>
#include <string>
#include <vector>

// The unit-overview and yield records sit on the cost-method records, which the base fixture
// registers with its stand-in for the price catalogue's class.
class UnitYieldRecordsTest : public CostMethodRecordsTest {
 protected:
  static void SetUpTestSuite() {
    CostMethodRecordsTest::SetUpTestSuite();
    RegisterUnitComparisonYieldRecords();
  }
};

// The numbers of one unit of an overview: its own and the one it refers to.
struct UnitNumbers {
  std::uint32_t index;
  std::uint32_t reference;
};

// An overview as version 0 of its class wrote it, entry by entry, its unit lists holding
// units of the current unit class.
class StoredOverview {
 public:
  StoredOverview& Double(const char* name, double value) {
    record_.Double(name, value);
    return *this;
  }

  StoredOverview& Units(const char* name, const std::vector<UnitNumbers>& units) {
    TKXList list;
    for (const UnitNumbers& numbers : units) {
      auto* unit = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
      unit->SetDword("Idx jednotka", numbers.index);
      unit->SetDword("Ref jednotka", numbers.reference);
      unit->SetString("Cislo", std::to_string(numbers.index).c_str());
      list.Insert(unit);
    }
    record_.List(name, list);
    return *this;
  }

  AnsiString Bytes() const { return record_.Bytes(); }

 private:
  StoredRecord record_{"DC_PREHLED_JEDNOTEK", 0};
};
