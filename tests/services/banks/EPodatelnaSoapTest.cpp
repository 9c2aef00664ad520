/*
 * Checks the signed SOAP requests sent to ePodatelna and how the replies are understood. The first
 * tests compare text pieces: escaped values, identifiers, bodies and the signature's lines. The
 * service tests then send real HTTPS posts to a loopback server, whose handler picks the reply,
 * and read the recorded posts back. An independent XML library verifies the signatures, because
 * the client writes the sent and the canonical form of a body as two separate texts that must
 * agree. The last tests cover faults, unreachable servers and time-outs.
 */
#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <string>
#include <vector>

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/epodatelna/ElectronicRegistryService.h"
#include "services/banks/epodatelna/SoapReply.h"
#include "core/data/KXEmptyValues.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/support/EPodatelnaReplies.h"
#include "tests/support/LocalHttpsServer.h"

namespace {

TEST(EPodatelnaTextsTest, TokenIdsTakeTheSerialLeastSignificantByteFirst) {
  // The hex serial is reversed by whole bytes, not by digits: 0A 0B 0C becomes 0C 0B 0A. An odd
  // number of digits is first padded with a leading zero, so A0B is read as 0A 0B and gives 0B0A.
  const TSecurityTokenIds ids = SecurityTokenIds("0A0B0C");
  EXPECT_EQ(ids.token, "X509-0C0B0A");
  EXPECT_EQ(ids.keyInfo, "KI-0C0B0A");
  EXPECT_EQ(ids.reference, "STR-0C0B0A");
  EXPECT_EQ(SecurityTokenIds("A0B").token, "X509-0B0A");
}

TEST(EPodatelnaTextsTest, ValuesAreEscapedForTheirForm) {
  EXPECT_STREQ(XmlEscape(TKXString("a<b & 'c'\t")).c_str(), "a&lt;b &amp; &apos;c&apos;");
  const struct {
    const char* value;
    const char* sent;
    const char* canonical;
  } cases[] = {
      {"Smlouva & \"dodatek\".pdf", "Smlouva &amp; &quot;dodatek&quot;.pdf", "Smlouva &amp; \"dodatek\".pdf"},
      {"a\r\nb\tc>d'", "a&#xD;\nbc&gt;d&apos;", "a&#xD;\nbc&gt;d'"},
      {"Šťáva", "Šťáva", "Šťáva"},
  };
  // The sent text escapes quotes and apostrophes, while the canonical text keeps them plain, as
  // canonical XML does for element content. Both write a carriage return as &#xD;, since a parser
  // would otherwise turn it into a plain line feed and the digest would differ. A tab is dropped
  // from both.
  for (const auto& c : cases) {
    const AnsiString value = cp1250::FromUtf8(c.value);
    EXPECT_EQ(SentSoapValue(value.c_str()), c.sent) << c.value;
    EXPECT_EQ(CanonicalSoapValue(value.c_str()), c.canonical) << c.value;
  }
}

TEST(EPodatelnaTextsTest, MessageIdAndTimestampHaveTheirForms) {
  const std::string id = NewMessageId();
  ASSERT_EQ(id.size(), 36u);
  // The hyphens split the 36 characters into groups of 8, 4, 4, 4 and 12, the usual text form of a
  // UUID, with lower-case hex digits.
  for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[i], '-') << id;
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
  const std::string stamp = SoapTimestamp();
  // A date of 10 characters, the T and a time of 12 with milliseconds make 23, as in
  // 2024-01-02T03:04:05.006.
  ASSERT_EQ(stamp.size(), 23u) << stamp;
  EXPECT_EQ(stamp[10], 'T');
  EXPECT_EQ(stamp.substr(4, 1) + stamp.substr(7, 1) + stamp.substr(13, 1) + stamp.substr(16, 1) + stamp.substr(19, 1),
            "--::.");
}

