#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// An extract read from memory and walked by element names. The registry hands an extract out in
// two layouts: 1.0 (root "VypisZKatastruNemovitosti", no namespace; a copy that gained one on its
// way is read the same) and 3.0 (root "vypisZKatastruNemovitosti" in the namespace of its version,
// its parts in that and in the common types' namespace). Names are compared without namespace. A path names elements below a node, "A/B/C"; an empty path
// is the node itself.
class TLvXmlDocument {
 public:
  enum class Layout { version1, version3 };

  // Null with the Czech reason in message when the bytes are empty, too large, unreadable, carry
  // a document type declaration, are no extract or one of a version the program does not read.
  static std::unique_ptr<TLvXmlDocument> Read(const std::string& bytes, AnsiString& message);
  ~TLvXmlDocument();
  TLvXmlDocument(const TLvXmlDocument&) = delete;
  TLvXmlDocument& operator=(const TLvXmlDocument&) = delete;

  _xmlNode* Root() const { return root_; }
  Layout Version() const { return layout_; }
  // Every element the path reaches below node, in document order, at most kLvXmlMaxItems; cut is
  // set when there were more.
  static std::vector<_xmlNode*> Nodes(_xmlNode* node, std::string_view path, bool& cut);
  // The first element the path reaches, or null.
  static _xmlNode* Node(_xmlNode* node, std::string_view path);
  // The text of the first element reached, decoded into code page 1250, trimmed and cut to
  // kLvXmlMaxText characters; empty when none is reached.
  static AnsiString Text(_xmlNode* node, std::string_view path);
  // The same untrimmed: the register's phrases carry the spaces that join them.
  static AnsiString WholeText(_xmlNode* node, std::string_view path);
  // The attribute of the element itself, decoded and trimmed; empty when it has none.
  static AnsiString Attribute(_xmlNode* node, const char* name);

 private:
  TLvXmlDocument(_xmlDoc* doc, _xmlNode* root, Layout layout);

  _xmlDoc* doc_;
  _xmlNode* root_;
  Layout layout_;
};
