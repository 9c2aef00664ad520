/*
 * Checks the report side of the cadastre client: ordering extracts and deed outputs, reading a
 * report's state and price, and fetching its file. Each test scripts the server's answer for a
 * request name, calls the module, and compares the result, the message and the request that was
 * posted. Report calls use the user's own login from the options, which SetUp fills in. Failure
 * has a different sign in each method: an empty id, state 8, a NaN price or false, with the reason
 * in the message.
 */
#include "tests/services/cadastre/WsdpFixture.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

using wsdpreply::Text;

std::string ListedReport(const char* id, const char* format) { return Text("id", id) + Text("format", format); }

// Flattens the posted request into "name=value;" pairs in document order, so one comparison covers
// names, values, order and parameters left out. Children are numbered from 1 in these paths, and
// "[1]" under Body is the request element whatever its name.
std::string PostedParameterNames(const std::string& body) {
  const TWsdpReply request(body);
  std::string names;
  const int count = request.ChildCount("/Envelope/Body/[1]");
  for (int i = 1; i <= count; ++i) {
    const std::string at = "/Envelope/Body/[1]/[" + std::to_string(i) + "]";
    names += request.LocalName(at) + "=" + request.RawText(at) + ";";
  }
  return names;
}

class KatastrReportTest : public WsdpFixture {
 protected:
  void SetUp() override {
    WsdpFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be tested here before
    // going on.
    if (IsSkipped()) return;
    OptionGroup(ogBrowser)->SetString("WSDP Username", "ucet-uzivatele");
    // The "<" is deliberate: it would break the envelope if it were written unescaped.
    OptionGroup(ogBrowser)->SetString("WSDP Password", "heslo<uzivatele>");
  }

  // Starts with an old text, so a method that fails to set the message is noticed.
  AnsiString message_ = "stara zprava";
};

TEST_F(KatastrReportTest, OrdersATitleDeedExtractWithTheUsersOwnLoginAndHandsBackBothIds) {
  // The reports are listed in both orders, because the ids must be told apart by format and not by
  // position.
  for (const bool xmlFirst : {false, true}) {
    const std::string pdf = ListedReport("R-PDF", "pdf");
    const std::string xml = ListedReport("R-XML", "xml");
    server_->Answer("GenerujLVZjednoduseneRequest",
                    wsdpreply::Report(xmlFirst ? std::vector{xml, pdf} : std::vector{pdf, xml}));
    // Cleared in each round, so the single request counted after the loop is the second round's
    // order.
    server_->ClearRequests();
    TKXString xmlId;
    // Format code 2 asks for a PDF with the XML attached. The returned id is the PDF's; the XML's
    // comes through the pointer.
    const TKXString id = module_->OrderLvReport(600016, 1234, 2, message_, &xmlId);
    EXPECT_EQ(AnsiString(id), "R-PDF");
    EXPECT_EQ(AnsiString(xmlId), "R-XML");
    EXPECT_EQ(message_, "");
  }
  const auto requests = server_->Requests();
  ASSERT_EQ(requests.size(), 1u) << "no shared login is fetched for reports";
  EXPECT_EQ(requests[0].line, "POST /ws/wsdp/3.1/sestavy HTTP/1.1");
  EXPECT_EQ(requests[0].Header("SOAPAction"), "urn:cz:gov:cuzk:iskn:types:wsdp:sestavy:3.1#");
  EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml");
  EXPECT_EQ(PostedParameterNames(requests[0].body), "katastrUzemiKod=600016;lvCislo=1234;format=pdf;verze=3.0;pripojitXML=a;");
  const TWsdpReply sent(requests[0].body);
  EXPECT_EQ(sent.RawText("/Envelope/Header/Security/UsernameToken/Username"), "ucet-uzivatele");
  // The password reads back whole only because it was escaped on writing and unescaped on parsing.
  EXPECT_EQ(sent.RawText("/Envelope/Header/Security/UsernameToken/Password"), "heslo<uzivatele>");
  EXPECT_NE(requests[0].body.find("<m:GenerujLVZjednoduseneRequest xmlns:m=\"urn:cz:gov:cuzk:iskn:types:wsdp:sestavy:3.1\""),
            std::string::npos);
}