TEST(EPodatelnaTextsTest, TheEntryBodyNamesAProtocolOnlyForAProgressReport) {
  // Protocol number 3 is present from the start, so its absence from the first body is due to the
  // false flag and not to an empty value.
  TSoapRequestValues values{"ns.example", "m-1", "2024-01-02T03:04:05.006", "U1", "55/24/9", "3", false};
  const std::vector<TSoapBodyLine> own = {{6, "<v01:entryType>APPRAISAL</v01:entryType>", "", "", false}};
  std::vector<TSoapBodyLine> lines = AppraisalInfoLines(values);
  lines.insert(lines.end(), own.begin(), own.end());
  const TSoapBodies appraisal = BuildSoapBodies(values, "AppraisalEntryRequest", lines);
  EXPECT_EQ(appraisal.canonical.find("protocolId"), std::string::npos);
  const std::string ending = "    </v01:AppraisalEntryRequest>\n  </soapenv:Body>";
  EXPECT_EQ(appraisal.canonical.substr(appraisal.canonical.size() - ending.size()), ending);
  // The first line feed follows directly on the first carriage return, so the sent body breaks its
  // lines with CR LF while the canonical one uses LF alone. An XML parser reduces CR LF to LF,
  // which is why both describe the same content.
  EXPECT_EQ(appraisal.sent.find('\n', 0), appraisal.sent.find("\r\n") + 1);
  values.isProgressReport = true;
  const TSoapBodies report = BuildSoapBodies(values, "AppraisalEntryRequest", AppraisalInfoLines(values));
  EXPECT_NE(report.canonical.find("<v01:appraisalId>55/24/9</v01:appraisalId>\n"
                                  "          <v01:protocolId>3</v01:protocolId>\n"),
            std::string::npos);
}

TEST(EPodatelnaTextsTest, SignedInfoAndSignatureLines) {
  const std::string canonical = CanonicalSignedInfo("DIGEST");
  EXPECT_EQ(canonical.substr(0, 56), "<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\n");
  EXPECT_NE(canonical.find("<DigestValue>DIGEST</DigestValue>\n          </Reference>\n        </SignedInfo>"),
            std::string::npos);
  EXPECT_EQ(canonical.back(), '>');
  // The sent text may close an empty element in one tag. Canonical XML writes it as a start and an
  // end tag, so the two texts differ here in more than their line ends.
  EXPECT_NE(SentSignedInfo("D").find("<Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\"/>\r\n"),
            std::string::npos);
  const std::string signature = SoapBase64(std::string(256, 'x'), "\r\n");
  // 256 bytes make 86 groups of four characters, 344 in all. Lines hold 80 characters, so there
  // are four full lines, each followed by a two-character break, and a last line of 24 without
  // one.
  EXPECT_EQ(signature.size(), 344u + 4 * 2);
  EXPECT_EQ(signature.substr(80, 2), "\r\n");
  EXPECT_NE(signature.substr(signature.size() - 2), "\r\n");
  // 60 bytes encode to exactly 80 characters. A full line gets its break even when nothing follows
  // it, so this text ends in a line feed.
  EXPECT_EQ(SoapBase64(std::string(60, 'x'), "\n").back(), '\n');
  EXPECT_EQ(SoapBase64("", "\n"), "");
}

TEST(EPodatelnaReplyTest, PathsOfLocalNames) {
  const TSoapReply reply(
      "<s:Envelope xmlns:s='urn:s'><s:Body><r:Res xmlns:r='urn:r'><r:a>x&amp;y</r:a><b/></r:Res></s:Body>"
      "</s:Envelope>");
  ASSERT_TRUE(reply.IsXml());
  // Steps of a path match local names, whatever the prefix or namespace, and entities in the text
  // come back decoded. An existing empty element gives an empty string and a missing one gives no
  // value, so callers can tell them apart.
  EXPECT_EQ(reply.Text("/Envelope/Body/Res/a"), "x&y");
  EXPECT_EQ(reply.Text("/Envelope/Body/Res/a/"), "x&y");
  EXPECT_EQ(reply.Text("/Envelope/Body/Res/b"), "");
  EXPECT_EQ(reply.Text("/Envelope/Body/Res/c"), std::nullopt);
  EXPECT_EQ(reply.Text("/Other/Body"), std::nullopt);
  // Empty input, plain text, badly nested tags and a document type with an external entity all
  // count as no XML, and every lookup in them gives no value.
  for (const char* bad :
       {"", "no xml", "<a><b></a>", "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>"}) {
    const TSoapReply refused(bad);
    EXPECT_FALSE(refused.IsXml()) << bad;
    EXPECT_EQ(refused.Text("/a"), std::nullopt);
  }
}

