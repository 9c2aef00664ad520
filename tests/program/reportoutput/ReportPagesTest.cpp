// The printed pages of the report under every methodology that prints pages of its own, and under
// the general one: a filled family house and a nearly empty appraisal, each made from the
// program's own templates and laid out into pages by the paginator the PDF and the printer use.
#include "program/reportoutput/ReportGeneration.h"

#include "MessageSink.h"
#include "PrintedPageChecks.h"
#include "ReportOutputTesting.h"
#include "ShippedTemplateSet.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/OwnerEditing.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "services/banks/Bank.h"
#include "appraisal/methods/land/ComparableParcels.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "appraisal/document/methodology/BankRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string PagesCzech(const char* utf8) { return cp1250::FromUtf8(utf8); }

void PagesRichText(TKXDataObject& record, const char* path, const char* text) {
  record.GetRichText(path)->GetRtfText()->SetRtf(RtfText(PagesCzech(text)));
}

void PagesSymbols(TKXReporter& engine) {
  engine.GetSymbols().decimalSeparator = ',';
  engine.GetSymbols().thousandsSeparator = ' ';
  engine.GetSymbols().currency = ",-";
}

// Every registered bank's methodologies, each once, with the detail that picks the first of two
// banks where the detail picks one.
struct PagesMethodology {
  std::uint32_t code;
  std::uint32_t detail;
  std::string name;
};

std::vector<PagesMethodology> RegisteredMethodologies() {
  std::vector<PagesMethodology> methodologies;
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& entry : bank->methodologies)
      if (FindBankMethodology(entry.code) == &entry)
        methodologies.push_back({entry.code, entry.detailFlags[0] ? 1u : 0u,
                                 std::string(bank->id) + " " + std::to_string(entry.code)});
  EXPECT_FALSE(methodologies.empty()) << "the test program registers the banks";
  return methodologies;
}

// The report's pages with the header and footer a bank wants: the appraisal number above, the
// page number between dashes below.
class ReportPagesTest : public testing::Test {
 protected:
  ReportPagesTest() {
    LoadShippedTemplateSet(engine, dir);
    OptionGroup(ogUser)->SetString("Vypracoval", "Ing. Jan Novák"_cp);
    const std::string footer = RtfText(R"(-{\field{\*\fldinst PAGE}{\fldrslt 1}}-)");
    SetPageOption("FooterFirst", footer);
    SetPageOption("FooterAll", footer);
    SetPageOption("HeaderFirst", RtfText(R"(Posudek \'e8. <CISLO_POSUDKU>)"));
    SetPageOption("HeaderAll", RtfText(R"(Posudek \'e8. <CISLO_POSUDKU>)"));
  }

  ~ReportPagesTest() override { FreeOptions(); }

  // A new appraisal as "Nový odhad" makes it and its window leaves it when only the number is
  // typed: the identification of the starting methodology with the deed it starts with, still
  // without number in the placeholder place, the kind of property and an empty object on each
  // page of a valuation approach.
  static void FillTitle(TKXReview& review) {
    TKXDataObject& root = review.GetRootData();
    root.SetDword("Titulni strana.Metodika", StartingMethodology());
    UseIdentificationOf(review, StartingMethodology());
    root.SetString("Titulni strana.Cislo odhadu", "42/2026");
    root.SetWord("Titulni strana.Typ nemovitosti", 11);
    root.SetDword("Titulni strana.Typ stavby", 1);
    for (const char* section : {"SG_OBJEKTY", "SG_POZEMKY", "SG_POROVNANI", "SG_VYNOSY"})
      reviewtest::AddObject(review, review.GetMethodology()->FindSection(section), false, "");
  }

