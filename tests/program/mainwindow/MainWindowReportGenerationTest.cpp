/*
 * Runs the main window's print, preview, edit and object report commands from appraisal data to
 * the text window that shows the result. SetUp starts the program in a temporary folder, writes a
 * template set and has the report engine load it; tests that need other templates write a new set,
 * clear the engine and load again. A test then fills an appraisal, triggers an action and reads
 * the outcome through Status(), ActiveEditor() and the message sink. The commands act on the
 * active window, so the tests restore it before each trigger where an earlier step has changed it.
 */
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/output/ReportOutputCommands.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "program/reportoutput/PrintTexts.h"
#include "program/reportoutput/TemplateSet.h"
#include "program/reportoutput/forms/PrintDialog.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "report/forms/texts/TextEditor.h"
#include "framework/editor/documents/DocumentWindows.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "appraisal/document/common/ListRecords.h"
#include "platform/rtl/text/Cp1250.h"
#include "services/protocols/document/ProtocolDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opened in binary mode so that the bytes arrive unchanged. A file that cannot be opened gives an
// empty string, not an error, so a wrong path shows up later as an empty template.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Fixture(const char* name) { return FileText(std::string(TAXARO_FIXTURES_DIR) + "/reportgen/" + name); }

// Turns CR LF into LF so that expected texts can be written with plain \n; a lone CR is kept.
std::string PlainText(const TWPRichText& text) {
  std::string plain = text.GetPlainText();
  // The search resumes at the line feed just written, so neighbouring breaks are caught as well:
  // "\r\n\r\n" becomes "\n\r\n" and then "\n\n".
  for (std::size_t at = plain.find("\r\n"); at != std::string::npos; at = plain.find("\r\n", at)) plain.replace(at, 2, "\n");
  return plain;
}

// The main window started as the program starts it, its report engine reading the fixture
// templates: "Odhad", the general methodology's report, "Informace" and "Věcná hodnota".
class MainWindowReportGenerationTest : public testing::Test {
 protected:
  // The order matters: folders and options come before the window, and the templates must be on
  // disk before the engine is told to load them.
  void SetUp() override {
    std::filesystem::create_directories(dir.File("tmp"));
    std::filesystem::create_directories(dir.File("odhady"));
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    OptionGroup(ogAdresar)->SetString("Adresar", dir.File("odhady").c_str());
    // File dialogs are declined at once, so a command that asks for a file name cannot stop the
    // test waiting for a person.
    previousRunner = SetFileDialogRunner([](FileDialogRequest&) { return false; });
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    window->show();
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"),
                     {{"Odhad", Fixture("zprava.rtf")},
                      {"Informace", Fixture("informace.rtf")},
                      {"Věcná hodnota"_cp, Fixture("vecna.rtf")}});
    TKXReporter& engine = window->KXReporter1();
    // Both file names have to be set before InitProfiles, which loads the profiles for the tests.
    engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    engine.InitProfiles(true, false);
  }

  void TearDown() override {
    // The window goes first, while the dialog runner and the options it may still use are in
    // place.
    window.reset();
    SetFileDialogRunner(previousRunner);
    FreeOptions();
  }

  TMainWindowAppStatus& Status() const { return *window->TxrApplication(); }

  // Looks among the window's direct children and throws when there is none, so callers can use the
  // reference without a null check.
  TMainWindowReportOutput& Output() const {
    for (QObject* child : window->children())
      if (auto* output = dynamic_cast<TMainWindowReportOutput*>(child)) return *output;
    throw std::logic_error("no report output");
  }

  // Goes through the window's own command for a new document, so the appraisal also becomes the
  // active document. The number is stored because the templates print it and the tests look for
  // it.
  TKXReview& NewAppraisal(const char* number) {
    window->Documents().New();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    if (!review) throw std::logic_error("no appraisal");
    review->GetRootData().SetString("Titulni strana.Cislo odhadu", number);
    return *review;
  }

  // The editor of the active window when it is a text window.
  TKXRichText* ActiveEditor() const {
    auto* textWindow = dynamic_cast<TTextEditorWindow*>(Status().GetActiveWindow());
    // Null when the active window is of another kind; tests assert on it before reading the text.
    return textWindow ? textWindow->EditorRichText() : nullptr;
  }

  // Used to print the messages when a check fails, where a stray message box often explains the
  // failure.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& shown : messages.Shown()) texts.push_back(shown.text);
    return texts;
  }

  // Declared before the overrides below, whose paths come from it; being destroyed last, the
  // folder outlasts the environment that points to it.
  TempDir dir;
  ScopedEnv tmp{"TMPDIR", dir.File("tmp")};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  // Collects the messages for the whole test. Tests that run a table put a sink of their own
  // inside the loop, so that each row starts without messages.
  MessageSink messages;
  FileDialogRunner previousRunner;
  std::unique_ptr<TFMainWindow> window;
};