// The service on the loopback server, answering by the SOAP action, and the personal store with
// a certificate of the test key.
class EPodatelnaServiceTest : public LocalHttpsServerSuite {
 protected:
  static void SetUpTestSuite() {
    LocalHttpsServerSuite::SetUpTestSuite();
    // The library, the application crypto layer and the crypto engine have to be initialised in
    // this order, and the chain stops at the first failure. The outcome is only stored, so tests
    // that verify no signature can still run.
    xmlsecReady_ = xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
  }

  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "no loopback server";
    // The previous transport is kept for TearDown to put back, because the setting is global. The
    // new one gets the test server's CA file so that the server's certificate can be verified.
    previous_ = SetHttpsTransport(MakeCurlTransport(server_->CaFile()));
    const std::optional<AnsiString> thumbprint = certificates_.Add("Odhadce", "20200101000000Z", "20991231000000Z");
    if (!thumbprint) GTEST_SKIP() << "openssl made no certificate";
    AnsiString error;
    auto store = OpenPersonalCertStore();
    ASSERT_TRUE(store);
    // The store may hold other certificates, so the new one is found by its thumbprint. The
    // assertion after the loop stops the test if the store did not return it.
    for (const TCertificateData& certificate : store->certificates)
      if (certificate.thumbprint == *thumbprint) info.SigningCertificate = certificate;
    ASSERT_FALSE(info.SigningCertificate.der.empty());
    info.certificateFolder = PersonalCertificateFolder();
    info.ServiceUrl = TKXString(server_->Url("/ePodatelna").c_str());
    // The user id holds a quote, an apostrophe and a carriage return on purpose, so every signed
    // request also exercises the escaping of values.
    info.values = {"ns.example", NewMessageId(), SoapTimestamp(), "U\"1'\r", "55/24/9", "", false};
    server_->ClearRequests();
  }

  void TearDown() override {
    SetHttpsTransport(previous_);
    server_->SetHandler(nullptr);
  }

  // Answers each action with the reply's body inside the response element, status 200.
  void Answer(std::function<LocalHttpsServer::Page(const std::string& action)> answer) {
    server_->SetHandler(
        [answer](const LocalHttpsServer::Request& request) { return answer(epodatelnareply::Action(request)); });
  }

  // Whether libxmlsec1 verifies the envelope's signature with the certificate's key.
  bool SignatureVerifies(const std::string& envelope) {
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(envelope.data(), int(envelope.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!doc) return false;
    xmlNodePtr body = xmlSecFindNode(xmlDocGetRootElement(doc.get()), BAD_CAST "Body",
                                     BAD_CAST "http://schemas.xmlsoap.org/soap/envelope/");
    xmlNodePtr signature = xmlSecFindNode(xmlDocGetRootElement(doc.get()), xmlSecNodeSignature, xmlSecDSigNs);
    if (!body || !signature) return false;
    // Without a DTD the parser does not know that "Id" is an identifier. It has to be registered
    // under its value before verification, or the signature's reference to the Body could not be
    // resolved.
    xmlAddID(nullptr, doc.get(), BAD_CAST "MySignedPart", xmlHasProp(body, BAD_CAST "Id"));
    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> context(xmlSecDSigCtxCreate(nullptr),
                                                                            xmlSecDSigCtxDestroy);
    const std::string& der = info.SigningCertificate.der;
    // The key comes from the fixture's certificate and not from the envelope, so success shows
    // that this very certificate's key signed it. The context owns the key and frees it.
    context->signKey = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(der.data()),
                                                    static_cast<xmlSecSize>(der.size()), xmlSecKeyDataFormatCertDer,
                                                    nullptr, nullptr, nullptr);
    // A result of zero or more only means that the verification ran to its end. Whether digest and
    // signature matched is told by the status, so both are needed.
    return context->signKey && xmlSecDSigCtxVerify(context.get(), signature) >= 0 &&
           context->status == xmlSecDSigStatusSucceeded;
  }

  // Parses the envelope as a receiver would and returns the Body subtree in exclusive canonical
  // form, or an empty string if it does not parse.
  static std::string ExclusiveCanonicalBody(const std::string& envelope) {
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(envelope.data(), int(envelope.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!doc) return {};
    xmlNodePtr body = xmlSecFindNode(xmlDocGetRootElement(doc.get()), BAD_CAST "Body",
                                     BAD_CAST "http://schemas.xmlsoap.org/soap/envelope/");
    xmlOutputBufferPtr output = xmlAllocOutputBuffer(nullptr);
    const auto insideBody = [](void* data, xmlNodePtr node, xmlNodePtr parent) -> int {
      // A namespace declaration has no parent link of its own in libxml2, so the climb to the Body
      // starts at the element passed along with it.
      xmlNodePtr at = !node || node->type == XML_NAMESPACE_DECL ? parent : node;
      for (; at; at = at->parent)
        if (at == data) return 1;
      return 0;
    };
    // Exclusive mode writes out only the namespaces that the Body subtree actually uses, and the
    // zero leaves comments out.
    xmlC14NExecute(doc.get(), insideBody, body, XML_C14N_EXCLUSIVE_1_0, nullptr, 0, output);
    // The text is copied before the buffer is closed, because closing frees its content.
    std::string text(reinterpret_cast<const char*>(xmlOutputBufferGetContent(output)), xmlOutputBufferGetSize(output));
    xmlOutputBufferClose(output);
    return text;
  }

  std::vector<LocalHttpsServer::Request> Posts() const { return server_->Requests(); }

  static inline bool xmlsecReady_ = false;
  banktest::SigningCertificates certificates_;
  std::shared_ptr<HttpsTransport> previous_;
  TElectronicRegistryService client;
  SERInfo info;
};

