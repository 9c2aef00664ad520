/*
 * Runs report templates over appraisal records and compares the resulting text or PDF with literal
 * expected words. The fixture tests write small RTF templates into a temporary folder as a
 * template set, load the set into an engine and let a generator run it over an appraisal of a
 * small test methodology; the later tests do the same with the templates the program ships. Some
 * state lies outside the engine and outlives a run: the option groups, the global font flag, the
 * methodology's check and the variables that the template functions fill. Tests reset what they
 * change there, and many also check that a run leaves the data stack empty.
 */
#include "program/reportoutput/PageFieldText.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/reportoutput/TemplateSet.h"
#include "program/reportoutput/WindowlessReportHost.h"

#include "MessageSink.h"
#include "ReportOutputTesting.h"
#include "ShippedTemplateSet.h"
#include "program/AllBankReview.h"
#include "TempDir.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/ObjectPartRecords.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "report/data/ReportDataFunctions.h"
#include "report/functions/ReportFunctionTable.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using reviewtest::AddObject;

// Counts the calls of ApplySymbols, so that a test can prove a run sets the signs exactly once.
// The fixture's constructor zeroes it; a test that makes several runs zeroes it again before the
// one it measures.
int symbolsApplied = 0;

// The print options' signs as the program's own routine would set them: decimal comma and
// the whole amount's ",-".
void ApplySymbols(TKXReporter& engine) {
  ++symbolsApplied;
  // The expected texts depend on these three signs: with them 2450000 prints as "2 450 000,- Kč"
  // and 120.5 as "120,5".
  engine.GetSymbols().decimalSeparator = ',';
  engine.GetSymbols().thousandsSeparator = ' ';
  engine.GetSymbols().currency = ",-";
}

// Reads in binary mode, so the bytes of a template, its line ends included, reach the template set
// unchanged. A file that cannot be opened gives an empty string, not an error.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The engine reads the program's own templates, written as a template set into the folder.
void LoadShippedTemplates(TKXReporter& engine, TempDir& dir) {
  std::vector<TTemplateSource> sources;
  // The file's name without its extension becomes the template's name. It is converted to cp1250
  // because the program looks templates up by names in that encoding, as in "Věcná hodnota"_cp.
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
    sources.push_back({cp1250::FromUtf8(entry.path().stem().string()), FileText(entry.path().string())});
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), sources);
  // InitProfiles is given no path, so both files must be written and both names set before it is
  // called.
  engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
  engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
  engine.InitProfiles(true, false);
}


std::string Fixture(const char* name) { return FileText(std::string(TAXARO_FIXTURES_DIR) + "/reportgen/" + name); }

// A text's paragraphs, each ended by "\n".
std::string PlainText(const TWPRichText& text) {
  // The search resumes at the replaced spot, where the new "\n" now stands, so a line end that
  // follows directly is still found: "a\r\n\r\nb" becomes "a\n\r\nb" and then "a\n\nb". The
  // expected texts can therefore write "\n" alone.
  std::string plain = text.GetPlainText();
  for (std::size_t at = plain.find("\r\n"); at != std::string::npos; at = plain.find("\r\n", at)) plain.replace(at, 2, "\n");
  return plain;
}

// An appraisal of the small test methodology, whose report template is "Zprava", and an
// engine whose system profiles hold the fixture templates.
class ReportGenerationTest : public testing::Test {
 protected:
  ReportGenerationTest() {
    // The generator picks the appraisal's template by this name. Tests that want another template
    // overwrite it before they ask for the report.
    methodology.methodology->shortKind = "Zprava";
    UseTemplates({});
    review.GetRootData().SetString("Titulni strana.Cislo odhadu", "42/2026");
    OptionGroup(ogUser)->SetString("Vypracoval", "Ing. Jan Novák"_cp);
    symbolsApplied = 0;
  }

  // Puts back what tests change outside the fixture's plain values: the check, which one test
  // swaps for WarnOnly, and the options, whose page sizes and header texts would otherwise reach
  // the next test. The members are still alive while this body runs, so the methodology can be
  // used here.
  ~ReportGenerationTest() override {
    methodology.methodology->check = reviewtest::CheckWholeReview;
    FreeOptions();
  }

  // The fixture templates and the extra ones given, as the engine's system profiles.
  void UseTemplates(const std::vector<TTemplateSource>& extra) {
    std::vector<TTemplateSource> sources = {{"Zprava", Fixture("zprava.rtf")},
                                            {"Informace", Fixture("informace.rtf")},
                                            {"Věcná hodnota"_cp, Fixture("vecna.rtf")}};
    // The extra templates join the three fixture ones, so their names must not differ from those,
    // or from one another, in letter case alone: WriteTemplateSet throws on such a pair.
    sources.insert(sources.end(), extra.begin(), extra.end());
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), sources);
    engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    // The constructor has already loaded a set into this engine, so a test's own call is a second
    // load from the same two paths. Clearing first keeps the earlier set out of the new one.
    engine.Clear();
    engine.InitProfiles(true, false);
  }

  std::string Report() {
    const TReportText report = generator.GenerateReviewReport(review);
    return report.Text ? PlainText(*report.Text) : "<none>";
  }

  // Called after runs that succeed and runs that fail alike. A record left on the stack would
  // still lie there for the next template run on the same engine.
  void ExpectEngineIdle() {
    EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
    EXPECT_FALSE(engine.IsBusy());
  }

  // The order of these members is the order of their construction. The generator is built from the
  // engine and the review from the methodology's pointer, so each must come after the member it is
  // built from; destruction then runs the other way round.
  reviewtest::TestMethodology methodology;
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  TReportGenerator generator{engine, ApplySymbols};
  TKXReview review{methodology.methodology};
  TStatusSummary summary;
};

