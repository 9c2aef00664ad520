#pragma once

#include "platform/rtl/system/Exception.h"

#include <string>
#include <string_view>
#include <vector>

typedef struct _xmlDoc xmlDoc;
typedef struct _xmlNode xmlNode;

// A failure of a workbook that is damaged, too large or no workbook at all.
class EWorkbookError : public Exception {
 public:
  using Exception::Exception;
};

// One XML part of a workbook, parsed without network, entities or document types; a part that
// is no such XML raises EWorkbookError.
class TXlsxDocument {
 public:
  explicit TXlsxDocument(const std::string& bytes);
  ~TXlsxDocument();
  TXlsxDocument(const TXlsxDocument&) = delete;
  TXlsxDocument& operator=(const TXlsxDocument&) = delete;

  xmlNode* Root() const;

 private:
  xmlDoc* doc_ = nullptr;
};

// The element's name without its namespace prefix.
bool IsXlsxElement(const xmlNode* node, std::string_view name);
// The element children of a node with that name.
std::vector<xmlNode*> XlsxChildren(const xmlNode* node, std::string_view name);
// The attribute of that name without prefix (the first found); empty when missing.
std::string XlsxAttribute(const xmlNode* node, std::string_view name);
// The text of the node's text children (UTF-8).
std::string XlsxText(const xmlNode* node);
