#include "WPQtDocument.h"

#include "WPParagraphFrames.h"
#include "WPQtFormats.h"
#include "WPSymbolText.h"

#include "platform/wp/model/WPDocument.h"

#include "platform/rtl/text/Cp1250.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace wp {

namespace {

using view::kTwipsPerPixel;

TWPColor ViewRgbOf(const QColor& color) { return TWPColor(color.red() << 16 | color.green() << 8 | color.blue()); }

// The model's value a format carries, when it was made of this very document: the numbers of
// fonts, colours and tab stops of another document mean other entries.
template <typename Carried>
std::optional<Carried> CarriedOf(const QTextFormat& format, int property, const TWPDocument& document) {
  const QVariant value = format.property(property);
  if (value.metaType() != QMetaType::fromType<Carried>()) return std::nullopt;
  Carried carried = value.value<Carried>();
  if (carried.Generation != document.Generation()) return std::nullopt;
  return carried;
}

// The style bits the view gives a character: the model's bits it carries, with what it
// draws (bold, italic, ...) as drawn.
TWrtStyle ViewStyleBits(const QTextCharFormat& format) {
  const bool carriesBits = format.hasProperty(kStyleProperty);
  TAttr attr;
  if (carriesBits) attr.Style = TWrtStyle(format.property(kStyleProperty).toULongLong());
  const auto set = [&](bool on, TOneWrtStyle bit) {
    if (on) attr.Include(bit);
    else if (!carriesBits) attr.Exclude(bit);
  };
  set(format.fontWeight() >= QFont::Bold, afsBold);
  set(format.fontItalic(), afsItalic);
  set(format.fontUnderline(), afsUnderline);
  set(format.fontStrikeOut(), afsStrikeOut);
  set(format.verticalAlignment() == QTextCharFormat::AlignSuperScript, afsSuper);
  set(format.verticalAlignment() == QTextCharFormat::AlignSubScript, afsSub);
  return attr.Style;
}

// The families Qt names for a text without a font of its own ("Sans Serif" on Linux); no text
// chose them, so they are no font of the text.
bool IsViewDefaultFamily(const QString& family) {
  return family == QLatin1String("Sans Serif") || family == QLatin1String("Serif") ||
         family == QLatin1String("Monospace") || family == QLatin1String("Sans");
}

std::uint8_t ViewFontOf(const QTextCharFormat& format, TWPDocument& document) {
  const QStringList families = format.fontFamilies().toStringList();
  if (families.isEmpty()) return kNoFont;
  const AnsiString name = cp1250::FromUtf16(families.front().toStdU16String());
  const int found = document.Header.FindFont(name);
  if (found >= 0) return std::uint8_t(found);
  if (IsViewDefaultFamily(families.front())) return kNoFont;
  const std::uint8_t charset = view::IsSymbolFontName(name.c_str()) ? kSymbolCharset : kCentralEuropeanCharset;
  return std::uint8_t(document.Header.AddFont({name, ffNil, charset}));
}

// Hidden characters are drawn tiny and transparent while hidden text is not shown, grey while
// it is: their size and colour in the view are not theirs.
bool SizeDrawn(const TAttr& attr, bool showHidden) { return showHidden || !attr.Has(afsHidden); }
bool ColorDrawn(const TAttr& attr) { return !attr.Has(afsHidden); }

// A character's attribute: what the view changed taken from the view, the rest as the model
// had it. A character the view made up (pasted from elsewhere) takes all from the view.
TAttr ReadCharAttr(const QTextCharFormat& format, TWPDocument& document, bool showHidden) {
  const std::optional<view::TCarriedChar> carried = CarriedOf<view::TCarriedChar>(format, view::kCarriedCharProperty, document);
  const QTextCharFormat expected = carried ? view::CharFormat(document, carried->Attr, showHidden) : QTextCharFormat();
  const TAttr before = carried ? carried->Attr : TAttr();
  TAttr attr = before;
  const bool all = !carried;
  if (format.hasProperty(kObjRefProperty)) attr.ObjRef = format.property(kObjRefProperty).toInt();
  const TWrtStyle bits = ViewStyleBits(format);
  if (all || bits != ViewStyleBits(expected)) attr.Style = bits;
  if (all || format.fontFamilies() != expected.fontFamilies()) attr.Font = ViewFontOf(format, document);
  const bool sizeDrawn = SizeDrawn(attr, showHidden) && (all || SizeDrawn(before, showHidden));
  if (sizeDrawn && (all || format.property(QTextFormat::FontPointSize) != expected.property(QTextFormat::FontPointSize)))
    attr.Size = format.hasProperty(QTextFormat::FontPointSize) ? std::int16_t(format.fontPointSize() * 2 + 0.5) : 0;
  const bool colorDrawn = ColorDrawn(attr) && (all || ColorDrawn(before));
  if (colorDrawn && (all || format.foreground() != expected.foreground())) {
    const QColor color = format.foreground().color();
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) attr.Color = 0;
    else if (color.alpha() == 255) attr.Color = std::uint8_t(document.Header.ColorToNr(ViewRgbOf(color)));
  }
  if (all || format.background() != expected.background())
    attr.BGColor = format.hasProperty(QTextFormat::BackgroundBrush)
                       ? std::uint8_t(document.Header.ColorToNr(ViewRgbOf(format.background().color())))
                       : 0;
  return attr;
}