TEST_F(ReportGenerationTest, AppraisalReportPrintsToPdfWithHeadersPageFieldsAndCzechText) {
  InstallPageFieldText();
  SetPageOption("HeaderFirst", RtfText("Titulní strana <CISLO_POSUDKU>"_cp));
  // The header mixes two ways of inserting a value: a mark in angle brackets inside the text and
  // an RTF merge field. The escapes \'e8 and \'ed are the cp1250 bytes of "č" and "í", so the page
  // must read "Posudek č." and "vyhotovení".
  SetPageOption("HeaderAll", RtfText(R"(Posudek \'e8. <CISLO_POSUDKU>, vyhotoven\'ed {\field{\*\fldinst MERGEFIELD VYHOTOVENI}{\fldrslt x}})"));
  SetPageOption("FooterFirst", RtfText("Úvodní strana"_cp));
  // The stored field results "1" and "x" must be replaced while printing. The NP field gives the
  // page count together with its noun, which is why the second page ends in "Strana 2 z 3 strany".
  SetPageOption("FooterAll", RtfText(R"(Strana {\field{\*\fldinst PAGE}{\fldrslt 1}} z {\field{\*\fldinst MERGEFIELD NP}{\fldrslt x}})"));
  OptionGroup(ogPage)->SetDouble("Stranka LO", 2.5);
  AddObject(review, methodology.buildings, false, "Garáž"_cp);
  AddObject(review, methodology.buildings, false, "Kůlna"_cp);
  // The report data prepared for the run is newer on the engine's stack than the static data.
  review.GetStaticData().SetDword("Stav", 3);
  // The first page must read "stav 7", not the 3 just written to the static data, which proves
  // that the prepared record is found first. The amount set here is the one expected as "2 450
  // 000,- Kč".
  review.GetRootData().SetDouble("Rekapitulace.Obvykla cena SS", 2450000);

  TWindowlessReportHost host(generator);
  TReportOutput output(host);
  ASSERT_TRUE(output.CreatePdf(&review, true, dir.File("odhad.pos"), true));
  // CreatePdf was given the appraisal's own path; the PDF appears beside it with the extension
  // changed, so odhad.pos gives odhad.pdf.
  const std::string pdf = dir.File("odhad.pdf");
  EXPECT_TRUE(messages.Shown().empty());
  // One call covers the whole job, although the report also walks the two objects added above.
  EXPECT_EQ(symbolsApplied, 1);
  ExpectEngineIdle();

  const QString info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +3\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +\\S+ x \\S+ pts \\(A4\\)"))) << info.toStdString();
  // Each page: its header, its body, its footer.
  const std::string expected[] = {
      "Titulní strana 42/2026 | Znalecký posudek č. 42/2026 | Zpracovatel: Ing. Jan Novák | "
      "Příprava dat: 100, stav 7, šablony 1 | Žluťoučký kůň úpěl ďábelské ódy. | Obvyklá cena: 2 450 000,- Kč | "
      "Úvodní strana",
      // A PDF has no copy number.
      "Posudek č. 42/2026, vyhotovení | Oceňované objekty | Objekt Garáž | Objekt Kůlna | Strana 2 z 3 strany",
      "Posudek č. 42/2026, vyhotovení | Závěr | Posudek 42/2026 končí. | Strana 3 z 3 strany",
  };
  // PdfPage counts pages from 1 and the array from 0. Joining the lines with " | " puts header,
  // body and footer into one string, so a misplaced or extra line on a page fails the comparison
  // too.
  for (int page = 1; page <= 3; ++page)
    EXPECT_EQ(PdfPage(pdf, page).join(" | ").toStdString(), expected[page - 1]) << page;
}

TEST_F(ReportGenerationTest, ReportTakesThePageOptionsOverTheTemplatesPage) {
  TKXDataObject& page = *OptionGroup(ogPage);
  page.SetDouble("Stranka LO", 2.54);
  page.SetDouble("Stranka HO", 1.0);
  // The mark stands twice, so replacing just its first occurrence would fail the test.
  SetPageOption("HeaderAll", RtfText("Posudek <CISLO_POSUDKU> a <CISLO_POSUDKU>"));
  // An empty text leaves its pages without a footer.
  SetPageOption("FooterAll", "");
  const TReportText report = generator.GenerateReviewReport(review);
  ASSERT_NE(report.Text, nullptr);
  ASSERT_NE(report.HeaderFooters, nullptr);
  // The page is measured in twips, 1440 to the inch, while the options are in centimetres. The
  // left margin 2.54 cm is one inch, so 1440; the top margin 1 cm is 566.9, rounded to 567. An A4
  // sheet of 21.0 by 29.7 cm gives 11906 by 16838.
  const TWPPageSetup& setup = report.Text->Document().Header.Page;
  EXPECT_EQ(setup.PageWidth, 11906);
  EXPECT_EQ(setup.PageHeight, 16838);
  EXPECT_EQ(setup.LeftMargin, 1440);
  EXPECT_EQ(setup.TopMargin, 567);
  EXPECT_EQ(report.Text->Document().Header.DecimalTabChar, ',');
  TWPRichText header;
  // Page 2 stands for the pages after the first, which take the "All" texts. Loading the header as
  // rich text lets the test compare its words without the RTF around them.
  header.SetRtfText(report.HeaderFooters->For(wpIsHeader, 2));
  EXPECT_EQ(header.Document().Body.First()->Text(), "Posudek 42/2026 a 42/2026");
  EXPECT_TRUE(report.HeaderFooters->For(wpIsFooter, 2).empty());
}

// A replacement for the methodology's check that finds a warning and no error. The case that uses
// it expects the report to be made without a question.
int WarnOnly(TKXReview*, TKXConsistList& list) {
  list.AddWarning("chybí fotografie"_cp, "Foto");
  return 0;
}

