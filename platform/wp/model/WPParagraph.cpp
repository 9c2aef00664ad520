/*
 * Stores text as paragraphs of lines and keeps the links between them whole. A line holds its
 * characters and their attributes in two parallel containers, so each edit must change both by the
 * same count. A paragraph owns its lines through pointers, which lets line addresses survive
 * insertions around them. The list creates and deletes its paragraphs and keeps their links, its
 * two ends and the count in step.
 */
#include "WPParagraph.h"

#include <algorithm>

void TLine::Append(std::string_view text, const TAttr& attr) {
  text_.append(text);
  attrs_.insert(attrs_.end(), text.size(), attr);
}

void TLine::Append(char ch, const TAttr& attr) {
  text_.push_back(ch);
  attrs_.push_back(attr);
}

void TLine::Insert(int index, std::string_view text, const TAttr& attr) {
  text_.insert(std::size_t(index), text);
  attrs_.insert(attrs_.begin() + index, text.size(), attr);
}

void TLine::Erase(int index, int count) {
  text_.erase(std::size_t(index), std::size_t(count));
  attrs_.erase(attrs_.begin() + index, attrs_.begin() + index + count);
}

void TLine::Resize(int length) {
  text_.resize(std::size_t(length), ' ');
  attrs_.resize(std::size_t(length));
}

void TLine::Reserve(int length) {
  // Growing by at least half keeps a line that gets many small reservations linear.
  if (std::size_t(length) <= attrs_.capacity()) return;
  // With room for 100, asking for 101 reserves 150, while asking for 200 reserves just 200.
  const std::size_t room = std::max(std::size_t(length), attrs_.capacity() + attrs_.capacity() / 2);
  text_.reserve(room);
  attrs_.reserve(room);
}

// The target must be a different line, since its attributes are inserted from this line's own
// range. Index 0 empties this line, and an index equal to the length moves nothing.
void TLine::MoveTailTo(int index, TLine& target) {
  target.text_.append(text_, std::size_t(index));
  target.attrs_.insert(target.attrs_.end(), attrs_.begin() + index, attrs_.end());
  text_.resize(std::size_t(index));
  attrs_.resize(std::size_t(index));
}

// Starts with one line because FirstLine and LastLine read the vector without checking for empty.
TParagraph::TParagraph() { lines_.push_back(std::make_unique<TLine>()); }

int TParagraph::IndexOfLine(const TLine* line) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].get() == line) return int(i);
  return -1;
}

TLine* TParagraph::NextLine(const TLine* line) const {
  const int index = IndexOfLine(line);
  return index >= 0 && index + 1 < LineCount() ? Line(index + 1) : nullptr;
}

TLine* TParagraph::InsertLineAfter(const TLine* line) {
  const int index = IndexOfLine(line);
  // A null line or one of another paragraph puts the new line at the end.
  const auto at = index < 0 ? lines_.end() : lines_.begin() + index + 1;
  return lines_.insert(at, std::make_unique<TLine>())->get();
}

bool TParagraph::RemoveLine(const TLine* line) {
  const int index = IndexOfLine(line);
  if (index < 0 || lines_.size() == 1) return false;
  lines_.erase(lines_.begin() + index);
  return true;
}

void TParagraph::MergeLines() {
  // Only the first line survives, with its own Props; pointers to the others are invalid
  // afterwards.
  for (std::size_t i = 1; i < lines_.size(); ++i) lines_[i]->MoveTailTo(0, *lines_[0]);
  lines_.resize(1);
}

int TParagraph::Length() const {
  int length = 0;
  for (const auto& line : lines_) length += line->Length();
  return length;
}

AnsiString TParagraph::Text() const {
  AnsiString text;
  for (const auto& line : lines_) text += line->Text();
  return text;
}

TParagraph* TWPParagraphList::Append() { return InsertAfter(last_ ? last_ : nullptr); }

TParagraph* TWPParagraphList::InsertAfter(TParagraph* paragraph) {
  auto* added = new TParagraph;
  added->owner_ = this;
  added->prev_ = paragraph;
  // The old successor has to be read before paragraph->next_ is redirected below. For null the new
  // paragraph goes before first_, which in an empty list also makes it the last.
  added->next_ = paragraph ? paragraph->next_ : first_;
  if (added->next_) added->next_->prev_ = added;
  else last_ = added;
  if (paragraph) paragraph->next_ = added;
  else first_ = added;
  ++count_;
  return added;
}

void TWPParagraphList::Remove(TParagraph* paragraph) {
  // Covers null and paragraphs of another list, whose links and count must not be touched here.
  if (!Contains(paragraph)) return;
  (paragraph->prev_ ? paragraph->prev_->next_ : first_) = paragraph->next_;
  (paragraph->next_ ? paragraph->next_->prev_ : last_) = paragraph->prev_;
  --count_;
  delete paragraph;
}

void TWPParagraphList::Clear() {
  for (TParagraph* paragraph = first_; paragraph;) {
    // The link is read first, as the paragraph is gone after the delete.
    TParagraph* next = paragraph->next_;
    delete paragraph;
    paragraph = next;
  }
  first_ = last_ = nullptr;
  count_ = 0;
}
