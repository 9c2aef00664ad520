/*
 * Turns a document into RTF text: Write appends the header tables and page setup, then the page
 * headers and footers and the body, to one growing string. Fonts, colours, styles and lists go out
 * under numbers that paragraphs and runs later use to name them. The texts pass through
 * Paragraphs, which adds row definitions and list marks and hands the characters to Runs. Two
 * pieces of state link the methods: the end of the last control word, which tells Delimit whether
 * a space is due, and the open field, which may span paragraphs.
 */
#include "RtfWriter.h"

#include "platform/wp/model/WPDocument.h"

#include "platform/rtl/text/Cp1250.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace rtf {

namespace {

// Indexed by the font's family number, so the order must stay that of the model; FontTable falls
// back to the first entry for a number past the end.
constexpr std::string_view kFamilies[] = {"fnil", "froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech", "fbidi"};
constexpr std::string_view kAlignments[] = {"ql", "qc", "qr", "qj"};
constexpr std::string_view kTabKinds[] = {"", "tqc", "tqr", "tqdec"};
constexpr char kHex[] = "0123456789abcdef";
// The width in twips of a border line stored with width 0.
constexpr int kDefaultBorderWidth = 20;

class Writer {
 public:
  explicit Writer(const TWPDocument& document) : document_(document) {}

  AnsiString Write();

 private:
  // Records where the word ends, so that Delimit can tell whether anything has been written since.
  // Words appended to out_ directly leave wordEnd_ behind, and a Delimit right after them adds no
  // space.
  void Word(std::string_view word) {
    out_ += '\\';
    out_ += word;
    wordEnd_ = out_.size();
  }
  void Word(std::string_view word, long value) {
    Word(word);
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    wordEnd_ = out_.size();
  }
  void WordIf(bool condition, std::string_view word) {
    if (condition) Word(word);
  }
  void NonZero(std::string_view word, long value) {
    if (value != 0) Word(word, value);
  }
  // Ends a control word that text follows.
  void Delimit() {
    // Without the space, the text 12 after \fs24 would be read as \fs2412. When a brace or text
    // already stands at the end, a space would show up in the document, so none is added.
    if (out_.size() == wordEnd_) out_ += ' ';
  }

  // Text in code page 1250; with unicode, each letter outside ASCII goes as its Unicode
  // number with the byte as the fallback of readers that know no Unicode (\\uc1), since
  // several readers ignore the code page.
  void Text(std::string_view text, bool unicode = true);
  void TextHex(unsigned char byte) {
    out_ += "\\'";
    out_ += kHex[byte >> 4];
    out_ += kHex[byte & 15];
  }
  void TextUnicode(unsigned char byte) {
    Word("u", long(std::int16_t(cp1250::ToUnicode(byte))));
    TextHex(byte);
  }

  void FontTable();
  void ColorTable();
  void StyleSheet();
  void ListTables();
  // A font of symbols has no Unicode letters: its bytes go as they are.
  bool IsSymbolFont(std::uint8_t font) const {
    return font != kNoFont && document_.Header.Font(font).Charset == kSymbolCharset;
  }
  void ListLevel(const TWPNumberLevel& level, int index);
  void ListText(const TParagraph& paragraph, const TWPNumberLevel& level, int number);
  void PageSetup();
  void HeaderFooter(std::string_view destination, const TWPParagraphList& text);
  void Paragraphs(const TWPParagraphList& text);
  // The paragraph's own properties and the attribute of its end.
  void ParagraphStart(const TParagraph& paragraph);
  void RowDefinition(const TParagraph* firstOfRow);
  void ParagraphProperties(const TParAttr& attr);
  void Border(const TBorder& border, bool forCell);
  void BorderLine(const TBorder& border);
  void ListProperties(const TParAttr& attr);
  void CharProperties(const TAttr& attr);
  void Runs(const TParagraph& paragraph);
  void Run(const TLine& line, int start, int end);
  void Picture(const TWPObject& object);
  void FieldStart(const TAttr& attr, const TParagraph& paragraph);
  // Whether the open field's end mark stands in a paragraph after this one.
  bool FieldGoesOnAfter(const TParagraph& paragraph) const;
  void Footnote(const TAttr& mark, std::string_view text);

