#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/TemplateSet.h"
#include "program/reportoutput/WindowlessReportHost.h"

#include "MessageSink.h"
#include "ShippedTemplateSet.h"
#include "ReportOutputTesting.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/records/ReviewObjectsSync.h"
#include "appraisal/sections/title/DeedListsEmptying.h"
#include "appraisal/sections/title/MethodologyChange.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The print options' signs as the program sets them: decimal comma and the whole amount's ",-".
void ShippedReportSymbols(TKXReporter& engine) {
  engine.GetSymbols().decimalSeparator = ',';
  engine.GetSymbols().thousandsSeparator = ' ';
  engine.GetSymbols().currency = ",-";
}

void SetRichText(TKXDataObject& record, const char* path, const char* text) {
  record.GetRichText(path)->GetRtfText()->SetRtf(
      "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0 " + cp1250::FromUtf8(text) + "\\par}");
}

TKXDataClassObject& Append(TKXDataObject& owner, const char* list) { return AppendShippedRecord(owner, list); }

// The records of a list, in order.
std::vector<TKXDataObject*> Rows(TKXDataObject& owner, const char* list) {
  std::vector<TKXDataObject*> rows;
  TKXList* items = owner.GetList(list);
  for (std::uint32_t i = 0; items && i < items->GetCount(); ++i)
    rows.push_back(static_cast<TKXDataObject*>(items->GetItem(i)->GetInternalData()));
  return rows;
}

std::string Czech(const char* utf8) { return cp1250::FromUtf8(utf8); }

// A family house of the general methodology as a bank wants it valued: title page, a title
// deed with its parcel, building and owner, the findings' texts, the house by the cost method
// with its floors, the land with its parcel, a comparison with three comparables, the rent
// by the yield method and the determined usual price. The report comes from the program's own
// templates.
class ShippedReportTest : public testing::Test {
 protected:
  ShippedReportTest() {
    LoadShippedTemplateSet(engine, dir);
    OptionGroup(ogUser)->SetString("Vypracoval", "Ing. Jan Novák"_cp);
    FillTitlePage();
  }

  ~ShippedReportTest() override { FreeOptions(); }

  TKXDataClassObject& Root() { return review.GetRootData(); }

  TKXObject* AddObject(const char* section, bool future, const char* name) {
    return reviewtest::AddObject(review, methodology->FindSection(section), future, Czech(name).c_str());
  }

  void FillTitlePage() { FillFamilyHouseTitlePage(Root()); }

  void FillIdentification() {
    TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
    TKXDataClassObject& deed = Append(deeds, "Listy vlastnictvi");
    deed.SetString("Nazev", "1234");
    deed.SetString("KU TXT", "Vinohrady");
    deed.SetString("Obec TXT", "Praha");
    TKXDataClassObject& parcel = Append(deed, "Pozemky");
    parcel.SetString("PCKmen", "815");
    parcel.SetString("PCPoddeleni", "2");
    parcel.SetString("DruhPozemku", Czech("zastavěná plocha a nádvoří"));
    parcel.SetDword("Vymera", 612);
    parcel.SetBool("IsUsed", true);
    TKXDataClassObject& building = Append(deed, "Stavby");
    building.SetString("TypStavby", Czech("rodinný dům"));
    building.SetString("CP", "12");
    TKXDataClassObject& owner = Append(deed, "Vlastnici");
    owner.SetString("Vlastnik.Jmeno", "Jan");
    owner.SetString("Vlastnik.Prijmeni", Czech("Dvořák"));
    owner.SetString("Nazev", Czech("Dvořák Jan"));
    owner.SetString("Podil", "1/1");
  }

  void FillFindings() {
    SetRichText(Root(), "Nalez.Mistopis TXT", "Dům stojí v klidné ulici u parku.");
    SetRichText(Root(), "Nalez.Celkovy popis TXT", "Podsklepený dům se dvěma nadzemními podlažími.");
    SetRichText(Root(), "Analyza trhu", "Nabídka rodinných domů v lokalitě je stabilní.");
    SetRichText(Root(), "Metody oceneni", "Dům je oceněn nákladovým, porovnávacím a výnosovým přístupem.");
  }

  // 968 m3 at 6 500 Kč/m3 with 47 % wear: 3 334 760 Kč.
  TKXObject* AddHouse(bool future, const char* name) {
    TKXObject* house = AddObject("SG_OBJEKTY", future, name);
    TKXDataClassObject& data = house->GetMethod(0)->GetData();
    data.SetByte("Jednotka typ", 2);
    Append(data, "OP").SetExpression("OP", TKXExpression("968"));
    data.SetDouble("Jednotkova cena", 6500);
    data.SetDouble("Opotrebeni.Opotrebeni", 47);
    data.SetByte("Opotrebeni.Opotrebeni typ", 0);
    data.SetByte("IsGaraz", 0);
    for (const char* floorName : {"1. PP", "1. NP", "2. NP"}) {
      TKXDataClassObject& floor = Append(data, "Podlazi");
      floor.SetString("Nazev", floorName);
      floor.SetExpression("Plocha", TKXExpression("110,5"));
      floor.SetDouble("Vyska", 2.9);
      // The rooms' counted area of the floor, as the rooms form sums it.
      if (std::string(floorName) == "1. NP") floor.SetDouble("UPlocha", 55);
    }
    return house;
  }

  TKXObject* AddLand() {
    TKXObject* land = AddObject("SG_POZEMKY", false, "Pozemky");
    TKXDataClassObject& data = land->GetMethod(0)->GetData();
    TKXDataClassObject& parcel = Append(data, "Pozemky");
    parcel.SetString("Parcelni cislo.PC", "815/2");
    parcel.SetString("Katastralni uzemi", "Vinohrady");
    parcel.SetDouble("Rozloha", 612);
    parcel.SetDouble("Jednotkova cena", 2500);
    return land;
  }

  TKXDataClassObject& AddComparison() {
    TKXDataClassObject& data = AddObject("SG_POROVNANI", false, "Rodinný dům")->GetMethod(0)->GetData();
    data.SetDouble("Plocha", 221);
    data.SetBool("Plochy automaticky", false);
    AppendComparableHouse(data, "RD Praha 10", 11500000, 230, {{"Poloha", 1.05}});
    AppendComparableHouse(data, "RD Praha 3", 12400000, 215, {{"Poloha", 0.95}});
    AppendComparableHouse(data, "RD Praha 2", 10900000, 205, {{"Poloha", 1.0}});
    return data;
  }

  // 600 000 Kč a year, fully let, 1 % of the house's reproduction price for maintenance,
  // capitalised at 5 %.
  void AddYield() {
    TKXDataClassObject& data = AddObject("SG_VYNOSY", false, "Pronájem bytu")->GetMethod(0)->GetData();
    TKXDataClassObject& row = Append(data, "Vynosy");
    row.SetString("Nazev", Czech("Celý dům"));
    row.SetDouble("Hodnota", 600000);
    data.SetDouble("Procento pronajmuti", 100);
    data.SetDouble("Urok", 5);
    data.SetDouble("Udrzba P", 1);
  }

