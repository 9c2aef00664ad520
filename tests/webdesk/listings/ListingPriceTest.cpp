/*
 * Checks how price text from a listing becomes a whole number, for real estate with a conversion
 * from euro and for cars with a choice among several prices. ParseListingPrice may ask the user,
 * fetch a rate and add to the note, so its tests run in a fixture that answers the rate, fixes the
 * day and collects the messages. ReadCarPrices needs none of that: it returns the prices with a
 * label for each, and a label can be read again as a price.
 */
#include "webdesk/listings/ListingPrice.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Turns up twice in the results: as 09.03.2026 in the note and as the day number sent with the
// rate request.
const QDate kPriceDay(2026, 3, 9);

// The bank's rate answered by the test, and the day fixed.
class ListingPriceTest : public testing::Test {
 protected:
  // Both hooks are global, so the previous ones are kept and put back. The rate hook captures this
  // and must not outlive the fixture; it reads answer at each call, so a test can change the rate
  // midway.
  ListingPriceTest()
      : previousSource_(SetEurRateSourceForTests([this](std::int32_t kind, double dateTime, double* rate) {
          // Noted before the answer is looked at, so a request that fails is counted too.
          asked.push_back({kind, dateTime});
          if (!answer) return std::int32_t(-1);
          *rate = *answer;
          return std::int32_t(0);
        })),
        previousToday_(SetListingTodayForTests([] { return kPriceDay; })) {}
  ~ListingPriceTest() override {
    SetEurRateSourceForTests(previousSource_);
    SetListingTodayForTests(previousToday_);
  }

  TEurRateSource previousSource_;
  TListingToday previousToday_;
  MessageSink messages;
  // Crowns for one euro; when empty, the hook returns -1 and leaves the rate unwritten.
  std::optional<double> answer = 25.0;
  std::vector<std::pair<std::int32_t, double>> asked;
};

// The currency named first decides, so 100 000 Kč / 4 000 € is a crown price and nothing is asked.
// Dots between groups of three are skipped, a decimal part is cut off (1 234,50 gives 1234), and a
// number above 2147483647 gives 0 instead of wrapping round.
TEST_F(ListingPriceTest, CrownPricesAreReadWithoutAQuestion) {
  const struct {
    const char* text;
    std::int32_t price;
  } cases[] = {
      {"2 450 000 Kč", 2450000},
      {"3 900 000 Kč (45 000 Kč/m²)", 3900000},
      {"100 000 Kč / 4 000 €", 100000},
      {"1 234,50 Kč", 1234},
      {"1 234.5 Kč", 1234},
      {"1.234.500 Kč", 1234500},
      {"99 000,- Kč", 99000},
      {"Cena dohodou", 0},
      {"", 0},
      {"12345678901 Kč", 0},
      {"2 147 483 648 Kč", 0},
      {"2 147 483 647 Kč", 2147483647},
      {"1?500?000 Kč", 1500000},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    AnsiString note = "popis";
    EXPECT_EQ(ParseListingPrice(cp1250::FromUtf8(test.text), note), test.price);
    EXPECT_EQ(note, "popis");
  }
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(asked.empty());
}

TEST_F(ListingPriceTest, AEuroPriceConvertedAtTheBanksRateLeavesTheOriginalInTheNote) {
  messages.Answer(IDYES);
  AnsiString note = "popis";
  const AnsiString text = "4 000 € / 100 000 Kč"_cp;
  // 4 000 * 25 gives the same 100 000 that the text states in crowns, so the price alone would not
  // show which one was read; the note and the rate request do.
  EXPECT_EQ(ParseListingPrice(text, note), 100000);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Cena nemovitosti je v eurech. Má se provést automatický přepočet na Kč kurzem ČNB?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Převést eura na koruny?"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(note, "popis\rPůvodní cena 4 000 € / 100 000 Kč převedena kurzem ČNB 25 k 09.03.2026"_cp);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, 2);
  // The day travels as a count from 30 December 1899, which makes 9 March 2026 day 46090.
  EXPECT_DOUBLE_EQ(asked[0].second, double(QDate(1899, 12, 30).daysTo(kPriceDay)));
}

