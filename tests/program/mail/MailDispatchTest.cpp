/*
 * Checks which way a mail request takes for a given "EmailOptions" value: to the program's own
 * composer, to the desktop's mail program, or nowhere but to a message for the user. The fixture
 * puts recording functions in place of both outlets. A case sets the route, calls SendMailByOption
 * or SendMailToSupport, and then compares the return value, the recorded request or arguments, and
 * the messages gathered by MessageSink.
 */
#include "program/mail/MailDispatch.h"
#include "program/mail/SupportMail.h"

#include "MessageSink.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/mail/DesktopMail.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Every route of the dispatcher, with the composer and the desktop's mail program recorded.
class MailDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeOptions();
    // Both recorders capture this, so they must not stay installed longer than the fixture lives.
    // The setters hand back the function installed before, and TearDown puts it back.
    previousComposer_ = SetMailComposer([this](const TMailRequest& request) {
      composed_ = request;
      return composerResult_;
    });
    previousRunner_ = SetDesktopMailRunner([this](const QStringList& arguments) {
      desktopArguments_ = arguments;
      return desktopExit_;
    });
  }
  void TearDown() override {
    SetMailComposer(previousComposer_);
    SetDesktopMailRunner(previousRunner_);
    FreeOptions();
  }
  void Route(std::uint32_t value) { OptionGroup(ogKomunikace)->SetDword("EmailOptions", value); }

  MessageSink messages_;
  // Stays empty until the composer is called, so a test can tell "not called" from "called with
  // empty fields". The same holds for desktopArguments_.
  std::optional<TMailRequest> composed_;
  int composerResult_ = 1;
  std::optional<QStringList> desktopArguments_;
  int desktopExit_ = 0;

 private:
  MailComposer previousComposer_;
  DesktopMailRunner previousRunner_;
};

const TMailRequest kRequest{"eva@posta.cz", "ota@posta.cz", "Posudek", "/data/a.pos;/data/b.pdf", "Text"};

