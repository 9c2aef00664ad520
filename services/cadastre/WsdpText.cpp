#include "services/cadastre/WsdpText.h"

AnsiString ReplaceText(AnsiString text, const AnsiString& pattern, const AnsiString& replacement) {
  if (pattern.empty()) return text;
  // A replacement that contains the pattern would be found again for ever: go on behind it then.
  const bool selfContaining = replacement.find(pattern) != AnsiString::npos;
  std::size_t from = 0;
  for (std::size_t at = text.find(pattern); at != AnsiString::npos; at = text.find(pattern, from)) {
    text.replace(at, pattern.size(), replacement);
    from = selfContaining ? at + replacement.size() : 0;
  }
  return text;
}

AnsiString UnescapeAngleBrackets(const AnsiString& text) {
  return ReplaceText(ReplaceText(text, "&lt", "<"), "&gt", ">");
}