// Ctrl+P with an appraisal open in its window prints the appraisal's report through the print
// dialog.
TEST_F(MainWindowReportGenerationTest, CtrlPOpensThePrintDialogForTheOpenAppraisal) {
  NewAppraisal("42/2026");
  // Lets the new window settle, so that the focus widget looked up below belongs to it.
  QApplication::processEvents();
  bool shown = false;
  // Declared before it is assigned, because the lambda captures the function itself by reference
  // in order to start itself again.
  std::function<void()> answerDialog;
  answerDialog = [&shown, &answerDialog] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<TFTisk*>(top);
      if (!dialog || !dialog->isVisible()) continue;
      shown = true;
      SaveShot(dialog->grab(), "taxaro_mainwindow_ctrl_p.png");
      dialog->KXButton2->click();
      return;
    }
    // The dialog is not up yet, so look again in 10 ms. Once it has been answered the chain of
    // timers ends.
    if (!shown) QTimer::singleShot(10, answerDialog);
  };
  // Scheduled before the key press: the dialog runs its own event loop inside keyClick, and a
  // timer set up afterwards would come too late to answer it.
  QTimer::singleShot(0, answerDialog);
  // A shortcut starts from the widget with the focus; the main window stands in when nothing has
  // it.
  QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
  QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(shown) << "Ctrl+P opened no print dialog; shown: " << testing::PrintToString(MessageTexts());
  // The number must have travelled from the appraisal's title page data into the print texts.
  EXPECT_EQ(PrintReviewNumberText, "42/2026");
}

TEST_F(MainWindowReportGenerationTest, PreviewShowsTheAppraisalsReportReadOnly) {
  TKXReview& review = NewAppraisal("42/2026");
  // A value other than the expected "1", so the check below proves that the command resets it.
  PrintCopyText = "7";
  window->MPreview->trigger();
  EXPECT_EQ(PrintCopyText, "1");
  EXPECT_EQ(PrintReviewNumberText, "42/2026");
  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  TKXRichText* editor = ActiveEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->GetReadOnly());
  // The report shows in the chapter editor's window, in its preview.
  EXPECT_NE(dynamic_cast<TFTextEditor*>(document->GetWindow()), nullptr);
  // Masks out the two view bits; zero means that neither grid lines nor invisible text are shown
  // in the preview.
  EXPECT_EQ(editor->ViewOptions() & (ViewBit(wpShowGridlines) | ViewBit(wpShowInvisibleText)), 0u);
  const std::string text = PlainText(editor->Model());
  EXPECT_TRUE(text.starts_with("Znalecký posudek č. 42/2026\n"_cp)) << text;
  EXPECT_NE(text.find("Žluťoučký kůň úpěl ďábelské ódy.\n"_cp), std::string::npos) << text;
  // The qualified call reads the base class's stored name, past an override in the text document.
  // Empty means that the preview is not tied to a file.
  EXPECT_TRUE(document->TKXDocument::GetFileName().IsEmpty());
  EXPECT_TRUE(SaveShot(window->WorkSpace()->grab(), "taxaro_report_preview.png"));

  // The appraisal is still there to be previewed again: each preview is a window of its own.
  Status().ChangeActiveWnd(review.GetWindow());
  window->OnFormActivated();
  window->BPreview->trigger();
  // A different document object shows that the second preview did not reuse the first window.
  EXPECT_NE(Status().GetActiveDocument(), document);
  EXPECT_NE(dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument()), nullptr);
}