  void FillFamilyHouse() {
    FillIdentification();
    FillFindings();
    AddHouse(false, "Rodinný dům č. p. 12");
    AddLand();
    AddComparison();
    AddYield();
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 11750000);
    TKXDataClassObject& condition = Append(*Root().GetDataObject("Rekapitulace"), "Vhodnost zastavy");
    condition.SetString("Nazev podminky", Czech("Pojištění"));
    SetRichText(condition, "Finalni zneni", "Nemovitá věc bude pojištěna ve prospěch banky.");
  }

  // A family house of the methodology with one title deed, numbered 2107, in another appraisal.
  static TKXDataClassObject& AddTypedDeed(TKXReview& typed, std::uint32_t methodologyCode) {
    TKXDataObject& root = typed.GetRootData();
    root.SetDword("Titulni strana.Metodika", methodologyCode);
    root.SetWord("Titulni strana.Typ nemovitosti", 11);
    TKXDataClassObject& deed = Append(*root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
    deed.SetString("Nazev", "2107");
    return deed;
  }

  // The report read back from its RTF by the program's own reader.
  std::string ReportText() { return ReportTextOf(review); }

  std::string ReportTextOf(TKXReview& appraisal) {
    TReportGenerator generator(engine, ShippedReportSymbols);
    ShippedReportSymbols(engine);
    return ReportReadBack(generator.GenerateReviewReport(appraisal));
  }

  // The report printed to PDF with the page options a bank wants: the appraisal number in the
  // header, "strana X z Y" in the footer of every page.
  std::string ReportPdf() {
    const std::string footer = RtfText(R"(strana {\field{\*\fldinst PAGE}{\fldrslt 1}} z {\field{\*\fldinst NUMPAGES}{\fldrslt 1}})");
    SetPageOption("FooterFirst", footer);
    SetPageOption("FooterAll", footer);
    SetPageOption("HeaderAll", RtfText(R"(Posudek \'e8. <CISLO_POSUDKU>)"));
    TReportGenerator generator(engine, ShippedReportSymbols);
    TWindowlessReportHost host(generator);
    TReportOutput output(host);
    if (!output.CreatePdf(&review, true, dir.File("odhad.pos"), true)) return {};
    return dir.File("odhad.pdf");
  }

  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  TKXMReview* methodology = BuildAllBankReview();
  TKXReview review{methodology};
};

// Each expected text is found after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const std::string& item : expected) {
    const std::size_t found = text.find(item, at);
    ASSERT_NE(found, std::string::npos) << "missing after position " << at << ": " << item << "\n" << text;
    at = found + item.size();
  }
}

// No amount of the report stands for a missing value as a zero.
void ExpectNoZeroAmount(const std::string& text) {
  const QRegularExpression zero(QStringLiteral("(^|[^0-9 ]) ?0,- Kč"), QRegularExpression::MultilineOption);
  EXPECT_FALSE(QString::fromStdString(text).contains(zero)) << text;
}

TEST_F(ShippedReportTest, FamilyHouseReportHoldsTheWholeAppraisal) {
  FillFamilyHouse();
  const std::string text = ReportText();
  ExpectInOrder(text, {
      // Title page.
      "ODHAD TRŽNÍ HODNOTY", "č. 42/2026", "Rodinný dům Dlouhá 12", "Název nemovité věci: Rodinný dům Dlouhá 12",
      "Druh nemovité věci: Rodinný dům - bez nebytových prostor", "Nemovitost: Dlouhá 12, 110 00 Praha", "Účel ocenění: zjištění tržní hodnoty pro zajištění úvěru",
      "Objednatel", "Hypoteční banka, a.s.", "Radlická 333, 150 57 Praha 5", "Klient", "Petr Svoboda",
      "Datum místního šetření: 2. 12. 2026", "Datum vyhotovení: 10. 12. 2026", "Zpracovatel: Ing. Jan Novák",
      // Identification.
      "Identifikace nemovité věci", "LV č. 1234, katastrální území Vinohrady, obec Praha", "Pozemky",
      "815/2\tzastavěná plocha a nádvoří", "612", "Stavby", "Rodinný dům č. p. 12", "Vlastníci",
      "Jan Dvořák, podíl 1/1",
      // Findings.
      "Nález", "Místopis", "Dům stojí v klidné ulici u parku.", "Celkový popis",
      "Podsklepený dům se dvěma nadzemními podlažími.", "Rizika", "Analýza trhu",
      "Nabídka rodinných domů v lokalitě je stabilní.", "Metody ocenění",
      "Dům je oceněn nákladovým, porovnávacím a výnosovým přístupem.",
      // The methods in the order of the sections, each with its inputs.
      "Ocenění nákladovou metodou", "Věcná hodnota objektu Rodinný dům č. p. 12", "Podlaží", "1. PP\t 110,50",
      "1. NP\t 110,50\t 55,00\t 2,90\n", "2. NP\t 110,50", "Obestavěný prostor: 968,00 m3", "Jednotková cena: 6 500,00 Kč", "Reprodukční cena: 6 292 000,- Kč",
      "Opotřebení: 47,00 %", "Věcná hodnota: 3 334 760,- Kč",
      "Ocenění pozemků", "815/2\tVinohrady\t 612,00\t 2 500,00\t 1 530 000,-", "Cena pozemků: 1 530 000,- Kč",
      // 11 500 000 / 230 = 50 000 Kč/m2 × 1,05; 12 400 000 / 215 = 57 674 × 0,95; 10 900 000 / 205 = 53 171.
      "Ocenění porovnávací metodou", "Plocha oceňované nemovité věci (započitatelná plocha): 221,00 m2",
      "1\tRD Praha 10\t 11 500 000,-\t 230,00\t 50 000,-\t 1,05\t 52 500,-",
      "2\tRD Praha 3\t 12 400 000,-\t 215,00\t 57 674,-\t 0,95\t 54 790,-",
      "3\tRD Praha 2\t 10 900 000,-\t 205,00\t 53 171,-\t 1,00\t 53 171,-",
      "Koeficienty srovnatelné nemovité věci č. 1 (RD Praha 10):", "Poloha: 1,05",
      "Koeficienty srovnatelné nemovité věci č. 2 (RD Praha 3):", "Poloha: 0,95",
      "Průměrná upravená jednotková cena: 53 487,- Kč", "Variační koeficient upravených jednotkových cen: 1,80 %",
      "Porovnávací hodnota: 11 823 500,- Kč",
      "Ocenění výnosovou metodou", "Celý dům\t \t \t 600 000,-", "Údržba 1,00 %: 62 920,- Kč",
      "Čistý roční výnos: 537 080,- Kč", "Míra kapitalizace: 5,00 %", "Výnosová hodnota: 10 741 600,- Kč",
      // Each approach with its objects' names; the price in figures and words.
      "Rekapitulace", "Ocenění nákladovou metodou", "Rodinný dům č. p. 12: 3 334 760,- Kč", "Ocenění pozemků",
      "Pozemky: 1 530 000,- Kč", "Ocenění porovnávací metodou", "Rodinný dům: 11 823 500,- Kč",
      "Ocenění výnosovou metodou", "Pronájem bytu: 10 741 600,- Kč", "Závěr", "Tržní hodnota činí: 11 750 000,- Kč",
      "slovy: Jedenáctmilionůsedmsetpadesáttisíc korun českých", "Podmínky vhodnosti zástavy",
      "Nemovitá věc bude pojištěna ve prospěch banky.", "Vyhotoveno dne 10. 12. 2026.", "Ing. Jan Novák",
  });
  EXPECT_EQ(text.find("Cena celkem"), std::string::npos) << "no total across approaches";
  EXPECT_EQ(text.find("Přehled jednotek"), std::string::npos) << "a family house has no unit overview";
  EXPECT_EQ(text.find("Podklady"), std::string::npos) << "no sources were listed";
  EXPECT_EQ(text.find("Znalecká doložka"), std::string::npos);
  ExpectNoZeroAmount(text);
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
}

