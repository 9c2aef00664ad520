/*
 * Reads the old clipboard file into a flat list of text blocks and converts single blocks to the
 * present rich-text stream. The reader walks the section headers in sequence, jumps to each
 * section's body by its offset and returns for the next header. The section's atom is turned into
 * context keys once, and every block of the section gets a copy of them. Rich blocks have their
 * paragraphs found by a search for marks, not by a fixed layout.
 */
#include "LegacyTextStack.h"

#include "StackBytes.h"
#include "TextStackFormat.h"

#include "platform/rtl/files/Stream.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/text/WPRichText.h"

#include <array>
#include <utility>

namespace {

// The length is given explicitly so that the closing zero byte belongs to the signature.
constexpr std::string_view kLegacySignature{"Generalized Clipboard File\0", 27};
// Bytes of an ordinary run besides its text: length 4, hidden flag 1, a skipped value 4 and the
// repeated length 4.
constexpr std::size_t kLegacyOrdinaryRunFrame = 13;

// The keys of a section's atom before their conversion.
std::vector<std::uint16_t> LegacyNumericAtomKeys(std::uint16_t atom) {
  static constexpr std::pair<std::uint16_t, std::uint16_t> kRows[] = {
      {0, 0},   {1, 0},   {3, 100},  {4, 0},   {5, 101},   {6, 108},   {7, 102},
      {8, 103}, {9, 104}, {10, 106}, {11, 0},  {12, 109},  {13, 110},  {109, 107},
      {111, 105},
  };
  // Atoms 14 to 19 share one key; the others are looked up in the rows, so 3 gives 100, and an
  // unlisted atom such as 2 gives no key.
  if (atom >= 14 && atom <= 19) return {105};
  for (const auto& [listed, key] : kRows)
    if (listed == atom) return {key};
  return {};
}

// A name matches when it is a row's name followed directly by one of the suffixes: "BYTY178" gives
// key 21.
std::vector<std::uint16_t> LegacyNameAtomKeys(const AnsiString& atom) {
  struct Row {
    const char* name;
    std::vector<std::uint16_t> keys;
  };
  static const Row kRows[] = {
      {"HLAVNI_STAVBY", {1, 2, 5, 8, 9, 10}}, {"BYTY", {21}},    {"VEDLEJSI_STAVBY", {14}}, {"VENKOVNI_UPRAVY", {15}},
      {"STUDNY", {16}},                      {"RYBNIKY", {18}}, {"POROSTY", {19}},         {"POZEMKY", {17}},
  };
  static constexpr std::array<const char*, 4> kSuffixes{"178", "295", "279", "127"};
  for (const Row& row : kRows)
    for (const char* suffix : kSuffixes)
      if (atom == AnsiString(row.name) + suffix) return row.keys;
  return {};
}

// A first byte of 0 announces a numeric atom. Any other value is the capacity of a name, whose
// length must be smaller: capacity 8 admits at most 7 characters.
std::vector<std::uint16_t> LegacySectionContexts(TStackBytes& file) {
  std::vector<std::uint16_t> keys;
  if (const std::uint8_t capacity = file.Byte(); capacity == 0) {
    keys = LegacyNumericAtomKeys(file.Word());
  } else {
    const std::uint8_t length = file.Byte();
    if (length >= capacity) throw EReadError("Stream read error");
    keys = LegacyNameAtomKeys(AnsiString(file.Take(length)));
  }
  for (std::uint16_t& key : keys) key = ConvertOldContextKey(key);
  return keys;
}

// The end of a block of the length, refused when it lies past the file.
std::size_t LegacyBlockEnd(const TStackBytes& file, std::uint32_t length) {
  // Compared with what remains, so that the sum below cannot run past the file.
  if (length > file.Remaining()) throw EReadError("Stream read error");
  return file.Position() + length;
}

// A plain string carries its own 16-bit length, and the block length is not used for it. A block
// of unknown type is skipped but still yields an entry without paragraphs.
void ReadLegacyBlock(TStackBytes& file, TLegacyText& text) {
  const AnsiString type = file.Text();
  const std::uint32_t length = file.Dword();
  if (type == "String_data") {
    text.Kind = TLegacyBlockKind::String;
    text.Paragraphs.emplace_back(file.Take(file.Word()));
    return;
  }
  const std::size_t end = LegacyBlockEnd(file, length);
  AnsiString paragraph;
  if (type == "Rich_string_data") {
    text.Kind = TLegacyBlockKind::RichString;
    if (ReadLegacyParagraph(file, end, paragraph)) text.Paragraphs.push_back(std::move(paragraph));
  } else if (type == "Rich_text_data") {
    text.Kind = TLegacyBlockKind::RichText;
    while (file.Position() < end && ReadLegacyParagraph(file, end, paragraph)) text.Paragraphs.push_back(paragraph);
  }
  // Paragraph reading may stop before or run beyond the block's end; the next block is read from
  // exactly here.
  file.Seek(end);
}

void ReadLegacySection(TStackBytes& file, const std::vector<std::uint16_t>& contexts, std::vector<TLegacyText>& texts) {
  file.Dword();
  const std::uint32_t entries = file.Dword();
  for (std::uint32_t e = 0; e < entries; ++e) {
    const AnsiString name = file.Text();
    const std::uint16_t blocks = file.Word();
    for (std::uint16_t b = 0; b < blocks; ++b) {
      TLegacyText text;
      text.Name = name;
      text.Contexts = contexts;
      ReadLegacyBlock(file, text);
      texts.push_back(std::move(text));
    }
  }
}

}  // namespace

