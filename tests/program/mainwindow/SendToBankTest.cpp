/*
 * Checks how the three send commands of the main window get from the active document to a bank's
 * output routine. The fixture replaces the routines with doubles that record their calls, and an
 * appraisal with planted findings stands in for the real check. A command finds the appraisal,
 * runs its check, stops on errors or asks about warnings, and then calls the routine that belongs
 * to the methodology code. The tests vary one of these stages at a time and compare the recorded
 * calls and the captured message boxes.
 */
#include "program/AllBankReview.h"
#include "program/mainwindow/send/BankOutputs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "framework/controls/KXForm.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/banks/Bank.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// An appraisal whose check finds what the test puts in it.
class CheckedReview : public TKXReview {
 public:
  CheckedReview() : TKXReview(BuildAllBankReview()) {}

  // The result is list.IsError() itself and not its negation, so true means that the check failed,
  // whatever the name suggests. Tests that call this directly to build an expected text raise the
  // counter too.
  bool IsConsistent(TKXConsistList& list) override {
    ++checks;
    for (const auto& [type, text] : findings) list.AddItem(type, text.c_str(), "Titulni strana");
    return list.IsError();
  }

  // Writes into the appraisal's data, so the code can change while the appraisal is open.
  void SetMethodology(std::uint32_t code) { GetRootData().SetDword("Titulni strana.Metodika", code); }

  std::vector<std::pair<EKXConsistItemType, std::string>> findings;
  int checks = 0;
};

// One recorded call of a double. The pointers are kept for comparing identity and are not
// followed, so they may outlive what they point to.
struct OutputCall {
  std::string routine;
  TKXReview* appraisal;
  TKXForm* window;
};

class SendToBankTest : public testing::Test {
 protected:
  // The options and styles are prepared before the window is built, and the doubles go in after
  // InitializeProgram, so that they are the last routines set.
  void SetUp() override {
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    // Every bank's routine is a double that notes its call.
    for (const TBank* bank : Banks())
      for (const TBankDelivery& delivery : bank->deliveries) {
        // Several deliveries can share a routine name. Replacing one twice would save the double
        // as the previous routine, and TearDown would then put back a lambda that points to a
        // destroyed fixture.
        if (delivery.command == TBankCommand::SendProtocol || previous.count(delivery.name)) continue;
        const std::string name = delivery.name;
        previous[name] = SetBankOutputRoutine(name, [this, name](TKXReview& appraisal, TKXForm& mainWindow) {
          calls.push_back({name, &appraisal, &mainWindow});
        });
      }
  }

  // The original routines return first, including one that a test has set to null, since they were
  // saved in SetUp. The window goes before the options are freed, and while the message sink and
  // the redirected folders still exist.
  void TearDown() override {
    for (const auto& [name, routine] : previous) SetBankOutputRoutine(name, routine);
    window.reset();
    FreeOptions();
  }

  TMainWindowAppStatus& Status() const { return *window->TxrApplication(); }

  // Opens a document in a window of its own and makes it the active one.
  TKXForm* Open(TKXDocument* document) {
    auto* documentWindow = new TKXForm();
    Status().InsertDocWnd(documentWindow, document);
    Status().ShowWindow(documentWindow);
    Status().ChangeActiveWnd(documentWindow);
    return documentWindow;
  }

  // The methodology is set before the window opens. The pointer stays usable for as long as the
  // appraisal's window is open; the tests do not delete it.
  CheckedReview* OpenAppraisal(std::uint32_t methodology) {
    auto* appraisal = new CheckedReview;
    appraisal->SetMethodology(methodology);
    Open(appraisal);
    return appraisal;
  }

  // The names in call order, so that one comparison covers which routines ran, how often and in
  // what order.
  std::vector<std::string> Routines() const {
    std::vector<std::string> names;
    for (const OutputCall& call : calls) names.push_back(call.routine);
    return names;
  }

  // Declared first because the folders below are built from it. Members are destroyed in reverse,
  // so the environment is restored before the directory goes away.
  TempDir dir;
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  // The main window's temporary files, and its recovery folder in the user's state folder.
  ScopedEnv tmp{"TMPDIR", dir.Path()};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  MessageSink messages;
  std::unique_ptr<TFMainWindow> window;
  // The routine that each double replaced, by name; it also tells SetUp which names are already
  // done.
  std::map<std::string, TBankOutputRoutine> previous;
  std::vector<OutputCall> calls;
};

using Names = std::vector<std::string>;

