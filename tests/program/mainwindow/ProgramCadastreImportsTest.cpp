/*
 * Checks which form and mode the program's cadastre services open, calling them through the same
 * accessors as the attachments and the title-deed import. The fixture installs the program's
 * services before each test. Two tests open the import form, which holds up the caller until it is
 * closed, so InTheForm queues the checks on a timer beforehand. The last one opens no form and
 * only loads blocking settings and counts the message boxes that the sink collected.
 */
#include "KeptAttachmentFrameServices.h"

#include "program/mainwindow/window/AttachmentFrameServices.h"
#include "program/mainwindow/window/TitleDeedImportHookup.h"
#include "services/cadastre/forms/FBrowserInterface.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/forms/attachments/AttachmentServices.h"
#include "program/startup/ServiceBlocks.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedHook.h"
#include "Shots.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The cadastre's imports as the start-up installs them: the attachments' map copies open the
// cadastre import form in its map mode, the identification's title-deed import in its deed mode.
class ProgramCadastreImportsTest : public testing::Test {
 protected:
  // The kept members below are constructed before SetUp runs, so they are in place before these
  // installs replace the services.
  void SetUp() override {
    InstallAttachmentFrameServices();
    InstallProgramTitleDeedImports();
    identification.SetByte("LV mode", 0);
  }

  // Runs the steps in the import form once it is shown, then closes it.
  static void InTheForm(std::function<void(TFBrowserInterface&)> steps) {
    // The steps are copied into the timer's lambda, as it runs after InTheForm has returned.
    QTimer::singleShot(0, [steps] {
      TFBrowserInterface* form = FBrowserInterface();
      ASSERT_NE(form, nullptr);
      steps(*form);
      // Closing with 2 lets the caller go on; the title-deed import hands this number back as its
      // own result.
      form->EndModal(2);
    });
  }

  KeptAttachmentFrameServices keptAttachments;
  ScopedHook<TTitleDeedImportServices*> keptImports{InstallTitleDeedImportServices};
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  MessageSink boxes;
};

TEST_F(ProgramCadastreImportsTest, AnAttachmentsMapCopyOpensTheMapModeThatAsksForTheArea) {
  int pictures = 0;
  InTheForm([](TFBrowserInterface& form) {
    EXPECT_EQ(QStringToAnsi(form.windowTitle()), "Načtení katastrální mapy z nahlížení do katastru nemovitostí"_cp);
    EXPECT_EQ(form.KMSelection->GetCurrentValue(), 1) << "jeden pozemek";
    SaveShot(form.grab(), "program-map-copy.png");
    form.KMButtonLoad->Click();
  });
  // The call returns true although the load was refused for want of an area code and the picture
  // callback never ran, so true does not mean that a picture came.
  EXPECT_TRUE(AttachmentServices().OpenCadastralMapCopy(
      0, &identification, [&pictures](const AnsiString&, const AnsiString&, TMemoryStream*) { ++pictures; }));
  // Stops the test before the first box is read if none was shown.
  ASSERT_GE(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Chybí zadaný kód katastrálního území!"_cp);
  EXPECT_EQ(pictures, 0);
}

TEST_F(ProgramCadastreImportsTest, TheTitleDeedImportOpensTheDeedMode) {
  InTheForm([](TFBrowserInterface& form) {
    EXPECT_EQ(QStringToAnsi(form.windowTitle()), "Načtení dat z nahlížení do KN"_cp);
    EXPECT_EQ(form.GetDataObject()->GetDword("KU"), 600016u);
  });
  // The area code passed here is the one the form's data object holds under KU while it is open.
  EXPECT_EQ(TitleDeedImportServices().ImportFromCadastreViewer(600016, identification), 2);
}

// The maker's blocking of the remote-access service is asked before anything is ordered: its
// notice shows as plain text, and a blocked service ends the command.
TEST_F(ProgramCadastreImportsTest, TheRemoteAccessAsksTheMakersBlockingOfWsdp) {
  struct Case {
    const char* ini;
    bool allowed;
    std::size_t notices;
  };
  // A message alone warns and still allows the access; blockWSDP refuses it and shows the message
  // too; blockKN does not touch it.
  const Case cases[] = {
      {"", true, 0},
      {"[BLOCKED]\nmsgWSDP=<b>Služba je omezena</b>\n", true, 1},
      {"[BLOCKED]\nblockWSDP=1\nmsgWSDP=Služba nefunguje\n", false, 1},
      {"[BLOCKED]\nblockKN=1\n", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    // The sink gathers boxes over the whole loop, so each case counts only those added since this
    // point.
    const std::size_t before = boxes.Shown().size();
    // Each load replaces the settings before it: the fourth case is allowed although the third had
    // set blockWSDP.
    Blokace().LoadFromIni(TMemIniFile::FromText(c.ini));
    EXPECT_EQ(TitleDeedImportServices().MayUseRemoteAccess(), c.allowed);
    ASSERT_EQ(boxes.Shown().size() - before, c.notices);
    if (c.notices) EXPECT_EQ(boxes.Shown().back().caption, "Upozornění"_cp);
  }
  // The first box comes from the second case, with its tags kept as literal characters.
  EXPECT_EQ(boxes.Shown()[0].text, "<b>Služba je omezena</b>");
  Blokace().LoadFromIni(TMemIniFile::FromText(""));
}

}  // namespace