TEST_F(ReportGenerationTest, MissingValuesAreQuestionedBeforeTheReport) {
  struct Case {
    const char* name;
    const char* note;  // "chyba" makes the methodology's check find an error
    bool warningsOnly;
    int answer;
    bool asked;
    bool made;
  };
  // The two cases that expect no question still carry the answer No. If a box did appear there,
  // the answer would stop the report, and the case would fail on the missing text as well as on
  // the count of boxes.
  const Case cases[] = {
      {"complete", "", false, IDNO, false, true},
      {"warnings only", "", true, IDNO, false, true},
      {"errors, answered Yes", "chyba", false, IDYES, true, true},
      {"errors, answered No", "chyba", false, IDNO, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A sink made for this case takes the boxes while it lives, so the count starts from zero each
    // time and the fixture's own sink plays no part.
    MessageSink sink;
    sink.Answer(c.answer);
    review.GetRootData().SetString("Poznamka", c.note);
    // Preparing the report data writes 100 here. Zeroing it before each case lets the later check
    // tell whether the preparation ran in this case, and not in the one before.
    review.GetRootData().SetDword("Object UID", 0);
    methodology.methodology->check = c.warningsOnly ? WarnOnly : reviewtest::CheckWholeReview;
    const std::string report = Report();
    EXPECT_EQ(report != "<none>", c.made);
    EXPECT_EQ(review.GetRootData().GetDword("Object UID"), c.made ? 100u : 0u) << "the report data are prepared only for a report";
    ASSERT_EQ(sink.Shown().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      const MessageBoxRequest& question = sink.Shown()[0];
      // The middle of the expected question is built from a list holding the same error, so the
      // test fixes the sentences around it to the letter and leaves the layout of the findings to
      // AsText. The "\n\r" after the first sentence is part of the exact text.
      EXPECT_EQ(question.text, "Posudek není úplný. Chybí vyplněny položky:\n\r"_cp + AnsiString([] {
                                 TKXConsistList list;
                                 list.AddError("chybný posudek"_cp, "Poznamka");
                                 return list.AsText();
                               }()) + "\r\n\r\nPřejete si přesto pokračovat?"_cp);
      EXPECT_EQ(question.caption, "Upozornění"_cp);
      EXPECT_EQ(question.flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    }
    ExpectEngineIdle();
  }
}

// Records whether the rich texts reset their fonts while the templates run.
std::optional<bool> fontResetDuringRun;

// The engine calls this when a template evaluates if(Pismo(x)), which makes it a probe of the
// global flag in the middle of a run. Returning true lets the conditional text print.
bool FontResetOn(const char*, TDataStack&, const char*) {
  fontResetDuringRun = Globals->ResetRichTextFont;
  return true;
}

TEST_F(ReportGenerationTest, FontResetIsOffDuringTheRunAndRestoredHoweverItEnds) {
  // The parts in hidden text (\v) are template commands, and the plain word between them is what
  // the template prints. The condition has no other purpose than to make the engine call the
  // probe.
  const std::string probe = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard {\\v if(Pismo(x))}pismo{\\v endif}{\\v endtemplate}\\par}";
  // The second template opens three groups and closes one, so it cannot be read as complete RTF.
  // It supplies the run that ends in an error.
  UseTemplates({{"Sonda", probe}, {"Poskozena", "{\\rtf1{\\stylesheet{\\s1 a;}"}});
  engine.InsertIfFce(FontResetOn, "Pismo");
  // Three endings of a run: a template that prints, one that is damaged and one that is not in the
  // set.
  for (const char* name : {"Sonda", "Poskozena", "Chybi"}) {
    SCOPED_TRACE(name);
    methodology.methodology->shortKind = name;
    // Both starting values are needed. From true alone, a generator that simply switched the flag
    // on at the end would pass; from false alone, one that never switched it back would.
    for (const bool before : {true, false}) {
      Globals->ResetRichTextFont = before;
      // Emptied before each run, so a value recorded by an earlier run cannot pass for this one's.
      // The probe is called from Sonda's template alone, hence the condition on the check below.
      fontResetDuringRun.reset();
      Report();
      if (std::string_view(name) == "Sonda") EXPECT_EQ(fontResetDuringRun, std::optional<bool>(false));
      EXPECT_EQ(Globals->ResetRichTextFont, before);
      ExpectEngineIdle();
    }
  }
  // The loop's last round leaves the flag false. It is global, so it is switched on again for the
  // tests that follow.
  Globals->ResetRichTextFont = true;
}

TEST_F(ReportGenerationTest, TheTemplateIsTheOneTheMethodologyNames) {
  struct Case {
    const char* templateName;
    const char* report;
    const char* message;
  };
  // A name that is not in the set and a null name both end quietly, without a report or a box. Of
  // these four cases only the damaged template is reported to the user, and the box names it.
  const Case cases[] = {
      // A bank export may switch the methodology to a template of its own.
      {"Informace", "Informace o nemovitosti posudku 42/2026, poznámka \n", nullptr},
      {"Chybi", "<none>", nullptr},
      {nullptr, "<none>", nullptr},
      {"Poskozena", "<none>", "Soubor Poskozena obsahuje chybná data."},
  };
  UseTemplates({{"Poskozena", "{\\rtf1{\\stylesheet{\\s1 a;}"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName ? c.templateName : "none");
    MessageSink sink;
    methodology.methodology->shortKind = c.templateName;
    // The report's text is cp1250 and the literals in the table are UTF-8. Without the conversion
    // the first accented letter would make equal texts differ.
    EXPECT_EQ(Report(), cp1250::FromUtf8(c.report));
    ASSERT_EQ(sink.Shown().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(sink.Shown()[0].text, cp1250::FromUtf8(c.message));
      EXPECT_EQ(sink.Shown()[0].caption, "Chyba");
    }
    ExpectEngineIdle();
  }
}

TEST_F(ReportGenerationTest, NamedTemplateWorksOnTheAppraisalItIsGiven) {
  TKXReview other{methodology.methodology};
  other.GetRootData().SetString("Titulni strana.Cislo odhadu", "7/2025");
  // Errors of the appraisal ask nothing here.
  other.GetRootData().SetString("Poznamka", "chyba");
  struct Case {
    TKXReview* review;
    const char* name;
    const char* text;
  };
  // One generator serves two appraisals in turn, so the number and the note must come from the
  // appraisal passed in. The second one carries the note that counts as an error in the full
  // report, and still no box may appear.
  const Case cases[] = {
      {&review, "Informace", "Informace o nemovitosti posudku 42/2026, poznámka \n"},
      {&other, "Informace", "Informace o nemovitosti posudku 7/2025, poznámka chyba\n"},
      {&other, "Chybi", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : c.name);
    symbolsApplied = 0;
    const std::unique_ptr<TWPRichText> text = generator.ProcessTemplate(*c.review, c.name);
    // The signs are set before it is known whether the template exists: the count is 1 for the
    // unknown name too, though that call returns null.
    EXPECT_EQ(symbolsApplied, 1);
    ASSERT_EQ(text != nullptr, c.text != nullptr);
    if (text) {
      EXPECT_EQ(PlainText(*text), cp1250::FromUtf8(c.text));
      // 567 twips is one centimetre. A named template keeps its own margins, unlike the full
      // report, which takes them from the page options.
      EXPECT_EQ(text->Document().Header.Page.LeftMargin, 567) << "no page set-up of the options";
    }
    ExpectEngineIdle();
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// The object report reads the appraisal's template flags and wordings like the full report.
TEST_F(ReportGenerationTest, ObjectReportReadsTheTemplateFlagsOfTheAppraisal) {
  UseTemplates({{"Výnosová hodnota"_cp,
                 R"({\rtf1\ansi\pard\plain {\v if(IsCRED)}CRED {\v endif}{\v [$OC]}\par{\v endtemplate}\par})"}});
  // The template prints "CRED" if the flag IsCRED is set and then the wording held by $OC. With
  // methodology 1051 and document type 3 the result must be "CRED Tržní hodnota", although just
  // one method of the appraisal is being reported.
  review.GetRootData().SetDword("Titulni strana.Metodika", 1051);
  review.GetRootData().SetByte("Titulni strana.Typ dokumentu", 3);
  TKXObject* house = AddObject(review, methodology.buildings, false, "Dům"_cp);
  // The extra template bears the name used by the yield variant. If the object's second method had
  // another variant, the run would look for a different template and the test would prove nothing
  // about the flags.
  ASSERT_EQ(house->GetMethod(1)->GetVariant(), methodology.vynos);
  const TReportText report = generator.ObjectReport(*house->GetMethod(1), summary);
  ASSERT_NE(report.Text, nullptr);
  EXPECT_EQ(PlainText(*report.Text), "CRED Tržní hodnota\n"_cp);
  ExpectEngineIdle();
}

// The classes of the records on the data stack while a template runs, oldest first.
std::vector<std::string> stackedClasses;

// A template function that records what lies on the stack at the moment it is called, because the
// stack is empty again once the run is over. Returning true lets the template go on into the
// conditional text.
bool RecordStackedClasses(const char*, TDataStack& stack, const char*) {
  stackedClasses.clear();
  // Index 0 is the newest item, so counting down lists the oldest first. The test comes before the
  // decrement: with three items i takes 2, 1 and 0, and with an empty stack the body never runs,
  // so the unsigned counter does no harm.
  for (std::size_t i = stack.GetCount(); i-- > 0;) {
    const auto* record = dynamic_cast<const TKXDataClassObject*>(stack.GetItem(i)->data);
    // Items that are no class record, or have no class, are passed over. The positions worked out
    // later therefore count named records, not places on the stack.
    if (record && record->GetDataClass()) stackedClasses.push_back(record->GetDataClass()->GetName());
  }
  return true;
}

// The positions of the classes among the stacked ones; -1 for a class not stacked.
std::vector<int> StackPositions(const std::vector<std::string>& classes) {
  std::vector<int> positions;
  for (const std::string& name : classes) {
    // The first match wins, so a class stacked twice is reported at its oldest place. With A, B
    // and C recorded, asking for C and X gives 2 and -1.
    const auto at = std::find(stackedClasses.begin(), stackedClasses.end(), name);
    positions.push_back(at == stackedClasses.end() ? -1 : int(at - stackedClasses.begin()));
  }
  return positions;
}

TEST_F(ReportGenerationTest, TheTemplateFlagsFollowTheAppraisalAndTheValuedObjectOnTheStack) {
  UseTemplates({{"Výnosová hodnota"_cp,
                 R"({\rtf1\ansi\pard\plain {\v if(Poradi(x))}x{\v endif}\par{\v endtemplate}\par})"},
                {"Karta", R"({\rtf1\ansi\pard\plain {\v if(Poradi(x))}x{\v endif}\par{\v endtemplate}\par})"}});
  engine.InsertIfFce(RecordStackedClasses, "Poradi");
  TKXObject* house = AddObject(review, methodology.buildings, false, "Dům"_cp);
  // Cleared before each run, so a template that never reached the recording function gives -1 for
  // all classes instead of the positions of an earlier run.
  stackedClasses.clear();
  ASSERT_NE(generator.ObjectReport(*house->GetMethod(1), summary).Text, nullptr);
  const std::vector<int> report = StackPositions({"DC_POSUDEK", "DC_OBJ_TMP", "DC_INIT_V"});
  // Testing the first position against zero is enough to catch a class that was not stacked: a -1
  // further on breaks the rising order. Other records may lie between the three.
  EXPECT_TRUE(report[0] >= 0 && report[0] < report[1] && report[1] < report[2]) << ::testing::PrintToString(stackedClasses);

  // The comparable borrows the class DC_OBJ_TMP, which gives it a name that can be found among the
  // recorded ones. Here the flags must be its direct neighbour, a stricter demand than in the
  // object report above.
  TKXDataClassObject comparable(&DC_OBJ_TMP);
  stackedClasses.clear();
  ASSERT_NE(generator.ComparableCard(review, "Karta", comparable).Text, nullptr);
  const std::vector<int> card = StackPositions({"DC_INIT_V", "DC_OBJ_TMP"});
  EXPECT_TRUE(card[0] >= 0 && card[0] + 1 == card[1]) << "the flags just before the comparable: "
                                                         << ::testing::PrintToString(stackedClasses);
  ExpectEngineIdle();
}

TEST_F(ReportGenerationTest, ObjectReportComputesTheMethodIntoItsTemplate) {
  TKXObject* garage = AddObject(review, methodology.buildings, false, "Garáž"_cp);
  TKXMethod& method = *garage->GetMethod(0);
  ASSERT_EQ(method.GetVariant(), methodology.vecnaA);
  method.GetData().SetDouble("Plocha", 120.5);
  method.GetData().SetString("Poznamka", "bez vady");
  struct Case {
    double price;
    const char* finding;  // null for none
  };
  const Case cases[] = {{1500, nullptr}, {-1, "záporná cena"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    method.GetData().SetDouble("Cena", c.price);
    const TKXConsistList findings = generator.CheckObject(method);
    EXPECT_EQ(findings.IsError(), c.finding != nullptr);
    if (c.finding) EXPECT_EQ(AnsiString(findings.GetItem(0).GetText()), cp1250::FromUtf8(c.finding));
  }
  // The loop ended with the price -1, which the check reports as an error. A valid price is set
  // again, so that the report below is made from it and prints "1 500,00".
  method.GetData().SetDouble("Cena", 1500);
  symbolsApplied = 0;
  const TReportText report = generator.ObjectReport(method, summary);
  ASSERT_NE(report.Text, nullptr);
  // A method's report carries no headers or footers of its own, in contrast to the report of the
  // whole appraisal.
  EXPECT_EQ(report.HeaderFooters, nullptr);
  EXPECT_EQ(PlainText(*report.Text), "Výpočet objektu Garáž (Ocenění)\nPlocha 120,5, hodnota 1 500,00, poznámka bez vady\n"_cp);
  EXPECT_EQ(symbolsApplied, 1);
  EXPECT_TRUE(method.GetResultData().IsEmpty()) << "the report computes into a record of its own";
  ExpectEngineIdle();
}

// Template names count as equal regardless of letter case. The clash must be noticed before the
// first file is created, so that a failed call leaves neither half of a set behind.
TEST(TemplateSet, TemplatesDifferingOnlyInLetterCaseWriteNothing) {
  TempDir dir;
  const std::vector<TTemplateSource> twice = {{"Odhad", "{\\rtf1 a}"}, {"ODHAD", "{\\rtf1 b}"}};
  EXPECT_THROW(WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), twice), EKXException);
  EXPECT_FALSE(std::filesystem::exists(dir.File("sysprof.dat")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("sysvar.rtf")));
}

// The program's own templates, with the program's report functions, turn a new appraisal of the
// general methodology, which keeps no deed yet, into a readable report naming the address typed
// on its title page.
TEST(ShippedTemplates, NewAppraisalGetsAReadableReport) {
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  LoadShippedTemplateSet(engine, dir);
  TReportGenerator generator(engine, ApplySymbols);
  TKXReview review(BuildAllBankReview());
  TKXDataObject& root = review.GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "42/2026");
  root.SetString("Titulni strana.Nemovitost.Ulice", "Dlouhá"_cp);
  root.SetString("Titulni strana.Nemovitost.CP", "12");
  root.SetString("Titulni strana.Nemovitost.PSC", "110 00");
  root.SetString("Titulni strana.Nemovitost.Mesto", "Praha");
  root.SetString("Titulni strana.Ucel oceneni", "zjištění obvyklé ceny"_cp);
  const TReportText report = generator.GenerateReviewReport(review);
  ASSERT_NE(report.Text, nullptr);
  const std::string text = PlainText(*report.Text);
  // The closing "\n" fixes the end of the paragraph: after "110 00 Praha", for instance, nothing
  // more may follow on the line.
  for (const char* line : {"ODHAD NHZP\n", "č. 42/2026\n", "Předmět ocenění\n", "Nemovitost: Dlouhá 12, 110 00 Praha\n",
                           "Účel ocenění: zjištění obvyklé ceny\n", "Závěr\n"})
    EXPECT_NE(text.find(cp1250::FromUtf8(line)), std::string::npos) << line << "\n" << text;
  // What the appraisal lacks is left out, headings included.
  for (const char* missing : {"Objednatel", "Klient", "Identifikace", "Rekapitulace", "Věcná hodnota", "Kč"})
    EXPECT_EQ(text.find(cp1250::FromUtf8(missing)), std::string::npos) << missing << "\n" << text;
  FreeOptions();
}

// An appraisal of a bank's methodology gets that bank's title chapter, with the values of the
// bank's title page; the general methodology gets none.
TEST(ShippedTemplates, EachBanksAppraisalPrintsItsBanksTitleChapter) {
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  LoadShippedTemplateSet(engine, dir);
  TReportGenerator generator(engine, ApplySymbols);
  TKXReview review(BuildAllBankReview());
  TKXDataObject& root = review.GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "7");
  root.SetString("Titulni strana.Datum vyhotoveni", "12.12.2023");
  root.SetString("Titulni strana.Objednatel.Spolecnost", "ABC");
  // Read by the case with methodology 81, whose title page must print this category in words.
  root.SetDword("Titulni strana.CKOM Kategorie hodnoty", 9);
  // Several title pages build the appraisal's number from three parts: the appraiser's number at
  // the bank, the number of the appraisal and the year of its date. 88, 7 and 12.12.2023 give
  // "88/7/2023".
  OptionGroup(ogBanky)->SetString("RB.Osobni cislo", "88");
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "51");
  OptionGroup(ogBanky)->SetString("Creditas.Osobni cislo", "105");
  OptionGroup(ogBanky)->SetString("Equabank.Osobni cislo", "31");
  const struct {
    std::uint32_t methodology;
    const char* heading;
    const char* line;
  } cases[] = {
      {31, "Titulní list pro Raiffeisenbank", "Číslo odhadu: 88/7/2023"},
      {32, "Titulní list pro Raiffeisenbank", "Objednatel: ABC\n"},
      {51, "Titulní list pro Max banku", "Číslo odhadu: 51/7/2023"},
      {1051, "Titulní list pro Creditas", "Číslo odhadu: 105/7/2023"},
      {81, "Titulní list ČKOM", "Druh hodnoty: Hodnota alternativního využití"},
      {1021, "Titulní list pro Oberbank", "Objednatel: ABC\n"},
      {1011, "Titulní list pro Partners banku", "Objednatel: ABC\n"},
      {9001, "Titulní list uživatelské metodiky", "Číslo odhadu: 7"},
      {1041, "Titulní list pro Air Bank", "Číslo odhadu: 7"},
      {1001, "Titulní list pro Equa bank", "Číslo odhadu: 31/7/2023"},
  };
  // One appraisal passes through all the cases, and the methodology's number is the single thing
  // changed between them. A different chapter therefore follows from that number alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.methodology);
    root.SetDword("Titulni strana.Metodika", c.methodology);
    const TReportText report = generator.GenerateReviewReport(review);
    ASSERT_NE(report.Text, nullptr);
    const std::string text = PlainText(*report.Text);
    EXPECT_NE(text.find(cp1250::FromUtf8(c.heading)), std::string::npos) << text;
    EXPECT_NE(text.find(cp1250::FromUtf8(c.line)), std::string::npos) << text;
    // Checked in both directions: this heading must appear for 51 and be absent in all the other
    // cases, so a chapter whose condition is too wide is caught.
    EXPECT_EQ(text.find("Titulní list pro Max"_cp) != std::string::npos, c.methodology == 51) << text;
  }
  root.SetDword("Titulni strana.Metodika", 11);
  const TReportText general = generator.GenerateReviewReport(review);
  ASSERT_NE(general.Text, nullptr);
  EXPECT_EQ(PlainText(*general.Text).find("Titulní list"_cp), std::string::npos);
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  // There is no fixture here to drop the options. The appraiser's numbers set above would
  // otherwise stay in the shared option groups for later tests.
  FreeOptions();
}

