/*
 * Drives the currency exchange dialog with a canned rate list and a fixed clock, so the rates,
 * dates and refusals have known answers. SetUp stores the fixture list under the address from
 * CnbRatesAddress and shows the form. Tests then call DownloadCnbRates or type into the fields,
 * press the confirming button, and read Rate, RateDate, RateSource and the collected messages.
 */
#include "program/startup/forms/CurrencyExchangeForm.h"

#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "program/startup/CnbRates.h"
#include "tests/program/startup/FakeHttps.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string Fixture() { return ReadFileBytes(TAXARO_FIXTURES_DIR "/cnb/denni_kurz.txt"); }

class CurrencyExchangeFormTest : public ::testing::Test {
 protected:
  // 12 December 2026, noon UTC: the day after the fixture's list.
  CurrencyExchangeFormTest()
      : now_(std::chrono::system_clock::time_point(std::chrono::seconds(1797076800))) {}
  void SetUp() override {
    http_->Answer(CnbRatesAddress(), Fixture());
    form_.show();
  }
  void TearDown() override {
    if (const char* shots = std::getenv("TAXARO_SHOTS"))
      form_.grab().save(QString(shots) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }

  // Declared before form_, so the clock is already fixed when the form is built and stays fixed
  // until the form is gone.
  rtl_clock::FixedTime now_;
  ScopedFakeHttps http_;
  MessageSink messages_;
  TFCurrencyExchange form_;
};

TEST_F(CurrencyExchangeFormTest, StartsEmpty) {
  // NaN stands for no rate yet; it never equals itself, so it needs isnan rather than an equality
  // check.
  EXPECT_TRUE(std::isnan(form_.Rate));
  EXPECT_EQ(form_.RateSource, TFCurrencyExchange::rsNone);
  EXPECT_TRUE(form_.KXStringEdit1->text().isEmpty());
  EXPECT_EQ(form_.windowTitle(), AnsiToQString("Konverze měn"_cp));
}

TEST_F(CurrencyExchangeFormTest, FillsTheRateOfTheCurrencyAndReturnsIt) {
  form_.DownloadCnbRates("EUR");
  EXPECT_EQ(form_.RateSource, TFCurrencyExchange::rsList);
  EXPECT_EQ(form_.KXStringEdit1->text(), "EUR - euro");
  EXPECT_EQ(form_.KXDoubleEdit1->text(), "24,335");
  EXPECT_EQ(form_.KXStringEdit2->text(), "11.12.2026");
  EXPECT_EQ(form_.KXLabel5->text(), "CZK/EUR");
  QTest::mouseClick(form_.KXButton1, Qt::LeftButton);
  EXPECT_EQ(form_.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(form_.Rate, 24.335);
  EXPECT_EQ(form_.RateDate.DateToString(edfDot), "11.12.2026");
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(CurrencyExchangeFormTest, RatesOfAHundredUnits) {
  form_.DownloadCnbRates("JPY");
  EXPECT_EQ(form_.KXLabel5->text(), "CZK/100JPY");
  QTest::mouseClick(form_.KXButton1, Qt::LeftButton);
  // The rate stays per hundred units, as the label CZK/100JPY says: 13.941, not 0.13941.
  EXPECT_DOUBLE_EQ(form_.Rate, 13.941);
}

TEST_F(CurrencyExchangeFormTest, AnUnknownCurrencyLeavesTheFormEmpty) {
  form_.DownloadCnbRates("XYZ");
  EXPECT_EQ(form_.RateSource, TFCurrencyExchange::rsNone);
  EXPECT_TRUE(form_.KXDoubleEdit1->text().isEmpty());
  // The label reads CZK/EUR, not CZK/XYZ: the failed lookup does not carry the asked code into the
  // form.
  EXPECT_EQ(form_.KXLabel5->text(), "CZK/EUR");
}

TEST_F(CurrencyExchangeFormTest, UserEditsAndRefusals) {
  form_.DownloadCnbRates("EUR");
  QTest::keyClicks(form_.KXDoubleEdit1, "5");
  EXPECT_EQ(form_.RateSource, TFCurrencyExchange::rsEdited);
  struct EntryCase {
    const char* rate;
    const char* date;
    bool accepted;
    const char* message;
  };
  // The fixed clock makes 12.12.2026 today, so that date is accepted while 13.12.2026, one day
  // later, is refused with its own message.
  const EntryCase cases[] = {
      {"", "11.12.2026", false, nullptr},
      {"abc", "11.12.2026", false, nullptr},
      {"24,5", "13.12.2026", false, "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp},
      {"24,5", "nesmysl", false, nullptr},
      {"24,5", "12.12.2026", true, nullptr},
  };
  for (const EntryCase& c : cases) {
    // Clears the result of the previous row, so an earlier acceptance cannot pass for this one.
    form_.setResult(0);
    form_.KXDoubleEdit1->setText(c.rate);
    form_.KXStringEdit2->setText(AnsiToQString(c.date));
    // Messages pile up over the rows; the difference from this count tells how many the current
    // row raised.
    const std::size_t shown = messages_.Shown().size();
    form_.KXButton1Click();
    EXPECT_EQ(form_.result() == QDialog::Accepted, c.accepted) << c.rate << " " << c.date;
    EXPECT_EQ(messages_.Shown().size() - shown, c.accepted ? 0u : 1u) << c.rate << " " << c.date;
    if (c.message) {
      EXPECT_EQ(messages_.Shown().back().text, c.message);
    }
  }
  // Holds because the last row is the accepted one, with 24,5 read with a decimal comma.
  EXPECT_DOUBLE_EQ(form_.Rate, 24.5);
}

TEST_F(CurrencyExchangeFormTest, ADownloadErrorReachesTheCaller) {
  http_->Answer(CnbRatesAddress(), "");
  ScopedFakeHttps offline;
  EXPECT_THROW(form_.DownloadCnbRates("EUR"), ENetError);
}

}  // namespace
