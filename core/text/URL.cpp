#include "core/text/URL.h"

#include "platform/rtl/text/AnsiString.h"

#include <limits>
#include <string_view>

namespace {

constexpr std::size_t npos = std::string_view::npos;

TKXString PartText(std::string_view part) { return TKXString(AnsiString(part)); }

// Decimal digits only, within the signed 32-bit range; -1 for anything else.
std::int32_t ParsePort(std::string_view text) {
  if (text.empty()) return -1;
  std::int64_t port = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    port = port * 10 + (c - '0');
    // Checked after each digit, so the 64-bit product cannot overflow however long the text;
    // 2147483648 gives -1.
    if (port > std::numeric_limits<std::int32_t>::max()) return -1;
  }
  return std::int32_t(port);
}

}  // namespace

TURL::TURL() : Port(-1) {}

void TURL::SetURL(const TKXString& text) {
  URL = text;
  // The views below point into this copy, so it must live until the last field is set.
  const AnsiString whole(text);
  std::string_view rest(whole);

  Scheme.Clear();
  if (const std::size_t schemeEnd = rest.find("://"); schemeEnd != npos) {
    Scheme = PartText(rest.substr(0, schemeEnd));
    rest.remove_prefix(schemeEnd + 3);
  }

  const std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  const std::string_view remainder = authorityEnd == npos ? std::string_view() : rest.substr(authorityEnd);

  User.Clear();
  Password.Clear();
  // The last "@" counts, but the first colon before it: "a:b:c@d@h" gives user "a", password
  // "b:c@d" and host "h".
  if (const std::size_t at = authority.rfind('@'); at != npos) {
    const std::string_view userInfo = authority.substr(0, at);
    const std::size_t colon = userInfo.find(':');
    User = PartText(userInfo.substr(0, colon));
    if (colon != npos) Password = PartText(userInfo.substr(colon + 1));
    authority.remove_prefix(at + 1);
  }

  const std::size_t colon = authority.find(':');
  Host = PartText(authority.substr(0, colon));
  Port = colon == npos ? -1 : ParsePort(authority.substr(colon + 1));

  Path.Clear();
  Folder.Clear();
  File.Clear();
  if (remainder.starts_with('/')) {
    // The length is one less because the leading "/" is skipped; without a "?" it stays huge and
    // substr stops at the end.
    const std::string_view pathText = remainder.substr(1, remainder.find('?') - 1);
    Path = PartText("/" + AnsiString(pathText));
    if (const std::size_t slash = pathText.rfind('/'); slash != npos) {
      Folder = PartText("/" + AnsiString(pathText.substr(0, slash)));
      File = PartText(pathText.substr(slash + 1));
    } else {
      File = PartText(pathText);
    }
  }

  Query.Clear();
  Fragment.Clear();
  // After a "#" that follows the host directly, a "?" belongs to the fragment.
  const std::size_t question = remainder.starts_with('#') ? npos : remainder.find('?');
  if (question != npos) {
    const std::string_view queryText = remainder.substr(question + 1);
    const std::size_t hash = queryText.find('#');
    Query = PartText(queryText.substr(0, hash));
    if (hash != npos) Fragment = PartText(queryText.substr(hash + 1));
  }
}
