/*
 * Builds a Qt text document that shows a document model. FillQTextDocument walks the body once in
 * order, giving an ordinary paragraph one block and gathering the paragraphs of a table into its
 * cells. For a paragraph the order is block format, then list, then text, since setting a block
 * format would take the block out of its list. Attributes become visible formatting and are also
 * carried whole as format properties, including what Qt cannot show. TViewLists and
 * TViewCharFormats hold state shared by the paragraphs of one fill. The public functions differ in
 * how they empty the view first.
 */
#include "WPQtDocument.h"

#include "WPParagraphFrames.h"
#include "WPQtFormats.h"
#include "WPSymbolText.h"

#include "platform/wp/model/WPDocument.h"

#include "platform/rtl/text/Cp1250.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace wp {

namespace view {

namespace {

// Hidden characters stay in the view at this size, so they keep their positions but take almost no
// room.
constexpr double kHiddenPointSize = 0.1;

QString ViewText(const AnsiString& text) { return QString::fromStdU16String(cp1250::ToUtf16(text)); }

// The view's bullet nearest to the level's mark: a circle for "o", a square for the square of
// a symbol font, else a disc.
QTextListFormat::Style BulletStyle(const TWPDocument& document, const TWPNumberLevel& level) {
  // The circle is decided by the text alone, whatever the font. An "n" is a square just in a
  // symbol font; in an ordinary font it becomes a disc.
  if (level.TextBefore == "o") return QTextListFormat::ListCircle;
  const bool symbols = level.Font != kNoFont && document.Header.Font(level.Font).Charset == kSymbolCharset;
  if (symbols && (level.TextBefore == "\xA7" || level.TextBefore == "n")) return QTextListFormat::ListSquare;
  return QTextListFormat::ListDisc;
}

// Mixes the parts of a paragraph's attribute that no property of the view shows.
int CarriedParKey(const TParAttr& attr) {
  std::uint32_t key = 2166136261u;
  // A multiply-and-xor hash in the manner of FNV, so the order of the calls matters. Different
  // keys prove different attributes, but equal keys do not prove equal ones.
  const auto mix = [&key](std::int64_t value) { key = (key ^ std::uint32_t(value)) * 16777619u; };
  mix(attr.Props);
  mix(attr.Font);
  mix(attr.OutlineLevel);
  mix(attr.NumberList);
  mix(attr.NumberLevel);
  // A paragraph outside a table has no cell and mixes nothing here.
  if (attr.Cell) {
    mix(attr.Cell->TableId);
    mix(attr.Cell->Row);
    mix(attr.Cell->Column);
    mix(attr.Cell->CellX);
  }
  return int(key);
}

QRgb RgbOf(const TTextHeader& header, int number) {
  const TWPColor rgb = header.NrToColor(number);
  // Red lies in the highest of the three bytes: 0x336699 gives 0x33, 0x66 and 0x99. The result is
  // opaque.
  return qRgb(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

QColor ColorOf(const TTextHeader& header, int number) { return QColor(RgbOf(header, number)); }

// The paragraph's border with its colour, and its shading when it shows.
TShownFrame ShownFrame(const TWPDocument& document, const TParAttr& attr) {
  TShownFrame frame;
  frame.Border = attr.Border;
  frame.LineColor = RgbOf(document.Header, attr.Border.Color);
  const QRgb white = qRgb(255, 255, 255);
  // Colour number 0 means no shading. A share of 0 percent comes back as white, so the next line
  // treats it as not shaded as well.
  if (attr.Color) frame.Shade = ShadedColor(RgbOf(document.Header, attr.Color), attr.Shading);
  frame.Shaded = attr.Color && frame.Shade != white;
  return frame;
}

}  // namespace

QTextBlockFormat BlockFormat(const TWPDocument& document, const TParAttr& attr) {
  QTextBlockFormat format;
  static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
  // The mask keeps the index inside the four entries.
  format.setAlignment(kAlignments[attr.Alignment & 3]);
  format.setLeftMargin(attr.IndentLeft / kTwipsPerPixel);
  format.setRightMargin(attr.IndentRight / kTwipsPerPixel);
  // The mark of a list paragraph hangs left of its text, where the paragraph's first line
  // starts; the text stands at the left indent, as behind the mark's tab.
  const bool hangingMark = document.NumberLevel(attr.NumberList, attr.NumberLevel) && attr.IndentFirst < 0;
  format.setTextIndent(hangingMark ? 0 : attr.IndentFirst / kTwipsPerPixel);
  format.setTopMargin(attr.SpaceBefore / kTwipsPerPixel);
  format.setBottomMargin(attr.SpaceAfter / kTwipsPerPixel);
  // Multiple spacing counts 240 as a single line, so 360 becomes 150 percent. Otherwise the sign
  // chooses: a positive value is a minimum height, a negative one an exact height of its absolute
  // value. Zero leaves the view's own line height.
  if (attr.LineSpacing != 0) {
    if (attr.Has(paprMultSpacing))
      format.setLineHeight(attr.LineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (attr.LineSpacing > 0)
      format.setLineHeight(attr.LineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
    else
      format.setLineHeight(-attr.LineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
  }
  const TShownFrame frame = ShownFrame(document, attr);
  if (frame.Shaded) format.setBackground(QColor(frame.Shade));
  // A block without this property belongs to no box. The frame is stored even when just shading
  // shows, because paragraphs are joined by comparing whole frames.
  if (frame.Shaded || frame.HasLines()) format.setProperty(kFrameProperty, QVariant::fromValue(frame));
  if (attr.Has(paprNewPage)) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  format.setProperty(kTagProperty, attr.Tag);
  format.setProperty(kParStyleProperty, attr.Style);
  // These flags are set just when they are on; a missing property means off.
  if (attr.Has(paprKeep)) format.setProperty(kKeepProperty, true);
  if (attr.Has(paprKeepN)) format.setProperty(kKeepNextProperty, true);
  if (attr.Cell && attr.Cell->KeepRow) format.setProperty(kKeepRowProperty, true);
  QList<QTextOption::Tab> tabs;
  const std::vector<TTabStop>& table = document.Header.Tabs();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The paragraph's tabs are a set of indexes into the header's shared table, so bit i selects
    // table[i].
    if (!attr.Tabs.test(i)) continue;
    static constexpr QTextOption::TabType kKinds[] = {QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab,
                                                      QTextOption::DelimiterTab};
    tabs.append(QTextOption::Tab(table[i].Pos / kTwipsPerPixel, kKinds[table[i].Kind & 3],
                                 table[i].Kind == tkDecimal ? QChar(document.Header.DecimalTabChar) : QChar()));
  }
  format.setTabPositions(tabs);
  // The whole attribute travels with the block, together with the generation of the document it
  // came from, because its numbers for fonts, colours and tabs refer to that document's tables.
  format.setProperty(kCarriedParProperty, QVariant::fromValue(TCarriedPar{document.Generation(), attr}));
  // Paragraphs that look alike but differ in, say, outline level get formats with different keys.
  format.setProperty(kCarriedParKeyProperty, CarriedParKey(attr));
  return format;
}

QTextCharFormat CharFormat(const TWPDocument& document, const TAttr& attr, bool showHidden) {
  QTextCharFormat format;
  // Without a font number or a font name no family is set, and the view's default font applies.
  if (attr.Font != kNoFont && !document.Header.Font(attr.Font).Name.empty())
    format.setFontFamilies({QString::fromStdU16String(cp1250::ToUtf16(document.Header.Font(attr.Font).Name))});
  // Sizes are in half points: 24 gives 12 points. Zero leaves the default size.
  if (attr.Size) format.setFontPointSize(attr.Size / 2.0);
  format.setFontWeight(attr.Has(afsBold) ? QFont::Bold : QFont::Normal);
  format.setFontItalic(attr.Has(afsItalic));
  format.setFontUnderline(attr.Has(afsUnderline));
  format.setFontStrikeOut(attr.Has(afsStrikeOut));
  if (attr.Has(afsSuper)) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  // Set after superscript, so subscript wins when an attribute has both.
  if (attr.Has(afsSub)) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (attr.Color) format.setForeground(ColorOf(document.Header, attr.Color));
  if (attr.BGColor) format.setBackground(ColorOf(document.Header, attr.BGColor));
  // Has to follow the size and colour above, because it overrides them. Shown hidden text is grey
  // at its normal size; otherwise it is tiny and transparent.
  if (attr.Has(afsHidden)) {
    if (showHidden) {
      format.setForeground(Qt::gray);
    } else {
      format.setFontPointSize(kHiddenPointSize);
      format.setForeground(Qt::transparent);
    }
  }
  format.setProperty(kStyleProperty, qulonglong(attr.Style));
  format.setProperty(kObjRefProperty, attr.ObjRef);
  format.setProperty(kCarriedCharProperty, QVariant::fromValue(TCarriedChar{document.Generation(), attr}));
  return format;
}

QTextListFormat ListFormat(const TWPDocument& document, int list, int level) {
  QTextListFormat format;
  // The paragraph's own margins already place the text; Qt's list indent would be added to them.
  format.setIndent(0);
  // Set before the early return, so a level that shows no mark still carries its list and level.
  format.setProperty(kCarriedListProperty, QVariant::fromValue(TCarriedList{document.Generation(), list, std::uint8_t(level)}));
  const TWPNumberLevel* shown = document.NumberLevel(list, level);
  if (!shown || shown->Kind == nkNone) return format;
  static constexpr QTextListFormat::Style kNumberings[] = {
      QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha,
      QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
  // For a bullet TextBefore is the mark itself, so it must not become a number prefix as well.
  if (shown->Kind == nkBullet) {
    format.setStyle(BulletStyle(document, *shown));
    return format;
  }
  // A kind beyond the table is shown as decimal numbers.
  format.setStyle(shown->Kind < std::size(kNumberings) ? kNumberings[shown->Kind] : QTextListFormat::ListDecimal);
  format.setNumberPrefix(ViewText(shown->TextBefore));
  format.setNumberSuffix(ViewText(shown->TextAfter));
  return format;
}

}  // namespace view

namespace {

using view::BlockFormat;
using view::CharFormat;
using view::kTwipsPerPixel;

// The view's lists of the paragraphs, made as the paragraphs come: each run of a list's
// level is one list of the view, which counts its paragraphs from one.
class TViewLists {
 public:
  explicit TViewLists(const TWPDocument& document) : document_(document), counter_(document) {}

  void Join(QTextCursor& cursor, const TParAttr& attr) {
    // Join is called for paragraphs without a list too, in document order, so the counter sees the
    // whole sequence; it answers false when the paragraph takes no part in a list.
    if (!counter_.Next(attr)) return;
    QTextList*& list = lists_[{attr.NumberList, attr.NumberLevel}];
    // Creating the list also puts the cursor's block into it. The new list replaces the old
    // pointer in the map, so later paragraphs of this level join the new run.
    if (!list || counter_.StartsRun()) list = cursor.createList(view::ListFormat(document_, attr.NumberList, attr.NumberLevel));
    else list->add(cursor.block());
  }

 private:
  const TWPDocument& document_;
  TWPNumberCounter counter_;
  // The pointers are not owned here; the lists belong to the view's document.
  std::map<std::pair<int, int>, QTextList*> lists_;
};

// The character formats of one text's view, each made once: the runs of characters with the
// same attributes share it.
class TViewCharFormats {
 public:
  TViewCharFormats(const TWPDocument& document, bool showHidden) : document_(document), showHidden_(showHidden) {}

  const QTextCharFormat& For(const TAttr& attr) {
    // The key has to cover what CharFormat reads from the attribute. A part left out would let two
    // different attributes share the format made for the first.
    const auto key = std::make_tuple(attr.Style, attr.ObjRef, attr.Color, attr.BGColor, attr.Font, attr.Size);
    auto found = formats_.find(key);
    if (found == formats_.end()) found = formats_.emplace(key, CharFormat(document_, attr, showHidden_)).first;
    // The reference stays valid while further formats are added, since a std::map does not move
    // its entries.
    return found->second;
  }

 private:
  const TWPDocument& document_;
  const bool showHidden_;
  std::map<std::tuple<TWrtStyle, std::int32_t, std::uint8_t, std::uint8_t, std::uint8_t, std::int16_t>, QTextCharFormat>
      formats_;
};

void InsertObject(const TWPDocument& document, QTextCursor& cursor, const TAttr& attr, const QTextCharFormat& base) {
  const TWPObject* object = document.Object(attr.ObjRef);
  // The bytes are wrapped without a copy, which is enough because the image is decoded within this
  // statement.
  const QImage image = object ? QImage::fromData(QByteArray::fromRawData(object->Data.data(), qsizetype(object->Data.size())))
                              : QImage();
  const QString name = QStringLiteral("wpobject:%1").arg(attr.ObjRef);
  // The resource is registered before the image that names it is inserted, so the layout can find
  // it. Object 3 is named wpobject:3.
  cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat format;
  format.merge(base);
  format.setName(name);
  if (object) {
    format.setWidth(object->Width / kTwipsPerPixel);
    format.setHeight(object->Height / kTwipsPerPixel);
  }
  // A missing object still inserts an image, so its character keeps a position in the view.
  cursor.insertImage(format);
}

void InsertParagraphText(const TWPDocument& document, QTextCursor& cursor, const TParagraph& paragraph,
                         TViewCharFormats& formats) {
  // An empty paragraph shows its own attribute at the caret.
  cursor.setBlockCharFormat(formats.For(paragraph.Attr.DefaultAttr));
  for (int l = 0; l < paragraph.LineCount(); ++l) {
    const TLine& line = *paragraph.Line(l);
    int start = 0;
    // Cuts the line into runs of equal attributes: two plain characters and then three bold ones
    // give the ranges 0 to 2 and 2 to 5. An object is a step of its own with one character.
    while (start < line.Length()) {
      const TAttr& attr = line.AttrAt(start);
      const QTextCharFormat& format = formats.For(attr);
      if (attr.Has(afsIsObject)) {
        InsertObject(document, cursor, attr, format);
        ++start;
        continue;
      }
      int end = start + 1;
      while (end < line.Length() && line.AttrAt(end) == attr) ++end;
      const std::string_view run = std::string_view(line.Text()).substr(std::size_t(start), std::size_t(end - start));
      QString text = view::IsSymbolFont(document.Header, attr.Font) ? view::SymbolFontViewText(run)
                                                                   : QString::fromStdU16String(cp1250::ToUtf16(run));
      // The marks are swapped one for one with characters of no width, so they vanish from sight
      // while the positions stay the same. The attribute is checked first, so the same characters
      // in ordinary text are left alone.
      if (attr.Has(afsIsInsertpoint)) {
        text.replace(QChar(kFieldEndChar), QChar(view::kZeroWidthSpace));
        text.replace(QChar(kOtherFieldStartChar), QChar(view::kZeroWidthJoiner));
      }
      // insertText would start a new block at a line feed; the line separator breaks the line
      // inside the paragraph.
      text.replace(QChar('\n'), QChar::LineSeparator);
      cursor.insertText(text, format);
      start = end;
    }
  }
}

// The paragraphs of one table, from the first; answers the paragraph after it.
const TParagraph* InsertTable(const TWPDocument& document, QTextCursor& cursor, const TParagraph* first,
                             TViewCharFormats& formats, TViewLists& lists) {
  // The first paragraph must have a cell, which the caller checks.
  const int id = first->Attr.Cell->TableId;
  std::vector<std::vector<std::vector<const TParagraph*>>> rows;
  int lastRow = -1;
  int lastColumn = -1;
  const TParagraph* p = first;
  for (; p && p->Attr.Cell && p->Attr.Cell->TableId == id; p = p->Next()) {
    const TCellDef& cell = *p->Attr.Cell;
    // A new row starts when the row number changes or the column goes back. Paragraphs at (0,0),
    // (0,0), (0,1) and (1,0) give a row of two cells, the first with two paragraphs, and a row of
    // one cell.
    if (rows.empty() || cell.Row != lastRow || cell.Column < lastColumn) rows.emplace_back();
    // A fresh row always opens a cell, even if its column equals that of the paragraph before.
    if (rows.back().empty() || cell.Column != lastColumn) rows.back().emplace_back();
    rows.back().back().push_back(p);
    lastRow = cell.Row;
    lastColumn = cell.Column;
  }
  std::size_t columns = 1;
  for (const auto& row : rows) columns = std::max(columns, row.size());
  QTextTableFormat format;
  format.setCellPadding(2);
  format.setBorder(1);
  if (const TWPTable* table = document.Table(id)) format.setLeftMargin(table->IndentLeft / kTwipsPerPixel);
  // Column widths from the cell edges of the widest row.
  const auto widest = std::ranges::max_element(rows, {}, [](const auto& row) { return row.size(); });
  QList<QTextLength> widths;
  int left = 0;
  for (const auto& cell : *widest) {
    // CellX is a right edge, so a width is its distance from the edge before: edges at 1500 and
    // 4000 give 1500 and 2500 twips. An edge that does not advance leaves the width to the layout.
    const int right = cell.front()->Attr.Cell->CellX;
    widths.append(right > left ? QTextLength(QTextLength::FixedLength, (right - left) / kTwipsPerPixel)
                               : QTextLength(QTextLength::VariableLength, 0));
    left = std::max(left, right);
  }
  format.setColumnWidthConstraints(widths);
  QTextTable* table = cursor.insertTable(int(rows.size()), int(columns), format);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A row of fewer cells ends in one cell over the rest of the columns.
    if (rows[r].size() < columns)
      table->mergeCells(int(r), int(rows[r].size()) - 1, 1, int(columns - rows[r].size()) + 1);
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      QTextCursor inCell = table->cellAt(int(r), int(c)).firstCursorPosition();
      bool firstBlock = true;
      for (const TParagraph* paragraph : rows[r][c]) {
        // A new cell already holds one empty block, which the first paragraph takes.
        if (!firstBlock) inCell.insertBlock();
        inCell.setBlockFormat(BlockFormat(document, paragraph->Attr));
        lists.Join(inCell, paragraph->Attr);
        InsertParagraphText(document, inCell, *paragraph, formats);
        firstBlock = false;
      }
    }
  }
  // Leaves the table for the block behind it, where the caller goes on.
  cursor.movePosition(QTextCursor::End);
  return p;
}

// Marks an empty block that Qt needs beside a table and that stands for no paragraph of the model.
// The fresh format also drops whatever the block had before.
void MarkTableFiller(QTextCursor& cursor) {
  QTextBlockFormat filler;
  filler.setProperty(view::kTableFillerProperty, true);
  cursor.setBlockFormat(filler);
}

// Fills a view that holds one empty block.
void FillQTextDocument(const TWPDocument& document, QTextDocument& view, bool showHidden, TShapedGlyphs glyphs) {
  view.setProperty(view::kShowHiddenProperty, showHidden);
  QTextCursor cursor(&view);
  // One edit for the whole text: the view's layout then runs once at its end instead of after
  // every piece of text.
  cursor.beginEditBlock();
  // Whether the cursor stands in a block the view made and no paragraph took yet.
  bool free = true;
  TViewLists lists(document);
  TViewCharFormats formats(document, showHidden);
  for (const TParagraph* paragraph = document.Body.First(); paragraph;) {
    if (paragraph->Attr.Cell) {
      // A table needs a block before it. If a paragraph has just filled one, that serves; an
      // unused one, as at the start or between two tables, is marked as filler.
      if (free) MarkTableFiller(cursor);
      paragraph = InsertTable(document, cursor, paragraph, formats, lists);
      // The view keeps a block after every table; the next paragraph takes it.
      free = true;
      continue;
    }
    if (!free) cursor.insertBlock();
    free = false;
    // A block from insertBlock starts with the format of the one before, list included; this
    // replaces it entirely.
    cursor.setBlockFormat(BlockFormat(document, paragraph->Attr));
    lists.Join(cursor, paragraph->Attr);
    InsertParagraphText(document, cursor, *paragraph, formats);
    paragraph = paragraph->Next();
  }
  // When the text ends in a table, the block behind it stays unused. An empty body has no last
  // paragraph and keeps its block unmarked.
  if (free && document.Body.Last() && document.Body.Last()->Attr.Cell) MarkTableFiller(cursor);
  // Needs the finished sequence of blocks, because the last paragraph of a box is known by the
  // block after it.
  KeepFrameSpace(view);
  // The blocks are all there and none is laid out yet: the layout runs when the edit ends.
  if (glyphs == TShapedGlyphs::Kept)
    for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) block.layout()->setCacheEnabled(true);
  cursor.endEditBlock();
}

}  // namespace

void ToQTextDocument(const TWPDocument& document, QTextDocument& view, bool showHidden, TShapedGlyphs glyphs) {
  // Leaves the one empty block that the fill expects, and drops the view's undo history.
  view.clear();
  FillQTextDocument(document, view, showHidden, glyphs);
}

void ReplaceQTextDocument(const TWPDocument& document, QTextDocument& view, bool showHidden) {
  QTextCursor all(&view);
  // The outer edit joins removal and refill into one undo step; the edit inside FillQTextDocument
  // nests in it, so the layout waits for the outer end.
  all.beginEditBlock();
  all.select(QTextCursor::Document);
  // Removing the text, unlike clear(), keeps the undo history and also leaves one empty block.
  all.removeSelectedText();
  FillQTextDocument(document, view, showHidden, TShapedGlyphs::Dropped);
  all.endEditBlock();
}

}  // namespace wp
