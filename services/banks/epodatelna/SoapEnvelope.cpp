/*
 * Builds the request texts for a signature made without an XML canonicaliser. A text is kept as a
 * list of lines that hold the sent and the canonical wording side by side, and JoinSoapLines turns
 * the list into both forms at once. The Body and SignedInfo are made this way; SoapEnvelope then
 * wraps the sent forms with the certificate and the signature. A change to a line must be made in
 * both wordings, or the receiver's digest will differ from the signed one.
 */
#include "services/banks/epodatelna/SoapEnvelope.h"

namespace {

// Namespace names are compared character by character, and several of these texts are also part of
// what is signed.
const std::string kSoapEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
const std::string kWsseNs = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
const std::string kWsuNs = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
const std::string kX509V3 = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-x509-token-profile-1.0#X509v3";
const std::string kBase64Binary =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary";
const std::string kDsigNs = "http://www.w3.org/2000/09/xmldsig#";
const std::string kExcC14n = "http://www.w3.org/2001/10/xml-exc-c14n#";

// Serves as the v01 namespace and as the start of the SOAP action, so a change here alters both.
std::string EPodatelnaServiceUri(const AnsiString& host) {
  return "http://" + std::string(host) + "/ElectronicRegistryService/v01";
}
std::string EPodatelnaCommonMessageUri(const AnsiString& host) {
  return "http://" + std::string(host) + "/common/CommonMessage/v01";
}

std::string SoapIndent(int count) { return std::string(std::size_t(count), ' '); }

// One line in both wordings. The indent is shared, since canonicalisation keeps white space
// between elements.
struct TSoapFormLine {
  int indent;
  std::string sent;
  std::string canonical;
};

// Joins the lines of both forms, each with its indent, without a break after the last.
TSoapBodies JoinSoapLines(const std::vector<TSoapFormLine>& lines) {
  TSoapBodies bodies;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An XML parser reads CR LF as LF, so the canonical form, which describes the parsed text, has
    // LF where the sent one has CR LF.
    if (i > 0) {
      bodies.sent += "\r\n";
      bodies.canonical += "\n";
    }
    bodies.sent += SoapIndent(lines[i].indent) + lines[i].sent;
    bodies.canonical += SoapIndent(lines[i].indent) + lines[i].canonical;
  }
  return bodies;
}

// Fits text that canonicalisation leaves alone: no empty-element tags, and no start tag that has
// to gain or lose a namespace declaration.
TSoapFormLine SameInBothSoapForms(int indent, const std::string& text) { return {indent, text, text}; }

// An unescaped line must already be valid XML. An escaped value goes through a function for each
// form, because the two write some characters differently.
TSoapFormLine FormsOfBodyLine(const TSoapBodyLine& line) {
  if (!line.escaped) return SameInBothSoapForms(line.indent, line.before + line.value + line.after);
  return {line.indent, line.before + SentSoapValue(line.value.c_str()) + line.after,
          line.before + CanonicalSoapValue(line.value.c_str()) + line.after};
}

TSoapBodyLine SoapValueLine(int indent, const std::string& element, const AnsiString& value) {
  // The element name goes in with its prefix and without brackets: "v011:userId" gives the start
  // and the end tag around the value.
  return {indent, "<" + element + ">", std::string(value), "</" + element + ">", true};
}

