/*
 * Tests the iPodatelna operations from three sides. The readers of numbers, records and bytes get
 * plain text. The operations run against a loopback server whose handler picks an answer by the
 * name in the SOAPAction header, so a test fills the answers map first, calls, and then looks at
 * the sent bodies by their order. Signing uses a replaced certificate chooser, and openssl
 * verifies the result independently. Tests that need openssl or the server are skipped where these
 * cannot run.
 */
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaOperations.h"

#include "services/banks/certificates/PersonalCertStore.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/PodatelnaTestService.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/support/MessageSink.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using banktest::PodatelnaTestService;
using banktest::SigningCertificates;

// Positions count from 1, and the reader moves the position to the first character it did not
// take. In "<ID>42</ID>" the digits are characters 5 and 6, so reading from 5 gives 42 and leaves
// 7. With no digit the number is 0 and the position stays. Eleven nines are held at 2147483647,
// yet all their digits are passed, which leaves 12.
TEST(PodatelnaReadingTest, NumbersStopAtTheirEndAndAtTheLargestInteger) {
  const struct {
    const char* text;
    std::size_t from;
    std::int32_t number;
    std::size_t after;
  } cases[] = {{"<ID>42</ID>", 5, 42, 7},  {"x", 1, 0, 1},        {"", 1, 0, 1},
               {"99999999999x", 1, 2147483647, 12}, {"007", 1, 7, 4}, {"12", 3, 0, 3}};
  for (const auto& c : cases) {
    // A copy, because ReadNumberAt changes its argument.
    std::size_t position = c.from;
    EXPECT_EQ(ReadNumberAt(c.text, position), c.number) << c.text;
    EXPECT_EQ(position, c.after) << c.text;
  }
}

TEST(PodatelnaReadingTest, TheRecordsOfTheListingsAreReadInTheirOrder) {
  const std::vector<TTypPodani> types = ReadPodaniTypRecords(
      "<r><ID>3</ID><Key>Obecne</Key><DisplayName>Obecné</DisplayName></r><r><ID>5</ID><Key>Jine</Key>"
      "<DisplayName>Jiné</DisplayName></r>");
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[1].ID, 5);
  EXPECT_EQ(types[1].Key, "Jine");
  // Compared with a plain UTF-8 literal: the display name stays as received, unlike the rejection
  // reason below, which is converted to the code page.
  EXPECT_EQ(types[0].DisplayName, "Obecné");

  AnsiString error;
  const std::vector<TFilterPodani> submissions = ReadFilterPodaniRecords(
      "<p><CP>1</CP><ID>7</ID><ID_PodaniStav>Odmitnuto</ID_PodaniStav><DuvodOdmitnuti>Chybí příloha</DuvodOdmitnuti>"
      "</p><p><CP>2</CP><ID>8</ID><ID_PodaniStav>Prevzato</ID_PodaniStav><DuvodOdmitnuti></DuvodOdmitnuti></p>",
      error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(submissions.size(), 2u);
  EXPECT_EQ(submissions[0].DuvodOdmitnuti, "Chybí příloha"_cp) << "from UTF-8 into the program's code page";
  EXPECT_EQ(submissions[1].ID, 8);
  EXPECT_EQ(submissions[1].DuvodOdmitnuti, "");
  // Only the reason is lost at 1025 characters; the record itself stays, and at(0) would throw if
  // it did not.
  EXPECT_EQ(ReadFilterPodaniRecords("<ID>7</ID><DuvodOdmitnuti>" + std::string(1025, 'a') + "</DuvodOdmitnuti>", error)
                .at(0)
                .DuvodOdmitnuti,
            "")
      << "too long to show";

  // An ID that is not a number yields no records, and the error quotes the text found in its
  // place.
  EXPECT_TRUE(ReadFilterPodaniRecords("<ID>sedm</ID><DuvodOdmitnuti></DuvodOdmitnuti>", error).empty());
  EXPECT_EQ(error, "iPodatelna vrátila podání s neplatným ID [sedm]."_cp);
}

// The part is a comma-separated list of decimal numbers, one byte each. Leading blanks and a sign
// are accepted, and only the low eight bits count: -1 becomes FF and 256 becomes 00. An empty item
// between two commas still gives a zero byte, so the length is kept.
TEST(PodatelnaReadingTest, TheToSignPartListsItsBytes) {
  EXPECT_EQ(ToSignPartBytes("  7,-1,+3"), std::string("\x07\xFF\x03", 3));
  EXPECT_EQ(ToSignPartBytes("60,63,120"), "<?x");
  EXPECT_EQ(ToSignPartBytes("256"), std::string(1, '\0'));
  // The explicit length matters: a string built from the literal alone would end at the zero byte.
  EXPECT_EQ(ToSignPartBytes("1,,2"), std::string("\x01\x00\x02", 3));
}

