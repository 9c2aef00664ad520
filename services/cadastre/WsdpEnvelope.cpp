/*
 * Builds the SOAP request as a libxml2 tree and writes it out as UTF-8 bytes. BuildWsdpEnvelope
 * makes the envelope, has AddSecurityHeader fill the header with the login, and then adds the
 * request element with its parameters to the body. Values from outside pass through EnvelopeUtf8,
 * since libxml2 takes UTF-8 while the program holds code page 1250. The document owns all nodes,
 * so freeing it frees the tree.
 */
#include "services/cadastre/WsdpEnvelope.h"

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250.h"

#include <libxml/tree.h>

#include <memory>

namespace {

constexpr const char* kSoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoapEncodingStyle = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* kWsseNamespace =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
constexpr const char* kWsuNamespace =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
constexpr const char* kPasswordTextType =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText";

const xmlChar* EnvelopeChars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Control characters that XML 1.0 cannot carry are left out rather than making the request
// malformed.
std::string EnvelopeUtf8(const AnsiString& text) {
  // The cast matters where char is signed: "č" is the byte 0xE8, which would count as negative,
  // fall below 0x20 and be dropped.
  AnsiString kept;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') kept += c;
  return cp1250::ToUtf8(kept);
}

void AddSecurityHeader(xmlNodePtr header, xmlNsPtr soap, const TWsdpLogin& login) {
  // The element is made first and given its namespace afterwards, because "wsse" is declared on
  // this very element.
  xmlNodePtr security = xmlNewChild(header, nullptr, EnvelopeChars("Security"), nullptr);
  xmlNsPtr wsse = xmlNewNs(security, EnvelopeChars(kWsseNamespace), EnvelopeChars("wsse"));
  xmlNsPtr wsu = xmlNewNs(security, EnvelopeChars(kWsuNamespace), EnvelopeChars("wsu"));
  xmlSetNs(security, wsse);
  // "0" lets a SOAP receiver that does not know this header ignore it instead of refusing the
  // request.
  xmlNewNsProp(security, soap, EnvelopeChars("mustUnderstand"), EnvelopeChars("0"));
  xmlNodePtr token = xmlNewChild(security, wsse, EnvelopeChars("UsernameToken"), nullptr);
  xmlNewNsProp(token, wsu, EnvelopeChars("Id"), EnvelopeChars("UsernameToken-2"));
  // xmlNewTextChild escapes "&" and "<", which xmlNewChild would not do for "&". The temporary
  // UTF-8 string lives until the end of the call, and libxml2 keeps its own copy.
  xmlNewTextChild(token, wsse, EnvelopeChars("Username"), EnvelopeChars(EnvelopeUtf8(login.user).c_str()));
  xmlNodePtr password =
      xmlNewTextChild(token, wsse, EnvelopeChars("Password"), EnvelopeChars(EnvelopeUtf8(login.password).c_str()));
  xmlNewProp(password, EnvelopeChars("Type"), EnvelopeChars(kPasswordTextType));
}

// "m:katastrUzemiKod" gives "katastrUzemiKod". The prefix returns on output through the namespace
// "m", so leaving it in the name would write it twice.
std::string ParameterLocalName(const std::string& name) { return name.rfind("m:", 0) == 0 ? name.substr(2) : name; }

}  // namespace

std::string BuildWsdpEnvelope(const TWsdpRequest& request, const TWsdpLogin& login) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlNewDoc(EnvelopeChars("1.0")), xmlFreeDoc);
  if (!doc) throw Exception("The request cannot be built");
  xmlNodePtr envelope = xmlNewNode(nullptr, EnvelopeChars("Envelope"));
  // From here the document owns the envelope and whatever is hung below it, also when an exception
  // leaves the function.
  xmlDocSetRootElement(doc.get(), envelope);
  xmlNsPtr soap = xmlNewNs(envelope, EnvelopeChars(kSoapEnvelopeNamespace), EnvelopeChars("SOAP-ENV"));
  xmlSetNs(envelope, soap);
  xmlNewNsProp(envelope, soap, EnvelopeChars("encodingStyle"), EnvelopeChars(kSoapEncodingStyle));
  AddSecurityHeader(xmlNewChild(envelope, soap, EnvelopeChars("Header"), nullptr), soap, login);
  xmlNodePtr body = xmlNewChild(envelope, soap, EnvelopeChars("Body"), nullptr);
  xmlNodePtr element = xmlNewChild(body, nullptr, EnvelopeChars(request.element.c_str()), nullptr);
  xmlNsPtr method = xmlNewNs(element, EnvelopeChars(request.methodNamespace.c_str()), EnvelopeChars("m"));
  xmlSetNs(element, method);
  // Parameters are written in the order of the request, all in the namespace of the request
  // element.
  for (const auto& [name, value] : request.parameters)
    xmlNewTextChild(element, method, EnvelopeChars(ParameterLocalName(name).c_str()),
                    EnvelopeChars(EnvelopeUtf8(value).c_str()));
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc.get(), &bytes, &size, "UTF-8");
  // A failed dump leaves the pointer null; otherwise the buffer belongs to this function and is
  // copied before xmlFree.
  if (!bytes) throw Exception("The request cannot be built");
  std::string packet(reinterpret_cast<const char*>(bytes), std::size_t(size));
  xmlFree(bytes);
  return packet;
}
