/*
 * Checks the rules behind the options pages without opening a dialog: mail provider presets,
 * visible panels, the bank identity, zoom, save interval and postal code. Most tests build a data
 * object over a class description such as DC_KOMUNIKACE, set options by their path, call a free
 * function and read back the options or the returned flags. The rest pass plain values and compare
 * the results. Options have to be set before the call, because the functions decide from what the
 * object holds at that moment.
 */
#include "program/options/BankIdentity.h"
#include "program/options/CommunicationPanels.h"
#include "program/options/MailProviders.h"
#include "program/options/ProgramWideOptions.h"
#include "program/options/UserFieldChecks.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionRulesTest, AProviderPresetFillsTheServerAndTheAddressFollowsWhatIsTyped) {
  struct Case {
    std::uint32_t provider;
    const char* typed;
    const char* server;
    std::uint32_t security;
    std::uint16_t port;
    const char* userName;
    const char* address;
  };
  const Case cases[] = {
      {0, "jana.novakova@nekde.cz", "smtp.seznam.cz", 1, 465, "jana.novakova@seznam.cz", "jana.novakova@seznam.cz"},
      {12, "jana@tiscali.cz", "smtp.tiscali.cz", 2, 25, "jana", "jana@tiscali.cz"},
      {2, "petr", "smtp.gmail.com", 1, 465, "petr@gmail.com", "petr@gmail.com"},
  };
  for (const Case& c : cases) {
    // A new object for each case keeps the values of the previous preset from satisfying the
    // checks.
    TKXDataClassObject komunikace(&DC_KOMUNIKACE);
    komunikace.SetDword("SMTP domain", c.provider);
    TakeSenderAddress(komunikace, c.typed);
    // For these providers the sender edit works on the short item, whereas the own server uses the
    // full address item.
    EXPECT_STREQ(SenderAddressItem(komunikace), "Odesilatel email short");
    EXPECT_EQ(AnsiString(komunikace.GetString("SMTP server")), c.server) << c.provider;
    EXPECT_EQ(komunikace.GetDword("SMTP zabezpeceni"), c.security) << c.provider;
    EXPECT_EQ(komunikace.GetWord("SMTP port"), c.port) << c.provider;
    EXPECT_TRUE(komunikace.GetBool("SMTP pouzit auth"));
    EXPECT_EQ(AnsiString(komunikace.GetString("SMTP uzivatelske jmeno")), c.userName) << c.provider;
    EXPECT_EQ(AnsiString(komunikace.GetString("Odesilatel email")), c.address) << c.provider;
  }
}

TEST(OptionRulesTest, TheOwnServerKeepsWhatTheUserSetAndThePortHintFollowsTheSecurity) {
  TKXDataClassObject komunikace(&DC_KOMUNIKACE);
  // With the own server nothing is preset: the server name and port 2525 set here must survive
  // TakeSenderAddress. The typed address is kept whole, and its part before the @ still goes to
  // the short item.
  komunikace.SetDword("SMTP domain", kOwnMailServer);
  komunikace.SetString("SMTP server", "mail.kancelar.cz");
  komunikace.SetWord("SMTP port", 2525);
  TakeSenderAddress(komunikace, "odhady@kancelar.cz");
  EXPECT_STREQ(SenderAddressItem(komunikace), "Odesilatel email");
  EXPECT_EQ(AnsiString(komunikace.GetString("Odesilatel email short")), "odhady");
  EXPECT_EQ(AnsiString(komunikace.GetString("SMTP server")), "mail.kancelar.cz");
  EXPECT_EQ(komunikace.GetWord("SMTP port"), 2525);
  // The hint depends on the security alone and is not the port of a preset: provider 12 above has
  // security 2 with port 25, while the hint for 2 names 587.
  EXPECT_EQ(SmtpPortHint(0), "(obvykle port 25)");
  EXPECT_EQ(SmtpPortHint(1), "(obvykle port 465)");
  EXPECT_EQ(SmtpPortHint(2), "(obvykle port 587)");
}

