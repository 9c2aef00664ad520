#pragma once

// A new protocol record with empty construction lists, and helpers that add rows to them.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"

#include <gtest/gtest.h>

namespace protocoltest {

// One construction row: its part of a split construction, its share and its completion.
struct RowFigures {
  std::uint8_t part;
  double share;
  double completion;
};

class ProtocolFixture : public testing::Test {
 protected:
  ProtocolFixture() : protocol(&DC_PROTOKOLY_ITEM) {
    protocol.GetList("Konstrukce P")->Clear(true);
    protocol.GetList("Ostatni stavby")->Clear(true);
  }

  TKXDataObject& AddRow(const char* list, const RowFigures& figures) {
    TKXDataObject& row = *AppendListRecord(&protocol, list);
    row.SetByte("Podil100", figures.part);
    row.SetDouble("UP", figures.share);
    row.SetDouble("Rozestavenost", figures.completion);
    return row;
  }

  TKXDataObject& Row(const char* list, std::uint16_t position) {
    return *static_cast<TKXDataObject*>(protocol.GetList(list)->GetItem(position)->GetInternalData());
  }

  TKXDataClassObject protocol;
};

}  // namespace protocoltest
