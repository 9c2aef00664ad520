#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// An extract read from memory and walked by element names. The registry's extract carries no
// namespace; a copy that gained one on its way (saved through another program) is read the same,
// so names are compared without it. A path names elements below a node, "A/B/C"; an empty path
// is the node itself.
class TLvXmlDocument {
 public:
  // Null with the Czech reason in message when the bytes are empty, too large, unreadable, carry
  // a document type declaration or are no extract.
  static std::unique_ptr<TLvXmlDocument> Read(const std::string& bytes, AnsiString& message);
  ~TLvXmlDocument();
  TLvXmlDocument(const TLvXmlDocument&) = delete;
  TLvXmlDocument& operator=(const TLvXmlDocument&) = delete;

  _xmlNode* Root() const { return root_; }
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
  TLvXmlDocument(_xmlDoc* doc, _xmlNode* root);

  _xmlDoc* doc_;
  _xmlNode* root_;
};
