#pragma once

#include <string_view>

namespace rtf {

// What a control word does to the reader.
enum class Action {
  kIgnore,
  // destinations
  kSkipDestination,
  kTransparentDestination,
  kFontTable,
  kColorTable,
  kStyleSheet,
  kHeader,
  kFooter,
  kPicture,
  kField,
  kFieldInstruction,
  kFieldResult,
  kObjectName,
  kStreamName,
  kFootnote,
  kListTable,
  kList,
  kListLevel,
  kLevelText,
  kListOverrideTable,
  kListOverride,
  kParNumbering,
  kNumberTextBefore,
  kNumberTextAfter,
  kTableName,
  // document
  kCodePage,
  kUnicodeSkip,
  kUnicode,
  kPaperWidth,
  kPaperHeight,
  kMarginLeft,
  kMarginRight,
  kMarginTop,
  kMarginBottom,
  kLandscape,
  kPageSize,
  kHeaderDistance,
  kFooterDistance,
  kDefaultTab,
  kRoundTabs,
  // font and colour tables, style sheet
  kFont,
  kFamily,
  kCharset,
  kRed,
  kGreen,
  kBlue,
  kStyle,
  kBasedOn,
  kNextStyle,
  // paragraph
  kParagraphDefault,
  kParagraph,
  kInTable,
  kAlign,
  kIndentFirst,
  kIndentLeft,
  kIndentRight,
  kSpaceBefore,
  kSpaceAfter,
  kLineSpacing,
  kLineMultiple,
  kKeepNext,
  kKeep,
  kPageBreakBefore,
  kOutline,
  kParShading,
  kShadingPercent,
  kParBorder,
  kCellBorder,
  kBorderWidth,
  kBorderColor,
  kBorderStyle,
  kBorderBetween,
  kBorderSpacing,
  kTag,
  kParFont,
  kTabKind,
  kTabPos,
  // lists and paragraph numbering
  kListId,
  kLevelKind,
  kLevelStart,
  kListNumber,
  kListLevelNumber,
  kPnLevel,
  kPnKind,
  kPnStart,
  kPnIndent,
  kPnFont,
  // tables
  kRowDefault,
  kCellX,
  kCellVertical,
  kRowIndentLeft,
  kRowIndentRight,
  kRowKeep,
  kCell,
  kRow,
  kTableParam,
  // characters
  kPlain,
  kFontSize,
  kColor,
  kBackColor,
  kToggle,
  kUnderlineNone,
  kNoSuperSub,
  // special characters
  kCharacter,
  kSection,
  // pictures
  kPictureFormat,
  kPictureWidth,
  kPictureHeight,
  kPictureGoalWidth,
  kPictureGoalHeight,
  kPictureScaleX,
  kPictureScaleY,
  kPictureShownWidth,
  kPictureShownHeight,
  kBinary,
  kObjectTag,
};

struct Keyword {
  std::string_view name;
  Action action;
  // the character, style bit, alignment, border side or kind the word means; 1 for the first
  // page's header or footer
  int value = 0;
};

// The keyword of a control word, null for one the reader does not know.
const Keyword* FindReaderKeyword(std::string_view name);

}  // namespace rtf
