/*
 * Tests the JSON reader, which gathers text through InputData, builds its tree in Parse and then
 * answers by path. XPath moves the current node that XText and XChildCount read, while HasXPath
 * only asks whether a path exists. Paths start at /json and count array elements from 1.
 */
#include "webdesk/JsonReader.h"

#include <gtest/gtest.h>

namespace {

// EXPECT is used because ASSERT cannot stand in a function that returns a value.
TipwJSON Parsed(const QString& text) {
  TipwJSON json;
  json.Reset();
  json.InputData(text);
  EXPECT_TRUE(json.Parse()) << text.toStdString();
  return json;
}

// The marker cannot be taken for a value, as JSON strings come back with their quotes.
QString TextAt(TipwJSON& json, const QString& path) {
  if (!json.XPath(path)) return "(absent)";
  return json.XText();
}

TEST(JsonReaderTest, RowsOfObjectsAreReadByPathWithTheirOwnJsonText) {
  TipwJSON json = Parsed(QString::fromUtf8(R"([{"nazev":"Výměra:","hodnota":"1 234 m\u00b2"}])"));
  EXPECT_EQ(TextAt(json, "/json/[1]/hodnota"), R"("1 234 m\u00b2")");
  EXPECT_EQ(TextAt(json, "/json/[1]/nazev"), QString::fromUtf8(R"("Výměra:")"));
  EXPECT_TRUE(json.HasXPath("/json/[1]"));
  EXPECT_FALSE(json.HasXPath("/json/[2]"));
  EXPECT_FALSE(json.HasXPath("/json/[0]"));
  EXPECT_FALSE(json.HasXPath("/json/[1]/cena"));
  EXPECT_FALSE(json.XPath("/json/[2]"));
  EXPECT_EQ(json.XText(), QString::fromUtf8(R"("Výměra:")")) << "a failed path changed the current node";
}

TEST(JsonReaderTest, ChildCountsAndNestedPaths) {
  TipwJSON json = Parsed(R"( {"rows": [[1, 2.5e3, -0], {"a": true}, null], "empty": {}, "list": []} )");
  struct Case {
    const char* path;
    int children;
    const char* text;
  };
  // Children are counted one level deep: the three elements of rows count, not the numbers inside
  // them. A null text means that only the count is checked.
  const Case cases[] = {
      {"/json", 3, nullptr},
      {"/json/rows", 3, nullptr},
      {"/json/rows/[1]", 3, "[1, 2.5e3, -0]"},
      {"/json/rows/[1]/[2]", 0, "2.5e3"},
      {"/json/rows/[2]/a", 0, "true"},
      {"/json/rows/[3]", 0, "null"},
      {"/json/empty", 0, "{}"},
      {"/json/list", 0, "[]"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(json.XPath(c.path)) << c.path;
    EXPECT_EQ(json.XChildCount(), c.children) << c.path;
    if (c.text) {
      EXPECT_EQ(json.XText(), c.text) << c.path;
    }
  }
  // An element step on an object and a name on an array find nothing.
  EXPECT_FALSE(json.HasXPath("/json/[1]"));
  EXPECT_FALSE(json.HasXPath("/json/rows/a"));
  EXPECT_FALSE(json.HasXPath("/other"));
}

TEST(JsonReaderTest, TextThatIsNoJsonValueParsesToNothing) {
  // The texts fail for different reasons, among them a trailing comma, a missing colon, a second
  // value after the first, a leading zero, an unknown escape and a bare tab inside a string.
  for (const char* text : {"", "[1,]", "{\"a\" 1}", "\"open", "[1] 2", "tru", "01x", "{\"a\":\"\\q\"}",
                           "\"tab\there\""}) {
    TipwJSON json;
    json.InputData(text);
    EXPECT_FALSE(json.Parse()) << text;
    EXPECT_FALSE(json.HasXPath("/json")) << text;
    EXPECT_EQ(json.XChildCount(), 0);
  }
}

TEST(JsonReaderTest, NestingAndLengthAreBounded) {
  const int limit = TipwJSON::kMaxDepth;
  TipwJSON within;
  // Nesting of exactly the limit is still accepted.
  within.InputData(QString(limit, u'[') + QString(limit, u']'));
  EXPECT_TRUE(within.Parse());
  TipwJSON beyond;
  beyond.InputData(QString(100000, u'[') + QString(100000, u']'));
  EXPECT_FALSE(beyond.Parse());
  TipwJSON tooLong;
  // The two quotes make the text two characters longer than kMaxLength.
  tooLong.InputData("\"" + QString(TipwJSON::kMaxLength, u'a') + "\"");
  EXPECT_FALSE(tooLong.Parse());
}

TEST(JsonReaderTest, ResetForgetsTheInputAndInputDataAppends) {
  TipwJSON json;
  // Neither piece is JSON by itself, so parsing succeeds only if they are joined.
  json.InputData("[1,");
  json.InputData("2]");
  ASSERT_TRUE(json.Parse());
  EXPECT_TRUE(json.HasXPath("/json/[2]"));
  json.Reset();
  EXPECT_FALSE(json.HasXPath("/json"));
  json.InputData("{\"k\":\"v\"}");
  ASSERT_TRUE(json.Parse());
  EXPECT_EQ(TextAt(json, "/json/k"), "\"v\"");
}

}  // namespace