// The fake iPodatelna: answers each operation from a table by its SOAPAction, keeps the bodies.
class PodatelnaOperationsTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!service.Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    podatelna.IsOffline = [] { return false; };
    // Installed before a test fills the map: the handler looks the answer up at each request, so a
    // test can also change answers between calls.
    service.Server().SetHandler([this](const LocalHttpsServer::Request& request) {
      std::string action = request.Header("SOAPAction");
      // The header value is the quoted namespace plus operation, such as "…/Podani_New" in quotes.
      // Cutting after the last slash and removing the closing quote leaves Podani_New, the key of
      // the map.
      action = action.substr(action.rfind('/') + 1);
      action.pop_back();
      const auto found = answers.find(action);
      // An operation without an entry gets a valid answer with nothing in it, not an error status.
      return LocalHttpsServer::Page{found == answers.end() ? "<nic/>" : found->second, 200, "text/xml"};
    });
  }

  // Counts from 0 in the order of arrival; at() throws if fewer requests were sent.
  std::string SentBody(std::size_t index) { return service.Server().Requests().at(index).body; }

  PodatelnaTestService service;
  TPodatelna podatelna;
  std::map<std::string, std::string> answers;
  MessageSink messages;
};

TEST_F(PodatelnaOperationsTest, ASubmissionTakesTheLastTypeOfItsKeyAndEscapesItsSubject) {
  // Two types share the key Obecne, with IDs 3 and 9; the later one must win, hence 9 in the body
  // below.
  answers["PodaniTyp_Filter"] =
      "<ID>3</ID><Key>Obecne</Key><DisplayName>A</DisplayName><ID>9</ID><Key>Obecne</Key><DisplayName>B</DisplayName>";
  answers["Podani_New"] = "<Podani_NewResult><ID>4711</ID></Podani_NewResult>";
  AnsiString error;
  EXPECT_EQ(Podani_New(podatelna, "Posudek <A&B>", "Obecne", error), 4711u);
  EXPECT_EQ(error, "");
  // Podani_New first asks for the list of types, so its own request is the second one.
  const std::string body = SentBody(1);
  EXPECT_NE(body.find(std::string("    <Podani_New xmlns=\"") + PodatelnaNamespace() +
                      "\">\r\n      <Predmet>Posudek &lt;A&amp;B&gt;</Predmet>\r\n      <ID_PodaniTyp>9</ID_PodaniTyp>\r\n"
                      "    </Podani_New>\r\n"),
            std::string::npos)
      << body;
  EXPECT_NE(SentBody(0).find(std::string("    <PodaniTyp_Filter xmlns=\"") + PodatelnaNamespace() + "\" />\r\n"),
            std::string::npos);

  // An unknown key does not stop the submission: it goes out with type 0. The types are asked for
  // again, which makes this request index 3.
  EXPECT_EQ(Podani_New(podatelna, "x", "Nezname", error), 4711u);
  EXPECT_NE(SentBody(3).find("<ID_PodaniTyp>0</ID_PodaniTyp>"), std::string::npos);
}

TEST_F(PodatelnaOperationsTest, TheStateTheToSignPartAndTheListAreRead) {
  answers["Podani_View_Stav"] = "<ID_PodaniStav>KValidaci</ID_PodaniStav>";
  answers["Podani_Edit_Odeslano"] = "<ToSignPart>60,63</ToSignPart>";
  answers["Podani_Filter_Podatelna"] = "<ID>42</ID><DuvodOdmitnuti>Špatně</DuvodOdmitnuti>";
  AnsiString error;
  EXPECT_EQ(Podani_View_Stav(podatelna, 42, error), "KValidaci");
  // Compared from the operation's element to the end of the body, so an extra line after the ID
  // would fail too.
  EXPECT_EQ(SentBody(0).substr(SentBody(0).find("    <Podani_View_Stav")),
            std::string("    <Podani_View_Stav xmlns=\"") + PodatelnaNamespace() +
                "\">\r\n      <ID>42</ID>\r\n    </Podani_View_Stav>\r\n  </soap:Body>\r\n</soap:Envelope>\r\n");
  // The list is returned as received; turning it into bytes is left to the signing step.
  EXPECT_EQ(Podani_Edit_Odeslano(podatelna, 42, error), "60,63");
  const std::vector<TFilterPodani> listed = Podani_Filter_Podatelna(podatelna, 42, error);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].DuvodOdmitnuti, "Špatně"_cp);
  // Criteria that are not used are still sent, as empty elements and dates in year 1; only the ID
  // narrows the list.
  EXPECT_NE(SentBody(2).find("      <ID_PodaniStav></ID_PodaniStav>\r\n      <Key_PodaniTyp></Key_PodaniTyp>\r\n"
                             "      <From_DatumPoriz>0001-01-01T00:00:00</From_DatumPoriz>\r\n"
                             "      <To_DatumPoriz>0001-01-01T00:00:00</To_DatumPoriz>\r\n      <ID>42</ID>\r\n"),
            std::string::npos);
  // No answer is set for this operation, so only what was sent is checked.
  Podani_Edit_Podepsano(podatelna, 42, "QUJD", error);
  EXPECT_NE(SentBody(3).find("      <ID>42</ID>\r\n      <SignPart>QUJD</SignPart>\r\n"), std::string::npos);
}

