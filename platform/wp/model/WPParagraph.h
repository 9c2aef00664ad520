#pragma once

#include "WPAttr.h"

#include "platform/rtl/text/AnsiString.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// Paragraph property bits (TParProps).
enum TParProp : std::uint8_t {
  paprMustReformat = 0,
  paprMultSpacing = 1,  // LineSpacing counts 240ths of a single line
  paprKeepN = 2,        // kept on one page with the next paragraph
  paprIsTable = 3,
  paprKeep = 4,  // kept on one page
  paprNewPage = 5,     // starts a new page
  paprVertCenter = 6,  // centred vertically in its table cell
  paprVertBottom = 7,  // at the bottom of its table cell
};
using TParProps = std::uint32_t;

constexpr TParProps ParBit(TParProp prop) { return TParProps(1) << prop; }

enum TParAlign : std::uint8_t { paLeft = 0, paCenter = 1, paRight = 2, paJustify = 3 };

// Sides of a paragraph or cell border.
enum TBorderSide : std::uint8_t { bsLeft = 1, bsTop = 2, bsRight = 4, bsBottom = 8 };

// How a paragraph border is drawn: whether it is on at all, lines between the paragraphs of a
// bordered range, and the line's style.
enum TBorderFlag : std::uint8_t { bfEnabled = 1, bfBetween = 2, bfDouble = 4, bfDotted = 8, bfThin = 16 };

struct TBorder {
  std::uint8_t Sides = 0;
  std::int16_t Width = 0;  // twips, 0 the default width of 20
  std::uint8_t Color = 0;
  std::uint8_t Flags = 0;    // TBorderFlag bits
  std::uint8_t Spacing = 0;  // points between the line and the text
  bool operator==(const TBorder&) const = default;
};

inline constexpr int kTabCount = 128;

// Where a table paragraph stands: its table, cell and the cell's right edge, and whether its
// row must stand whole on one page (every cell of the row carries the same mark).
struct TCellDef {
  std::int32_t TableId = 0;
  std::int32_t Column = 0;
  std::int32_t Row = 0;
  std::int32_t CellX = 0;  // right edge of the cell, twips from the left margin
  TBorder Border;
  bool KeepRow = false;
  bool operator==(const TCellDef&) const = default;
};

// Everything a paragraph carries besides its text.
struct TParAttr {
  std::int32_t IndentFirst = 0;  // twips, all lengths
  std::int32_t IndentLeft = 0;
  std::int32_t IndentRight = 0;
  std::int32_t SpaceBefore = 0;
  std::int32_t SpaceAfter = 0;
  std::int32_t LineSpacing = 0;  // 0 single; with paprMultSpacing 240ths of a line, else twips
  std::uint8_t Alignment = paLeft;
  std::uint8_t Color = 0;    // shading colour number, 0 none
  std::uint8_t Shading = 0;  // shading intensity, percent
  TBorder Border;
  std::uint8_t Font = kNoFont;
  TParProps Props = 0;
  std::int32_t Tag = 0;
  std::int32_t OutlineLevel = 0;
  std::int32_t Style = 0;  // number in the document's style sheet
  std::int32_t NumberList = 0;    // the list the paragraph is numbered in, from 1; 0 none
  std::uint8_t NumberLevel = 0;   // its level in the list, from 0
  std::bitset<kTabCount> Tabs;  // indexes into the text header's tab table
  TAttr DefaultAttr;             // the attribute of the paragraph's end and of an empty line
  std::optional<TCellDef> Cell;  // set for table paragraphs

  bool Has(TParProp prop) const { return (Props & ParBit(prop)) != 0; }
  void Include(TParProp prop) { Props |= ParBit(prop); }
  void Exclude(TParProp prop) { Props &= ~ParBit(prop); }

  bool operator==(const TParAttr&) const = default;
};

// A line of a paragraph: its characters with one attribute each. Lines only group characters;
// positions count characters and never line ends.
class TLine {
 public:
  int Length() const { return int(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  const AnsiString& Text() const { return text_; }
  const TAttr& AttrAt(int index) const { return attrs_[std::size_t(index)]; }
  TAttr& AttrAt(int index) { return attrs_[std::size_t(index)]; }
  char CharAt(int index) const { return text_[std::size_t(index)]; }

  void Append(std::string_view text, const TAttr& attr);
  void Append(char ch, const TAttr& attr);
  void Insert(int index, std::string_view text, const TAttr& attr);
  void Erase(int index, int count);
  // Sets the length; new characters are blanks with a default attribute.
  void Resize(int length);
  // Makes room for a length that characters appended one by one will reach.
  void Reserve(int length);
  // Moves the characters from index on to the end of another line.
  void MoveTailTo(int index, TLine& target);

  // Properties of the line kept for its paragraph's layout; copied with the line.
  std::uint32_t Props = 0;

 private:
  AnsiString text_;
  std::vector<TAttr> attrs_;
};

class TWPParagraphList;

// A paragraph: its attributes and at least one line. Paragraphs form a chain owned by their
// list, so pointers to them stay valid while paragraphs around them come and go.
class TParagraph {
 public:
  TParagraph();
  TParagraph(const TParagraph&) = delete;
  TParagraph& operator=(const TParagraph&) = delete;

  TParAttr Attr;

  TParagraph* Next() const { return next_; }
  TParagraph* Prev() const { return prev_; }
  TWPParagraphList* Owner() const { return owner_; }

  int LineCount() const { return int(lines_.size()); }
  TLine* Line(int index) const { return lines_[std::size_t(index)].get(); }
  TLine* FirstLine() const { return lines_.front().get(); }
  TLine* LastLine() const { return lines_.back().get(); }
  // The index of a line of this paragraph, -1 for another line.
  int IndexOfLine(const TLine* line) const;
  TLine* NextLine(const TLine* line) const;
  TLine* InsertLineAfter(const TLine* line);
  // Removes the line unless it is the only one; returns whether it was removed.
  bool RemoveLine(const TLine* line);
  // Joins every line into the first.
  void MergeLines();

  // The number of characters of all lines.
  int Length() const;
  // The text of all lines.
  AnsiString Text() const;
  bool IsTable() const { return Attr.Has(paprIsTable); }

 private:
  friend class TWPParagraphList;
  std::vector<std::unique_ptr<TLine>> lines_;
  TParagraph* next_ = nullptr;
  TParagraph* prev_ = nullptr;
  TWPParagraphList* owner_ = nullptr;
};

// A chain of paragraphs: the body of a text, its page header or its page footer.
class TWPParagraphList {
 public:
  TWPParagraphList() = default;
  TWPParagraphList(const TWPParagraphList&) = delete;
  TWPParagraphList& operator=(const TWPParagraphList&) = delete;
  ~TWPParagraphList() { Clear(); }

  TParagraph* First() const { return first_; }
  TParagraph* Last() const { return last_; }
  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  TParagraph* Append();
  // A new paragraph after the given one (at the start for null).
  TParagraph* InsertAfter(TParagraph* paragraph);
  void Remove(TParagraph* paragraph);
  void Clear();
  bool Contains(const TParagraph* paragraph) const { return paragraph && paragraph->owner_ == this; }

 private:
  TParagraph* first_ = nullptr;
  TParagraph* last_ = nullptr;
  int count_ = 0;
};
