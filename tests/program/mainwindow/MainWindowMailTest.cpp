/*
 * Checks the two mail commands with a composer that records requests instead of sending them.
 * SetUp installs it once the program is initialised, MailCommands finds the actions by caption,
 * and the test triggers them first without a document, then with one, answering yes and then
 * cancel.
 */
#include "program/mail/MailDispatch.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The menu item "Elektronická pošta" and the button "Poslat e-mail" write to the support.
class MainWindowMailTest : public testing::Test {
 protected:
  void SetUp() override {
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    OptionGroup(ogKomunikace)->SetDword("EmailOptions", kMailRouteOwnClient);
    // The recorder captures this, so TearDown has to put the former composer back before the
    // fixture goes.
    previousComposer = SetMailComposer([this](const TMailRequest& request) {
      requests.push_back(request);
      return 1;
    });
  }
  void TearDown() override {
    SetMailComposer(previousComposer);
    // The window is destroyed while the options still exist.
    window.reset();
    FreeOptions();
  }

  std::vector<QAction*> MailCommands() const {
    std::vector<QAction*> commands;
    // The search covers nested children, so menu and button actions are both found, in the order
    // of the object tree.
    for (QAction* action : window->findChildren<QAction*>())
      if (action->text() == AnsiToQString("Elektronická pošta"_cp) || action->text() == QStringLiteral("Poslat e-mail"))
        commands.push_back(action);
    return commands;
  }

  // Must stay the first member: the environment overrides below take their paths from it, and
  // members are destroyed in reverse order.
  TempDir dir;
  // The main window's temporary files, and its recovery folder in the user's state folder.
  ScopedEnv tmp{"TMPDIR", dir.Path()};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  std::unique_ptr<TFMainWindow> window;
  MessageSink messages;
  std::vector<TMailRequest> requests;
  MailComposer previousComposer;
};

TEST_F(MainWindowMailTest, BothCommandsOfferTheOpenDocumentOnlyAfterAsking) {
  const std::vector<QAction*> commands = MailCommands();
  ASSERT_EQ(commands.size(), 2u);
  commands[0]->trigger();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].attachments.empty());
  EXPECT_TRUE(messages.Shown().empty()) << "without a document nothing is asked";

  auto* document = new TKXTextDocument;
  document->SetFileName("/data/odhady/klient.rtf");
  auto* documentWindow = new TKXForm();
  // The document needs a window and must be the active one before the command can offer it.
  window->TxrApplication()->InsertDocWnd(documentWindow, document);
  window->TxrApplication()->ShowWindow(documentWindow);
  messages.Answer(IDYES);
  commands[1]->trigger();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].attachments, "/data/odhady/klient.rtf");
  messages.Answer(IDCANCEL);
  commands[0]->trigger();
  // Still two: cancelling the question drops the whole mail, not just the attachment.
  EXPECT_EQ(requests.size(), 2u);
  // Three triggers but two questions, as the first found no document.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
}

}  // namespace