TEST_F(SendToBankTest, EachCommandCallsTheRoutineOfTheMethodology) {
  // One row per methodology code, with the routine expected from each of the three commands; null
  // means that nothing may be called.
  struct DispatchCase {
    std::uint32_t code;
    const char* send;
    const char* xml;
    const char* mail;
  };
  // The commands are independent of each other: 31 sends with one routine and exports with
  // another, 33 can send but not export, 1062 can export but not send, and of these codes just 61
  // and 62 have a routine for the third command.
  const DispatchCase cases[] = {
      {14, "SendWspkAppraisal", "SendWspkAppraisal", nullptr},
      {11, "ExportForRev", "ExportForRev", nullptr},
      {15, "ExportForRev", "ExportForRev", nullptr},
      {21, "SendHbAppraisal", "SendHbAppraisal", nullptr},
      {22, "SendHbAppraisal", "SendHbAppraisal", nullptr},
      {23, "SendCsobAppraisal", "SendCsobAppraisal", nullptr},
      {25, "SendCmssAppraisal", "SendCmssAppraisal", nullptr},
      {31, "SendRbAppraisal", "ExportRbXml", nullptr},
      {32, "SendRbAppraisal", "ExportRstsXml", nullptr},
      {33, "SendRbAppraisal", nullptr, nullptr},
      {41, "ExportXdeBhOdhad", "ExportXdeBhOdhad", nullptr},
      {51, "SendLbAppraisal", "SendLbAppraisal", nullptr},
      {61, "SendMbAppraisal", "SendMbAppraisal", "SendMbAppraisalUnsigned"},
      {62, "SendMbAppraisal", "SendMbAppraisal", "SendMbAppraisalUnsigned"},
      {71, "ExportGeAppraisal", "ExportGeAppraisal", nullptr},
      {81, nullptr, nullptr, nullptr},
      {1001, "SendEqAppraisal", "SendEqAppraisal", nullptr},
      {1011, "SendPartnersAppraisal", "SendPartnersAppraisal", nullptr},
      {1021, "SendObAppraisal", "SendObAppraisal", nullptr},
      {1041, "SendAirAppraisal", nullptr, nullptr},
      {1045, "SendAirAppraisal", nullptr, nullptr},
      {1051, "SendCredAppraisal", "SendCredAppraisal", nullptr},
      {1061, "SendInvestownAppraisal", "SendInvestownAppraisal", nullptr},
      {1062, nullptr, "SendInvestownAppraisal", nullptr},
      {1071, "SendArtesaAppraisal", "SendArtesaAppraisal", nullptr},
      {1072, nullptr, "SendArtesaAppraisal", nullptr},
      {1081, nullptr, nullptr, nullptr},
      {9001, "SendUdAppraisal", "SendUdAppraisal", nullptr},
      {9002, nullptr, nullptr, nullptr},
      {0, nullptr, nullptr, nullptr},
  };
  // A single appraisal goes through all the codes, which shows that the code is read when the
  // command runs and not when the appraisal is opened.
  CheckedReview* appraisal = OpenAppraisal(0);
  for (const DispatchCase& c : cases) {
    appraisal->SetMethodology(c.code);
    const std::pair<QAction*, const char*> commands[] = {
        {window->SendReview, c.send}, {window->VstupdoXML1, c.xml}, {window->SendReviewObsolete, c.mail}};
    for (const auto& [command, expected] : commands) {
      SCOPED_TRACE(std::to_string(c.code) + " " + command->text().toStdString());
      calls.clear();
      const int checksBefore = appraisal->checks;
      command->trigger();
      // The check runs whether or not the methodology has a routine.
      EXPECT_EQ(appraisal->checks, checksBefore + 1);
      EXPECT_EQ(Routines(), expected ? Names{expected} : Names{});
      for (const OutputCall& call : calls) {
        EXPECT_EQ(call.appraisal, appraisal);
        EXPECT_EQ(call.window, window.get());
      }
    }
  }
  // The message after << is evaluated on failure alone, so front() is not reached with an empty
  // list.
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
}

TEST_F(SendToBankTest, ARoutineMissingFromTheBuildIsReportedAndAMethodologyWithoutOneIsNot) {
  // A null routine stands for a bank that the build lacks: the methodology still names the
  // routine, but there is nothing to call.
  SetBankOutputRoutine("SendHbAppraisal", nullptr);
  CheckedReview* appraisal = OpenAppraisal(21);
  window->SendReview->trigger();
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Výstup odhadu pro tuto banku není v této verzi programu k dispozici."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění programu Taxaro"_cp);

  // 1081 has no routine for either command, so the count of boxes stays at the one from before.
  appraisal->SetMethodology(1081);
  window->SendReview->trigger();
  window->VstupdoXML1->trigger();
  EXPECT_EQ(messages.Shown().size(), 1u);
  // One check for the first command and two for those after it: a missing routine does not skip
  // the check.
  EXPECT_EQ(appraisal->checks, 3);
}

