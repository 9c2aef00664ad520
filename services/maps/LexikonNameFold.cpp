/*
 * Reduces a name to plain lower-case words for comparison, taking one code-page byte at a time
 * through Unicode to its base letter. LexikonNameIndex folds both the stored names and the
 * searched text this way, so a change here affects both sides alike.
 */
#include "LexikonNameFold.h"

#include "platform/rtl/text/Cp1250.h"

namespace {

// The plain lower-case letter of a Latin letter of code page 1250, 0 for any other character.
char PlainLetterOf(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return char(ch);
  if (ch >= u'A' && ch <= u'Z') return char(ch - u'A' + 'a');
  // Digits count as part of a word and stay as they are.
  if (ch >= u'0' && ch <= u'9') return char(ch);
  switch (ch) {
    case u'á': case u'Á': case u'ä': case u'Ä': case u'â': case u'Â':
    case u'ă': case u'Ă': case u'ą': case u'Ą':
      return 'a';
    case u'č': case u'Č': case u'ć': case u'Ć': case u'ç': case u'Ç':
      return 'c';
    case u'ď': case u'Ď': case u'đ': case u'Đ':
      return 'd';
    case u'é': case u'É': case u'ě': case u'Ě': case u'ë': case u'Ë': case u'ę': case u'Ę':
      return 'e';
    case u'í': case u'Í': case u'î': case u'Î':
      return 'i';
    case u'ĺ': case u'Ĺ': case u'ľ': case u'Ľ': case u'ł': case u'Ł':
      return 'l';
    case u'ň': case u'Ň': case u'ń': case u'Ń':
      return 'n';
    case u'ó': case u'Ó': case u'ö': case u'Ö': case u'ô': case u'Ô': case u'ő': case u'Ő':
      return 'o';
    case u'ř': case u'Ř': case u'ŕ': case u'Ŕ':
      return 'r';
    case u'š': case u'Š': case u'ś': case u'Ś': case u'ş': case u'Ş':
      return 's';
    case u'ß':
      // One letter gives one letter here, so "ß" becomes a single "s" and not "ss".
      return 's';
    case u'ť': case u'Ť': case u'ţ': case u'Ţ':
      return 't';
    case u'ú': case u'Ú': case u'ů': case u'Ů': case u'ü': case u'Ü': case u'ű': case u'Ű':
      return 'u';
    case u'ý': case u'Ý':
      return 'y';
    case u'ž': case u'Ž': case u'ź': case u'Ź': case u'ż': case u'Ż':
      return 'z';
    default:
      return 0;
  }
}

}  // namespace

AnsiString FoldLexikonName(const AnsiString& name) {
  AnsiString folded;
  // The result is never longer than the name: a letter gives one character, and a run of
  // separators at most one space.
  folded.reserve(name.size());
  bool separatorPending = false;
  for (const char byte : name) {
    const char plain = PlainLetterOf(cp1250::ToUnicode(static_cast<unsigned char>(byte)));
    if (plain == 0) {
      // The space is only noted here and written ahead of the next letter or digit. That way "
      // Plzeň - město " becomes "plzen mesto", with no space at either end.
      separatorPending = !folded.empty();
      continue;
    }
    if (separatorPending) folded += ' ';
    separatorPending = false;
    folded += plain;
  }
  return folded;
}
