/*
 * Runs the proxy client against CsobProxyFake and checks what it sends, what it returns and what
 * error text it leaves. A submission makes three calls in order: CreatePodani gives the number,
 * UploadFile sends the file under it and FinalizePodani closes it. The result is the number on
 * success, zero when the server answers false and negative when a call fails. Submit drives this
 * path for most tests, which change the fake's replies, the address or the transport beforehand.
 * The progress recorder stands in for the window that shows the bar.
 */
#include "services/banks/csob/CsobProxy.h"

#include "core/codecs/MD5.h"
#include "appraisal/document/options/ServicePasswords.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/services/banks/CsobProxyFake.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using banktest::CsobProxyFake;
using CsobOperations = std::vector<std::string>;

// What the upload showed: the bar's positions and whether the sending was being followed.
class RecordingCsobProgress : public ICsobUploadProgress {
 public:
  void SetBar(int position) override { bars.push_back(position); }
  // The callback stays on the request and points back to this recorder, so the recorder must
  // outlive the sending. The total that comes with each report is ignored.
  void FollowUpload(HttpsRequest& request, std::int64_t uploadSize) override {
    followed.push_back(uploadSize);
    request.onUploadProgress = [this](std::uint64_t sent, std::uint64_t) { lastSent = sent; };
  }
  void StopFollowing() override { ++stops; }

  std::vector<int> bars;
  std::vector<std::int64_t> followed;
  std::uint64_t lastSent = 0;
  int stops = 0;
};

class CsobProxyTest : public ::testing::Test {
 protected:
  // The fake swaps nothing when its server fails to start, so the test must be skipped before a
  // call could go to the configured address.
  void SetUp() override {
    if (!proxy.Running()) GTEST_SKIP() << "no loopback server";
  }

  // Writes the content to a file in the temporary folder and submits it as user 55. The outcome is
  // spread over the return value, the error member and the recorded progress.
  int Submit(const std::string& content, const char* name = "55_BD_Usti_nad_Labem_0000ABCD.zip") {
    path = folder.File(name);
    folder.Write(name, content);
    return SubmitCsobFile(55, "Vydra", path, error, &progress);
  }

  TempDir folder;
  CsobProxyFake proxy;
  RecordingCsobProgress progress;
  AnsiString path;
  // Starts with a text so that a successful submission can be shown to leave it untouched.
  AnsiString error = "dosavadní text"_cp;
};

TEST_F(CsobProxyTest, ASubmissionIsCreatedUploadedAndFinalizedUnderItsNumber) {
  const std::string content(120, 'z');
  EXPECT_EQ(Submit(content), 42);
  EXPECT_EQ(error, "dosavadní text"_cp);
  EXPECT_EQ(proxy.Operations(), (CsobOperations{"CreatePodani", "UploadFile", "FinalizePodani"}));
  const auto calls = proxy.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].soapAction, "\"urn:MyCSOBProxy-IMyCSOBProxy#CreatePodani\"");
  EXPECT_NE(calls[0].body.find("<m:CreatePodani xmlns:m=\"urn:MyCSOBProxy-IMyCSOBProxy\">\r\n<iUserId>55</iUserId>\r\n"
                               "<sPassword>Vydra</sPassword>\r\n</m:CreatePodani>"),
            std::string::npos);
  EXPECT_NE(calls[0].body.find("SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""),
            std::string::npos);
  // The parameters in their order, the name without its folder and the digest of the bytes.
  const std::string& upload = calls[1].body;
  // The positions of the opening tags in the body; if they are sorted, the parameters stand in the
  // expected order.
  const std::vector<std::size_t> order = {upload.find("<iPodaniId>"), upload.find("<sFileName>"),
                                          upload.find("<sFileData>"), upload.find("<hash>"),
                                          upload.find("<send_to_csob>")};
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(calls[1].Parameter("iPodaniId"), "42");
  EXPECT_EQ(calls[1].Parameter("sFileName"), "55_BD_Usti_nad_Labem_0000ABCD.zip");
  EXPECT_EQ(calls[1].Parameter("hash"), GetMD5Hash(content));
  EXPECT_EQ(calls[1].Parameter("send_to_csob"), "true");
  EXPECT_EQ(calls[2].Parameter("iPodaniId"), "42");
  // Created is 30, the upload runs from 35 to 95, and 100 stands for the finished submission.
  EXPECT_EQ(progress.bars, (std::vector<int>{30, 35, 95, 100}));
  // The upload size counts the Base64 text with its line breaks.
  EXPECT_EQ(progress.followed, (std::vector<std::int64_t>{164}));
  // The transport counts the whole request body, so the envelope and the other parameters take it
  // past the 164 of the file's text.
  EXPECT_GT(progress.lastSent, 164u);
}