// Every page of the printed report carries its number of the whole, every page after the
// title page the appraisal number, and no page is blank.
TEST_F(ShippedReportTest, FamilyHouseReportPrintsNumberedPages) {
  FillFamilyHouse();
  const std::string pdf = ReportPdf();
  ASSERT_FALSE(pdf.empty());
  const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
  const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)\n").match(info);
  ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
  const int count = pages.captured(1).toInt();
  EXPECT_GE(count, 3);
  for (int page = 1; page <= count; ++page) {
    SCOPED_TRACE(page);
    const QStringList lines = PdfPage(pdf, page);
    ASSERT_GE(lines.size(), 3) << "a page with more than its header and footer";
    EXPECT_EQ(lines.last(), QString("strana %1 z %2").arg(page).arg(count));
    EXPECT_EQ(lines.first(), QString::fromUtf8("Posudek č. 42/2026"));
  }
  EXPECT_EQ(PdfPage(pdf, 1)[1], QString::fromUtf8("ODHAD TRŽNÍ HODNOTY"));
  // The report ends with its signature block on its last page.
  const QStringList last = PdfPage(pdf, count);
  EXPECT_TRUE(last.contains(QString::fromUtf8("Tržní hodnota činí: 11 750 000,- Kč"))) << last.join('|').toStdString();
  EXPECT_EQ(last[last.size() - 2], "podpis");
  EXPECT_EQ(PdfPage(pdf, 2)[1], QString::fromUtf8("Identifikace nemovité věci")) << "the title page stands alone";
  // The recapitulation starts a page of its own; the methods end on the pages before it.
  int recapitulation = 0;
  for (int page = 2; page <= count && !recapitulation; ++page)
    if (PdfPage(pdf, page)[1] == QString::fromUtf8("Rekapitulace")) recapitulation = page;
  ASSERT_GT(recapitulation, 2);
  EXPECT_TRUE(PdfPage(pdf, recapitulation - 1).contains(QString::fromUtf8("Výnosová hodnota: 10 741 600,- Kč")));
  EXPECT_TRUE(PdfPage(pdf, recapitulation).contains(QString::fromUtf8("Rodinný dům č. p. 12: 3 334 760,- Kč")));
}

// However far the report runs, the signature block keeps with the closing line before it: the
// conditions of the collateral grow three lines at a time until the report takes another page,
// and the page that the growth opens holds the closing line with the signature.
TEST_F(ShippedReportTest, SignatureBlockKeepsWithTheClosingLine) {
  FillFamilyHouse();
  TKXDataObject& recapitulation = *Root().GetDataObject("Rekapitulace");
  const auto pagesOf = [](const std::string& pdf) {
    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
    return QRegularExpression("Pages: +(\\d+)\n").match(info).captured(1).toInt();
  };
  const int before = pagesOf(ReportPdf());
  ASSERT_GT(before, 0);
  int pages = before;
  for (int step = 0; step < 30 && pages == before; ++step) {
    for (int line = 0; line < 3; ++line) {
      TKXDataClassObject& condition = Append(recapitulation, "Vhodnost zastavy");
      SetRichText(condition, "Finalni zneni", "Nemovitá věc bude po dobu trvání úvěru pojištěna.");
    }
    pages = pagesOf(ReportPdf());
  }
  ASSERT_EQ(pages, before + 1) << "the report never took another page";
  const QStringList last = PdfPage(dir.File("odhad.pdf"), pages);
  EXPECT_TRUE(last.contains(QString::fromUtf8("Vyhotoveno dne 10. 12. 2026."))) << last.join('|').toStdString();
  EXPECT_EQ(last[last.size() - 2], "podpis");
}

// The heading follows what the appraisal is prepared as; an expert opinion closes with the
// expert clause.
TEST_F(ShippedReportTest, HeadingFollowsTheKindOfDocument) {
  const struct {
    std::uint8_t kind;
    const char* heading;
    const char* appraiser;
    bool clause;
  } cases[] = {
      {0, "ODHAD NHZP", "Zpracovatel: Ing. Jan Novák", false},
      {1, "ZNALECKÝ POSUDEK", "Znalec: Ing. Jan Novák", true},
      {2, "ODHAD OBVYKLÉ CENY", "Zpracovatel: Ing. Jan Novák", false},
      {3, "ODHAD TRŽNÍ HODNOTY", "Zpracovatel: Ing. Jan Novák", false},
  };
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 2450000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Root().SetByte("Titulni strana.Typ dokumentu", c.kind);
    const std::string text = ReportText();
    EXPECT_EQ(text.rfind(c.heading, 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find(c.appraiser), std::string::npos);
    EXPECT_EQ(text.find("Znalecká doložka") != std::string::npos, c.clause);
    EXPECT_NE(text.find(c.kind == 3 ? "Tržní hodnota činí: 2 450 000,- Kč" : "Obvyklá cena činí: 2 450 000,- Kč"),
              std::string::npos);
  }
}