TEST(OptionRulesTest, TheCommunicationPanelsFollowTheMailProgramTheProviderAndTheProxy) {
  struct Case {
    std::uint32_t emailOptions;
    std::uint32_t domain;
    bool smtpAuth;
    bool sender, smtpServer, account, userName, hints;
  };
  // EmailOptions 2 hides every panel listed, even with authentication on. With 8 and domain 999
  // the server panel shows and the account panel follows the authentication switch. Domains 0 and
  // 2 show the account without that switch and hide the server, and of the two only 2 brings the
  // hints.
  const Case cases[] = {
      {2, 999, true, false, false, false, false, false},
      {8, 999, false, true, true, false, true, false},
      {8, 999, true, true, true, true, true, false},
      {8, 0, false, true, false, true, false, false},
      {8, 2, false, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    TKXDataClassObject komunikace(&DC_KOMUNIKACE);
    komunikace.SetDword("EmailOptions", c.emailOptions);
    komunikace.SetDword("SMTP domain", c.domain);
    komunikace.SetBool("SMTP pouzit auth", c.smtpAuth);
    const CommunicationPanels panels = CommunicationPanelsOf(komunikace);
    EXPECT_EQ(panels.sender, c.sender) << c.emailOptions << " " << c.domain;
    EXPECT_EQ(panels.smtpServer, c.smtpServer) << c.emailOptions << " " << c.domain;
    EXPECT_EQ(panels.account, c.account) << c.emailOptions << " " << c.domain << " " << c.smtpAuth;
    EXPECT_EQ(panels.accountUserName, c.userName) << c.emailOptions << " " << c.domain;
    EXPECT_EQ(panels.providerHints, c.hints) << c.domain;
  }
  TKXDataClassObject proxy(&DC_KOMUNIKACE);
  proxy.SetBool("Use Proxy", true);
  proxy.SetBool("Proxy pouzit auth", true);
  // The proxy and its authentication are both on, yet the credentials stay hidden until the schema
  // is set to 2.
  EXPECT_FALSE(CommunicationPanelsOf(proxy).proxyCredentials);
  proxy.SetDword("Proxy auth schema", 2);
  EXPECT_TRUE(CommunicationPanelsOf(proxy).proxyCredentials);
  proxy.SetBool("Use WinInet", true);
  EXPECT_FALSE(CommunicationPanelsOf(proxy).proxySwitch);
}

// The row with id 0 and null texts closes the list. The functions below are given a position and
// not an id: position 0 is T100, whose id is 1.
const BookCodeItem kTechnicians[] = {
    {1, "T100", "Novák"_cp, {nullptr, nullptr, nullptr}},
    {2, "T200", "Svoboda", {nullptr, nullptr, nullptr}},
    {0, nullptr, nullptr, {nullptr, nullptr, nullptr}},
};

TEST(OptionRulesTest, TheMortgageBankIdentityFollowsTheExternalAppraiserAndComesBackToTheTechnician) {
  TKXDataClassObject banky(&DC_BANKY_OPTION);
  banky.SetBool("HB.IsAdmin", true);
  banky.SetBookCode("HB.Technik banky", "T200");
  banky.SetBool("HB.AllowedChangeIdentity", true);
  // While the identity may be changed freely, choosing a technician is refused.
  EXPECT_FALSE(TakeTechnicianIdentity(banky, kTechnicians, 0));
  banky.SetBool("HB.AllowedChangeIdentity", false);
  // With the switch off again, the personal number comes back from the technician stored in
  // HB.Technik banky, here T200.
  FollowIdentitySwitch(banky, kTechnicians);
  EXPECT_EQ(AnsiString(banky.GetString("HB.Osobni cislo")), "T200");
  EXPECT_TRUE(TakeTechnicianIdentity(banky, kTechnicians, 0));
  EXPECT_EQ(AnsiString(banky.GetString("HB.Osobni cislo")), "T100");
  // Position 5 lies behind the two technicians, so the call returns false and T100 stays.
  EXPECT_FALSE(TakeTechnicianIdentity(banky, kTechnicians, 5));
  EXPECT_EQ(AnsiString(banky.GetString("HB.Osobni cislo")), "T100");

  // Without HB.IsAdmin neither call touches the personal number, so X1 typed by hand survives
  // both.
  TKXDataClassObject outsider(&DC_BANKY_OPTION);
  outsider.SetString("HB.Osobni cislo", "X1");
  EXPECT_FALSE(TakeTechnicianIdentity(outsider, kTechnicians, 1));
  FollowIdentitySwitch(outsider, kTechnicians);
  EXPECT_EQ(AnsiString(outsider.GetString("HB.Osobni cislo")), "X1");
  EXPECT_FALSE(BankPanelsOf(outsider).hbInternal);
}

TEST(OptionRulesTest, ZoomIntervalAndPostalCode) {
  EXPECT_EQ(ZoomOfChoice(0), 100);
  EXPECT_EQ(ZoomOfChoice(6), 300);
  // The choice for a typed zoom gives 0, which lies outside the typed range of 100 to 500 and so
  // cannot be mistaken for a percentage.
  EXPECT_EQ(ZoomOfChoice(kOtherZoomChoice), 0);
  EXPECT_EQ(ClampTypedZoom(80), 100);
  EXPECT_EQ(ClampTypedZoom(140), 140);
  EXPECT_EQ(ClampTypedZoom(900), 500);
  EXPECT_EQ(AutoSaveIntervalMs(2.5), 150000);
  // 1.00001 minutes are 60000.6 ms; the fraction is dropped, not rounded up.
  EXPECT_EQ(AutoSaveIntervalMs(1.00001), 60000);
  // An empty code is accepted, and so is one space after the third digit. A dash or a letter is
  // refused, and a message is set exactly when the code is refused.
  const std::pair<const char*, bool> codes[] = {{"", true}, {"586 01", true}, {"58601", true}, {"586-01", false},
                                                {"A8601", false}};
  for (const auto& [code, accepted] : codes) {
    TKXString message;
    EXPECT_EQ(ValidatePostalCode(code, message), accepted) << code;
    EXPECT_EQ(message.IsEmpty(), accepted) << code;
  }
}

}  // namespace