TEST_F(CsobProxyTest, TheFileGoesAsBase64LinesOfEightyEachFullOneEndedByCrLf) {
  struct Case {
    std::size_t bytes;
    std::vector<std::size_t> lines;  // the line lengths; a full line's CR LF follows it
    bool lastEnded;
  } cases[] = {{120, {80, 80}, true}, {60, {80}, true}, {61, {80, 4}, false}, {3, {4}, false}};
  // 60 bytes give exactly 80 characters, one full line with its CR LF; 61 bytes give 84, a full
  // line and a last one of 4 with nothing after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string content;
    // Spreads the bytes over the whole range, zero included, so the content is binary and not
    // plain text.
    for (std::size_t i = 0; i < c.bytes; ++i) content += char(i * 7);
    ASSERT_EQ(Submit(content), 42);
    const auto calls = proxy.Calls();
    ASSERT_GE(calls.size(), 2u);
    // The proxy keeps the calls of the earlier cases too, so the upload is found from the end: the
    // last call is FinalizePodani and the one before it UploadFile.
    const std::string data = calls[calls.size() - 2].Parameter("sFileData");
    std::string expected;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      // The question mark is not a Base64 character, so it can mark the places where only the
      // length counts; the line ends are compared exactly.
      expected += std::string(c.lines[i], '?');
      if (i + 1 < c.lines.size() || c.lastEnded) expected += "\r\n";
    }
    ASSERT_EQ(data.size(), expected.size());
    for (std::size_t i = 0; i < data.size(); ++i)
      if (expected[i] != '?') EXPECT_EQ(data[i], expected[i]) << i;
    // Qt's decoder skips characters outside the Base64 alphabet by default, so the line ends need
    // not be removed first.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(data)).toStdString(), content);
  }
}

