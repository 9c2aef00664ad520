/*
 * Turns a style's stored text values into what a dialog shows: a one-line Czech description and a
 * label drawn in the style's font. Values are read by key and parsed as numbers where needed, with
 * missing ones counting as zero. A hook set through SetStyleDescriptionHook replaces the built-in
 * description completely.
 */
#include "framework/editor/dialogs/StylePreview.h"

#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/styles/WPStyleCollection.h"

#include <QLabel>

#include <charconv>

namespace {

// The static inside the function is built on first use, so the hook can be set even while other
// static objects are being initialised.
TStyleDescriptionHook& DescriptionHook() {
  static TStyleDescriptionHook hook;
  return hook;
}

// Empty, non-numeric or out-of-range text leaves 0; parsing stops at the first character that is
// not a digit, so "12pt" gives 12.
int IntegerValue(const TWPParStyle& style, const char* key) {
  const AnsiString text = style.GetValue(key);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

AnsiString PlainDescription(const TWPParStyle& style) {
  AnsiString text;
  // Puts a comma between parts but none before the first.
  const auto add = [&](const AnsiString& part) { text += (text.empty() ? "" : ", ") + part; };
  if (!style.GetValue("Font").empty()) add("typ písma "_cp + style.GetValue("Font"));
  if (!style.GetValue("Size").empty()) add("velikost písma "_cp + style.GetValue("Size"));
  const struct {
    const char* key;
    const char* text;
  } bits[] = {{"Bold", "tučné"_cp},        {"Italic", "kurzíva"_cp},           {"Super", "horní index"_cp},
              {"Sub", "dolní index"_cp},  {"Underline", "podtržené"_cp},   {"StrikeOut", "přeškrtnuté"_cp},
              {"Hidden", "skryté"_cp}};
  // Only the value 1 names a font style; a missing value and 0 both leave it out.
  for (const auto& bit : bits)
    if (IntegerValue(style, bit.key) == 1) add(bit.text);
  const struct {
    const char* key;
    const char* text;
  } lengths[] = {{"IndentLeft", "odsazení zleva "_cp},
                 {"IndentRight", "odsazení zprava "_cp},
                 {"IndentFirst", "odsazení prvního řádku "_cp},
                 {"SpaceBefore", "mezera před "_cp},
                 {"SpaceAfter", "mezera za "}};
  // A length of 0 is left out, while a negative one, such as a hanging first line, is still
  // listed.
  for (const auto& length : lengths)
    if (const int twips = IntegerValue(style, length.key))
      add(length.text + DialogNumberText(WPTwipsToCentimeter(twips), 2) + " cm");
  return text;
}

}  // namespace

void SetStyleDescriptionHook(TStyleDescriptionHook hook) { DescriptionHook() = std::move(hook); }

AnsiString GetStyleDescription(const TWPParStyle* style, const TWPStyleCollection* styles, bool withBase) {
  // The hook is asked before the null check, so it has to cope with a null style itself.
  if (DescriptionHook()) return DescriptionHook()(style, styles, withBase);
  if (!style) return {};
  AnsiString text = PlainDescription(*style);
  const TWPParStyle* base = styles && withBase ? styles->BasedOnStyle(*style) : nullptr;
  if (base) text = base->Name + " + " + text;
  return text;
}

void StyleFontPreviewToLabel(const TWPParStyle* style, QLabel* label) {
  label->clear();
  if (!style) return;
  QFont font = label->font();
  const AnsiString name = style->GetValue("Font");
  if (!name.empty()) font.setFamily(AnsiToQString(name));
  // Qt accepts only point sizes above 0; without one the label keeps its size.
  if (const int size = IntegerValue(*style, "Size"); size > 0) font.setPointSize(size);
  font.setBold(IntegerValue(*style, "Bold") == 1);
  font.setItalic(IntegerValue(*style, "Italic") == 1);
  font.setUnderline(IntegerValue(*style, "Underline") == 1);
  font.setStrikeOut(IntegerValue(*style, "StrikeOut") == 1);
  label->setFont(font);
  unsigned color = 0;
  const AnsiString colorText = style->GetValue("Color");
  // The colour is stored as hexadecimal digits without a prefix; unreadable text leaves 0, black.
  std::from_chars(colorText.data(), colorText.data() + colorText.size(), color, 16);
  // Padded to six digits, as the style sheet needs: a value of FF becomes #0000ff.
  label->setStyleSheet(QString("color: #%1").arg(color & 0xFFFFFF, 6, 16, QChar('0')));
  label->setText(name.empty() ? font.family() : AnsiToQString(name));
}