  // The identification the methodology gives a new appraisal, as choosing it on the title page
  // does: the functional unit's, or the identification by deeds with its first deed, still
  // without number in the placeholder place.
  static void UseIdentificationOf(TKXReview& review, std::uint32_t methodology) {
    const TBankSending* send = MethodologySendInfo(std::int16_t(methodology));
    ApplyMethodologyIdentificationMode(*review.GetRootData().GetDataObject("Listy vlastnictvi"),
                                       send && send->deedListsPerState);
  }

  // A family house owned by spouses, on two parcels, valued by the cost, land, comparison and
  // yield methods, with its findings, risks and the banks' supervision values.
  void FillFamilyHouse(TKXReview& review) {
    TKXDataObject& root = review.GetRootData();
    FillFamilyHouseTitlePage(root);
    FillDeed(root);
    FillFindings(root);
    AddHouse(review);
    AddLand(review);
    AddComparison(review);
    AddYield(review);
    root.SetDouble("Rekapitulace.Obvykla cena SS", 8400000);
    root.SetString("SupervizeHB.Cislo supervize", "S-17/2026");
    root.SetString("SupervizeHB.Klient.Jmeno", "Petr");
    root.SetString("SupervizeHB.Klient.Prijmeni", "Svoboda");
    root.SetDouble("SupervizeHB.Zastavni hodnota stavajici", 7900000);
  }

  static void FillDeed(TKXDataObject& root) {
    TKXDataObject& deeds = *root.GetDataObject("Listy vlastnictvi");
    // A place of the identification's own that differs from the deed's: with the deeds in
    // several areas the identification frame hides it, so no report names it.
    deeds.SetDword("KU code", 610372);
    deeds.SetString("KU TXT", PagesCzech("Veveří"));
    deeds.SetString("Obec TXT", "Brno");
    deeds.SetString("Okres TXT", PagesCzech("Brno-město"));
    deeds.SetString("Kraj TXT", PagesCzech("Jihomoravský"));
    TKXDataClassObject& deed = AppendShippedRecord(deeds, "Listy vlastnictvi");
    deed.SetString("Nazev", "1234");
    deed.SetString("KU TXT", "Vinohrady");
    deed.SetDword("KU code", 727415);
    deed.SetString("Obec TXT", "Praha");
    deed.SetString("Okres TXT", PagesCzech("Hlavní město Praha"));
    deed.SetString("Kraj TXT", PagesCzech("Hlavní město Praha"));
    const struct {
      std::uint32_t index;
      std::uint32_t numbering;
      const char* stem;
      const char* kind;
      std::uint32_t area;
    } parcels[] = {{1, 0, "815", "zastavěná plocha a nádvoří", 180}, {2, 1, "816", "zahrada", 432}};
    for (const auto& p : parcels) {
      TKXDataClassObject& parcel = AppendShippedRecord(deed, "Pozemky");
      parcel.SetDword("Index", p.index);
      parcel.SetDword("CislovaniCode", p.numbering);
      parcel.SetString("PCKmen", p.stem);
      parcel.SetString("DruhPozemku", PagesCzech(p.kind));
      parcel.SetDword("Vymera", p.area);
      parcel.SetBool("IsUsed", true);
    }
    TKXDataClassObject& building = AppendShippedRecord(deed, "Stavby");
    building.SetDword("Index", 7);
    building.SetString("TypStavby", PagesCzech("rodinný dům"));
    building.SetDword("TypStavbyCode", 0);
    building.SetString("CP", "12");
    building.SetBool("IsUsed", true);
    TKXDataObject& link = AppendShippedRecord(deeds, "Vazby");
    link.SetDword("IdxStavba", 7);
    link.SetDword("IdxParcela", 1);
    // Spouses in joint ownership typed by hand without a joint name, as the owner dialog keeps
    // them.
    TKXDataClassObject& spouses = AppendShippedRecord(deed, "Vlastnici");
    spouses.SetBool("IsManual", true);
    spouses.SetDword("TypVlastnictviCode", 2);
    spouses.SetString("TypVlastnictvi", "SJM");
    spouses.SetString("Vlastnik.Jmeno", "Jan");
    spouses.SetString("Vlastnik.Prijmeni", PagesCzech("Dvořák"));
    spouses.SetString("Vlastnik 2.Jmeno", "Eva");
    spouses.SetString("Vlastnik 2.Prijmeni", PagesCzech("Dvořáková"));
    for (const char* spouse : {"Vlastnik", "Vlastnik 2"}) {
      spouses.SetString((std::string(spouse) + ".Ulice").c_str(), PagesCzech("Dlouhá"));
      spouses.SetString((std::string(spouse) + ".CP").c_str(), "12");
      spouses.SetString((std::string(spouse) + ".Mesto").c_str(), "Praha");
    }
    spouses.SetQword("Podil 1", 1);
    spouses.SetQword("Podil 2", 1);
    ComposeOwnerTexts(spouses);
  }

