/*
 * Parses a reply with libxml2 and looks up element texts by path. The constructor keeps a document
 * only when the text parses and has no document type; otherwise Text finds nothing, so callers
 * need no separate check for a bad reply.
 */
#include "services/banks/epodatelna/SoapReply.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <vector>

// Ties the parsed tree to the reply's lifetime; xmlFreeDoc accepts null.
struct TSoapReply::Document {
  xmlDocPtr doc = nullptr;
  ~Document() { xmlFreeDoc(doc); }
};

namespace {

// Empty steps are dropped, so "/Envelope/Body/" gives "Envelope" and "Body".
std::vector<std::string_view> SoapPathSteps(std::string_view path) {
  std::vector<std::string_view> steps;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (!step.empty()) steps.push_back(step);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return steps;
}

// Compares local names, so the server's choice of prefixes does not matter.
xmlNodePtr SoapChildNamed(xmlNodePtr parent, std::string_view name) {
  for (xmlNodePtr child = parent->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(child->name)) return child;
  return nullptr;
}

}  // namespace

TSoapReply::TSoapReply(const std::string& text) {
  // Replies are kept to 64 kB by the post; anything else is no reply of the service.
  if (text.empty() || text.size() > 1024 * 1024) return;
  xmlDocPtr doc = xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return;
  document_ = std::make_unique<Document>();
  document_->doc = doc;
  // A reply with a document type could declare entities; the service sends none.
  if (doc->intSubset || !xmlDocGetRootElement(doc)) document_.reset();
}

TSoapReply::~TSoapReply() = default;

// The first step must name the root; after that the first matching child is followed without going
// back to later siblings. An empty element gives "", a missing one nothing.
std::optional<std::string> TSoapReply::Text(std::string_view path) const {
  if (!document_) return std::nullopt;
  const std::vector<std::string_view> steps = SoapPathSteps(path);
  xmlNodePtr node = xmlDocGetRootElement(document_->doc);
  if (steps.empty() || !node || steps.front() != reinterpret_cast<const char*>(node->name)) return std::nullopt;
  for (std::size_t i = 1; i < steps.size() && node; ++i) node = SoapChildNamed(node, steps[i]);
  if (!node) return std::nullopt;
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  // xmlNodeGetContent returns a copy that the caller must free.
  xmlFree(content);
  return text;
}
