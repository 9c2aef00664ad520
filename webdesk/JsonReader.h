#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// The reader of page scripts' JSON results, with the calls the page readers make of it:
// Reset, InputData, Parse, then HasXPath and XPath to reach a node by a path such as
// "/json/[1]/hodnota" ("/json" the whole value, "[i]" the i-th element of an array counted
// from 1, a name the member of an object), XChildCount and XText of the node reached.
// Script results are outside input: the text's length and the nesting are bounded, and a text
// beyond them or not JSON fails to parse.
class TipwJSON {
 public:
  static constexpr int kMaxLength = 16 * 1024 * 1024;
  static constexpr int kMaxDepth = 64;

  // Forgets the text and everything parsed.
  void Reset();
  // Adds text to the input.
  void InputData(const QString& text);
  // Parses the input; false, with nothing to reach, when it is no JSON value within the bounds.
  bool Parse();

  bool HasXPath(const QString& path) const;
  // Makes the path's node the current one; false, the current node unchanged, when there is none.
  bool XPath(const QString& path);
  // Children of the current node: elements of an array, members of an object, else 0.
  int XChildCount() const;
  // The current node's own JSON text, exactly as in the input (a string with its quotes and
  // escapes).
  QString XText() const;

 private:
  struct Node {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString name;  // the member's name in its object
    std::vector<std::size_t> children;
  };

  std::ptrdiff_t Find(const QString& path) const;

  QString input_;
  std::vector<Node> nodes_;
  std::size_t current_ = 0;
};
