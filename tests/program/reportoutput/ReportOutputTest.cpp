/*
 * Drives the report output commands end to end and checks what lands on disk. Each test builds a
 * fake host that supplies the appraisal, the report and the dialog answers, runs an output on it,
 * then reads the written PDF with poppler's tools or the RTF through the rich text model. The
 * option groups, the print texts and the RTF mode flag are process-wide state, so the fixture
 * writes the header and footer options before each of its tests. Message boxes go to a sink, where
 * their number and wording are checked. The last tests call the placeholder and page set-up
 * functions directly, without a host.
 */
#include "program/reportoutput/PageFieldText.h"
#include "program/reportoutput/PdfPictureQuality.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/ReportOutputHost.h"
#include "program/reportoutput/ReportPageSetup.h"

#include "MessageSink.h"
#include "ReportOutputTesting.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"
#include "appraisal/review/model/Posudek.h"
#include "Shots.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// The stored result is 1 on purpose: a footer on page 2 or later that shows its own page number
// proves the field was worked out, not copied from this stored text.
const std::string kField = R"({\field{\*\fldinst PAGE}{\fldrslt 1}})";

// A report of several pages as the report engine leaves it: a title, Czech text, a table and
// a chapter on a page of its own.
std::string ReportRtf() {
  // The text is pure ASCII. Czech letters are written as \'xx bytes of code page 1250, which
  // \ansicpg1250 and the font's charset 238 announce, so the source file's own encoding plays no
  // part in it.
  std::string body = R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}}\f0\fs28\b Znaleck\'fd posudek\b0\par\fs20 )";
  // 120 paragraphs at 10 points overflow one A4 page, which gives the PDF test its first page, at
  // least one middle page and the separate chapter.
  for (int i = 1; i <= 120; ++i)
    body += "\\'daloha " + std::to_string(i) + R"(: \'9elu\'9dou\'e8k\'fd k\'f9\'f2 \'fap\'ecl \'ef\'e1belsk\'e9 \'f3dy.\par )";
  // The forced break puts the closing chapter on a fresh page, so the last page's body is known
  // exactly however the paragraphs before it are divided.
  body += R"(\page Rekapitulace\par})";
  return body;
}

// The program around the outputs: one appraisal, a report made from the fixture text with the
// page options' set-up, and the dialogs answered.
class FakeHost : public TReportOutputHost {
 public:
  // A null review stands for a program with no appraisal open. The pointer is only kept, so the
  // review has to outlive the host.
  explicit FakeHost(TKXReview* active) : active_(active) {}
  bool CommitActiveEdit() override {
    ++commits;
    return true;
  }
  TKXReview* ActiveReview() override { return active_; }
  TReportText ActiveTextDocument() override { return {activeText, nullptr}; }
  // Records the call before it can fail, so a test sees which appraisal was asked for even when no
  // report results. The returned pointers lead to the host's own members: they stay valid as long
  // as the host does, and the next call refills the same objects.
  TReportText GenerateReviewReport(TKXReview& review) override {
    generatedFor.push_back(&review);
    // The flag is sampled here because the RTF command has cleared it again by the time it
    // returns; afterwards a test could not tell that it had been set.
    rtfModeWhileGenerating = RtfExportMode;
    // An empty result, with neither text nor headers, is how the host tells the output that no
    // report could be made.
    if (failGeneration) return {};
    report.SetRtfText(ReportRtf());
    SetUpReportPage(report.Document(), *OptionGroup(ogPage));
    // The number is read from the appraisal passed in, not from the active one, so a mix-up of the
    // two shows in every printed header.
    AssignReportHeaderFooters(headers, *OptionGroup(ogPage), review.GetRootData().GetString("Titulni strana.Cislo odhadu"));
    return {&report, &headers};
  }
  void ApplyNumberSymbols(TKXReview& review) override { symbolsFor.push_back(&review); }
  AnsiString AskSaveFileName(const TSaveFileRequest& request) override {
    asked.push_back(request);
    return saveAs;
  }
  // The path is noted before the answer is given, so a refused opening counts as an attempt too.
  bool OpenExternally(const AnsiString& path) override {
    opened.push_back(path);
    return canOpen;
  }
  void ShowMessageWindow(const AnsiString& text) override { windows.push_back(text); }
  // A dash marks the hiding in the same list as the shown texts, which keeps the order of showing
  // and hiding visible.
  void HideMessageWindow() override { windows.push_back("-"); }