// A new record of the list's element class appended to the owner's list.
TKXDataClassObject& AppendListRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  // The reference is taken before release() empties the pointer. From Insert on the record belongs
  // to the list, so the reference is good for as long as the record stays there.
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// A building valued by its volume and unit price: 500 m3 at 5 000 Kč/m3.
void ValueBuilding(TKXObject& building) {
  // The value to be computed is 500 x 5 000 = 2 500 000 Kč. The volume is entered as an expression
  // in a row of the list and the price as a plain number. The tests that use this look for the
  // building's headings and name, not for the amount.
  TKXDataClassObject& data = building.GetMethod(0)->GetData();
  data.SetByte("Jednotka typ", 2);
  AppendListRecord(data, "OP").SetExpression("OP", TKXExpression("500"));
  data.SetDouble("Jednotkova cena", 5000);
}

// A rented house with 300 000 Kč of rent a year, fully let, capitalised at 5 %.
void ValueRentedHouse(TKXObject& house) {
  // Capitalising means dividing the yearly rent by the rate: 300 000 / 0.05 = 6 000 000 Kč when
  // nothing is deducted. The rate and the share let are written as percentages, so 5 and 100, not
  // 0.05 and 1.
  TKXDataClassObject& data = house.GetMethod(0)->GetData();
  AppendListRecord(data, "Vynosy").SetDouble("Hodnota", 300000);
  data.SetDouble("Procento pronajmuti", 100);
  data.SetDouble("Urok", 5);
}