  static void FillFindings(TKXDataObject& root) {
    PagesRichText(root, "Nalez.Mistopis TXT", "Dům stojí v klidné ulici u parku.");
    PagesRichText(root, "Nalez.Celkovy popis TXT", "Podsklepený dům se dvěma nadzemními podlažími.");
    PagesRichText(root, "Analyza trhu", "Nabídka rodinných domů v lokalitě je stabilní.");
    // Reached from the public road over the garden parcel.
    root.SetDword("Nalez.Druh pristupu", 1);
    TKXDataObject& access = AppendShippedRecord(*root.GetDataObject("Nalez"), "Pristupove pozemky");
    access.SetString("Parcelni cislo", "816");
  }

  // 968 m3 at 6 500 Kč/m3 with 47 % wear, standing as building 7 of the deed.
  static void AddHouse(TKXReview& review) {
    TKXObject* house = reviewtest::AddObject(review, review.GetMethodology()->FindSection("SG_OBJEKTY"), false,
                                             PagesCzech("Rodinný dům č. p. 12").c_str());
    TKXDataClassObject& data = house->GetMethod(0)->GetData();
    data.SetDword("IdxStavbaLV", 7);
    data.SetByte("Jednotka typ", 2);
    AppendShippedRecord(data, "OP").SetExpression("OP", TKXExpression("968"));
    data.SetDouble("Jednotkova cena", 6500);
    data.SetDouble("Opotrebeni.Opotrebeni", 47);
    data.SetByte("Opotrebeni.Opotrebeni typ", 0);
  }

  // Both parcels at 2 500 Kč/m2, with two comparable parcels whose coefficients make 0,945 and
  // 1,05 as the comparable-parcel sheet sets them.
  static void AddLand(TKXReview& review) {
    TKXObject* land = reviewtest::AddObject(review, review.GetMethodology()->FindSection("SG_POZEMKY"), false, "Pozemky");
    TKXDataClassObject& data = land->GetMethod(0)->GetData();
    for (const auto& [number, area] : {std::pair{"st. 815", 180.0}, std::pair{"816", 432.0}}) {
      TKXDataClassObject& parcel = AppendShippedRecord(data, "Pozemky");
      parcel.SetString("Parcelni cislo.PC", number);
      parcel.SetString("Katastralni uzemi", "Vinohrady");
      parcel.SetDouble("Rozloha", area);
      parcel.SetDouble("Jednotkova cena", 2500);
    }
    const struct {
      const char* name;
      double price;
      double area;
      double krc;
      double kmp;
    } comparables[] = {{"Pozemek Strašnice", 1680000, 600, 0.9, 1.05}, {"Pozemek Záběhlice", 1330000, 500, 1.05, 1.0}};
    for (const auto& c : comparables) {
      TKXDataClassObject& comparable = AppendShippedRecord(data, "Porov_pozemky");
      comparable.SetString("Nazev", PagesCzech(c.name));
      comparable.SetBool("Pouzit", true);
      comparable.SetDouble("Realiz_cena", c.price);
      ComparableParcelChanged(comparable, kComparablePriceColumn);
      comparable.SetDouble("Vymera", c.area);
      ComparableParcelChanged(comparable, kComparableAreaColumn);
      comparable.SetDouble("KRC", c.krc);
      ComparableParcelChanged(comparable, kComparableFirstCoefficientColumn);
      comparable.SetDouble("KMP", c.kmp);
      ComparableParcelChanged(comparable, kComparableFirstCoefficientColumn + 1);
    }
    TKXDataClassObject detail;
    land->GetMethod(0)->Compute(&detail);
  }