// A reconstruction: the future state's sections, objects and price follow the present ones.
TEST_F(ShippedReportTest, FutureStateFollowsThePresentState) {
  Root().SetDword("Titulni strana.Typ stavby", 4);
  AddHouse(false, "Rodinný dům č. p. 12");
  AddHouse(true, "Dům po rekonstrukci");
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 3300000);
  Root().SetDouble("Rekapitulace.Obvykla cena BS", 5000000);
  const std::string text = ReportText();
  ExpectInOrder(text, {
      "Ocenění nákladovou metodou", "Věcná hodnota objektu Rodinný dům č. p. 12 (Současný stav)",
      "Věcná hodnota: 3 334 760,- Kč", "Budoucí stav", "Ocenění nákladovou metodou (budoucí stav)",
      "Věcná hodnota objektu Dům po rekonstrukci (Budoucí stav)", "Věcná hodnota: 3 334 760,- Kč", "Rekapitulace",
      "Rodinný dům č. p. 12: 3 334 760,- Kč", "Ocenění nákladovou metodou (budoucí stav)",
      "Dům po rekonstrukci: 3 334 760,- Kč", "Závěr", "Tržní hodnota v současném stavu činí: 3 300 000,- Kč",
      "slovy: Třimilionytřistatisíc korun českých", "Tržní hodnota v budoucím stavu činí: 5 000 000,- Kč",
      "slovy: Pětmilionů korun českých",
  });
  EXPECT_EQ(text.find("Cena celkem"), std::string::npos);
  ExpectNoZeroAmount(text);
}

// An apartment building's units entered by hand, with their counted areas, prices and totals.
TEST_F(ShippedReportTest, ApartmentBuildingPrintsItsUnitOverview) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 71);
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  overview.SetDword("Typ seznamu jednotek", 2);
  const struct {
    const char* number;
    const char* floor;
    const char* layout;
    double area;
    double price;
  } units[] = {{"12/1", "1. NP", "2+kk", 48.5, 4100000}, {"12/2", "2. NP", "3+1", 72.25, 5600000},
               {"12/3", "3. NP", "1+kk", 31, 2750000}};
  for (const auto& u : units) {
    TKXDataClassObject& unit = Append(overview, "Jednotky");
    unit.SetString("Cislo jednotky", u.number);
    unit.SetString("Podlazi txt", u.floor);
    unit.SetString("Dispozice txt", u.layout);
    unit.SetDouble("Zapocitatelna plocha", u.area);
    unit.SetDouble("Cena celkem", u.price);
  }
  const std::string text = ReportText();
  ExpectInOrder(text, {
      "Přehled jednotek bytového domu", "Jednotka\tPodlaží\tDispozice", "12/1\t1. NP\t2+kk\t 48,50\t 4 100 000,-",
      "12/2\t2. NP\t3+1\t 72,25\t 5 600 000,-", "12/3\t3. NP\t1+kk\t 31,00\t 2 750 000,-",
      "Celkem\t\t\t 151,75\t 12 450 000,-",
  });
  EXPECT_EQ(text.find("Přehled jednotek bytového domu (budoucí stav)"), std::string::npos);
}

// A photo file of the given size in the test's folder.
std::string PhotoFile(TempDir& dir, const char* name, int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(QColor(90, 140, 60));
  const std::string path = dir.File(name);
  picture.save(QString::fromStdString(path), "PNG");
  return path;
}

// The attachments used in the report print from a page of their own: photo pages in their
// layout with the captions, text pages with their text; an attachment not used prints nothing.
TEST_F(ShippedReportTest, PhotoPagesPrintTheirPicturesWithCaptions) {
  TKXDataObject& documents = *Root().GetDataObject("Podklady");
  TKXDataClassObject& photos = Append(documents, "Podklady");
  photos.SetString("Text", "Fotodokumentace");
  photos.SetBool("Příloha"_cp, true);
  TKXDataClassObject& single = Append(photos, "Soubory");
  single.SetByte("Druh podkladu", 1);
  single.GetFile("Soubor1")->LoadFile(PhotoFile(dir, "ulice.png", 1600, 1200));
  single.SetString("Popis1", "Pohled z ulice");
  TKXDataClassObject& pair = Append(photos, "Soubory");
  pair.SetByte("Druh podkladu", 2);
  pair.GetFile("Soubor1")->LoadFile(PhotoFile(dir, "zahrada.png", 800, 600));
  pair.SetString("Popis1", "Zahrada");
  pair.GetFile("Soubor2")->LoadFile(PhotoFile(dir, "dvur.png", 600, 800));
  pair.SetString("Popis2", Czech("Dvůr"));
  TKXDataClassObject& textPage = Append(photos, "Soubory");
  textPage.SetByte("Druh podkladu", 50);
  SetRichText(textPage, "Text", "Snímek katastrální mapy je přiložen zvlášť.");
  TKXDataClassObject& contract = Append(documents, "Podklady");
  contract.SetString("Text", Czech("Smlouva o smlouvě budoucí"));
  contract.SetBool("Příloha"_cp, false);
  Append(contract, "Soubory").SetByte("Druh podkladu", 50);

  const std::string text = ReportText();
  ExpectInOrder(text, {"Podklady", "Fotodokumentace", "Smlouva o smlouvě budoucí", "Závěr", "Fotodokumentace",
                       "Pohled z ulice", "Zahrada", "Dvůr", "Snímek katastrální mapy je přiložen zvlášť."});
  EXPECT_EQ(text.find("Smlouva", text.find("Pohled z ulice")), std::string::npos) << "an attachment not used";

  const std::string pdf = ReportPdf();
  ASSERT_FALSE(pdf.empty());
  const QString images = RunTool("pdfimages", {"-list", QString::fromStdString(pdf)});
  const QStringList rows = images.split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_EQ(rows.size(), 3) << images.toStdString();
  const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
  const int count = QRegularExpression("Pages: +(\\d+)\n").match(info).captured(1).toInt();
  // The three pages of the attachment are the report's last three, each with its own content.
  const QStringList first = PdfPage(pdf, count - 2);
  EXPECT_TRUE(first.contains("Fotodokumentace") && first.contains("Pohled z ulice")) << first.join('|').toStdString();
  const QStringList second = PdfPage(pdf, count - 1);
  EXPECT_TRUE(second.contains("Zahrada") && second.contains(QString::fromUtf8("Dvůr"))) << second.join('|').toStdString();
  EXPECT_TRUE(PdfPage(pdf, count).join(' ').contains(QString::fromUtf8("přiložen zvlášť")));
  // Each picture fits its page: the first is scaled into the width of the text.
  for (const QString& row : rows) {
    const QStringList columns = row.simplified().split(' ');
    EXPECT_EQ(columns[2], "image") << row.toStdString();
  }
}

