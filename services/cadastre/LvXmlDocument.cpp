/*
 * Parses an extract held in memory with libxml2, accepts it only when its root element belongs to
 * one of the two layouts, and then answers lookups by slash-separated paths of element names. Read
 * is the only way to an object, and the object owns the parsed tree, so a node taken from it is
 * valid only while the object lives. The lookups are static and pass a null node through as an
 * empty result, so callers can chain them without checking each step. Text leaves here in code
 * page 1250 and cut to a fixed length.
 */
#include "services/cadastre/LvXmlDocument.h"

#include "services/cadastre/LvXml.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

namespace {

constexpr const char* kLvXmlRootName = "VypisZKatastruNemovitosti";
constexpr const char* kLvXml3RootName = "vypisZKatastruNemovitosti";
constexpr const char* kLvXml3Namespace = "urn:cz:gov:cuzk:iskn:sestavy:VypisZKatastruNemovitosti:3.0";

// The cut comes after the conversion: in code page 1250 a character is one byte, so resize cannot
// split one, as it could in UTF-8. Text of white space alone gives an empty string when trimmed.
AnsiString LvXmlDecoded(std::string_view text, bool trimmed) {
  if (trimmed) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
  }
  AnsiString decoded = cp1250::FromUtf8(text);
  if (decoded.size() > kLvXmlMaxText) decoded.resize(kLvXmlMaxText);
  return decoded;
}

// libxml2 keeps the local name in node->name and the prefix apart from it, so the comparison holds
// whatever namespace the element is in.
bool LvXmlNamed(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

AnsiString LvXmlContent(xmlNode* node, bool trimmed) {
  if (!node) return {};
  std::string text;
  // xmlNodeGetContent joins the text of all descendants into a buffer that the caller has to
  // release with xmlFree.
  if (xmlChar* content = xmlNodeGetContent(node)) {
    text = reinterpret_cast<const char*>(content);
    xmlFree(content);
  }
  return LvXmlDecoded(text, trimmed);
}

}  // namespace

std::unique_ptr<TLvXmlDocument> TLvXmlDocument::Read(const std::string& bytes, AnsiString& message) {
  // The size is checked before parsing, so nothing is allocated for an oversized input and the
  // length is bounded before it is converted to int below.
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
  if (doc->intSubset || doc->extSubset || !root) {
    // Worked out before xmlFreeDoc, because the message below still depends on it once the tree is
    // gone.
    const bool declared = doc->intSubset || doc->extSubset;
    xmlFreeDoc(doc);
    // The registry's extract never declares a document type; one that does is no extract of
    // the registry, and its declarations are not followed.
    message = declared ? "Soubor výpisu z katastru nemovitostí nelze přečíst: obsahuje deklaraci typu dokumentu "
                         "(DOCTYPE), kterou výpis z katastru nemovitostí nemá. Program takový soubor nečte."_cp
                       : "Soubor výpisu z katastru nemovitostí nelze přečíst: XML je poškozené nebo neúplné."_cp;
    return nullptr;
  }
  // From here the new object owns doc; the paths that return null must free it themselves.
  if (LvXmlNamed(root, kLvXmlRootName))
    return std::unique_ptr<TLvXmlDocument>(new TLvXmlDocument(doc, root, Layout::version1));
  // A copy and not a pointer into the tree: the messages below use it after doc has been freed.
  const std::string space = root->ns && root->ns->href ? reinterpret_cast<const char*>(root->ns->href) : "";
  const bool layout3 = LvXmlNamed(root, kLvXml3RootName);
  if (layout3 && space == kLvXml3Namespace)
    return std::unique_ptr<TLvXmlDocument>(new TLvXmlDocument(doc, root, Layout::version3));
  xmlFreeDoc(doc);
  // A missing namespace and an unknown one are told apart, because without a namespace there is no
  // version to name in the message.
  if (layout3 && space.empty())
    message = AnsiString("Výpis z katastru nemovitostí (vypisZKatastruNemovitosti) neuvádí jmenný prostor své verze, "
                         "takže nelze poznat, ve které verzi je. Výpis ve verzi 3.0 má jmenný prostor "_cp) +
              kLvXml3Namespace + ". Program čte výpis ve verzi 1.0 a 3.0."_cp;
  else if (layout3)
    message = AnsiString("Výpis z katastru nemovitostí je ve verzi, kterou program nezná ("_cp) +
              LvXmlDecoded(space, true) + "). Program čte výpis ve verzi 1.0 a 3.0."_cp;
  else
    message = "Soubor není výpisem z katastru nemovitostí ve formátu XML. Program čte pouze výpis "
              "z katastru nemovitostí (VypisZKatastruNemovitosti)."_cp;
  return nullptr;
}

TLvXmlDocument::TLvXmlDocument(xmlDoc* doc, xmlNode* root, Layout layout) : doc_(doc), root_(root), layout_(layout) {}

TLvXmlDocument::~TLvXmlDocument() { xmlFreeDoc(doc_); }

// Goes down one level for each name, replacing the reached elements by their matching children.
// Parents are visited in order, which keeps the result in document order. The limit holds at every
// level, not just the last, and cut is only ever set to true, so the caller must start it as
// false.
std::vector<xmlNode*> TLvXmlDocument::Nodes(xmlNode* node, std::string_view path, bool& cut) {
  std::vector<xmlNode*> reached;
  if (!node) return reached;
  reached.push_back(node);
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    std::vector<xmlNode*> next;
    for (xmlNode* parent : reached)
      for (xmlNode* child = parent->children; child; child = child->next) {
        if (!LvXmlNamed(child, name)) continue;
        // Tested only once a further match turns up, so a list of exactly kLvXmlMaxItems elements
        // does not count as cut.
        if (next.size() == kLvXmlMaxItems) {
          cut = true;
          break;
        }
        next.push_back(child);
      }
    reached.swap(next);
  }
  return reached;
}

// Takes the first matching child at each step and does not go back: if the first A has no B, "A/B"
// gives null even when a second A has one. Nodes looks below every A.
xmlNode* TLvXmlDocument::Node(xmlNode* node, std::string_view path) {
  while (node && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    xmlNode* child = node->children;
    while (child && !LvXmlNamed(child, name)) child = child->next;
    node = child;
  }
  return node;
}

AnsiString TLvXmlDocument::Text(xmlNode* node, std::string_view path) { return LvXmlContent(Node(node, path), true); }

AnsiString TLvXmlDocument::WholeText(xmlNode* node, std::string_view path) {
  return LvXmlContent(Node(node, path), false);
}

AnsiString TLvXmlDocument::Attribute(xmlNode* node, const char* name) {
  if (!node) return {};
  // xmlGetProp returns an allocated copy, or null when the attribute is absent, hence the xmlFree
  // after the text is taken over.
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return {};
  const std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return LvXmlDecoded(text, true);
}