  TWPRichText report;
  TWPHeaderFooters headers;
  // Not owned. A test without an appraisal points it at its own text, and that text is then
  // exported with no headers or footers.
  TWPRichText* activeText = nullptr;
  bool failGeneration = false;
  bool rtfModeWhileGenerating = false;
  int commits = 0;
  std::vector<TKXReview*> generatedFor;
  std::vector<TKXReview*> symbolsFor;
  std::vector<TSaveFileRequest> asked;
  AnsiString saveAs;
  std::vector<AnsiString> opened;
  bool canOpen = true;
  std::vector<AnsiString> windows;

 private:
  TKXReview* active_;
};

// Holds two appraisals that differ in their number, 42/2026 and 7/2025, so the number found in an
// output tells which of them it came from. gtest builds a new fixture for each test, so changes to
// the appraisals and the folder do not carry over.
class ReportOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPageFieldText();
    review.GetRootData().SetString("Titulni strana.Cislo odhadu", "42/2026");
    other.GetRootData().SetString("Titulni strana.Cislo odhadu", "7/2025");
    SetPageOption("HeaderFirst", RtfText("Titulní strana posudku <CISLO_POSUDKU>"_cp));
    // The placeholder stands here twice to show that each occurrence is replaced. The merge
    // field's stored result x must not survive: the tests expect nothing after the last word.
    SetPageOption("HeaderAll", RtfText(R"(Posudek \'e8. <CISLO_POSUDKU> - <CISLO_POSUDKU>, vyhotoven\'ed {\field{\*\fldinst MERGEFIELD VYHOTOVENI}{\fldrslt x}})"));
    // The NP field gives the page count together with its Czech noun, such as "3 strany" or "5
    // stran". The tests therefore look for the noun although this text does not contain it.
    SetPageOption("FooterAll", RtfText("Strana " + kField + R"( z {\field{\*\fldinst MERGEFIELD NP}{\fldrslt x}})"));
    // A single blank rather than no text: the first page then has a footer of its own, which keeps
    // the "Strana" line off the title page.
    SetPageOption("FooterFirst", RtfText(" "));
  }

  TKXReview review{BuildAllBankReview()};
  TKXReview other{BuildAllBankReview()};
  TempDir dir;
  MessageSink messages;
};

TEST_F(ReportOutputTest, PdfOfTheGivenAppraisalHasItsPagesHeadersAndCzechText) {
  // The other appraisal is the active one while the call below names the fixture's first, so
  // falling back to the active one would be noticed.
  FakeHost host(&other);
  TReportOutput output(host);
  // Values left over from an earlier print of another appraisal. The export has to replace the
  // number with 42/2026 and empty the copy text, or both would leak into the headers.
  PrintCopyText = "3";
  PrintReviewNumberText = "7/2025";
  // The extension is deliberately wrong. The output swaps it for .pdf, so posudek.xml becomes
  // posudek.pdf and no file appears under the given name.
  const std::string target = dir.File("posudek.xml");
  ASSERT_TRUE(output.CreatePdf(&review, true, target, true));
  const std::string pdf = dir.File("posudek.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(host.generatedFor, std::vector<TKXReview*>{&review}) << "the given appraisal, never the active one";
  EXPECT_EQ(host.symbolsFor, std::vector<TKXReview*>{&review});
  EXPECT_EQ(PrintReviewNumberText, "42/2026");
  EXPECT_EQ(PrintCopyText, "");

  const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
  EXPECT_TRUE(info.contains(QRegularExpression("Title: +Posudek\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Author: +Created by Taxaro\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Producer: +Corvina-Ard spol. s r. o. ?\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +\\S+ x \\S+ pts \\(A4\\)"))) << info.toStdString();
  const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)").match(info);
  ASSERT_TRUE(pages.hasMatch());
  const int count = pages.captured(1).toInt();
  // Fewer than three pages would leave no page between the title page and the closing chapter, and
  // the loop below would check less than it seems to.
  ASSERT_GE(count, 3);

  const QStringList first = PdfPage(pdf, 1);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first.front(), "Titulní strana posudku 42/2026");
  EXPECT_TRUE(first.contains("Znalecký posudek"));
  EXPECT_TRUE(first.contains("Úloha 1: žluťoučký kůň úpěl ďábelské ódy."));
  EXPECT_FALSE(first.back().startsWith("Strana")) << "the first page has its own footer";
  // Czech counts two to four pages as "strany" and five or more as "stran". The singular is not
  // needed, since the count is at least three here.
  const QString pagesText = QString::number(count) + (count <= 4 ? " strany" : " stran");
  for (int page = 2; page <= count; ++page) {
    const QStringList lines = PdfPage(pdf, page);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), "Posudek č. 42/2026 - 42/2026, vyhotovení") << page;
    EXPECT_EQ(lines.back(), QString("Strana %1 z ").arg(page) + pagesText) << page;
  }
  const QStringList last = PdfPage(pdf, count);
  // Dropping the first and last line removes the header and footer, so what remains is the whole
  // body of the page.
  EXPECT_EQ(last.mid(1, last.size() - 2), QStringList{"Rekapitulace"}) << "the chapter starts a page of its own";
}

