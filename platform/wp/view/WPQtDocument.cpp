#include "WPQtDocument.h"

#include "platform/wp/model/WPDocument.h"

#include "platform/rtl/text/Cp1250.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <map>

namespace wp {

namespace {

constexpr double kTwipsPerPixel = 15.0;  // at 96 dots per inch
constexpr double kTwipsPerPoint = 20.0;
constexpr double kHiddenPointSize = 0.1;
const QChar kZeroWidthSpace(0x200B);
const QChar kZeroWidthJoiner(0x200D);

QColor ColorOf(const TTextHeader& header, int number) {
  const TWPColor rgb = header.NrToColor(number);
  return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

TWPColor RgbOf(const QColor& color) { return TWPColor(color.red() << 16 | color.green() << 8 | color.blue()); }

QTextBlockFormat BlockFormat(const TWPDocument& document, const TParAttr& attr) {
  QTextBlockFormat format;
  static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
  format.setAlignment(kAlignments[attr.Alignment & 3]);
  format.setLeftMargin(attr.IndentLeft / kTwipsPerPixel);
  format.setRightMargin(attr.IndentRight / kTwipsPerPixel);
  format.setTextIndent(attr.IndentFirst / kTwipsPerPixel);
  format.setTopMargin(attr.SpaceBefore / kTwipsPerPixel);
  format.setBottomMargin(attr.SpaceAfter / kTwipsPerPixel);
  if (attr.LineSpacing != 0) {
    if (attr.Has(paprMultSpacing))
      format.setLineHeight(attr.LineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
    else if (attr.LineSpacing > 0)
      format.setLineHeight(attr.LineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
    else
      format.setLineHeight(-attr.LineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);
  }
  if (attr.Color) format.setBackground(ColorOf(document.Header, attr.Color));
  format.setProperty(kTagProperty, attr.Tag);
  format.setProperty(kParStyleProperty, attr.Style);
  if (attr.Has(paprKeep)) format.setProperty(kKeepProperty, true);
  if (attr.Has(paprKeepN)) format.setProperty(kKeepNextProperty, true);
  if (attr.Cell && attr.Cell->KeepRow) format.setProperty(kKeepRowProperty, true);
  QList<QTextOption::Tab> tabs;
  const std::vector<TTabStop>& table = document.Header.Tabs();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!attr.Tabs.test(i)) continue;
    static constexpr QTextOption::TabType kKinds[] = {QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab,
                                                      QTextOption::DelimiterTab};
    tabs.append(QTextOption::Tab(table[i].Pos / kTwipsPerPixel, kKinds[table[i].Kind & 3],
                                 table[i].Kind == tkDecimal ? QChar(document.Header.DecimalTabChar) : QChar()));
  }
  format.setTabPositions(tabs);
  return format;
}

QTextCharFormat CharFormat(const TWPDocument& document, const TAttr& attr, bool showHidden) {
  QTextCharFormat format;
  if (attr.Font != kNoFont && !document.Header.Font(attr.Font).Name.empty())
    format.setFontFamilies({QString::fromStdU16String(cp1250::ToUtf16(document.Header.Font(attr.Font).Name))});
  if (attr.Size) format.setFontPointSize(attr.Size / 2.0);
  format.setFontWeight(attr.Has(afsBold) ? QFont::Bold : QFont::Normal);
  format.setFontItalic(attr.Has(afsItalic));
  format.setFontUnderline(attr.Has(afsUnderline));
  format.setFontStrikeOut(attr.Has(afsStrikeOut));
  if (attr.Has(afsSuper)) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  if (attr.Has(afsSub)) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  if (attr.Color) format.setForeground(ColorOf(document.Header, attr.Color));
  if (attr.BGColor) format.setBackground(ColorOf(document.Header, attr.BGColor));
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
  return format;
}

void InsertObject(const TWPDocument& document, QTextCursor& cursor, const TAttr& attr, const QTextCharFormat& base) {
  const TWPObject* object = document.Object(attr.ObjRef);
  const QImage image = object ? QImage::fromData(QByteArray::fromRawData(object->Data.data(), qsizetype(object->Data.size())))
                              : QImage();
  const QString name = QStringLiteral("wpobject:%1").arg(attr.ObjRef);
  cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat format;
  format.merge(base);
  format.setName(name);
  if (object) {
    format.setWidth(object->Width / kTwipsPerPixel);
    format.setHeight(object->Height / kTwipsPerPixel);
  }
  cursor.insertImage(format);
}

void InsertParagraphText(const TWPDocument& document, QTextCursor& cursor, const TParagraph& paragraph, bool showHidden) {
  for (int l = 0; l < paragraph.LineCount(); ++l) {
    const TLine& line = *paragraph.Line(l);
    int start = 0;
    while (start < line.Length()) {
      const TAttr& attr = line.AttrAt(start);
      const QTextCharFormat format = CharFormat(document, attr, showHidden);
      if (attr.Has(afsIsObject)) {
        InsertObject(document, cursor, attr, format);
        ++start;
        continue;
      }
      int end = start + 1;
      while (end < line.Length() && line.AttrAt(end) == attr) ++end;
      QString text = QString::fromStdU16String(cp1250::ToUtf16(std::string_view(line.Text()).substr(std::size_t(start), std::size_t(end - start))));
      if (attr.Has(afsIsInsertpoint)) {
        text.replace(QChar(kFieldEndChar), kZeroWidthSpace);
        text.replace(QChar(kOtherFieldStartChar), kZeroWidthJoiner);
      }
      text.replace(QChar('\n'), QChar::LineSeparator);
      cursor.insertText(text, format);
      start = end;
    }
  }
}

// The paragraphs of one table, from the first; answers the paragraph after it.
const TParagraph* InsertTable(const TWPDocument& document, QTextCursor& cursor, const TParagraph* first, bool showHidden) {
  const int id = first->Attr.Cell->TableId;
  std::vector<std::vector<std::vector<const TParagraph*>>> rows;
  int lastRow = -1;
  int lastColumn = -1;
  const TParagraph* p = first;
  for (; p && p->Attr.Cell && p->Attr.Cell->TableId == id; p = p->Next()) {
    const TCellDef& cell = *p->Attr.Cell;
    if (rows.empty() || cell.Row != lastRow || cell.Column < lastColumn) rows.emplace_back();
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
  // Column widths from the cell edges of the widest row.
  const auto widest = std::ranges::max_element(rows, {}, [](const auto& row) { return row.size(); });
  QList<QTextLength> widths;
  int left = 0;
  for (const auto& cell : *widest) {
    const int right = cell.front()->Attr.Cell->CellX;
    widths.append(right > left ? QTextLength(QTextLength::FixedLength, (right - left) / kTwipsPerPixel)
                               : QTextLength(QTextLength::VariableLength, 0));
    left = std::max(left, right);
  }
  format.setColumnWidthConstraints(widths);
  QTextTable* table = cursor.insertTable(int(rows.size()), int(columns), format);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      QTextCursor inCell = table->cellAt(int(r), int(c)).firstCursorPosition();
      bool firstBlock = true;
      for (const TParagraph* paragraph : rows[r][c]) {
        if (!firstBlock) inCell.insertBlock();
        inCell.setBlockFormat(BlockFormat(document, paragraph->Attr));
        InsertParagraphText(document, inCell, *paragraph, showHidden);
        firstBlock = false;
      }
    }
  cursor.movePosition(QTextCursor::End);
  return p;
}

}  // namespace

void ToQTextDocument(const TWPDocument& document, QTextDocument& view, bool showHidden) {
  view.clear();
  QTextCursor cursor(&view);
  bool first = true;
  for (const TParagraph* paragraph = document.Body.First(); paragraph;) {
    if (paragraph->Attr.Cell) {
      paragraph = InsertTable(document, cursor, paragraph, showHidden);
      // The view keeps a block after every table; the next paragraph takes it.
      first = true;
      continue;
    }
    if (!first) cursor.insertBlock();
    first = false;
    cursor.setBlockFormat(BlockFormat(document, paragraph->Attr));
    InsertParagraphText(document, cursor, *paragraph, showHidden);
    paragraph = paragraph->Next();
  }
}

namespace {

TAttr AttrOf(const QTextCharFormat& format, TWPDocument& document) {
  TAttr attr;
  if (format.hasProperty(kStyleProperty)) attr.Style = TWrtStyle(format.property(kStyleProperty).toULongLong());
  if (format.hasProperty(kObjRefProperty)) attr.ObjRef = format.property(kObjRefProperty).toInt();
  const QStringList families = format.fontFamilies().toStringList();
  if (!families.isEmpty()) {
    const AnsiString name = cp1250::FromUtf16(families.front().toStdU16String());
    const int found = document.Header.FindFont(name);
    attr.Font = std::uint8_t(found >= 0 ? found : document.Header.AddFont({name, ffNil, kCentralEuropeanCharset}));
  }
  if (format.hasProperty(QTextFormat::FontPointSize) && !attr.Has(afsHidden)) attr.Size = std::int16_t(format.fontPointSize() * 2 + 0.5);
  const auto set = [&](bool on, TOneWrtStyle bit) {
    if (on) attr.Include(bit);
    else if (!format.hasProperty(kStyleProperty)) attr.Exclude(bit);
  };
  set(format.fontWeight() >= QFont::Bold, afsBold);
  set(format.fontItalic(), afsItalic);
  set(format.fontUnderline(), afsUnderline);
  set(format.fontStrikeOut(), afsStrikeOut);
  set(format.verticalAlignment() == QTextCharFormat::AlignSuperScript, afsSuper);
  set(format.verticalAlignment() == QTextCharFormat::AlignSubScript, afsSub);
  if (format.hasProperty(QTextFormat::ForegroundBrush) && !attr.Has(afsHidden)) {
    const QColor color = format.foreground().color();
    if (color.alpha() == 255) attr.Color = std::uint8_t(document.Header.ColorToNr(RgbOf(color)));
  }
  if (format.hasProperty(QTextFormat::BackgroundBrush))
    attr.BGColor = std::uint8_t(document.Header.ColorToNr(RgbOf(format.background().color())));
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

void ReadBlock(const QTextBlock& block, TParagraph& paragraph, TWPDocument& document) {
  const QTextBlockFormat format = block.blockFormat();
  TParAttr& attr = paragraph.Attr;
  const Qt::Alignment alignment = format.alignment();
  attr.Alignment = alignment & Qt::AlignHCenter ? paCenter
                   : alignment & Qt::AlignRight ? paRight
                   : alignment & Qt::AlignJustify ? paJustify
                                                   : paLeft;
  attr.IndentLeft = int(format.leftMargin() * kTwipsPerPixel + 0.5);
  attr.IndentRight = int(format.rightMargin() * kTwipsPerPixel + 0.5);
  attr.IndentFirst = int(format.textIndent() * kTwipsPerPixel + (format.textIndent() < 0 ? -0.5 : 0.5));
  attr.SpaceBefore = int(format.topMargin() * kTwipsPerPixel + 0.5);
  attr.SpaceAfter = int(format.bottomMargin() * kTwipsPerPixel + 0.5);
  attr.Tag = format.property(kTagProperty).toInt();
  attr.Style = format.property(kParStyleProperty).toInt();
  if (format.boolProperty(kKeepProperty)) attr.Include(paprKeep);
  if (format.boolProperty(kKeepNextProperty)) attr.Include(paprKeepN);
  if (format.hasProperty(QTextFormat::BackgroundBrush))
    attr.Color = std::uint8_t(document.Header.ColorToNr(RgbOf(format.background().color())));
  ReadLineSpacing(format, attr);
  for (const QTextOption::Tab& tab : format.tabPositions()) {
    const std::uint8_t kind = tab.type == QTextOption::CenterTab ? tkCenter
                              : tab.type == QTextOption::RightTab ? tkRight
                              : tab.type == QTextOption::DelimiterTab ? tkDecimal
                                                                      : tkLeft;
    const int index = document.Header.AddTab({int(tab.position * kTwipsPerPixel + 0.5), kind});
    if (index >= 0) attr.Tabs.set(std::size_t(index));
  }
  TLine& line = *paragraph.FirstLine();
  for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
    const QTextFragment part = fragment.fragment();
    const TAttr charAttr = AttrOf(part.charFormat(), document);
    QString text = part.text();
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(kZeroWidthSpace, QChar(kFieldEndChar));
    text.replace(kZeroWidthJoiner, QChar(kOtherFieldStartChar));
    text.replace(QChar::ObjectReplacementCharacter, QChar(kObjectChar));
    line.Append(cp1250::FromUtf16(text.toStdU16String()), charAttr);
  }
}

}  // namespace

void FromQTextDocument(const QTextDocument& view, TWPDocument& document) {
  document.Body.Clear();
  std::map<const QTextTable*, int> tables;
  for (QTextBlock block = view.begin(); block.isValid(); block = block.next()) {
    TParagraph* paragraph = document.Body.Append();
    ReadBlock(block, *paragraph, document);
    QTextCursor cursor(block);
    if (QTextTable* table = cursor.currentTable()) {
      auto [found, added] = tables.try_emplace(table, 0);
      if (added) found->second = document.NewTable("", 0, 0, 0);
      const QTextTableCell cell = table->cellAt(cursor);
      TCellDef def;
      def.TableId = found->second;
      def.Row = cell.row();
      def.Column = cell.column();
      def.CellX = (cell.column() + 1) * 2000;
      def.KeepRow = block.blockFormat().boolProperty(kKeepRowProperty);
      paragraph->Attr.Cell = def;
      paragraph->Attr.Include(paprIsTable);
    }
  }
  document.EnsureParagraph();
}

}  // namespace wp
