/*
 * Builds a SOAP request in two line lists that the caller owns: BeginSoapRequest empties and opens
 * both, lines pushed after it land inside soap:Body, EndSoapRequest closes the body, and SoapText
 * joins a list for sending.
 */
#include "services/banks/csob/mortgage/efiling/SoapRequest.h"

#include "appraisal/document/options/ServiceAddresses.h"

AnsiString PodatelnaNamespace() { return ServiceAddress(TServiceId::HbPodatelnaNamespace); }

void BeginSoapRequest(TSoapLines& body, TSoapLines& header, const char* operation) {
  header.clear();
  // Nothing is put between namespace and operation, so a separator has to be the namespace's last
  // character.
  header.push_back(AnsiString("SOAPAction: \"") + PodatelnaNamespace() + operation + "\"");
  header.push_back("Content-Type: text/xml; charset=utf-8");
  body.clear();
  body.push_back("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  body.push_back(
      "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">");
  body.push_back("  <soap:Body>");
}

void EndSoapRequest(TSoapLines& body) {
  body.push_back("  </soap:Body>");
  body.push_back("</soap:Envelope>");
}

AnsiString SoapText(const TSoapLines& lines) {
  std::size_t size = 0;
  // Two more bytes a line for its CR LF, so the reserve fits the text exactly.
  for (const AnsiString& line : lines) size += line.size() + 2;
  AnsiString text;
  text.reserve(size);
  for (const AnsiString& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

AnsiString SoapValue(const AnsiString& text) {
  AnsiString escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Only source characters are examined, so the "&" of an added escape is not escaped again.
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}
