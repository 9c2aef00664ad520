/*
 * Fills a methodology's list of window pages from one constant table. Each row becomes a newly
 * made page item, in table order, and a short step keyed by page id then sets the few flags that
 * differ from the defaults. The frame stored in a page is a forwarding routine from the window
 * hooks, so the table can be turned into pages before the user interface has installed any frame.
 */
#include "program/AllBankPages.h"

#include "program/AppraisalWindowHooks.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <memory>

namespace {

enum PageKind : bool { kPlainPage = false, kDataPage = true };

struct PageRow {
  // SetFlags recognises pages by this number, so renumbering a row here means changing it there
  // too. The numbers do not give the order of the pages; the row's place does.
  std::int32_t id;
  const char* caption;
  // A row has a data path or a section code or neither, never both. Pages 15 and 16 share the
  // section code "SG_OBJEKTY" and differ in their frame.
  const char* dataPath;
  const char* sectionCode;
  const char* iconFile;
  // Chooses which of the page's two frame fields is filled. It does not follow from the data path:
  // page 10 has a path and is plain, page 11 has none and is a data page.
  PageKind kind;
  AppraisalPageFrame frame;
};

using F = AppraisalPageFrame;

// The caption of the future-state unit overview breaks its line with a line feed followed by a
// carriage return, as the window expects it.
const PageRow kPages[] = {
    {1, "Titulní strana"_cp, "Titulni strana", "", "TitulniStrana.ico", kDataPage, F::TitlePage},
    {130, "Identifikace nemovité věci"_cp, "Listy vlastnictvi", "", "Identifikace.ico", kDataPage, F::Identification},
    {131, "Metody ocenění"_cp, "", "", "Metodika.ico", kPlainPage, F::MethodsText},
    {132, "Analýza trhu"_cp, "", "", "Analyse.ico", kPlainPage, F::MarketAnalysisText},
    {3, "Nález a místopis"_cp, "Nalez", "", "Mistopis.ico", kDataPage, F::Findings},
    {23, "Rizika", "Rizika", "", "Mistopis.ico", kDataPage, F::Risks},
    {4, "Ocenění pozemků"_cp, "", "", "PozPrisl.ico", kPlainPage, F::LandOverview},
    {10, "Přehled jednotek"_cp, "Prehled jednotek", "", "PrehledJednotek.ico", kPlainPage, F::UnitOverview},
    {19, "Přehled jednotek - \n\rbudoucí stav"_cp, "Prehled jednotek BS", "", "PrehledJednotek.ico", kPlainPage,
     F::UnitOverviewFuture},
    {22, "Přehled RD a pozemků"_cp, "Develop", "", "PrehledJednotek.ico", kPlainPage, F::HouseOverview},
    {15, "Věcná hodnota"_cp, "", "SG_OBJEKTY", "Stavba.ico", kPlainPage, F::CostCurrent},
    {16, "Věcná hodnota"_cp, "", "SG_OBJEKTY", "Stavba.ico", kPlainPage, F::CostFuture},
    {7, "Pozemky", "", "SG_POZEMKY", "PozPrisl.ico", kPlainPage, F::Land},
    {14, "Porovnávací metoda"_cp, "", "SG_POROVNANI", "Porov.ico", kPlainPage, F::ComparisonCurrent},
    {17, "Porovnávací metoda"_cp, "", "SG_POROVNANI", "Porov.ico", kPlainPage, F::ComparisonFuture},
    {129, "Analýza tržního nájemného"_cp, "Analyza", "", "Vynos.ico", kPlainPage, F::RentAnalysis},
    {8, "Výnosová metoda"_cp, "", "SG_VYNOSY", "Vynos.ico", kPlainPage, F::YieldCurrent},
    {18, "Výnosová metoda"_cp, "", "SG_VYNOSY", "Vynos.ico", kPlainPage, F::YieldFuture},
    {33, "Rent Roll", "Rent Roll", "", "Podklady.ico", kPlainPage, F::RentRoll},
    {32, "Posouzení nákladů"_cp, "Posouzeni nakladu", "", "Analyse.ico", kDataPage, F::CostAssessment},
    {9, "Rekapitulace", "Rekapitulace", "", "Cena.ico", kDataPage, F::Recapitulation},
    {6, "Podklady a přílohy"_cp, "Podklady", "", "Podklady.ico", kPlainPage, F::Attachments},
    {30, "Supervize", "SupervizeBH", "", "Supervize.ico", kDataPage, F::Supervision},
    {11, "Dohlídky"_cp, "", "", "Protokoly.ico", kDataPage, F::Protocols},
};

// Pages that differ from shown, available and scrolling without a check box.
void SetFlags(TKXReviewInterfaceItem& page) {
  if (page.id == 129) page.scrolling = false;
  if (page.id == 30) page.shown = false;
  // The check box is bound to a field under the page's own data path, "Rent Roll", so the two
  // texts must change together.
  if (page.id == 33) {
    page.hasCheckBox = true;
    page.checkBoxPath = "Rent Roll.IsUsed";
  }
}

}  // namespace

// Icons are files of the program folder's "Graphics" subfolder; the window loads them by name.
void AddAllBankPages(TKXMReview& methodology) {
  for (const PageRow& row : kPages) {
    auto page = std::make_unique<TKXReviewInterfaceItem>();
    (row.kind == kDataPage ? page->dataFrame : page->pageFrame) = AppraisalPageFrameRoutine(row.frame);
    page->caption = row.caption;
    page->dataPath = row.dataPath;
    page->sectionCode = row.sectionCode;
    // The prefix is made a TKXString first because two plain character pointers cannot be joined
    // with +. Page 15 gets "Graphics\Stavba.ico".
    page->iconFile = TKXString("Graphics\\") + row.iconFile;
    page->id = row.id;
    SetFlags(*page);
    // The methodology takes the page over. Nothing here looks for pages already present, so a
    // second call on the same methodology would append the whole table again.
    methodology.interfaceItems.push_back(std::move(page));
  }
}