// What the program shows with its own templates for a new appraisal.
TEST_F(MainWindowReportGenerationTest, NewAppraisalPreviewWithTheProgramsTemplates) {
  // The template's name is the file name without its extension, converted to code page 1250 as the
  // engine's names are.
  std::vector<TTemplateSource> shipped;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR))
    shipped.push_back({cp1250::FromUtf8(entry.path().stem().string()), FileText(entry.path().string())});
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), shipped);
  // Drops the fixture templates loaded in SetUp before the new set is read.
  window->KXReporter1().Clear();
  window->KXReporter1().InitProfiles(true, false);
  TKXReview& review = NewAppraisal("42/2026");
  review.GetRootData().SetString("Titulni strana.Nemovitost.Mesto", "Brno");
  // The start-up registered the report functions with the window's engine: the report walks
  // the appraisal's sections and their valued objects, here a garage of 60 m3 at 4 000 Kč/m3.
  TKXObject* garage =
      reviewtest::AddObject(review, review.GetMethodology()->FindSection("SG_OBJEKTY"), false, "Garáž"_cp);
  TKXDataClassObject& data = garage->GetMethod(0)->GetData();
  // The valuation needs a unit, a volume and a unit price: 60 m3 at 4 000 Kč gives 240 000 Kč. The
  // test checks the section and object headings, not the amount.
  data.SetByte("Jednotka typ", 2);
  auto volume = std::make_unique<TKXDataClassObject>(data.GetListClass("OP"));
  volume->SetExpression("OP", TKXExpression("60"));
  // release() hands the record over to the list, so the unique_ptr must not delete it as well.
  data.GetList("OP")->Insert(volume.release());
  data.SetDouble("Jednotkova cena", 4000);
  window->resize(1000, 700);
  window->MPreview->trigger();
  ASSERT_NE(ActiveEditor(), nullptr);
  const std::string text = PlainText(ActiveEditor()->Model());
  EXPECT_TRUE(text.starts_with("ODHAD NHZP\nč. 42/2026\n"_cp)) << text;
  EXPECT_NE(text.find("Brno"), std::string::npos) << text;
  EXPECT_NE(text.find("Ocenění nákladovou metodou\nVěcná hodnota objektu Garáž (Současný stav)\n"_cp), std::string::npos)
      << text;
  QApplication::processEvents();
  EXPECT_TRUE(SaveShot(window->grab(), "taxaro_report_preview_program.png"));
}