  const TWPDocument& document_;
  AnsiString out_;
  bool inField_ = false;
  // The open field's number and the paragraph it starts in.
  int fieldRef_ = 0;
  const TParagraph* fieldParagraph_ = nullptr;
  std::size_t wordEnd_ = 0;
};

// Room for the text with a few control words per paragraph and the pictures in hex.
std::size_t EstimatedSize(const TWPDocument& document) {
  std::size_t size = 4096;
  for (const TWPParagraphList* list :
       {&document.Body, &document.PageHeader, &document.PageFooter, &document.FirstPageHeader, &document.FirstPageFooter})
    for (const TParagraph* p = list->First(); p; p = p->Next()) size += std::size_t(p->Length()) * 5 / 4 + 64;
  for (const auto& [ref, object] : document.Objects()) size += object->Data.size() * 2 + object->Data.size() / 32 + 256;
  return size;
}

AnsiString Writer::Write() {
  out_.reserve(EstimatedSize(document_));
  out_ += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1";
  // A reader resolves \f, \cf, \s and \ls against tables it has already read, so these four calls
  // stay ahead of the texts.
  FontTable();
  ColorTable();
  StyleSheet();
  ListTables();
  PageSetup();
  HeaderFooter("header", document_.PageHeader);
  HeaderFooter("footer", document_.PageFooter);
  HeaderFooter("headerf", document_.FirstPageHeader);
  HeaderFooter("footerf", document_.FirstPageFooter);
  Paragraphs(document_.Body);
  out_ += "}";
  return std::move(out_);
}

bool NeedsEscape(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte >= 0x80 || byte < 0x20 || ch == '\\' || ch == '{' || ch == '}';
}

// Copies plain stretches whole and stops at characters that need care: for a{b it appends a, then
// \{, and comes round for b. The words \tab, \line and \page bring their own space, so they need
// no Delimit; other control characters, such as a carriage return, go out as hex.
void Writer::Text(std::string_view text, bool unicode) {
  while (!text.empty()) {
    const auto plain = std::size_t(std::find_if(text.begin(), text.end(), NeedsEscape) - text.begin());
    out_.append(text.substr(0, plain));
    if (plain == text.size()) return;
    const char ch = text[plain];
    text.remove_prefix(plain + 1);
    switch (ch) {
      case '\\':
      case '{':
      case '}':
        out_ += '\\';
        out_ += ch;
        break;
      case '\t':
        out_ += "\\tab ";
        break;
      case '\n':
        out_ += "\\line ";
        break;
      case '\f':
        out_ += "\\page ";
        break;
      default:
        if (unicode && static_cast<unsigned char>(ch) >= 0x80) TextUnicode(static_cast<unsigned char>(ch));
        else TextHex(static_cast<unsigned char>(ch));
    }
  }
}

void Writer::FontTable() {
  out_ += "{\\fonttbl";
  for (int i = 0; i < kFontCount; ++i) {
    const TWPFont& font = document_.Header.Font(i);
    // An empty slot is skipped but the numbering is kept, so \f still matches the font number in
    // the attributes.
    if (font.Name.empty()) continue;
    out_ += '{';
    Word("f", i);
    Word(kFamilies[font.Family < std::size(kFamilies) ? font.Family : 0]);
    Word("fcharset", font.Charset);
    Delimit();
    // Readers look a font up by the name's bytes in the font's own character set.
    Text(font.Name, false);
    out_ += ";}";
  }
  out_ += '}';
}

void Writer::ColorTable() {
  // The lone semicolon is entry 0, the reader's automatic colour. The loop therefore starts at 1,
  // and \cf and \cb can use the model's colour numbers as they are.
  out_ += "{\\colortbl;";
  for (int i = 1; i < document_.Header.ColorCount(); ++i) {
    const TWPColor color = document_.Header.NrToColor(i);
    Word("red", (color >> 16) & 0xFF);
    Word("green", (color >> 8) & 0xFF);
    Word("blue", color & 0xFF);
    out_ += ';';
  }
  out_ += '}';
}

void Writer::StyleSheet() {
  if (document_.Styles.empty()) return;
  out_ += "{\\stylesheet";
  for (const TWPRTFStyle& style : document_.Styles) {
    out_ += '{';
    if (style.BasedOn >= 0) Word("sbasedon", style.BasedOn);
    if (style.Next >= 0) Word("snext", style.Next);
    TParAttr par = style.Par;
    par.Style = style.Number;
    // ParagraphProperties writes the style number through NonZero, which drops 0, so style 0 gets
    // its word here.
    if (style.Number == 0) Word("s", 0);
    ParagraphProperties(par);
    ListProperties(par);
    CharProperties(style.Char);
    Delimit();
    Text(style.Name);
    out_ += ";}";
  }
  out_ += '}';
}

// Each list of the text goes as a list of the list table and the override that paragraphs
// name, both by the list's number.
void Writer::ListTables() {
  if (document_.NumberLists.empty()) return;
  out_ += "{\\*\\listtable";
  for (std::size_t i = 0; i < document_.NumberLists.size(); ++i) {
    const std::vector<TWPNumberLevel>& levels = document_.NumberLists[i].Levels;
    out_ += "\n{";
    Word("list");
    // Lists count from 1 here. ListProperties writes a paragraph's NumberList unchanged as \ls, so
    // the list at index 0 answers to \ls1.
    Word("listtemplateid", long(i + 1));
    WordIf(levels.size() == 1, "listsimple");
    for (std::size_t l = 0; l < levels.size(); ++l) ListLevel(levels[l], int(l));
    Word("listid", long(i + 1));
    out_ += '}';
  }
  out_ += "}\n{\\*\\listoverridetable";
  for (std::size_t i = 0; i < document_.NumberLists.size(); ++i) {
    out_ += '{';
    Word("listoverride");
    Word("listid", long(i + 1));
    Word("listoverridecount", 0);
    Word("ls", long(i + 1));
    out_ += '}';
  }
  out_ += '}';
}

// A level's mark: a bullet as its text, a number as the placeholder of its level between
// the texts before and after it.
void Writer::ListLevel(const TWPNumberLevel& level, int index) {
  // RTF's number formats, indexed by the level's kind; the order must follow the kinds, and a kind
  // past the end gets format 0.
  static constexpr int kFormats[] = {23, 0, 4, 3, 2, 1, 255};
  const int format = level.Kind < std::size(kFormats) ? kFormats[level.Kind] : 0;
  const bool numbered = level.Kind != nkBullet && level.Kind != nkNone;
  out_ += '{';
  Word("listlevel");
  Word("levelnfc", format);
  Word("levelnfcn", format);
  Word("leveljc", 0);
  Word("levelfollow", 0);
  Word("levelstartat", level.Start);
  out_ += "{\\leveltext";
  // \leveltext begins with a byte that counts its characters, the number's placeholder included.
  // With ( before and ) after at level 0 the length is 1 + 1 + 1 = 3, the text becomes \'03(\'00)
  // and \levelnumbers gets \'02, the placeholder's position counted from 1. A bullet has no
  // placeholder, and nkNone has the length 0.
  const std::size_t length = level.Kind == nkNone ? 0 : level.TextBefore.size() + (numbered ? 1 + level.TextAfter.size() : 0);
  TextHex(static_cast<unsigned char>(std::min<std::size_t>(length, 255)));
  const bool unicode = !IsSymbolFont(level.Font);
  if (level.Kind != nkNone) Text(level.TextBefore, unicode);
  if (numbered) {
    TextHex(static_cast<unsigned char>(index));
    Text(level.TextAfter, unicode);
  }
  out_ += ";}{\\levelnumbers";
  if (numbered) TextHex(static_cast<unsigned char>(level.TextBefore.size() + 1));
  out_ += ";}";
  if (level.Font != kNoFont) Word("f", level.Font);
  NonZero("fi", level.IndentFirst);
  NonZero("li", level.IndentLeft);
  out_ += '}';
}

// The mark as text, followed by a tab, for readers that know no lists; readers that do
// skip it and draw the mark themselves.
void Writer::ListText(const TParagraph& paragraph, const TWPNumberLevel& level, int number) {
  if (level.Kind == nkNone) return;
  TAttr mark;
  mark.Font = level.Font != kNoFont ? level.Font : paragraph.Attr.DefaultAttr.Font;
  mark.Size = paragraph.Attr.DefaultAttr.Size;
  mark.Color = paragraph.Attr.DefaultAttr.Color;
  out_ += '{';
  Word("listtext");
  Word("pard");
  Word("plain");
  CharProperties(mark);
  Delimit();
  Text(NumberMark(level, number), !IsSymbolFont(mark.Font));
  out_ += "\\tab}";
}

void Writer::PageSetup() {
  const TWPPageSetup& page = document_.Header.Page;
  Word("paperw", page.PageWidth);
  Word("paperh", page.PageHeight);
  Word("margl", page.LeftMargin);
  Word("margr", page.RightMargin);
  Word("margt", page.TopMargin);
  Word("margb", page.BottomMargin);
  WordIf(page.Landscape, "landscape");
  if (page.PageSize != wp_DinA4) Word("kxpagesize", page.PageSize);
  Word("headery", page.MarginHeader);
  Word("footery", page.MarginFooter);
  // The first page's own header and footer count only with the title page switched on.
  WordIf(!document_.FirstPageHeader.IsEmpty() || !document_.FirstPageFooter.IsEmpty(), "titlepg");
  Word("deftab", document_.Header.TabDefault);
  WordIf(document_.Header.RoundTabs, "kxroundtabs");
}

// An empty text leaves no group at all. A field open in the text is closed inside the group,
// because Runs looks for its end mark no further than the same paragraph list.
void Writer::HeaderFooter(std::string_view destination, const TWPParagraphList& text) {
  if (text.IsEmpty()) return;
  out_ += '{';
  Word(destination);
  Paragraphs(text);
  out_ += '}';
}

void Writer::Paragraphs(const TWPParagraphList& text) {
  TWPNumberCounter counter(document_);
  for (const TParagraph* paragraph = text.First(); paragraph; paragraph = paragraph->Next()) {
    const std::optional<TCellDef>& cell = paragraph->Attr.Cell;
    const TParagraph* previous = paragraph->Prev();
    const TParagraph* next = paragraph->Next();
    // A row is a stretch of neighbouring paragraphs with the same table and row and with columns
    // that do not fall; a step back in the column starts a new row even under the same row number.
    // RowDefinition walks by the same rule, and the two must stay in step.
    const bool sameRowAsPrevious = cell && previous && previous->Attr.Cell && previous->Attr.Cell->TableId == cell->TableId &&
                                   previous->Attr.Cell->Row == cell->Row && previous->Attr.Cell->Column <= cell->Column;
    if (cell && !sameRowAsPrevious) RowDefinition(paragraph);
    if (const TWPNumberLevel* level = counter.Next(paragraph->Attr)) ListText(*paragraph, *level, counter.Number());
    ParagraphStart(*paragraph);
    Runs(*paragraph);
    if (!cell) {
      out_ += "\\par\n";
      continue;
    }
    // Paragraphs in columns 0, 0, 1 of one row end with \par, \cell and \cell\row: more of the
    // same cell, the next cell, the end of the row. The line feed after the mark ends the control
    // word and adds nothing to the text.
    const TCellDef* nextCell = next && next->Attr.Cell ? &*next->Attr.Cell : nullptr;
    const bool sameRow = nextCell && nextCell->TableId == cell->TableId && nextCell->Row == cell->Row &&
                         nextCell->Column >= cell->Column;
    if (sameRow && nextCell->Column == cell->Column) out_ += "\\par\n";
    else if (sameRow) out_ += "\\cell\n";
    else out_ += "\\cell\\row\n";
  }
}

// \pard and \plain clear what the previous paragraph left, so properties must follow the word that
// would wipe them: paragraph ones after \pard, character ones after \plain. Runs calls this again
// when a field from an earlier paragraph ends.
void Writer::ParagraphStart(const TParagraph& paragraph) {
  out_ += "\\pard";
  ParagraphProperties(paragraph.Attr);
  out_ += "\\plain";
  ListProperties(paragraph.Attr);
  CharProperties(paragraph.Attr.DefaultAttr);
  Delimit();
}

void Writer::RowDefinition(const TParagraph* firstOfRow) {
  const TCellDef& row = *firstOfRow->Attr.Cell;
  out_ += "\\trowd";
  const TWPTable* table = document_.Table(row.TableId);
  const TParagraph* previous = firstOfRow->Prev();
  // The table's name and parameters go out once, with its first row; \* lets readers that do not
  // know the group skip it whole.
  const bool firstRow = !(previous && previous->Attr.Cell && previous->Attr.Cell->TableId == row.TableId);
  if (table && firstRow && (!table->Name.empty() || table->Params[0] || table->Params[1] || table->Params[2])) {
    out_ += "{\\*\\kxtable";
    for (const int param : table->Params) Word("kxtp", param);
    Delimit();
    Text(table->Name);
    out_ += '}';
  }
  if (table) {
    NonZero("trleft", table->IndentLeft);
    NonZero("kxtrright", table->IndentRight);
  }
  WordIf(row.KeepRow, "trkeep");
  int column = -1;
  // Defines cells, not paragraphs: columns 0, 0, 1 give two \cellx, matching the two \cell marks
  // that Paragraphs writes. Starting from -1 lets column 0 through, and the cell's first paragraph
  // supplies its border and vertical alignment.
  for (const TParagraph* p = firstOfRow; p && p->Attr.Cell && p->Attr.Cell->TableId == row.TableId &&
                                        p->Attr.Cell->Row == row.Row && p->Attr.Cell->Column >= column;
       p = p->Next()) {
    if (p->Attr.Cell->Column == column) continue;
    column = p->Attr.Cell->Column;
    Border(p->Attr.Cell->Border, true);
    WordIf(p->Attr.Has(paprVertCenter), "clvertalc");
    WordIf(p->Attr.Has(paprVertBottom), "clvertalb");
    // \cellx closes the cell's definition, so its borders and alignment have to stand before it.
    Word("cellx", p->Attr.Cell->CellX);
  }
}

// The sides share one line style, repeated after each side word because RTF applies it to the side
// named last. Cells use the same words with cl in front, \clbrdrt for \brdrt, and have no line
// between paragraphs.
void Writer::Border(const TBorder& border, bool forCell) {
  static constexpr std::pair<TBorderSide, std::string_view> kSides[] = {
      {bsTop, "brdrt"}, {bsLeft, "brdrl"}, {bsBottom, "brdrb"}, {bsRight, "brdrr"}};
  for (const auto& [side, word] : kSides) {
    if (!(border.Sides & side)) continue;
    if (forCell) out_ += "\\cl";
    else out_ += '\\';
    out_ += word;
    BorderLine(border);
  }
  if (!forCell && (border.Flags & bfBetween)) {
    Word("brdrbtw");
    BorderLine(border);
  }
}

void Writer::BorderLine(const TBorder& border) {
  WordIf(!(border.Flags & (bfDouble | bfDotted | bfThin)), "brdrs");
  WordIf(border.Flags & bfDouble, "brdrdb");
  WordIf(border.Flags & bfDotted, "brdrdot");
  WordIf(border.Flags & bfThin, "brdrhair");
  // The model's 0 stands for the default line; RTF's \brdrw0 would be a line of no width.
  Word("brdrw", border.Width > 0 ? border.Width : kDefaultBorderWidth);
  NonZero("brdrcf", border.Color);
  NonZero("brsp", border.Spacing * 20);
}

void Writer::ParagraphProperties(const TParAttr& attr) {
  if (attr.Cell) Word("intbl");
  NonZero("s", attr.Style);
  if (attr.Alignment != paLeft && attr.Alignment < std::size(kAlignments)) Word(kAlignments[attr.Alignment]);
  NonZero("fi", attr.IndentFirst);
  NonZero("li", attr.IndentLeft);
  NonZero("ri", attr.IndentRight);
  NonZero("sb", attr.SpaceBefore);
  NonZero("sa", attr.SpaceAfter);
  if (attr.LineSpacing != 0) {
    Word("sl", attr.LineSpacing);
    // Tells the reader how to take \sl: 1 makes it a multiple of single line spacing, 0 a height.
    Word("slmult", attr.Has(paprMultSpacing) ? 1 : 0);
  }
  WordIf(attr.Has(paprKeepN), "keepn");
  WordIf(attr.Has(paprKeep), "keep");
  WordIf(attr.Has(paprNewPage), "pagebb");
  NonZero("outlinelevel", attr.OutlineLevel);
  NonZero("cbpat", attr.Color);
  // \shading counts hundredths of a percent, so 25 becomes 2500.
  NonZero("shading", attr.Shading * 100);
  Border(attr.Border, false);
  NonZero("kxtag", attr.Tag);
  if (attr.Font != kNoFont) Word("kxparfont", attr.Font);
  const std::vector<TTabStop>& tabs = document_.Header.Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // Tabs holds a bit for each slot of the document's tab table. The kind goes before the
    // position, because it applies to the \tx after it.
    if (!attr.Tabs.test(i)) continue;
    if (tabs[i].Kind != tkLeft && tabs[i].Kind < std::size(kTabKinds)) Word(kTabKinds[tabs[i].Kind]);
    Word("tx", tabs[i].Pos);
  }
}