// 10,50 € at 24,5 is 257.25 and gives 257; cutting the cents first would give 245. The product is
// cut, not rounded, so 24.999 gives 24. 100 000 000 € at 25 is too large for 32 bits and gives 0,
// yet the note is still written.
TEST_F(ListingPriceTest, EuroCentsCountBeforeTheCutToWholeCrowns) {
  const struct {
    const char* text;
    double rate;
    std::int32_t price;
    const char* rateText;
  } cases[] = {
      {"99 000 €", 25.0, 2475000, "25"},
      {"10,50 €", 24.5, 257, "24,5"},
      {"1 €", 24.999, 24, "24,999"},
      {"100 000 000 €", 25.0, 0, "25"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    messages.Answer(IDYES);
    answer = test.rate;
    AnsiString note;
    EXPECT_EQ(ParseListingPrice(cp1250::FromUtf8(test.text), note), test.price);
    EXPECT_EQ(note, "\rPůvodní cena "_cp + cp1250::FromUtf8(test.text) + " převedena kurzem ČNB "_cp + test.rateText +
                        " k 09.03.2026");
  }
}

TEST_F(ListingPriceTest, AEuroPriceKeptInEuroStillNamesItsOriginal) {
  // Answered No: the number stays, and the description tells it was euro.
  messages.Answer(IDNO);
  AnsiString note = "popis";
  EXPECT_EQ(ParseListingPrice("99 000 €"_cp, note), 99000);
  EXPECT_EQ(note, "popis\rPůvodní cena 99 000 €"_cp);
  // The rate is fetched only after a Yes.
  EXPECT_TRUE(asked.empty());
  // No rate to be had: the euro amount is no price in crowns. The price stays empty, the user
  // is told, and the description names the original and marks the price as missing.
  messages.Answer(IDYES);
  answer.reset();
  note.clear();
  EXPECT_EQ(ParseListingPrice("99 000 €"_cp, note), 0);
  // The messages of both halves add up: the first question, the second question and then the
  // warning, which is therefore at index 2.
  ASSERT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(messages.Shown()[2].text,
            "Aktuální kurz se nepodařilo získat, cena v Kč zůstane prázdná a je třeba ji doplnit."_cp);
  EXPECT_EQ(messages.Shown()[2].caption, "Informace"_cp);
  EXPECT_EQ(messages.Shown()[2].flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_EQ(note, "\rPůvodní cena 99 000 €\rCenu v Kč je třeba doplnit: kurz ČNB se nepodařilo získat."_cp);
}

// With no amount there is nothing to convert, so neither the question nor the note appears.
TEST_F(ListingPriceTest, AZeroEuroPriceAsksNothing) {
  AnsiString note;
  EXPECT_EQ(ParseListingPrice("0 €"_cp, note), 0);
  EXPECT_EQ(ParseListingPrice("€"_cp, note), 0);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(note.empty());
}

TEST(ReadCarPrices, SeveralPricesAreOfferedWithTheirLabels) {
  const AnsiString text = "Cena 890 000 Kč\nCena s DPH 1 076 900 Kč"_cp;
  const TCarPriceChoice choice = ReadCarPrices(text);
  EXPECT_TRUE(choice.Ambiguous());
  EXPECT_EQ(choice.prices, (std::vector<std::int32_t>{890000, 1076900}));
  // A label is the text before the currency mark with two spaces in front of the mark, where the
  // page had one; the line break between the prices is dropped.
  EXPECT_EQ(choice.labels, (std::vector<AnsiString>{"Cena 890 000  Kč"_cp, "Cena s DPH 1 076 900  Kč"_cp}));
  // The label picked from the menu is read again as the one price.
  const TCarPriceChoice picked = ReadCarPrices(choice.labels[1]);
  EXPECT_FALSE(picked.Ambiguous());
  EXPECT_EQ(picked.price, 1076900);
}

// When there are several prices, price and label hold the first. A currency mark with no digits
// before it, as after "DPH;", adds no price, and a number too large leaves the label empty. The
// characters & and ; are left out of labels.
TEST(ReadCarPrices, OnePriceIsTheOneFoundWhateverFollows) {
  const struct {
    const char* text;
    std::int32_t price;
    bool ambiguous;
    const char* label;
  } cases[] = {
      {"1 250 000 Kč", 1250000, false, "1 250 000  Kč"},
      {"12 500 €", 12500, false, "12 500  €"},
      {"Dohodou", 0, false, ""},
      {"350 000 Kč včetně DPH; Kč", 350000, false, "350 000  Kč"},
      {"99999999999 Kč", 0, false, ""},
      {"100 Kč / 4 €", 100, true, "100  Kč"},
      {"1 250 000 Kč, akce 1 190 000 Kč", 1250000, true, "1 250 000  Kč"},
      {"a&b;1 Kč", 1, false, "ab1  Kč"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const TCarPriceChoice choice = ReadCarPrices(cp1250::FromUtf8(test.text));
    EXPECT_EQ(choice.price, test.price);
    EXPECT_EQ(choice.Ambiguous(), test.ambiguous);
    EXPECT_EQ(choice.label, cp1250::FromUtf8(test.label));
  }
}

// The second price must be 4; were the digits of the crown price read again, the two would join
// into 1004. The second label likewise starts right after the first currency mark.
TEST(ReadCarPrices, TheEuroPassDoesNotReadTheCrownDigitsAgain) {
  const TCarPriceChoice choice = ReadCarPrices("100 Kč / 4 €"_cp);
  EXPECT_EQ(choice.prices, (std::vector<std::int32_t>{100, 4}));
  EXPECT_EQ(choice.labels, (std::vector<AnsiString>{"100  Kč"_cp, " / 4  €"_cp}));
  EXPECT_TRUE(IsEuroPriceLabel(choice.labels[1]));
  EXPECT_FALSE(IsEuroPriceLabel(choice.labels[0]));
  const TCarPriceChoice akce = ReadCarPrices("1 250 000 Kč, akce 1 190 000 Kč"_cp);
  EXPECT_EQ(akce.labels[1], ", akce 1 190 000  Kč"_cp);
}

}  // namespace
