/*
 * Checks a JSON text and lets callers walk it by paths without decoding its values. InputData
 * gathers the text, Parse has JsonSpanParser turn it into a flat list of nodes, and XPath picks
 * the current node that XChildCount and XText then answer for. Nodes hold positions in the
 * gathered text and indexes of their children, so text and list belong together; Reset drops both.
 */
#include "webdesk/JsonReader.h"

#include <QStringList>

#include <optional>

namespace {

// A recursive-descent reader that notes each value's span and its children.
class JsonSpanParser {
 public:
  // The span runs from begin up to, not including, end. Children are indexes into values_, which
  // stay right when the vector grows and moves its elements.
  struct Value {
    qsizetype begin;
    qsizetype end;
    QString name;
    std::vector<std::size_t> children;
  };

  explicit JsonSpanParser(const QString& text) : text_(text) {}

  // Every value, the top one first; nothing when the text is not one JSON value.
  std::optional<std::vector<Value>> Read() {
    values_.clear();
    values_.push_back({});
    SkipBlanks();
    if (!ReadValue(0, 0)) return std::nullopt;
    SkipBlanks();
    if (at_ != text_.size()) return std::nullopt;
    return std::move(values_);
  }

 private:
  // Takes an index, not a reference, since reading children can reallocate values_. The depth
  // limit bounds the recursion, so deeply nested text fails instead of exhausting the stack.
  bool ReadValue(std::size_t slot, int depth) {
    if (depth > TipwJSON::kMaxDepth || at_ >= text_.size()) return false;
    values_[slot].begin = at_;
    const QChar c = text_[at_];
    bool read = false;
    if (c == u'{') read = ReadObject(slot, depth);
    else if (c == u'[') read = ReadArray(slot, depth);
    else if (c == u'"') read = ReadString(nullptr);
    else if (c == u't') read = ReadWord(u"true");
    else if (c == u'f') read = ReadWord(u"false");
    else if (c == u'n') read = ReadWord(u"null");
    else read = ReadNumber();
    values_[slot].end = at_;
    return read;
  }

  // The child gets its place before its own content is read, so a parent precedes its descendants:
  // in "[1,[2]]" the outer array is 0, the 1 is 1, the inner array 2 and the 2 is 3.
  std::size_t NewChild(std::size_t parent, QString name) {
    values_.push_back({0, 0, std::move(name), {}});
    const std::size_t child = values_.size() - 1;
    values_[parent].children.push_back(child);
    return child;
  }

  bool ReadArray(std::size_t slot, int depth) {
    ++at_;
    SkipBlanks();
    if (Take(u']')) return true;
    // A comma must be followed by another value: in "[1,]" the bracket is tried as a number and
    // the reading fails.
    do {
      SkipBlanks();
      if (!ReadValue(NewChild(slot, QString()), depth + 1)) return false;
      SkipBlanks();
    } while (Take(u','));
    return Take(u']');
  }

  bool ReadObject(std::size_t slot, int depth) {
    ++at_;
    SkipBlanks();
    if (Take(u'}')) return true;
    do {
      SkipBlanks();
      QString name;
      if (at_ >= text_.size() || text_[at_] != u'"' || !ReadString(&name)) return false;
      SkipBlanks();
      if (!Take(u':')) return false;
      SkipBlanks();
      if (!ReadValue(NewChild(slot, std::move(name)), depth + 1)) return false;
      SkipBlanks();
    } while (Take(u','));
    return Take(u'}');
  }

  // A string; its decoded text into `decoded` when asked.
  bool ReadString(QString* decoded) {
    // Skips the opening quote unseen; both callers have checked that it is there.
    ++at_;
    while (at_ < text_.size()) {
      const QChar c = text_[at_++];
      if (c == u'"') return true;
      if (c.unicode() < 0x20) return false;
      if (c != u'\\') {
        if (decoded) decoded->append(c);
        continue;
      }
      if (at_ >= text_.size()) return false;
      const QChar escape = text_[at_++];
      QChar plain;
      switch (escape.unicode()) {
        case u'"': plain = u'"'; break;
        case u'\\': plain = u'\\'; break;
        case u'/': plain = u'/'; break;
        case u'b': plain = u'\b'; break;
        case u'f': plain = u'\f'; break;
        case u'n': plain = u'\n'; break;
        case u'r': plain = u'\r'; break;
        case u't': plain = u'\t'; break;
        // Each escape gives one UTF-16 unit, so a character written as a surrogate pair comes
        // together from two escapes in a row.
        case u'u': {
          if (at_ + 4 > text_.size()) return false;
          bool ok = false;
          const uint code = text_.mid(at_, 4).toUInt(&ok, 16);
          if (!ok) return false;
          at_ += 4;
          plain = QChar(char16_t(code));
          break;
        }
        default: return false;
      }
      if (decoded) decoded->append(plain);
    }
    return false;
  }

