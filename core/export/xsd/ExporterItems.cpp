/*
 * Grows the output tree one item at a time and keeps two positions in it. "current" is the node
 * that takes new children, while "last" is the item that takes attributes and error messages. The
 * Add methods settle the occurrence first, then build the item and attach it; ReturnToParent
 * closes a node.
 */
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/OutputTree.h"
#include "platform/rtl/system/Exception.h"

// The exporter's item operations: how the output tree grows during the walk.

TKXXSDExporter::TKXXSDExporter() = default;

TKXXSDExporter::~TKXXSDExporter() = default;

std::uint8_t TKXXSDExporter::OccurrenceOfNewItem(const XSD::Element* element, TKXDataObject* data) {
  // The handler is required even for a record whose own occurrence would do.
  if (!OnEditOccurance) throw Exception("OnEditOccurance neni definovan");
  std::uint8_t occurrence = element ? element->occurrence : XSD::occAskOwner;
  // The first record of a chosen alternative takes over the occurrence of the choice itself. The
  // mark is cleared on use, so the same record met again has its own occurrence.
  if (element && element == choiceFirstRecord) {
    occurrence = choiceOccurrence;
    choiceFirstRecord = nullptr;
  }
  if (occurrence == XSD::occAskOwner) occurrence = std::uint8_t(OnEditOccurance(this, element, data));
  return occurrence;
}

void TKXXSDExporter::AttachItem(XSD::Tree* made, bool becomesCurrent) {
  std::unique_ptr<XSD::Tree> owned(made);
  XSD::Tree* const item = owned.get();
  if (!m_root) {
    // The first item becomes the root and both positions, whatever becomesCurrent says.
    m_root = std::move(owned);
    last = item;
    current = item;
    return;
  }
  // A leaf hands the item to its parent and throws when it has none; the item is then freed.
  current->Add(item);
  // The parent owns the item from here on; releasing it before Add would leak it if Add threw.
  owned.release();
  last = item;
  if (becomesCurrent) current = item;
}

void TKXXSDExporter::AddNode(const XSD::Element* element, TKXDataObject* data) {
  const std::uint8_t occurrence = OccurrenceOfNewItem(element, data);
  auto* node = new XSD::Node(current, element);
  node->m_occurrence = occurrence;
  AttachItem(node, true);
}

void TKXXSDExporter::AddLeaf(const XSD::Element* element, std::string& value, TKXDataObject* data) {
  const std::uint8_t occurrence = OccurrenceOfNewItem(element, data);
  auto* leaf = new XSD::Leaf(value, element, current);
  leaf->m_occurrence = occurrence;
  AttachItem(leaf, false);
}

void TKXXSDExporter::AddEmptyLeaf(const XSD::Element* element, TKXDataObject* data) {
  const std::uint8_t occurrence = OccurrenceOfNewItem(element, data);
  auto* leaf = new XSD::EmptyLeaf(current, element);
  leaf->m_occurrence = occurrence;
  AttachItem(leaf, false);
}

XSD::Leaf* TKXXSDExporter::AddAttribute(std::string& value, const XSD::Element* element, TKXDataObject* data) {
  const std::uint8_t occurrence = OccurrenceOfNewItem(element, data);
  // Attributes go to the last item, not to the current node, so they must be added before another
  // item follows.
  if (!last) throw Exception(std::string(element && element->name ? element->name : "") + ":last == NULL");
  XSD::Leaf* attribute = last->m_attributes.Add(value, element);
  attribute->m_occurrence = occurrence;
  return attribute;
}

void TKXXSDExporter::ReturnToParent() {
  if (!last || !last->m_parent) return;
  XSD::Tree* parent = last->m_parent;
  // A node closed without children is still "last", so only "current" moves up. Otherwise "last"
  // is a child of the node being closed: it steps up to that node and "current" to the node's
  // parent. Either way the closed node ends as "last", ready for its attributes.
  if (last == current) {
    current = parent;
  } else {
    last = parent;
    current = parent->m_parent ? parent->m_parent : parent;
  }
}

void TKXXSDExporter::ThrowException(const AnsiString& message, const XSD::Element*) {
  // Nothing is thrown here: the last item is marked as failed and the walk goes on. A later
  // message replaces an earlier one.
  if (!last) return;
  last->m_message = message;
  last->m_status = XSD::Tree::Failed;
}

const XSD::ElementArrayDefs* TKXXSDExporter::SelectChoice(std::uint32_t key, const XSD::ElementArrayDefs* choices) const {
  if (!choices) return nullptr;
  // The first equal key wins, and the end key -1 stops the search before it could match.
  for (const XSD::ElementArrayDefs* choice = choices; choice->key != XSD::kElementArrayDefsEnd; ++choice)
    if (std::uint32_t(choice->key) == key) return choice;
  return nullptr;
}

bool TKXXSDExporter::IsBitSet(std::uint32_t value, int bit, int width) const {
  // A bit outside the width of the source counts as not set. With the value 5 and the width 8,
  // bits 0 and 2 are set.
  if (bit < 0 || bit >= width) return false;
  return (value >> (bit % 32)) & 1u;
}
