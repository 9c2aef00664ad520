#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A reply of the ePodatelna, which comes from outside: read without a network, without entity
// expansion and without a document type, and only up to the size a post keeps.
class TSoapReply {
 public:
  explicit TSoapReply(const std::string& text);
  ~TSoapReply();
  TSoapReply(const TSoapReply&) = delete;
  TSoapReply& operator=(const TSoapReply&) = delete;

  // Whether the text was well-formed XML.
  bool IsXml() const { return document_ != nullptr; }
  // The text (UTF-8) of the element at the path of local names from the root element down
  // ("/Envelope/Body/Fault/faultcode"; a trailing "/" selects the same element, namespace
  // prefixes do not count); empty for an element without text, nothing for a path the reply
  // lacks.
  std::optional<std::string> Text(std::string_view path) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};
