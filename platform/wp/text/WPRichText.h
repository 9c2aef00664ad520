#pragma once

#include "platform/wp/model/WPAttr.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPPositions.h"

#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <memory>
#include <string_view>

class TStream;
class TWPRichText;

// What a merge hands to the owner of a text for one field: the field's name, and the text,
// attribute, object and paragraphs that replace the field's content.
struct TWPMMInsertTextContents {
  AnsiString FieldName;
  // The field's content as it stands (its paragraphs joined by CR LF); the merge writes back
  // what is here, a CR LF starting a new paragraph.
  AnsiString Text;
  TAttr CharAttr;   // the attribute of the content
  std::unique_ptr<TWPObject> Object;  // a picture that follows the text, or null
  // A text whose paragraphs follow the text and the picture, each with its own paragraph and
  // character attributes, or null. The field's paragraph takes the first one's attributes;
  // each further one is a paragraph of its own, and what followed the field stays after it.
  std::unique_ptr<TWPRichText> Paragraphs;
  // The number of the object the field held before the merge, 0 for none.
  int OldObjectRef = 0;
};

// What ChangeAttrOfWord changes, as bits of its set.
enum TOneWhatToChange : std::uint8_t { wtcFont, wtcSize, wtcColor, wtcBKColor, wtcStyle, wtcAddStyle, wtcSubStyle };

constexpr unsigned WhatBit(TOneWhatToChange what) { return 1u << what; }

// A rich text with its caret: the document model and the operations the editor and the
// report engine carry out on it. Every operation keeps the caret on the text.
class TWPRichText {
 public:
  using TMailMergeEvent = std::function<void(const AnsiString& fieldName, TWPMMInsertTextContents& contents)>;

  TWPRichText();
  TWPRichText(const TWPRichText&) = delete;
  TWPRichText& operator=(const TWPRichText&) = delete;
  ~TWPRichText();

  TWPDocument& Document() { return document_; }
  const TWPDocument& Document() const { return document_; }
  TTextHeader& Header() { return document_.Header; }

  // Loading and saving RTF. A damaged text raises EReadError and leaves the text empty.
  void SetRtfText(std::string_view rtf);
  AnsiString GetRtfText() const;
  // Reads RTF from the stream's position to its end.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  // The text without formatting: paragraphs joined by CR LF, hidden text and field marks left out.
  AnsiString GetPlainText() const;
  void Clear();

  // Positions (characters plus one per paragraph end).
  int GetCharCount(bool withParEnds) const;
  TLocationInRichText GetLocation(int position) const;
  // Puts the caret at the location: false for a null paragraph or line or a paragraph of
  // another text; a line not in the paragraph means its first line, the offset is limited to
  // the line.
  bool SetLocation(const TLocationInRichText& location);
  int GetParStart(const TParagraph* paragraph) const;
  bool ContainsTable() const;

  // The caret.
  int GetCPPosition() const;
  // Positions beyond the text put the caret at its end.
  void SetCPPosition(int position);
  TParagraph* ActiveParagraph() const { return caret_.Paragraph; }
  TLine* ActiveLine() const { return caret_.Line; }
  int ActivePosInLine() const { return caret_.Offset; }
  TLocationInRichText Caret() const { return caret_; }
  // Moves the caret one character on (over a paragraph end to the next paragraph's start);
  // false at the end of the text.
  bool CPMoveNext();
  // The attribute of the character before the caret (of the paragraph at its start).
  TAttr AttrAtCP() const;

  int SelStart = 0;
  int SelLength = 0;
  // Typed text takes this attribute.
  TAttr CurrAttr;
  // Hidden characters (afsHidden) are shown while this is on.
  bool ShowInvisibleText = false;

  // Inserts at the caret and puts the caret after the text; CR LF (or a lone CR) starts a
  // new paragraph that takes the attributes of the one it splits.
  bool InsertTextAtCP(std::string_view text, const TAttr& attr);
  void InputText(std::string_view text) { InsertTextAtCP(text, CurrAttr); }
  // Deletes count positions from the caret on; a deleted paragraph end joins the paragraphs.
  void DeleteTextAtCP(int count);
  // Splits the paragraph at the caret; the caret goes to the start of the new paragraph.
  void FastInputParagraph();
  // Appends to the end of the text without moving the caret.
  void FastAppendText(std::string_view text, const TAttr& attr);
  // Appends a new empty paragraph with the attributes of the last one.
  TParagraph* FastAppendParagraph();

  // Fields: the start character (afsIsInsertpoint), the text, the end mark, at the caret.
  void InputField(char startChar, std::string_view text, const AnsiString& name);
  // Replaces the content of every merge field of the body by what the event gives; other
  // fields stay. A field's content may run over several paragraphs. The caret keeps its
  // position as far as the text allows.
  void FastMergeText(const TMailMergeEvent& event);

  // Fonts, styles, tables.
  int GetFontNr(const AnsiString& name);
  AnsiString GetFontName(int number) const { return document_.Header.Font(number).Name; }
  AnsiString GetStyleNameForNr(int number) const { return document_.StyleName(number); }
  int GetStyleNrForName(const AnsiString& name) const;
  int NewTable(const AnsiString& name, int param1, int param2, int param3) {
    return document_.NewTable(name, param1, param2, param3);
  }

  // Character sets 0 (ANSI), 1 (default) and 128 of the font table become 238 (Central
  // European), up to the first entry without a name.
  void FixFontTable();
  // Offers every named font of the first 255 to the handler, which may rename it.
  void ConvertFont(const std::function<void(const AnsiString& name, AnsiString& replacement)>& handler);
  // Changes the attributes of every occurrence of the word from the caret on: the parts of
  // the attribute that the set names (TOneWhatToChange bits).
  void ChangeAttrOfWord(const AnsiString& word, const TAttr& attr, unsigned whatToChange);
  // The selection as plain text (paragraph ends as CR LF; hidden text and field marks left
  // out) and the word at the caret.
  AnsiString GetSelAsStr() const;
  AnsiString GetCPWord() const;

  // A footnote mark at the caret with the footnote's text; returns the footnote's number.
  int InsertFootnoteAtCP(const AnsiString& text, const TAttr& attr);

  // Places an object as a character at the caret; returns its number.
  int InsertObjectAtCP(std::unique_ptr<TWPObject> object, const TAttr& attr);

 private:
  void ResetCaret();
  TLocationInRichText InsertAt(TLocationInRichText at, std::string_view text, const TAttr& attr);
  TLocationInRichText SplitAt(const TLocationInRichText& at);
  // Copies the source's paragraphs in at the location (see TWPMMInsertTextContents) and
  // answers the location after them.
  TLocationInRichText InsertParagraphsAt(TLocationInRichText at, const TWPRichText& source);

  TWPDocument document_;
  TLocationInRichText caret_;
};