// A paragraph's list after "\\plain": some readers take "\\plain" to end the list as well.
void Writer::ListProperties(const TParAttr& attr) {
  // A list or level that the document does not have gets no \ls, which would point at no entry of
  // the override table.
  if (!document_.NumberLevel(attr.NumberList, attr.NumberLevel)) return;
  Word("ls", attr.NumberList);
  NonZero("ilvl", attr.NumberLevel);
}

void Writer::CharProperties(const TAttr& attr) {
  if (attr.Font != kNoFont) Word("f", attr.Font);
  // Size is in half points like \fs: 24 is 12-point text.
  NonZero("fs", attr.Size);
  NonZero("cf", attr.Color);
  NonZero("cb", attr.BGColor);
  WordIf(attr.Has(afsBold), "b");
  WordIf(attr.Has(afsItalic), "i");
  WordIf(attr.Has(afsUnderline), "ul");
  WordIf(attr.Has(afsStrikeOut), "strike");
  WordIf(attr.Has(afsSuper), "super");
  WordIf(attr.Has(afsSub), "sub");
  WordIf(attr.Has(afsHidden), "v");
  WordIf(attr.Has(afsProtected), "protect");
}

// Characters of equal attributes go into one group; objects and field marks are groups of
// their own. A field whose end mark stands in a later paragraph holds the paragraphs up to it;
// one without an end mark is closed at the paragraph's end.
void Writer::Runs(const TParagraph& paragraph) {
  for (int l = 0; l < paragraph.LineCount(); ++l) {
    const TLine& line = *paragraph.Line(l);
    int start = 0;
    while (start < line.Length()) {
      const TAttr& attr = line.AttrAt(start);
      // Field marks are tested first and never reach the text. A start mark inside an open field
      // and an end mark without one are passed over, so the braces stay balanced.
      if (attr.Has(afsIsInsertpoint)) {
        if (line.CharAt(start) == kFieldEndChar) {
          if (inField_) {
            // Closes the inner group, \fldrslt and \field, the three that FieldStart left open.
            out_ += "}}}";
            // The paragraph ends outside the field, where the properties of the one the field
            // started in would otherwise hold.
            if (fieldParagraph_ != &paragraph) ParagraphStart(paragraph);
          }
          inField_ = false;
        } else if (!inField_) {
          FieldStart(attr, paragraph);
        }
        ++start;
        continue;
      }
      if (attr.Has(afsIsFootnote)) {
        if (const AnsiString* footnote = document_.Footnote(attr.ObjRef)) Footnote(attr, *footnote);
        ++start;
        continue;
      }
      if (attr.Has(afsIsObject)) {
        if (const TWPObject* object = document_.Object(attr.ObjRef)) {
          out_ += '{';
          CharProperties(attr);
          Picture(*object);
          out_ += '}';
        }
        ++start;
        continue;
      }
      // The character here has none of the three special flags. The comparison has to cover the
      // flags, so that the run stops before a mark or an object.
      int end = start + 1;
      while (end < line.Length() && line.AttrAt(end) == attr) ++end;
      Run(line, start, end);
      start = end;
    }
  }
  // The groups stay open over the paragraph mark, and the next call of Runs finds inField_ still
  // set.
  if (inField_ && FieldGoesOnAfter(paragraph)) return;
  if (inField_) out_ += "}}}";
  inField_ = false;
}

