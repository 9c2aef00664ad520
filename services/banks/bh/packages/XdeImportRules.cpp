/*
 * Judges a signed package from its file name and unpacked entries, and builds the Czech texts and
 * the XML that go with it. The file name decides whether the package is an update, and the same
 * flag must go to both the completeness and the signature check, since both relax what they ask of
 * the ".pos" pair by it. Completeness looks only at which entries are present; the cryptographic
 * check is left to the signature step. Contract numbers are validated with the same splitter that
 * later produces them, and no state is kept between calls.
 */
#include "services/banks/bh/packages/XdeImportRules.h"

#include "core/export/xsd/XmlFile.h"
#include "platform/crypto/CertificateStore.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <ctime>

namespace {

// Converts through the machine's time zone, then corrects the tm offsets: months count from 0 and
// years from 1900, so mday 5, mon 2, year 124 gives "5.3.2024", without leading zeros.
AnsiString XdeLocalDate(rtl_clock::TimePoint time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return std::to_string(parts.tm_mday) + "." + std::to_string(parts.tm_mon + 1) + "." +
         std::to_string(parts.tm_year + 1900);
}

// A missing entry and a signature that does not verify both come back as nothing, so callers
// cannot tell them apart.
std::optional<TCertificateData> XdeEntrySigner(const std::optional<std::string>& content,
                                               const std::optional<std::string>& signature) {
  if (!content || !signature) return std::nullopt;
  return VerifyDetachedSignature(*signature, *content);
}

}  // namespace

bool IsXdeUpdatePackage(const AnsiString& packagePath) {
  const std::size_t separator = packagePath.find_last_of("/\\");
  // Searching from after the last separator of either kind keeps folder names out; without a
  // separator the search starts at 0. The match is case-sensitive, so "akt" does not count.
  return packagePath.find("AKT", separator == AnsiString::npos ? 0 : separator + 1) != AnsiString::npos;
}

TXdeCompleteness XdeCompleteness(const TXdePackageEntries& entries, bool update) {
  // The first missing entry decides the text, so a package lacking several reports one. Returns
  // that give only a text leave complete at its default, false.
  if (!entries.pdf) return {"V datovém balíčku chybí odpovídající PDF soubor"_cp};
  if (!entries.pdfSignature) return {"V datovém balíčku chybí soubor s elektronickým podpisem"_cp};
  if (!update && !entries.pos) return {"V datového balíčku chybí odpovídající POS soubor"_cp};
  if (!update && !entries.posSignature) return {"V datového balíčku chybí soubor s elektronickým podpisem"_cp};
  if (update && !entries.pos && !entries.posSignature)
    return {"Starší verze datového balíčku aktualizace bez pos souboru"_cp};
  return {"Datový balíček je kompletní"_cp, true};
}

TXdeSignatureState ExamineXdeSignatures(const TXdePackageEntries& entries, bool update) {
  TXdeSignatureState state;
  const AnsiString mismatch = "Elektronický podpis neodpovídá."_cp;
  std::optional<TCertificateData> pdfSigner = XdeEntrySigner(entries.pdf, entries.pdfSignature);
  if (!pdfSigner) state.status = mismatch;
  std::optional<TCertificateData> posSigner;
  if (!update) {
    posSigner = XdeEntrySigner(entries.pos, entries.posSignature);
    if (!posSigner) state.status = mismatch;
  }
  // Signers are handed out only once every required signature has verified; until then the status
  // alone is filled.
  if (!pdfSigner || (!update && !posSigner)) return state;
  // The certificates themselves decide: two issuers may give the same serial number.
  const bool same = update || posSigner->thumbprint == pdfSigner->thumbprint;
  // Signers who differ still reach the caller below, with the status telling that they are not the
  // same.
  state.status = same ? "Elektronický podpis je validní a shodný."_cp : "Elektronické podpisy nejsou shodné."_cp;
  state.pdfSigner = std::move(pdfSigner);
  state.posSigner = std::move(posSigner);
  return state;
}

AnsiString XdeSignerName(const AnsiString& name) { return name.rfind("CN=", 0) == 0 ? name.substr(3) : name; }

AnsiString XdeSignerValidity(const TCertificateData& certificate) {
  return "od " + XdeLocalDate(certificate.notBefore) + " do " + XdeLocalDate(certificate.notAfter);
}

// The split runs before the character test, so ",123" gets the "must be filled in" text: its first
// entry is empty and ends the list. "12a" passes the split and is refused for its letter.
AnsiString ContractNumbersError(const AnsiString& text) {
  // Blanks and commas alone name no contract, and an export for none would write nothing.
  if (text.empty() || ContractNumbers(text).empty()) return "Položka Číslo/čísla smluv musí být vyplněno."_cp;
  for (const char c : text)
    if (!(c >= '0' && c <= '9') && c != ' ' && c != ',')
      return "Položka Číslo/čísla smluv musí obsahovat pouze číslice, čárky a mezery(např. 123, 4567)."_cp;
  return {};
}

std::vector<AnsiString> ContractNumbers(const AnsiString& text) {
  std::vector<AnsiString> numbers;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    AnsiString entry = text.substr(start, comma == AnsiString::npos ? AnsiString::npos : comma - start);
    const std::size_t first = entry.find_first_not_of(' ');
    // Only blanks are trimmed. For " 123, 4567" the first entry is " 123", trimmed to "123", and
    // start moves to 5 for the next. After a trailing comma start equals the text's length, which
    // substr accepts, and the empty entry ends the loop.
    if (first == AnsiString::npos) break;
    numbers.push_back(entry.substr(first, entry.find_last_not_of(' ') - first + 1));
    if (comma == AnsiString::npos) break;
    start = comma + 1;
  }
  return numbers;
}

std::string SupervisionXml(const AnsiString& processor, const AnsiString& contractNumber) {
  const char* const lineEnd = "\r\n";
  std::string xml;
  xml += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + lineEnd;
  xml += std::string("<Taxaro>") + lineEnd;
  xml += std::string("  <XSDVersion>1.0.4</XSDVersion>") + lineEnd;
  xml += std::string("  <Supervize>") + lineEnd;
  // Conversion to UTF-8 comes first because the declaration above promises that encoding.
  xml += "    <ZpracovatelCTP>" + XSD::XmlEscape(cp1250::ToUtf8(processor).c_str()) + "</ZpracovatelCTP>" + lineEnd;
  xml += "    <CisloSmlouvy>" + XSD::XmlEscape(cp1250::ToUtf8(contractNumber).c_str()) + "</CisloSmlouvy>" + lineEnd;
  xml += std::string(" </Supervize>") + lineEnd;
  xml += std::string("  <Konec>-----</Konec>") + lineEnd;
  xml += std::string("</Taxaro>") + lineEnd;
  return xml;
}

AnsiString XdeZipFailureText(const EZipError& error) {
  switch (error.Failure()) {
    case TZipFailure::WrongPassword:
      return "Zadané heslo je špatné pro rozbalení zakódovaného souboru. Soubor se nepodařilo rozbalit"_cp;
    case TZipFailure::CrcMismatch:
      return "Rozbalovaný soubor neodpovídá formátu CRC. Soubor se nepodařilo rozbalit"_cp;
    case TZipFailure::UnsupportedMethod:
      return "Soubor není podporován touto verzí Abbrevia. Soubor se nepodařilo rozbalit"_cp;
    default:
      return error.Message();
  }
}
