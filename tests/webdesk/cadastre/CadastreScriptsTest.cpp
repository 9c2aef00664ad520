/*
 * Checks the helpers that stand between the callers' data and the page scripts, with tables of
 * inputs and expected outputs and no browser. Text goes into a script as a quoted literal, script
 * answers come back as element ids or counts, and a picture source becomes an address on the site.
 * The last test covers the step that runs a reader for each parked target and reports one result.
 */
#include "webdesk/cadastre/CadastreLogin.h"
#include "webdesk/cadastre/CadastreScripts.h"
#include "webdesk/cadastre/ParkedTargets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(JsStringLiteral, NothingInTheTextCanEndTheLiteral) {
  const struct {
    QString text;
    QString literal;
  } cases[] = {
      {"", "''"},
      {"2150", "'2150'"},
      {R"(O'Brien\x)", R"('O\'Brien\\x')"},
      {R"(a"b)", R"('a\"b')"},
      {"line\nnext\rtab\t", R"('line\nnext\rtab\u0009')"},
      {QString::fromUtf8("\u2028\u2029"), R"('\u2028\u2029')"},
      {QString::fromUtf8("Žluťoučký kůň"), QString::fromUtf8("'Žluťoučký kůň'")},
      {"';alert(1);'", R"('\';alert(1);\'')"},
  };
  for (const auto& test : cases) EXPECT_EQ(JsStringLiteral(test.text), test.literal) << test.text.toStdString();
}

TEST(TextOfCaller, ReadsCodePage1250AndTakesNullForEmpty) {
  EXPECT_EQ(TextOfCaller(nullptr), "");
  EXPECT_EQ(TextOfCaller("\x8E\x6C\x75\x9D\x6F\x75\xE8\x6B\xFD"), QString::fromUtf8("Žluťoučký"));
}

TEST(ScriptResults, MissingElementsAndCounts) {
  EXPECT_TRUE(ElementMissing("null"));
  // An answer can also arrive wrapped in an array, and a null inside it counts as missing too.
  EXPECT_TRUE(ElementMissing("[null]"));
  EXPECT_FALSE(ElementMissing("dpSubmitBtn"));
  EXPECT_EQ(CountOfResult("3"), 3);
  EXPECT_EQ(CountOfResult(" 2 "), 2);
  EXPECT_EQ(CountOfResult("null"), 0);
  // A number too large for the result gives 0, not the largest value, so it reads as no elements.
  EXPECT_EQ(CountOfResult("99999999999999999999"), 0);
}

TEST(StripQuotesAnsi, RemovesOneQuoteAtEachEndOfALongerText) {
  const struct {
    std::string text;
    std::string stripped;
  } cases[] = {
      {"\"abc\"", "abc"}, {"abc\"", "abc"}, {"\"abc", "abc"}, {"\"\"", ""},
      {"\"", "\""},       {"", ""},         {"\"\"a\"\"", "\"a\""},
  };
  for (const auto& test : cases) {
    std::string text = test.text;
    // The text is changed in place and also returned. A lone quote stays because one character is
    // too short to strip, while two quotes become the empty text.
    EXPECT_EQ(StripQuotesAnsi(text), test.stripped) << test.text;
    EXPECT_EQ(text, test.stripped);
  }
}

// The source is resolved like a link and then has to match the root in scheme, host and port, with
// no user part. So "../../c.jpg" becomes /c.jpg under the root, while a source starting with two
// slashes names a host of its own and gives an empty address.
TEST(CaptchaPictureAddress, JoinsTheSourceToTheRootAndStaysOnTheSite) {
  const std::string root = "https://nahlizenidokn.cuzk.cz";
  const struct {
    QString source;
    QString address;
  } cases[] = {
      {"captcha/image.jpg?n=1", "https://nahlizenidokn.cuzk.cz/captcha/image.jpg?n=1"},
      {"/Telerik.Web.UI.WebResource.axd?type=rca&guid=7",
       "https://nahlizenidokn.cuzk.cz/Telerik.Web.UI.WebResource.axd?type=rca&guid=7"},
      {"../../c.jpg", "https://nahlizenidokn.cuzk.cz/c.jpg"},
      {"https://nahlizenidokn.cuzk.cz/c.jpg", "https://nahlizenidokn.cuzk.cz/c.jpg"},
      {"https://evil.example/c.jpg", ""},
      {"//evil.example/c.jpg", ""},
      {"http://nahlizenidokn.cuzk.cz/c.jpg", ""},
      {"https://nahlizenidokn.cuzk.cz:8443/c.jpg", ""},
      {"https://user@nahlizenidokn.cuzk.cz/c.jpg", ""},
      {"file:///etc/passwd", ""},
  };
  for (const auto& test : cases)
    EXPECT_EQ(CaptchaPictureAddress(test.source, root).toString(), test.address) << test.source.toStdString();
  // A loopback root keeps its port.
  EXPECT_EQ(CaptchaPictureAddress("captcha/i.jpg", "https://127.0.0.1:4433").toString(),
            "https://127.0.0.1:4433/captcha/i.jpg");
}

TEST(ReadParkedTargets, RunsTheReadersInTheirOrderAndKeepsTheLastResult) {
  std::vector<std::string> order;
  // Makes a reader that notes its name and returns a fixed result, so both the order and the
  // returned value can be checked.
  auto reader = [&order](const char* name, std::int32_t result) {
    return [&order, name, result](const TKnParkedTargets&) {
      order.push_back(name);
      return result;
    };
  };
  const TKnTargetReaders readers{reader("parcel", 0), reader("owners", 3), reader("parcels", 0),
                                 reader("titleDeed", 0)};
  TKnParkedTargets targets;
  // With no target set no reader runs, and that still counts as success.
  EXPECT_EQ(ReadParkedTargets(targets, readers), 0);
  EXPECT_TRUE(order.empty());

  TPozemekItem* parcel = nullptr;
  TVlastnikItem** owners = nullptr;
  targets.ParcelTarget = &parcel;
  targets.OwnersTarget = &owners;
  // The parcel reader gives 0 and the owners reader 3. The last one decides, so a later 0 would
  // hide an earlier failure.
  EXPECT_EQ(ReadParkedTargets(targets, readers), 3);
  EXPECT_EQ(order, (std::vector<std::string>{"parcel", "owners"}));

  order.clear();
  TLVItemResult* deed = nullptr;
  TPozemekItem** parcels = nullptr;
  // Filled by position: the parcel list is the second target here but the third reader above.
  // Reordering either struct changes what this test covers.
  const TKnParkedTargets deedAndParcels{nullptr, &parcels, nullptr, &deed};
  EXPECT_EQ(ReadParkedTargets(deedAndParcels, readers), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"parcels", "titleDeed"}));

  // A target that nothing can read never counts as read.
  EXPECT_EQ(ReadParkedTargets(deedAndParcels, TKnTargetReaders{}), -10);
}

}  // namespace
