/*
 * Turns one owner line of the viewing application into an owner record. ViewerOwnerRow copies the
 * library's texts, and ImportOwner reads the marker at the start of the owner text to tell a
 * couple from a single owner. A couple fills two persons; a single owner is looked up in the
 * registry as a company and otherwise entered as a person from the text. The share is written
 * last, in the same way for both.
 */
#include "services/cadastre/viewer/OwnerRecords.h"

#include "services/cadastre/Katastr.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/CadastreRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The kinds of ownership the import tells apart ("TypVlastnictviCode", and the extended code).
constexpr std::uint32_t kImportedPerson = 0;
constexpr std::uint32_t kImportedCompany = 1;
constexpr std::uint32_t kImportedJoint = 2;
// Goes into the extended code only; the plain code of such an owner is kImportedJoint.
constexpr std::uint32_t kImportedForeignMarriage = 7;

// Reads at most kViewerOwnerTextLimit bytes, so a text with no terminating zero within the limit
// is cut there and not read further. Null gives empty text.
AnsiString BoundedViewerText(const char* text) {
  if (!text) return {};
  return AnsiString(text, strnlen(text, kViewerOwnerTextLimit));
}

AnsiString ImportTrimmed(const AnsiString& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == AnsiString::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole trimmed text must be one unsigned number: " 12 " gives 12, while "12a", "-1", empty
// text and a number too large for 64 bits give none.
std::optional<std::uint64_t> ShareNumber(const AnsiString& text) {
  const AnsiString digits = ImportTrimmed(text);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "a/b"; anything that is not two numbers around "/" is the whole 1/1.
void ImportShare(const AnsiString& share, TKXDataObject& owner) {
  std::uint64_t numerator = 1;
  std::uint64_t denominator = 1;
  if (const std::size_t slash = share.find('/'); slash != AnsiString::npos) {
    const std::optional<std::uint64_t> top = ShareNumber(share.substr(0, slash));
    const std::optional<std::uint64_t> bottom = ShareNumber(share.substr(slash + 1));
    // Both numbers are taken or neither. "1/x" stays 1/1, and so does "1/2/3", because the text
    // after the first slash is "2/3".
    if (top && bottom) {
      numerator = *top;
      denominator = *bottom;
    }
  }
  owner.SetQword("Podil 1", numerator);
  owner.SetQword("Podil 2", denominator);
}

// The owner must hold a data object under this name, as the pointer is dereferenced unchecked.
TKXDataObject& PersonOf(TKXDataObject& owner, const char* item) { return *owner.GetDataObject(item); }

void ImportJointOwner(const TViewerOwnerRow& row, const AnsiString& marker, TKXDataObject& owner) {
  owner.SetDword("TypVlastnictviCode", kImportedJoint);
  owner.SetDword("TypVlastnictviCodeEx", marker == "MCP" ? kImportedForeignMarriage : kImportedJoint);
  // With both partner texts present each is parsed on its own, so the partners may have different
  // addresses. If either is missing, both are read from the owner text.
  if (!row.partner1.empty() && !row.partner2.empty()) {
    owner.SetString("Nazev", row.owner);
    owner.SetString("NazevSJM", row.owner);
    ParseOwnerRecord(row.partner1, PersonOf(owner, "Vlastnik"));
    ParseOwnerRecord(row.partner2, PersonOf(owner, "Vlastnik 2"));
    return;
  }
  // "SJM Novák Jan a Nováková Jana, Dlouhá 12, 11000 Praha": one address for both.
  const std::size_t comma = row.owner.find(',');
  AnsiString name = row.owner.substr(0, comma);
  owner.SetString("Nazev", name);
  owner.SetString("NazevSJM", name);
  // Only the text from the comma on is parsed here, so it brings the address; the names follow
  // from the part before the comma.
  ParseOwnerRecord(comma == AnsiString::npos ? AnsiString() : row.owner.substr(comma), PersonOf(owner, "Vlastnik"));
  // The copy must come before the names are split: at this point the first person holds just the
  // shared address, and afterwards the second would also receive the first one's name.
  PersonOf(owner, "Vlastnik 2").Assign(&PersonOf(owner, "Vlastnik"));
  name.erase(0, std::min<std::size_t>(4, name.size()));
  // Without " a " the text names one partner only: it goes to the first.
  AnsiString first = name;
  AnsiString second;
  // "Novák Jan a Nováková Jana" gives "Novák Jan" and "Nováková Jana"; the 3 steps over the
  // separator.
  if (const std::size_t and_ = name.find(" a "); and_ != AnsiString::npos) {
    first = name.substr(0, and_);
    second = name.substr(and_ + 3);
  }
  SplitPersonName(first, PersonOf(owner, "Vlastnik"));
  SplitPersonName(second, PersonOf(owner, "Vlastnik 2"));
}

// The company the registry holds under the owner's name: the one hit, or among several the
// first whose name begins the owner text (its company number then stays unwritten).
const ISKNOsDef* CompanyOfOwnerText(const std::vector<ISKNSubjektDef>& hits, const AnsiString& ownerText,
                                    bool& withNumber) {
  withNumber = hits.size() == 1;
  if (hits.size() == 1) return &hits.front().subjekt;
  for (const ISKNSubjektDef& hit : hits) {
    const AnsiString& name = hit.subjekt.nazev;
    // An empty name would match the start of each text, so it is passed over. The comparison is
    // exact, including case, and an owner text shorter than the name cannot match.
    if (!name.empty() && ownerText.compare(0, name.size(), name) == 0) return &hit.subjekt;
  }
  return nullptr;
}

// The registry's data replace the viewer's text here, address included, and the owner counts as
// validated. ImportPersonOwner sets the opposite and marks its owner as manual.
void WriteImportedCompany(const ISKNOsDef& company, bool withNumber, TKXDataObject& owner) {
  owner.SetDword("TypVlastnictviCode", kImportedCompany);
  owner.SetDword("TypVlastnictviCodeEx", kImportedCompany);
  owner.SetString("Id", company.idOS);
  if (withNumber) owner.SetString("Vlastnik.ICO", company.ico);
  owner.SetString("Vlastnik.Spolecnost", company.nazev);
  owner.SetString("Nazev", FormatSubjectName(company, kSubjectLegalPerson));
  owner.SetString("Vlastnik.Ulice", company.ulice);
  owner.SetString("Vlastnik.CP", company.cisloDomovni);
  owner.SetString("Vlastnik.CO", company.cisloOrientacni);
  owner.SetString("Vlastnik.Mesto", company.obecNazev);
  owner.SetString("Vlastnik.PSC", company.psc);
  owner.SetString("Adresa", FormatSubjectAddress(company));
  owner.SetBool("IsValidated", true);
}

// A person entered from the text alone.
void ImportPersonOwner(const TViewerOwnerRow& row, TKXDataObject& owner) {
  owner.SetDword("TypVlastnictviCode", kImportedPerson);
  owner.SetDword("TypVlastnictviCodeEx", kImportedPerson);
  ParseOwnerRecord(row.owner, PersonOf(owner, "Vlastnik"));
  // The display name and address line are built from the owner record, so the text must have been
  // parsed into it first.
  owner.SetString("Nazev", OwnerDisplayName(owner));
  owner.SetString("Adresa", OwnerAddressLine(owner));
  owner.SetBool("IsManual", true);
  owner.SetBool("IsValidated", false);
}

void ImportSingleOwner(const TViewerOwnerRow& row, TKXDataObject& owner) {
  // The search gets the text before the first comma, or all of it without a comma.
  const AnsiString name = row.owner.substr(0, row.owner.find(','));
  std::vector<ISKNSubjektDef> hits;
  // The search is best effort: a failure is no hit, and its message is not the user's concern.
  if (TFKatastr* module = FKatastr()) {
    int count = 0;
    AnsiString dropped;
    // Clearing drops whatever a failed search may have left, so that it cannot be taken for a hit.
    if (!module->FindSubjectByName(name, hits, count, dropped)) hits.clear();
  }
  bool withNumber = false;
  // The company points into hits, which must therefore stay unchanged until it is written.
  if (const ISKNOsDef* company = CompanyOfOwnerText(hits, row.owner, withNumber))
    WriteImportedCompany(*company, withNumber, owner);
  else
    ImportPersonOwner(row, owner);
}

}  // namespace

// The texts are copied, so the row stays valid after the library's record is released.
TViewerOwnerRow ViewerOwnerRow(const TVlastnikItem& item) {
  return {BoundedViewerText(item.Nazev), BoundedViewerText(item.Partner1), BoundedViewerText(item.Partner2),
          BoundedViewerText(item.Podil)};
}

void ImportOwner(const TViewerOwnerRow& source, TKXDataObject& owner) {
  TViewerOwnerRow row = source;
  // Cuts a copy and leaves the caller's row as it is. Rows not made by ViewerOwnerRow are bounded
  // here too.
  for (AnsiString* text : {&row.owner, &row.partner1, &row.partner2, &row.share})
    if (text->size() > kViewerOwnerTextLimit) text->resize(kViewerOwnerTextLimit);
  // Three characters cover each marker, and trimming removes the blank after a two-letter one:
  // "SJM Novák" gives "SJM", while "Novák Jan" gives "Nov" and goes the single owner's way.
  const AnsiString marker = ImportTrimmed(row.owner.substr(0, 3));
  if (marker == "SJ" || marker == "SJM" || marker == "MCP")
    ImportJointOwner(row, marker, owner);
  else
    ImportSingleOwner(row, owner);
  ImportShare(row.share, owner);
}
