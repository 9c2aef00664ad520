/*
 * Splits and rebuilds paths purely as text. The helpers at the top work on views into the caller's
 * characters and copy nothing; the public functions turn the resulting view into a text of their
 * own before they return, because a view is valid only as long as the text behind it. Both
 * separators are recognised throughout, and the extension helpers rest on NameStart to keep dots
 * in folder names out.
 */
#include "core/system/KXPath.h"

#include "core/text/KXStringView.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Building a string_view from a null pointer is undefined, so null becomes an empty view here.
std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

TKXString Make(std::string_view text) { return TKXString(AnsiString(text)); }

// Where the name part starts: after the last separator, or 0.
std::size_t NameStart(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string_view DirPart(std::string_view path) {
  const std::size_t start = NameStart(path);
  // A start of 0 can only mean that there is no separator, since one at position 0 gives 1: "/x"
  // yields "/" and "x" yields "./".
  return start ? path.substr(0, start) : std::string_view("./");
}

std::string_view NamePart(std::string_view path) { return path.substr(NameStart(path)); }

// The position of the extension's dot, or npos.
std::size_t ExtensionDot(std::string_view path) {
  const auto dot = path.rfind('.');
  // In "/home/a.b/file" the last dot is at 7 but the name starts at 10, so there is no extension.
  // A dot that opens the name does count: ".profile" has the extension "profile" and nothing
  // before it.
  return dot != std::string_view::npos && dot >= NameStart(path) ? dot : std::string_view::npos;
}

// With no dot the count is npos, for which substr returns the whole text.
std::string_view WithoutExtension(std::string_view path) { return path.substr(0, ExtensionDot(path)); }

std::string_view Extension(std::string_view path) {
  const std::size_t dot = ExtensionDot(path);
  return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

bool SameCharacter(char a, char b) { return a == b || (IsSeparator(a) && IsSeparator(b)); }

// Looks one character ahead in the path, so the base need not end with a separator. For
// "/data/x.pos" and "/data", the match at i = 4 sees the separator at 5 and sets after to 6,
// leaving "x.pos". A separator at position 0 is never looked at, so sharing only the root trims
// nothing. The position never exceeds the path's length, which keeps substr in range.
std::string_view Trimmed(std::string_view path, std::string_view base) {
  const std::size_t n = std::min(path.size(), base.size());
  std::size_t after = std::string_view::npos;
  for (std::size_t i = 0; i < n && SameCharacter(path[i], base[i]); ++i)
    if (i + 1 < path.size() && IsSeparator(path[i + 1])) after = i + 2;
  return after == std::string_view::npos ? path : path.substr(after);
}

// Separators are replaced too, so this is for a bare name and not a whole path: "a/b:c" becomes
// "a-b-c".
TKXString Corrected(std::string_view name) {
  AnsiString text(name);
  constexpr std::string_view kForbidden = "\\/|*?:<>\"";
  for (char& c : text)
    if (kForbidden.find(c) != std::string_view::npos) c = '-';
  return TKXString(text);
}

}  // namespace

// Null is tested here because DirPart would turn an empty view into "./".
TKXString GetDir(const char* path) { return path ? Make(DirPart(path)) : TKXString(); }
TKXString GetDir(const TKXString& path) { return Make(DirPart(View(path))); }

void GetDir(const char* path, TKXString& dir) {
  if (path) dir = AnsiString(DirPart(path));
}

void GetDir(const TKXString& path, TKXString& dir) { dir = AnsiString(DirPart(View(path))); }

TKXString GetName(const char* path) { return Make(NamePart(View(path))); }
TKXString GetName(const TKXString& path) { return Make(NamePart(View(path))); }

void GetName(const char* path, TKXString& name) {
  if (path) name = AnsiString(NamePart(path));
}

void GetName(const TKXString& path, TKXString& name) { name = AnsiString(NamePart(View(path))); }

TKXString& AddBackslash(TKXString& path) {
  // The test for empty comes first, as there is no last character to look at otherwise.
  if (path.IsEmpty() || !IsSeparator(path[path.Length() - 1])) path += '/';
  return path;
}

TKXString& RemoveBackslash(TKXString& path) {
  // Only one separator goes: "a//" becomes "a/", and "/" becomes empty.
  if (!path.IsEmpty() && IsSeparator(path[path.Length() - 1])) path.Cut(path.Length() - 1);
  return path;
}

// Shortens the caller's own buffer, which must therefore be writable, and returns the same
// pointer.
char* RemoveBackslash(char* path) {
  if (!path) return path;
  const std::size_t length = std::strlen(path);
  if (length && IsSeparator(path[length - 1])) path[length - 1] = '\0';
  return path;
}

TKXString TrimDir(const char* path, const char* base) { return Make(Trimmed(View(path), View(base))); }
TKXString TrimDir(const TKXString& path, const TKXString& base) {
  return Make(Trimmed(View(path), View(base)));
}

TKXString GetExtension(const char* name) { return Make(Extension(View(name))); }
TKXString GetExtension(const TKXString& name) { return Make(Extension(View(name))); }

TKXString TrimExtension(const char* name) { return Make(WithoutExtension(View(name))); }
TKXString TrimExtension(const TKXString& name) { return Make(WithoutExtension(View(name))); }

TKXString ReplaceExtension(const char* name, const char* extension) {
  // The extension is appended as it stands: "a.pos" with ".rtf" gives "a.rtf", but with "rtf" it
  // gives "artf". Null adds nothing.
  return Make(WithoutExtension(View(name))) + (extension ? extension : "");
}
TKXString ReplaceExtension(const TKXString& name, const char* extension) {
  return Make(WithoutExtension(View(name))) + (extension ? extension : "");
}

TKXString CorrectFileName(const char* name) { return Corrected(View(name)); }
TKXString CorrectFileName(const TKXString& name) { return Corrected(View(name)); }
