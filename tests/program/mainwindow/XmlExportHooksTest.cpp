/*
 * Checks the handlers the main window puts on its XML exporters by calling them directly with
 * hand-made schema elements, so that no schema is read and no file is written. The fixture builds
 * a main window per test and initialises the program around it; the tests then reach the exporter
 * through the window's Banks() or the services through XmlExportServices(). Which document is
 * active, and which appraisal is named as the exported one, is state the handlers read at each
 * call, so several tests change it between two calls and compare the answers. Two tests destroy
 * the window early to see its globals cleared.
 */
#include "program/AllBankReview.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "framework/controls/KXForm.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXMLExport.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedHook.h"
#include "tests/support/TempDir.h"
#include "services/xmlexport/appraisal/ExportedAppraisalScope.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"
#include "services/xmlexport/forms/XSDEvalForm.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The export record of a protocol as the protocol writers hand it: the protocol under
// "Protokol".
DataItem exportItems[] = {
    {"Protokol", dtDataObject, &DC_PROTOKOLY_ITEM, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Static because the class is registered under its name once and looked up by that name later; an
// object of a single test would be gone while the name was still found.
TKXDataClass exportClass;

// An element whose occurrence is left to the owner (occAskOwner); only the name and the source
// vary, which are what the occurrence cases here tell apart.
XSD::Element Element(const char* name, const char* source) {
  return XSD::Element{name, 0, nullptr, source, 0, nullptr, nullptr, XSD::occAskOwner, nullptr, nullptr};
}

class XmlExportHooksTest : public testing::Test {
 protected:
  // Runs before the first test. The lookup by name keeps a second run of the suite in one process
  // from declaring the class twice.
  static void SetUpTestSuite() {
    if (!TKXDataClass::FindDataClass("DC_TEST_PROTOCOL_EXPORT"))
      exportClass.Declare("DC_TEST_PROTOCOL_EXPORT", 0, exportItems, 0, nullptr, nullptr, true);
  }

  // The fields are built before this runs, so the program initialises with the temporary folders
  // already in the environment. The window has to exist before a test asks for its exporters.
  void SetUp() override {
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
  }

  // The window goes before the options are freed. A test may have reset it already; resetting an
  // empty pointer does nothing.
  void TearDown() override {
    window.reset();
    FreeOptions();
  }

  TKXXSDExporter& Exporter() const { return *window->Banks().KXXSDExporter1; }

  int Occurrence(const XSD::Element& element, TKXDataObject* data) {
    return Exporter().OnEditOccurance(&Exporter(), &element, data);
  }

  // Makes the appraisal the active document: the methodology is set first, then its window is
  // inserted and activated. The caller gets a plain pointer for later changes and doesn't delete
  // it.
  TKXReview* OpenAppraisal(std::uint32_t methodology) {
    auto* appraisal = new TKXReview(BuildAllBankReview());
    appraisal->GetRootData().SetDword("Titulni strana.Metodika", methodology);
    auto* documentWindow = new TKXForm();
    window->TxrApplication()->InsertDocWnd(documentWindow, appraisal);
    window->TxrApplication()->ChangeActiveWnd(documentWindow);
    return appraisal;
  }

  // Declared first because the variables below take their paths from it; fields are destroyed in
  // reverse order, so the folder also outlives them and the window.
  TempDir dir;
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  // The main window's temporary files, and its recovery folder in the user's state folder.
  ScopedEnv tmp{"TMPDIR", dir.Path()};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  MessageSink messages;
  std::unique_ptr<TFMainWindow> window;
};

TEST_F(XmlExportHooksTest, TheWindowMakesTheExportDialogOnceAndTakesItAlong) {
  ASSERT_NE(FXSDEval, nullptr);
  EXPECT_EQ(FXSDEval->parentWidget(), window.get());
  EXPECT_FALSE(FXSDEval->isVisible());
  window.reset();
  EXPECT_EQ(FXSDEval, nullptr);
}

TEST_F(XmlExportHooksTest, ProtocolSectionsAreWrittenForTheProtocolTypesThatHaveThem) {
  struct SectionCase {
    const char* name;
    const char* source;
    const char* requiredFor;  // the protocol types, as digits, whose protocols write the section
  };
  const SectionCase cases[] = {
      {"StavVystavby", "Protokol", "123"},
      {"ZhodnoceniRozpoctu", "Protokol", "123"},
      {"PrehledKonstrukci", "Protokol.Konstrukce P", "123"},
      {"StavebniMonitoring", "Protokol", "3"},
      {"PojistnaUdalost", "Protokol", "4"},
      {"AktualizaceCeny", "Protokol", "123"},
      // A known name under another source, and names the owner does not know, are left out.
      {"PrehledKonstrukci", "Protokol", ""},
      {"StavVystavby", "Protokol.Konstrukce P", ""},
      {"od:Jiny", "Protokol", ""},
      {"", "SmerovaniJina", ""},
  };
  TKXDataClassObject exported(&exportClass);
  // The nested object is created first, so that the paths beginning with "Protokol." below have
  // something to lead to.
  exported.CreateDataObject("Protokol", TKXDataObject::kNoIndex);
  for (std::uint8_t type : {0, 1, 2, 3, 4, 5, 255}) {
    exported.SetByte("Protokol.Typ protokolu", type);
    ASSERT_EQ(exported.GetByte("Protokol.Typ protokolu"), type);
    for (const SectionCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + c.source + " type " + std::to_string(type));
      const XSD::Element element = Element(c.name, c.source);
      // The bound keeps '0' + type a single digit: type 3 looks for "3" in "123" and is required,
      // while 255 would give a character that is no digit. An empty list matches no type, so the
      // element is expected to be omitted.
      const bool required = type < 10 && std::string(c.requiredFor).find(char('0' + type)) != std::string::npos;
      EXPECT_EQ(Occurrence(element, &exported), required ? XSD::occRequired : XSD::occOmitted);
    }
  }
}

TEST_F(XmlExportHooksTest, TheRoutingChoiceFollowsTheMethodologyOfTheExportedAppraisal) {
  const XSD::Element routing = Element("", "SmerovaniChoice");
  TKXReview* active = OpenAppraisal(23);
  // Written alone, the active appraisal decides.
  EXPECT_EQ(Occurrence(routing, nullptr), XSD::occOmitted);
  // The same document stays active and only its methodology changes from 23 to 21, so the answer
  // can't be one remembered from the first call.
  active->GetRootData().SetDword("Titulni strana.Metodika", 21);
  EXPECT_EQ(Occurrence(routing, nullptr), XSD::occRequired);

  // A writer that names the appraisal it exports gets that appraisal's answer, whatever is active.
  struct RoutingCase {
    std::uint32_t exported;
    int occurrence;
  };
  // The active appraisal is at 21, which alone would give "required", so the omitted rows prove
  // that the named one decides. 0x10015 is 0x10000 + 21 and is answered like 21.
  const RoutingCase cases[] = {{21, XSD::occRequired}, {25, XSD::occRequired}, {22, XSD::occOmitted},
                               {23, XSD::occOmitted},  {0x10015, XSD::occRequired}, {1081, XSD::occOmitted}};
  TKXReview other(BuildAllBankReview());
  const ExportedAppraisalScope exported(Exporter(), &other.GetRootData());
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.exported);
    other.GetRootData().SetDword("Titulni strana.Metodika", c.exported);
    EXPECT_EQ(Occurrence(routing, nullptr), c.occurrence);
  }
}

