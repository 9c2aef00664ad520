/*
 * Checks how stored options become the proxy, service address and appraisal identifier used for
 * ePodatelna. The tests write values into the global option groups by their stored names and read
 * them back through the functions under test. The groups are shared state, so the fixture frees
 * them after each test.
 */
#include <gtest/gtest.h>

#include "services/banks/epodatelna/EPodatelnaSettings.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

namespace {

class EPodatelnaSettingsTest : public testing::Test {
 protected:
  void TearDown() override { FreeOptions(); }
  static TKXDataObject& Communication() { return *OptionGroup(ogKomunikace); }
};

TEST_F(EPodatelnaSettingsTest, TheProxyOfTheSettingsWithItsScheme) {
  Communication().SetBool("Use Proxy", true);
  Communication().SetString("Proxy server", "proxy.example");
  Communication().SetWord("Proxy port", 3128);
  Communication().SetString("Proxy uzivatelske jmeno", "znalec");
  Communication().SetString("Proxy heslo", "heslo");
  const struct {
    bool withAccount;
    std::uint32_t scheme;
    HttpsProxy::Auth auth;
  } cases[] = {
      {true, 2, HttpsProxy::Auth::Basic}, {true, 3, HttpsProxy::Auth::Digest}, {true, 0x104, HttpsProxy::Auth::Ntlm},
      {true, 5, HttpsProxy::Auth::None},  {false, 2, HttpsProxy::Auth::None},
  };
  // An account switched on hands over user and password even where scheme 5 yields no
  // authentication. With it switched off, both are empty and the scheme is ignored, as the last
  // row shows with scheme 2.
  for (const auto& c : cases) {
    Communication().SetBool("Proxy pouzit auth", c.withAccount);
    Communication().SetDword("Proxy auth schema", c.scheme);
    const std::optional<HttpsProxy> proxy = EPodatelnaProxy(&Communication());
    ASSERT_TRUE(proxy) << c.scheme;
    EXPECT_EQ(proxy->host, "proxy.example");
    EXPECT_EQ(proxy->port, 3128);
    EXPECT_EQ(proxy->auth, c.auth) << c.scheme;
    EXPECT_EQ(proxy->user, c.withAccount ? "znalec" : "") << c.scheme;
    EXPECT_EQ(proxy->password, c.withAccount ? "heslo" : "") << c.scheme;
  }
  // A port left empty is no port: the address or libcurl's default decides, never port 65535.
  Communication().SetWord("Proxy port", 0xFFFF);
  EXPECT_EQ(EPodatelnaProxy(&Communication())->port, 0);
  // The system's proxy: the internet layer's, or none named.
  Communication().SetBool("Use WinInet", true);
  // "Use Proxy" is still true here, so "Use WinInet" takes precedence over the host and port set
  // above.
  EXPECT_FALSE(EPodatelnaProxy(&Communication()));
  Communication().SetBool("Use WinInet", false);
  Communication().SetBool("Use Proxy", false);
  EXPECT_FALSE(EPodatelnaProxy(&Communication()));
  EXPECT_FALSE(EPodatelnaProxy(nullptr));
}

TEST_F(EPodatelnaSettingsTest, TheAddressOfTheSettingsAndTheAppraisalsIdentifier) {
  OptionGroup(ogBanky)->SetString("CMSS.Adresa webove sluzby", "https://epodatelna.example:8443/sluzba");
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", "1234");
  const TEPodatelnaSettings settings = ReadEPodatelnaSettings();
  EXPECT_EQ(settings.serviceUrl, "https://epodatelna.example:8443/sluzba");
  EXPECT_EQ(settings.personalNumber, "1234");
  // The middle part is the last two digits of the year: 15.03.2024 gives 24. A date as short as
  // "5" is taken whole.
  EXPECT_EQ(EPodatelnaAppraisalId("1234", "15.03.2024", "17"), "1234/24/17");
  EXPECT_EQ(EPodatelnaAppraisalId("1234", "5", "17"), "1234/5/17");
}

}  // namespace