  // Three comparable houses, each with two coefficients whose product the comparable window
  // keeps as its total.
  static void AddComparison(TKXReview& review) {
    TKXObject* object = reviewtest::AddObject(review, review.GetMethodology()->FindSection("SG_POROVNANI"), false,
                                              PagesCzech("Rodinný dům").c_str());
    TKXDataClassObject& data = object->GetMethod(0)->GetData();
    data.SetDouble("Plocha", 221);
    data.SetBool("Plochy automaticky", false);
    // Each says a word of its state, which a methodology of factors prints in place of a value.
    AppendComparableHouse(data, "RD Praha 10", 11500000, 230, {{"Poloha", 1.05}, {"Stav", 0.95, "před rekonstrukcí"}});
    AppendComparableHouse(data, "RD Praha 3", 12400000, 215, {{"Poloha", 0.95}, {"Stav", 0.9, "původní"}});
    AppendComparableHouse(data, "RD Praha 2", 10900000, 205, {{"Poloha", 1.0}, {"Stav", 1.02, "novostavba"}});
  }

  // 600 000 Kč a year, fully let, capitalised at 5 %.
  static void AddYield(TKXReview& review) {
    TKXObject* object = reviewtest::AddObject(review, review.GetMethodology()->FindSection("SG_VYNOSY"), false,
                                              PagesCzech("Pronájem domu").c_str());
    TKXDataClassObject& data = object->GetMethod(0)->GetData();
    TKXDataClassObject& row = AppendShippedRecord(data, "Vynosy");
    row.SetString("Nazev", PagesCzech("Celý dům"));
    row.SetDouble("Hodnota", 600000);
    data.SetDouble("Procento pronajmuti", 100);
    data.SetDouble("Urok", 5);
  }

  struct Printed {
    std::vector<PrintedParagraph> paragraphs;
    std::vector<int> blankPages;
    int pageCount = 0;
    QString pagesText;
  };

  // The report of a new appraisal switched to the methodology.
  Printed PrintNew(TKXReview& review, const PagesMethodology& methodology) {
    UseIdentificationOf(review, methodology.code);
    return Print(review, methodology);
  }

  // The report of the appraisal under the methodology, laid out into its pages.
  Printed Print(TKXReview& review, const PagesMethodology& methodology) {
    review.GetRootData().SetDword("Titulni strana.Metodika", methodology.code);
    review.GetRootData().SetDword("Titulni strana.MetodikaDetail", methodology.detail);
    TReportGenerator generator(engine, PagesSymbols);
    PagesSymbols(engine);
    const TReportText report = generator.GenerateReviewReport(review);
    Printed printed;
    if (!report.Text) return printed;
    const TWPHeaderFooters none;
    const TWPPaginator pages(report.Text->Document(), report.HeaderFooters ? *report.HeaderFooters : none);
    printed.paragraphs = PrintedParagraphs(report.Text->Document());
    printed.blankPages = BlankPages(pages);
    printed.pageCount = pages.PageCount();
    for (int page = 0; page < pages.PageCount(); ++page) printed.pagesText += pages.PageText(page) + "\n\f\n";
    return printed;
  }

  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  TKXMReview* methodology = BuildAllBankReview();
};