// The SignedInfo's lines: the element's own start, then the rest with empty elements in the
// form's way ("/>" in the envelope, an end tag in the canonical text).
std::vector<TSoapFormLine> SignedInfoLines(const std::string& digest) {
  // The signature and digest algorithm names are this namespace with "rsa-sha1" or "sha1"
  // appended.
  const std::string method = kDsigNs;
  // The first line has no indent because SoapEnvelope puts eight spaces before it, outside the
  // signed element. In the envelope SignedInfo inherits its namespace from Signature; taken on its
  // own, the canonical text must declare it. The digest line is the same in both forms.
  return {
      {0, "<SignedInfo>", "<SignedInfo xmlns=\"" + kDsigNs + "\">"},
      {10, "<CanonicalizationMethod Algorithm=\"" + kExcC14n + "\"/>",
       "<CanonicalizationMethod Algorithm=\"" + kExcC14n + "\"></CanonicalizationMethod>"},
      {10, "<SignatureMethod Algorithm=\"" + method + "rsa-sha1\"/>",
       "<SignatureMethod Algorithm=\"" + method + "rsa-sha1\"></SignatureMethod>"},
      SameInBothSoapForms(10, "<Reference URI=\"#MySignedPart\">"),
      SameInBothSoapForms(12, "<Transforms>"),
      {14, "<Transform Algorithm=\"" + kExcC14n + "\"/>", "<Transform Algorithm=\"" + kExcC14n + "\"></Transform>"},
      SameInBothSoapForms(12, "</Transforms>"),
      {12, "<DigestMethod Algorithm=\"" + method + "sha1\"/>",
       "<DigestMethod Algorithm=\"" + method + "sha1\"></DigestMethod>"},
      SameInBothSoapForms(12, "<DigestValue>" + digest + "</DigestValue>"),
      SameInBothSoapForms(10, "</Reference>"),
      SameInBothSoapForms(8, "</SignedInfo>"),
  };
}

}  // namespace

TSoapBodies BuildSoapBodies(const TSoapRequestValues& values, const char* request,
                            const std::vector<TSoapBodyLine>& lines) {
  const std::string v01 = EPodatelnaServiceUri(values.namespaceHost);
  const std::string v011 = EPodatelnaCommonMessageUri(values.namespaceHost);
  const std::string element = request;
  // Exclusive canonicalisation writes a namespace where its prefix is first used. The sent Body
  // declares v01 and v011 up front, while the canonical one moves them to the request element and
  // requestHeader, and gains soapenv, inherited from the Envelope. Attributes without a namespace
  // sort first, so Id comes before wsu:Id there. The identifier must match the Reference in
  // SignedInfo.
  std::vector<TSoapFormLine> all = {
      {0,
       "<soapenv:Body xmlns:v01=\"" + v01 + "\" xmlns:v011=\"" + v011 + "\" xmlns:wsu=\"" + kWsuNs +
           "\" wsu:Id=\"MySignedPart\" Id=\"MySignedPart\">",
       "<soapenv:Body xmlns:soapenv=\"" + kSoapEnvelopeNs + "\" xmlns:wsu=\"" + kWsuNs +
           "\" Id=\"MySignedPart\" wsu:Id=\"MySignedPart\">"},
      {4, "<v01:" + element + ">", "<v01:" + element + " xmlns:v01=\"" + v01 + "\">"},
      {6, "<v011:requestHeader>", "<v011:requestHeader xmlns:v011=\"" + v011 + "\">"},
  };
  // The requestHeader is closed and the requestBody opened here, so the operation's lines land
  // inside requestBody.
  const std::vector<TSoapBodyLine> header = {
      SoapValueLine(8, "v011:messageId", values.messageId),
      {8, "<v011:sourceSystem>Taxaro</v011:sourceSystem>", "", "", false},
      {8, "<v011:targetSystem>ePodatelna</v011:targetSystem>", "", "", false},
      SoapValueLine(8, "v011:timestamp", values.timestamp),
      SoapValueLine(8, "v011:userId", values.userId),
      {6, "</v011:requestHeader>", "", "", false},
      {6, "<v01:requestBody>", "", "", false},
  };
  for (const TSoapBodyLine& line : header) all.push_back(FormsOfBodyLine(line));
  for (const TSoapBodyLine& line : lines) all.push_back(FormsOfBodyLine(line));
  // Closes the elements from the inside out. The indents match the start tags except for the Body,
  // whose start tag gets its two spaces from SoapEnvelope.
  all.push_back(SameInBothSoapForms(6, "</v01:requestBody>"));
  all.push_back(SameInBothSoapForms(4, "</v01:" + element + ">"));
  all.push_back(SameInBothSoapForms(2, "</soapenv:Body>"));
  return JoinSoapLines(all);
}