TEST_F(MainWindowReportGenerationTest, PreviewWithoutReportSaysSo) {
  // One situation in which no preview can be made. The row without an appraisal has to come first,
  // because the appraisal made for the next row stays open.
  struct Case {
    const char* name;
    bool appraisal;
    const char* message;
    const char* caption;
  };
  const Case cases[] = {
      {"no appraisal", false, "Nelze zobrazit výpočet odhadu. Není aktivní žádný odhad.", "Upozornění"},
      {"no template", true, "Nelze zobrazit výpočet odhadu. ", "Chyba"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the messages of this row only, so back() cannot be a message left from the row before.
    MessageSink sink;
    if (c.appraisal) {
      NewAppraisal("1/2026");
      // Removed after the appraisal is made, so that the missing template is the one reason for
      // the failure.
      window->KXReporter1().DeleteProfiles();
    }
    // Whatever is active before the command, be it nothing or the appraisal, must still be active
    // after it.
    TKXDocument* before = Status().GetActiveDocument();
    window->MPreview->trigger();
    ASSERT_FALSE(sink.Shown().empty());
    EXPECT_EQ(sink.Shown().back().text, cp1250::FromUtf8(c.message));
    EXPECT_EQ(sink.Shown().back().caption, cp1250::FromUtf8(c.caption));
    EXPECT_EQ(Status().GetActiveDocument(), before) << "no window opens";
  }
}

TEST_F(MainWindowReportGenerationTest, EditOfASavedAppraisalAsksBeforeReplacingItsRtf) {
  // One answer to the overwrite question and what must follow: shown is the beginning of the
  // opened text, null when no window opens.
  struct Case {
    const char* name;
    int answer;
    bool newWindow;
    const char* shown;  // the text of the window that opens
  };
  const Case cases[] = {
      {"Storno keeps everything", IDCANCEL, false, nullptr},
      {"Ne opens the stored file", IDNO, true, "Stará verze posudku"},
      {"Ano makes the report anew", IDYES, true, "Znalecký posudek č. 42/2026\n"},
  };
  TKXReview& review = NewAppraisal("42/2026");
  TKXForm* reviewWindow = review.GetWindow();
  // The report's file is derived from this name: odhad.pos leads to odhad.rtf in the same folder,
  // which is the file the question is about.
  review.SetFileName(TKXString(dir.File("odhady/odhad.pos")));
  const std::string rtf = dir.File("odhady/odhad.rtf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh for each row, so that the stored file is the old version again. In RTF \'e1
    // stands for byte E1, which is "á" in code page 1250, so the file reads "Stará verze posudku".
    std::ofstream(rtf, std::ios::binary) << "{\\rtf1\\ansi\\ansicpg1250 Star\\'e1 verze posudku\\par}";
    // The command works on the active window, so the appraisal's window is made active again for
    // each row.
    Status().ChangeActiveWnd(reviewWindow);
    window->OnFormActivated();
    MessageSink sink;
    // The answer has to be set before the trigger, because the question is asked while the command
    // runs.
    sink.Answer(c.answer);
    window->MEdit->trigger();
    ASSERT_FALSE(sink.Shown().empty());
    EXPECT_EQ(sink.Shown()[0].text,
              "Soubor " + rtf +
                  " již existuje.\r\n\r\nPřejete si jej přepsat?\r\n\r\n"
                  "ANO - přepíše soubor na disku aktuální verzí, ale můžete si přepsat dříve vytvořené grafické úpravy.\r\n\r\n"
                  "NE - otevře uložený soubor z disku aktuální verzí, obsah ale nemusí souhlasit s aktualními daty zadanými do formulářů.\r\n\r\n"
                  "STORNO - vrátí vás přímo do programu. Pokud chcete zachovat původní verzi souboru zvolte Storno, pak soubor přejmenujte volbou Uložit jako z menu Soubor a pak znovu zvolte funkci Upravit z menu Výstup.\r\n"_cp);
    EXPECT_EQ(sink.Shown()[0].caption, "Dotaz");
    EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
    // After Cancel the appraisal is still the active document, so the cast gives null, which the
    // first row expects.
    ASSERT_EQ(document != nullptr, c.newWindow);
    if (!document) continue;
    EXPECT_EQ(AnsiString(document->TKXDocument::GetFileName()), rtf);
    ASSERT_NE(ActiveEditor(), nullptr);
    EXPECT_FALSE(ActiveEditor()->GetReadOnly());
    // This start of the text tells the two windows apart: No shows the stored old version, Yes the
    // newly made report with the number 42/2026.
    EXPECT_TRUE(PlainText(ActiveEditor()->Model()).starts_with(cp1250::FromUtf8(c.shown))) << PlainText(ActiveEditor()->Model());
    // Closes the text window so that the next row does not find it open.
    Status().DeleteDocWnd(document->GetWindow());
  }
}

TEST_F(MainWindowReportGenerationTest, EditOfANeverSavedAppraisalOpensAnUnnamedText) {
  NewAppraisal("3/2026");
  window->BEdit->trigger();
  // A never saved appraisal has no file to overwrite, so the question must not come; a message
  // with another caption is tolerated.
  EXPECT_TRUE(messages.Shown().empty() || messages.Shown().back().caption != "Dotaz");
  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->TKXDocument::GetFileName().IsEmpty());
  ASSERT_NE(ActiveEditor(), nullptr);
  EXPECT_FALSE(ActiveEditor()->GetReadOnly());
  EXPECT_TRUE(PlainText(ActiveEditor()->Model()).starts_with("Znalecký posudek č. 3/2026\n"_cp));
}

// The window of a valued object as the object report sees it.
class ObjectWindow : public TKXForm, public TKXValuedObjectWindow {
 public:
  // The method is borrowed and must outlive the window; in the test it belongs to the appraisal,
  // which is declared earlier.
  explicit ObjectWindow(TKXMethod* method) : method_(method) {}
  TKXMethod* GetMethod() const override { return method_; }

 private:
  TKXMethod* method_;
};