// A comparable page prints the card of the comparable it names in the appraisal's comparison.
TEST_F(ShippedReportTest, ComparablePagesPrintTheComparablesCard) {
  TKXDataObject* comparable = Rows(AddComparison(), "Seznam").front();
  comparable->SetBool("IsDPN", true);
  comparable->SetDword("NemovitostId", 77);
  comparable->SetString("Lokalita", Czech("Praha 10 - Strašnice"));
  TKXDataClassObject& cards = Append(*Root().GetDataObject("Podklady"), "Podklady");
  cards.SetString("Text", Czech("Srovnatelné nemovitosti"));
  cards.SetBool("Příloha"_cp, true);
  TKXDataClassObject& card = Append(cards, "Soubory");
  card.SetByte("Druh podkladu", 61);
  card.SetBool("IsDPN", true);
  card.SetDword("IdDPN", 77);
  const std::string text = ReportText();
  ExpectInOrder(text, {"Závěr", "Srovnatelné nemovitosti", "Srovnatelná nemovitá věc RD Praha 10",
                       "Lokalita: Praha 10 - Strašnice", "Plocha: 230,00 m2", "Cena: 11 500 000,- Kč",
                       "Jednotková cena: 50 000,- Kč/m2", "Upravená jednotková cena: 52 500,- Kč/m2 (koeficient 1,05)"});
}

// Agricultural land prints its parcels with their kind, soil unit and area.
TEST_F(ShippedReportTest, AgriculturalLandPrintsItsParcels) {
  TKXDataClassObject& data = AddObject("SG_ORNA_PUDA", false, "Pole za domem")->GetMethod(0)->GetData();
  TKXDataClassObject& parcel = Append(data, "Pozemky");
  parcel.SetString("PCKmen", "901");
  parcel.SetString("PCPoddeleni", "3");
  parcel.SetString("DruhPozemku", Czech("orná půda"));
  parcel.SetDword("BPEJ", 52501);
  parcel.SetDword("Vymera", 12000);
  const std::string text = ReportText();
  ExpectInOrder(text, {"Ocenění orné půdy", "Zemědělské pozemky oceněné porovnáním podle BPEJ Pole za domem",
                       "901/3\torná půda\t52501\t 12 000", "Výměra: 12 000,00 m2", "Rekapitulace", "Ocenění orné půdy", "Pole za domem"});
  ExpectNoZeroAmount(text);
}

// The land page opened and left without parcels leaves an empty land object: the report
// prints no land chapter and no land line in the recapitulation, and the other approaches as
// before.
TEST_F(ShippedReportTest, AppraisalWithoutLandPrintsNoLandChapter) {
  FillIdentification();
  FillFindings();
  AddHouse(false, "Rodinný dům č. p. 12");
  AddObject("SG_POZEMKY", false, "");
  AddComparison();
  AddYield();
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 11750000);
  const std::string text = ReportText();
  EXPECT_EQ(text.find("Ocenění pozemků"), std::string::npos) << text;
  EXPECT_EQ(text.find("Objekt č."), std::string::npos) << text;
  EXPECT_EQ(text.find("Pozemky celkem"), std::string::npos) << text;
  ExpectInOrder(text, {"Ocenění nákladovou metodou", "Věcná hodnota: 3 334 760,- Kč", "Ocenění porovnávací metodou",
                       "Ocenění výnosovou metodou", "Rekapitulace", "Rodinný dům č. p. 12: 3 334 760,- Kč",
                       "Rodinný dům: 11 823 500,- Kč", "Pronájem bytu: 10 741 600,- Kč",
                       "Tržní hodnota činí: 11 750 000,- Kč"});
  ExpectNoZeroAmount(text);
}

// A family house valued from a unit price of the appraiser's own, its elements with their
// descriptions, shares and prices, the elements' own wear, and a fence on the land page: the cost
// section says how the price was set, names the rooms' counted area as the floors frame does,
// lists the elements and their wear, and closes with the fence, which the recapitulation lists
// among the cost approach's items so that they add up to its value with the land.
TEST_F(ShippedReportTest, CostSectionFollowsHowTheHouseWasValued) {
  TKXObject* house = AddHouse(false, "Rodinný dům č. p. 12");
  TKXDataClassObject& data = house->GetMethod(0)->GetData();
  data.SetByte("Zpusob", 2);
  data.GetList("Vybaveni")->Clear(true);
  const struct {
    const char* name;
    const char* description;
    double share;
    double age;
    double lifetime;
    double wear;
  } elements[] = {{"Základy", "betonové pasy", 60, 40, 100, 40}, {"Střecha", "sedlová, pálená taška", 40, 40, 80, 50}};
  data.SetByte("Opotrebeni.Opotrebeni typ", 2);
  std::uint8_t number = 0;
  for (const auto& e : elements) {
    TKXDataClassObject& element = Append(data, "Vybaveni");
    element.SetByte("Konstrukce", ++number);
    element.SetString("Název konstrukce"_cp, Czech(e.name));
    element.SetString("Popis", Czech(e.description));
    element.SetDouble("ZP", e.share);
    TKXDataClassObject& wear = Append(*data.GetDataObject("Opotrebeni"), "Items");
    wear.SetByte("Konstrukce", number);
    wear.SetString("Nazev konstrukce", Czech(e.name));
    wear.SetDouble("OP", e.share);
    wear.SetDouble("Podil", 100);
    wear.SetWord("Stari", std::uint16_t(e.age));
    wear.SetWord("Celk ziv", std::uint16_t(e.lifetime));
    wear.SetDouble("Opot", e.wear);
  }
  TKXMethod* land = AddLand()->GetMethod(0);
  TKXDataClassObject& fence = Append(land->GetData(), "Ostatni stavby");
  fence.SetString("Nazev", Czech("Oplocení"));
  fence.SetDouble("Mnozstvi", 48);
  fence.SetString("Jednotka", "m");
  fence.SetDouble("JC", 700);
  fence.SetDouble("Opotrebeni", 0);
  fence.SetDouble("Rozestavenost", 100);
  TKXDataClassObject detail;
  land->Compute(&detail);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 7000000);

  // 968 m3 at 6 500 Kč: 6 292 000 Kč, split 60 : 40; wear 0,6 × 40 + 0,4 × 50 = 44 %.
  const std::string text = ReportText();
  ExpectInOrder(text, {
      "Ocenění nákladovou metodou", "Věcná hodnota objektu Rodinný dům č. p. 12",
      "Způsob ocenění: jednotková cena zadaná zpracovatelem (vlastní databáze)", "Podlaží",
      "Zastavěná plocha m2\tZapočitatelná plocha m2", "Reprodukční cena: 6 292 000,- Kč",
      "Konstrukce a vybavení", "Základy\tbetonové pasy\t 60,00\t 3 775 200,-",
      "Střecha\tsedlová, pálená taška\t 40,00\t 2 516 800,-", "Opotřebení: 44,00 %", "Opotřebení konstrukcí",
      "Základy\t 60,00\t 40\t 100\t 40,00", "Střecha\t 40,00\t 40\t 80\t 50,00", "Věcná hodnota: 3 523 520,- Kč",
      "Vedlejší stavby a venkovní úpravy", "Oplocení\t 48,00 m\t 700,00\t 33 600,-\t 0,00\t 33 600,-",
      "Věcná hodnota vedlejších staveb: 33 600,- Kč", "Ocenění pozemků", "Cena pozemků: 1 530 000,- Kč",
      "Rekapitulace", "Ocenění nákladovou metodou", "Rodinný dům č. p. 12: 3 523 520,- Kč", "Oplocení: 33 600,- Kč",
      "Ocenění pozemků", "Pozemky: 1 530 000,- Kč",
      // 3 523 520 + 33 600 + 1 530 000.
      "Věcná hodnota (nákladový přístup): 5 087 120,- Kč",
  });
  EXPECT_EQ(text.find("katalogu"), std::string::npos);
  EXPECT_EQ(text.find("Užitná plocha"), std::string::npos);
  ExpectNoZeroAmount(text);
}