// A page that holds nothing but its header and footer is blank, however many lines the header
// takes.
TEST(PrintedPageChecksTest, ABlankPageIsFoundWhateverTheHeadersHeight) {
  TWPRichText text;
  text.SetRtfText(RtfText(R"(\pard Strana jedna\par\page\par\page\pard Strana tři\par)"));
  for (const char* header : {R"(Posudek\par)", R"(Posudek\par Znalecká kancelář\par Dlouhá 12\par)"}) {
    SCOPED_TRACE(header);
    TWPHeaderFooters decorations;
    decorations.Assign(wpIsHeader, wpraOnAllPages, RtfText(header));
    decorations.Assign(wpIsFooter, wpraOnAllPages, RtfText(R"(-1-\par)"));
    const TWPPaginator pages(text.Document(), decorations);
    ASSERT_EQ(pages.PageCount(), 3);
    EXPECT_EQ(BlankPages(pages), std::vector<int>{2});
  }
}

std::string Listed(const std::vector<int>& pages) {
  std::string text;
  for (const int page : pages) text += std::to_string(page) + " ";
  return text;
}

// The paragraphs that follow the identification's heading "Vlastníci", up to the next heading.
QString IdentificationOwners(const std::vector<PrintedParagraph>& paragraphs) {
  QString owners;
  const auto heading = std::find_if(paragraphs.begin(), paragraphs.end(), [](const PrintedParagraph& p) {
    return p.heading && p.text == QStringLiteral("Vlastníci");
  });
  for (auto it = heading == paragraphs.end() ? heading : heading + 1; it != paragraphs.end() && !it->heading; ++it)
    owners += it->text + "\n";
  return owners;
}

bool NamesPerson(const QString& text, const char* first, const char* last) {
  const QString a = QString::fromUtf8(first), b = QString::fromUtf8(last);
  return text.contains(a + " " + b) || text.contains(b + " " + a);
}

// No page of either report holds nothing but its header and footer, and no heading or lead-in
// stands with nothing of its own after it.
TEST_F(ReportPagesTest, NoBlankPageNoEmptyHeadingOrLeadIn) {
  TKXReview filled{methodology};
  FillFamilyHouse(filled);
  TKXReview empty{methodology};
  FillTitle(empty);
  for (const PagesMethodology& m : RegisteredMethodologies()) {
    for (TKXReview* review : {&filled, &empty}) {
      SCOPED_TRACE(m.name + (review == &filled ? ", filled" : ", nearly empty"));
      const Printed printed = review == &empty ? PrintNew(empty, m) : Print(filled, m);
      ASSERT_GT(printed.pageCount, 0);
      EXPECT_TRUE(printed.blankPages.empty())
          << "blank pages " << Listed(printed.blankPages) << "\n" << printed.pagesText.toStdString();
      const QStringList empties = EmptyHeadingsAndLeadIns(printed.paragraphs);
      EXPECT_TRUE(empties.isEmpty()) << empties.join('\n').toStdString() << "\n" << printed.pagesText.toStdString();
    }
  }
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
}

// No report prints the placeholder place a new identification and deed start in, nor the
// identification's own place where the deeds lie in several areas; the filled report names the
// deed's area, and no line leaves a part empty between its commas (an owner without a name).
TEST_F(ReportPagesTest, NoPlaceholderPlaceAndNoPartLeftEmpty) {
  TKXReview filled{methodology};
  FillFamilyHouse(filled);
  TKXReview empty{methodology};
  FillTitle(empty);
  const QStringList placeholders = {QStringLiteral("Běchovice"), QStringLiteral("601527"), QStringLiteral("Hl.m.Praha")};
  for (const PagesMethodology& m : RegisteredMethodologies()) {
    for (TKXReview* review : {&filled, &empty}) {
      SCOPED_TRACE(m.name + (review == &filled ? ", filled" : ", nearly empty"));
      const Printed printed = review == &empty ? PrintNew(empty, m) : Print(filled, m);
      ASSERT_FALSE(printed.pagesText.trimmed().isEmpty());
      QStringList unchosen = placeholders;
      unchosen << (review == &filled ? QStringLiteral("Veveří") : QStringLiteral("Praha"));
      for (const QString& place : unchosen)
        EXPECT_FALSE(printed.pagesText.contains(place)) << place.toStdString() << "\n" << printed.pagesText.toStdString();
      const QStringList parts = PartsLeftEmpty(printed.paragraphs);
      EXPECT_TRUE(parts.isEmpty()) << parts.join('\n').toStdString();
    }
  }
}

