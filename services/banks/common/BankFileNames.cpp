/*
 * Builds the file names of the bank deliveries from the appraisal's texts and the bank settings.
 * AppraisalExportFileName and ProtocolExportFileName both collect the folder, year, number and
 * personal number through ExportNamePartsOf and let ExportStem arrange them, so a change of layout
 * there reaches both. The helpers that replace unfit characters, find the appraisal's folder and
 * read the clock also stand alone for other callers.
 */
#include "services/banks/common/BankFileNames.h"

#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"

#include <chrono>
#include <string>

namespace {

constexpr std::uint16_t kCurrentLayoutYear = 2008;

struct ExportNameParts {
  AnsiString folder;
  std::uint16_t year = 0;
  AnsiString number;
  AnsiString personal;
};

std::uint16_t ExportAppraisalYear(TKXDataObject& root) {
  TKXDateTime date;
  if (!date.DateFromString(TKXString(root.GetString("Titulni strana.Datum vyhotoveni")), edfAny)) date = Today();
  return date.DecodeDate().year;
}

ExportNameParts ExportNamePartsOf(TKXReview& appraisal, bool inFolder) {
  TKXDataObject& root = appraisal.GetRootData();
  ExportNameParts parts;
  if (inFolder) parts.folder = AppraisalFolder(appraisal);
  parts.year = ExportAppraisalYear(root);
  // The stem uses "@" and "_" as its own separators and a slash would split the path, so "55/23/9"
  // goes in as "55_23_9".
  parts.number = SanitizeFileName(root.GetString("Titulni strana.Cislo odhadu"));
  TKXDataObject* banks = OptionGroup(ogBanky);
  if (banks) parts.personal = banks->GetString("HS.Osobni cislo");
  return parts;
}

// The current layout names the appraiser and year first; the older one the kind.
AnsiString ExportStem(const ExportNameParts& parts, const AnsiString& numberPart, const AnsiString& kind) {
  // With personal number 55, number 9 and kind "X", the year 2023 gives "55@2023_9_X" and 2007
  // gives "X&9@55". An empty kind takes its separator with it: "55@2023_9" and "9@55".
  if (parts.year >= kCurrentLayoutYear) {
    AnsiString stem = parts.personal + "@" + std::to_string(parts.year) + "_" + numberPart;
    if (!kind.empty()) stem += "_" + kind;
    return stem;
  }
  const AnsiString kindPart = kind.empty() ? AnsiString() : kind + "&";
  return kindPart + numberPart + "@" + parts.personal;
}

const char* ExportProtocolPrefix(std::uint8_t protocolType) {
  switch (protocolType) {
    case 1:
    case 3: return "ZP_";
    case 2: return "PROT_";
    case 4: return "POJ_";
    default: return "";
  }
}

}  // namespace

AnsiString SanitizeFileName(const AnsiString& text) {
  AnsiString name = text;
  for (char& c : name)
    if (c == '@' || c == '/' || c == '-' || c == '\\') c = '_';
  return name;
}

AnsiString BareFileName(const AnsiString& name) {
  AnsiString bare = name;
  // The cast below matters where char is signed: accented Czech letters would be negative, fall
  // below 0x20 and be replaced.
  for (char& c : bare)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  // An empty name has no character other than a dot either, so it becomes "_", as ".." becomes
  // "_..".
  if (bare.find_first_not_of('.') == AnsiString::npos) bare.insert(0, "_");
  return bare;
}

AnsiString AppraisalFolder(TKXReview& appraisal) {
  const TKXString saved = appraisal.TKXDocument::GetFileName();
  if (saved.IsEmpty()) return {};
  return AnsiString(GetDir(saved));
}

AnsiString AppraisalExportFileName(TKXReview& appraisal, const AnsiString& kind, const AnsiString& suffix,
                                   bool inFolder) {
  const ExportNameParts parts = ExportNamePartsOf(appraisal, inFolder);
  return parts.folder + (inFolder ? "ZP_" : "") + ExportStem(parts, parts.number, kind) + suffix;
}

AnsiString ProtocolExportFileName(TKXReview& appraisal, std::uint8_t protocolType, const AnsiString& protocolNumber,
                                  const AnsiString& kind, const AnsiString& suffix, bool inFolder) {
  const ExportNameParts parts = ExportNamePartsOf(appraisal, inFolder);
  // Like the folder, the prefix belongs only to names inside the folder. Type 2 with protocol
  // number 3 gives "PROT_55@2023_9AKT3" after the folder, and without it "55@2023_9AKT3".
  const AnsiString prefix = inFolder ? ExportProtocolPrefix(protocolType) : "";
  return parts.folder + prefix + ExportStem(parts, parts.number + "AKT" + protocolNumber, kind) + suffix;
}

std::uint64_t MonotonicMilliseconds() {
  using namespace std::chrono;
  // The steady clock's start is arbitrary, so the value is no time of day; only differences within
  // one run of the system mean anything.
  return std::uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