// The price source names the catalogue the unit price came from, and the floors' counted area
// takes the name the floors frame gives it for the property type.
TEST_F(ShippedReportTest, CostSectionNamesThePriceSourceAndTheCountedArea) {
  const struct {
    std::uint8_t source;
    std::uint16_t propertyType;
    const char* wording;
    const char* area;
  } cases[] = {
      {0, 11, "Způsob ocenění: podle katalogu cen stavebních objektů RTS", "Započitatelná plocha m2"},
      {1, 12, "Způsob ocenění: podle katalogu cen stavebních objektů ÚRS", "Započitatelná plocha m2"},
      {2, 51, "Způsob ocenění: jednotková cena zadaná zpracovatelem (vlastní databáze)", "Užitná plocha m2"},
  };
  TKXObject* house = AddHouse(false, "Dům");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wording);
    house->GetMethod(0)->GetData().SetByte("Zpusob", c.source);
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    const std::string text = ReportText();
    ExpectInOrder(text, {c.wording, c.area, "Věcná hodnota: 3 334 760,- Kč"});
  }
}

// A deed typed by hand under the general methodology and under MONETA's: the house's building
// parcel is printed with its "St." and each owner with the share typed as its fraction.
TEST_F(ShippedReportTest, TypedDeedPrintsTheBuildingParcelAndTheOwnersShares) {
  for (const std::uint32_t code : {11u, 71u}) {
    TKXReview typed{methodology};
    TKXDataClassObject& deed = AddTypedDeed(typed, code);
    const struct {
      std::uint32_t index;
      std::uint32_t numbering;
      const char* stem;
      const char* kind;
    } parcels[] = {{1, 0, "1520", "zastavěná plocha a nádvoří"}, {2, 1, "1521", "zahrada"}};
    for (const auto& p : parcels) {
      TKXDataClassObject& parcel = Append(deed, "Pozemky");
      parcel.SetDword("Index", p.index);
      parcel.SetDword("CislovaniCode", p.numbering);
      parcel.SetString("PCKmen", p.stem);
      parcel.SetString("DruhPozemku", Czech(p.kind));
      parcel.SetDword("Vymera", 380);
      parcel.SetBool("IsUsed", true);
      parcel.SetBool("IsManual", true);
    }
    for (const char* name : {"Novák Jan", "Nováková Eva"}) {
      TKXDataClassObject& owner = Append(deed, "Vlastnici");
      owner.SetString("Nazev", Czech(name));
      owner.SetQword("Podil 1", 1);
      owner.SetQword("Podil 2", 2);
    }
    const std::string text = ReportTextOf(typed);
    ExpectInOrder(text, {"LV č. 2107", "Pozemky", "St. 1520\tzastavěná plocha a nádvoří", "1521\tzahrada", "Vlastníci",
                         "Novák Jan, podíl 1/2", "Nováková Eva, podíl 1/2"});
    EXPECT_EQ(text.find("St. 1521"), std::string::npos) << code;
  }
}

// Every owner prints as the deed holds him: spouses in joint ownership as one owner with both
// names and addresses (not the husband alone), a company by its name even when the person's
// names of an earlier kind are still filled in, a person by his name.
TEST_F(ShippedReportTest, OwnersPrintAsTheDeedHoldsThem) {
  for (const std::uint32_t code : {11u, 71u, 41u}) {
    SCOPED_TRACE(code);
    TKXReview typed{methodology};
    TKXDataClassObject& deed = AddTypedDeed(typed, code);
    TKXDataClassObject& spouses = Append(deed, "Vlastnici");
    spouses.SetDword("TypVlastnictviCode", 2);
    spouses.SetDword("TypVlastnictviCodeEx", 2);
    spouses.SetString("Vlastnik.Jmeno", "Jan");
    spouses.SetString("Vlastnik.Prijmeni", Czech("Novák"));
    spouses.SetString("Vlastnik 2.Jmeno", "Eva");
    spouses.SetString("Vlastnik 2.Prijmeni", Czech("Nováková"));
    spouses.SetString("Nazev", Czech("SJM Novák Jan a Nováková Eva"));
    spouses.SetString("NazevSJM", Czech("SJM Novák Jan a Nováková Eva"));
    const struct {
      const char* person;
      const char* street;
      const char* number;
      const char* postcode;
      const char* address;
    } addresses[] = {{"Vlastnik", "Dlouhá", "5", "110 00", "Adresa 1"}, {"Vlastnik 2", "Krátká", "7", "120 00", "Adresa 2"}};
    for (const auto& a : addresses) {
      TKXDataObject& spouse = *spouses.GetDataObject(a.person);
      spouse.SetString("Ulice", Czech(a.street));
      spouse.SetString("CP", a.number);
      spouse.SetString("PSC", a.postcode);
      spouse.SetString("Mesto", "Praha");
      spouses.SetString(a.address, Czech((std::string(a.street) + " " + a.number + ", " + a.postcode + " Praha").c_str()));
    }
    spouses.SetQword("Podil 1", 1);
    spouses.SetQword("Podil 2", 2);
    TKXDataClassObject& company = Append(deed, "Vlastnici");
    company.SetDword("TypVlastnictviCode", 1);
    company.SetString("Vlastnik.Prijmeni", Czech("Dvořák"));
    company.SetString("Vlastnik.Spolecnost", Czech("Stavby Dvořák s.r.o."));
    company.SetString("Nazev", Czech("Stavby Dvořák s.r.o."));
    company.SetQword("Podil 1", 1);
    company.SetQword("Podil 2", 4);
    TKXDataClassObject& person = Append(deed, "Vlastnici");
    person.SetString("Vlastnik.Titul pred", "Ing.");
    person.SetString("Vlastnik.Jmeno", "Petr");
    person.SetString("Vlastnik.Prijmeni", Czech("Svoboda"));
    person.SetString("Nazev", Czech("Svoboda Petr"));
    person.SetQword("Podil 1", 1);
    person.SetQword("Podil 2", 4);
    const std::string text = ReportTextOf(typed);
    ExpectInOrder(text, {"Identifikace nemovité věci", "Vlastníci",
                         "SJM Jan Novák, Dlouhá 5, 110 00 Praha a Eva Nováková, Krátká 7, 120 00 Praha, podíl 1/2",
                         "Stavby Dvořák s.r.o., podíl 1/4", "Ing. Petr Svoboda, podíl 1/4"});
  }
}

