/*
 * Parses a reply once in the constructor and then answers questions about it by path. Every
 * reading method goes through Find, directly or by way of Require, which raises where Find gives
 * null. Find takes a path apart step by step, lets SplitReplyStep read each one and goes down one
 * level of elements at a time. Steps with a position use ChildAt, which keeps the child list of
 * each parent it has visited. The tree is not changed after parsing, so these lists stay valid as
 * long as the object.
 */
#include "services/cadastre/WsdpReply.h"

#include "platform/rtl/text/Cp1250.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsElement(const xmlNode* node) { return node && node->type == XML_ELEMENT_NODE; }

// libxml2 keeps the namespace apart from the name, so comparing this name disregards the prefix.
std::string ReplyName(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// "name[3]" → name "name", index 3; "[3]" → empty name; "name" → index 1.
bool SplitReplyStep(const std::string& step, std::string& name, int& index) {
  index = 1;
  // The step must not be empty because of back(); Find skips empty ones.
  const std::size_t open = step.find('[');
  if (open == std::string::npos || step.back() != ']') {
    name = step;
    return true;
  }
  name = step.substr(0, open);
  const char* first = step.data() + open + 1;
  const char* last = step.data() + step.size() - 1;
  const auto [end, error] = std::from_chars(first, last, index);
  // The number has to fill the brackets and be at least 1: "[3x]", "[]", "[0]" and a number too
  // large for int are all refused.
  return error == std::errc() && end == last && index >= 1;
}

xmlNode* FirstReplyChild(xmlNode* parent, const std::string& name) {
  for (xmlNode* child = parent->children; child; child = child->next)
    if (IsElement(child) && ReplyName(child) == name) return child;
  return nullptr;
}

std::string ReplyContent(const xmlNode* node) {
  // The content includes the text of nested elements. libxml2 allocates it, so it is copied and
  // then freed.
  xmlChar* content = xmlNodeGetContent(node);
  if (!content) return {};
  std::string text(reinterpret_cast<const char*>(content));
  xmlFree(content);
  return text;
}

}  // namespace

TWsdpReply::TWsdpReply(const std::string& bytes) {
  if (bytes.empty()) throw EWsdpReply("The reply is empty");
  // Checked before parsing; the limit also keeps the size within the int that xmlReadMemory takes.
  if (bytes.size() > kWsdpMaxReplyBytes) throw EWsdpReply("The reply is too large");
  // No XML_PARSE_NOENT, DTDLOAD, XINCLUDE or HUGE: entities stay unexpanded and nothing is loaded.
  doc_ = xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, nullptr,
                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc_) throw EWsdpReply("The reply is not a readable XML document");
  if (doc_->intSubset || doc_->extSubset || !IsElement(xmlDocGetRootElement(doc_))) {
    // Freed by hand, because the destructor does not run when the constructor throws.
    xmlFreeDoc(doc_);
    doc_ = nullptr;
    throw EWsdpReply("The reply is not a SOAP document");
  }
}

TWsdpReply::~TWsdpReply() {
  if (doc_) xmlFreeDoc(doc_);
}

xmlNode* TWsdpReply::Find(const std::string& path) const {
  xmlNode* node = nullptr;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string step = path.substr(start, end - start);
    start = end + 1;
    // Empty steps do not count, so "/Envelope//Body/" means the same as "Envelope/Body". A path
    // with no step at all ends with null.
    if (step.empty()) continue;
    std::string name;
    int index = 1;
    if (!SplitReplyStep(step, name, index)) return nullptr;
    // The first step names the root itself and not a child of it; as there is one root, only index
    // 1 can match.
    if (!node) {
      xmlNode* root = xmlDocGetRootElement(doc_);
      if (index != 1 || (!name.empty() && ReplyName(root) != name)) return nullptr;
      node = root;
    } else {
      // A first child by name is searched for directly and stops at the match; the other forms go
      // through the kept list.
      node = index == 1 && !name.empty() ? FirstReplyChild(node, name) : ChildAt(node, name, index);
      if (!node) return nullptr;
    }
  }
  return node;
}

xmlNode* TWsdpReply::ChildAt(xmlNode* parent, const std::string& name, int index) const {
  // The list is filled only when the parent is new. This const method changes the cache, so
  // threads that share a reply need a lock around their reads.
  auto [listed, added] = children_.try_emplace(parent);
  if (added)
    for (xmlNode* child = parent->children; child; child = child->next)
      if (IsElement(child)) listed->second.push_back(child);
  const std::vector<xmlNode*>& children = listed->second;
  if (name.empty()) return index <= int(children.size()) ? children[std::size_t(index - 1)] : nullptr;
  // Only children of that name count down: for "name[2]" the first match brings the index to 1,
  // the second to 0 and is returned.
  for (xmlNode* child : children)
    if (ReplyName(child) == name && --index == 0) return child;
  return nullptr;
}

xmlNode* TWsdpReply::Require(const std::string& path) const {
  xmlNode* node = Find(path);
  if (!node) throw EWsdpReply("The reply has no element " + path);
  return node;
}

bool TWsdpReply::Has(const std::string& path) const { return Find(path) != nullptr; }

int TWsdpReply::ChildCount(const std::string& path) const {
  int count = 0;
  // Text between the tags, such as line breaks, is a node as well and is not counted.
  for (xmlNode* child = Require(path)->children; child; child = child->next)
    if (IsElement(child)) ++count;
  return count;
}

std::string TWsdpReply::LocalName(const std::string& path) const { return ReplyName(Require(path)); }

std::vector<TWsdpReply::Attribute> TWsdpReply::Attributes(const std::string& path) const {
  std::vector<Attribute> attributes;
  // Namespace declarations are not among these; libxml2 keeps them in a list of their own.
  for (xmlAttr* attribute = Require(path)->properties; attribute; attribute = attribute->next) {
    xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute));
    attributes.push_back({ReplyName(reinterpret_cast<xmlNode*>(attribute)),
                          cp1250::FromUtf8(value ? reinterpret_cast<const char*>(value) : "")});
    if (value) xmlFree(value);
  }
  return attributes;
}

AnsiString TWsdpReply::Text(const std::string& path) const { return cp1250::FromUtf8(RawText(path)); }

std::string TWsdpReply::RawText(const std::string& path) const {
  const xmlNode* node = Find(path);
  // A missing and an empty element both give an empty text; Has tells them apart.
  return node ? ReplyContent(node) : std::string();
}

double TWsdpReply::Float(const std::string& path) const {
  const xmlNode* node = Find(path);
  if (!node) return std::numeric_limits<double>::quiet_NaN();
  std::string text = ReplyContent(node);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
  text = text.substr(first, last - first + 1);
  // " 12,50 " is trimmed, becomes "12.50" and gives 12.5. With a thousands separator, "1.234,5"
  // becomes "1.234.5", is not read to its end and gives NaN.
  for (char& c : text)
    if (c == ',') c = '.';
  double value = 0;
  // from_chars does not depend on the locale. It accepts "inf" and "nan", hence the test for a
  // finite value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::numeric_limits<double>::quiet_NaN();
  return value;
}

std::string WsdpItemPath(const std::string& listPathWithBracket, int index) {
  // The prefix has to end with "[": "/Envelope/Body/" + "[" with index 2 gives
  // "/Envelope/Body/[2]/", to which a field's name is added.
  return listPathWithBracket + std::to_string(index) + "]/";
}