TEST_F(PodatelnaOperationsTest, AnAttachmentGoesWithItsKindAndAFailureIsShown) {
  // Writes the calls into one string, which checks their order as well as their number.
  struct Progress : TPodatelnaProgress {
    void ProgressBarShow() override { shown += "show "; }
    void ProgressBarHide() override { shown += "hide"; }
    void ProgressBarPosition(unsigned) override {}
    std::string shown;
  } progress;
  podatelna.Progress = &progress;
  answers["Dokument_New_Podani"] = "<ID>77</ID>";
  TKXFile file;
  TMemoryStream content;
  content.WriteBuffer("abc", 3);
  file.SetStream(&content);
  file.ChangeName("Výkres.plan.pdf"_cp);
  EXPECT_TRUE(SendAttachment(podatelna, file, 5));
  const std::string body = SentBody(0);
  EXPECT_NE(body.find("<DisplayName>Výkres.plan.pdf</DisplayName>"), std::string::npos) << "UTF-8";
  // The kind is what follows the last dot, in capitals: Výkres.plan.pdf gives PDF, not PLAN.PDF.
  EXPECT_NE(body.find("<Obsah>PDF</Obsah>"), std::string::npos);
  // YWJj is Base64 for the three bytes abc.
  EXPECT_NE(body.find("<ObsahBase64>YWJj"), std::string::npos);
  EXPECT_NE(body.find("<ID_DokumentTyp>Priloha</ID_DokumentTyp>"), std::string::npos);
  EXPECT_EQ(progress.shown, "show hide");

  answers["Dokument_New_Podani"] = "<soap:Fault><faultcode>x</faultcode><faultstring>y</faultstring></soap:Fault>";
  file.ChangeName("bez_tecky");
  EXPECT_FALSE(SendAttachment(podatelna, file, 5));
  // A name without a dot leaves the kind empty, but the file is still sent; the failure comes from
  // the fault in the answer.
  EXPECT_NE(SentBody(1).find("<Obsah></Obsah>"), std::string::npos);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text.rfind("Nepodařilo se odeslat přílohu č. [bez_tecky].\n\nVolání funkce"_cp, 0), 0u);
  EXPECT_EQ(messages.Shown()[0].caption, "iPodatelna");

  // A file without content counts as success and sends nothing, so the number of requests stays at
  // 2.
  TKXFile empty;
  EXPECT_TRUE(SendAttachment(podatelna, empty, 5));
  EXPECT_EQ(service.Server().Requests().size(), 2u) << "an empty file is skipped";
}

TEST(PodatelnaSigningTest, TheBytesAreSignedDetachedAfterTheUserSawThem) {
  SigningCertificates certificates;
  if (!certificates.Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
  // The long validity keeps the certificate usable whenever the test runs.
  ASSERT_TRUE(certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"));
  AnsiString shown;
  // The chooser is shared by the process, so the previous one is kept and put back at the end.
  // This one captures a local variable by reference and must not outlive the test.
  const TSigningChooser previous = SetSigningChooser(
      [&shown](const TPersonalCertStore& store, const AnsiString& content) -> std::optional<TCertificateData> {
        shown = content;
        return store.certificates.at(0);
      });
  TPodatelna podatelna;
  AnsiString signature = "stale";
  EXPECT_TRUE(SignToSignPart(podatelna, "  7,-1,+3", signature));
  // The user sees the bytes read as UTF-8 text, while the signature covers the raw bytes, as the
  // verification below shows.
  EXPECT_EQ(shown, cp1250::FromUtf8(std::string("\x07\xFF\x03", 3)));
  certificates.Work().Write("signed.bin", std::string("\x07\xFF\x03", 3));
  // The signature comes as Base64 text; openssl needs the DER bytes.
  certificates.Work().Write("signed.p7s", QByteArray::fromBase64(QByteArray::fromStdString(signature)).toStdString());
  // The content is supplied from a separate file, so verification works only if the signature
  // covers exactly those bytes. The binary option keeps openssl from changing line ends.
  EXPECT_TRUE(certificates.Openssl({"cms", "-verify", "-inform", "DER", "-binary", "-in", "signed.p7s", "-content",
                                    "signed.bin", "-CAfile", "ca.crt", "-out", "verified.bin"}));

  // A refused call also clears the signature left by the successful one. The chooser still offers
  // a certificate here, so the refusal comes from the empty list.
  EXPECT_FALSE(SignToSignPart(podatelna, "", signature));
  EXPECT_EQ(signature, "");
  // One item plus 1,048,576 more make 1,048,577 bytes, one above 1 MiB.
  std::string huge = "1";
  for (int i = 0; i < 1024 * 1024; ++i) huge += ",1";
  EXPECT_FALSE(SignToSignPart(podatelna, huge, signature)) << "more than 1 MiB is not shown for signing";
  SetSigningChooser([](const TPersonalCertStore&, const AnsiString&) { return std::optional<TCertificateData>(); });
  EXPECT_FALSE(SignToSignPart(podatelna, "1", signature)) << "the user chose none";
  SetSigningChooser(previous);
}

}  // namespace