TEST(PdfPictureQuality, TheOptionChoosesTheJpegQuality) {
  // Differs from every quality an option can choose, so a result of 33 can only mean that the
  // current value was kept.
  const int current = 33;
  const std::pair<int, int> cases[] = {{0, 100}, {1, 75}, {2, 50}, {3, 25}, {4, 10}, {5, current}, {7, current},
                                       {255, current}, {-1, current}};
  for (const auto& [option, quality] : cases) EXPECT_EQ(PdfJpegQuality(option, current), quality) << option;
}

// A text of ten photos: detailed pictures, each stored as a JPEG of its own.
std::string PhotoReportRtf() {
  std::string rtf = R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}}\f0\fs20 Fotodokumentace\par )";
  for (int photo = 1; photo <= 10; ++photo) {
    QImage picture(480, 360, QImage::Format_RGB32);
    // A seed of its own gives each photo different grain, and the fixed formula gives the same
    // pixels in every run. The unsigned arithmetic wraps on overflow, which is well defined.
    unsigned noise = 12345u * unsigned(photo);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        noise = noise * 1103515245u + 12345u;
        // The top eight bits give 0 to 255, reduced to a grain of 0 to 63. Laid over the smooth
        // gradient, it gives the JPEG fine detail to lose, so that quality makes a clear
        // difference in bytes.
        const int grain = int(noise >> 24) % 64;
        picture.setPixel(x, y, qRgb((x + grain) % 256, (y * 2 + grain) % 256, (x + y + photo * 20 + grain) % 256));
      }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.write(picture);
    // The goal sizes are in twips, 1440 to the inch: 4320 by 3240 is 3 by 2.25 inches, so 480 by
    // 360 pixels print at 160 dots per inch. The picture's bytes follow as hexadecimal digits.
    rtf += R"({\pict\jpegblip\picw480\pich360\picwgoal4320\pichgoal3240 )" + jpeg.toHex().toStdString() + "}";
    rtf += "\\par Foto " + std::to_string(photo) + "\\par ";
  }
  return rtf + "}";
}

