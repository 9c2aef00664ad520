/*
 * Prints the supervision report end to end through the services in place once the main window has
 * started. The fixture builds the window over temporary data and configuration folders and points
 * its report engine at a profile file and a variant file made from the shipped template. The test
 * then fills a new review, merges it into RTF, looks for the values in the plain text and has the
 * same RTF written as a PDF.
 */
#include "app/mainwindow/window/FileDialogs.h"
#include "app/mainwindow/window/MMainWindow.h"
#include "app/mainwindow/window/MainWindowAppStatus.h"
#include "app/mainwindow/window/ProgramInitialisation.h"
#include "app/reportoutput/TemplateSet.h"
#include "banks/forms/BHSupervize.h"
#include "banks/supervision/SupervisionReport.h"
#include "core/data/KXDataObject.h"
#include "document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfPlainText.h"
#include "report/engine/KXReporter.h"
#include "review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string ShippedSupervisionTemplate() {
  std::ifstream file(std::string(TAXARO_SHIPPED_TEMPLATES_DIR) + "/Supervize BH.rtf", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The main window as the program starts it, its report engine reading the shipped "Supervize BH".
class SupervisionReportServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    // Returning false for each request answers a file dialog without a user, so a run cannot stop
    // at one.
    previousRunner = SetFileDialogRunner([](FileDialogRequest&) { return false; });
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    // Both files have to be on disk before InitProfiles below, which works from the two names set
    // just after this.
    WriteTemplateSet(dir.File("sysprof.dat"), dir.File("sysvar.rtf"), {{"Supervize BH", ShippedSupervisionTemplate()}});
    TKXReporter& engine = window->KXReporter1();
    engine.Profiles().ProfileFileName = dir.File("sysprof.dat").c_str();
    engine.Profiles().VariantFileName = dir.File("sysvar.rtf").c_str();
    engine.InitProfiles(true, false);
  }
  void TearDown() override {
    // The window goes first, while the test's dialog runner and the options are still in place.
    window.reset();
    SetFileDialogRunner(previousRunner);
    FreeOptions();
  }

  TempDir dir;
  // Declared after dir, because members are initialised in declaration order and this one calls
  // dir.File.
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  MessageSink messages;
  FileDialogRunner previousRunner;
  std::unique_ptr<TFMainWindow> window;
};

TEST_F(SupervisionReportServicesTest, TheShippedTemplatePrintsTheSupervisionAndItsPdfIsWritten) {
  window->New();
  auto* review = dynamic_cast<TKXReview*>(window->TxrApplication()->GetActiveDocument());
  ASSERT_NE(review, nullptr);
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 41);
  root.SetString("Titulni strana.Cislo odhadu", "4521");
  TKXDataObject& supervision = *root.GetDataObject("SupervizeBH");
  supervision.SetByte("Ucel posouzeni", 2);
  supervision.SetDouble("Zastava SS", 3000000.0);
  supervision.SetString("Cislo smlouvy TXT", "778899");
  // The setter hands back the set it replaces, so the current services are read by swapping an
  // empty set in and then putting them back. Between these two lines no service is installed.
  const BHSupervizeServices services = SetBHSupervizeServices({});
  SetBHSupervizeServices(services);
  ASSERT_TRUE(services.runTemplate && services.writePdf && services.openText);
  SupervisionReportSources report = PrepareSupervisionReport(*review, supervision, nullptr);
  const AnsiString rtf = services.runTemplate(report.sources);
  // The report text is in code page 1250. It is turned into UTF-8 to match the accented literals
  // searched for below.
  const std::string text = cp1250::ToUtf8(rtf::ToPlainText(rtf));
  EXPECT_NE(text.find("SUPERVIZE ODHADU"), std::string::npos) << text;
  EXPECT_NE(text.find("Číslo úvěrové smlouvy / žádosti: 778899"), std::string::npos) << text;
  // Only the first digit of 3000000 is looked for, which leaves the digit grouping and the
  // decimals open.
  EXPECT_NE(text.find("Zástavní hodnota - současný stav: 3"), std::string::npos) << text;
  const std::string pdf = dir.File("supervize.pdf");
  ASSERT_TRUE(services.writePdf(rtf, pdf));
  std::ifstream written(pdf, std::ios::binary);
  // Prefilled with four zero bytes, so a missing or shorter file fails the comparison below
  // instead of matching by chance.
  std::string head(4, '\0');
  written.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
}

}  // namespace
