/*
 * Keeps the parts of an access parcel's number and its joined text in step, and prepares owner
 * texts for the findings. SplitOldAccessParcels fills in the parts for lines that have only the
 * joined number, while AccessParcelCellChanged rebuilds that number when a part is edited. The
 * "IsManual" flag of a line governs both which cells are open and whether the line counts as
 * validated.
 */
#include "appraisal/sections/findings/AccessParcels.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250.h"

namespace {

bool AccessIsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves at past the digits; with no digit there it stays put and the result is empty.
AnsiString AccessDigitRun(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && AccessIsDigit(text[at])) ++at;
  return AnsiString(text.substr(start, at - start));
}

void AccessSkipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// Whether the text is UTF-8 with at least one character beyond ASCII.
bool AccessLooksUtf8(std::string_view text) {
  bool multiByte = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The leading bits give the length of the character: 0xC5 starts two bytes, while a stray
    // continuation byte such as 0x80 gives 0 and fails.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  // Pure ASCII answers false, which does no harm because its bytes are the same in Cp1250.
  return multiByte;
}

}  // namespace

bool AccessCommentShown(std::uint32_t accessKinds) {
  // An empty value is ruled out before its bits are tested against the mask.
  return !is_NaN(accessKinds) && (accessKinds & kSecuredAccessMask) != 0;
}

// Text before the first digit is dropped and blanks around the slash are allowed: "st. 123 / 4"
// gives "123" and "4", "123" leaves the subdivision empty, and a text without digits leaves both
// empty.
TParcelNumberParts SplitParcelNumber(std::string_view text) {
  TParcelNumberParts parts;
  std::size_t at = 0;
  while (at < text.size() && !AccessIsDigit(text[at])) ++at;
  parts.stem = AccessDigitRun(text, at);
  AccessSkipBlanks(text, at);
  if (at < text.size() && text[at] == '/') {
    ++at;
    AccessSkipBlanks(text, at);
    parts.subdivision = AccessDigitRun(text, at);
  }
  return parts;
}

void SplitOldAccessParcels(TKXDataObject& findings, std::uint32_t areaCode) {
  TKXList* parcels = findings.GetList("Pristupove pozemky");
  if (!parcels) return;
  for (std::uint16_t i = 0; i < parcels->GetCount(); ++i) {
    auto* parcel = dynamic_cast<TKXDataObject*>(parcels->GetItem(i));
    // A line that already has its stem is passed over, so running this again does not overwrite
    // parts or area codes set since.
    if (!parcel || !parcel->GetString("PCKmen").IsEmpty()) continue;
    const TParcelNumberParts parts = SplitParcelNumber(parcel->GetString("Parcelni cislo").c_str());
    parcel->SetString("PCKmen", parts.stem);
    parcel->SetString("PCPoddeleni", parts.subdivision);
    parcel->SetDword("KU code", areaCode);
  }
}

void StartAccessParcel(TKXDataObject& line, std::uint32_t areaCode) { line.SetDword("KU code", areaCode); }

// Expects the new cell value to be in the line already, as it derives the dependent fields from
// there.
void AccessParcelCellChanged(TKXDataObject& line, int column) {
  switch (column) {
    case apcStem:
    case apcSubdivision: {
      AnsiString number = line.GetString("PCKmen").c_str();
      const AnsiString subdivision = line.GetString("PCPoddeleni").c_str();
      // The slash appears only with a subdivision: "123" and "4" give "123/4", "123" alone stays
      // "123".
      if (!subdivision.empty()) number += "/" + subdivision;
      line.SetString("Parcelni cislo", number);
      break;
    }
    case apcLandKind: line.SetString("Druh poz", line.GetString("DruhPozemku")); break;
    case apcManual:
      if (line.GetBool("IsManual")) {
        line.SetBool("IsValidated", true);
      } else {
        // Leaving manual entry discards the typed land kind and use, and the line has to be
        // verified anew.
        line.SetBool("IsValidated", false);
        line.SetString("DruhPozemku", "");
        line.SetString("ZpusobVyuziti", "");
      }
      break;
    default: break;
  }
}

// Typing the land kind and use excludes verifying: exactly one of the two is open at a time.
bool AccessParcelCellEnabled(TKXDataObject& line, int column) {
  const bool manual = line.GetBool("IsManual");
  if (column == apcLandKind || column == apcLandUse) return manual;
  if (column == apcVerify) return !manual;
  return true;
}

AnsiString JoinOwnerNames(const std::vector<AnsiString>& owners) {
  AnsiString joined;
  for (const AnsiString& owner : owners) {
    if (!joined.empty()) joined += ", ";
    // Keeps the part before the first comma; without a comma find returns npos and the whole text
    // is taken.
    joined += owner.substr(0, owner.find(','));
  }
  return joined;
}

AnsiString OwnerTextFromWeb(std::string_view raw) {
  // Conversion comes before the cut, because shortening raw UTF-8 could split a character, whereas
  // in Cp1250 each one is a single byte.
  AnsiString text = AccessLooksUtf8(raw) ? cp1250::FromUtf8(raw) : AnsiString(raw);
  if (text.size() > kOwnerTextLimit) text.resize(kOwnerTextLimit);
  return text;
}