TEST_F(ReportOutputTest, KvalitaPdfStoresThePhotosInFewerBytesAtLowerQuality) {
  // With no active appraisal and a null one passed to the export, the host's active text document
  // is what gets written.
  FakeHost host(nullptr);
  TWPRichText photos;
  photos.SetRtfText(PhotoReportRtf());
  host.activeText = &photos;
  TReportOutput output(host);
  EXPECT_EQ(output.PdfPictureQuality, 50) << "the writer's quality before any option";
  std::uintmax_t sizes[2] = {};
  // Option 0 stands for 100 per cent and option 3 for 25. Only the option changes between the two
  // runs, so the difference in size comes from the quality.
  const std::pair<int, const char*> runs[] = {{0, "fotky100.pdf"}, {3, "fotky25.pdf"}};
  for (std::size_t i = 0; i < 2; ++i) {
    OptionGroup(ogProgram)->SetByte("Kvalita PDF", std::uint8_t(runs[i].first));
    const std::string pdf = dir.File(runs[i].second);
    ASSERT_TRUE(output.CreatePdf(nullptr, true, pdf, true));
    sizes[i] = std::filesystem::file_size(pdf);
    const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
    const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)").match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    const QString picture = QString::fromStdString(dir.File(std::string("strana") + char('0' + i)));
    // With -singlefile the tool writes exactly the given name plus .png, without a page number.
    // Forty dots per inch is enough to see that the page can be drawn.
    RunTool("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf), picture});
    QImage first(picture + ".png");
    EXPECT_FALSE(first.isNull()) << "poppler draws the first page";
  }
  EXPECT_EQ(output.PdfPictureQuality, 25);
  RecordProperty("bytes_at_100", std::to_string(sizes[0]));
  RecordProperty("bytes_at_25", std::to_string(sizes[1]));
  EXPECT_LT(sizes[1], sizes[0]) << "25 % against 100 %";

  // 7 is outside the range 0 to 4, so the 25 chosen by the previous run has to stay.
  OptionGroup(ogProgram)->SetByte("Kvalita PDF", 7);
  ASSERT_TRUE(output.CreatePdf(nullptr, true, dir.File("fotky.pdf"), true));
  EXPECT_EQ(output.PdfPictureQuality, 25) << "another value keeps the last quality";
  // The option group outlives this test, so the option is left at 2, which stands for 50 per cent,
  // and not at the unknown value 7.
  OptionGroup(ogProgram)->SetByte("Kvalita PDF", 2);
}

TEST_F(ReportOutputTest, APdfShowsTheFramedBoxesOfItsText) {
  FakeHost host(nullptr);
  TWPRichText framed;
  // Colour 1 is the black entry, as the empty one before it is number 0. Shading is in hundredths
  // of a per cent, so 2000 is 20 per cent of black: 255 * 0.8 = 204, the grey 0xCCCCCC counted
  // below. Both middle paragraphs carry the box, until \pard resets it.
  framed.SetRtfText(R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset238 Arial;}}{\colortbl;\red0\green0\blue0;})"
                    R"(\f0\fs20 \'dadaje o nemovitosti\par)"
                    R"(\pard\box\brdrdb\brdrw30\brsp80\cbpat1\shading2000 Obvykl\'e1 cena\par Cena zji\'9at\'ecn\'e1\par)"
                    R"(\pard Pozn\'e1mka\par})");
  host.activeText = &framed;
  TReportOutput output(host);
  const std::string pdf = dir.File("ramecky.pdf");
  ASSERT_TRUE(output.CreatePdf(nullptr, true, pdf, true));
  const QString picture = QString::fromStdString(dir.File("ramecky"));
  RunTool("pdftoppm", {"-png", "-r", "96", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf), picture});
  const QImage page = QImage(picture + ".png").convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  SaveShot(page, "taxaro_pdf_framed_boxes.png");
  int shade = 0;
  int black = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      // The mask removes the alpha byte, which is 0xFF in this format; without it no pixel would
      // equal the plain colour values.
      const QRgb pixel = page.pixel(x, y) & 0xFFFFFF;
      shade += pixel == 0xCCCCCC;
      black += pixel == 0;
    }
  EXPECT_GT(shade, 2000) << "the shading at 20 per cent of black";
  EXPECT_GT(black, 1000) << "the box's double lines";
  EXPECT_EQ(PdfPage(pdf, 1), (QStringList{"Údaje o nemovitosti", "Obvyklá cena", "Cena zjištěná", "Poznámka"}));
}