// A new appraisal of the general methodology with a building valued by cost and a rented
// house valued by yield, and a planned building in the future state: the report walks its
// sections, objects and methods in both states, each method through its variant's template.
TEST(ShippedTemplates, NewAppraisalReportShowsItsSectionsObjectsAndMethods) {
  TempDir dir;
  MessageSink messages;
  std::vector<TTemplateSource> sources;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
    sources.push_back({cp1250::FromUtf8(entry.path().stem().string()), FileText(entry.path().string())});
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), sources);
  TKXReporter engine;
  // The shipped templates call the program's own report functions, so these are registered before
  // a template runs.
  RegisterReportFunctions(&engine);
  InstallReportDataFunctions();
  engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
  engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
  engine.InitProfiles(true, false);
  TReportGenerator generator(engine, ApplySymbols);
  TKXMReview* methodology = BuildAllBankReview();
  TKXReview review(methodology);
  review.GetRootData().SetString("Titulni strana.Cislo odhadu", "42/2026");
  // A reconstruction: the future state has objects of its own.
  review.GetRootData().SetDword("Titulni strana.Typ stavby", 4);
  // The third argument chooses the state: false puts the object into the present one, true into
  // the future one. The last building is therefore expected under the headings marked "budoucí
  // stav".
  ValueBuilding(*AddObject(review, methodology->FindSection("SG_OBJEKTY"), false, "Rodinný dům"_cp));
  ValueRentedHouse(*AddObject(review, methodology->FindSection("SG_VYNOSY"), false, "Nájemní dům"_cp));
  ValueBuilding(*AddObject(review, methodology->FindSection("SG_OBJEKTY"), true, "Přístavba"_cp));

  TWindowlessReportHost host(generator);
  TReportOutput output(host);
  ASSERT_TRUE(output.CreatePdf(&review, true, dir.File("odhad.pos"), true));
  const std::string text = RunTool("pdftotext", {QString::fromStdString(dir.File("odhad.pdf")), "-"}).toStdString();
  std::size_t at = 0;
  for (const char* expected : {"ODHAD NHZP", "Ocenění nákladovou metodou", "Věcná hodnota objektu Rodinný dům",
                               "(Současný stav)", "Ocenění výnosovou metodou", "Výnosová hodnota objektu Nájemní dům",
                               "Budoucí stav", "Ocenění nákladovou metodou (budoucí stav)",
                               "Věcná hodnota objektu Přístavba (Budoucí stav)", "Rekapitulace", "Rodinný dům",
                               "Nájemní dům", "Ocenění nákladovou metodou (budoucí stav)", "Přístavba", "Závěr"}) {
    // Each search starts where the last hit began, so the list checks the order as well as the
    // presence. Names that come again after "Rekapitulace" must be found there; their earlier
    // places in the chapters no longer count. A hit is not stepped over, so two neighbouring
    // entries must not be part of one another.
    const std::size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << "\n" << text;
    at = found;
  }
  // A new appraisal is incomplete: the user is asked once and goes on.
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The sink was given no answer of its own, and the PDF read above shows that the run went on
  // after the question.
  EXPECT_TRUE(messages.Shown()[0].text.starts_with("Posudek není úplný."_cp));
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  FreeOptions();
}

