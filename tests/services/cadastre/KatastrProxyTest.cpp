/*
 * Checks that the cadastre client obeys the proxy set in the communication options. A local proxy
 * that refuses each tunnel records the request lines it hears, and the fixture's server records
 * what reaches it, so together they show which way a search went. Options take effect once
 * ApplyCommunicationProxy has been called, so each change is followed by that call.
 */
#include "tests/services/cadastre/WsdpFixture.h"

#include "appraisal/document/options/CommunicationProxy.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/RefusingProxy.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// The appraiser's network lets nothing out but through the proxy set on "Komunikace".
class KatastrProxyTest : public WsdpFixture {
 protected:
  void UseProxy(int port) {
    TKXDataObject* communication = OptionGroup(ogKomunikace);
    ASSERT_NE(communication, nullptr);
    communication->SetBool("Use Proxy", true);
    communication->SetString("Proxy server", "127.0.0.1");
    communication->SetWord("Proxy port", std::uint16_t(port));
    ApplyCommunicationProxy(communication);
  }
  // The applied proxy outlives the test, so it is switched off again; otherwise later tests would
  // be sent to a port that no longer listens.
  void TearDown() override {
    if (TKXDataObject* communication = OptionGroup(ogKomunikace)) communication->SetBool("Use Proxy", false);
    ApplyCommunicationProxy(OptionGroup(ogKomunikace));
    WsdpFixture::TearDown();
  }
};

TEST_F(KatastrProxyTest, TheCadastresRemoteAccessGoesThroughTheProxyOfTheOptionsAndItsFailureNamesTheProxy) {
  RefusingProxy proxy(403);
  ASSERT_TRUE(proxy.Running());
  UseProxy(proxy.Port());
  std::vector<ISKNParcelaDef> parcels;
  int count = 0;
  AnsiString message;
  EXPECT_FALSE(module_->FindParcel("1", "2", "", parcels, count, message));
  // Both the shared login and the search asked the proxy for the cadastre's server; the server
  // itself heard nothing.
  const std::string server = server_->ServerUrl().substr(std::string("https://").size());
  EXPECT_THAT(proxy.RequestLines(), testing::Contains("CONNECT " + server + " HTTP/1.1"));
  EXPECT_TRUE(server_->Posted().empty());
  const std::string named = "127.0.0.1:" + std::to_string(proxy.Port());
  EXPECT_THAT(message, HasSubstr("Proxy server "_cp + named + " odmítl spojení se serverem"_cp)) << message;
}

TEST_F(KatastrProxyTest, WithoutTheProxyTheSearchGoesStraightToTheServer) {
  RefusingProxy proxy(403);
  // Switched on first, so the test covers withdrawing a proxy already applied, not merely never
  // having one.
  UseProxy(proxy.Port());
  OptionGroup(ogKomunikace)->SetBool("Use Proxy", false);
  ApplyCommunicationProxy(OptionGroup(ogKomunikace));
  std::vector<ISKNParcelaDef> parcels;
  int count = 0;
  AnsiString message;
  module_->FindParcel("1", "2", "", parcels, count, message);
  EXPECT_TRUE(proxy.RequestLines().empty());
  EXPECT_FALSE(server_->Posted().empty());
}

}  // namespace