  // A mismatch leaves at_ in the middle of the word; nothing steps back, since one failure ends
  // the whole reading.
  bool ReadWord(const char16_t* word) {
    for (const char16_t* c = word; *c; ++c)
      if (!Take(*c)) return false;
    return true;
  }

  bool ReadNumber() {
    Take(u'-');
    if (!Digits()) return false;
    if (Take(u'.') && !Digits()) return false;
    if (at_ < text_.size() && (text_[at_] == u'e' || text_[at_] == u'E')) {
      ++at_;
      if (!Take(u'+')) Take(u'-');
      if (!Digits()) return false;
    }
    return true;
  }

  // At least one digit is required. isDigit alone would also take the digits of other scripts,
  // hence the bound at 0x80.
  bool Digits() {
    const qsizetype start = at_;
    while (at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 0x80) ++at_;
    return at_ > start;
  }

  bool Take(char16_t c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  void SkipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == u' ' || text_[at_] == u'\t' || text_[at_] == u'\n' || text_[at_] == u'\r'))
      ++at_;
  }

  const QString& text_;
  qsizetype at_ = 0;
  std::vector<Value> values_;
};

// "[i]" as the element's index from 1; nothing for any other step.
std::optional<int> ElementStep(const QString& step) {
  if (step.size() < 3 || !step.startsWith(u'[') || !step.endsWith(u']')) return std::nullopt;
  bool ok = false;
  const int index = step.mid(1, step.size() - 2).toInt(&ok);
  if (!ok) return std::nullopt;
  return index;
}

}  // namespace

void TipwJSON::Reset() {
  input_.clear();
  nodes_.clear();
  current_ = 0;
}

void TipwJSON::InputData(const QString& text) { input_ += text; }

bool TipwJSON::Parse() {
  // Cleared before anything can fail, so that after a refused text no path is found and XText is
  // empty.
  nodes_.clear();
  current_ = 0;
  if (input_.size() > kMaxLength) return false;
  auto values = JsonSpanParser(input_).Read();
  if (!values) return false;
  nodes_.reserve(values->size());
  for (auto& value : *values) nodes_.push_back({value.begin, value.end, std::move(value.name), std::move(value.children)});
  return true;
}

// Walks from the top value, whatever the current node is. "json" names the top, so
// "json/items/[2]/name" takes the member "items", its second element and that one's "name". Empty
// steps are dropped, so a leading slash changes nothing.
std::ptrdiff_t TipwJSON::Find(const QString& path) const {
  if (nodes_.empty()) return -1;
  const QStringList steps = path.split(u'/', Qt::SkipEmptyParts);
  if (steps.isEmpty() || steps.front() != u"json") return -1;
  std::size_t node = 0;
  for (qsizetype i = 1; i < steps.size(); ++i) {
    const std::vector<std::size_t>& children = nodes_[node].children;
    const bool isArray = input_[nodes_[node].begin] == u'[';
    const bool isObject = input_[nodes_[node].begin] == u'{';
    // A step such as "[1]" counts as an index only in an array; in an object it is looked up as a
    // member's name.
    if (const auto index = ElementStep(steps[i]); index && isArray) {
      if (*index < 1 || std::size_t(*index) > children.size()) return -1;
      node = children[std::size_t(*index - 1)];
      continue;
    }
    if (!isObject) return -1;
    std::ptrdiff_t found = -1;
    // The loop runs to the end, so of members with the same name the last one counts.
    for (std::size_t child : children)
      if (nodes_[child].name == steps[i]) found = std::ptrdiff_t(child);
    if (found < 0) return -1;
    node = std::size_t(found);
  }
  return std::ptrdiff_t(node);
}

bool TipwJSON::HasXPath(const QString& path) const { return Find(path) >= 0; }

bool TipwJSON::XPath(const QString& path) {
  const std::ptrdiff_t node = Find(path);
  // A path that leads nowhere leaves the current node as it was.
  if (node < 0) return false;
  current_ = std::size_t(node);
  return true;
}

int TipwJSON::XChildCount() const { return nodes_.empty() ? 0 : int(nodes_[current_].children.size()); }

QString TipwJSON::XText() const {
  if (nodes_.empty()) return QString();
  const Node& node = nodes_[current_];
  // The text as it was written: a string keeps its quotes and escapes, and an object or array
  // comes with all it holds.
  return input_.mid(node.begin, node.end - node.begin);
}
