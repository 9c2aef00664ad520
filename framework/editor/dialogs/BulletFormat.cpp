/*
 * Lets the bullets dialog read and change the numbering of the selected paragraphs. The two choice
 * tables give levels without a font. CurrentNumberLevel finds what the caret's paragraph has now,
 * and ApplyNumbering carries out the user's choice. It edits a shared list in place, joins the
 * list before the selection or makes a new one. A paragraph holds a list number, a level and its
 * own copy of the indents, so list and paragraphs have to be kept in step.
 */
#include "framework/editor/dialogs/BulletFormat.h"

#include "framework/editor/dialogs/SelectedParagraphs.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/text/WPRichText.h"

#include <algorithm>

namespace {

// The indents cancel out on the first line: 360 and -360 twips put the mark at 0 and the wrapped
// lines at 360.
TWPNumberLevel BulletLevel(std::uint8_t kind, AnsiString before, AnsiString after, std::uint8_t font = kNoFont) {
  TWPNumberLevel level;
  level.Kind = kind;
  level.TextBefore = std::move(before);
  level.TextAfter = std::move(after);
  level.Font = font;
  level.IndentLeft = kBulletIndent;
  level.IndentFirst = -kBulletIndent;
  return level;
}

// The fonts of the circle and the square, as word processors draw them; the paragraph's own
// font draws the rest.
std::uint8_t BulletFont(TWPRichText& text, const TWPNumberLevel& level) {
  // The font number belongs to this text's header, so the shared choice tables cannot hold it and
  // it is looked up just before a level is written.
  if (level.TextBefore == "o" && level.Kind == nkBullet) return std::uint8_t(text.Header().AddFont({"Courier New", ffModern, 0}));
  if (level.TextBefore == "\xA7" && level.Kind == nkBullet)
    return std::uint8_t(text.Header().AddFont({"Wingdings", ffNil, kSymbolCharset}));
  return kNoFont;
}

void SetNumbering(TParagraph& paragraph, int list, const TWPNumberLevel& level) {
  paragraph.Attr.NumberList = list;
  paragraph.Attr.NumberLevel = 0;
  paragraph.Attr.IndentLeft = level.IndentLeft;
  paragraph.Attr.IndentFirst = level.IndentFirst;
}

// Clears the indents only while both still equal the level's: 360 and -360 become 0, but a
// paragraph since moved to 720 keeps its place. The level has to be looked up before the list
// number is reset.
void RemoveNumbering(const TWPDocument& document, TParagraph& paragraph) {
  const TWPNumberLevel* level = document.NumberLevel(paragraph.Attr.NumberList, paragraph.Attr.NumberLevel);
  if (level && paragraph.Attr.IndentLeft == level->IndentLeft && paragraph.Attr.IndentFirst == level->IndentFirst)
    paragraph.Attr.IndentLeft = paragraph.Attr.IndentFirst = 0;
  paragraph.Attr.NumberList = 0;
  paragraph.Attr.NumberLevel = 0;
}

}  // namespace

const std::vector<TBulletChoice>& BulletChoices() {
  // The first text is the dialog's UTF-8 preview, the second the single byte stored in the
  // document. The byte A7 shows as a square only in the font that BulletFont picks for it.
  static const std::vector<TBulletChoice> choices = {
      {"•", BulletLevel(nkBullet, "\x95", "")},
      {"o", BulletLevel(nkBullet, "o", "")},
      {"▪", BulletLevel(nkBullet, "\xA7", "")},
  };
  return choices;
}

const std::vector<TBulletChoice>& NumberingChoices() {
  static const std::vector<TBulletChoice> choices = {
      {"1.", BulletLevel(nkArabic, "", ".")},      {"1)", BulletLevel(nkArabic, "", ")")},
      {"a)", BulletLevel(nkLowerLetter, "", ")")}, {"A.", BulletLevel(nkUpperLetter, "", ".")},
      {"i.", BulletLevel(nkLowerRoman, "", ".")},  {"I.", BulletLevel(nkUpperRoman, "", ".")},
  };
  return choices;
}

std::optional<TWPNumberLevel> CurrentNumberLevel(const TWPRichText& text) {
  const TParagraph* paragraph = text.ActiveParagraph();
  if (!paragraph) return std::nullopt;
  const TWPNumberLevel* level = text.Document().NumberLevel(paragraph->Attr.NumberList, paragraph->Attr.NumberLevel);
  if (!level) return std::nullopt;
  return *level;
}

// A bullet's following text is ignored, as are font and start number, so a bullet read from a
// document still matches the dialog's choice.
bool SameMark(const TWPNumberLevel& a, const TWPNumberLevel& b) {
  return a.Kind == b.Kind && a.TextBefore == b.TextBefore && (a.Kind == nkBullet || a.TextAfter == b.TextAfter);
}

bool ApplyNumbering(TWPRichText& text, const std::optional<TWPNumberLevel>& chosen) {
  const std::vector<TParagraph*> paragraphs = GetSelectedPars(text);
  if (paragraphs.empty()) return false;
  TWPDocument& document = text.Document();
  if (!chosen) {
    bool changed = false;
    for (TParagraph* paragraph : paragraphs) {
      // Tested before the removal, which sets the list number to 0.
      changed = changed || paragraph->Attr.NumberList != 0;
      RemoveNumbering(document, *paragraph);
    }
    return changed;
  }
  TWPNumberLevel level = *chosen;
  const TParAttr& first = paragraphs.front()->Attr;
  // The lookup proves that the list exists before it is indexed below. List numbers start at 1, so
  // list 3 is NumberLists[2].
  const bool oneList = document.NumberLevel(first.NumberList, first.NumberLevel) &&
                       std::ranges::all_of(paragraphs, [&](const TParagraph* p) {
                         return p->Attr.NumberList == first.NumberList && p->Attr.NumberLevel == first.NumberLevel;
                       });
  if (oneList) {
    TWPNumberLevel& current = document.NumberLists[std::size_t(first.NumberList - 1)].Levels[first.NumberLevel];
    if (SameMark(current, level)) return false;
    level.Font = BulletFont(text, level);
    // Only the mark changes. The paragraphs carry copies of the old indents, and RemoveNumbering
    // recognises them only while the level keeps the same values.
    level.Start = current.Start;
    level.IndentLeft = current.IndentLeft;
    level.IndentFirst = current.IndentFirst;
    current = level;
    return true;
  }
  level.Font = BulletFont(text, level);
  // Only a neighbour at level 0 can be joined, because SetNumbering puts the paragraphs at level
  // 0.
  const TParagraph* previous = paragraphs.front()->Prev();
  const TWPNumberLevel* before = previous ? document.NumberLevel(previous->Attr.NumberList, 0) : nullptr;
  const int list = before && previous->Attr.NumberLevel == 0 && SameMark(*before, level)
                       ? previous->Attr.NumberList
                       : document.AddNumberList({{level}});
  for (TParagraph* paragraph : paragraphs) SetNumbering(*paragraph, list, level);
  return true;
}
