/*
 * Checks that the schema text generated from the newest element tree accepts an appraisal document
 * and rejects damaged ones. Each test writes the schema with XSD::WriteSchemaOfTree, loads the
 * fixture, proves that the undamaged document validates, and then tries variants with one change
 * each, so that a rejection can be traced to its cause.
 */
#include "core/export/xsd/SchemaOfTree.h"
#include "tests/support/XmlSchemaCheck.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

std::string RequiredOdhadFixture() {
  std::ifstream file(TAXARO_FIXTURES_DIR "/xmlexport/odhad-2.1.23-required.xml", std::ios::binary);
  // A file that cannot be opened gives an empty string here, not an error; the first test asserts
  // against that.
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The fixture with `from` replaced by `to`, which must be found.
std::string ChangedOdhad(const std::string& document, const std::string& from, const std::string& to) {
  std::string changed = document;
  const std::size_t at = changed.find(from);
  // A missing `from` fails the test without ending it, and the document comes back unchanged. Only
  // the first occurrence is replaced, so `from` must be long enough to single out the place meant.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) changed.replace(at, from.size(), to);
  return changed;
}

// A building of the cost approach, in which names recur with other types than elsewhere:
// VecnaHodnota is a decimal here and a group under Odhad, Konstrukce an integer beside the
// equipment's Konstrukce items, Podlazi an item of the floor list.
const char kOdhadCostBuilding[] =
    "<VecnaHodnota><StavajiciStav><Stavby><Stavba>"
    "<LVItemIndex>1</LVItemIndex>"
    "<SeznamPodlazi><Podlazi><Nazev>1. NP</Nazev><Vyska>2.80</Vyska><ZastavenaPlocha>80.00</ZastavenaPlocha>"
    "<ZapocitatelnaPlocha>75.00</ZapocitatelnaPlocha><Mistnosti><Mistnost><TypPlochy>1</TypPlochy>"
    "<Nazev>Pokoj</Nazev><PodlahovaPlocha>20.00</PodlahovaPlocha><Koeficient>1.00</Koeficient>"
    "<ZapocitatelnaPlocha>20.00</ZapocitatelnaPlocha></Mistnost></Mistnosti></Podlazi></SeznamPodlazi>"
    "<Vybaveni><Konstrukce><Nazev>Okna</Nazev><Popis>1.00</Popis></Konstrukce></Vybaveni>"
    "<Konstrukce>2</Konstrukce>"
    "<VecnaHodnota>2500000.00</VecnaHodnota>"
    "</Stavba></Stavby></StavajiciStav></VecnaHodnota>\n  <Ceny>";

}  // namespace

TEST(AppraisalXsdSchema, TheRequiredFixtureValidatesAndItsFaultsDoNot) {
  const XSD::Element* newest = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
  ASSERT_NE(newest, nullptr);
  const std::string schema = XSD::WriteSchemaOfTree(newest);
  const std::string odhad = RequiredOdhadFixture();
  ASSERT_FALSE(odhad.empty());
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstSchema(odhad, schema, &problems)) << problems;

  // The offsets bound two adjacent blocks, Zhotovitel up to Nalez and Nalez up to Ceny. Writing
  // the second before the first keeps all content and breaks only the element order.
  const std::size_t zhotovitel = odhad.find("  <Zhotovitel>");
  const std::size_t nalez = odhad.find("  <Nalez>");
  const std::size_t ceny = odhad.find("  <Ceny>");
  ASSERT_NE(ceny, std::string::npos);
  std::string nalezFirst = odhad;
  nalezFirst.replace(zhotovitel, ceny - zhotovitel,
                     odhad.substr(nalez, ceny - nalez) + odhad.substr(zhotovitel, nalez - zhotovitel));
  // The 8 is the length of `</Ceny>` plus its newline, so the element goes with its whole last
  // line.
  const std::size_t cenyEnd = odhad.find("</Ceny>\n") + 8;
  std::string withoutCeny = odhad;
  withoutCeny.erase(ceny, cenyEnd - ceny);
  const std::string faults[] = {
      nalezFirst,
      ChangedOdhad(odhad, "<PSC>60200</PSC>", "<PSC>12a</PSC>"),
      withoutCeny,
      ChangedOdhad(odhad, "<DatumVyhotoveni>2025-01-15", "<DatumVyhotoveni>15.1.2025"),
      ChangedOdhad(odhad, "<Obec>Brno</Obec>", "<Obec></Obec>"),
      ChangedOdhad(odhad, "<ObvyklaCenaStavajici>3500000.00", "<ObvyklaCenaStavajici>3 500 000"),
      ChangedOdhad(odhad, "</Odhad>", "<Neznamy>1</Neznamy></Odhad>"),
  };
  for (const std::string& fault : faults) {
    // A fault must still be well-formed XML, or its rejection would say nothing about the schema.
    EXPECT_TRUE(ParsesAsXml(fault));
    EXPECT_FALSE(ValidatesAgainstSchema(fault, schema)) << fault;
  }
}

TEST(AppraisalXsdSchema, NamesThatRecurWithOtherTypesAreCheckedWhereTheyStand) {
  const std::string schema = XSD::WriteSchemaOfTree(AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23));
  // Every element is declared in its own content, none at the top but Odhad.
  EXPECT_EQ(schema.find("<xs:element name=\"VecnaHodnota\" type"), std::string::npos);
  const std::string odhad = RequiredOdhadFixture();
  // The fragment ends with a `<Ceny>` tag of its own, so this replacement really inserts the
  // building in front of Ceny.
  const std::string withBuilding = ChangedOdhad(odhad, "<Ceny>", kOdhadCostBuilding);
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstSchema(withBuilding, schema, &problems)) << problems;
  // The search texts include values because a bare `<VecnaHodnota>` or `<Konstrukce>` would match
  // before the intended number. The second fault puts content shaped like the equipment's
  // Konstrukce where an integer belongs, which a schema with one type per name could let pass.
  const std::pair<const char*, const char*> faults[] = {
      {"<VecnaHodnota>2500000.00", "<VecnaHodnota>mnoho"},
      {"<Konstrukce>2</Konstrukce>", "<Konstrukce><Nazev>Okna</Nazev></Konstrukce>"},
      {"<Popis>1.00</Popis>", "<Popis>dřevěná</Popis>"},
      {"<Vyska>2.80</Vyska>", ""},
  };
  for (const auto& [from, to] : faults)
    EXPECT_FALSE(ValidatesAgainstSchema(ChangedOdhad(withBuilding, from, to), schema)) << from;
}