// With no PDF in the reply, the XML report serves as both the main id and the XML id. The pointer
// for the latter may be null when the caller does not want it.
TEST_F(KatastrReportTest, AnXmlOrderAnswersWithItsXmlReportAndEachFormatCodeSendsItsFormat) {
  server_->Answer("GenerujLVZjednoduseneRequest", wsdpreply::Report({ListedReport("X1", "xml")}));
  TKXString xmlId;
  EXPECT_EQ(AnsiString(module_->OrderLvReport(1, 2, 0, message_, &xmlId)), "X1");
  EXPECT_EQ(AnsiString(xmlId), "X1");
  EXPECT_EQ(AnsiString(module_->OrderLvReport(1, 2, 0, message_, nullptr)), "X1");
  // Two XML reports: the later one, not an empty id without a word.
  server_->Answer("GenerujLVZjednoduseneRequest",
                  wsdpreply::Report({ListedReport("X1", "xml"), ListedReport("X2", "xml")}));
  EXPECT_EQ(AnsiString(module_->OrderLvReport(1, 2, 0, message_, &xmlId)), "X2");
  EXPECT_EQ(AnsiString(xmlId), "X2");
  EXPECT_EQ(message_, "");

  struct Case {
    char format;
    const char* parameters;
  } const cases[] = {
      {0, "katastrUzemiKod=1;lvCislo=2;format=xml;verze=3.0;"},  {1, "katastrUzemiKod=1;lvCislo=2;format=pdf;"},
      {3, "katastrUzemiKod=1;lvCislo=2;format=html;"}, {4, "katastrUzemiKod=1;lvCislo=2;"},
      {-1, "katastrUzemiKod=1;lvCislo=2;"},
  };
  for (const Case& c : cases) {
    module_->OrderLvReport(1, 2, c.format, message_, nullptr);
    // Converted to int so that a failure prints the code as a number rather than as a control
    // character.
    EXPECT_EQ(PostedParameterNames(LastPosted()), c.parameters) << int(c.format);
  }
}

// States are matched by their exact text: "zaúčtován" is 6, but a capital letter or a trailing
// space makes it 8, the code for a state not recognised.
TEST_F(KatastrReportTest, ReadsTheStateAndThePriceOfAReport) {
  struct StateCase {
    const char* stav;
    char code;
  } const states[] = {{"čeká", 0},     {"vytváří se", 1}, {"podepisuje se", 2}, {"zpracován", 3},
                      {"chyba při vytváření", 4}, {"chyba při zpracování", 5}, {"zaúčtován", 6}, {"zrušen", 7},
                      {"Zaúčtován", 8}, {"zaúčtován ", 8}, {"", 8}};
  for (const StateCase& c : states) {
    server_->Answer("SeznamSestavRequest", wsdpreply::Report({Text("id", "R1") + Text("stav", c.stav)}));
    EXPECT_EQ(int(module_->ReportState(message_, TKXString("R1"))), int(c.code)) << c.stav;
    EXPECT_EQ(message_, "") << c.stav;
  }
  EXPECT_EQ(LastPosted().find("<m:idSestavy>R1</m:idSestavy>") != std::string::npos, true);
  // Asking for the list goes to the general address, while ordering an extract and fetching a file
  // use the one ending in "sestavy".
  EXPECT_EQ(server_->Requests().back().line, "POST /ws/wsdp/3.1/ HTTP/1.1");

  // Comma and point both serve as the decimal mark, so "50,5" and "50.5" give 50.5. A price of 0
  // is a real value and must stay distinct from NaN, which stands for a word or a missing element.
  struct PriceCase {
    std::string report;
    double price;
  } const prices[] = {{Text("cena", "50,5"), 50.5}, {Text("cena", "50.5"), 50.5}, {Text("cena", "0"), 0},
                      {Text("cena", "zdarma"), NAN}, {Text("id", "R1"), NAN}};
  for (const PriceCase& c : prices) {
    server_->Answer("SeznamSestavRequest", wsdpreply::Report({c.report}));
    const double price = module_->ReportPrice(message_, TKXString("R1"));
    // NaN is unequal even to itself, so it needs its own test instead of a comparison.
    if (std::isnan(c.price)) {
      EXPECT_TRUE(std::isnan(price)) << c.report;
    } else {
      EXPECT_DOUBLE_EQ(price, c.price) << c.report;
    }
    EXPECT_EQ(message_, "");
  }
}