TEST_F(XmlExportHooksTest, WithoutAnExportedAppraisalTheRoutingFollowsTheActiveDocument) {
  const XSD::Element routing = Element("", "SmerovaniChoice");
  // No document at all and a document without a methodology get opposite answers: required here,
  // omitted at the end of the test.
  EXPECT_EQ(Occurrence(routing, nullptr), XSD::occRequired) << "no active document";
  TKXReview* appraisal = OpenAppraisal(25);
  EXPECT_EQ(Occurrence(routing, nullptr), XSD::occRequired);

  // The report window of an appraisal stands for it; a plain text has no methodology.
  auto* report = new TKXTextDocument;
  report->SourceReview = appraisal;
  auto* reportWindow = new TKXForm();
  window->TxrApplication()->InsertDocWnd(reportWindow, report);
  window->TxrApplication()->ChangeActiveWnd(reportWindow);
  EXPECT_EQ(Occurrence(routing, nullptr), XSD::occRequired);
  // The report's window stays active; only the link to the appraisal is cut, which turns the
  // answer from required to omitted.
  report->SourceReview = nullptr;
  EXPECT_EQ(Occurrence(routing, nullptr), XSD::occOmitted);
}

TEST_F(XmlExportHooksTest, TerritorialCodesArePaddedToSixDigits) {
  struct ValueCase {
    const char* element;
    const char* value;
    const char* written;
  };
  // Shorter codes get leading zeros, an empty one becomes six zeros, and seven digits are kept
  // uncut. The last two rows stay "7": another element, and a known name without its "od:" prefix.
  const ValueCase cases[] = {
      {"od:KodCObce", "7", "000007"},       {"od:KodCObce", "4123", "004123"},
      {"od:IdKatUzemi", "60001", "060001"}, {"od:PuvodniKU", "", "000000"},
      {"od:IdKatUzemi", "600016", "600016"}, {"od:KodCObce", "1234567", "1234567"},
      {"od:CisloOdhadu", "7", "7"},         {"KodCObce", "7", "7"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.element) + " " + c.value);
    const XSD::Element element = Element(c.element, "Kod");
    AnsiString value = c.value;
    // Starts as NaN to show that the handler leaves the number alone; NaN equals nothing, itself
    // included, hence the isnan check.
    double number = NAN;
    EXPECT_TRUE(Exporter().OnEditValue(&Exporter(), &element, value, number, nullptr));
    EXPECT_EQ(value, c.written);
    EXPECT_TRUE(std::isnan(number));
  }
}