void ReadLineSpacing(const QTextBlockFormat& format, TParAttr& attr) {
  attr.LineSpacing = 0;
  attr.Exclude(paprMultSpacing);
  switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      attr.LineSpacing = int(format.lineHeight() * 240.0 / 100.0 + 0.5);
      attr.Include(paprMultSpacing);
      break;
    case QTextBlockFormat::MinimumHeight: attr.LineSpacing = int(format.lineHeight() * kTwipsPerPixel + 0.5); break;
    case QTextBlockFormat::FixedHeight: attr.LineSpacing = -int(format.lineHeight() * kTwipsPerPixel + 0.5); break;
    default: break;
  }
}

int ViewTwips(double pixels) { return int(pixels * kTwipsPerPixel + (pixels < 0 ? -0.5 : 0.5)); }

void ReadViewTabs(const QTextBlockFormat& format, TParAttr& attr, TWPDocument& document) {
  attr.Tabs.reset();
  for (const QTextOption::Tab& tab : format.tabPositions()) {
    const std::uint8_t kind = tab.type == QTextOption::CenterTab ? tkCenter
                              : tab.type == QTextOption::RightTab ? tkRight
                              : tab.type == QTextOption::DelimiterTab ? tkDecimal
                                                                      : tkLeft;
    const int index = document.Header.AddTab({ViewTwips(tab.position), kind});
    if (index >= 0) attr.Tabs.set(std::size_t(index));
  }
}

void ReadViewFlag(TParAttr& attr, TParProp prop, bool on) {
  if (on) attr.Include(prop);
  else attr.Exclude(prop);
}

// A paragraph's attribute, read as its characters are: what the view changed from the view.
TParAttr ReadParAttr(const QTextBlockFormat& format, TWPDocument& document) {
  const std::optional<view::TCarriedPar> carried = CarriedOf<view::TCarriedPar>(format, view::kCarriedParProperty, document);
  const QTextBlockFormat expected = carried ? view::BlockFormat(document, carried->Attr) : QTextBlockFormat();
  TParAttr attr = carried ? carried->Attr : TParAttr();
  const bool all = !carried;
  const auto changed = [&](const auto& now, const auto& before) { return all || now != before; };
  if (changed(format.alignment(), expected.alignment())) {
    const Qt::Alignment alignment = format.alignment();
    attr.Alignment = alignment & Qt::AlignHCenter ? paCenter
                     : alignment & Qt::AlignRight ? paRight
                     : alignment & Qt::AlignJustify ? paJustify
                                                     : paLeft;
  }
  if (changed(format.leftMargin(), expected.leftMargin())) attr.IndentLeft = ViewTwips(format.leftMargin());
  if (changed(format.rightMargin(), expected.rightMargin())) attr.IndentRight = ViewTwips(format.rightMargin());
  if (changed(format.textIndent(), expected.textIndent())) attr.IndentFirst = ViewTwips(format.textIndent());
  // The room the view keeps for a box's lines is none of the paragraph's spacing.
  const double spaceBefore = format.topMargin() - format.doubleProperty(kFrameTopSpaceProperty);
  const double spaceAfter = format.bottomMargin() - format.doubleProperty(kFrameBottomSpaceProperty);
  const auto moved = [&](double now, double before) { return all || std::abs(now - before) > 1e-6; };
  if (moved(spaceBefore, expected.topMargin())) attr.SpaceBefore = ViewTwips(spaceBefore);
  if (moved(spaceAfter, expected.bottomMargin())) attr.SpaceAfter = ViewTwips(spaceAfter);
  if (changed(format.lineHeight(), expected.lineHeight()) || changed(format.lineHeightType(), expected.lineHeightType()))
    ReadLineSpacing(format, attr);
  // A colour the view gives a paragraph shows in full.
  if (changed(format.background(), expected.background())) {
    const bool coloured = format.hasProperty(QTextFormat::BackgroundBrush);
    attr.Color = coloured ? std::uint8_t(document.Header.ColorToNr(ViewRgbOf(format.background().color()))) : 0;
    if (coloured) attr.Shading = 100;
  }
  if (changed(format.pageBreakPolicy(), expected.pageBreakPolicy()))
    ReadViewFlag(attr, paprNewPage, format.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore));
  if (changed(format.tabPositions(), expected.tabPositions())) ReadViewTabs(format, attr, document);
  attr.Tag = format.property(kTagProperty).toInt();
  attr.Style = format.property(kParStyleProperty).toInt();
  ReadViewFlag(attr, paprKeep, format.boolProperty(kKeepProperty));
  ReadViewFlag(attr, paprKeepN, format.boolProperty(kKeepNextProperty));
  return attr;
}