TEST_F(SendToBankTest, ErrorsOfTheCheckStopTheOutputWithTheirList) {
  CheckedReview* appraisal = OpenAppraisal(21);
  // A warning beside the error shows that the error wins: one box with a plain OK, and no question
  // whether to go on.
  appraisal->findings = {{ciWarning, "Chybí fotografie"_cp}, {ciError, "Chybí číslo odhadu"_cp}};
  for (QAction* command : {window->SendReview, window->VstupdoXML1}) {
    SCOPED_TRACE(command->text().toStdString());
    const std::size_t before = messages.Shown().size();
    command->trigger();
    ASSERT_EQ(messages.Shown().size(), before + 1) << "the error alone, no question about the warning";
    const MessageBoxRequest& shown = messages.Shown().back();
    TKXConsistList list;
    // The same findings give the same list, so the expected text is built by the check itself and
    // does not depend on how the list is laid out.
    appraisal->IsConsistent(list);
    EXPECT_EQ(shown.text, AnsiString("Posudek není úplný. Chybí vyplněny položky:"_cp) + "\n\r" + list.AsText().c_str());
    EXPECT_EQ(shown.caption, "Upozornění programu Taxaro"_cp);
    EXPECT_EQ(shown.flags, unsigned(MB_OK | MB_ICONQUESTION));
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(SendToBankTest, WarningsAreAskedAboutAndOnlyYesGoesOn) {
  // 61 has a routine for all three commands, so an empty result after No comes from the answer and
  // not from a gap in the table.
  CheckedReview* appraisal = OpenAppraisal(61);
  appraisal->findings = {{ciWarning, "Chybí fotografie"_cp}};
  TKXConsistList list;
  appraisal->IsConsistent(list);
  const AnsiString question = AnsiString("Během kontroly odhadu byly zjištěny některé varování.\r\n"_cp) +
                              list.AsText().c_str() + "\r\nChcete přesto odeslat odhad?"_cp;
  struct AnswerCase {
    QAction* command;
    int answer;
    Names routines;
  };
  const AnswerCase cases[] = {{window->SendReview, IDYES, {"SendMbAppraisal"}},
                              {window->SendReview, IDNO, {}},
                              {window->VstupdoXML1, IDYES, {"SendMbAppraisal"}},
                              {window->VstupdoXML1, IDNO, {}},
                              {window->SendReviewObsolete, IDYES, {"SendMbAppraisalUnsigned"}},
                              {window->SendReviewObsolete, IDNO, {}}};
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.command->text().toStdString() + (c.answer == IDYES ? " yes" : " no"));
    calls.clear();
    const std::size_t before = messages.Shown().size();
    // The answer has to be in place before the trigger, because the box is answered while the
    // command is still running.
    messages.Answer(c.answer);
    c.command->trigger();
    ASSERT_EQ(messages.Shown().size(), before + 1);
    EXPECT_EQ(messages.Shown().back().text, question);
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění programu Taxaro"_cp);
    EXPECT_EQ(messages.Shown().back().flags, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(Routines(), c.routines);
  }
}

TEST_F(SendToBankTest, TheReportWindowOfAnAppraisalSendsThatAppraisalWhileItIsOpen) {
  CheckedReview* appraisal = OpenAppraisal(23);
  // Taken now, because opening the report makes the report's window the active one.
  TKXForm* appraisalWindow = Status().GetActiveWindow();
  auto* report = new TKXTextDocument;
  // This link is what leads from the report to the appraisal to be sent.
  report->SourceReview = appraisal;
  Open(report);
  ASSERT_EQ(Status().GetActiveDocument(), report);
  window->SendReview->trigger();
  ASSERT_EQ(Routines(), Names{"SendCsobAppraisal"});
  EXPECT_EQ(calls[0].appraisal, appraisal);

  // Once the appraisal is closed its report is a plain text: nothing to send.
  calls.clear();
  // The report stays open and in front while its appraisal goes. From here on the appraisal
  // pointer must not be used.
  Status().DeleteDocWnd(appraisalWindow);
  window->SendReview->trigger();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(messages.Shown().empty());
}

// Before any appraisal is open, or in front of a text document, the commands do nothing and
// say nothing.
TEST_F(SendToBankTest, WithoutAnAppraisalTheCommandsDoNothing) {
  // Run twice: with no document at all, then with a text document that has no source appraisal.
  const auto trigger = [this] {
    for (QAction* command : {window->SendReview, window->VstupdoXML1, window->SendReviewObsolete}) command->trigger();
  };
  trigger();
  Open(new TKXTextDocument);
  trigger();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
