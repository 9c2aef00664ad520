// The report of a large appraisal of the general methodology, from the program's own templates
// to the pages of its PDF, compared with straightforward paths: the RTF with the one made while
// every sum over the buildings is computed anew for each method, and the pages' text with the
// report laid out whole, without pages; and both with the stored report of the same
// appraisal, which a faster engine or layout must give unchanged.
#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/TemplateSet.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/text/WPRichText.h"
#include "platform/wp/view/WPQtDocument.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/ValuationPass.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontInfo>
#include <QRegularExpression>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdlib>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int kLargeBuildings = 60;
constexpr int kLargeRentedHouses = 30;
constexpr int kLargeParcels = 30;
constexpr int kLargePlannedBuildings = 6;

std::string LargeReportFileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TKXDataClassObject& AppendLargeReportRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// A building valued by catalogue: its volume and unit price differ from building to building.
void ValueBuilding(TKXObject& building, int i) {
  TKXMethod& method = *building.GetMethod(0);
  method.SetVariant(TKXRegReviewHierarchy::FindVariant("Vecna THU"));
  TKXDataClassObject& data = method.GetData();
  data.SetByte("Jednotka typ", 2);
  AppendLargeReportRecord(data, "OP").SetExpression("OP", TKXExpression(std::to_string(300 + 7 * i).c_str()));
  data.SetDouble("Jednotkova cena", 4800 + 25 * i);
  data.SetDouble("Opotrebeni.Opotrebeni", 10 + i % 30);
}

// A rented house by constant profit for ever, whose costs follow the buildings' price.
void ValueRentedHouse(TKXObject& house, int i) {
  TKXMethod& method = *house.GetMethod(0);
  method.SetVariant(TKXRegReviewHierarchy::FindVariant("VYNOSOVA_HODNOTA_VAR0"));
  TKXDataClassObject& data = method.GetData();
  AppendLargeReportRecord(data, "Vynosy").SetDouble("Hodnota", 4000000 + 10000 * i);
  data.SetDouble("Procento pronajmuti", 100);
  data.SetDouble("Urok", 5.5);
  data.SetDouble("Udrzba P", 1.2);
}

class LargeReportTest : public testing::Test {
 protected:
  LargeReportTest() {
    std::vector<TTemplateSource> sources;
    for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
      sources.push_back({cp1250::FromUtf8(entry.path().stem().string()), LargeReportFileText(entry.path().string())});
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), sources);
    RegisterReportFunctions(&engine);
    InstallReportDataFunctions();
    engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    engine.InitProfiles(true, false);

    TKXDataObject& root = review.GetRootData();
    root.SetString("Titulni strana.Cislo odhadu", "816/2026");
    // A reconstruction, so that the future state has objects of its own.
    root.SetDword("Titulni strana.Typ stavby", 4);
    for (int i = 0; i < kLargeBuildings; ++i)
      ValueBuilding(*reviewtest::AddObject(review, Section("SG_OBJEKTY"), false, Name("Budova", i).c_str()), i);
    for (int i = 0; i < kLargeRentedHouses; ++i)
      ValueRentedHouse(*reviewtest::AddObject(review, Section("SG_VYNOSY"), false, Name("Nájemní dům"_cp, i).c_str()), i);
    for (int i = 0; i < kLargeParcels; ++i)
      reviewtest::AddObject(review, Section("SG_POZEMKY"), false, Name("Pozemek", i).c_str());
    for (int i = 0; i < kLargePlannedBuildings; ++i)
      ValueBuilding(*reviewtest::AddObject(review, Section("SG_OBJEKTY"), true, Name("Přístavba"_cp, i).c_str()), i);
  }

  ~LargeReportTest() override { FreeOptions(); }

  TKXMSection* Section(const char* code) { return methodology->FindSection(code); }
  static std::string Name(const char* kind, int i) { return std::string(kind) + " " + std::to_string(i + 1); }

  // The report's RTF from the engine, the appraisal's records on its stack.
  std::string EngineReport() {
    engine.SetIdProfilu(OptionGroup(ogPrint)->GetInt32("Profil"));
    TKXDataClassObject context(&DC_POSUDEK);
    context.SetPointer("Posudek", &review);
    engine.InsertDataObj(&context);
    engine.InsertDataObj(&review.GetRootData());
    const std::unique_ptr<TMemoryStream> report = engine.ProcessTemplates(methodology->shortKind);
    return report ? std::string(report->Bytes().data(), std::size_t(report->GetSize())) : std::string();
  }

  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  TKXMReview* methodology = BuildAllBankReview();
  TKXReview review{methodology};
};