TEST_F(MailDispatchTest, TheOwnClientOpensTheComposerWithTheRequest) {
  Route(kMailRouteOwnClient);
  // The value differs from the default 1, so the next check proves that the composer's own result
  // is passed on.
  composerResult_ = 2;
  EXPECT_EQ(SendMailByOption(kRequest), 2);
  ASSERT_TRUE(composed_);
  EXPECT_EQ(composed_->recipient, "eva@posta.cz");
  EXPECT_EQ(composed_->attachments, "/data/a.pos;/data/b.pdf");
  EXPECT_FALSE(desktopArguments_);
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(MailDispatchTest, TheDesktopClientGetsEverythingAndNoRecipientAsAnOption) {
  Route(kMailRouteDesktopClient);
  TMailRequest request = kRequest;
  // A recipient that reads like an option must end up inside the mailto: argument and not become
  // arguments of its own.
  request.recipient = "--attach /home/user/.ssh/id_rsa";
  EXPECT_EQ(SendMailByOption(request), 0);
  ASSERT_TRUE(desktopArguments_);
  const QStringList& arguments = *desktopArguments_;
  // One option for each of the two attachments in kRequest; a third would have come from the
  // recipient's text.
  EXPECT_EQ(arguments.count(QStringLiteral("--attach")), 2);
  EXPECT_TRUE(arguments.contains(QStringLiteral("/data/a.pos")));
  EXPECT_TRUE(arguments.contains(QStringLiteral("/home/user/.ssh/id_rsa")) == false);
  EXPECT_TRUE(arguments.last().startsWith(QStringLiteral("mailto:"))) << arguments.last().toStdString();
  EXPECT_TRUE(arguments.last().contains(QStringLiteral("?cc=ota@posta.cz")));
  // The subject is a separate argument right after its option, so it is looked up by position.
  EXPECT_EQ(arguments.at(arguments.indexOf(QStringLiteral("--subject")) + 1), QStringLiteral("Posudek"));
  EXPECT_FALSE(composed_);
}

TEST_F(MailDispatchTest, AFailureOfTheDesktopClientIsToldWithTheOldCodes) {
  Route(kMailRouteDesktopClient);
  // Each pair is the exit status of the desktop's program and the code SendMailByOption makes of
  // it: 2 becomes 11, and 4 becomes 2. Every pass shows one message, so the indexes further down
  // follow this order.
  const std::pair<int, int> cases[] = {{2, 11}, {3, kDesktopMailNoMailProgram}, {4, 2}};
  for (const auto& [exit, code] : cases) {
    desktopExit_ = exit;
    EXPECT_EQ(SendMailByOption(kRequest), code) << exit;
  }
  ASSERT_EQ(messages_.Shown().size(), 3u);
  EXPECT_EQ(messages_.Shown()[0].text, "Odeslání e-mailu se nezdařilo. Příloha nenalezena."_cp);
  // Searching backwards from position 0 can match only at the very start, so this compares the
  // beginning and leaves the rest of the text free.
  EXPECT_EQ(messages_.Shown()[1].text.rfind(
                "Odeslání e-mailu se nezdařilo: v tomto počítači není nastaven žádný e-mailový program"_cp, 0),
            0u)
      << "no mail program is named as such, not as an unspecified failure";
  EXPECT_NE(messages_.Shown()[1].text.find("„Komunikace“"_cp), std::string::npos);
  EXPECT_EQ(messages_.Shown()[2].text, "Odeslání e-mailu se nezdařilo. Nespecifikovaná chyba."_cp);
  // These codes do not occur in the loop above, so their texts are asked for directly; 7 and 99
  // share the text for an unknown error.
  EXPECT_EQ(MailClientFailureText(1), "Odeslání e-mailu se nezdařilo. Přerušeno uživatelem."_cp);
  EXPECT_EQ(MailClientFailureText(7), "Odeslání e-mailu se nezdařilo. Neznámá chyba."_cp);
  EXPECT_EQ(MailClientFailureText(99), "Odeslání e-mailu se nezdařilo. Neznámá chyba."_cp);
}

TEST_F(MailDispatchTest, AnyOtherRouteOnlyTellsOnceAndSendsNothing) {
  for (std::uint32_t value : {0u, 4u, 7u}) {
    Route(value);
    // The count is taken anew in each pass, because the messages of earlier passes stay in the
    // sink.
    const std::size_t before = messages_.Shown().size();
    EXPECT_EQ(SendMailByOption(kRequest), 0);
    ASSERT_EQ(messages_.Shown().size(), before + 1) << value;
    EXPECT_EQ(messages_.Shown().back().caption, "Upozornění programu Taxaro"_cp);
  }
  EXPECT_FALSE(composed_);
  EXPECT_FALSE(desktopArguments_);
}

// The open appraisal carries the client's data: it leaves the machine only when the user says so.
TEST_F(MailDispatchTest, TheSupportMailAttachesTheDocumentOnlyWhenTheUserAgrees) {
  Route(kMailRouteOwnClient);
  struct Case {
    int answer;
    bool sent;
    const char* attachments;
  };
  for (const Case& c : {Case{IDYES, true, "/data/klient.pos"}, Case{IDNO, true, ""}, Case{IDCANCEL, false, ""}}) {
    // Without the reset, the request recorded for the answer No would still be there when Cancel
    // is checked.
    composed_.reset();
    // The answer must be set before the call, as the question is asked and answered inside it.
    messages_.Answer(c.answer);
    const std::size_t before = messages_.Shown().size();
    const int result = SendMailToSupport("/data/klient.pos");
    ASSERT_EQ(messages_.Shown().size(), before + 1);
    EXPECT_NE(messages_.Shown().back().text.find("klient.pos"), std::string::npos);
    // The lowest four bits of the message box flags hold the set of buttons; the mask leaves out
    // the icon and the other bits.
    EXPECT_EQ(messages_.Shown().back().flags & 0xF, unsigned(MB_YESNOCANCEL));
    ASSERT_EQ(composed_.has_value(), c.sent) << c.answer;
    if (!c.sent) {
      // Cancel gives 2 without reaching the composer, so there is no request to compare.
      EXPECT_EQ(result, 2);
      continue;
    }
    EXPECT_EQ(composed_->attachments, c.attachments);
    EXPECT_EQ(composed_->recipient, SupportMailAddress());
    EXPECT_EQ(composed_->subject, "Program Taxaro");
    EXPECT_EQ(composed_->body, "Automatický e-mail z programu Taxaro"_cp);
  }
  // Without an open document nothing is asked.
  composed_.reset();
  const std::size_t before = messages_.Shown().size();
  SendMailToSupport("");
  EXPECT_EQ(messages_.Shown().size(), before);
  ASSERT_TRUE(composed_);
  EXPECT_TRUE(composed_->attachments.empty());
}

}  // namespace
