#pragma once

#include "CostMethodRecordsFixture.h"
#include "core/KXDataClassObject.h"
#include "core/KXList.h"
#include "core/KXStreamIO.h"
#include "document/UnitComparisonYieldRecords.h"
#include "platform/rtl/Stream.h"

#include <gtest/gtest.h>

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

  static std::string ItemNames(const TKXDataClass& dataClass) {
    std::string names;
    for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) {
      if (i != 0) names += '|';
      names += dataClass.GetItem(i)->name;
    }
    return names;
  }

  static std::uint32_t StoredCount(const TKXDataClass& dataClass) {
    std::uint32_t stored = 0;
    for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) stored += dataClass.GetItem(i)->stored != 0 ? 1 : 0;
    return stored;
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
    Header(name, dtDouble);
    ::Write(&entries_, value);
    return *this;
  }

  StoredOverview& Units(const char* name, const std::vector<UnitNumbers>& units) {
    Header(name, dtList);
    TKXList list;
    for (const UnitNumbers& numbers : units) {
      auto* unit = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
      unit->SetDword("Idx jednotka", numbers.index);
      unit->SetDword("Ref jednotka", numbers.reference);
      unit->SetString("Cislo", std::to_string(numbers.index).c_str());
      list.Insert(unit);
    }
    list.Write(&entries_);
    return *this;
  }

  AnsiString Bytes() const {
    TMemoryStream record;
    ::Write(&record, "DC_PREHLED_JEDNOTEK", 0xFFFFFFFF);
    ::Write(&record, std::uint16_t(0));
    ::Write(&record, count_);
    entries_.SaveToStream(record);
    return record.Bytes();
  }

 private:
  void Header(const char* name, std::uint8_t type) {
    ::Write(&entries_, name, 0xFFFFFFFF);
    ::Write(&entries_, type);
    ::Write(&entries_, kItemFlagInitial);
    ++count_;
  }

  std::uint32_t count_ = 0;
  TMemoryStream entries_;
};
