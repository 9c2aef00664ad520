/*
 * Wraps libxml2 for the extract reader: it parses the bytes, accepts only the expected root and
 * answers XPath queries with nodes or with CP1250 text. Read is the entry point and hands the
 * parsed tree and its XPath context to the object, which frees both. All queries go through that
 * single context and change its current node, so one document must not be queried from two threads
 * at once.
 */
#include "cadastre/LvXmlDocument.h"

#include "cadastre/LvXml.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <cstring>

namespace {

constexpr const char* kLvXmlRootName = "VypisZKatastruNemovitosti";

// Trims before converting: "  12\n" gives "12", and a text of blanks alone gives an empty one. The
// length limit is applied after the conversion, where each character is one byte, so the cut
// cannot split a character.
AnsiString LvXmlDecoded(const std::string& text, bool trimmed) {
  std::string_view kept(text);
  if (trimmed) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    kept = kept.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  }
  AnsiString decoded = cp1250::FromUtf8(kept);
  if (decoded.size() > kLvXmlMaxText) decoded.resize(kLvXmlMaxText);
  return decoded;
}

// The selection of a constant expression below context; null when it selects nothing.
xmlXPathObjectPtr LvXmlSelect(xmlXPathContextPtr xpath, xmlNode* context, const char* expression) {
  xpath->node = context;
  xmlXPathObjectPtr found = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), xpath);
  // A result that is not a node set, or an empty one, is freed here and reported as null. Callers
  // may therefore use the first node without a test, and they free what they receive.
  if (found && (found->type != XPATH_NODESET || xmlXPathNodeSetIsEmpty(found->nodesetval))) {
    xmlXPathFreeObject(found);
    return nullptr;
  }
  return found;
}

}  // namespace

std::unique_ptr<TLvXmlDocument> TLvXmlDocument::Read(const std::string& bytes, AnsiString& message) {
  // The size is tested before parsing, which takes the length as an int.
  if (bytes.empty() || bytes.size() > kLvXmlMaxBytes) {
    message = bytes.empty() ? "Soubor výpisu z katastru nemovitostí je prázdný."_cp
                            : "Soubor výpisu z katastru nemovitostí je příliš velký."_cp;
    return nullptr;
  }
  // No XML_PARSE_NOENT, DTDLOAD, XINCLUDE or HUGE: entities stay unexpanded, nothing is loaded
  // and libxml2's own limits of depth and text size hold.
  xmlDoc* doc = xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    message = "Soubor výpisu z katastru nemovitostí nelze přečíst: XML je poškozené nebo neúplné."_cp;
    return nullptr;
  }
  xmlNode* root = xmlDocGetRootElement(doc);
  // Any document type declaration leads to refusal, with the same message as damaged XML.
  if (doc->intSubset || doc->extSubset || !root) {
    xmlFreeDoc(doc);
    message = "Soubor výpisu z katastru nemovitostí nelze přečíst: XML je poškozené nebo neúplné."_cp;
    return nullptr;
  }
  // The registry's extract is the one kind of title-deed XML the program reads; another root
  // (the REV system's LV XML among them) is refused rather than read half.
  if (std::strcmp(reinterpret_cast<const char*>(root->name), kLvXmlRootName) != 0 || !root->ns || !root->ns->href) {
    xmlFreeDoc(doc);
    message = "Soubor není výpisem z katastru nemovitostí ve formátu XML. Program čte pouze výpis "
              "z katastru nemovitostí (VypisZKatastruNemovitosti)."_cp;
    return nullptr;
  }
  xmlXPathContextPtr xpath = xmlXPathNewContext(doc);
  // The prefix "v" is bound to whatever namespace the root declares, so the expressions do not
  // depend on its exact address. This is why a root without a namespace is refused above.
  if (!xpath || xmlXPathRegisterNs(xpath, reinterpret_cast<const xmlChar*>("v"), root->ns->href) != 0) {
    if (xpath) xmlXPathFreeContext(xpath);
    xmlFreeDoc(doc);
    message = "Soubor výpisu z katastru nemovitostí nelze přečíst."_cp;
    return nullptr;
  }
  return std::unique_ptr<TLvXmlDocument>(new TLvXmlDocument(doc, root, xpath));
}

TLvXmlDocument::TLvXmlDocument(xmlDoc* doc, xmlNode* root, xmlXPathContext* xpath)
    : doc_(doc), root_(root), xpath_(xpath) {}

TLvXmlDocument::~TLvXmlDocument() {
  // The context refers to the document and is therefore freed before it.
  xmlXPathFreeContext(xpath_);
  xmlFreeDoc(doc_);
}

// Returns at most kLvXmlMaxItems nodes. cut is set when there were more but is never cleared, so
// the caller starts it at false. The nodes point into the document and live as long as it does.
std::vector<xmlNode*> TLvXmlDocument::Nodes(xmlNode* context, const char* xpath, bool& cut) const {
  std::vector<xmlNode*> nodes;
  xmlXPathObjectPtr found = LvXmlSelect(xpath_, context, xpath);
  if (!found) return nodes;
  const std::size_t count = std::size_t(found->nodesetval->nodeNr);
  if (count > kLvXmlMaxItems) cut = true;
  for (std::size_t i = 0; i < count && i < kLvXmlMaxItems; ++i) nodes.push_back(found->nodesetval->nodeTab[i]);
  // Frees the selection alone; the nodes stay with the document.
  xmlXPathFreeObject(found);
  return nodes;
}

AnsiString TLvXmlDocument::Text(xmlNode* context, const char* xpath) const { return Content(context, xpath, true); }

AnsiString TLvXmlDocument::WholeText(xmlNode* context, const char* xpath) const {
  return Content(context, xpath, false);
}

// Takes the first selected node, element or attribute. A missing node and an empty one both give
// an empty text, so callers cannot tell them apart.
AnsiString TLvXmlDocument::Content(xmlNode* context, const char* xpath, bool trimmed) const {
  xmlXPathObjectPtr found = LvXmlSelect(xpath_, context, xpath);
  if (!found) return {};
  std::string text;
  // libxml2 returns an allocated copy, which has to be released with xmlFree.
  if (xmlChar* content = xmlNodeGetContent(found->nodesetval->nodeTab[0])) {
    text = reinterpret_cast<const char*>(content);
    xmlFree(content);
  }
  xmlXPathFreeObject(found);
  return LvXmlDecoded(text, trimmed);
}