TEST_F(EPodatelnaServiceTest, AnEntryItsDocumentsAndItsStateAreSignedRequests) {
  Answer([](const std::string& action) { return epodatelnareply::Accepting(action, "REJECTED", "Chybí příloha"); });
  EXPECT_EQ(client.AppraissalEntry(info), "E-77");
  const std::string document(3000, 'p');
  EXPECT_TRUE(client.AttachmentEntry(info, document, TKXString("E-77"),
                                     TKXString(cp1250::FromUtf8("Smlouva & \"dodatek\".pdf").c_str()),
                                     TKXString("APPRAISAL_DOC")));
  EXPECT_EQ(client.AppraissalEntryFinished(info, "E-77"), "REJECTED");
  AnsiString reason;
  EXPECT_EQ(client.AppraisalStatus(info, "E-77", reason), "REJECTED");
  EXPECT_EQ(reason, cp1250::FromUtf8("Chybí příloha"));
  const std::vector<LocalHttpsServer::Request> posts = Posts();
  // One post for each of the four calls above, in their order: entry, attachment, finish and
  // status. The checks below rely on posts[1] being the attachment.
  ASSERT_EQ(posts.size(), 4u);
  ASSERT_TRUE(xmlsecReady_);
  for (const LocalHttpsServer::Request& post : posts) {
    EXPECT_EQ(post.Header("Content-Type"), "text/xml");
    EXPECT_TRUE(SignatureVerifies(post.body)) << post.body;
  }
  // A changed Body no longer verifies.
  std::string changed = posts[0].body;
  // The replacement has the same length and changes a single digit, so the XML stays well formed
  // and only the digest of the Body can fail.
  changed.replace(changed.find("55/24/9"), 7, "55/24/8");
  EXPECT_FALSE(SignatureVerifies(changed));
  // The attachment's name as the receiver reads it, canonicalised, is the text that was signed.
  const std::string canonical = ExclusiveCanonicalBody(posts[1].body);
  EXPECT_NE(canonical.find("<v01:entryName>Smlouva &amp; \"dodatek\".pdf</v01:entryName>"), std::string::npos);
  EXPECT_NE(canonical.find("<v011:userId>U\"1'&#xD;</v011:userId>"), std::string::npos);
  TSoapRequestValues values = info.values;
  std::vector<TSoapBodyLine> lines = AppraisalInfoLines(values);
  lines.push_back({8, "<v01:entryData>", SoapBase64(document, "\n"), "</v01:entryData>", false});
  lines.push_back({8, "<v01:entryId>", "E-77", "</v01:entryId>", true});
  lines.push_back(
      {8, "<v01:entryName>", cp1250::FromUtf8("Smlouva & \"dodatek\".pdf").c_str(), "</v01:entryName>", true});
  lines.push_back({8, "<v01:contentType>", "APPRAISAL_DOC", "</v01:contentType>", true});
  // The canonical text the client builds has to equal libxml2's result byte for byte, line breaks
  // and namespaces included. A single differing space would make the receiver compute another
  // digest and reject the signature.
  EXPECT_EQ(canonical, BuildSoapBodies(values, "AttachmentEntryRequest", lines).canonical);
}

