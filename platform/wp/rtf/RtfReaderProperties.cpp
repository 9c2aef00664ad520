// The control words that set properties: of the document, pictures, paragraphs and tables,
// and characters.
#include "RtfReaderState.h"

#include "platform/rtl/text/Cp1250.h"

#include <algorithm>

namespace rtf::reading {

namespace {

// Clamped first, so that 300 becomes 255; a plain conversion would wrap it to 44.
std::uint8_t ToByte(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }

// A value given in small steps as the model's whole units of `unit` steps, rounded, within
// 0..limit units: twips as points, hundredths of a percent as percent.
std::uint8_t InUnits(int steps, int unit, int limit) {
  // Clamping comes before the half unit is added, so a negative value gives 0 and the sum stays
  // small. With units of 20 steps, 29 gives 39 / 20 = 1 and 30 gives 40 / 20 = 2. At a limit of
  // 255 the largest input is 5100, and 5110 / 20 is still 255, which fits the byte.
  return std::uint8_t((std::clamp(steps, 0, unit * limit) + unit / 2) / unit);
}


}  // namespace

// True means the keyword is taken, even where its destination makes it do nothing; false means
// that none of the cases here knows it. A missing number counts as 0 in "number", so cases that
// must tell it from a written 0 test "value" instead.
bool Reader::ApplyDocument(const Keyword& keyword, int value) {
  TWPPageSetup& page = document_.Header.Page;
  const int number = value == kNoValue ? 0 : value;
  switch (keyword.action) {
    case Action::kCodePage:
      codePage_ = number;
      return true;
    case Action::kUnicodeSkip:
      // The count belongs to the group and waits there until a Unicode character copies it into
      // pendingSkip_.
      State().unicodeSkip = std::clamp(number, 0, 16);
      return true;
    case Action::kUnicode:
      // The text writes codes above 32767 as negative 16-bit numbers: -3913 + 65536 is 61623, or
      // F0B7, which UnicodeCharacter turns into the byte B7 under a symbol font. The group's font
      // must therefore be set before the character comes.
      if (value != kNoValue) Character(UnicodeCharacter(char32_t(value < 0 ? value + 65536 : value)));
      pendingSkip_ = State().unicodeSkip;
      return true;
    case Action::kPaperWidth:
      page.PageWidth = number;
      return true;
    case Action::kPaperHeight:
      page.PageHeight = number;
      return true;
    case Action::kMarginLeft:
      page.LeftMargin = number;
      return true;
    case Action::kMarginRight:
      page.RightMargin = number;
      return true;
    case Action::kMarginTop:
      page.TopMargin = number;
      return true;
    case Action::kMarginBottom:
      page.BottomMargin = number;
      return true;
    case Action::kLandscape:
      page.Landscape = true;
      return true;
    case Action::kPageSize:
      page.PageSize = number;
      return true;
    case Action::kHeaderDistance:
      page.MarginHeader = std::max(number, 0);
      return true;
    case Action::kFooterDistance:
      page.MarginFooter = std::max(number, 0);
      return true;
    case Action::kDefaultTab:
      // A step of zero would put every default stop at the same place.
      if (number > 0) document_.Header.TabDefault = number;
      return true;
    case Action::kRoundTabs:
      // The bare keyword switches rounding on and a written 0 switches it off.
      document_.Header.RoundTabs = value == kNoValue || value != 0;
      return true;
    case Action::kFamily:
      if (State().destination == Destination::kFontTable) font_.Family = std::uint8_t(keyword.value);
      return true;
    case Action::kCharset:
      if (State().destination == Destination::kFontTable) font_.Charset = ToByte(number);
      return true;
    case Action::kRed:
      red_ = std::clamp(number, 0, 255);
      // Marks that the entry named a component, so that black written as three zeros differs from
      // an entry that names none.
      colorSet_ = true;
      return true;
    case Action::kGreen:
      green_ = std::clamp(number, 0, 255);
      colorSet_ = true;
      return true;
    case Action::kBlue:
      blue_ = std::clamp(number, 0, 255);
      colorSet_ = true;
      return true;
    case Action::kBasedOn:
      style_.BasedOn = number;
      return true;
    case Action::kNextStyle:
      style_.Next = number;
      return true;
    case Action::kTableParam:
      // Parameters fill the slots in the order they come; tableParams_ is the next free slot, and
      // from the fourth on they are dropped.
      if (State().destination == Destination::kTableName && tableParams_ < 3) table_.Params[tableParams_++] = number;
      return true;
    default:
      return false;
  }
}

bool Reader::ApplyPicture(const Keyword& keyword, int value) {
  // The comparison relies on the order of the Action values: an action handled below must not
  // stand before kPictureFormat in the enumeration, or it would never reach its case.
  if (State().picture < 0 || keyword.action < Action::kPictureFormat) return false;
  PictureState& picture = pictures_[std::size_t(State().picture)];
  TWPObject& object = *picture.object;
  const int number = value == kNoValue ? 0 : value;
  static constexpr const char* kFormats[] = {"png", "jpeg", "emf", "wmf", "dib", "bmp"};
  switch (keyword.action) {
    case Action::kPictureFormat:
      // The keyword's own value is the index into kFormats, so the keyword table and this array
      // must keep the same order.
      object.Format = kFormats[keyword.value];
      // Here the number in the text is the mapping mode, apart from the keyword's value that chose
      // the format: value 3 with number 8 gives "wmf" and mode 8.
      if (object.Format == "wmf") object.MetafileMode = number;
      picture.hasFormat = true;
      break;
    case Action::kPictureWidth:
      object.PixelWidth = number;
      break;
    case Action::kPictureHeight:
      object.PixelHeight = number;
      break;
    case Action::kPictureGoalWidth:
      object.ContentWidth = number;
      break;
    case Action::kPictureGoalHeight:
      object.ContentHeight = number;
      break;
    case Action::kPictureScaleX:
      // Scales and shown sizes wait in the picture's state, not in the object. Their defaults, 100
      // percent and -1, stand for keywords that never came.
      picture.scaleX = number;
      break;
    case Action::kPictureScaleY:
      picture.scaleY = number;
      break;
    case Action::kPictureShownWidth:
      picture.shownWidth = number;
      break;
    case Action::kPictureShownHeight:
      picture.shownHeight = number;
      break;
    case Action::kObjectTag:
      object.Tag = number;
      break;
    default:
      return false;
  }
  return true;
}

bool Reader::ApplyParagraph(const Keyword& keyword, int value) {
  Group& group = State();
  TParAttr& par = group.par;
  const int number = value == kNoValue ? 0 : value;
  // Width, colour, style and spacing do not say which border they mean; they go to the one the
  // last border keyword of this group opened. With none open the pointer is null and they are
  // taken without effect.
  TBorder* border = group.borderTarget == BorderTarget::kCell ? &cellBorder_
                    : group.borderTarget == BorderTarget::kParagraph ? &par.Border
                                                                     : nullptr;
  switch (keyword.action) {
    case Action::kParagraphDefault:
      par = {};
      // Numbering, table membership and border target lie in the group beside the paragraph's
      // attributes, so clearing "par" alone would carry them into the next paragraph.
      group.numbering = -1;
      group.inTable = false;
      group.borderTarget = BorderTarget::kNone;
      return true;
    case Action::kParagraph:
      if (group.destination == Destination::kText) ParagraphEnd(Action::kParagraph);
      // A footnote is gathered as one string, so its paragraphs become line breaks in it.
      if (group.destination == Destination::kFootnote && footnote_.size() < kMaxFootnoteBytes) footnote_ += "\r\n";
      return true;
    case Action::kSection:
      // A section break ends the paragraph just as a paragraph mark does.
      if (group.destination == Destination::kText) ParagraphEnd(Action::kParagraph);
      return true;
    case Action::kInTable:
      group.inTable = true;
      return true;
    case Action::kAlign:
      par.Alignment = std::uint8_t(keyword.value);
      return true;
    case Action::kIndentFirst:
      par.IndentFirst = number;
      return true;
    case Action::kIndentLeft:
      par.IndentLeft = number;
      return true;
    case Action::kIndentRight:
      par.IndentRight = number;
      return true;
    case Action::kSpaceBefore:
      par.SpaceBefore = number;
      return true;
    case Action::kSpaceAfter:
      par.SpaceAfter = number;
      return true;
    case Action::kLineSpacing:
      par.LineSpacing = number;
      return true;
    case Action::kLineMultiple:
      // Without a number this counts as 0 and clears the flag, unlike the character toggles, where
      // a bare keyword means on.
      if (number) par.Include(paprMultSpacing);
      else par.Exclude(paprMultSpacing);
      return true;
    case Action::kKeepNext:
      par.Include(paprKeepN);
      return true;
    case Action::kKeep:
      par.Include(paprKeep);
      return true;
    case Action::kPageBreakBefore:
      par.Include(paprNewPage);
      return true;
    case Action::kOutline:
      par.OutlineLevel = number;
      return true;
    case Action::kParShading:
      // The text's colour index is looked up in colorNumbers_ for the model's number; an index
      // outside the table gives 0.
      par.Color = std::uint8_t(number >= 0 && number < int(colorNumbers_.size()) ? colorNumbers_[std::size_t(number)] : 0);
      return true;
    case Action::kShadingPercent:
      par.Shading = InUnits(number, 100, 100);
      return true;
    case Action::kParBorder:
      group.borderTarget = BorderTarget::kParagraph;
      // Each side has its own keyword, so the sides add up until the paragraph's defaults are
      // restored.
      par.Border.Sides |= std::uint8_t(keyword.value);
      par.Border.Flags |= bfEnabled;
      return true;
    case Action::kBorderBetween:
      group.borderTarget = BorderTarget::kParagraph;
      par.Border.Flags |= bfEnabled | bfBetween;
      return true;
    case Action::kCellBorder:
      group.borderTarget = BorderTarget::kCell;
      // Gathered outside the paragraph, since the border belongs to the cell whose right edge is
      // still to come.
      cellBorder_.Sides |= std::uint8_t(keyword.value);
      return true;
    case Action::kBorderWidth:
      if (border) border->Width = std::int16_t(std::clamp(number, 0, 32767));
      return true;
    case Action::kBorderColor:
      if (border)
        border->Color = std::uint8_t(number >= 0 && number < int(colorNumbers_.size()) ? colorNumbers_[std::size_t(number)] : 0);
      return true;
    case Action::kBorderStyle:
      if (border) border->Flags |= std::uint8_t(keyword.value);
      return true;
    case Action::kBorderSpacing:
      // Twips become points: 80 gives (80 + 10) / 20 = 4.
      if (border) border->Spacing = InUnits(number, 20, 255);
      return true;
    case Action::kTag:
      par.Tag = number;
      return true;
    case Action::kParFont: {
      const auto found = fontNumbers_.find(number);
      par.Font = found != fontNumbers_.end() ? std::uint8_t(found->second) : kNoFont;
      return true;
    }
    case Action::kTabKind:
      pendingTabKind_ = std::uint8_t(keyword.value);
      return true;
    case Action::kTabPos: {
      // The stops stand in one table in the document's header, and the paragraph marks the ones it
      // uses by index. A negative index marks nothing.
      const int index = document_.Header.AddTab({number, pendingTabKind_});
      if (index >= 0) par.Tabs.set(std::size_t(index));
      // A kind holds for one stop, so the next position without a kind of its own is a left tab.
      pendingTabKind_ = tkLeft;
      return true;
    }
    case Action::kStyle:
      par.Style = number;
      // Inside a style sheet entry the same keyword also gives the number of the style being
      // defined.
      if (group.destination == Destination::kStyle) style_.Number = number;
      return true;
    case Action::kRowDefault:
      // Cell definitions pile up until this keyword, so without the reset a new row would add its
      // cells to those of the row before.
      cells_.clear();
      cellBorder_ = {};
      cellVertical_ = 0;
      rowIndentLeft_ = rowIndentRight_ = 0;
      rowKeep_ = false;
      return true;
    case Action::kRowKeep:
      rowKeep_ = true;
      return true;
    case Action::kRowIndentLeft:
      rowIndentLeft_ = number;
      return true;
    case Action::kRowIndentRight:
      rowIndentRight_ = number;
      return true;
    case Action::kCellVertical:
      cellVertical_ = std::uint8_t(keyword.value);
      return true;
    case Action::kCellX:
      // The edge closes a cell: the border and vertical place read before it are stored with it,
      // then cleared for the next cell. Past 1024 cells the definition is dropped, but the
      // clearing still happens.
      if (cells_.size() < 1024) cells_.push_back({number, cellBorder_, cellVertical_});
      cellBorder_ = {};
      cellVertical_ = 0;
      // Border details that follow must not land in the next cell's border before it names a side.
      group.borderTarget = BorderTarget::kNone;
      return true;
    case Action::kCell:
      if (group.destination == Destination::kText) ParagraphEnd(Action::kCell);
      return true;
    case Action::kRow:
      if (group.destination == Destination::kText) RowEnd();
      return true;
    default:
      return false;
  }
}

bool Reader::ApplyCharacter(const Keyword& keyword, int value) {
  Group& group = State();
  TAttr& chr = group.chr;
  const int number = value == kNoValue ? 0 : value;
  const auto colorNumber = [&] {
    return std::uint8_t(number >= 0 && number < int(colorNumbers_.size()) ? colorNumbers_[std::size_t(number)] : 0);
  };
  switch (keyword.action) {
    case Action::kPlain:
      chr = {};
      return true;
    case Action::kFont:
      if (group.destination == Destination::kFontTable) {
        rtfFont_ = number;
        // In the font table the number opens a new entry, so the family and charset of the entry
        // before must not carry over. Elsewhere it selects a font already entered.
        font_ = {};
      } else {
        const auto found = fontNumbers_.find(number);
        // The text's font numbers are its own and are translated through fontNumbers_; an unknown
        // one leaves the text without a font.
        chr.Font = found != fontNumbers_.end() ? std::uint8_t(found->second) : kNoFont;
      }
      return true;
    case Action::kFontSize:
      chr.Size = std::int16_t(std::clamp(number, 0, 32767));
      return true;
    case Action::kColor:
      chr.Color = colorNumber();
      return true;
    case Action::kBackColor:
      chr.BGColor = colorNumber();
      return true;
    case Action::kToggle: {
      const auto bit = TOneWrtStyle(keyword.value);
      // On when the number is missing or not 0, so a bare keyword and 1 switch on and 0 switches
      // off.
      const bool on = value == kNoValue || value != 0;
      if (on) chr.Include(bit);
      else chr.Exclude(bit);
      // Superscript and subscript exclude each other, and the later one wins. Switching one off
      // leaves the other as it is.
      if (on && bit == afsSuper) chr.Exclude(afsSub);
      if (on && bit == afsSub) chr.Exclude(afsSuper);
      return true;
    }
    case Action::kUnderlineNone:
      chr.Exclude(afsUnderline);
      return true;
    case Action::kNoSuperSub:
      chr.Exclude(afsSuper);
      chr.Exclude(afsSub);
      return true;
    case Action::kCharacter:
      // In other destinations, such as a style entry, the character is taken but adds no text.
      if (group.destination == Destination::kText || group.destination == Destination::kFootnote)
        Character(char(keyword.value));
      return true;
    default:
      return false;
  }
}

}  // namespace rtf::reading