// Each case has its own sink, host and output, so exactly one message is expected every time. The
// appraisal argument is null throughout, which makes the export turn to the host's active one.
TEST_F(ReportOutputTest, PdfFailuresAreReportedAndWriteNothing) {
  struct Case {
    const char* name;
    bool withReview;
    bool failGeneration;
    bool badFolder;
    const char* message;
  };
  // A null message marks the case whose text contains the target path and is therefore put
  // together in the loop. Its folder is not created, so the file cannot be opened for writing.
  const Case cases[] = {
      {"no document", false, false, false, "Dokument nelze převést do formátu PDF. Není aktivní žádný dokument."},
      {"no report", true, true, false, "Nelze vytvořit výstup odhadu ve formátu PDF. "},
      {"no folder", true, false, true, nullptr},
  };
  for (const Case& c : cases) {
    MessageSink sink;
    FakeHost host(c.withReview ? &review : nullptr);
    host.failGeneration = c.failGeneration;
    TReportOutput output(host);
    const std::string target = c.badFolder ? dir.File("chybi/posudek.pdf") : dir.File("posudek.pdf");
    EXPECT_FALSE(output.CreatePdf(nullptr, true, target, false)) << c.name;
    EXPECT_FALSE(std::filesystem::exists(target)) << c.name;
    ASSERT_EQ(sink.Shown().size(), 1u) << c.name;
    const AnsiString expected = c.message ? cp1250::FromUtf8(c.message)
                                          : "Do souboru " + target + " nelze zapsat. Pravděpodobně je soubor používán jiným programem."_cp;
    EXPECT_EQ(sink.Shown()[0].text, expected) << c.name;
  }
}

// The command's waiting window goes before the message that ends it, not after it: it would stand
// empty behind the message.
TEST_F(ReportOutputTest, ThePdfCommandTakesItsWaitingWindowDownBeforeAFailuresMessage) {
  for (const bool withReview : {false, true}) {
    SCOPED_TRACE(withReview ? "no report" : "no document");
    FakeHost host(withReview ? &review : nullptr);
    host.failGeneration = withReview;
    TReportOutput output(host);
    std::vector<std::vector<AnsiString>> windowsAtMessages;
    // Copies the window list at the moment the message appears. Looking at it after the command
    // would show the same two entries whichever came first. The handler refers to locals of this
    // loop, so the previous one is put back before they go.
    const MessageBoxHandler previous = SetMessageBoxHandler([&host, &windowsAtMessages](const MessageBoxRequest&) {
      windowsAtMessages.push_back(host.windows);
      return int(IDOK);
    });
    output.MPDFClick();
    SetMessageBoxHandler(previous);
    ASSERT_EQ(windowsAtMessages.size(), 1u);
    EXPECT_EQ(windowsAtMessages[0], (std::vector<AnsiString>{"Probíhá export dokumentu do formátu PDF..."_cp, "-"}));
  }
}

TEST_F(ReportOutputTest, ExistingTargetIsQuestionedAndNoChoosesAnotherFile) {
  FakeHost host(&review);
  TReportOutput output(host);
  // The call below is given posudek.pos. The question concerns this file, which shows that the
  // extension is exchanged before the check for an existing target.
  const std::string existing = dir.Write("posudek.pdf", "old");
  host.saveAs = dir.File("jiny.pdf");
  messages.Answer(IDNO);
  ASSERT_TRUE(output.CreatePdf(&review, false, dir.File("posudek.pos"), true));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor " + existing + " již existuje, chcete jej opravdu přepsat?"_cp);
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].Title, "Uložit dokument ve formátu PDF"_cp);
  EXPECT_EQ(host.asked[0].Filter, "Dokument ve formátu PDF (*.pdf)|*.pdf"_cp);
  EXPECT_TRUE(std::filesystem::exists(host.saveAs));
  // Answering no must leave the old file's content as it was, not merely keep a file of that name.
  std::ifstream old(existing);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
}

