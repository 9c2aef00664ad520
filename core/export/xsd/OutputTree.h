#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The output tree of one export: an object for every element and attribute the exporter decided
// to write, with its value, its schema record and the message with which the exporter rejected
// it. Three passes run over it once the walk is over: Check (which elements are valid), Write
// (the valid ones as indented XML) and the collection of errors and warnings.
namespace XSD {

struct Element;
class File;
class Leaf;
class VorlinLog;

// The attributes of one element, in insertion order (owned).
class Attributes {
 public:
  Attributes() = default;
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  ~Attributes();

  Leaf* Add(const std::string& value, const Element* element);
  // " name=\"value\"" for every attribute with a value.
  void Write(File& file) const;
  // Every attribute is checked; true when all are acceptable.
  bool Check();
  void CollectErrors(VorlinLog& log) const;
  void CollectWarnings(VorlinLog& log);

  bool empty() const { return m_leaves.empty(); }
  const std::vector<Leaf*>& Leaves() const { return m_leaves; }

 private:
  std::vector<Leaf*> m_leaves;
};

class Tree {
 public:
  // Status of an element.
  enum Status : std::uint8_t { Pending = 0, Valid = 1, Failed = 2 };

  Tree(Tree* parent, const Element* element);
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  virtual ~Tree() {}

  virtual Tree* Add(Tree* child) = 0;
  virtual bool IsLeaf() const = 0;
  virtual bool IsBlank() const = 0;
  virtual void WriteContent(File& file) const = 0;
  virtual bool IsContentValid() = 0;
  virtual void CollectChildWarnings(VorlinLog& log) = 0;
  virtual void CollectOwnErrors(VorlinLog& log) const = 0;
  virtual bool IsEmpty() const = 0;

  // Validates the element and what it holds, bottom up; false only when a required element
  // fails, which fails the document.
  bool Check();
  // The element and its subtree as XML; only checked elements may be written.
  void Write(File& file) const;
  void CollectErrors(VorlinLog& log) const;
  void CollectWarnings(VorlinLog& log);
  // The field labels from the outermost labelled ancestor to the element joined by ":", then
  // "|" and the section of the outermost one that names one.
  std::string BuildPath() const;
  // The XML names from the outermost element to this one joined by "/" ("Odhad/TOR/ObjectInformation"),
  // which names an element that no label names.
  std::string ElementPath() const;
  // True when the element or one of its parents is omitted.
  bool HasOmittedAncestor() const;
  // The record's XML name; empty without a record.
  const char* Name() const;

  std::uint8_t m_status = Pending;
  Tree* m_parent;
  Attributes m_attributes;
  std::string m_message;
  const Element* m_element;
  std::uint8_t m_occurrence;
  std::string m_label;

 protected:
  // Adds the element's own entry: its rejection message, or the default for a missing item.
  void AddOwnError(VorlinLog& log, const std::string& path) const;
};

// An element whose content is child elements (owned, in the order of Add).
class Node : public Tree {
 public:
  using Tree::Tree;
  ~Node() override;

  Tree* Add(Tree* child) override;
  bool IsLeaf() const override { return false; }
  bool IsBlank() const override;
  void WriteContent(File& file) const override;
  bool IsContentValid() override;
  void CollectChildWarnings(VorlinLog& log) override;
  void CollectOwnErrors(VorlinLog& log) const override;
  bool IsEmpty() const override { return m_children.empty() || IsBlank(); }

  const std::vector<Tree*>& Children() const { return m_children; }

 private:
  std::vector<Tree*> m_children;
};

// An element without content, written as an empty-element tag with its attributes.
class EmptyLeaf : public Tree {
 public:
  using Tree::Tree;

  // Hands the child to the parent.
  Tree* Add(Tree* child) override;
  bool IsLeaf() const override { return true; }
  bool IsBlank() const override { return m_attributes.empty(); }
  void WriteContent(File& file) const override;
  bool IsContentValid() override { return m_status != Failed && !IsEmpty(); }
  void CollectChildWarnings(VorlinLog&) override {}
  void CollectOwnErrors(VorlinLog& log) const override;
  bool IsEmpty() const override { return m_attributes.empty(); }
};

// An element with text content; every attribute is one too.
class Leaf : public EmptyLeaf {
 public:
  // The value without its leading and trailing bytes 0x00 to 0x20.
  Leaf(const std::string& value, const Element* element, Tree* parent);

  bool IsBlank() const override;
  void WriteContent(File& file) const override;
  bool IsContentValid() override { return m_status != Failed && !m_value.empty(); }
  bool IsEmpty() const override { return m_value.empty(); }

  std::string m_value;
};

}  // namespace XSD