// A nearly empty appraisal whose deed's area came from a lexicon without population states no
// risk, population, demographic trend or access as found: nothing was entered of them.
TEST_F(ReportPagesTest, NothingPrintsAsFoundThatWasNeverEntered) {
  TKXReview empty{methodology};
  FillTitle(empty);
  TKXDataObject& deeds = *empty.GetRootData().GetDataObject("Listy vlastnictvi");
  // What the area's choice leaves when the lexicon gives no population.
  deeds.SetDword("Pocet obyvatel", 0);
  deeds.SetDword("Demograficky vyvoj", 1);
  deeds.SetString("Demograficky vyvoj txt", "stagnace");
  for (const PagesMethodology& m : RegisteredMethodologies()) {
    SCOPED_TRACE(m.name);
    const QString pages = PrintNew(empty, m).pagesText;
    ASSERT_FALSE(pages.trimmed().isEmpty());
    for (const char* claim : {"nebyla zjištěna", "je řádně zapsána", "není situována", "Demografický vývoj",
                              "Počet obyvatel", "je zajištěn", "Průkaz nebyl zajištěn"})
      EXPECT_FALSE(pages.contains(QString::fromUtf8(claim))) << claim << "\n" << pages.toStdString();
  }
}

// The filled report names both spouses among the owners of the identification, and the title
// lists their joint property by the name composed from theirs; each printed coefficient times
// the printed unit price is the printed adjusted price, the printed factors making the printed
// coefficient.
TEST_F(ReportPagesTest, OwnersAndCoefficientsPrintAsTheAppraisalHoldsThem) {
  TKXReview filled{methodology};
  FillFamilyHouse(filled);
  int jointNamed = 0;
  for (const PagesMethodology& m : RegisteredMethodologies()) {
    SCOPED_TRACE(m.name);
    const Printed printed = Print(filled, m);
    const QString owners = IdentificationOwners(printed.paragraphs);
    // The title lists that name the joint property name the spouses typed by hand.
    if (printed.pagesText.contains(QStringLiteral("SJ, "))) {
      ++jointNamed;
      EXPECT_TRUE(printed.pagesText.contains(QStringLiteral("SJ, SJM Dvořák Jan a Dvořáková Eva")))
          << printed.pagesText.toStdString();
    }
    EXPECT_TRUE(NamesPerson(owners, "Jan", "Dvořák") && NamesPerson(owners, "Eva", "Dvořáková"))
        << "owners: " << owners.toStdString();
    const std::vector<CoefficientRow> rows = CoefficientRows(printed.paragraphs);
    // The houses' and the parcels' comparables.
    EXPECT_EQ(rows.size(), 5u) << printed.pagesText.toStdString();
    // Each of the five comparables' factors are compared, but those of the factor mode, printed
    // without their values; the parcels' always are.
    const ComparedChecks factors = WrongFactorProducts(printed.paragraphs);
    EXPECT_EQ(factors.compared + factors.factorMode, 5) << printed.pagesText.toStdString();
    EXPECT_GE(factors.compared, 2) << printed.pagesText.toStdString();
    const QStringList wrong = WrongProducts(rows) + factors.wrong;
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
  }
  EXPECT_GT(jointNamed, 0) << "no title list names the joint property";
}

}  // namespace