// The report made in one valuation pass, which computes each sum over the buildings once, is
// byte for byte the report that computes them for every rented house again.
TEST_F(LargeReportTest, RtfIsTheOneWithEverySumComputedAnew) {
  TKXObject* rented = static_cast<TKXObject*>(review.Objects(false)->GetItem(kLargeBuildings));
  ASSERT_GT(SumBuildingRcb(&review, rented, false), 0) << "the rented houses' costs follow real prices";
  const std::string anew = EngineReport();
  ASSERT_GT(anew.size(), 50000u);
  std::string inPass;
  {
    const TValuationPass pass(review);
    inPass = EngineReport();
  }
  EXPECT_TRUE(inPass == anew) << "the reports differ";
  // Every object is in it, and every rented house has a value that its costs lowered.
  TWPRichText text;
  text.SetRtfText(anew);
  const std::string plain = text.GetPlainText();
  const auto count = [&plain](const char* what) {
    int found = 0;
    for (std::size_t at = plain.find(what); at != std::string::npos; at = plain.find(what, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("Věcná hodnota objektu Budova"_cp), kLargeBuildings);
  EXPECT_EQ(count("Výnosová hodnota objektu"_cp), kLargeRentedHouses);
  // None shows as 0, not even the recapitulation's line, which this run leaves unfilled.
  EXPECT_EQ(count("Výnosová hodnota: 0 Kč"_cp), 0);
}

// The footer the PDF of a report carries: the page number and the count of pages.
TWPHeaderFooters LargeReportPageFooter() {
  TWPHeaderFooters footers;
  footers.Assign(wpIsFooter, wpraOnAllPages,
                 R"({\rtf1\ansi\ansicpg1250\qc Strana {\field{\*\fldinst PAGE}{\fldrslt 1}} z {\field{\*\fldinst NUMPAGES}{\fldrslt 1}}\par})");
  return footers;
}

// The text of every page as the PDF draws it, in UTF-8, each page after a form feed.
std::string LargeReportPagesText(const std::string& rtf) {
  TWPRichText report;
  report.SetRtfText(rtf);
  const TWPPaginator pages(report.Document(), LargeReportPageFooter());
  QString text;
  for (int page = 0; page < pages.PageCount(); ++page) text += QChar(12) + pages.PageText(page) + QChar('\n');
  return text.toStdString();
}

// The report and its pages are the ones stored from the program as it was before its engine and
// its layout were made faster: the RTF byte for byte, every page's text line for line. A change
// of the templates or of what the report prints stores them again:
// TAXARO_STORE_LARGE_REPORT=1 taxaro_program_reportoutput_tests --gtest_filter=LargeReportTest.*
TEST_F(LargeReportTest, RtfAndPagesAreTheStoredOnes) {
  const std::string rtfPath = TAXARO_LARGE_REPORT_DIR "/large-report.rtf";
  const std::string pagesPath = TAXARO_LARGE_REPORT_DIR "/large-report-pages.txt";
  std::string rtf;
  {
    const TValuationPass pass(review);
    rtf = EngineReport();
  }
  const std::string pages = LargeReportPagesText(rtf);
  if (std::getenv("TAXARO_STORE_LARGE_REPORT")) {
    std::ofstream(rtfPath, std::ios::binary) << rtf;
    std::ofstream(pagesPath, std::ios::binary) << pages;
  }
  const std::string storedRtf = LargeReportFileText(rtfPath);
  ASSERT_FALSE(storedRtf.empty()) << rtfPath;
  EXPECT_EQ(rtf.size(), storedRtf.size());
  const auto differs = std::mismatch(rtf.begin(), rtf.end(), storedRtf.begin(), storedRtf.end());
  EXPECT_TRUE(differs.first == rtf.end() && differs.second == storedRtf.end())
      << "the RTF differs from byte " << (differs.first - rtf.begin()) << ": "
      << rtf.substr(std::size_t(differs.first - rtf.begin()), 80);

  const QString storedPages = QString::fromStdString(LargeReportFileText(pagesPath));
  const QString madePages = QString::fromStdString(pages);
  if (QFontInfo(QFont("Arial")).family() != "Liberation Sans") {
    // The stored pages were laid out with Liberation Sans answering for Arial, as the packages of
    // scripts/install-deps.sh make it; another font breaks the lines elsewhere, so only the
    // report's words are compared, without the lines, the pages and their numbers.
    const auto words = [](QString text) {
      text.remove(QRegularExpression("Strana \\d+ z \\d+"));
      return text.simplified().toStdString();
    };
    EXPECT_EQ(words(madePages), words(storedPages));
    return;
  }
  const QStringList stored = storedPages.split(QChar(12));
  const QStringList made = madePages.split(QChar(12));
  ASSERT_EQ(made.size(), stored.size()) << "pages";
  for (qsizetype page = 1; page < made.size(); ++page)
    EXPECT_EQ(made[page].toStdString(), stored[page].toStdString()) << "page " << page;
}

// The text of one view's lines, in order, without the page breaks the pages take out.
QStringList LaidOutLines(const QTextDocument& view, double top, double bottom) {
  QStringList lines;
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
    const QRectF bounds = view.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const double y = bounds.top() + line.y();
      if (y >= top && y < bottom) lines.append(block.text().mid(line.textStart(), line.textLength()).remove(QChar(12)));
    }
  }
  return lines;
}

// Every line of the report stands on one of its pages, in the report's order: the pages
// together hold what the report laid out whole at the pages' width holds, but for the
// empty lines it ends with.
TEST_F(LargeReportTest, PagesHoldEveryLineOfTheReportOnce) {
  TWPRichText report;
  report.SetRtfText(EngineReport());
  const TWPDocument& document = report.Document();
  const TWPPaginator pages(document, TWPHeaderFooters());
  ASSERT_GT(pages.PageCount(), 5);
  QStringList paged;
  for (int page = 0; page < pages.PageCount(); ++page) {
    const QString text = pages.PageText(page);
    if (!text.isEmpty()) paged += text.split(QChar('\n'));
  }

  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(3780);
  device.setDotsPerMeterY(3780);
  QTextDocument piece;
  piece.setDocumentMargin(0);
  QFont font("Arial");
  font.setPointSizeF(9);
  piece.setDefaultFont(font);
  piece.documentLayout()->setPaintDevice(&device);
  wp::ToQTextDocument(document, piece, false);
  piece.setTextWidth(pages.BodyRect().width());
  QStringList whole = LaidOutLines(piece, 0, piece.size().height() + 1);
  // The empty lines that end the report print on no page.
  while (!whole.isEmpty() && whole.last().isEmpty()) whole.removeLast();
  ASSERT_EQ(paged.size(), whole.size());
  for (qsizetype i = 0; i < whole.size(); ++i) ASSERT_EQ(paged[i], whole[i]) << "line " << i;
}

}  // namespace