bool InViewTable(const QTextBlock& block) { return block.isValid() && QTextCursor(block).currentTable(); }

// The empty block the view keeps beside a table where the model has no paragraph.
bool IsTableFiller(const QTextBlock& block) {
  if (!block.blockFormat().boolProperty(view::kTableFillerProperty) || block.length() > 1) return false;
  return InViewTable(block.next()) || (InViewTable(block.previous()) && !block.next().isValid());
}

// The right edge of a column from the view's column widths, for cells the view made.
int ViewCellEdge(const QTextTable& table, int column) {
  const QList<QTextLength> widths = table.format().columnWidthConstraints();
  int edge = 0;
  for (int c = 0; c <= column; ++c) {
    const bool fixed = c < widths.size() && widths[c].type() == QTextLength::FixedLength;
    edge += fixed ? ViewTwips(widths[c].rawValue()) : 2000;
  }
  return edge;
}

// The model's tables of the view's tables: a table keeps its number (and with it its name,
// parameters and indents) unless a copy of it came first.
class TViewTables {
 public:
  explicit TViewTables(TWPDocument& document) : document_(document) {}

  int IdOf(const QTextTable* table, const std::optional<TCellDef>& carried) {
    const auto found = ids_.find(table);
    if (found != ids_.end()) return found->second;
    int id = carried ? carried->TableId : 0;
    if (!carried || !document_.Table(id) || used_.contains(id)) {
      const TWPTable* original = carried ? document_.Table(carried->TableId) : nullptr;
      const TWPTable copy = original ? *original : TWPTable();
      id = document_.NewTable(copy.Name, copy.Params[0], copy.Params[1], copy.Params[2]);
      document_.Table(id)->IndentLeft = copy.IndentLeft;
      document_.Table(id)->IndentRight = copy.IndentRight;
    }
    used_.insert(id);
    ids_.emplace(table, id);
    return id;
  }

 private:
  TWPDocument& document_;
  std::map<const QTextTable*, int> ids_;
  std::set<int> used_;
};

// The lines of a cell that the user drew or took away in the view (the tool bar's border
// button); the view leaves the lines of the model's cells alone, so a cell nobody touched keeps
// its own.
void ReadViewCellLines(const QTextTableCellFormat& format, TBorder& border) {
  static constexpr std::pair<QTextFormat::Property, TBorderSide> kSides[] = {
      {QTextFormat::TableCellLeftBorderStyle, bsLeft},
      {QTextFormat::TableCellTopBorderStyle, bsTop},
      {QTextFormat::TableCellRightBorderStyle, bsRight},
      {QTextFormat::TableCellBottomBorderStyle, bsBottom}};
  for (const auto& [property, side] : kSides) {
    if (!format.hasProperty(property)) continue;
    if (format.intProperty(property) == QTextFrameFormat::BorderStyle_None)
      border.Sides = std::uint8_t(border.Sides & ~side);
    else
      border.Sides = std::uint8_t(border.Sides | side);
  }
}

void ReadViewCell(const QTextBlock& block, TParAttr& attr, TViewTables& tables) {
  QTextCursor cursor(block);
  QTextTable* table = cursor.currentTable();
  if (!table) {
    attr.Cell.reset();
    attr.Exclude(paprIsTable);
    attr.Exclude(paprVertCenter);
    attr.Exclude(paprVertBottom);
    return;
  }
  const QTextTableCell cell = table->cellAt(cursor);
  TCellDef def = attr.Cell.value_or(TCellDef());
  def.TableId = tables.IdOf(table, attr.Cell);
  def.Row = cell.row();
  if (!attr.Cell || attr.Cell->Column != cell.column()) def.CellX = ViewCellEdge(*table, cell.column());
  def.Column = cell.column();
  def.KeepRow = block.blockFormat().boolProperty(kKeepRowProperty);
  ReadViewCellLines(cell.format().toTableCellFormat(), def.Border);
  attr.Cell = def;
  attr.Include(paprIsTable);
}