std::vector<TSoapBodyLine> AppraisalInfoLines(const TSoapRequestValues& values) {
  std::vector<TSoapBodyLine> lines = {{8, "<v01:appraisalInfo>", "", "", false},
                                      SoapValueLine(10, "v01:appraisalId", values.appraisalId)};
  // The protocol stands between appraisalId and licenceId, and a plain appraisal has no such
  // element at all rather than an empty one.
  if (values.isProgressReport) lines.push_back(SoapValueLine(10, "v01:protocolId", values.protocolId));
  // The licence is the same value as the userId of the request header.
  lines.push_back(SoapValueLine(10, "v01:licenceId", values.userId));
  lines.push_back({10, "<v01:preApplicationId>3</v01:preApplicationId>", "", "", false});
  lines.push_back({10, "<v01:sourceSystem>TAXARO</v01:sourceSystem>", "", "", false});
  lines.push_back({8, "</v01:appraisalInfo>", "", "", false});
  return lines;
}

std::string SoapAction(const AnsiString& namespaceHost, const char* input) {
  // For "appraisalEntryInput" the action ends in
  // "/ElectronicRegistryService/v01/ElectronicRegistryServicePortType/appraisalEntryInput".
  return EPodatelnaServiceUri(namespaceHost) + "/ElectronicRegistryServicePortType/" + input;
}

// Sent and signed SignedInfo come from the same list, so they agree as long as both calls get the
// same digest text.
std::string SentSignedInfo(const std::string& digest) { return JoinSoapLines(SignedInfoLines(digest)).sent; }

std::string CanonicalSignedInfo(const std::string& digest) { return JoinSoapLines(SignedInfoLines(digest)).canonical; }

std::string SoapEnvelope(const std::string& certificateDer, const TSecurityTokenIds& ids, const std::string& digest,
                         const std::string& signature, const std::string& sentBody) {
  // The token identifier stands twice, on the BinarySecurityToken and in the Reference that leads
  // from KeyInfo to it; both must stay equal for the certificate to be found. The Body goes in
  // unchanged, as its digest is already signed; the two spaces before it lie outside the signed
  // element.
  const std::string lines[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
      "<soapenv:Envelope xmlns:soapenv=\"" + kSoapEnvelopeNs + "\">",
      SoapIndent(2) + "<soapenv:Header>",
      SoapIndent(4) + "<wsse:Security xmlns:wsse=\"" + kWsseNs + "\" xmlns:wsu=\"" + kWsuNs + "\">",
      SoapIndent(6) + "<wsse:BinarySecurityToken EncodingType=\"" + kBase64Binary + "\"",
      SoapIndent(32) + "ValueType=\"" + kX509V3 + "\"",
      SoapIndent(32) + "wsu:Id=\"" + ids.token + "\">",
      SoapIndent(32) + SoapBase64(certificateDer, "\r\n"),
      SoapIndent(6) + "</wsse:BinarySecurityToken>",
      SoapIndent(6) + "<Signature xmlns=\"" + kDsigNs + "\">",
      SoapIndent(8) + SentSignedInfo(digest),
      SoapIndent(8) + "<SignatureValue>" + SoapBase64(signature, "\r\n") + "</SignatureValue>",
      SoapIndent(8) + "<KeyInfo Id=\"" + ids.keyInfo + "\">",
      SoapIndent(10) + "<wsse:SecurityTokenReference wsu:Id=\"" + ids.reference + "\">",
      SoapIndent(12) + "<wsse:Reference URI=\"#" + ids.token + "\" ValueType=\"" + kX509V3 + "\"/>",
      SoapIndent(10) + "</wsse:SecurityTokenReference>",
      SoapIndent(8) + "</KeyInfo>",
      SoapIndent(6) + "</Signature>",
      SoapIndent(4) + "</wsse:Security>",
      SoapIndent(2) + "</soapenv:Header>",
      SoapIndent(2) + sentBody,
      "</soapenv:Envelope>",
  };
  std::string envelope;
  for (const std::string& line : lines) envelope += line + "\r\n";
  return envelope;
}
