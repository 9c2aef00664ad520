#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// A reply that is not a readable SOAP document, or lacks an element that has to be there.
class EWsdpReply : public Exception {
 public:
  using Exception::Exception;
};

// The most a reply of the service may hold.
inline constexpr std::size_t kWsdpMaxReplyBytes = 16777216;

// A reply of the cadastre's service, read from memory. It is outside input: the size is checked
// first, nothing is fetched from the network, no entity is expanded and a document type
// declaration is refused.
//
// Elements are addressed by paths of local names from the envelope down, without prefixes
// ("/Envelope/Body/NajdiParceluResponse/vysledek"). A step "[i]" takes the i-th child element
// (from 1) whatever its name; "name[i]" the i-th child element of that name; a plain name the
// first child element of that name.
class TWsdpReply {
 public:
  // Raises EWsdpReply for an empty, too large or unreadable text.
  explicit TWsdpReply(const std::string& bytes);
  ~TWsdpReply();
  TWsdpReply(const TWsdpReply&) = delete;
  TWsdpReply& operator=(const TWsdpReply&) = delete;

  bool Has(const std::string& path) const;
  // The number of child elements; raises EWsdpReply when the element is missing.
  int ChildCount(const std::string& path) const;
  // The element's name; raises EWsdpReply when it is missing.
  std::string LocalName(const std::string& path) const;

  struct Attribute {
    std::string name;   // local name
    AnsiString value;   // code page 1250
  };
  // The element's attributes in the reply's order; raises EWsdpReply when it is missing.
  std::vector<Attribute> Attributes(const std::string& path) const;

  // ReadReplyText: the text decoded from UTF-8 into code page 1250, empty when missing.
  AnsiString Text(const std::string& path) const;
  // ReadReplyRawText: the text as the reply carries it, empty when missing.
  std::string RawText(const std::string& path) const;
  // ReadReplyFloat: the text as a number ("." or "," before the decimals), NaN when the element
  // is missing or the text is no number.
  double Float(const std::string& path) const;

 private:
  _xmlNode* Find(const std::string& path) const;
  _xmlNode* Require(const std::string& path) const;
  // The i-th child element (from 1) whatever its name, or the i-th of that name. A reply's
  // records are read by position one field after another, so the children of a parent are
  // listed once and kept, and a list of thousands is read in linear time.
  _xmlNode* ChildAt(_xmlNode* parent, const std::string& name, int index) const;

  _xmlDoc* doc_ = nullptr;
  mutable std::unordered_map<const _xmlNode*, std::vector<_xmlNode*>> children_;
};

// "prefix" + i + "]/": the i-th child of a list as the prefix of a record's relative paths.
std::string WsdpItemPath(const std::string& listPathWithBracket, int index);