TEST_F(MainWindowReportGenerationTest, ObjectReportOpensTheComputationOfTheActiveObjectWindow) {
  // Declared before the appraisal that uses it, so that it is destroyed after it.
  reviewtest::TestMethodology methodology;
  TKXReview review(methodology.methodology);
  review.GetRootData().SetString("Titulni strana.Cislo odhadu", "5/2026");
  TKXMethod& method = *reviewtest::AddObject(review, methodology.buildings, false, "Garáž"_cp)->GetMethod(0);
  method.GetData().SetDouble("Plocha", 20);
  method.GetData().SetString("Poznamka", "nová"_cp);
  struct Case {
    const char* name;
    bool objectWindow;
    double price;
    const char* message;  // null for none
    const char* report;   // null for no window
  };
  // The price picks the outcome: -1 fails the template's check with "záporná cena", 1500 passes
  // and is printed as "1 500,00". In the first row the active window is no object window, so
  // neither a message nor a report appears.
  const Case cases[] = {
      {"another window", false, 100, nullptr, nullptr},
      {"check error", true, -1, "Nelze zobrazit výpočet objektu. ", nullptr},
      {"computed", true, 1500, nullptr, "Výpočet objektu Garáž (Ocenění)\nPlocha 20,0, hodnota 1 500,00, poznámka nová\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageSink sink;
    // The rows share one method, so the price is set again for each of them.
    method.GetData().SetDouble("Cena", c.price);
    ObjectWindow objectWindow(&method);
    TKXForm plainWindow;
    // Makes either the object window or a plain form the active one; the command finds its method
    // through the active window.
    Status().ChangeActiveWnd(c.objectWindow ? static_cast<TKXForm*>(&objectWindow) : &plainWindow);
    // As the object window does when it becomes active.
    window->MObject->setEnabled(true);
    window->MObject->trigger();
    // Exactly one message or none, so an unexpected message in the successful row fails as well.
    ASSERT_EQ(sink.Shown().size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_TRUE(sink.Shown()[0].text.starts_with(cp1250::FromUtf8(c.message)));
      EXPECT_NE(sink.Shown()[0].text.find("záporná cena"_cp), std::string::npos);
      EXPECT_EQ(sink.Shown()[0].caption, "Chyba");
    }
    auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
    ASSERT_EQ(document != nullptr, c.report != nullptr);
    if (!document) continue;
    // The report counts as saved from the start.
    EXPECT_TRUE(document->IsWritten()) << "its window closes without asking to save it";
    ASSERT_NE(ActiveEditor(), nullptr);
    EXPECT_EQ(PlainText(ActiveEditor()->Model()), cp1250::FromUtf8(c.report));
    Status().DeleteDocWnd(document->GetWindow());
  }
  // The windows made in the loop are gone, so the status must not go on naming one as active.
  Status().ChangeActiveWnd(nullptr);
}

TEST_F(MainWindowReportGenerationTest, TheObjectWindowOpensInTheWorkSpaceAndValuesItsObject) {
  reviewtest::TestMethodology methodology;
  TKXReview review(methodology.methodology);
  review.GetRootData().SetString("Titulni strana.Cislo odhadu", "5/2026");
  TKXObject* garage = reviewtest::AddObject(review, methodology.buildings, false, "Garáž"_cp);
  TKXMethod& method = *garage->GetMethod(0);
  method.GetData().SetDouble("Plocha", 20);
  method.GetData().SetDouble("Cena", 1500);
  method.GetData().SetString("Poznamka", "nová"_cp);
  // The second method starts at 0, so the 1500 found in it later can only have come from the
  // first.
  garage->GetMethod(1)->GetData().SetDouble("Cena", 0);
  TFObjekt* objectWindow = OpenObjectWindow(garage, nullptr);
  // The object window must be the sole child of the work space, so front() below is its frame.
  ASSERT_EQ(window->WorkSpace()->subWindowList().size(), 1);
  QMdiSubWindow* frame = window->WorkSpace()->subWindowList().front();
  EXPECT_EQ(frame->widget(), objectWindow);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_TRUE(objectWindow->windowTitle().isEmpty());
  // Makes the window active for the status as well, since the commands look for their target
  // there.
  Status().ChangeActiveWnd(objectWindow);
  ASSERT_EQ(Status().GetActiveWindow(), objectWindow);
  ASSERT_EQ(objectWindow->GetMethod(), &method);
  // The object window is no appraisal window: it values its object, the appraisal's reports wait.
  window->OnFormActivated();
  EXPECT_TRUE(window->MObject->isEnabled());
  EXPECT_TRUE(window->BObject->isEnabled());
  EXPECT_FALSE(window->MPreview->isEnabled());
  EXPECT_TRUE(window->MPDF->isEnabled());
  // Called directly, as if the data had just been edited; it carries the price of the first method
  // over to the second, from 0 to 1500.
  window->OnDataChanged();
  EXPECT_EQ(garage->GetMethod(1)->GetData().GetDouble("Cena"), 1500) << "the linked method follows";
  // Runs the button's handler with the button as its sender, without going through a mouse event.
  objectWindow->ValuateButton()->OnClick(objectWindow->ValuateButton());
  EXPECT_TRUE(messages.Shown().empty());

  auto* document = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(document, nullptr);
  ASSERT_NE(ActiveEditor(), nullptr);
  EXPECT_TRUE(PlainText(ActiveEditor()->Model()).starts_with("Výpočet objektu Garáž"_cp));
  // The report window is closed so that F9 starts from the object window and has to open a report
  // of its own.
  Status().DeleteDocWnd(document->GetWindow());

  // F9 values the active object as its button does.
  QApplication::setActiveWindow(window.get());
  // Qt reports an activation only when the active child window changes. Deselecting first makes
  // the next call a real change even if the frame was already active.
  window->WorkSpace()->setActiveSubWindow(nullptr);
  window->WorkSpace()->setActiveSubWindow(frame);
  Status().ChangeActiveWnd(objectWindow);
  window->OnFormActivated();
  ASSERT_EQ(Status().GetActiveWindow(), objectWindow);
  ASSERT_TRUE(window->MObject->isEnabled());
  objectWindow->setFocus();
  // The shortcut works only with the command enabled and the focus inside the window, both
  // arranged just above.
  QTest::keyClick(objectWindow, Qt::Key_F9);
  auto* valued = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(valued, nullptr);
  EXPECT_TRUE(PlainText(ActiveEditor()->Model()).starts_with("Výpočet objektu Garáž"_cp));
  Status().DeleteDocWnd(valued->GetWindow());
  Status().ChangeActiveWnd(nullptr);

  // Its own close command takes its frame along: an empty frame would stay in the work space,
  // and each one left there makes the next window slower to open.
  QPointer<QMdiSubWindow> closedFrame = frame;
  objectWindow->CloseIfAllowed();
  // Two passes, because deleting the window can schedule the deletion of its frame. Deferred
  // deletions are sent explicitly, as processEvents outside a running event loop does not carry
  // them out.
  for (int pass = 0; pass < 2; ++pass) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(closedFrame.isNull());
  // frame is compared as an address and not followed, since the object is gone by now.
  EXPECT_FALSE(window->WorkSpace()->subWindowList().contains(frame));
}

TEST_F(MainWindowReportGenerationTest, NamedTemplateIsFilledForTheActiveAppraisalOnly) {
  // ProcessTemplate fills the text from the active document, so it returns null as long as there
  // is none.
  EXPECT_EQ(Output().ProcessTemplate("Informace"), nullptr) << "no active document";
  NewAppraisal("8/2026");
  const std::unique_ptr<TWPRichText> text = Output().ProcessTemplate("Informace");
  ASSERT_NE(text, nullptr);
  // The note was not filled in, so the sentence ends with the blank that precedes it.
  EXPECT_EQ(PlainText(*text), "Informace o nemovitosti posudku 8/2026, poznámka \n"_cp);
  // The preview makes a text document active, which sets up the second case that returns null.
  window->MPreview->trigger();
  ASSERT_NE(dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument()), nullptr);
  EXPECT_EQ(Output().ProcessTemplate("Informace"), nullptr) << "a text document is no appraisal";
}