// Looks through the following paragraphs of the same text for an end mark with the open field's
// number; another field's end mark does not count. The last paragraph of a text always gets false,
// so no field stays open past it.
bool Writer::FieldGoesOnAfter(const TParagraph& paragraph) const {
  for (const TParagraph* next = paragraph.Next(); next; next = next->Next())
    for (int l = 0; l < next->LineCount(); ++l) {
      const TLine& line = *next->Line(l);
      for (int i = 0; i < line.Length(); ++i)
        if (line.AttrAt(i).Has(afsIsInsertpoint) && line.CharAt(i) == kFieldEndChar && line.AttrAt(i).ObjRef == fieldRef_)
          return true;
    }
  return false;
}

void Writer::Run(const TLine& line, int start, int end) {
  out_ += '{';
  CharProperties(line.AttrAt(start));
  Delimit();
  Text(std::string_view(line.Text()).substr(std::size_t(start), std::size_t(end - start)));
  out_ += '}';
}

void Writer::FieldStart(const TAttr& attr, const TParagraph& paragraph) {
  fieldRef_ = attr.ObjRef;
  fieldParagraph_ = &paragraph;
  const TWPField* field = document_.Field(attr.ObjRef);
  out_ += "{\\field{\\*\\fldinst{";
  if (!field || field->Instruction.empty()) {
    out_ += "MERGEFIELD ";
    if (field) Text(field->Name);
  } else {
    Text(field->Instruction);
  }
  out_ += "}}{\\fldrslt{";
  TAttr shown = attr;
  // The result takes the look of the start mark but not its hidden flag, for which CharProperties
  // would write \v and hide the field's text.
  shown.Exclude(afsHidden);
  shown.Exclude(afsIsInsertpoint);
  shown.ObjRef = 0;
  CharProperties(shown);
  Delimit();
  inField_ = true;
}