TEST_F(CsobProxyTest, AnAnswerOfFalseEndsWithZeroAndItsText) {
  struct Case {
    const char* operation;
    CsobOperations made;
    const char* text;
  } cases[] = {
      {"UploadFile", {"CreatePodani", "UploadFile"},
       "Funkce UploadFile selhala. Přenášený soubor nebyl správně doručen."},
      {"FinalizePodani", {"CreatePodani", "UploadFile", "FinalizePodani"}, "Funkce FinalizePodani selhala"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Takes over from the fixture's fake for this case, with an empty call log, and hands the
    // settings back at the end of the loop body.
    CsobProxyFake fake;
    fake.values[c.operation] = "false";
    EXPECT_EQ(Submit("obsah"), 0);
    EXPECT_EQ(fake.Operations(), c.made);
    EXPECT_EQ(error, std::string(cp1250::FromUtf8(c.text)));
  }
}

// The comparison with "false" is exact and case-sensitive, so "False" and even an empty return let
// the submission go on to its number.
TEST_F(CsobProxyTest, AnyOtherAnswerThanFalseIsSuccess) {
  for (const char* answer : {"False", "", "true", "OK"}) {
    SCOPED_TRACE(answer);
    proxy.values["UploadFile"] = answer;
    proxy.values["FinalizePodani"] = answer;
    EXPECT_EQ(Submit("obsah"), 42);
  }
}

// The result tells the kind of failure: -173 for a SOAP fault, the negated HTTP status such as
// -404, and -1 for a reply that can't be read as this operation's answer. That last group includes
// a return that belongs to another operation and a reply that declares its own entities.
TEST_F(CsobProxyTest, AFailedCallEndsWithItsHeadingAndCodeAndNoLaterCall) {
  struct Case {
    const char* name;
    const char* operation;
    LocalHttpsServer::Page page;
    int result;
    const char* text;
    CsobOperations made;
  } cases[] = {
      {"a fault", "CreatePodani", CsobProxyFake::Fault("SOAP-ENV:Server", "Neplatné heslo"), -173,
       "Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\nSOAP-ENV:Server: Neplatné heslo",
       {"CreatePodani"}},
      {"no return", "UploadFile", {"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                   "<SOAP-ENV:Body><UploadFileResponse/></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                                   200, "text/xml"},
       -1, "Volání funkce UploadFile se nezdařilo. \r\n\r\nChyba:\r\nServer ČSOB odeslal neočekávanou odpověď.",
       {"CreatePodani", "UploadFile"}},
      {"another operation's return", "FinalizePodani", CsobProxyFake::Reply("UploadFile", "true"), -1,
       "Volání funkce FinalizePodani se nezdařilo. \r\n\r\nChyba:\r\nServer ČSOB odeslal neočekávanou odpověď.",
       {"CreatePodani", "UploadFile", "FinalizePodani"}},
      {"no XML", "CreatePodani", {"42", 200, "text/plain"}, -1,
       "Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\nServer ČSOB odeslal neočekávanou odpověď.",
       {"CreatePodani"}},
      {"entities", "CreatePodani",
       {"<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x \"42\">]><Envelope><Body><CreatePodaniResponse><return>&x;"
        "</return></CreatePodaniResponse></Body></Envelope>",
        200, "text/xml"},
       -1, "Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\nServer ČSOB odeslal neočekávanou odpověď.",
       {"CreatePodani"}},
      {"a status", "UploadFile", {"<html/>", 404, "text/html"}, -404,
       "Volání funkce UploadFile se nezdařilo. \r\n\r\nChyba:\r\nHTTP 404", {"CreatePodani", "UploadFile"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CsobProxyFake fake;
    // Just the one operation gets the broken page; the others answer with their usual values, so
    // the list of calls shows where the client stopped.
    fake.pages[c.operation] = c.page;
    error.clear();
    EXPECT_EQ(Submit("obsah"), c.result);
    EXPECT_EQ(error, std::string(cp1250::FromUtf8(c.text)));
    EXPECT_EQ(fake.Operations(), c.made);
  }
}

TEST_F(CsobProxyTest, AReplyBeyondTheLimitFailsTheCall) {
  // The value alone is as long as the limit, so the envelope around it takes the reply over.
  proxy.pages["CreatePodani"] = CsobProxyFake::Reply("CreatePodani", std::string(kCsobReplyLimit, '4'));
  EXPECT_LT(Submit("obsah"), 0);
  // Searching backwards from position 0 can match only at the start, so this checks the heading
  // and leaves the cause after it open.
  EXPECT_EQ(error.rfind("Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\n"_cp, 0), 0u) << error;
  EXPECT_EQ(proxy.Operations(), CsobOperations{"CreatePodani"});
}

// The number is checked after the upload, not before it: the file goes out under the text exactly
// as received, and then the submission ends with -1. Zero, a negative number and a trailing space
// all count as no number.
TEST_F(CsobProxyTest, ASubmissionNumberThatIsNoNumberFailsOnceTheFileIsKept) {
  for (const char* number : {"abc", "0", "-5", "12 "}) {
    SCOPED_TRACE(number);
    CsobProxyFake fake;
    fake.values["CreatePodani"] = number;
    EXPECT_EQ(Submit("obsah"), -1);
    // The second call is the upload.
    EXPECT_EQ(fake.Calls()[1].Parameter("iPodaniId"), number);
    EXPECT_NE(error.find("Server ČSOB nevrátil číslo podání"_cp), std::string::npos);
    EXPECT_NE(error.find(std::string("\"") + number + "\""), std::string::npos);
  }
}

TEST_F(CsobProxyTest, OnlyAnHttpsAddressIsCalled) {
  for (const char* url : {"http://127.0.0.1:1/Proxy/x/soap/IMyCSOBProxy", "", "ftp://proxy"}) {
    SCOPED_TRACE(url);
    const AnsiString previous = SetCsobProxyUrl(url);
    // An empty setting falls back to the services file's address, which the tests leave out.
    EXPECT_LT(Submit("obsah"), 0);
    // Restored before the checks, so that the next case starts from the fake's address.
    SetCsobProxyUrl(previous);
    EXPECT_NE(error.find("https"), std::string::npos);
  }
  EXPECT_TRUE(proxy.Calls().empty());
}

TEST_F(CsobProxyTest, AServerWhoseCertificateIsNotTrustedIsNeverSentAnything) {
  // The system's authorities, which never signed the loopback server's certificate.
  const std::shared_ptr<HttpsTransport> previous = SetHttpsTransport(MakeCurlTransport());
  const int result = Submit("obsah");
  // The fake's transport comes back before the checks, so a failed check can't leave the other one
  // in place.
  SetHttpsTransport(previous);
  EXPECT_LT(result, 0);
  EXPECT_EQ(error.rfind("Volání funkce CreatePodání se nezdařilo. \r\n\r\nChyba:\r\n"_cp, 0), 0u) << error;
  // The connection ends at the certificate check, before the request with its password is written.
  EXPECT_TRUE(proxy.Calls().empty());
}

TEST_F(CsobProxyTest, APasswordInTheKeyringReplacesTheOneTheProxyWasSetUpWith) {
  MemorySecretStore secrets;
  // The store is local to this test while the setting is global, so the earlier one must be put
  // back before the test returns.
  SecretStore* previous = SetSecretStore(&secrets);
  EXPECT_EQ(CsobProxyPassword(), "Vydra");
  // The value holds XML's special characters on purpose, to show below that the client escapes
  // them in the body.
  secrets.Write(ServicePasswordOf(TServiceId::CsobProxy).key, "Jina & <heslo>");
  EXPECT_EQ(CsobProxyPassword(), "Jina & <heslo>");
  // Progress is optional: a null pointer is accepted here.
  SubmitCsobFile(55, CsobProxyPassword(), folder.Write("a.zip", "x"), error, nullptr);
  EXPECT_EQ(proxy.Calls().front().Parameter("sPassword"), "Jina &amp; &lt;heslo&gt;");
  SetSecretStore(previous);
}

// The position is 35 + 60 * sent / size, rounded down and held at 100: 159 of 160 gives 35 + 59 =
// 94, and 400 of 160 would give 185. Sent can exceed size because the envelope is counted too. A
// size of zero gives 100, with no division.
TEST(CsobUploadBarTest, TheBarRunsFromThirtyFiveAndStandsFullPastTheEnd) {
  struct Case {
    std::int64_t sent, size;
    int bar;
  } cases[] = {{0, 160, 35}, {80, 160, 65}, {159, 160, 94}, {160, 160, 95}, {400, 160, 100},
               {1, 3, 55},   {0, 0, 100},  {5000, 0, 100}};
  for (const Case& c : cases) EXPECT_EQ(CsobUploadBarPosition(c.sent, c.size), c.bar) << c.sent << "/" << c.size;
}

}  // namespace