bool HasLegacySignature(std::string_view bytes) { return bytes.substr(0, kLegacySignature.size()) == kLegacySignature; }

std::vector<TLegacyText> ReadLegacyTextStack(std::string_view bytes) {
  TStackBytes file(bytes);
  if (!HasLegacySignature(bytes)) throw EReadError("Stream read error");
  file.Seek(kLegacySignature.size());
  file.Word();
  file.Dword();
  const std::uint32_t sections = file.Dword();
  std::vector<TLegacyText> texts;
  // Sections of a sound file never share bytes: reading more than the file holds means that
  // several of them point at the same body, which would multiply its items.
  std::size_t bodiesRead = 0;
  for (std::uint32_t s = 0; s < sections; ++s) {
    const std::vector<std::uint16_t> contexts = LegacySectionContexts(file);
    const std::uint32_t body = file.Dword();
    // The headers follow one another, so this position is kept while the reader visits the body.
    const std::size_t nextHeader = file.Position();
    file.Seek(body);
    ReadLegacySection(file, contexts, texts);
    bodiesRead += file.Position() - body;
    if (bodiesRead > bytes.size()) throw EReadError("Stream read error");
    file.Seek(nextHeader);
  }
  return texts;
}

// Tries each mark of four 0xFF bytes before end as the start of a paragraph. The three bytes
// before the mark hold the kind and the low-first length, which counts from the mark. When a
// candidate fails, the search resumes just after its mark, wherever the reader stands.
bool ReadLegacyParagraph(TStackBytes& file, std::size_t end, AnsiString& text) {
  static constexpr std::string_view kMark{"\xFF\xFF\xFF\xFF", 4};
  const std::string_view bytes = file.Bytes();
  std::size_t scan = file.Position();
  while (scan < end) {
    const std::size_t mark = bytes.substr(0, end).find(kMark, scan);
    if (mark == std::string_view::npos) break;
    const std::size_t after = mark + kMark.size();
    scan = after;
    if (mark < 4) continue;
    const std::uint8_t kind = std::uint8_t(bytes[mark - 3]);
    const std::size_t length = std::uint8_t(bytes[mark - 2]) | std::size_t(std::uint8_t(bytes[mark - 1])) << 8;
    if (kind > 1) continue;
    file.Seek(after);
    // Drops the runs that a failed candidate may have left in the text.
    text.clear();
    for (;;) {
      const std::uint32_t run = file.Dword();
      if (run == 0xFFFFFFFF) {
        const bool hidden = file.Byte() != 0;
        file.Dword();
        // The last run has no length of its own and takes the rest of the paragraph. Without
        // ordinary runs 13 bytes are used by now, so a length of 18 leaves 5 characters; a length
        // below 13 would make the subtraction wrap.
        if (file.Position() - mark > length) break;
        const std::string_view last = file.Take(mark + length - file.Position());
        if (!hidden) text.append(last);
        return true;
      }
      // A smaller value would wrap the text length below; a run of 20 carries 7 characters.
      if (run < kLegacyOrdinaryRunFrame) break;
      const bool hidden = file.Byte() != 0;
      file.Dword();
      const std::string_view runText = file.Take(run - kLegacyOrdinaryRunFrame);
      // The length is repeated after the run, and a mismatch shows that this was no paragraph.
      if (file.Dword() != run) break;
      if (!hidden) text.append(runText);
      // Runs beyond the paragraph's length cannot end in its last run: no paragraph here. Seen
      // at once, so that a scan never reads the same long chain of runs again and again.
      if (file.Position() - mark > length) break;
    }
  }
  file.Seek(end);
  return false;
}

AnsiString ConvertLegacyText(const TLegacyText& text, const AnsiString& fontName) {
  TWPRichText document;
  TAttr attr;
  attr.Font = std::uint8_t(document.GetFontNr(fontName));
  // Sizes count half points, so 24 is 12 points.
  attr.Size = 24;
  document.CurrAttr = attr;
  // The other kinds hold at most one paragraph, which gets no paragraph end after it.
  const bool endsParagraphs = text.Kind == TLegacyBlockKind::RichText;
  for (const AnsiString& paragraph : text.Paragraphs) {
    document.InsertTextAtCP(paragraph, attr);
    if (endsParagraphs) document.FastInputParagraph();
  }
  for (TParagraph* paragraph = document.Document().Body.First(); paragraph; paragraph = paragraph->Next())
    paragraph->Attr.Alignment = paJustify;
  TMemoryStream stream;
  document.SaveToStream(stream);
  return stream.Bytes();
}
