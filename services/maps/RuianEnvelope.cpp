/*
 * Builds the SOAP request for the parcel service as a libxml2 tree and writes it out as UTF-8
 * bytes, and checks the form of a parcel identifier. BuildRuianEnvelope does not check its values,
 * so the caller runs a check such as IsRuianId beforehand.
 */
#include "services/maps/RuianEnvelope.h"

#include "platform/rtl/system/Exception.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

constexpr const char* kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

const xmlChar* RuianChars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

}  // namespace

std::string BuildRuianEnvelope(const std::string& element,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
  // The document owns each node attached to it, so this one pointer frees the tree on every way
  // out.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(xmlNewDoc(RuianChars("1.0")), xmlFreeDoc);
  if (!doc) throw Exception("The request cannot be built");
  xmlNodePtr envelope = xmlNewNode(nullptr, RuianChars("Envelope"));
  xmlDocSetRootElement(doc.get(), envelope);
  xmlNsPtr soap = xmlNewNs(envelope, RuianChars(kSoapNamespace), RuianChars("soap"));
  xmlSetNs(envelope, soap);
  xmlNodePtr body = xmlNewChild(envelope, soap, RuianChars("Body"), nullptr);
  xmlNodePtr request = xmlNewChild(body, nullptr, RuianChars(element.c_str()), nullptr);
  xmlNsPtr method = xmlNewNs(request, RuianChars(kRuianNamespace), RuianChars("m"));
  // A child created without a namespace inherits its parent's, here the SOAP one; this replaces it
  // with the service's.
  xmlSetNs(request, method);
  for (const auto& [name, value] : parameters)
    xmlNewTextChild(request, method, RuianChars(name.c_str()), RuianChars(value.c_str()));
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc.get(), &bytes, &size, "UTF-8");
  if (!bytes) throw Exception("The request cannot be built");
  std::string packet(reinterpret_cast<const char*>(bytes), std::size_t(size));
  xmlFree(bytes);
  return packet;
}

bool IsRuianId(const std::string& text) {
  // Eighteen digits always fit a signed 64-bit number, whose largest value has nineteen.
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}
