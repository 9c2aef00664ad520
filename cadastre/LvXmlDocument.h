#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlXPathContext;

// An extract read from memory, searched with constant XPath expressions in which the prefix "v"
// stands for the namespace of the extract's root element.
class TLvXmlDocument {
 public:
  // Null with the Czech reason in message when the bytes are empty, too large, unreadable, carry
  // a document type declaration or are no extract.
  static std::unique_ptr<TLvXmlDocument> Read(const std::string& bytes, AnsiString& message);
  ~TLvXmlDocument();
  TLvXmlDocument(const TLvXmlDocument&) = delete;
  TLvXmlDocument& operator=(const TLvXmlDocument&) = delete;

  _xmlNode* Root() const { return root_; }
  // The nodes the expression selects below context, at most kLvXmlMaxItems; cut is set when
  // there were more.
  std::vector<_xmlNode*> Nodes(_xmlNode* context, const char* xpath, bool& cut) const;
  // The text of the first node selected (an element or an attribute), decoded into code page
  // 1250, trimmed and cut to kLvXmlMaxText characters; empty when none is selected.
  AnsiString Text(_xmlNode* context, const char* xpath) const;
  // The same untrimmed: the register's phrases carry the spaces that join them.
  AnsiString WholeText(_xmlNode* context, const char* xpath) const;

 private:
  TLvXmlDocument(_xmlDoc* doc, _xmlNode* root, _xmlXPathContext* xpath);
  AnsiString Content(_xmlNode* context, const char* xpath, bool trimmed) const;

  _xmlDoc* doc_;
  _xmlNode* root_;
  _xmlXPathContext* xpath_;
};