// At namespace scope because the class is registered by name and looked up again later, so it must
// outlive a single test.
TKXDataClass cardRecordClass;
// The item table is closed by the EndOfTable row; a new field has to go before it.
DataItem cardRecordItems[] = {
    kxrows::Saved("Nazev", dtString),
    kxrows::Saved("Cena", dtDouble),
    kxrows::EndOfTable(),
};

// The comparable window's card goes through the service the main window installs: the
// shipped template over the appraisal and the comparable, in a new read-only text window.
TEST_F(MainWindowReportGenerationTest, TheComparableCardOpensReadOnlyThroughTheInstalledService) {
  // Declares the class once in a process, so that running the test again does not register the
  // name twice.
  if (!TKXDataClass::FindDataClass("DC_CARD_RECORD_TEST"))
    cardRecordClass.Declare("DC_CARD_RECORD_TEST", 0, cardRecordItems, 0, nullptr, nullptr, true);
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"),
                   {{"DPNDetail", FileText(std::string(TAXARO_SHIPPED_TEMPLATES_DIR) + "/DPNDetail.rtf")}});
  window->KXReporter1().Clear();
  window->KXReporter1().InitProfiles(true, false);
  TKXReview& review = NewAppraisal("42/2026");
  TKXDataClassObject record(&cardRecordClass);
  record.SetString("Nazev", "Byt 3+kk");
  record.SetDouble("Cena", 3000000);
  // The services are called directly below, so the test stops here if the main window did not
  // install them.
  ASSERT_TRUE(GetPorovTrhItemServices().place);
  ASSERT_TRUE(GetPorovTrhItemServices().showCard);
  GetPorovTrhItemServices().showCard("DPNDetail", record, review);
  TKXRichText* editor = ActiveEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->GetReadOnly());
  std::string text = editor->GetPlainText();
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.replace(at, 2, "\n");
  // Cuts the line breaks at the end: find_last_not_of gives the last other character, and one past
  // it is the length to keep. A text of nothing but breaks gives npos, which wraps to 0 and leaves
  // an empty string.
  EXPECT_EQ(text.substr(0, text.find_last_not_of("\n") + 1),
            "Karta porovnatelné nemovité věci Byt 3+kk\nCena: 3 000 000,- Kč"_cp);
  EXPECT_TRUE(messages.Shown().empty());
}

