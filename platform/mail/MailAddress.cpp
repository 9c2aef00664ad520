/*
 * Checks the address fields of a mail and takes them apart into bare mailboxes. Both public paths
 * cut the field with SplitAt and clean the parts with TrimMailText, but the check cuts at ";"
 * while the envelope list also cuts at ",". No state is kept, so the functions can be called in
 * any order.
 */
#include "MailAddress.h"

#include <algorithm>

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::vector<AnsiString> SplitAt(const AnsiString& text, const char* separators) {
  std::vector<AnsiString> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(separators, start);
    // Empty parts are kept: "a;" gives "a" and "", and an empty text gives one empty part, so the
    // result is never empty.
    parts.push_back(text.substr(start, end == AnsiString::npos ? AnsiString::npos : end - start));
    if (end == AnsiString::npos) return parts;
    start = end + 1;
  }
}

// One address as the composer always checked it.
bool SingleAddressValid(const AnsiString& address) {
  if (address.size() < 6) return false;
  const std::size_t at = address.find('@');
  if (at == AnsiString::npos || at < 1) return false;
  const AnsiString domain = address.substr(at + 1);
  const std::size_t dot = domain.find('.');
  if (dot == AnsiString::npos || dot < 1) return false;
  if (domain.back() == '.') return false;
  return domain.size() < 2 || domain[domain.size() - 2] != '.';
}

}  // namespace

AnsiString TrimMailText(const AnsiString& text) {
  const auto blank = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool MailAddressValid(const AnsiString& address) {
  // This runs on the untrimmed field, because trimming would drop a line break at the end of a
  // part and hide it.
  if (std::any_of(address.begin(), address.end(), [](unsigned char c) { return IsControl(c); })) return false;
  const std::vector<AnsiString> parts = SplitAt(address, ";");
  // A single trailing ";" is how lists of addresses are often written.
  const std::size_t count = parts.size() > 1 && TrimMailText(parts.back()).empty() ? parts.size() - 1 : parts.size();
  // An empty field has one empty part, which fails the length test, so callers must treat an
  // optional field left empty themselves.
  for (std::size_t i = 0; i < count; ++i)
    if (!SingleAddressValid(TrimMailText(parts[i]))) return false;
  return true;
}

std::vector<AnsiString> MailAddressList(const AnsiString& field) {
  std::vector<AnsiString> boxes;
  for (const AnsiString& part : SplitAt(field, ";,")) {
    AnsiString box = TrimMailText(part);
    const std::size_t open = box.find('<');
    if (open != AnsiString::npos) {
      // Without a closing ">" the rest of the part counts as the box.
      const std::size_t close = box.find('>', open);
      box = TrimMailText(box.substr(open + 1, close == AnsiString::npos ? AnsiString::npos : close - open - 1));
    }
    if (!box.empty()) boxes.push_back(box);
  }
  return boxes;
}
