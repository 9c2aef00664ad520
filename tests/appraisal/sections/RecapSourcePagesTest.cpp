/*
 * Checks the Czech sentence that tells where a recapitulation value comes from and on which
 * appraisal pages. Pages builds a list of page items with chosen ones hidden. RecapSourceHint
 * turns a value source, a current or future state, that list and a group number into Windows-1250
 * text, and Hint converts the text to UTF-8. The single test runs a table of such inputs against
 * whole expected sentences, so a change in wording, page choice or singular and plural form shows
 * up as a failing row.
 */
#include "appraisal/sections/recap/RecapSourcePages.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each row fills either sectionCode or dataPath and leaves the other empty: method pages are known
// by their section, single-record pages by the path of their record.
struct PageRow {
  const char* caption;
  const char* sectionCode;
  const char* dataPath;
  bool shown;
};

// The pages of an appraisal window as the general methodology has them, the future pages hidden
// unless the building is being rebuilt, the cost assessment unless it is not standing.
std::vector<std::unique_ptr<TKXReviewInterfaceItem>> Pages(bool rebuilt, bool assessment, bool land = true) {
  // The comparison method is listed twice under one section code, once shown and once hidden, and
  // the expected hint names it once. The "\n\r" inside a caption has to come out as a single
  // space, as in "Věcná hodnota stávající stav".
  const PageRow rows[] = {
      {"Titulní strana"_cp, "", "Titulni strana", true},
      {rebuilt ? "Věcná hodnota\n\rstávající stav"_cp : "Věcná hodnota"_cp, "SG_OBJEKTY", "", true},
      {"Věcná hodnota\n\rbudoucí stav"_cp, "SG_OBJEKTY", "", rebuilt},
      {"Pozemky", "SG_POZEMKY", "", land},
      {"Porovnávací metoda"_cp, "SG_POROVNANI", "", true},
      {"Porovnávací metoda"_cp, "SG_POROVNANI", "", false},
      {"Výnosová metoda"_cp, "SG_VYNOSY", "", false},
      {"Posouzení nákladů"_cp, "", "Posouzeni nakladu", assessment},
      {"Rekapitulace", "", "Rekapitulace", true},
  };
  std::vector<std::unique_ptr<TKXReviewInterfaceItem>> pages;
  for (const PageRow& row : rows) {
    // Just these four fields are filled; whatever else the item holds keeps its default.
    auto page = std::make_unique<TKXReviewInterfaceItem>();
    page->caption = row.caption;
    page->sectionCode = row.sectionCode;
    page->dataPath = row.dataPath;
    page->shown = row.shown;
    pages.push_back(std::move(page));
  }
  return pages;
}

// The expected texts are plain UTF-8 literals while the captions are Windows-1250, so the hint is
// converted before the two are compared.
std::string Hint(TRecapSource source, bool future, const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages,
                 std::uint32_t group = 1) {
  return AnsiToQString(RecapSourceHint(source, future, pages, group)).toStdString();
}

// Each hint names the listed pages its value comes from, each state its own page where the
// appraisal has one per state, and says "v posudku" where it lists none.
TEST(RecapSourcePagesTest, EachHintNamesTheListedPagesItsValueComesFrom) {
  // These lists must outlive the table below, whose rows hold references to them and not copies.
  const auto standing = Pages(false, false);
  const auto rebuilt = Pages(true, true);
  const auto noLand = Pages(false, false, false);
  using S = TRecapSource;
  // Two rows show the fallbacks. buildingsValue for the future state with the standing pages finds
  // the future page hidden and names plain "Věcná hodnota". otherStructuresValue in group 1
  // without land names no page, although "Věcná hodnota" is shown, because in that group the
  // building page is no source for other structures; in group 12 it is named beside "Pozemky".
  const struct {
    S source;
    bool future;
    const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages;
    std::uint32_t group;
    const char* hint;
  } cases[] = {
      {S::costValue, false, standing, 1,
       "Sečte se z věcných hodnot staveb a pozemků oceněných na stránkách Věcná hodnota a Pozemky; zde ji nelze změnit."},
      {S::buildingsValue, false, rebuilt, 1,
       "Sečte se z věcných hodnot staveb oceněných na stránce Věcná hodnota stávající stav; zde ji nelze změnit."},
      {S::buildingsValue, true, rebuilt, 1,
       "Sečte se z věcných hodnot staveb oceněných na stránce Věcná hodnota budoucí stav; zde ji nelze změnit."},
      {S::buildingsValue, true, standing, 1,
       "Sečte se z věcných hodnot staveb oceněných na stránce Věcná hodnota; zde ji nelze změnit."},
      {S::otherStructuresReproduction, false, standing, 2,
       "Sečte se z reprodukčních hodnot ostatních staveb oceněných na stránce Pozemky; zde ji nelze změnit."},
      {S::otherStructuresValue, false, standing, 12,
       "Sečte se z věcných hodnot ostatních staveb oceněných na stránkách Věcná hodnota a Pozemky; zde ji nelze "
       "změnit."},
      {S::otherStructuresValue, false, noLand, 1,
       "Sečte se z věcných hodnot ostatních staveb oceněných v posudku; zde ji nelze změnit."},
      {S::reproduction, false, noLand, 1,
       "Sečte se z reprodukčních hodnot staveb a ostatních staveb oceněných na stránce Věcná hodnota; zde ji nelze "
       "změnit."},
      {S::landValue, false, noLand, 1, "Sečte se z hodnot pozemků oceněných v posudku; zde ji nelze změnit."},
      {S::comparisonValue, true, standing, 1,
       "Přebírá se z ocenění na stránce Porovnávací metoda; zde ji nelze změnit."},
      {S::yieldValue, false, standing, 1,
       "Přebírá se z ocenění výnosovým způsobem v posudku; zde ji nelze změnit."},
      {S::investments, false, rebuilt, 1, "Přebírá se z nákladů na stránce Posouzení nákladů; zde je nelze změnit."},
      {S::investments, false, standing, 2,
       "Přebírá se z nákladů na zprovoznění stavby zadaných na stránce Věcná hodnota; zde je nelze změnit."},
      {S::firstBuildingArea, true, rebuilt, 1,
       "Přebírá se ze započitatelné plochy první stavby na stránce Věcná hodnota budoucí stav; zde ji nelze změnit."},
      {S::firstLandPrice, false, noLand, 1, "Přebírá se z ocenění prvního pozemku v posudku; zde ji nelze změnit."},
  };
  for (const auto& c : cases) {
    // The rows share one expectation, so the expected hint is put in the trace to tell which row
    // failed.
    SCOPED_TRACE(c.hint);
    EXPECT_EQ(Hint(c.source, c.future, c.pages, c.group), c.hint);
  }
}

}  // namespace
