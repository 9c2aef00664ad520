#include "platform/mail/MimeMessage.h"
#include "platform/net/SmtpClient.h"

#include "SmtpSink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sending to a real SMTP server on the loopback address.
class SmtpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!sink_.Running()) GTEST_SKIP() << "python3 cannot run the test's SMTP server here";
    settings_.host = "127.0.0.1";
    settings_.port = sink_.Port();
  }

  SmtpSink sink_;
  SmtpSettings settings_;
};

TEST_F(SmtpClientTest, DeliversTheMessageToEveryRecipientWithTheCredentials) {
  settings_.user = "jan@posta.cz";
  settings_.password = "tajne heslo";
  const std::string message = BuildMimeMessage({"jan@posta.cz", "eva@posta.cz", "", "Zkouska", "Radek\r\n.\r\nkonec", {}});
  std::uint64_t lastSent = 0;
  SendSmtpMessage(settings_, {"jan@posta.cz", {"eva@posta.cz", "ota@posta.cz"}}, message,
                  [&](std::uint64_t sent, std::uint64_t total) {
                    EXPECT_EQ(total, message.size());
                    lastSent = sent;
                    return true;
                  });
  const auto received = sink_.Messages();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].from, "<jan@posta.cz>");
  EXPECT_EQ(received[0].recipients, (std::vector<std::string>{"<eva@posta.cz>", "<ota@posta.cz>"}));
  EXPECT_EQ(received[0].user, "jan@posta.cz");
  EXPECT_EQ(received[0].password, "tajne heslo");
  // The lone dot of the body was stuffed on the way and is whole again.
  EXPECT_EQ(received[0].data.substr(0, message.size()), message);
  EXPECT_EQ(lastSent, message.size());
}

TEST_F(SmtpClientTest, FailuresRaiseWithTheReasonAndSendNothing) {
  struct Case {
    const char* what;
    SmtpEnvelope envelope;
    std::string host;
  };
  const Case cases[] = {
      {"a recipient that ends the SMTP line", {"jan@a.cz", {"eva@a.cz>\r\nRCPT TO:<spy@c.cz"}}, "127.0.0.1"},
      {"a sender with brackets", {"jan@a.cz> X", {"eva@a.cz"}}, "127.0.0.1"},
      {"no recipient", {"jan@a.cz", {}}, "127.0.0.1"},
      {"a server address that is a path", {"jan@a.cz", {"eva@a.cz"}}, "evil.cz/x@127.0.0.1"},
  };
  for (const Case& c : cases) {
    settings_.host = c.host;
    EXPECT_THROW(SendSmtpMessage(settings_, c.envelope, "Subject: x\r\n\r\nx\r\n"), ENetError) << c.what;
  }
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(SmtpClientTest, AStopAskedByTheProgressEndsTheSending) {
  const std::string message = "Subject: x\r\n\r\n" + std::string(200000, 'x') + "\r\n";
  EXPECT_THROW(SendSmtpMessage(settings_, {"jan@a.cz", {"eva@a.cz"}}, message,
                               [](std::uint64_t, std::uint64_t) { return false; }),
               ENetError);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST(SmtpClientRefusalTest, ARefusedRecipientAndAClosedPortFail) {
  SmtpSink refusing(true);
  if (!refusing.Running()) GTEST_SKIP() << "python3 cannot run the test's SMTP server here";
  SmtpSettings settings;
  settings.host = "127.0.0.1";
  settings.port = refusing.Port();
  EXPECT_THROW(SendSmtpMessage(settings, {"jan@a.cz", {"eva@a.cz"}}, "Subject: x\r\n\r\nx\r\n"), ENetError);
  settings.port = 1;
  EXPECT_THROW(SendSmtpMessage(settings, {"jan@a.cz", {"eva@a.cz"}}, "Subject: x\r\n\r\nx\r\n"), ENetError);
}

// The window tells the connection's steps as they come; a plain connection has no handshake,
// and a refused transfer still closes the connection it made.
TEST_F(SmtpClientTest, TheConnectionsStepsAreToldInTheirOrder) {
  std::vector<SmtpEvent> events;
  const auto record = [&](SmtpEvent event) { events.push_back(event); };
  SendSmtpMessage(settings_, {"jan@a.cz", {"eva@a.cz"}}, "Subject: x\r\n\r\nx\r\n", {}, record);
  EXPECT_EQ(events, (std::vector<SmtpEvent>{SmtpEvent::Connected, SmtpEvent::TransferEnded, SmtpEvent::Disconnected}));

  SmtpSink refusing(true);
  settings_.port = refusing.Port();
  events.clear();
  EXPECT_THROW(SendSmtpMessage(settings_, {"jan@a.cz", {"eva@a.cz"}}, "Subject: x\r\n\r\nx\r\n", {}, record),
               ENetError);
  EXPECT_EQ(events, (std::vector<SmtpEvent>{SmtpEvent::Connected, SmtpEvent::Disconnected}));

  settings_.port = 1;
  events.clear();
  EXPECT_THROW(SendSmtpMessage(settings_, {"jan@a.cz", {"eva@a.cz"}}, "Subject: x\r\n\r\nx\r\n", {}, record),
               ENetError);
  EXPECT_TRUE(events.empty()) << "nothing to tell without a connection";
}

// STARTTLS asked of a server that does not offer it never goes on in the clear.
TEST_F(SmtpClientTest, RequiredTlsIsNeverDroppedForTheClear) {
  settings_.security = SmtpSecurity::StartTls;
  settings_.user = "jan";
  settings_.password = "tajne";
  EXPECT_THROW(SendSmtpMessage(settings_, {"jan@a.cz", {"eva@a.cz"}}, "Subject: x\r\n\r\nx\r\n"), ENetError);
  EXPECT_TRUE(sink_.Messages().empty());
}

}  // namespace
