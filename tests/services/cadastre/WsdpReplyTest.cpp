/*
 * Checks both directions of the talk with the cadastre service: replies are parsed and read by
 * path, and request envelopes are built. Paths name elements without their namespace prefixes and
 * count positions from one. The envelope test closes the circle by feeding the built packet to the
 * reply reader, so what is compared is the content after parsing. The texts also cross between
 * UTF-8 on the wire and code page 1250 in the program.
 */
#include "services/cadastre/WsdpEnvelope.h"
#include "services/cadastre/WsdpReply.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/WsdpTestServer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two unlike parcels: only the second has a building and a price, so a path that slips to the
// wrong position reads a different or missing value.
const std::string kParcels = wsdpreply::Search(
    "NajdiParceluResponse", "ParcelaList",
    {wsdpreply::Element("parcela", wsdpreply::Text("idParcely", "111") + wsdpreply::Text("vymera", "250")),
     wsdpreply::Element("parcela", wsdpreply::Text("idParcely", "222") +
                                       wsdpreply::Element("stavba", wsdpreply::Text("idStavby", "Žďár 9")) +
                                       wsdpreply::Text("cena", "1234,5"))});

TEST(WsdpReplyTest, AddressesElementsByLocalNamesAndPositions) {
  const TWsdpReply reply(kParcels);
  const std::string list = "/Envelope/Body/NajdiParceluResponse/ParcelaList";
  EXPECT_EQ(reply.ChildCount(list), 2);
  // WsdpItemPath completes the open bracket, so the prefix with 1 becomes the path of the first
  // child, whatever its name.
  EXPECT_EQ(reply.Text(WsdpItemPath(list + "/[", 1) + "idParcely"), "111");
  // Text converts to code page 1250 while RawText keeps the UTF-8 bytes, so the same element
  // compares equal to two different literals.
  EXPECT_EQ(reply.Text(WsdpItemPath(list + "/[", 2) + "stavba/idStavby"), "Žďár 9"_cp);
  EXPECT_EQ(reply.RawText(list + "/[2]/stavba/idStavby"), "Žďár 9");
  EXPECT_EQ(reply.Text(list + "/parcela[2]/idParcely"), "222");
  EXPECT_EQ(reply.LocalName(list + "/[1]"), "parcela");
  // Missing elements read empty or as NaN; counting or naming them raises.
  EXPECT_EQ(reply.Text(list + "/[3]/idParcely"), "");
  EXPECT_EQ(reply.Text("/Envelope/Body/Jiny/vysledek"), "");
  EXPECT_TRUE(std::isnan(reply.Float(list + "/[1]/cena")));
  // A missing list raises instead of counting as 0, so a reply of another kind cannot pass for a
  // search without hits.
  EXPECT_THROW(reply.ChildCount("/Envelope/Body/NajdiStavbuResponse/StavbaList"), EWsdpReply);
  // Positions start at one, so position 0 names no element.
  EXPECT_THROW(reply.LocalName(list + "/[0]"), EWsdpReply);
}

// Comma and full stop both separate decimals, and blanks around a number are ignored: " 12 " reads
// 12. A word or an empty element gives NaN, not 0, so a missing price stays distinct from a price
// of nothing.
TEST(WsdpReplyTest, ReadsNumbersWithEitherDecimalSeparator) {
  const TWsdpReply reply(wsdpreply::Report({wsdpreply::Text("cena", "50,5"), wsdpreply::Text("cena", "70.25"),
                                            wsdpreply::Text("cena", "padesat"), wsdpreply::Text("cena", " 12 "),
                                            wsdpreply::Text("cena", "")}));
  const std::string report = "/Envelope/Body/GenerujSestavuResponse/reportList/report[";
  EXPECT_DOUBLE_EQ(reply.Float(report + "1]/cena"), 50.5);
  EXPECT_DOUBLE_EQ(reply.Float(report + "2]/cena"), 70.25);
  EXPECT_TRUE(std::isnan(reply.Float(report + "3]/cena")));
  EXPECT_DOUBLE_EQ(reply.Float(report + "4]/cena"), 12);
  EXPECT_TRUE(std::isnan(reply.Float(report + "5]/cena")));
}

TEST(WsdpReplyTest, RefusesWhatIsNoPlainDocumentAndExpandsNothing) {
  EXPECT_THROW(TWsdpReply(""), EWsdpReply);
  EXPECT_THROW(TWsdpReply("<a><b></a>"), EWsdpReply);
  // One byte above the limit is the smallest size that has to be refused.
  EXPECT_THROW(TWsdpReply(std::string(kWsdpMaxReplyBytes + 1, ' ')), EWsdpReply);
  // A document type (entities, an outside file) is refused as a whole.
  EXPECT_THROW(TWsdpReply("<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\">]><a>&x;</a>"), EWsdpReply);
  EXPECT_THROW(TWsdpReply("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"), EWsdpReply);
  // XInclude is not followed.
  const TWsdpReply included(
      "<a xmlns:xi=\"http://www.w3.org/2001/XInclude\"><b><xi:include href=\"file:///etc/hostname\" parse=\"text\"/></b></a>");
  EXPECT_EQ(included.Text("/a/b"), "");
}

// The envelope read back as the service reads it.
TEST(WsdpEnvelopeTest, CarriesTheLoginAndTheParametersAsTextInTheirOrder) {
  // The name holds markup characters and a half-finished entity. Without escaping, the packet
  // would not parse, or "&amp" would come back changed.
  TWsdpRequest request{kWsdpSearchNamespace, "NajdiOSRequest", {{"m:nazev", "Novák <b>&amp"_cp}, {"m:rc", "1"}}};
  const std::string packet = BuildWsdpEnvelope(request, {"uziv&<x>", "he\"slo<"});
  EXPECT_NE(packet.find("<SOAP-ENV:Envelope"), std::string::npos);
  EXPECT_NE(packet.find("SOAP-ENV:mustUnderstand=\"0\""), std::string::npos);
  EXPECT_NE(packet.find("wsu:Id=\"UsernameToken-2\""), std::string::npos);
  EXPECT_NE(packet.find("#PasswordText\""), std::string::npos);
  // The password goes as plain text, so the token has neither a nonce nor a creation time; the
  // count of two children below confirms that nothing else is in it.
  EXPECT_EQ(packet.find("Nonce"), std::string::npos);
  EXPECT_EQ(packet.find("Created"), std::string::npos);
  EXPECT_NE(packet.find("<m:NajdiOSRequest xmlns:m=\"urn:cz:gov:cuzk:iskn:types:wsdp:vyhledat:3.1\">"),
            std::string::npos);
  // Order is checked on the raw packet, since reading by name below would succeed in any order.
  EXPECT_LT(packet.find("<m:nazev>"), packet.find("<m:rc>"));

  const TWsdpReply sent(packet);
  EXPECT_EQ(sent.Text("/Envelope/Header/Security/UsernameToken/Username"), "uziv&<x>");
  EXPECT_EQ(sent.Text("/Envelope/Header/Security/UsernameToken/Password"), "he\"slo<");
  // The name went in as code page 1250 and has to be UTF-8 in the packet, which RawText shows
  // without converting it back.
  EXPECT_EQ(sent.RawText("/Envelope/Body/NajdiOSRequest/nazev"), "Novák <b>&amp");
  EXPECT_EQ(sent.ChildCount("/Envelope/Body/NajdiOSRequest"), 2);
  EXPECT_EQ(sent.ChildCount("/Envelope/Header/Security/UsernameToken"), 2);
}

}  // namespace
