/*
 * Checks how the risk document is pulled out of a data package. Each test builds a ZIP in memory
 * with ZipOf and passes its bytes to ReadRiskPackage, which returns true and fills json, or
 * returns false and fills error with a Czech message. The cases cover which entry counts as the
 * document, a package without one, bytes that are no archive, and the size limit of an entry.
 */
#include "appraisal/sections/risks/RiskPackage.h"

#include "RiskDocumentTesting.h"
#include "ZipTesting.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

struct RiskPackageCase {
  const char* what;
  Entries entries;
  const char* json;
};

TEST(RiskPackageTest, TheLastEntryBeginningWithRiskPackageIsTheDocument) {
  const RiskPackageCase cases[] = {
      {"one entry", {{"risk_package.json", "A"}}, "A"},
      {"the later of two", {{"risk_package_1.json", "A"}, {"x.txt", "X"}, {"risk_package_2.json", "B"}}, "B"},
      {"capital first letter is another name", {{"risk_package.json", "A"}, {"Risk_package.json", "C"}}, "A"},
  };
  for (const RiskPackageCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string json;
    TKXString error;
    EXPECT_TRUE(ReadRiskPackage(ZipOf(c.entries), json, error));
    EXPECT_EQ(json, c.json);
  }
}

TEST(RiskPackageTest, APackageWithoutTheDocumentSaysSo) {
  // A name must begin with the prefix from its first character, so a leading folder or a capital R
  // rules it out. The empty archive is still a readable ZIP and therefore gets this message, not
  // the one for a damaged file.
  for (const Entries& entries : {Entries{{"data/risk_package.json", "A"}}, Entries{{"Risk_package.json", "A"}}, Entries{}}) {
    std::string json;
    TKXString error;
    EXPECT_FALSE(ReadRiskPackage(ZipOf(entries), json, error));
    EXPECT_EQ(error, "Datový balíček neobsahuje soubor JSON s informacemi o rizicích."_cp);
  }
}

TEST(RiskPackageTest, ADamagedOrOversizedPackageIsAnUnexpectedError) {
  std::string json;
  TKXString error;
  EXPECT_FALSE(ReadRiskPackage("no archive", json, error));
  EXPECT_EQ(error,
            "Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: Soubor není platný archiv ZIP."_cp);
  // Zeros compress to almost nothing: the limit holds against what the entry really holds.
  const std::string big(kRiskPackageEntryLimit + 1, '\0');
  EXPECT_FALSE(ReadRiskPackage(ZipOf({{"risk_package.json", big}}), json, error));
  EXPECT_EQ(error, "Při načítání datového balíčku došlo k neočekávané chybě:\r\n\r\nChyba: Soubor v archivu ZIP je příliš "
                   "velký."_cp);
  // Dropping one zero leaves exactly kRiskPackageEntryLimit bytes, which shows that the limit
  // itself is still accepted.
  EXPECT_TRUE(ReadRiskPackage(ZipOf({{"risk_package.json", big.substr(1)}}), json, error));
  EXPECT_EQ(json.size(), kRiskPackageEntryLimit);
}

}  // namespace
