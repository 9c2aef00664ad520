/*
 * Checks how the cadastre client obtains its two logins, judges a reply's message codes and
 * declares its reply classes. The login tests run against the fixture's local HTTPS server and
 * count credential hits, so caching shows as a count that stands still. The result tests build
 * replies in memory and hand them straight to CheckResult, with a message box sink catching what
 * would be shown to the user. The last test covers registering, unregistering and registering
 * again.
 */
#include "tests/services/cadastre/WsdpFixture.h"

#include "services/cadastre/WsdpDataClasses.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"

// A static member needs one definition in the whole program; the other tests reach the same server
// through this pointer.
WsdpTestServer* WsdpFixture::server_ = nullptr;

namespace {

using wsdpreply::Message;

// The element whose message codes CheckResult reads, given as a path of local names from the
// envelope down.
const char* const kVysledek = "/Envelope/Body/NajdiParceluResponse/vysledek";

// A parcel search reply that carries these messages and an empty parcel list, so the codes alone
// decide the result.
TWsdpReply CheckedReply(const std::vector<Message>& messages) {
  return TWsdpReply(wsdpreply::Reply("NajdiParceluResponse", kWsdpSearchNamespace, messages, "ParcelaList", {}));
}

using SharedLoginTest = WsdpFixture;

TEST_F(SharedLoginTest, IsFetchedOnceWithTheAccountAndLosesItsFinalLineBreak) {
  const TWsdpLogin first = module_->BuildWsdpSecurityHeader();
  EXPECT_EQ(first.user, "sdileny");
  EXPECT_EQ(first.password, "heslo123");
  // Counted after the first header was built, so a second fetch would raise the number.
  const int hits = server_->CredentialHits();
  module_->BuildWsdpSecurityHeader();
  EXPECT_EQ(server_->CredentialHits(), hits);
  ASSERT_FALSE(server_->Requests().empty());
  EXPECT_EQ(server_->Requests()[0].line, "GET /login HTTP/1.1");
}

// Each body is served to a fresh module. A login needs a user and a password around a colon, and
// the first colon divides them: "a:b:c\n" gives user "a" and password "b:c". Any other shape, or
// an HTTP error, yields the stored login.
TEST_F(SharedLoginTest, FallsBackToTheStoredLoginWhateverGoesWrong) {
  struct Case {
    const char* body;
    int failure;
    const char* user;
    const char* password;
  } const cases[] = {
      {"uzivatel:", 0, "zalozni-uziv", "zalozni-heslo"},
      {"bez dvojtecky", 0, "zalozni-uziv", "zalozni-heslo"},
      {":heslo", 0, "zalozni-uziv", "zalozni-heslo"},
      {"a:b:c\n", 0, "a", "b:c"},
      {"a:b", 404, "zalozni-uziv", "zalozni-heslo"},
      {"a:b", 500, "zalozni-uziv", "zalozni-heslo"},
  };
  for (const Case& c : cases) {
    server_->SetCredentials("taxaro", "ucet-heslo", c.body);
    if (c.failure) server_->FailCredentials(c.failure);
    const int hits = server_->CredentialHits();
    // The module remembers its login, so reusing one would answer later cases from the first.
    std::unique_ptr<TFKatastr> module = MakeModule();
    const TWsdpLogin login = module->BuildWsdpSecurityHeader();
    EXPECT_EQ(login.user, c.user) << c.body << " " << c.failure;
    EXPECT_EQ(login.password, c.password) << c.body << " " << c.failure;
    module->BuildWsdpSecurityHeader();
    // Two headers were built but one request was made: a failed fetch is remembered too and not
    // tried again by the same module.
    EXPECT_EQ(server_->CredentialHits(), hits + 1) << "asked once per run";
  }
  // A wrong account is refused like any failure.
  secrets_.Write(kWsdpCredentialsPasswordKey, "spatne");
  // The body on offer is well formed, so the fallback can come only from the account being
  // refused.
  server_->SetCredentials("taxaro", "ucet-heslo", "x:y");
  EXPECT_EQ(MakeModule()->BuildWsdpSecurityHeader().user, "zalozni-uziv");
}

TEST_F(SharedLoginTest, AnUnreachableAddressGivesTheFallback) {
  TWsdpSettings settings;
  settings.serverUrl = server_->ServerUrl();
  // Just the login address is dead; the server address stays valid, which keeps the failure to the
  // credential fetch.
  settings.credentialsUrl = "https://127.0.0.1:1/login";
  settings.caFile = server_->CaFile();
  TFKatastr module(settings);
  EXPECT_EQ(module.BuildWsdpSecurityHeader().password, "zalozni-heslo");
}

TEST_F(SharedLoginTest, TheReportLoginIsTheUsersOwnFromTheOptions) {
  const int hits = server_->CredentialHits();
  TKXDataObject* browser = OptionGroup(ogBrowser);
  ASSERT_NE(browser, nullptr);
  browser->SetString("WSDP Username", "moje-jmeno");
  browser->SetString("WSDP Password", "moje&heslo");
  // This path reads the options and leaves the shared login alone, hence the unchanged hit count
  // below. The ampersand must come back as typed, since escaping belongs to writing the XML.
  const TWsdpLogin login = module_->BuildWsdpReportSecurityHeader();
  EXPECT_EQ(login.user, "moje-jmeno");
  EXPECT_EQ(login.password, "moje&heslo");
  EXPECT_EQ(server_->CredentialHits(), hits);
}

class CheckResultTest : public ::testing::Test {
 protected:
  // The address is never contacted here: CheckResult works on a reply that has already been
  // parsed.
  TFKatastr module_{TWsdpSettings{"https://127.0.0.1:1", "", "", ""}};
  MessageSink boxes_;
  AnsiString message_ = "puvodni";
};

// Code 392 fails the check on either side of a 0 and writes the no-data text. Code 206, or no
// message at all, fails too but leaves the caller's text as it was.
TEST_F(CheckResultTest, SucceedsOnlyOnCodeZeroBeforeAnyNoDataCode) {
  struct Case {
    std::vector<Message> messages;
    bool success;
    const char* message;
  } const cases[] = {
      {{{"0"}}, true, "puvodni"},
      {{{"392"}}, false, "Dle zadaných kriterií nebyla nalezena žádná data"},
      {{{"206"}}, false, "puvodni"},
      {{{"392"}, {"0"}}, false, "Dle zadaných kriterií nebyla nalezena žádná data"},
      {{{"0"}, {"392"}}, false, "Dle zadaných kriterií nebyla nalezena žádná data"},
      {{}, false, "puvodni"},
  };
  for (const Case& c : cases) {
    AnsiString message = "puvodni";
    EXPECT_EQ(module_.CheckResult(CheckedReply(c.messages), kVysledek, message), c.success);
    EXPECT_EQ(message, cp1250::FromUtf8(c.message));
  }
  EXPECT_TRUE(boxes_.Shown().empty());
  // An absent result element is a malformed reply, so it is thrown rather than reported as a plain
  // failure.
  EXPECT_THROW(module_.CheckResult(CheckedReply({{"0"}}), "/Envelope/Body/NajdiParceluResponse/chybi", message_),
               EWsdpReply);
}

// Codes beside the 0 do not spoil success; they are shown in an information box as "kind [code]:
// text". The module keeps the codes already shown, so both calls must use the same module.
TEST_F(CheckResultTest, ShowsEachNewServiceCodeOncePerRun) {
  EXPECT_TRUE(module_.CheckResult(CheckedReply({{"0"}, {"511", "VAROVANI", "Služba bude odstavena"}}), kVysledek,
                                  message_));
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, "VAROVANI [511]: Služba bude odstavena\r\n\r\n"_cp);
  EXPECT_EQ(boxes_.Shown()[0].caption, "Informace služby dálkového přístupu do KN"_cp);
  EXPECT_EQ(boxes_.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
  // The same code again stays quiet; a new one beside it is shown alone.
  EXPECT_TRUE(module_.CheckResult(CheckedReply({{"0"}, {"511"}, {"512", "CHYBA", "Jiná"}}), kVysledek, message_));
  ASSERT_EQ(boxes_.Shown().size(), 2u);
  EXPECT_EQ(boxes_.Shown()[1].text, "CHYBA [512]: Jiná\r\n\r\n"_cp);
  EXPECT_EQ(message_, "puvodni");
  // Elements that are no message are passed over.
  const TWsdpReply other(wsdpreply::Reply("NajdiParceluResponse", kWsdpSearchNamespace, {{"0"}}, "", {}));
  EXPECT_TRUE(module_.CheckResult(other, kVysledek, message_));
}

TEST(WsdpDataClassesTest, DeclaresTheReportReplyTypes) {
  RegisterWsdpDataClasses();
  for (const char* name : {"DC_WSDP_ZPRAVA_SERVERU_TYPE", "DC_WSDP_REPORT_TYPE", "DC_WSDP_GENERUJ_SESTAVU_RESPONSE"})
    EXPECT_NE(TKXDataClass::FindDataClass(name), nullptr) << name;
  EXPECT_EQ(DC_WSDP_REPORT_TYPE.GetItem("cena")->type, dtDouble);
  EXPECT_EQ(DC_WSDP_REPORT_TYPE.GetItem("elZnacka")->type, dtBool);
  // The nested list must point to the very same class object, so addresses are compared.
  EXPECT_EQ(DC_WSDP_GENERUJ_SESTAVU_RESPONSE.GetItem("reportList")->sub.Class(), &DC_WSDP_REPORT_TYPE);
  EXPECT_EQ(DC_WSDP_ZPRAVA_SERVERU_TYPE.GetCount(), 4u);
  // Unregistering has to remove the names, and a second registration must work after it.
  UnregisterWsdpDataClasses();
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_WSDP_REPORT_TYPE"), nullptr);
  RegisterWsdpDataClasses();
  EXPECT_NE(TKXDataClass::FindDataClass("DC_WSDP_REPORT_TYPE"), nullptr);
}

}  // namespace