TEST_F(KatastrReportTest, FetchesTheReportsFileWithoutShowingTheReply) {
  // The encoded file is broken across two lines, and decoding has to pass over the line break.
  server_->Answer("VratSestavuRequest", wsdpreply::Report({Text("id", "R1") + Text("souborSestavy", "JVBE\r\nRi0=")}));
  TMemoryStream target;
  // Nineteen old bytes against five new ones: if the stream were overwritten without being cut,
  // the old tail would still be there.
  target.Write("stary obsah souboru", 19);
  ASSERT_TRUE(module_->FetchReport(&target, message_, TKXString("R1")));
  EXPECT_EQ(target.Bytes(), "%PDF-");
  // The position is left at the end of the written bytes, so a caller who wants to read them must
  // go back first.
  EXPECT_EQ(target.GetPosition(), 5);
  EXPECT_EQ(message_, "");
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(server_->Requests().back().line, "POST /ws/wsdp/3.1/sestavy HTTP/1.1");

  // A reply without the file element still counts as success, and the bytes of the earlier fetch
  // are replaced all the same.
  server_->Answer("VratSestavuRequest", wsdpreply::Report({Text("id", "R1")}));
  ASSERT_TRUE(module_->FetchReport(&target, message_, TKXString("R1")));
  EXPECT_EQ(target.Bytes(), "");
}

// Three failures, two layouts. A fault is quoted by its code and text even though it arrives with
// status 500. A 503 without a body is told as a failure of the call, with a hint about the
// connection. A body that is not XML uses the fault layout with nothing to quote.
TEST_F(KatastrReportTest, QuotesTheServicesFaultOrTheFailureOfTheCall) {
  server_->Answer("GenerujVystupZeSbirkyListinRequest", wsdpreply::Fault("SOAP-ENV:Server", "X"), 500);
  EXPECT_EQ(AnsiString(module_->OrderDeedOutput(message_, TKXString("L1"))), "");
  EXPECT_EQ(message_,
            "Volání funkce dálkového přístupu do katastru skončilo s chybou: \r\n\r\nChybový kód: SOAP-ENV:Server"
            "\r\n\r\nChybová hláška: X"_cp);
  EXPECT_EQ(server_->Requests().back().line, "POST /ws/wsdp/3.1/ HTTP/1.1");

  server_->Answer("SeznamSestavRequest", "", 503);
  // State 8 is also returned when the call fails; the message tells that apart from an unknown
  // state, which leaves no text.
  EXPECT_EQ(int(module_->ReportState(message_, TKXString("R1"))), 8);
  EXPECT_EQ(message_, "Volání funkce dálkového přístupu do katastru skončilo s chybou: Server odpověděl chybovým kódem "
                      "503 (HTTPS: the server answered 503). \r\n\r\nSlužba katastru nemovitostí může být dočasně nedostupná nebo může být problém s "
                      "Vaším internetovým připojením."_cp);
  TMemoryStream target;
  server_->Answer("VratSestavuRequest", "<neni soap", 200);
  EXPECT_FALSE(module_->FetchReport(&target, message_, TKXString("R1")));
  EXPECT_EQ(message_, "Volání funkce dálkového přístupu do katastru skončilo s chybou: \r\n\r\nChybový kód: "
                      "\r\n\r\nChybová hláška: "_cp);
}