// A sample appraisal of the general methodology filled in chapter by chapter: a title deed
// with its owner, findings, units, a rent roll and a valued house. Its report from the
// shipped templates prints every chapter in the order of the report.
TEST(ShippedTemplates, SampleAppraisalReportHasEveryChapter) {
  TempDir dir;
  MessageSink messages;
  std::vector<TTemplateSource> sources;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
    sources.push_back({cp1250::FromUtf8(entry.path().stem().string()), FileText(entry.path().string())});
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), sources);
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  InstallReportDataFunctions();
  engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
  engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
  engine.InitProfiles(true, false);
  TReportGenerator generator(engine, ApplySymbols);
  TKXMReview* methodology = BuildAllBankReview();
  TKXReview review(methodology);
  TKXDataObject& root = review.GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "42/2026");
  root.SetString("Titulni strana.Nemovitost.Ulice", "Dlouhá"_cp);
  root.SetString("Titulni strana.Nemovitost.CP", "12");
  root.SetString("Titulni strana.Nemovitost.PSC", "110 00");
  root.SetString("Titulni strana.Nemovitost.Mesto", "Praha");

  TKXDataObject& deeds = *root.GetDataObject("Listy vlastnictvi");
  TKXDataClassObject& deed = AppendListRecord(deeds, "Listy vlastnictvi");
  deed.SetString("LV", "1234");
  deed.SetString("Nazev", "1234");
  TKXDataClassObject& parcel = AppendListRecord(deed, "Pozemky");
  // The parcel's number is kept in two parts, which the report must join with a slash into
  // "815/2".
  parcel.SetString("PCKmen", "815");
  parcel.SetString("PCPoddeleni", "2");
  parcel.SetBool("IsUsed", true);
  deed.SetString("KU TXT", "Vinohrady");
  deed.SetString("Obec TXT", "Praha");
  TKXDataClassObject& owner = AppendListRecord(deed, "Vlastnici");
  // The owner's name is stored both in parts and as one text in another order. The expected line
  // "Ing. Jan Dvořák" follows the parts, not the "Nazev" set below.
  owner.SetString("Vlastnik.Titul pred", "Ing.");
  owner.SetString("Vlastnik.Jmeno", "Jan");
  owner.SetString("Vlastnik.Prijmeni", "Dvořák"_cp);
  owner.SetString("Nazev", "Dvořák Jan, Ing."_cp);
  owner.SetString("Adresa", "Dlouhá 12, 110 00 Praha"_cp);
  owner.SetString("Podil", "1/1");

  // A mask with bits 0 and 4 set. The report must turn this one byte into two lines, one for
  // public transport and one for access by car.
  root.SetByte("Nalez.Druh dopravy", 0b10001);
  // The report prints a single count of storeys, so 1 and 3 must come out as "Počet podlaží: 4".
  root.SetDword("Nalez.Pocet PP", 1);
  root.SetDword("Nalez.Pocet NP", 3);

  TKXDataObject& overview = *root.GetDataObject("Prehled jednotek");
  overview.SetDword("Typ seznamu jednotek", 2);
  for (const char* number : {"1", "2"}) {
    TKXDataClassObject& flat = AppendListRecord(overview, "Byty");
    flat.SetString("Cislo", number);
    // Two flats of 60 give the total line "Celkem: plocha 120,00".
    flat.SetDouble("Plocha", 60.0);
    flat.SetDouble("OCB", 4500000.0);
  }

  // The totals are entered directly, with no contract listed, and that must be enough for the
  // chapter to print.
  root.SetBool("Rent Roll.IsUsed", true);
  root.SetDouble("Rent Roll.RP celkem", 420.5);
  root.SetDouble("Rent Roll.RV celkem", 1260000.0);

  ValueBuilding(*AddObject(review, methodology->FindSection("SG_OBJEKTY"), false, "Rodinný dům"_cp));

  TWindowlessReportHost host(generator);
  TReportOutput output(host);
  ASSERT_TRUE(output.CreatePdf(&review, true, dir.File("odhad.pos"), true));
  const std::string text = RunTool("pdftotext", {QString::fromStdString(dir.File("odhad.pdf")), "-"}).toStdString();
  std::size_t at = 0;
  for (const char* expected :
       {"ODHAD NHZP", "č. 42/2026", "Předmět ocenění", "Nemovitost: Dlouhá 12, 110 00 Praha",
        "k.ú. Vinohrady", "Identifikace nemovité věci", "LV č. 1234, katastrální území Vinohrady, obec Praha",
        "815/2", "Vlastníci", "Ing. Jan Dvořák, Dlouhá 12, 110 00 Praha, podíl 1/1", "Nález",
        "Dopravní obslužnost: MHD", "Dostupnost autem: silnice II., III. třídy", "Počet podlaží: 4", "Rizika",
        "Rizika spojená s právním stavem nemovité věci", "Ocenění nákladovou metodou", "Přehled jednotek",
        "Byty", "Jednotka 1", "Celkem: plocha 120,00", "Nájemní smlouvy (rent roll)", "Roční nájemné celkem",
        "Rekapitulace", "Rodinný dům", "Závěr"}) {
    // As in the test above, the search moves forward from hit to hit, so a chapter printed in the
    // wrong place fails just like one left out.
    const std::size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << "\n" << text;
    at = found;
  }
  EXPECT_EQ(text.find("Cena celkem"), std::string::npos) << "no total across approaches";
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  FreeOptions();
}

