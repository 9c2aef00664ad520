/*
 * Tells a file's kind from its first bytes and words the refusal of a file no kind accepts. The
 * registered tests lie in one static array parallel to kKinds; RecogniseDocumentsBy fills a slot
 * and DocumentKindOfContent asks the slots in turn, so registration has to come before the first
 * question. ReadContentHead supplies the bytes that both the tests and ForeignContentName judge.
 */
#include "DocumentContent.h"

#include "KXAppStatus.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

// The position here is also the slot in Tests() and the order of asking. A kind missing from this
// list cannot be registered: RecogniseDocumentsBy ignores it.
constexpr std::uint32_t kKinds[] = {dkReview, dkText, dkPhoto};

// The array is made on the first call, so a registration made during static initialisation finds
// it ready. Null marks a kind without a test.
std::array<DocumentContentTest, std::size(kKinds)>& Tests() {
  static std::array<DocumentContentTest, std::size(kKinds)> tests{};
  return tests;
}

// Text that a person reads as it stands: no control characters but tabs and line ends.
bool IsPlainText(std::string_view head) {
  return std::all_of(head.begin(), head.end(), [](char c) {
    // Where char is signed, a letter above 0x7F is negative: 0xE1 would be -31 and fail the
    // comparison, while as unsigned it is 225 and passes.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 || c == '\t' || c == '\r' || c == '\n';
  });
}

// The descriptions of a filter's entries, each on a line of its own after a dash.
AnsiString FilterDescriptions(const AnsiString& filter) {
  AnsiString lines;
  std::size_t start = 0;
  // Fields alternate between description and patterns, so the flag flips at each bar: "A
  // |*.a|B|*.b" gives "\r\n- A\r\n- B". An empty description adds no line.
  for (bool description = true;; description = !description) {
    const std::size_t bar = filter.find('|', start);
    if (description) {
      AnsiString text = filter.substr(start, bar == AnsiString::npos ? AnsiString::npos : bar - start);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (!text.empty()) lines += "\r\n- " + text;
    }
    if (bar == AnsiString::npos) break;
    start = bar + 1;
  }
  return lines;
}

}  // namespace

void RecogniseDocumentsBy(std::uint32_t kind, DocumentContentTest test) {
  const auto* at = std::find(std::begin(kKinds), std::end(kKinds), kind);
  if (at != std::end(kKinds)) Tests()[std::size_t(at - std::begin(kKinds))] = test;
}

std::uint32_t DocumentKindOfContent(std::string_view head) {
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (Tests()[i] && Tests()[i](head)) return kKinds[i];
  return dkNone;
}

bool ReadContentHead(const AnsiString& path, AnsiString& head) {
  try {
    TFileStream file(path, fmOpenRead | fmShareDenyNone);
    // Sized to what the file holds, so the read never asks for more: 300 bytes give a head of 300,
    // 2000 give 512. An empty file gives an empty head and still counts as read.
    head.assign(std::size_t(std::min<std::int64_t>(file.GetSize(), kContentHeadSize)), '\0');
    file.ReadBuffer(head.data(), head.size());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

AnsiString ForeignContentName(std::string_view head) {
  const auto starts = [head](std::string_view signature) { return head.starts_with(signature); };
  // Has to come before IsPlainText, which is true for an empty head.
  if (head.empty()) return "prázdný soubor"_cp;
  if (starts("%PDF")) return "dokument PDF"_cp;
  if (starts("PK\x03\x04")) return "archiv ZIP nebo dokument Wordu či Excelu (.docx, .xlsx)"_cp;
  if (starts("\xD0\xCF\x11\xE0")) return "dokument Wordu či Excelu (.doc, .xls)"_cp;
  if (starts("<?xml") || starts("\xEF\xBB\xBF<?xml")) return "soubor XML"_cp;
  // Asked after the signatures, since the start of an XML or PDF file can be plain text too.
  if (IsPlainText(head)) return "text bez formátování, ne textový dokument RTF"_cp;
  return "soubor, jehož obsah program nezná"_cp;
}

AnsiString RefusedFileMessage(const AnsiString& path, std::string_view head, const AnsiString& filter) {
  return "Soubor \""_cp + path + "\" nelze otevřít: je to "_cp + ForeignContentName(head) +
         ".\r\nProgram otevírá tyto soubory:"_cp + FilterDescriptions(filter);
}
