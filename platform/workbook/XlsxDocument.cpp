/*
 * Parses one XML part of a workbook with libxml2 and offers small helpers to walk its tree by
 * local name. The document object owns the tree, so node pointers from Root and XlsxChildren are
 * valid only while it lives. The helpers accept a null node and give an empty result, so lookups
 * can be chained without checks.
 */
#include "platform/workbook/XlsxDocument.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>

namespace {

[[noreturn]] void XlsxDocumentDamaged() { throw EWorkbookError("Sešit je poškozený."_cp); }

std::string_view XlsxName(const xmlChar* name) { return name ? reinterpret_cast<const char*>(name) : ""; }

}  // namespace

TXlsxDocument::TXlsxDocument(const std::string& bytes) {
  // xmlReadMemory takes the length as an int, so a larger size would be cut by the cast.
  if (bytes.size() > std::size_t(INT_MAX)) XlsxDocumentDamaged();
  // No entity substitution, no external document types, no network: the parts of a
  // workbook never need them, and a part from outside must not reach anything else.
  doc_ = xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, nullptr,
                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc_ || !xmlDocGetRootElement(doc_) || doc_->intSubset || doc_->extSubset) {
    // The destructor does not run when the constructor throws, so the tree must be freed here.
    if (doc_) xmlFreeDoc(doc_);
    XlsxDocumentDamaged();
  }
}

TXlsxDocument::~TXlsxDocument() { xmlFreeDoc(doc_); }

xmlNode* TXlsxDocument::Root() const { return xmlDocGetRootElement(doc_); }

bool IsXlsxElement(const xmlNode* node, std::string_view name) {
  return node && node->type == XML_ELEMENT_NODE && XlsxName(node->name) == name;
}

std::vector<xmlNode*> XlsxChildren(const xmlNode* node, std::string_view name) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (IsXlsxElement(child, name)) children.push_back(child);
  return children;
}

std::string XlsxAttribute(const xmlNode* node, std::string_view name) {
  for (const xmlAttr* attribute = node ? node->properties : nullptr; attribute; attribute = attribute->next) {
    if (XlsxName(attribute->name) != name) continue;
    std::string value;
    // A value can be spread over several text nodes, which are joined in order.
    for (const xmlNode* text = attribute->children; text; text = text->next)
      if (text->type == XML_TEXT_NODE) value += XlsxName(text->content);
    return value;
  }
  return {};
}

std::string XlsxText(const xmlNode* node) {
  std::string text;
  // Only direct children count; text inside nested elements is left out.
  for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) text += XlsxName(child->content);
  return text;
}