// A property in Praha, in the program's sample lexicon, whose data give no price class of
// building land: the report's property chapter names the place and prints no base price, neither
// the letter k) of the regulation's other municipalities nor a price from its formula.
TEST(ShippedTemplates, APragueAppraisalPrintsNoBasePriceOfBuildingLand) {
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  InstallReportDataFunctions();
  LoadShippedTemplates(engine, dir);
  TReportGenerator generator(engine, ApplySymbols);
  TKXReview review(BuildAllBankReview());
  review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/../../data/lexikon/obce.tsv"));
  TKXDataObject& root = review.GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "42/2026");
  // On one deed, the identification's own place: Vinohrady.
  root.SetByte("Listy vlastnictvi.LV mode", 0);
  // The test enters no names, just this code. "Obec: Praha" and "Vinohrady" must come from the
  // sample lexicon, which therefore has to be set on the appraisal before the report is made.
  root.SetDword("Listy vlastnictvi.KU code", 727415);

  TWindowlessReportHost host(generator);
  TReportOutput output(host);
  ASSERT_TRUE(output.CreatePdf(&review, true, dir.File("odhad.pos"), true));
  const std::string text = RunTool("pdftotext", {QString::fromStdString(dir.File("odhad.pdf")), "-"}).toStdString();
  const std::size_t chapter = text.find("Informace o nemovitosti");
  ASSERT_NE(chapter, std::string::npos) << text;
  EXPECT_NE(text.find("Obec: Praha", chapter), std::string::npos) << text;
  EXPECT_NE(text.find("Katastrální území: Vinohrady", chapter), std::string::npos) << text;
  // Searched in the whole report and not from the chapter onwards, so a base price printed
  // elsewhere fails too.
  for (const char* unknown : {"Základní cena", "písm."})
    EXPECT_EQ(text.find(unknown), std::string::npos) << unknown << "\n" << text;
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  FreeOptions();
}

// Every kind of value that a variant of the general methodology names has its template, so
// that each method of the appraisal's report prints.
TEST(ShippedTemplates, EveryVariantOfTheGeneralMethodologyHasItsTemplate) {
  std::set<std::string> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
    shipped.insert(entry.path().stem().string());
  const TKXMReview* methodology = BuildAllBankReview();
  // Walks the sections, their method slots and the variants of each. EXPECT does not stop at the
  // first variant without a template, so one run lists all of them, with the section's and the
  // variant's code.
  for (const TKXMSection* section : methodology->sections)
    for (const TKXMethodDesc* slot : section->methodDescs)
      for (const TKXMVariant* variant : slot->variants)
        EXPECT_TRUE(shipped.count(cp1250::ToUtf8(variant->groupCaption)))
            << section->code << " " << variant->code << ": " << cp1250::ToUtf8(variant->groupCaption) << " / "
            << (variant->resultDataClass ? variant->resultDataClass->GetName() : "-");
}

// Kept at file level because the class stays registered under its name after the test that
// declares it has ended.
TKXDataClass comparableCardClass;
DataItem comparableCardItems[] = {
    kxrows::Saved("Nazev", dtString),  kxrows::Saved("Lokalita", dtString), kxrows::Saved("Adresa", dtString),
    kxrows::Saved("Plocha", dtDouble), kxrows::Saved("Cena", dtDouble),     kxrows::EndOfTable(),
};

