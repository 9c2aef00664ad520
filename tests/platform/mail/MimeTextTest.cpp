#include "platform/mail/MimeMessage.h"
#include "platform/mail/MimeText.h"

#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

std::string Base64(const std::string& bytes) { return QByteArray::fromStdString(bytes).toBase64().toStdString(); }

TEST(ConvertToIso88592Test, KeepsCzechLettersAndBlanksWhatIsoLacks) {
  // "Příliš žluťoučký kůň" in code page 1250 and in ISO 8859-2.
  EXPECT_EQ(ConvertToIso88592("Příliš žluťoučký kůň ŠŤŽ šťž"_cp),
            "P\xF8\xEDli\xB9 \xBElu\xBBou\xE8k\xFD k\xF9\xF2 \xA9\xAB\xAE \xB9\xBB\xBE");
  // The euro, quotes, dashes, ellipsis, bullet, daggers, per mille, trade mark, (c), (r),
  // guillemets, not, plus-minus, micro, pilcrow, middle dot, broken bar and the unassigned
  // positions of code page 1250.
  const std::string lacking = "\x80\x82\x84\x85\x86\x87\x89\x8B\x91\x92\x93\x94\x95\x96\x97\x99\x9B\xA9\xAE\xAB\xBB"
                              "\xAC\xB1\xB5\xB6\xB7\xA6\x81\x83\x88\x90\x98";
  EXPECT_EQ(ConvertToIso88592(lacking), std::string(lacking.size(), ' '));
  EXPECT_EQ(ConvertToIso88592("plain ASCII 123\r\n"), "plain ASCII 123\r\n");
}

TEST(EncodeMimeAddressTest, EncodesTheNameBeforeTheFirstBracket) {
  struct Case {
    const char* address;
    std::string expected;
  };
  const Case cases[] = {
      {"Jiří Novák <jiri@posta.cz>"_cp, "=?iso-8859-2?B?" + Base64("Ji\xF8\xED Nov\xE1k") + "?= <jiri@posta.cz>"},
      {"jiri@posta.cz", "jiri@posta.cz"},
      {"<jiri@posta.cz>", "=?iso-8859-2?B?" "?=<jiri@posta.cz>"},
      {"Eva  <eva@a.cz>, Jan <jan@a.cz>", "=?iso-8859-2?B?" + Base64("Eva") + "?=  <eva@a.cz>, Jan <jan@a.cz>"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeMimeAddress(c.address), c.expected) << c.address;
  EXPECT_EQ(EncodeMimeWord(""), "=?iso-8859-2?B?" "?=");
}

class BuildMimeMessageTest : public ::testing::Test {
 protected:
  rtl_clock::FixedTime time_{std::chrono::system_clock::from_time_t(1800000000)};
};

TEST_F(BuildMimeMessageTest, HeadersCannotBeAddedThroughAnyText) {
  MailMessage message{"Jan <jan@a.cz>", "eva@b.cz\r\nBcc: spy@c.cz", "", "Předmět\r\nBcc: spy@c.cz"_cp, "text", {}};
  const std::string text = BuildMimeMessage(message);
  const std::string head = text.substr(0, text.find("\r\n\r\n"));
  EXPECT_EQ(head.find("\r\nBcc"), std::string::npos) << head;
  EXPECT_NE(head.find("\r\nTo: eva@b.cz  Bcc: spy@c.cz\r\n"), std::string::npos) << head;
  EXPECT_NE(head.find("\r\nSubject: =?iso-8859-2?B?"), std::string::npos);
  EXPECT_EQ(head.find("Cc:"), std::string::npos);
}

TEST_F(BuildMimeMessageTest, AttachmentsMakeAMixedMessageWithEncodedNames) {
  MailMessage message{"jan@a.cz", "eva@b.cz;petr@b.cz", "ota@b.cz", "", "Dobrý den"_cp,
                      {{"Posudek č. 1.pos"_cp, std::string("\0\x01binary\r\n.\r\n", 13)}}};
  const std::string text = BuildMimeMessage(message);
  EXPECT_NE(text.find("To: eva@b.cz, petr@b.cz\r\nCc: ota@b.cz\r\n"), std::string::npos);
  EXPECT_NE(text.find("Content-Type: multipart/mixed; boundary="), std::string::npos);
  EXPECT_NE(text.find("filename=\"=?iso-8859-2?B?" + Base64("Posudek \xE8. 1.pos") + "?=\""), std::string::npos);
  EXPECT_NE(text.find(Base64(std::string("\0\x01binary\r\n.\r\n", 13))), std::string::npos);
  EXPECT_NE(text.find(Base64("Dobr\xFD den")), std::string::npos);
  EXPECT_NE(text.find("Date: "), std::string::npos);
  // Every line fits the limit of the mail transport.
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    EXPECT_LE(end - start, 998u);
    start = end + 2;
  }
}

}  // namespace
