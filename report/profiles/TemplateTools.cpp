/*
 * Helps with shading paragraphs, with placeholder pictures and their names and sizes, with page
 * fields and with searching in a template's text. The functions hold no state and work on the text
 * or object handed to them; the shading buttons are constant tables that ApplyShading turns into
 * paragraph attributes. A placeholder's name is a random prefix of fixed length followed by its
 * reference, so setting and reading the reference must agree on that length. Sizes are kept in
 * twips but shown and entered in centimetres.
 */
#include "report/profiles/TemplateTools.h"

#include "core/system/KXFiles.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPObject.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/text/WPRichText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr TWPColor Rgb(int red, int green, int blue) { return TWPColor((red << 16) | (green << 8) | blue); }

// An inch has 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips.
constexpr double kTwipsPerCm = 1440.0 / 2.54;
constexpr std::size_t kPlaceholderPrefix = 10;

// A shading of -1 leaves the paragraph's own value alone. The entry with a second colour also
// recolours the text.
const std::array<TShadingButton, 12> kBankShadings{{
    {"KXButton15", "Oberbank", Rgb(180, 0, 10), -1, std::nullopt},
    {"KXButton16", "ERB bank", Rgb(0, 5, 153), -1, std::nullopt},
    {"KXButton17", "AIR bank", Rgb(153, 204, 51), 100, std::nullopt},
    {"KXButton18", "Equa bank", Rgb(1, 176, 241), 50, std::nullopt},
    {"KXButton19", "Moneta bank", Rgb(81, 114, 181), 100, std::nullopt},
    {"KXButton20", "ČSOB"_cp, Rgb(0, 173, 239), 60, std::nullopt},
    {"KXButton21", "Creditas", Rgb(75, 205, 223), 50, std::nullopt},
    {"KXButton22", "MaxBanka", Rgb(198, 217, 241), 100, Rgb(21, 55, 105)},
    {"KXButton23", "Partners", Rgb(0, 171, 189), 100, std::nullopt},
    {"KXButton24", "PartnersCalm", Rgb(170, 227, 212), 100, std::nullopt},
    {"InvestownButton", "Investown", Rgb(29, 97, 255), 70, std::nullopt},
    {"ArtesaButton", "Artesa", Rgb(37, 68, 143), 100, std::nullopt},
}};

const TShadingButton kWhiteShading{"WhiteButton", "White", Rgb(0, 0, 0), 0, std::nullopt};
const TShadingButton kGrayShading{"GrayButton", "Gray", Rgb(192, 192, 192), 25, std::nullopt};
const TShadingButton kBlueShading{"BlueButton", "Blue", Rgb(0, 128, 255), 30, std::nullopt};

AnsiString CentimetreText(std::int32_t twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", twips / kTwipsPerCm);
  return text;
}