TEST_F(EPodatelnaServiceTest, FaultsAndStrangeRepliesEndInAMessage) {
  const struct {
    LocalHttpsServer::Page page;
    const char* errorText;
    const char* errorDetail;
  } cases[] = {
      {{"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
        "<faultcode>soap:Server</faultcode><faultstring>Chyba</faultstring></soap:Fault></soap:Body>"
        "</soap:Envelope>",
        500, "text/xml"},
       "Volání funkce ePodatelny skončilo chybou soap:Server - Chyba.\r\nChybový kód: () ",
       ""},
      {{"<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
        "<faultcode>c</faultcode><faultstring>s</faultstring><detail><CMSSServiceFaultInfo><errorDetail>D"
        "</errorDetail><errorNumber>42</errorNumber></CMSSServiceFaultInfo><errorNumber>7</errorNumber></detail>"
        "</soap:Fault></soap:Body></soap:Envelope>",
        500, "text/xml"},
       "Volání funkce ePodatelny skončilo chybou c - s.\r\nChybový kód: (42) D",
       "7"},
      {{"Internal error", 500, "text/plain"}, "Server ePodatelny odeslal neočekávanou odpověď.", "Internal error"},
      {{"<ok/>", 200, "text/xml"}, "Server ePodatelny odeslal neočekávanou odpověď.", "<ok/>"},
      {{"", 503, ""}, "Odesílání dat selhalo.\r\nChybový kód: HTTP 503", ""},
  };
  // A fault fills the message with its code and text. The bracketed number and the words after it
  // come from CMSSServiceFaultInfo, 42 and D in the second row, while the 7 directly under detail
  // becomes ErrorDetail. A body that is no SOAP reply is reported as unexpected and kept whole as
  // the detail, even with status 200. An empty body leaves just the HTTP status to report.
  for (const auto& c : cases) {
    server_->SetHandler([&c](const LocalHttpsServer::Request&) { return c.page; });
    EXPECT_EQ(client.AppraissalEntry(info), "") << c.page.bytes;
    EXPECT_EQ(info.ErrorText.c_str(), cp1250::FromUtf8(c.errorText)) << c.page.bytes;
    EXPECT_EQ(info.ErrorDetail.c_str(), cp1250::FromUtf8(c.errorDetail)) << c.page.bytes;
    AnsiString reason = "kept";
    // A failed status query returns NORESULT and leaves the caller's reason untouched.
    EXPECT_EQ(client.AppraisalStatus(info, "E", reason), "NORESULT");
    EXPECT_EQ(reason, "kept");
  }
}

TEST_F(EPodatelnaServiceTest, AServerThatCannotBeReachedIsReportedWithItsCode) {
  info.ServiceUrl = TKXString("https://127.0.0.1:9/ePodatelna");
  EXPECT_EQ(client.AppraissalEntry(info), "");
  // 12029 is WinInet's number for a connection that could not be made. The literal is converted to
  // code page 1250, the encoding of the client's messages.
  EXPECT_STREQ(info.ErrorText.c_str(),
               "Odesílání dat selhalo.\r\nChybový kód: 12029: K serveru se nelze připojit (The attempt to connect to the server "
               "failed.)"_cp);
  EXPECT_STREQ(info.ErrorDetail.c_str(), "");
}

TEST_F(EPodatelnaServiceTest, AStalledServerGetsThreePostsAndTheTimeOutIsReported) {
  server_->SetHandler([](const LocalHttpsServer::Request&) {
    // The one server thread is back to read the next post before that post's time runs out.
    return LocalHttpsServer::Page{"<late/>", 200, "text/xml", 1100};
  });
  info.timeoutSeconds = 1;
  EXPECT_FALSE(client.AttachmentEntry(info, "x", TKXString("E"), TKXString("a.xml"), TKXString("APPRAISAL_DATA")));
  // Each post gives up after 1000 ms and the server answers after 1100 ms. If the posts follow at
  // once, the server reads the second at 1100 and the third at 2200, before they expire at 2000
  // and 3000, so all three are recorded.
  EXPECT_EQ(Posts().size(), 3u);
  EXPECT_EQ(
      info.ErrorText.c_str(),
      cp1250::FromUtf8("Odesílání dat selhalo.\r\nChybový kód: Server ePodatelny neodpověděl v časovém limitu (1 s)."));
  // The next operation starts with a clean error.
  info.timeoutSeconds = 120;
  server_->SetHandler([](const LocalHttpsServer::Request&) {
    return epodatelnareply::Reply("AttachmentEntryResponse", "<responseStatus><successful>false</successful></responseStatus>");
  });
  // The service's own refusal returns false as well, but it is not a transport error, so both
  // error texts are empty. This also shows that the time-out message was cleared.
  EXPECT_FALSE(client.AttachmentEntry(info, "x", TKXString("E"), TKXString("a.xml"), TKXString("APPRAISAL_DATA")));
  EXPECT_STREQ(info.ErrorText.c_str(), "");
  EXPECT_STREQ(client.LastError.c_str(), "");
}

}  // namespace