// Each printed coefficient is the one the computation uses, so that the printed unit price
// times the printed total is the printed adjusted price. MONETA's factors are described, not
// valued, beside the total Kzc the appraiser typed: a factor without a description prints no
// line, and a comparable none of whose factors is described no heading either. After a switch
// to Brandhof's coefficients every coefficient prints with its value, and the total is their
// product. A land comparable's total is the unrounded product of its
// coefficients: 0,90 × 1,05 = 0,945, and 2 800 × 0,945 = 2 646.
TEST_F(ShippedReportTest, CoefficientsPrintAsTheComputationUsesThem) {
  FillIdentification();
  TKXDataClassObject& comparison = AddObject("SG_POROVNANI", false, "Rodinný dům")->GetMethod(0)->GetData();
  comparison.SetDouble("Plocha", 221);
  comparison.SetBool("Plochy automaticky", false);
  const struct {
    const char* name;
    const char* description;
    double value;
  } factors[] = {{"Redukce pramene ceny", "nabídková cena", 0.95}, {"Úvaha zpracovatele ocenění", "", 0.80}};
  for (const auto& f : factors) Append(comparison, "Koeficienty").SetString("Nazev", Czech(f.name));
  TKXDataClassObject& comparable = Append(comparison, "Seznam");
  comparable.SetString("Nazev", Czech("RD Praha 10"));
  comparable.SetDouble("Cena", 11500000);
  comparable.SetDouble("Plocha", 230);
  comparable.SetDouble("KC", 0.90);
  for (const auto& f : factors) {
    TKXDataClassObject& factor = Append(comparable, "Koeficienty");
    factor.SetString("Nazev", Czech(f.name));
    factor.SetString("Popis", Czech(f.description));
    factor.SetDouble("Hodnota", f.value);
  }
  TKXDataClassObject& undescribed = Append(comparison, "Seznam");
  undescribed.SetString("Nazev", Czech("RD Kolín"));
  undescribed.SetDouble("Cena", 9000000);
  undescribed.SetDouble("Plocha", 200);
  undescribed.SetDouble("KC", 1.0);
  for (const auto& f : factors) Append(undescribed, "Koeficienty").SetString("Nazev", Czech(f.name));
  TKXDataClassObject& land = AddLand()->GetMethod(0)->GetData();
  land.SetBool("IsPorov", true);
  TKXDataClassObject& parcel = Append(land, "Porov_pozemky");
  parcel.SetString("Nazev", Czech("Parcela Praha 10"));
  parcel.SetDouble("Realiz_cena", 2240000);
  parcel.SetDouble("Vymera", 800);
  parcel.SetDouble("Realiz_jedn_cena", 2800);
  parcel.SetDouble("KRC", 0.90);
  parcel.SetDouble("KPP", 1.05);
  parcel.SetDouble("Kp", 0.90 * 1.05);
  parcel.SetDouble("Uprav_jedn_cena", 2646);

  // MONETA's appraiser types the unit price of the comparison.
  comparison.SetDouble("JCena", 45000);

  Root().SetDword("Titulni strana.Metodika", 71);
  std::string text = ReportText();
  ExpectInOrder(text, {"Ocenění pozemků", "Kp",
                       "1\tParcela Praha 10\t 2 240 000,-\t 800,00\t 2 800,00\t 0,945\t 2 646,00",
                       "Ocenění porovnávací metodou", "Kzc",
                       "1\tRD Praha 10\t 11 500 000,-\t 230,00\t 50 000,-\t 0,90\t 45 000,-",
                       "Faktory srovnatelné nemovité věci č. 1 (RD Praha 10):",
                       "Redukce pramene ceny – nabídková cena\n"});
  EXPECT_EQ(text.find("nabídková cena: "), std::string::npos) << "a factor has no value of its own";
  EXPECT_EQ(text.find("Úvaha zpracovatele ocenění"), std::string::npos) << "nothing said of it, no line";
  EXPECT_EQ(text.find("č. 2 (RD Kolín)"), std::string::npos) << "no factor described, no heading";

  Root().SetDword("Titulni strana.Metodika", 41);
  text = ReportText();
  ExpectInOrder(text, {"Ocenění porovnávací metodou", "KC",
                       "1\tRD Praha 10\t 11 500 000,-\t 230,00\t 50 000,-\t 0,76\t 38 000,-",
                       "Koeficienty srovnatelné nemovité věci č. 1 (RD Praha 10):",
                       "Redukce pramene ceny – nabídková cena: 0,95", "Úvaha zpracovatele ocenění: 0,80",
                       "Koeficienty srovnatelné nemovité věci č. 2 (RD Kolín):", "Redukce pramene ceny: 1,00",
                       "Úvaha zpracovatele ocenění: 1,00"});
}

