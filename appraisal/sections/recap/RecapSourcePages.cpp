#include "appraisal/sections/recap/RecapSourcePages.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/sections/window/SectionNavigation.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The halls value their other structures beside the buildings, on the cost method's page; the
// other properties with the land.
constexpr std::uint32_t kRecapHallGroup = 12;

// What the window calls a page: its caption on one line, as its tab shows it ("Věcná hodnota
// stávající stav" of "Věcná hodnota\n\rstávající stav").
AnsiString PageName(const TKXString& caption) {
  AnsiString name;
  for (const char c : AnsiString(caption.c_str())) {
    if (c != '\n' && c != '\r')
      name += c;
    else if (!name.empty() && name.back() != ' ')
      name += ' ';
  }
  return name;
}

// The names of the listed pages that hold a section or record of the keys, each once, in the
// order of the keys, as the window names them. Where a key has a page of each state
// (the methods of an appraisal in reconstruction), the current state's value comes from the
// first and the future state's from the second.
std::vector<AnsiString> PagesHolding(const std::vector<TKXReviewInterfaceItem*>& listed,
                                     std::initializer_list<const char*> keys, bool future) {
  std::vector<AnsiString> names;
  for (const char* key : keys) {
    std::vector<const TKXReviewInterfaceItem*> holding;
    for (const TKXReviewInterfaceItem* page : listed)
      if (page->sectionCode == key || page->dataPath == key) holding.push_back(page);
    if (holding.empty()) continue;
    const AnsiString name = PageName(holding[future && holding.size() > 1 ? 1 : 0]->caption);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// "na stránce A", "na stránkách A a B", "na stránkách A, B a C"; without a page, what is given.
AnsiString OnPages(const std::vector<AnsiString>& names, const char* nowhere) {
  if (names.empty()) return nowhere;
  AnsiString text = names.size() == 1 ? "na stránce "_cp : "na stránkách "_cp;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " a " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

AnsiString RecapSourceHint(TRecapSource source, bool future, const std::vector<TKXReviewInterfaceItem*>& listed,
                           std::uint32_t propertyGroup) {
  const auto on = [&listed, future](std::initializer_list<const char*> keys, const char* nowhere = "v posudku") {
    return OnPages(PagesHolding(listed, keys, future), nowhere);
  };
  const bool othersWithBuildings = propertyGroup == kRecapHallGroup;
  const AnsiString others = othersWithBuildings ? on({"SG_OBJEKTY", "SG_POZEMKY"}) : on({"SG_POZEMKY"});
  const char* const unchangeable = "; zde ji nelze změnit."_cp;
  switch (source) {
    case TRecapSource::costValue:
      return "Sečte se z věcných hodnot staveb a pozemků oceněných "_cp + on({"SG_OBJEKTY", "SG_POZEMKY"}) + unchangeable;
    case TRecapSource::buildingsValue:
      return "Sečte se z věcných hodnot staveb oceněných "_cp + on({"SG_OBJEKTY"}) + unchangeable;
    case TRecapSource::otherStructuresValue:
      return "Sečte se z věcných hodnot ostatních staveb oceněných "_cp + others + unchangeable;
    case TRecapSource::reproduction:
      return "Sečte se z reprodukčních hodnot staveb a ostatních staveb oceněných "_cp +
             on({"SG_OBJEKTY", "SG_POZEMKY"}) + unchangeable;
    case TRecapSource::buildingsReproduction:
      return "Sečte se z reprodukčních hodnot staveb oceněných "_cp + on({"SG_OBJEKTY"}) + unchangeable;
    case TRecapSource::otherStructuresReproduction:
      return "Sečte se z reprodukčních hodnot ostatních staveb oceněných "_cp + others + unchangeable;
    case TRecapSource::landValue:
      return "Sečte se z hodnot pozemků oceněných "_cp + on({"SG_POZEMKY"}) + unchangeable;
    case TRecapSource::comparisonValue:
      return "Přebírá se z ocenění "_cp + on({"SG_POROVNANI"}, "porovnávacím způsobem v posudku"_cp) + unchangeable;
    case TRecapSource::yieldValue:
      return "Přebírá se z ocenění "_cp + on({"SG_VYNOSY"}, "výnosovým způsobem v posudku"_cp) + unchangeable;
    case TRecapSource::investments:
      // The cost assessment takes the budget over from the cost method and the user revises it
      // there; without its page the budget of the cost method counts as it was entered.
      if (const std::vector<AnsiString> assessment = PagesHolding(listed, {"Posouzeni nakladu"}, false); !assessment.empty())
        return "Přebírá se z nákladů "_cp + OnPages(assessment, "") + "; zde je nelze změnit."_cp;
      return "Přebírá se z nákladů na zprovoznění stavby zadaných "_cp + on({"SG_OBJEKTY"}) + "; zde je nelze změnit."_cp;
    case TRecapSource::firstBuildingArea:
      return "Přebírá se ze započitatelné plochy první stavby "_cp + on({"SG_OBJEKTY"}, "oceněné v posudku"_cp) +
             unchangeable;
    case TRecapSource::firstLandPrice:
      return "Přebírá se z ocenění prvního pozemku "_cp + on({"SG_POZEMKY"}) + unchangeable;
  }
  return AnsiString();
}

AnsiString RecapSourceHint(TRecapSource source, bool future,
                           const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages, std::uint32_t propertyGroup) {
  return RecapSourceHint(source, future, ListedSections(pages), propertyGroup);
}