// The mark is written twice: \chftn in the text with the mark's own look, and raised at the head
// of the note. CR LF is cut out before Text sees it, as Text would turn it into \'0d\line; two
// lines one and two come out as one\par two, with no \par after the last.
void Writer::Footnote(const TAttr& mark, std::string_view text) {
  out_ += '{';
  TAttr shown = mark;
  shown.ObjRef = 0;
  CharProperties(shown);
  out_ += "\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} ";
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n")) {
    Text(text.substr(0, end));
    out_ += "\\par ";
    text.remove_prefix(end + 2);
  }
  Text(text);
  out_ += '}';
}

void Writer::Picture(const TWPObject& object) {
  out_ += "{\\pict";
  if (object.Tag != 0) Word("kxobjtag", object.Tag);
  if (!object.Name.empty()) {
    out_ += "{\\*\\kxobjname ";
    Text(object.Name);
    out_ += '}';
  }
  if (!object.StreamName.empty()) {
    out_ += "{\\*\\kxstreamname ";
    Text(object.StreamName);
    out_ += '}';
  }
  if (object.Format == "wmf") Word("wmetafile", object.MetafileMode);
  else if (object.Format == "dib") Word("dibitmap0");
  else if (object.Format == "bmp") Word("wbitmap0");
  else Word(object.Format + "blip");
  Word("picw", object.PixelWidth);
  Word("pich", object.PixelHeight);
  Word("picwgoal", object.ContentWidth);
  Word("pichgoal", object.ContentHeight);
  // Other readers take the scale; the exact size in twips comes back from our own words.
  if (object.ContentWidth > 0 && object.Width != object.ContentWidth) {
    // A width of 1000 over a content width of 3000 gives \picscalex33, the fraction lost, while
    // \kxwidth1000 keeps the exact value. The condition above also keeps a zero out of the
    // division.
    Word("picscalex", long(object.Width) * 100 / object.ContentWidth);
    Word("kxwidth", object.Width);
  }
  if (object.ContentHeight > 0 && object.Height != object.ContentHeight) {
    Word("picscaley", long(object.Height) * 100 / object.ContentHeight);
    Word("kxheight", object.Height);
  }
  // The line feed ends the last control word; without it the first hex digits could be read as
  // part of its number.
  out_ += '\n';
  // Lines of 128 hex digits.
  const std::size_t start = out_.size();
  const std::size_t size = object.Data.size();
  // The exact size is set in advance and filled through a pointer, so this sum must match the
  // loop: 130 bytes give 260 digits and 2 line feeds, 262 in all.
  out_.resize(start + size * 2 + size / 64);
  char* at = out_.data() + start;
  for (std::size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(object.Data[i]);
    *at++ = kHex[byte >> 4];
    *at++ = kHex[byte & 15];
    if ((i + 1) % 64 == 0) *at++ = '\n';
  }
  out_ += '}';
}

}  // namespace

AnsiString WriteDocument(const TWPDocument& document) { return Writer(document).Write(); }

}  // namespace rtf