// An inspection protocol's document comes from the shipped template "Protokol": in a text window
// for the appraiser, and as the PDF the banks' senders deliver.
TEST_F(MainWindowReportGenerationTest, TheProtocolDocumentOpensInATextWindowAndBecomesAPdf) {
  WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"),
                   {{"Protokol", FileText(std::string(TAXARO_SHIPPED_TEMPLATES_DIR) + "/Protokol.rtf")}});
  window->KXReporter1().Clear();
  window->KXReporter1().InitProfiles(true, false);
  TKXReview& review = NewAppraisal("42/2026");
  // The record is added to the appraisal's own list of protocols, so it is borrowed here and goes
  // with the appraisal.
  TKXDataObject& protocol = *AppendListRecord(&review.GetRootData(), "Protokoly");
  protocol.SetString("Nazev protokolu", "Zpráva o stavu výstavby"_cp);
  protocol.SetString("Cislo protokolu", "2");
  // Printed in the Czech manner with two decimals, as "62,50 %".
  protocol.SetDouble("Rozestavenost", 62.5);
  OpenProtocolDocument(protocol, review);
  TKXRichText* editor = ActiveEditor();
  ASSERT_NE(editor, nullptr);
  const std::string text = editor->GetPlainText();
  EXPECT_NE(text.find("Zpráva o stavu výstavby"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("k odhadu č. 42/2026, dohlídka č. 2"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Celková rozestavěnost: 62,50 %"_cp), std::string::npos) << text;

  // The setting is read when the PDF is made: 4 must reach the output as picture quality 10, which
  // is checked after the build.
  OptionGroup(ogProgram)->SetByte("Kvalita PDF", 4);
  ASSERT_TRUE(BuildProtocolPdf(protocol, review, true, dir.File("protokol.pdf").c_str()));
  // Looking at the first five bytes shows that a PDF was written, without depending on its
  // contents.
  EXPECT_EQ(FileText(dir.File("protokol.pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(Output().Output.PdfPictureQuality, 10);
  // The folder does not exist, so the build must return false and also show a message.
  EXPECT_FALSE(BuildProtocolPdf(protocol, review, true, dir.File("missing/folder/protokol.pdf").c_str()));
  ASSERT_FALSE(messages.Shown().empty());
  // rfind with position 0 tests for a prefix: it finds the text at index 0 or not at all.
  EXPECT_EQ(messages.Shown().back().text.rfind("Do souboru "_cp, 0), 0u);
  OptionGroup(ogProgram)->SetByte("Kvalita PDF", 0);
}

// A comparable window stands in the work space as a child window of the appraisal window
// whose frame opened it, and closes with that frame.
TEST_F(MainWindowReportGenerationTest, TheComparableWindowOpensInTheWorkSpaceAsAChildOfTheAppraisalWindow) {
  NewAppraisal("5/2026");
  TKXForm* appraisalWindow = Status().GetActiveWindow();
  ASSERT_NE(appraisalWindow, nullptr);
  // Stands in for the part of the appraisal window that opens the comparable; its lifetime decides
  // how long the comparable window may stay.
  auto* frame = new QWidget(appraisalWindow);
  // Declared before the window is opened and alive until after it closes, since the window edits a
  // record in this object's list.
  TKXDataClassObject method(&DC_POROVNAVACI_TRH);
  auto* comparable = new TKXDataClassObject(method.GetListClass("Seznam"));
  comparable->SetString("Nazev", "Byt 2+1");
  method.GetList("Seznam")->Insert(comparable);
  // Counted after the appraisal window is open, so the checks measure only what the comparable
  // adds and later takes away.
  const int subWindows = int(window->WorkSpace()->subWindowList().size());
  // A QPointer turns null by itself when the window is destroyed, which lets the end of the test
  // ask whether it is gone.
  QPointer<TFPorovTrhItem> item =
      OpenPorovTrhItem(method.GetList("Seznam"), 0, 0, 0, {frame, FindComparisonRules(1), nullptr}, true);
  ASSERT_FALSE(item.isNull());
  ASSERT_EQ(int(window->WorkSpace()->subWindowList().size()), subWindows + 1);
  EXPECT_EQ(window->WorkSpace()->activeSubWindow()->widget(), item.data());
  EXPECT_EQ(Status().GetActiveWindow(), item.data());
  ASSERT_EQ(Status().GetNumChildWnd4Parent(appraisalWindow), 1);
  EXPECT_EQ(Status().GetChildWindow4Parent(appraisalWindow, 0), item.data());
  // Deleting the opener is the event under test; no close is requested from the comparable window
  // itself.
  delete frame;
  // The window goes, then its frame in the work space.
  for (int pass = 0; pass < 2; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(item.isNull());
  EXPECT_EQ(Status().GetNumChildWnd4Parent(appraisalWindow), 0);
  EXPECT_EQ(int(window->WorkSpace()->subWindowList().size()), subWindows) << "its frame in the work space goes too";
}

// The appraisal window opens maximised; a comparable window over it and closed again leaves it
// as it was, filling the work space.
TEST_F(MainWindowReportGenerationTest, ClosingTheComparableWindowLeavesTheAppraisalWindowMaximised) {
  NewAppraisal("6/2026");
  TKXForm* appraisalWindow = Status().GetActiveWindow();
  ASSERT_NE(appraisalWindow, nullptr);
  // A window in the work space has its QMdiSubWindow as parent, and that frame is what holds the
  // maximised state.
  auto* appraisalFrame = qobject_cast<QMdiSubWindow*>(appraisalWindow->parentWidget());
  ASSERT_NE(appraisalFrame, nullptr);
  // The starting state has to be maximised, otherwise the same check at the end would prove
  // nothing.
  ASSERT_TRUE(appraisalFrame->isMaximized());
  auto* frame = new QWidget(appraisalWindow);
  TKXDataClassObject method(&DC_POROVNAVACI_TRH);
  auto* comparable = new TKXDataClassObject(method.GetListClass("Seznam"));
  comparable->SetString("Nazev", "Byt 2+1");
  method.GetList("Seznam")->Insert(comparable);
  QPointer<TFPorovTrhItem> item =
      OpenPorovTrhItem(method.GetList("Seznam"), 0, 0, 0, {frame, FindComparisonRules(1), nullptr}, true);
  ASSERT_FALSE(item.isNull());
  QCoreApplication::processEvents();
  // Here the window is closed itself while its opener lives on, unlike in the previous test.
  item->close();
  // The passes destroy the window and then its frame, after which the work space picks the next
  // active child.
  for (int pass = 0; pass < 2; ++pass) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(item.isNull());
  EXPECT_EQ(window->WorkSpace()->activeSubWindow(), appraisalFrame);
  EXPECT_TRUE(appraisalFrame->isMaximized()) << "the appraisal window keeps the whole work space";
  // Deleted after the checks, so that its going has no part in the state they see.
  delete frame;
}

}  // namespace
