/*
 * Feeds hand-built XML answers to the three RÚIAN readers and checks the records, boundaries or
 * exceptions that come out. The small builders nest: points make rings, rings and fields go into a
 * parcel, and Answer wraps the result in the element of the operation and the envelope. An
 * unusable definition point only leaves its fields at their defaults, whereas a broken answer or
 * boundary raises ERuianAnswer and a fault reported by the service raises ERuianFault with its
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/maps/RuianAnswers.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/RuianTestServer.h"

#include <string>

namespace {

using testing::HasSubstr;

// The content goes in unescaped, so it has to be well-formed XML itself; the r prefix it uses is
// declared here on the element.
std::string Answer(const std::string& element, const std::string& content) {
  return ruianreply::Envelope("<r:" + element + " xmlns:r=\"urn:taxaro:ruian:parcely:1\">" + content + "</r:" +
                              element + ">");
}

// This identifier lies above 2147483647, so a reader that narrowed it to a signed 32-bit number
// would fail the comparisons.
std::string Parcel(const std::string& inner) { return "<r:parcela><r:id>2155713101</r:id>" + inner + "</r:parcela>"; }

std::string Point(const std::string& x, const std::string& y) {
  return "<r:bod><r:x>" + x + "</r:x><r:y>" + y + "</r:y></r:bod>";
}

// Three points are enough for a ring; the test of the bounds shows that two are refused.
std::string Square() {
  return Point("1043000", "743000") + Point("1043000", "742990") + Point("1043010", "742990");
}

TEST(RuianAnswers, ParcelaInfoGivesTheDefinitionPointInCentimetresAndTheAddress) {
  const TParcelaInfo info = ReadParcelaInfoAnswer(Answer(
      "ParcelaInfoResponse",
      Parcel("<r:katastralniUzemiKod>727181</r:katastralniUzemiKod><r:kmenoveCislo>123</r:kmenoveCislo>"
             "<r:poddeleniCisla>4</r:poddeleniCisla><r:druhCislovani>2</r:druhCislovani>"
             "<r:definicniBod><r:x>1043000.12</r:x><r:y>743000.34</r:y></r:definicniBod>"
             "<r:adresniMisto><r:kod>21907145</r:kod><r:ulice>Dlouhá</r:ulice>"
             "<r:cisloOrientacni>12a</r:cisloOrientacni><r:psc>11000</r:psc></r:adresniMisto>")));
  EXPECT_EQ(info.id, 2155713101);
  EXPECT_EQ(info.KU, 727181u);
  EXPECT_EQ(info.kmen, 123u);
  EXPECT_EQ(info.poddeleni, 4u);
  EXPECT_EQ(info.druhCislovani, 2);
  // Metres with a fraction become whole centimetres: 1043000.12 gives 104300012.
  EXPECT_EQ(info.JTSKX, 104300012);
  EXPECT_EQ(info.JTSKY, 74300034);
  EXPECT_EQ(info.KodAdresnihoMista, 21907145);
  EXPECT_EQ(info.Ulice, "Dlouhá"_cp);
  EXPECT_EQ(info.CO, "12a");
  EXPECT_EQ(info.PSC, "11000");
}

TEST(RuianAnswers, AParcelWithoutAddressOrWithAPointOutsideTheSystemHasNone) {
  const struct {
    const char* name;
    std::string inner;
  } cases[] = {
      {"nothing", ""},
      {"outside", "<r:definicniBod><r:x>10</r:x><r:y>20</r:y></r:definicniBod>"},
      {"no number", "<r:definicniBod><r:x>abc</r:x><r:y>743000</r:y></r:definicniBod>"},
      {"infinite", "<r:definicniBod><r:x>1e400</r:x><r:y>743000</r:y></r:definicniBod>"},
      {"one coordinate", "<r:definicniBod><r:x>1043000</r:x></r:definicniBod>"},
  };
  // 1e400 overflows a double, and where one coordinate is missing the other is dropped as well.
  // The answer is still accepted in each case: both coordinates read 0, and -1 as the address code
  // tells that there is no address.
  for (const auto& c : cases) {
    const TParcelaInfo info = ReadParcelaInfoAnswer(Answer("ParcelaInfoResponse", Parcel(c.inner)));
    EXPECT_EQ(info.JTSKX, 0) << c.name;
    EXPECT_EQ(info.JTSKY, 0) << c.name;
    EXPECT_EQ(info.KodAdresnihoMista, -1) << c.name;
  }
}

TEST(RuianAnswers, AFaultRaisesItsText) {
  try {
    ReadParcelaInfoAnswer(ruianreply::Fault("Parcela nenalezena"));
    // Reached only when the reader returns normally, which would otherwise slip past the catch
    // unnoticed.
    FAIL() << "no fault";
  } catch (const ERuianFault& fault) {
    EXPECT_EQ(fault.Message(), "Parcela nenalezena");
  }
  EXPECT_THROW(ReadHraniceParcelAnswer(ruianreply::Fault("Chyba")), ERuianFault);
}

TEST(RuianAnswers, RefusesWhatIsNoAnswerOfTheOperation) {
  // A document type has to stand between the XML declaration and the root element. The answer's
  // own declaration is therefore cut off by its length and a new one with the DOCTYPE put in
  // front, which holds only while the envelope starts with exactly this text.
  const std::string doctype =
      "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"boom\">]>" +
      Answer("ParcelaInfoResponse", Parcel("")).substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>").size());
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not XML", "<<<"},
      {"a document type", doctype},
      {"another element", Answer("NajdiParceluResponse", Parcel(""))},
      {"no envelope", "<ParcelaInfoResponse/>"},
      {"no parcel", Answer("ParcelaInfoResponse", "")},
      {"no identifier", Answer("ParcelaInfoResponse", "<r:parcela/>")},
      {"a negative identifier", Answer("ParcelaInfoResponse", "<r:parcela><r:id>-5</r:id></r:parcela>")},
      {"too large", std::string(kRuianMaxAnswerBytes + 1, ' ')},
  };
  for (const auto& c : cases) EXPECT_THROW(ReadParcelaInfoAnswer(c.bytes), ERuianAnswer) << c.name;
}

TEST(RuianAnswers, NajdiParceluGivesNoneWhenTheServiceFoundNone) {
  // An empty response is a valid result here and gives no value, while the same emptiness in a
  // ParcelaInfoResponse is refused with ERuianAnswer.
  EXPECT_FALSE(ReadNajdiParceluAnswer(Answer("NajdiParceluResponse", "")).has_value());
  const std::optional<TParcelaInfo> found = ReadNajdiParceluAnswer(Answer("NajdiParceluResponse", Parcel("")));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->id, 2155713101);
}

TEST(RuianAnswers, HraniceParcelReadsOutlinesAndHoles) {
  const std::string hole = Point("1043002", "742998") + Point("1043002", "742996") + Point("1043004", "742996");
  const std::vector<TParcelBoundary> boundaries = ReadHraniceParcelAnswer(Answer(
      "HraniceParcelResponse",
      Parcel("<r:kmenoveCislo>123</r:kmenoveCislo><r:poddeleniCisla>4</r:poddeleniCisla>"
             "<r:druhCislovani>2</r:druhCislovani><r:hranice><r:kruh>" +
             Square() + "</r:kruh><r:kruh>" + hole + "</r:kruh></r:hranice>") +
          "<r:parcela><r:id>7</r:id><r:hranice><r:kruh>" + Square() + "</r:kruh></r:hranice></r:parcela>"));
  ASSERT_EQ(boundaries.size(), 2u);
  EXPECT_EQ(boundaries[0].id, 2155713101);
  EXPECT_EQ(boundaries[0].kmen, 123u);
  EXPECT_EQ(boundaries[0].poddeleni, 4u);
  ASSERT_EQ(boundaries[0].rings.size(), 2u);
  // Rings keep the order of the answer, the outline first and the hole second, so this is the
  // first point of the hole.
  EXPECT_DOUBLE_EQ(boundaries[0].rings[1][0].x, 1043002);
  EXPECT_DOUBLE_EQ(boundaries[0].rings[1][0].y, 742998);
  EXPECT_EQ(boundaries[1].id, 7);
}

TEST(RuianAnswers, HraniceParcelRefusesBoundariesBeyondTheBounds) {
  std::string manyParcels;
  // Running up to and including the limit makes one parcel too many; the identifiers start at 1,
  // so the count is the only thing out of bounds.
  for (std::size_t i = 0; i <= kRuianMaxParcels; ++i)
    manyParcels += "<r:parcela><r:id>" + std::to_string(i + 1) + "</r:id><r:hranice><r:kruh>" + Square() +
                   "</r:kruh></r:hranice></r:parcela>";
  std::string longRing;
  for (std::size_t i = 0; i <= kRuianMaxRingPoints; ++i) longRing += Point("1043000", "743000");
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"too many parcels", manyParcels},
      {"too long a ring", Parcel("<r:hranice><r:kruh>" + longRing + "</r:kruh></r:hranice>")},
      {"two points", Parcel("<r:hranice><r:kruh>" + Point("1043000", "743000") + Point("1043001", "743000") +
                            "</r:kruh></r:hranice>")},
      {"a point outside", Parcel("<r:hranice><r:kruh>" + Square() + Point("5", "5") + "</r:kruh></r:hranice>")},
      {"no boundary", Parcel("")},
  };
  // A single bad ring or parcel refuses the whole answer. A point outside the system is an error
  // here, though the same fault in a definition point is only ignored.
  for (const auto& c : cases)
    EXPECT_THROW(ReadHraniceParcelAnswer(Answer("HraniceParcelResponse", c.content)), ERuianAnswer) << c.name;
}

}  // namespace