// The level of a list the view made itself (pasted from elsewhere): its style's mark.
TWPNumberLevel ViewListLevel(const QTextListFormat& format, TWPDocument& document) {
  TWPNumberLevel level;
  level.IndentLeft = 360;
  level.IndentFirst = -360;
  switch (format.style()) {
    case QTextListFormat::ListCircle:
      level.TextBefore = "o";
      level.Font = std::uint8_t(document.Header.AddFont({"Courier New", ffModern, 0}));
      return level;
    case QTextListFormat::ListSquare:
      level.TextBefore = "\xA7";
      level.Font = std::uint8_t(document.Header.AddFont({"Wingdings", ffNil, kSymbolCharset}));
      return level;
    case QTextListFormat::ListDecimal: level.Kind = nkArabic; break;
    case QTextListFormat::ListLowerAlpha: level.Kind = nkLowerLetter; break;
    case QTextListFormat::ListUpperAlpha: level.Kind = nkUpperLetter; break;
    case QTextListFormat::ListLowerRoman: level.Kind = nkLowerRoman; break;
    case QTextListFormat::ListUpperRoman: level.Kind = nkUpperRoman; break;
    default:
      level.TextBefore = "\x95";
      return level;
  }
  level.TextBefore = cp1250::FromUtf16(format.numberPrefix().toStdU16String());
  level.TextAfter = format.hasProperty(QTextFormat::ListNumberSuffix)
                        ? cp1250::FromUtf16(format.numberSuffix().toStdU16String())
                        : AnsiString(".");
  return level;
}

// The model's lists of the view's lists. A list the view carries keeps its list and level; a
// list the view made becomes a list of the model, the same one each time the view is read.
class TViewNumberLists {
 public:
  TViewNumberLists(const QTextDocument& view, TWPDocument& document) : document_(document) {
    for (QTextBlock block = view.begin(); block.isValid(); block = block.next())
      if (const QTextList* list = block.textList())
        if (const auto carried = Carried(list)) carriedLists_.insert(carried->List);
  }

  void Read(const QTextBlock& block, TParAttr& attr) {
    const QTextList* list = block.textList();
    attr.NumberList = 0;
    attr.NumberLevel = 0;
    if (!list) return;
    if (const auto carried = Carried(list)) {
      attr.NumberList = carried->List;
      attr.NumberLevel = carried->Level;
      return;
    }
    const auto [found, added] = made_.try_emplace(list, 0);
    if (added) found->second = MadeList(ViewListLevel(list->format(), document_));
    attr.NumberList = found->second;
    // The view indents its own lists by steps of its own.
    attr.IndentLeft += ViewTwips(list->format().indent() * block.document()->indentWidth());
  }

 private:
  std::optional<view::TCarriedList> Carried(const QTextList* list) const {
    const auto carried = CarriedOf<view::TCarriedList>(list->format(), view::kCarriedListProperty, document_);
    if (carried && document_.NumberLevel(carried->List, carried->Level)) return carried;
    return std::nullopt;
  }

  // A list of the level that no carried list and no other list of the view uses, else a new one.
  int MadeList(const TWPNumberLevel& level) {
    const TWPNumberList wanted{{level}};
    for (std::size_t i = 0; i < document_.NumberLists.size(); ++i) {
      const int number = int(i + 1);
      if (document_.NumberLists[i] == wanted && !carriedLists_.contains(number) && !taken_.contains(number)) {
        taken_.insert(number);
        return number;
      }
    }
    const int number = document_.AddNumberList(wanted);
    taken_.insert(number);
    return number;
  }

  TWPDocument& document_;
  std::set<int> carriedLists_;
  std::set<int> taken_;
  std::map<const QTextList*, int> made_;
};

void ReadViewText(const QTextBlock& block, TLine& line, TWPDocument& document, bool showHidden) {
  for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
    const QTextFragment part = fragment.fragment();
    const TAttr charAttr = ReadCharAttr(part.charFormat(), document, showHidden);
    QString text = part.text();
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(QChar(view::kZeroWidthSpace), QChar(kFieldEndChar));
    text.replace(QChar(view::kZeroWidthJoiner), QChar(kOtherFieldStartChar));
    text.replace(QChar::ObjectReplacementCharacter, QChar(kObjectChar));
    if (view::IsSymbolFont(document.Header, charAttr.Font)) view::SymbolFontModelText(text);
    line.Append(cp1250::FromUtf16(text.toStdU16String()), charAttr);
  }
}

}  // namespace

void FromQTextDocument(const QTextDocument& view, TWPDocument& document) {
  document.Body.Clear();
  const bool showHidden = view.property(view::kShowHiddenProperty).toBool();
  TViewTables tables(document);
  TViewNumberLists lists(view, document);
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
    if (IsTableFiller(block)) continue;
    TParagraph* paragraph = document.Body.Append();
    paragraph->Attr = ReadParAttr(block.blockFormat(), document);
    lists.Read(block, paragraph->Attr);
    ReadViewCell(block, paragraph->Attr, tables);
    ReadViewText(block, *paragraph->FirstLine(), document, showHidden);
  }
  document.EnsureParagraph();
}

}  // namespace wp