TEST_F(ReportOutputTest, RtfOutputReadsBackThroughTheRichTextModel) {
  FakeHost host(&review);
  TReportOutput output(host);
  host.saveAs = dir.File("vystup.rtf");
  output.MRTFClick();
  EXPECT_TRUE(host.rtfModeWhileGenerating);
  EXPECT_FALSE(RtfExportMode);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Výstup do RTF byl úspěšně dokončen."_cp);
  ASSERT_EQ(host.asked.size(), 1u) << "a never-saved appraisal asks for the file";
  EXPECT_EQ(host.asked[0].Title, "Otevřít externě"_cp);

  std::ifstream file(host.saveAs);
  std::stringstream bytes;
  bytes << file.rdbuf();
  // A fresh model reads the file, so the checks concern what was really written and not what the
  // host still holds in memory.
  TWPRichText read;
  read.SetRtfText(bytes.str());
  EXPECT_EQ(read.Document().Body.First()->Text(), "Znalecký posudek"_cp);
  EXPECT_EQ(read.Document().Body.First()->Next()->Text(), "Úloha 1: žluťoučký kůň úpěl ďábelské ódy."_cp);
  EXPECT_EQ(read.Document().Header.Page, host.report.Document().Header.Page);
  ASSERT_FALSE(read.Document().PageHeader.IsEmpty());
  EXPECT_EQ(read.Document().PageHeader.First()->Text(), "Posudek č. 42/2026 - 42/2026, vyhotovení "_cp)
      << "the copy number of an RTF file is empty";
  ASSERT_FALSE(read.Document().PageFooter.IsEmpty());
  const TParagraph& footer = *read.Document().PageFooter.First();
  // "Strana " takes positions 0 to 6, so position 7 is the place of the page field.
  const TAttr& page = footer.FirstLine()->AttrAt(7);
  ASSERT_TRUE(page.Has(afsIsInsertpoint)) << footer.Text();
  ASSERT_NE(read.Document().Field(page.ObjRef), nullptr);
  EXPECT_EQ(read.Document().Field(page.ObjRef)->Name, "PAGE") << "page numbers stay fields";
  EXPECT_TRUE(footer.Text().ends_with(" strany") || footer.Text().ends_with(" stran")) << footer.Text();
  // The title page keeps its own header and its own (blank) footer.
  EXPECT_NE(bytes.str().find("\\titlepg"), std::string::npos);
  ASSERT_FALSE(read.Document().FirstPageHeader.IsEmpty());
  EXPECT_EQ(read.Document().FirstPageHeader.First()->Text(), "Titulní strana posudku 42/2026"_cp);
  ASSERT_FALSE(read.Document().FirstPageFooter.IsEmpty());
  EXPECT_EQ(read.Document().FirstPageFooter.First()->Text(), " ");
  // Readers that ignore the code page read the Czech letters from their Unicode numbers.
  if (!QStandardPaths::findExecutable("pandoc").isEmpty()) {
    const QString plain = RunTool("pandoc", {"-f", "rtf", "-t", "plain", QString::fromStdString(host.saveAs)});
    EXPECT_TRUE(plain.contains(QStringLiteral("Úloha 1: žluťoučký kůň úpěl ďábelské ódy."))) << plain.left(300).toStdString();
  }
}

TEST_F(ReportOutputTest, SavedAppraisalWritesBesideItsFileAndAsksBeforeReplacing) {
  // Once the appraisal has a file name, the RTF takes its folder and base name: odhad.pos gives
  // odhad.rtf, and no file dialog is needed.
  review.SetFileName(TKXString(dir.File("odhad.pos")));
  OptionGroup(ogAdresar)->SetString("Adresar", TKXString(dir.Path()));
  FakeHost host(&review);
  host.saveAs = dir.File("jinam.rtf");
  TReportOutput output(host);
  output.MRTFClick();
  EXPECT_TRUE(host.asked.empty());
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhad.rtf")));

  messages.Answer(IDNO);
  output.MRTFClick();
  // The first click reported its success, the second asked about replacing the file and then
  // reported its own, which makes three; the question is therefore at index 1.
  ASSERT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(messages.Shown()[1].text, "Soubor " + dir.File("odhad.rtf") + " již existuje, chcete jej opravdu přepsat?"_cp);
  ASSERT_EQ(host.asked.size(), 1u);
  EXPECT_EQ(host.asked[0].InitialDir, dir.Path());
  EXPECT_EQ(host.asked[0].DefaultExt, "RTF");
  EXPECT_TRUE(std::filesystem::exists(host.saveAs));
}