// A decimal number with a point or a comma.
std::optional<double> CentimetreNumber(AnsiString text) {
  for (char& ch : text)
    if (ch == ',') ch = '.';
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  if (first == AnsiString::npos) return std::nullopt;
  double value = 0;
  const char* end = text.data() + last + 1;
  // The number must fill everything between the outer blanks: "2,5" is taken, "2,5 cm" is not.
  // from_chars also reads inf and nan, which the finite test turns away.
  const auto [stop, error] = std::from_chars(text.data() + first, end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

// Works character by character and keeps the length, so positions in the folded text hold in the
// original.
AnsiString FoldedCase(AnsiString text) {
  for (char& ch : text) ch = ToLower(ch);
  return text;
}

}  // namespace

std::span<const TShadingButton> BankShadingButtons() { return kBankShadings; }
const TShadingButton& WhiteShadingButton() { return kWhiteShading; }
const TShadingButton& GrayShadingButton() { return kGrayShading; }
const TShadingButton& BlueShadingButton() { return kBlueShading; }

void ApplyShading(TWPRichText& text, TParagraph& paragraph, const TShadingButton& button) {
  paragraph.Attr.Color = std::uint8_t(text.Header().ColorToNr(button.Colour));
  if (button.Shading >= 0) paragraph.Attr.Shading = std::uint8_t(button.Shading);
  if (!button.TextColour) return;
  const std::uint8_t colour = std::uint8_t(text.Header().ColorToNr(*button.TextColour));
  paragraph.Attr.DefaultAttr.Color = colour;
  // Characters carry colours of their own, so the default alone would leave existing text as it
  // was.
  for (int i = 0; i < paragraph.LineCount(); ++i) {
    TLine& line = *paragraph.Line(i);
    for (int j = 0; j < line.Length(); ++j) line.AttrAt(j).Color = colour;
  }
}

int ClearWhiteShading(TWPRichText& text) {
  int cleared = 0;
  for (TParagraph* paragraph = text.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    TParAttr& attr = paragraph->Attr;
    // Only full white at a shading of 100 is cleared; number 0 is skipped before its colour is
    // looked up.
    if (attr.Color == 0 || attr.Shading != 100 || text.Header().NrToColor(attr.Color) != Rgb(255, 255, 255)) continue;
    attr.Color = 0;
    attr.Shading = 0;
    ++cleared;
  }
  return cleared;
}

TWPObject* SelectedObject(TWPRichText& text) {
  const int position = text.SelLength > 0 ? text.SelStart : text.GetCPPosition();
  const TLocationInRichText at = text.GetLocation(position);
  if (!at.Line || at.Offset >= at.Line->Length()) return nullptr;
  const TAttr& attr = at.Line->AttrAt(at.Offset);
  return attr.Has(afsIsObject) ? text.Document().Object(attr.ObjRef) : nullptr;
}

AnsiString PlaceholderReference(const TWPObject& object) {
  // A name of ten characters or fewer has no reference to split off and is returned whole;
  // "abcdefghijLOGO" gives "LOGO".
  return object.Name.size() <= kPlaceholderPrefix ? object.Name : AnsiString(object.Name.substr(kPlaceholderPrefix));
}

void SetPlaceholderReference(TWPObject& object, const AnsiString& reference, std::mt19937& random) {
  std::uniform_int_distribution<int> code(33, 125);
  AnsiString name;
  for (std::size_t i = 0; i < kPlaceholderPrefix; ++i) name += char(code(random));
  object.Name = name + reference;
}

AnsiString PlaceholderHeightText(const TWPObject& object) { return CentimetreText(object.Height); }
AnsiString PlaceholderWidthText(const TWPObject& object) { return CentimetreText(object.Width); }

bool SetPlaceholderSize(TWPObject& object, const AnsiString& height, const AnsiString& width) {
  // Both sizes are parsed and tested before either is stored, so a refused call leaves the object
  // as it was. An entry of 2,5 is stored as 2.5 * 566.93, rounded to 1417 twips.
  const std::optional<double> cmHeight = CentimetreNumber(height);
  const std::optional<double> cmWidth = CentimetreNumber(width);
  // A picture taller or wider than a metre is no size a report page holds.
  if (!cmHeight || !cmWidth || *cmHeight > 100 || *cmWidth > 100) return false;
  object.Height = std::int32_t(std::lround(*cmHeight * kTwipsPerCm));
  object.Width = std::int32_t(std::lround(*cmWidth * kTwipsPerCm));
  return true;
}

AnsiString PlaceholderPictureFile() {
  const AnsiString shipped = AnsiString(GetCommonApplicationDir().c_str()) + "/Graphics/emptyimg.bmp";
  // With an error code a failed check does not throw and falls through to the source data.
  std::error_code error;
  if (std::filesystem::exists(shipped, error)) return shipped;
  return AnsiString(TAXARO_SOURCE_DATA_DIR) + "/Graphics/emptyimg.bmp";
}

std::unique_ptr<TWPObject> MakePlaceholderPicture() {
  TMemoryStream file;
  try {
    file.LoadFromFile(PlaceholderPictureFile());
  } catch (const Exception&) {
    return nullptr;
  }
  auto picture = std::make_unique<TWPObject>();
  // Null stands both for a file that cannot be loaded and for data the picture does not accept.
  if (!picture->LoadFromData("bmp", file.Bytes())) return nullptr;
  picture->Tag = kPlaceholderTag;
  return picture;
}

void InsertPageField(TWPRichText& text, const char* name, const TAttr& attr) {
  TAttr mark = attr;
  mark.Include(afsIsInsertpoint);
  // Both marks refer to the same field, while the 1 between them keeps the plain attributes of the
  // caller.
  mark.ObjRef = text.Document().AddField({name, name});
  text.InsertTextAtCP(std::string_view(&kOtherFieldStartChar, 1), mark);
  text.InsertTextAtCP("1", attr);
  text.InsertTextAtCP(std::string_view(&kFieldEndChar, 1), mark);
}

std::optional<int> FindInRichText(const TWPRichText& text, const AnsiString& wanted, int from) {
  if (wanted.empty()) return std::nullopt;
  const AnsiString folded = FoldedCase(wanted);
  for (const TParagraph* paragraph = text.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    const int start = text.GetParStart(paragraph);
    const AnsiString body = FoldedCase(paragraph->Text());
    // A paragraph that ends before from cannot hold a hit. In one starting at 100 with from 105
    // the search begins at offset 5, and a hit at offset 8 gives 108; later paragraphs are
    // searched from 0.
    if (start + int(body.size()) < from) continue;
    const std::size_t hit = body.find(folded, std::size_t(std::max(0, from - start)));
    if (hit != AnsiString::npos) return start + int(hit);
  }
  return std::nullopt;
}
