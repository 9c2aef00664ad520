/*
 * Checks the parts a mail is put together from: the size text of an attachment, the splitting of
 * an attachment list, the sender line, and the SMTP settings and envelope read from an option
 * group. The first two work on plain values. The other cases write options under their string keys
 * and compare what the function returns; they share the global option tree, which the fixture
 * frees before and after each case so that no value reaches the next one.
 */
#include "program/mail/MailComposition.h"
#include "program/mail/SmtpOptions.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(AttachmentSizeTextTest, ScalesBytesKilobytesAndMegabytes) {
  // The separator is a global of the whole process, so it is saved here and put back at the end;
  // the expected texts need the comma.
  const char previous = FormatSettings.DecimalSeparator;
  FormatSettings.DecimalSeparator = ',';
  // The values sit on both sides of each unit's limit. The unit is chosen before rounding: 1048575
  // is below 1048576 and stays in kB, where 1023,999 rounds to 1024,0. Megabytes get two decimals:
  // 5767168 / 1048576 = 5,50.
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0 B"},         {1023, "1023 B"},      {1024, "1,0 kB"},
      {1536, "1,5 kB"},   {1048575, "1024,0 kB"}, {1048576, "1,00 MB"},
      {5767168, "5,50 MB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(AttachmentSizeText(bytes), text) << bytes;
  FormatSettings.DecimalSeparator = previous;
}

TEST(SplitAttachmentListTest, ChecksFilesOnlyInListsOfSeveral) {
  // The check for existing files is passed in, so these two paths exist for the test without
  // touching the disk.
  const std::set<AnsiString> existing{"/a/second.pdf", "/a/third.pos"};
  const auto exists = [&](const AnsiString& path) { return existing.count(path) > 0; };
  // A single path is kept even when its file is missing, also with a semicolon after it. As soon
  // as there are two, missing files drop out, and empty pieces between semicolons give no entry.
  const std::pair<const char*, std::vector<AnsiString>> cases[] = {
      {"", {}},
      {"/a/missing.pdf", {"/a/missing.pdf"}},
      {"/a/missing.pdf;", {"/a/missing.pdf"}},
      {"/a/missing.pdf;/a/second.pdf", {"/a/second.pdf"}},
      {"/a/second.pdf;;/a/third.pos;", {"/a/second.pdf", "/a/third.pos"}},
  };
  for (const auto& [list, paths] : cases) EXPECT_EQ(SplitAttachmentList(list, exists), paths) << list;
}

class KomunikaceTest : public ::testing::Test {
 protected:
  void SetUp() override { FreeOptions(); }
  void TearDown() override { FreeOptions(); }
  TKXDataObject& komunikace() { return *OptionGroup(ogKomunikace); }
};

TEST_F(KomunikaceTest, SenderLineHasTheNameOnlyWhenThereIsOne) {
  komunikace().SetString("Odesilatel email", "jan@posta.cz");
  EXPECT_EQ(SenderLine(komunikace()), "<jan@posta.cz>");
  komunikace().SetString("Odesilatel jmeno", "Jan Novák"_cp);
  EXPECT_EQ(SenderLine(komunikace()), "Jan Novák <jan@posta.cz>"_cp);
}

TEST_F(KomunikaceTest, SettingsFollowTheOptions) {
  komunikace().SetString("SMTP server", " smtp.posta.cz ");
  komunikace().SetWord("SMTP port", 465);
  komunikace().SetString("SMTP uzivatelske jmeno", "jan");
  komunikace().SetString("SMTP heslo", "tajne");
  // The value 5 has no meaning of its own here and must come out like 2, as StartTls.
  const std::pair<std::uint32_t, SmtpSecurity> securities[] = {
      {0, SmtpSecurity::None}, {1, SmtpSecurity::Implicit}, {2, SmtpSecurity::StartTls}, {5, SmtpSecurity::StartTls}};
  for (const auto& [value, security] : securities) {
    komunikace().SetDword("SMTP zabezpeceni", value);
    EXPECT_EQ(SmtpSettingsFromOptions(komunikace()).security, security) << value;
  }
  // The host comes back without its surrounding spaces. User and password stay empty although both
  // options are filled, until the flag for authentication is set below.
  SmtpSettings settings = SmtpSettingsFromOptions(komunikace());
  EXPECT_EQ(settings.host, "smtp.posta.cz");
  EXPECT_EQ(settings.port, 465);
  EXPECT_TRUE(settings.user.empty() && settings.password.empty()) << "no authentication asked for";
  komunikace().SetBool("SMTP pouzit auth", true);
  settings = SmtpSettingsFromOptions(komunikace());
  EXPECT_EQ(settings.user, "jan");
  EXPECT_EQ(settings.password, "tajne");
}

TEST_F(KomunikaceTest, TheBlindCopyGoesToTheSenderWithSendMe) {
  MailMessage message{"Jan <jan@a.cz>", "eva@a.cz; ota@a.cz", "Petr <petr@a.cz>", "", "", {}};
  komunikace().SetString("Adresa skryté kopie"_cp, "archiv@a.cz");
  SmtpEnvelope envelope = SmtpEnvelopeFor(komunikace(), message);
  // The envelope holds bare addresses: names and angle brackets are gone, and the list with a
  // semicolon is split in two.
  EXPECT_EQ(envelope.from, "jan@a.cz");
  EXPECT_EQ(envelope.recipients, (std::vector<std::string>{"eva@a.cz", "ota@a.cz", "petr@a.cz", "archiv@a.cz"}));
  komunikace().SetBool("SendMe", true);
  envelope = SmtpEnvelopeFor(komunikace(), message);
  EXPECT_EQ(envelope.recipients, (std::vector<std::string>{"eva@a.cz", "ota@a.cz", "petr@a.cz", "jan@a.cz"}));
}

}  // namespace
