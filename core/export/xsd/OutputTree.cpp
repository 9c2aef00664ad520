/*
 * Decides which elements of an export tree are fit to write, writes them as XML and gathers the
 * faults of the rest. Tree carries the rules common to all elements and calls the virtual methods
 * of Node, EmptyLeaf and Leaf for what depends on the content. Check must run first, since it
 * settles m_status, on which Write and both collections depend. Faults of required elements go to
 * CollectErrors, those that left an optional one out to CollectWarnings.
 */
#include "core/export/xsd/OutputTree.h"

#include "core/export/XSDElement.h"
#include "core/export/xsd/VorlinLog.h"
#include "core/export/xsd/XmlFile.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace XSD {

namespace {

const char* const MissingItemMessage = " Chybí vyplněna povinná položka"_cp;

std::string TrimmedValue(const std::string& value) {
  std::size_t begin = 0;
  std::size_t end = value.size();
  while (begin < end && static_cast<unsigned char>(value[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(value[end - 1]) <= 0x20) --end;
  return value.substr(begin, end - begin);
}

// A label's field part and section; a label without "|" is a field part alone.
void SplitLabel(const std::string& label, std::string& field, std::string& section) {
  field.clear();
  section.clear();
  ExtractHlaska(label.c_str(), field, section);
}

}  // namespace

Attributes::~Attributes() {
  for (Leaf* leaf : m_leaves) delete leaf;
}

Leaf* Attributes::Add(const std::string& value, const Element* element) {
  // The leaf gets no parent, so its path in the log comes from its own label alone.
  m_leaves.push_back(new Leaf(value, element, nullptr));
  return m_leaves.back();
}

void Attributes::Write(File& file) const {
  for (const Leaf* leaf : m_leaves) {
    if (leaf->m_value.empty()) continue;
    file.Write(" ");
    file.Write(leaf->Name());
    file.Write("=\"");
    file.Write(XmlEscape(leaf->m_value.c_str()).c_str());
    file.Write("\"");
  }
}

bool Attributes::Check() {
  bool all = true;
  // The call stands before "all", so a first failure does not keep later attributes from getting
  // their status.
  for (Leaf* leaf : m_leaves) all = leaf->Check() && all;
  return all;
}

void Attributes::CollectErrors(VorlinLog& log) const {
  for (const Leaf* leaf : m_leaves) leaf->CollectErrors(log);
}

void Attributes::CollectWarnings(VorlinLog& log) {
  for (Leaf* leaf : m_leaves) leaf->CollectWarnings(log);
}

Tree::Tree(Tree* parent, const Element* element)
    : m_parent(parent),
      m_element(element),
      m_occurrence(element ? element->occurrence : occAskOwner),
      m_label(element && element->label ? element->label : "") {}

const char* Tree::Name() const { return m_element && m_element->name ? m_element->name : ""; }

bool Tree::Check() {
  if (m_occurrence == occAskOwner) throw Exception(std::string(Name()) + ":neznama occurance(occur == NotSet)");
  if (m_occurrence == occOmitted) return true;
  // A value the exporter refused stays refused: an optional element left empty by the refusal
  // is left out and listed among the warnings, not taken for one that simply has no value.
  const bool refused = m_status == Failed;
  // An empty optional element is valid without a look at its children, which may then stay
  // Pending; Write returns at IsEmpty before it would reach them. A refused element fails whatever
  // it holds, so a second Check cannot turn Failed into Valid.
  const bool content = !refused && (IsEmpty() ? m_occurrence == occOptional : IsContentValid());
  const bool attributes = m_attributes.Check();
  const bool valid = content && attributes;
  m_status = valid ? Valid : Failed;
  // A failed optional element answers true: its parent can stay valid, and Write passes over it.
  return valid || m_occurrence != occRequired;
}

void Tree::Write(File& file) const {
  if (m_status == Failed || m_occurrence == occOmitted) return;
  if (m_status == Pending) throw Exception(std::string(Name()) + ":Export error:Unknown status.");
  if (IsEmpty()) return;
  file.WriteStartTag(Name());
  m_attributes.Write(file);
  WriteContent(file);
}

void Tree::CollectErrors(VorlinLog& log) const {
  if (m_occurrence == occOptional || m_occurrence == occOmitted) return;
  m_attributes.CollectErrors(log);
  CollectOwnErrors(log);
}

void Tree::CollectWarnings(VorlinLog& log) {
  if (m_occurrence == occOmitted) return;
  m_attributes.CollectWarnings(log);
  if (m_occurrence == occOptional && !m_label.empty() && m_status == Failed) {
    // Taken before the parent and the label are cleared, as it needs both.
    const std::string groupPath = BuildPath();
    VorlinLog group;
    // Paths below are built relative to this element.
    Tree* const parent = m_parent;
    const std::string label = m_label;
    // The group already carries groupPath, so the paths of the children now start below this
    // element. A leaf's own path becomes empty, so CollectOwnErrors adds nothing for it and its
    // message is added separately under groupPath.
    m_parent = nullptr;
    m_label.clear();
    CollectOwnErrors(group);
    m_attributes.CollectErrors(group);
    if (IsLeaf()) {
      if (group.StorageSize() == 0 && !m_message.empty()) {
        group.Add(groupPath, m_message);
        log.Add(groupPath, group);
      }
    } else if (group.StorageSize() > 0 && !IsBlank()) {
      log.Add(groupPath, group);
    }
    // Restored before the children's warnings are collected, because their paths climb through
    // this element.
    m_parent = parent;
    m_label = label;
  } else if (m_occurrence == occOptional && m_status == Failed && (IsLeaf() ? !m_message.empty() : !IsBlank())) {
    // Without a label of its own the element forms no group; what made it fail is listed
    // under the paths its own items have, so that a refused value is never left out unseen.
    VorlinLog own;
    CollectOwnErrors(own);
    m_attributes.CollectErrors(own);
    log.AddEachAsGroup(own);
  }
  CollectChildWarnings(log);
}

// Climbs from the element outwards, putting each field in front, and stops at the first ancestor
// without a label; an element with no label of its own first skips to the nearest labelled
// ancestor. A section found further out replaces the one before. With the labels "House",
// "Room|Flat" and "Area" from the outside in, the path grows from "Area" to "Room:Area" to
// "House:Room:Area", and the result is "House:Room:Area|Flat".
std::string Tree::BuildPath() const {
  std::string path;
  std::string section;
  std::string field;
  std::string part;
  const Tree* walk = m_parent;
  if (!m_label.empty()) {
    SplitLabel(m_label, path, section);
  } else {
    while (walk && walk->m_label.empty()) walk = walk->m_parent;
  }
  for (; walk && !walk->m_label.empty(); walk = walk->m_parent) {
    SplitLabel(walk->m_label, field, part);
    if (!part.empty()) section = part;
    if (!field.empty()) path = field + ":" + path;
  }
  if (!section.empty()) path += "|" + section;
  return path;
}

std::string Tree::ElementPath() const {
  std::string path = Name();
  for (const Tree* walk = m_parent; walk; walk = walk->m_parent) path = std::string(walk->Name()) + "/" + path;
  return path;
}

bool Tree::HasOmittedAncestor() const {
  for (const Tree* walk = this; walk; walk = walk->m_parent)
    if (walk->m_occurrence == occOmitted) return true;
  return false;
}

void Tree::AddOwnError(VorlinLog& log, const std::string& path) const {
  log.Add(path, m_message.empty() ? std::string(MissingItemMessage) : m_message);
}

Node::~Node() {
  for (Tree* child : m_children) delete child;
}

Tree* Node::Add(Tree* child) {
  m_children.push_back(child);
  return child;
}

bool Node::IsBlank() const {
  bool blank = true;
  for (const Tree* child : m_children) blank = child->IsBlank() && blank;
  return blank;
}

void Node::WriteContent(File& file) const {
  file.Write(">");
  file.Indent();
  file.NewLine();
  for (const Tree* child : m_children) child->Write(file);
  file.Unindent();
  file.StepBack();
  file.WriteEndTag(Name());
  file.NewLine();
}

bool Node::IsContentValid() {
  bool all = true;
  for (Tree* child : m_children) all = child->Check() && all;
  return all;
}

void Node::CollectChildWarnings(VorlinLog& log) {
  for (Tree* child : m_children) child->CollectWarnings(log);
}

void Node::CollectOwnErrors(VorlinLog& log) const {
  // A required element that is wholly empty gets one entry of its own instead of one for each item
  // it lacks.
  if (IsEmpty() && m_occurrence == occRequired) {
    const std::string path = BuildPath();
    if (!path.empty()) return AddOwnError(log, path);
    // With no label here or above, the items it lacks name it, each under its own label; when none
    // has one, its place in the document does: an entry without a name tells the user nothing.
    const int before = log.StorageSize();
    for (const Tree* child : m_children) child->CollectErrors(log);
    if (log.StorageSize() == before) AddOwnError(log, ElementPath());
    return;
  }
  for (const Tree* child : m_children) child->CollectErrors(log);
}

Tree* EmptyLeaf::Add(Tree* child) {
  if (!m_parent) throw Exception(std::string(Name()) + " Chyba :EmptyLeaf::Add - m_parent == NULL  ");
  return m_parent->Add(child);
}

void EmptyLeaf::WriteContent(File& file) const {
  file.Write(" />");
  file.NewLine();
}

void EmptyLeaf::CollectOwnErrors(VorlinLog& log) const {
  if (m_status == Valid) return;
  const std::string path = BuildPath();
  // Without a label here or above no entry is made; Node::CollectOwnErrors detects this by
  // comparing the log's size.
  if (!path.empty()) AddOwnError(log, path);
}

Leaf::Leaf(const std::string& value, const Element* element, Tree* parent)
    : EmptyLeaf(parent, element), m_value(TrimmedValue(value)) {}

// A required leaf left empty by a refusal is not blank, because it has a message. Its parent
// therefore does not count as empty; otherwise an optional parent would pass Check as having no
// value, and the message would be lost.
bool Leaf::IsBlank() const { return m_value.empty() && (m_occurrence != occRequired || m_message.empty()); }

void Leaf::WriteContent(File& file) const {
  file.Write(">");
  file.Write(XmlEscape(m_value.c_str()).c_str());
  file.WriteEndTag(Name());
  file.NewLine();
}

}  // namespace XSD