TEST_F(ReportOutputTest, ExternalEditorGetsTheWrittenFile) {
  struct Case {
    bool active;
    bool canOpen;
    const char* message;  // null for none
  };
  // The third case finds the file that the second one wrote. Its single message is about the
  // editor, so a name chosen in the dialog is written without a question about replacing.
  const Case cases[] = {
      {false, true, "Převod do externího editoru nelze dokončit. Není aktivní žádný odhad."},
      {true, true, nullptr},
      {true, false, "Posudek nelze otevřít v externím editoru."},
  };
  for (const Case& c : cases) {
    MessageSink sink;
    FakeHost host(c.active ? &review : nullptr);
    host.canOpen = c.canOpen;
    host.saveAs = dir.File("externe.rtf");
    TReportOutput(host).BWordClick();
    EXPECT_EQ(host.opened.size(), c.active ? 1u : 0u);
    if (c.active) EXPECT_TRUE(std::filesystem::exists(host.saveAs));
    ASSERT_EQ(sink.Shown().size(), c.message ? 1u : 0u);
    // Finding the text at position 0 compares the beginning only, as the third case's message goes
    // on with the file's path.
    if (c.message) EXPECT_EQ(sink.Shown()[0].text.rfind(cp1250::FromUtf8(c.message), 0), 0u);
    if (c.message && c.active)
      EXPECT_NE(sink.Shown()[0].text.find("Výstup je uložen v souboru „"_cp + host.saveAs +
                                          "“, ale v tomto počítači není nastaven žádný program pro soubory RTF."_cp),
                std::string::npos)
          << "the written file and the missing program are named";
  }
}

TEST(ReportPageSetup, PlaceholdersAreReplacedEveryTimeInTheirAttributes) {
  struct Case {
    const char* body;
    const char* number;
    const char* shown;
  };
  // The third number contains the placeholder itself: inserted text must not be searched again, or
  // the replacing would feed on its own result. An empty number simply removes the placeholder.
  const Case cases[] = {
      {"<CISLO_POSUDKU> a {\\b <CISLO_POSUDKU>}", "12/3", "12/3 a 12/3"},
      {"bez", "12/3", "bez"},
      {"<CISLO_POSUDKU>", "<CISLO_POSUDKU>x", "<CISLO_POSUDKU>x"},
      {"<CISLO_POSUDKU>", "", ""},
  };
  for (const Case& c : cases) {
    TWPRichText text;
    text.SetRtfText(ReplaceReviewNumber(RtfText(c.body), c.number));
    EXPECT_EQ(text.Document().Body.First()->Text(), c.shown) << c.body;
  }
  TWPRichText bold;
  bold.SetRtfText(ReplaceReviewNumber(RtfText("a {\\b <CISLO_POSUDKU>}"), "9"));
  // "a " fills positions 0 and 1, so position 2 is the inserted 9. It has to be bold like the
  // placeholder it replaced.
  EXPECT_TRUE(bold.Document().Body.First()->FirstLine()->AttrAt(2).Has(afsBold));
}

TEST(ReportPageSetup, MarginsComeFromThePageOptions) {
  TKXDataObject& page = *OptionGroup(ogPage);
  // The options are in centimetres and the document in twips, 1440 to 2.54 cm, rounded to whole
  // numbers: 1.0 gives 566.9, so 567, and 2.5 gives 1417.3, so 1417. Zero is a valid margin and
  // stays zero.
  page.SetDouble("Stranka LO", 2.54);
  page.SetDouble("Stranka PO", 1.0);
  page.SetDouble("Stranka HO", 2.5);
  page.SetDouble("Stranka DO", 0);
  TWPDocument report;
  // Set beforehand so that the expected portrait page proves the set-up overwrites the orientation
  // instead of leaving it alone.
  report.Header.Page.Landscape = true;
  SetUpReportPage(report, page);
  // The whole structure is compared, so fields not assigned here must come out of the set-up with
  // their default values.
  TWPPageSetup expected;
  expected.LeftMargin = 1440;
  expected.RightMargin = 567;
  expected.TopMargin = 1417;
  expected.BottomMargin = 0;
  expected.Landscape = false;
  EXPECT_EQ(report.Header.Page, expected);
}

}  // namespace