TEST_F(XmlExportHooksTest, CodesAreAlwaysTakenAndChoicesAndSpecialTypesWriteNothing) {
  const XSD::Element element = Element("od:Druh", "Druh");
  TKXString key = "5";
  TKXString text = "jiný"_cp;
  EXPECT_TRUE(Exporter().OnProcessBookCode(&Exporter(), &element, nullptr, -1, key, text));
  EXPECT_EQ(key, "5");
  EXPECT_EQ(Exporter().OnProcessChoices(&Exporter(), 'S', &element, nullptr), -1);
  EXPECT_EQ(Exporter().OnProcessSpecialType(&Exporter(), &element, nullptr), 0);

  TKXXMLExport& dataExport = *window->Banks().KXXMLExport1;
  EXPECT_EQ(dataExport.RootElement, "Posudek");
  XSDItem item;
  // Starts true, so a handler that cleared it would fail the check below.
  bool saved = true;
  dataExport.OnExportXSDElement(&dataExport, item, saved);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(XmlExportHooksTest, TheWindowOffersItsExporterAndSaveDialogToTheExports) {
  ASSERT_NE(XmlExportServices(), nullptr);
  EXPECT_EQ(XmlExportServices()->Exporter(), window->Banks().KXXSDExporter1);
  FileDialogRequest seen;
  AnsiString name = "/home/u/odhad.xml";
  bool chosen = false;
  {
    const ScopedHook runner(SetFileDialogRunner, [&seen](FileDialogRequest& request) {
      // Copied before the choice is filled in, so the checks below see the request as the service
      // made it.
      seen = request;
      request.Chosen = "/home/u/jiny.xml";
      return true;
    });
    chosen = XmlExportServices()->ChooseSaveFile("Výstup do XML souboru"_cp, "XML",
                                                 "Dokument ve formátu XML (*.xml)|*.xml"_cp, name);
  }
  // The name goes both ways: it is proposed to the dialog as the file name and comes back as the
  // chosen path.
  EXPECT_TRUE(chosen);
  EXPECT_EQ(name, "/home/u/jiny.xml");
  EXPECT_TRUE(seen.Save);
  EXPECT_TRUE(seen.OverwritePrompt);
  EXPECT_EQ(seen.Title, QString::fromUtf8("Výstup do XML souboru"));
  EXPECT_EQ(seen.Filter, QString::fromUtf8("Dokument ve formátu XML (*.xml)|*.xml"));
  EXPECT_EQ(seen.FileName, QString("/home/u/odhad.xml"));
  EXPECT_EQ(seen.DefaultSuffix, QString("XML"));
  // The services go with the window.
  window.reset();
  EXPECT_EQ(XmlExportServices(), nullptr);
}

// What an export left out is shown in the window's dialog; "ANO" keeps the output, "NE" drops it.
TEST_F(XmlExportHooksTest, TheWarningsOfAnExportAreShownAndTheAnswerDecides) {
  ASSERT_NE(FXSDEval, nullptr);
  const AnsiString warnings = "***List Vlastnictví - LV***\n  #Číslo LV - Chybně zadané číslo. Hodnota=12a\n"_cp;
  for (const bool keep : {true, false}) {
    // Queued before the call below, which doesn't return until the dialog is answered; the
    // dialog's own event loop then runs this and presses the button. Queued afterwards, it would
    // never be reached.
    QTimer::singleShot(0, FXSDEval, [keep] {
      EXPECT_TRUE(FXSDEval->isVisible());
      EXPECT_EQ(QStringToAnsi(FXSDEval->windowTitle()), "Varování"_cp);
      (keep ? FXSDEval->Button1 : FXSDEval->Button2)->click();
    });
    EXPECT_EQ(XmlExportServices()->AcceptXmlWarnings(warnings), keep);
    // Index 1 is the second line of the text, after the "***" heading, with its two leading spaces
    // kept.
    EXPECT_EQ(FXSDEval->MemoLines()[1], "  #Číslo LV - Chybně zadané číslo. Hodnota=12a"_cp);
  }
}

}  // namespace