// A deed the user never opened still stands at the placeholder place of a new deed (Praha,
// k.ú. Běchovice) without a number: neither the title page's cadastral data nor the
// identification print that place as the property's (the municipality's information comes
// from the identification's own place, not the deed's). A deed without its number that holds a
// parcel prints the parcel under a heading that says the number is missing.
TEST_F(ShippedReportTest, ADeedWithoutItsNumberIsNotPrintedAsThePropertysPlace) {
  TKXDataClassObject& deed = Append(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
  auto expectNoPlaceOfTheDeed = [](const std::string& text) {
    for (const char* place : {"k.ú. Běchovice", "katastrální území Běchovice", "LV č.", "Katastrální údaje"})
      EXPECT_EQ(text.find(place), std::string::npos) << place << "\n" << text;
  };
  std::string text = ReportText();
  expectNoPlaceOfTheDeed(text);
  EXPECT_EQ(text.find("Identifikace nemovité věci"), std::string::npos) << text;
  TKXDataClassObject& parcel = Append(deed, "Pozemky");
  parcel.SetString("PCKmen", "815");
  parcel.SetDword("Vymera", 612);
  text = ReportText();
  ExpectInOrder(text, {"Identifikace nemovité věci", "List vlastnictví bez čísla", "Pozemky", "815"});
  expectNoPlaceOfTheDeed(text);
}

// The land valued at 760 m2 × 4 420 Kč = 3 359 200 Kč is worth 3 359 000 Kč by the method's
// rounding: the recapitulation's land line, the cost approach's total and the land total count
// that one value, so that the printed parts add up to the printed totals.
TEST_F(ShippedReportTest, LandTotalIsTheSumOfTheLandLines) {
  FillIdentification();
  AddHouse(false, "Rodinný dům č. p. 12");
  TKXDataClassObject& data = AddObject("SG_POZEMKY", false, "Pozemky")->GetMethod(0)->GetData();
  for (const double area : {180.0, 580.0}) {
    TKXDataClassObject& parcel = Append(data, "Pozemky");
    parcel.SetString("Parcelni cislo.PC", area < 200 ? "st. 1520" : "1521");
    parcel.SetDouble("Rozloha", area);
    parcel.SetDouble("Jednotkova cena", 4420);
  }
  const std::string text = ReportText();
  ExpectInOrder(text, {"Ocenění pozemků", "Cena pozemků: 3 359 000,- Kč", "Rekapitulace", "Rodinný dům č. p. 12: 3 334 760,- Kč",
                       "Pozemky: 3 359 000,- Kč", "Věcná hodnota (nákladový přístup): 6 693 760,- Kč",
                       "Pozemky celkem: 760,00 m2, 3 359 000,- Kč"});
  EXPECT_EQ(text.find("3 359 200"), std::string::npos) << text;
}

// A unit overview kind without units prints no heading, in either state.
TEST_F(ShippedReportTest, EmptyUnitOverviewPrintsNothing) {
  for (const char* overview : {"Prehled jednotek", "Prehled jednotek BS"})
    Root().GetDataObject(overview)->SetDword("Typ seznamu jednotek", 2);
  const std::string text = ReportText();
  EXPECT_EQ(text.find("Přehled jednotek"), std::string::npos) << text;
}

// A land comparable's total coefficient prints the decimals it has, up to six, so that the
// printed coefficients multiply to it: no trailing zeros, no rounding of a longer product.
TEST_F(ShippedReportTest, ALandComparablesTotalPrintsTheDecimalsItHas) {
  TKXDataClassObject& land = AddLand()->GetMethod(0)->GetData();
  land.SetBool("IsPorov", true);
  const struct {
    double kp;
    const char* printed;
  } cases[] = {{0.90 * 1.05, "\t 0,945\t"}, {1.05, "\t 1,05\t"}, {1.0, "\t 1\t"}, {0.9 * 1.05 * 0.95 * 1.1, "\t 0,987525\t"},
               {1.0 / 3.0, "\t 0,333333\t"}};
  for (const auto& c : cases) {
    TKXDataClassObject& parcel = Append(land, "Porov_pozemky");
    parcel.SetString("Nazev", "Parcela");
    parcel.SetDouble("Realiz_cena", 2240000);
    parcel.SetDouble("Vymera", 800);
    parcel.SetDouble("Realiz_jedn_cena", 2800);
    parcel.SetDouble("Kp", c.kp);
  }
  const std::string text = ReportText();
  for (const auto& c : cases) EXPECT_NE(text.find(c.printed), std::string::npos) << c.printed << "\n" << text;
  EXPECT_EQ(text.find("0000\t"), std::string::npos) << text;
}

// The closing line names the day the report was drawn up, and without that day it is left out:
// "Vyhotoveno." alone says nothing.
TEST_F(ShippedReportTest, TheClosingLineNeedsItsDate) {
  std::string text = ReportText();
  ExpectInOrder(text, {"Závěr", "Vyhotoveno dne 10. 12. 2026.", "podpis"});
  Root().SetString("Titulni strana.Datum vyhotoveni", "");
  text = ReportText();
  EXPECT_EQ(text.find("Vyhotoveno"), std::string::npos) << text;
  ExpectInOrder(text, {"Závěr", "podpis"});
}

// A switch from MONETA to a methodology that identifies by functional units empties the title
// deeds, and with them goes the land valued on their parcels. The question names the deed, its
// parcel and owner and the land with its value; once agreed, the land goes at once, so that a
// report printed right after the switch shows what the appraisal holds: neither the old land
// figures nor the owners.
TEST_F(ShippedReportTest, EmptyingTheTitleDeedsNamesTheLandValuedOnThemAndTakesItAtOnce) {
  Root().SetDword("Titulni strana.Metodika", 71);
  FillIdentification();
  TKXDataObject& identification = *Root().GetDataObject("Listy vlastnictvi");
  identification.SetByte("Identifikace mode", 1);
  AddHouse(false, "Rodinný dům č. p. 12");
  SyncObjectsWithLv(&review, true);
  TKXDataObject* landMethod = nullptr;
  ForEachObject(review, false, [&](TKXObject& object) {
    if (SectionCodeOf(object) == "SG_POZEMKY") landMethod = &object.GetMethod(0)->GetData();
  });
  ASSERT_NE(landMethod, nullptr);
  ASSERT_EQ(Rows(*landMethod, "Pozemky").size(), 1u) << "the deed's parcel is valued";
  Rows(*landMethod, "Pozemky")[0]->SetDouble("Jednotkova cena", 2500);
  std::string text = ReportText();
  ExpectInOrder(text, {"Dvořák", "Cena pozemků: 1 530 000,- Kč"});

  std::string question = cp1250::ToUtf8(EmptyDeedListsQuestionFor(review).c_str());
  for (std::size_t at = question.find("\u00a0"); at != std::string::npos; at = question.find("\u00a0", at))
    question.replace(at, 2, " ");
  ExpectInOrder(question, {"budou vymazány:", "LV 1234, k.ú. Vinohrady: pozemky 815/2", "stavby rodinný dům",
                           "vlastníci", "Dvořák",
                           "ocenění pozemků", "parc. č. 815/2 (k.ú. Vinohrady)", "1 530 000 Kč",
                           "Chcete pokračovat?"});

  Root().SetDword("Titulni strana.Metodika", 11);
  ASSERT_TRUE(ApplyIdentificationModeForMethodology(identification, true, true, [] { return true; }, nullptr));
  EXPECT_TRUE(SyncObjectsWithLvChanged(&review));
  text = ReportText();
  EXPECT_EQ(text.find("1 530 000"), std::string::npos) << text;
  EXPECT_EQ(text.find("Dvořák"), std::string::npos) << text;
  EXPECT_EQ(cp1250::ToUtf8(EmptyDeedListsQuestionFor(review).c_str()),
            cp1250::ToUtf8(kEmptyDeedListsQuestion)) << "nothing left to name";
}

// An apartment building's unit overview follows the deeds' units: its rows go with the deeds,
// and the question names them.
TEST_F(ShippedReportTest, EmptyingTheTitleDeedsNamesTheUnitOverviewsRows) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 71);
  for (const char* number : {"1", "2"}) {
    TKXDataClassObject& row = Append(*Root().GetDataObject("Prehled jednotek"), "Jednotky KN");
    row.SetString("Cislo vchodu", "12");
    row.SetString("Cislo jednotky", number);
  }
  const std::string question = cp1250::ToUtf8(EmptyDeedListsQuestionFor(review).c_str());
  EXPECT_NE(question.find("přehled jednotek: 12/1, 12/2"), std::string::npos) << question;
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  EXPECT_EQ(cp1250::ToUtf8(EmptyDeedListsQuestionFor(review).c_str()), cp1250::ToUtf8(kEmptyDeedListsQuestion))
      << "a house's overview does not follow the deeds";
}

}  // namespace
