/*
 * Checks that the rent roll gets an exchange rate through the currency form shown by the shell. A
 * test installs the form as the confirmation, and Ask calls that confirmation while a timer plays
 * the user in the open form. The clock is fixed and the bank's list comes from a fake connection,
 * so the rates and dates do not depend on the day or the network.
 */
#include "program/mainwindow/window/RentRollCurrencyForm.h"

#include "appraisal/methods/comparison/forms/RentRollServices.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "program/startup/CnbRates.h"
#include "program/startup/forms/CurrencyExchangeForm.h"
#include "tests/program/startup/FakeHttps.h"
#include "tests/support/MessageSink.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string CnbListFixture() {
  TFileStream file(TAXARO_FIXTURES_DIR "/cnb/denni_kurz.txt", fmOpenRead | fmShareDenyNone);
  std::string bytes(std::size_t(file.GetSize()), '\0');
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

// The rent roll asks the shell's currency form, answered by `answer` once it is shown; 12
// December 2026, the day after the list of the fixture.
class RentRollCurrencyFormTest : public ::testing::Test {
 protected:
  RentRollCurrencyFormTest() : now_(std::chrono::system_clock::time_point(std::chrono::seconds(1797076800))) {}
  // The confirmation installed before goes back however the test ends, or a failed check would
  // leave the form to the suites after it.
  void TearDown() override { SetRentRollCurrencyConfirm(previousConfirm_); }

  // The confirmation returns only after the form closes, so the answer is queued beforehand and
  // runs in the form's own event loop. If no such form is active, the assertion leaves only the
  // timer's function.
  std::optional<TRentRollRate> Ask(const char* code, std::function<void(TFCurrencyExchange&)> answer) {
    QTimer::singleShot(0, [answer] {
      auto* form = qobject_cast<TFCurrencyExchange*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      answer(*form);
    });
    return RentRollCurrencyConfirm()(code);
  }

  // Taken while the fixture is built, before the test body installs the form, so it holds the
  // confirmation to put back.
  const TRentRollCurrencyConfirm previousConfirm_ = RentRollCurrencyConfirm();
  rtl_clock::FixedTime now_;
  ScopedFakeHttps http_;
  MessageSink messages_;
};

TEST_F(RentRollCurrencyFormTest, GivesTheConfirmedRateItsDateAndSourceAndNothingWhenClosed) {
  http_->Answer(CnbRatesAddress(), CnbListFixture());
  InstallRentRollCurrencyForm();

  std::optional<TRentRollRate> rate =
      Ask("EUR", [](TFCurrencyExchange& form) { QTest::mouseClick(form.KXButton1, Qt::LeftButton); });
  ASSERT_TRUE(rate.has_value());
  EXPECT_DOUBLE_EQ(rate->rate, 24.335);
  // The date is that of the bank's list, one day before the fixed clock.
  EXPECT_EQ(RentRollRateDate(rate->date), "11.12.2026");
  EXPECT_EQ(rate->source, 1u);

  // A rate the appraiser types is his own.
  rate = Ask("EUR", [](TFCurrencyExchange& form) {
    // The field already holds the bank's rate, so it is emptied before typing. The source then
    // changes from 1, the bank's list, to 2, the appraiser.
    form.KXDoubleEdit1->clear();
    QTest::keyClicks(form.KXDoubleEdit1, "25,1");
    QTest::mouseClick(form.KXButton1, Qt::LeftButton);
  });
  ASSERT_TRUE(rate.has_value());
  EXPECT_DOUBLE_EQ(rate->rate, 25.1);
  EXPECT_EQ(rate->source, 2u);

  EXPECT_FALSE(Ask("EUR", [](TFCurrencyExchange& form) { form.reject(); }).has_value());
}

TEST_F(RentRollCurrencyFormTest, WithoutTheBanksListTheAppraiserEntersTheRate) {
  // The fake connection is given no list here, so the rate field starts empty and the appraiser
  // types both the rate and its date.
  InstallRentRollCurrencyForm();
  const std::optional<TRentRollRate> rate = Ask("CHF", [](TFCurrencyExchange& form) {
    EXPECT_TRUE(form.KXDoubleEdit1->text().isEmpty());
    QTest::keyClicks(form.KXDoubleEdit1, "24,1");
    QTest::keyClicks(form.KXStringEdit2, "10.12.2026");
    QTest::mouseClick(form.KXButton1, Qt::LeftButton);
  });
  ASSERT_TRUE(rate.has_value());
  EXPECT_DOUBLE_EQ(rate->rate, 24.1);
  EXPECT_EQ(RentRollRateDate(rate->date), "10.12.2026");
  EXPECT_EQ(rate->source, 2u);
}

}  // namespace