// The comparable cards read the comparable's record, or its Valuo record, on an A4 page of
// the page options, and leave out what the record lacks.
TEST(ShippedTemplates, ComparableCardsShowTheComparablesRecord) {
  // The lookup by name keeps the class from being declared twice when the test is repeated within
  // one process.
  if (!TKXDataClass::FindDataClass("DC_COMPARABLE_CARD_TEST"))
    comparableCardClass.Declare("DC_COMPARABLE_CARD_TEST", 0, comparableCardItems, 0, nullptr, nullptr, true);
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  LoadShippedTemplates(engine, dir);
  TReportGenerator generator(engine, ApplySymbols);
  TKXReview review(BuildAllBankReview());
  OptionGroup(ogPage)->SetDouble("Stranka LO", 2.54);
  TKXDataClassObject record(&comparableCardClass);
  record.SetString("Nazev", "Byt 3+kk");
  record.SetString("Lokalita", "Praha 9 - Hloubětín"_cp);
  record.SetString("Adresa", "Kolbenova 12, Praha 9");
  record.SetDouble("Plocha", 62.5);
  record.SetDouble("Cena", 3000000);
  struct Case {
    const char* name;
    const char* text;
  };
  // Both cards get the same record and pick different items: the first is headed by the name and
  // prints the locality and the area, the second is headed by the address and moves the name to a
  // line of its own.
  const Case cases[] = {
      {"DPNDetail", "Karta porovnatelné nemovité věci Byt 3+kk\nLokalita: Praha 9 - Hloubětín\nPlocha: 62,50 m2\n"
                    "Cena: 3 000 000,- Kč\n"},
      {"ValuoDetail", "Karta porovnatelné nemovité věci Kolbenova 12, Praha 9\nNázev: Byt 3+kk\n"
                      "Cena: 3 000 000,- Kč\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TReportText card = generator.ComparableCard(review, c.name, record);
    ASSERT_NE(card.Text, nullptr);
    EXPECT_EQ(PlainText(*card.Text), cp1250::FromUtf8(c.text));
    // The page comes from the options here: 2.54 cm is 1440 twips, and 16838 is the height of A4.
    EXPECT_EQ(card.Text->Document().Header.Page.LeftMargin, 1440);
    EXPECT_EQ(card.Text->Document().Header.Page.PageHeight, 16838);
    EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  }
  EXPECT_TRUE(messages.Shown().empty());
  FreeOptions();
}

// The database card's print shows what the card holds, its photos among it, and leaves out
// what it lacks; it needs no appraisal.
TEST(ShippedTemplates, TheDatabaseCardPrintsTheStoredCardWithItsPhotos) {
  TempDir dir;
  MessageSink messages;
  TKXReporter engine;
  LoadShippedTemplates(engine, dir);
  TReportGenerator generator(engine, ApplySymbols);
  TKXDataClassObject card(&DC_DPN_ITEM);
  card.SetString("Nazev", "Rodinný dům"_cp);
  card.SetString("NazevObce", "Kuřim"_cp);
  card.SetString("Parcelni cislo", "st. 120");
  card.SetDouble("Kupni cena", 4'500'000);
  card.SetDouble("Vymera pozemku", 612);
  // The photo is painted in memory and saved as JPEG, so the test needs no picture file.
  QImage photo(40, 30, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPG"));
  for (const char* item : {"Main foto", "Foto 2"}) {
    TMemoryStream stream;
    stream.Write(jpeg.constData(), jpeg.size());
    card.GetFile(item)->SetStream(&stream);
    card.GetFile(item)->ChangeName("foto.jpg");
  }
  const TReportText printed = generator.DatabaseCard(card);
  ASSERT_NE(printed.Text, nullptr);
  // A picture adds no words to the plain text, so the photos leave just the empty paragraphs at
  // the end. That they are really there is checked on the RTF below.
  EXPECT_EQ(cp1250::ToUtf8(PlainText(*printed.Text)),
            "Karta porovnatelné nemovité věci Rodinný dům\nObec: Kuřim\nParcelní číslo: st. 120\n"
            "Kupní cena: 4 500 000,- Kč\nVýměra pozemku: 612,00 m2\n\n\n");
  const std::string rtf = printed.Text->GetRtfText();
  std::size_t pictures = 0;
  // Steps one character past each hit and so counts the picture groups, one for each photo. Size
  // words such as \picw do not match.
  for (std::size_t at = rtf.find("\\pict"); at != std::string::npos; at = rtf.find("\\pict", at + 1)) ++pictures;
  EXPECT_EQ(pictures, 2u);
  EXPECT_EQ(printed.Text->Document().Header.Page.PageHeight, 16838);
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  EXPECT_TRUE(messages.Shown().empty());
  FreeOptions();
}

}  // namespace

namespace {

// The flood-map report of the program's own templates over a record of the flood-map window,
// as the window asks the main window's engine for it.
std::string FloodMapReportOf(TKXDataObject& record, bool& picture) {
  // The engine is driven directly here, without a generator. Choosing the profile, setting the
  // signs and stacking the record are therefore done by hand, and all three must come before the
  // template runs.
  TempDir dir;
  TKXReporter engine;
  LoadShippedTemplates(engine, dir);
  // As the main window's engine runs it for the flood-map window.
  engine.SetIdProfilu(OptionGroup(ogPrint)->GetInt32("Profil"));
  ApplySymbols(engine);
  engine.InsertDataObj(&record);
  const std::unique_ptr<TMemoryStream> report = engine.ProcessTemplates("Povodnova mapa");
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  // Set before the early return, so the caller gets a definite answer even when no report was
  // made. The text is empty in that case, which fails the caller's comparison.
  picture = false;
  if (!report) return {};
  picture = report->Bytes().find("\\pict") != std::string::npos;
  TWPRichText text;
  // Loading has to start at the first byte, so the stream is rewound before the text is read from
  // it.
  report->Seek(0, soBeginning);
  text.LoadFromStream(*report);
  return PlainText(text);
}

}  // namespace

// With "Auto priloha" the flood-map window makes its attachment from the template
// "Povodnova mapa": the program ships it, so a paid report reaches the attachments. The report
// names the parcel's place, the zone the service returned and carries the map.
TEST(ShippedTemplates, TheFloodMapReportShowsThePlaceTheZoneAndTheMap) {
  MessageSink messages;
  TKXDataClassObject record(&DC_POVODNOVA_MAPA);
  record.SetString("Kraj", "Hlavní město Praha"_cp);
  record.SetString("Okres", "Praha");
  record.SetString("Obec", "Praha [554782]");
  record.SetString("KU", "Běchovice [601527]"_cp);
  record.SetString("PC", "123/4");
  record.SetString("Adresa", "Na Výsluní 12/3, 110 00 Praha"_cp);
  record.SetString("Datum", "1.6.2026");
  // The zone is given twice, as a number and as a flag of its own, and must print once, in words.
  record.SetDword("Zona", 3);
  record.SetBool("Zona3", true);
  QImage map(40, 30, QImage::Format_RGB32);
  map.fill(Qt::blue);
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(map.save(&buffer, "JPG"));
  TKXFile* file = record.GetFile("Mapa");
  ASSERT_NE(file, nullptr);
  TMemoryStream stream;
  stream.Write(jpeg.constData(), jpeg.size());
  file->SetStream(&stream);
  file->ChangeName("PovodnovaMapa.jpg");
  bool picture = false;
  const std::string text = cp1250::ToUtf8(FloodMapReportOf(record, picture));
  // The whole text is compared, so a surplus line fails as well. The empty paragraph before the
  // source line is where the map stands, and the picture flag confirms that it is there.
  EXPECT_EQ(text,
            "Povodňová mapa\nKraj: Hlavní město Praha\nOkres: Praha\nObec: Praha [554782]\n"
            "Katastrální území: Běchovice [601527]\nParcela: 123/4\nAdresa: Na Výsluní 12/3, 110 00 Praha\n"
            "Datum: 1.6.2026\nPovodňová zóna: Zóna 3 - zóna se středním nebezpečím\n\n"
            "Zdroj: Povodňové mapy Fluvio Report / Intermap\n");
  EXPECT_TRUE(picture);
  EXPECT_TRUE(messages.Shown().empty());
}
