#pragma once

#include "appraisal/sections/RentRollClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace rentrolltest {

// Stands for the currency form: records the codes asked for and gives the prepared answer.
struct RecordedCurrencyForm {
  std::optional<TRentRollRate> answer;
  std::vector<AnsiString> asked;

  TRentRollCurrencyConfirm Function() {
    return [this](const AnsiString& code) {
      asked.push_back(code);
      return answer;
    };
  }
};

// A fresh rent roll read with Czech settings in December 2026.
class RentRollTest : public testing::Test {
 protected:
  void SetUp() override {
    rentRoll = std::make_unique<TKXDataClassObject>(&DC_RENT_ROLL);
    settings.today.EncodeDate(2026, 12, 15);
  }

  TKXList& Rows(const char* list = "NajemTabulka") { return *rentRoll->GetList(list); }
  TKXDataObject& Row(int index, const char* list = "NajemTabulka") {
    return *dynamic_cast<TKXDataObject*>(Rows(list).GetItem(std::uint16_t(index)));
  }
  double Summary(const char* summary, const char* category) {
    return rentRoll->GetDataObject(summary)->GetDouble(category);
  }

  std::unique_ptr<TKXDataClassObject> rentRoll;
  TRentRollReadSettings settings;
  RecordedCurrencyForm confirm;
};

}  // namespace rentrolltest