// Three kinds of reply are tried: one with the no-data code, one with an empty list and one
// without the list element. The message opens with what was sought and then gives the reason, if
// there is one.
TEST_F(KatastrReportTest, LeadsEachFailedReplyWithWhatWasLookedFor) {
  const std::string noData = wsdpreply::Reply("GenerujSestavuResponse", kWsdpReportNamespace, {{"392"}}, "reportList", {});
  const std::string empty = wsdpreply::Report({});
  const std::string noList = wsdpreply::Reply("GenerujSestavuResponse", kWsdpReportNamespace, {{"0"}}, "", {});
  const std::string noDataText = "Dle zadaných kriterií nebyla nalezena žádná data";
  const std::string n = "Nepodařilo se najít odpovídající záznam.";
  const std::string lv = "List vlastnictví číslo 1234 v k.ú. 600016 se nepodařilo nalézt v katastru nemovitostí.\r\n\r\n";
  const std::string deed = "Listinu se nepodařilo nalézt v katastru nemovitostí.\r\n\r\n";
  const std::string list = "Sestavu s identifikátorem R9 se nepodařilo nalézt v seznamu sestav.\r\n\r\n";
  TMemoryStream target;
  struct Case {
    const char* request;
    std::string reply;
    // Makes the call and reports whether the result has that method's own sign of failure, so one
    // loop can serve methods with different return types.
    std::function<bool()> failed;
    std::string expected;
  } const cases[] = {
      {"GenerujLVZjednoduseneRequest", noData,
       [&] { return module_->OrderLvReport(600016, 1234, 0, message_, nullptr).IsEmpty(); }, lv + noDataText},
      {"GenerujLVZjednoduseneRequest", empty,
       [&] { return module_->OrderLvReport(600016, 1234, 0, message_, nullptr).IsEmpty(); }, lv + n},
      {"GenerujLVZjednoduseneRequest", noList,
       [&] { return module_->OrderLvReport(600016, 1234, 0, message_, nullptr).IsEmpty(); }, lv},
      {"GenerujVystupZeSbirkyListinRequest", empty,
       [&] { return module_->OrderDeedOutput(message_, TKXString("L1")).IsEmpty(); }, deed + n},
      {"SeznamSestavRequest", noData, [&] { return module_->ReportState(message_, TKXString("R9")) == 8; },
       list + noDataText},
      {"SeznamSestavRequest", noList,
       [&] { return std::isnan(module_->ReportPrice(message_, TKXString("R9"))); }, list},
      {"VratSestavuRequest", noData, [&] { return !module_->FetchReport(&target, message_, TKXString("R9")); },
       "Sestavu s identifikátorem R9 se nepodařilo nalézt v seznamu sestav [1].\r\n\r\n" + noDataText},
      {"VratSestavuRequest", empty, [&] { return !module_->FetchReport(&target, message_, TKXString("R9")); },
       list + n},
      {"VratSestavuRequest", noList, [&] { return !module_->FetchReport(&target, message_, TKXString("R9")); },
       "Sestavu s identifikátorem R9 se nepodařilo nalézt v seznamu sestav [2].\r\n\r\n"
       "The reply has no element /Envelope/Body/GenerujSestavuResponse/reportList"},
  };
  for (const Case& c : cases) {
    server_->Answer(c.request, c.reply);
    // Reset for each case, so a text left by the case before cannot pass for this one's.
    message_ = "stara zprava";
    // This runs the call that fills the message, so it must come before the comparison.
    EXPECT_TRUE(c.failed()) << c.expected;
    EXPECT_EQ(message_, cp1250::FromUtf8(c.expected));
  }
}

}  // namespace
