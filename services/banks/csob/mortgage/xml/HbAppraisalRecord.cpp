/*
 * Turns an appraisal into one DC_XMLHBExport record. BuildHbAppraisalRecord reads the title page
 * and the findings from the root data and passes them to the helpers, which each fill their part
 * of the same record: people, place, files, certificate and routing. Whether the appraisal is
 * internal, read once from "Druh odhadu", settles the output type, the document type, the routing
 * and the supervisor's item. A unique_ptr holds the record throughout, so when the title deeds
 * cannot be filled the half-filled record is freed and the caller gets null.
 */
#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"

#include "services/banks/csob/mortgage/HbPropertyTypeMap.h"
#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbListRows.h"
#include "services/banks/csob/mortgage/xml/HbProtocolRecord.h"
#include "services/banks/csob/mortgage/xml/HbRisksPrices.h"
#include "services/banks/csob/mortgage/xml/HbTitleDeedsFill.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"
#include "appraisal/document/methodology/BankSectionRules.h"

#include <string>

namespace {

// Cuts after the last slash of either kind, so "out\2/odhad.pdf" gives "odhad.pdf". A path without
// a slash comes back whole, and one that ends in a slash gives an empty name.
AnsiString HbFileNamePart(const TKXString& path) {
  const std::string whole = path.c_str();
  const std::size_t slash = whole.find_last_of("/\\");
  return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

// A whole decimal number; the empty value when the text is none.
std::uint32_t HbDecimalOrEmpty(const char* text) {
  // A std::string must not be built from a null pointer, so null is read as an empty text.
  const std::string digits = text ? text : "";
  // At most nine digits keep the value within 999999999, which fits 32 bits, so stoul below cannot
  // throw. A sign, a blank or a decimal point also gives the empty value, while "007" gives 7.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return kEmptyDword;
  return std::uint32_t(std::stoul(digits));
}

// The prefix chooses the group of items: "PENB" fills "PENB filename", "PENB filetype" and "PENB
// hash". The name is passed apart from the file because a file opened by its path is to be listed
// by the last part of that path only.
void FillHbFileItems(TKXDataObject& record, const char* prefix, const AnsiString& name, const TKXFile& file) {
  const std::string p = prefix;
  record.SetString((p + " filename").c_str(), name.c_str());
  record.SetString((p + " filetype").c_str(), "PDF");
  record.GetString((p + " hash").c_str()) = file.GetSHA1Hash();
}

void FillHbPersonalData(TKXDataObject& title, TKXDataObject& personal) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  const std::uint32_t number = banks ? HbDecimalOrEmpty(banks->GetString("HB.Osobni cislo").c_str()) : kEmptyDword;
  // Missing options and a personal number that is not a number both end as 0 here, not as the
  // empty value.
  personal.SetDword("Id odhadce", number == kEmptyDword ? 0 : number);
  // The bank wants the orderer as its client too.
  personal.GetDataObject("Objednatel")->Assign(title.GetDataObject("Objednatel"));
  personal.GetDataObject("Klient")->Assign(title.GetDataObject("Objednatel"));
  SplitHbEmailList(title.GetString("HB Email").c_str(), *personal.GetList("Emaily"));
  personal.GetString("OZ Titul") = title.GetString("HB Obchodni zastupce.Titul pred");
  personal.GetString("OZ Jmeno") = title.GetString("HB Obchodni zastupce.Jmeno");
  personal.GetString("OZ Prijmeni") = title.GetString("HB Obchodni zastupce.Prijmeni");
}

// The flags of a Byte item; one never answered sets none rather than all.
std::uint32_t HbByteFlags(TKXDataObject& record, const char* item) {
  const std::uint8_t flags = record.GetByte(item);
  return flags == kEmptyByte ? 0 : flags;
}

// The codes come from the findings alone; the subject and the state class only choose which
// connections item is read and which flag table translates it.
void FillHbPlace(TKXDataObject& findings, std::uint16_t subject, std::uint8_t stateClass, TKXDataObject& record) {
  record.GetBookCode("Poloha v obci") = CodeText(std::int32_t(findings.GetDword("Poloha v obci")), kHbLocationCodes).c_str();
  // The mask keeps bits 2 to 5 of the byte, and what is left is looked up as one value: 0x45 is
  // looked up as 0x04.
  record.GetBookCode("Okoli nemovitosti") =
      CodeText(std::int32_t(HbByteFlags(findings, "Druh polohy") & 0x3C), kHbSurroundingCodes).c_str();
  // State class 1 has its own connections item; the other classes all read the "BS" one.
  const std::uint32_t connections = findings.GetDword(stateClass == 1 ? "Druh pripojky" : "Druh pripojky BS");
  const bool landOrUnit = subject == psUnit || subject == psLand;
  record.SetDword("Ing site", MapFlagBits(connections, landOrUnit ? kHbLandUnitNetworkFlags : kHbBuildingNetworkFlags));
  // One byte holds the flags for both kinds of access, so it is read once and mapped through two
  // tables.
  const std::uint32_t transport = HbByteFlags(findings, "Druh dopravy");
  record.SetDword("Dostupnost pesky", MapFlagBits(transport, kHbFootAccessFlags));
  record.SetDword("Dostupnost autem", MapFlagBits(transport, kHbCarAccessFlags));
}

void FillHbCertificate(TKXDataObject& root, const TKXString& certificatePath, TKXDataObject& record) {
  // A return inside the callback ends only the current row. The walk goes on, so when several
  // attachments qualify, the last one's name and hash stay in the record.
  ForEachRow(root.GetList("Podklady.Podklady"), [&](TKXDataObject& attachment) {
    if (!attachment.GetBool("IsPENB") || !attachment.GetBool("Příloha"_cp)) return;
    TKXList* sheets = attachment.GetList("Soubory");
    // The first sheet alone decides how the certificate is found, so an attachment without sheets
    // has to be passed over before GetItem(0).
    if (!sheets || sheets->GetCount() == 0) return;
    auto* first = static_cast<TKXDataObject*>(sheets->GetItem(0)->GetInternalData());
    const std::uint8_t kind = first->GetByte("Druh podkladu");
    // Kind 22 carries the document in the sheet itself, which gives both name and hash. Kind 1
    // takes the file at certificatePath instead, the same one for each such attachment. Other
    // kinds write nothing.
    if (kind == 22) {
      if (const TKXFile* file = first->GetFile("Soubor1")) FillHbFileItems(record, "PENB", file->FileName(), *file);
    } else if (kind == 1) {
      const TKXFile file(AnsiString(certificatePath.c_str()));
      FillHbFileItems(record, "PENB", HbFileNamePart(certificatePath), file);
    }
  });
}

// An internal appraisal goes by the workflow ID whatever "HB INEX" says; an external one does so
// only with that flag. Otherwise the choice is 0 and the branch is given, so one of the two
// targets is filled, not both.
void FillHbRouting(TKXDataObject& title, bool internal, TKXDataObject& record) {
  if (title.GetBool("HB INEX") || internal) {
    record.SetDword("SmerovaniChoice", 1);
    record.GetString("ID Workflow") = title.GetString("HB ID Workflow");
  } else {
    record.SetDword("SmerovaniChoice", 0);
    record.SetDword("SmerovaniWF", 0);
    record.GetString("Pobocka P1") = title.GetBookCode("HB Pobocka");
  }
}

}  // namespace

std::unique_ptr<TKXDataClassObject> BuildHbAppraisalRecord(TKXReview& appraisal, const TKXString& pdfPath,
                                                           const TKXString& certificatePath) {
  TKXDataObject& root = appraisal.GetRootData();
  TKXDataObject& title = *root.GetDataObject("Titulni strana");
  TKXDataObject& findings = *root.GetDataObject("Nalez");
  // The stored number is cut to its low 16 bits and then read as signed, so 0xFFFF becomes -1.
  const auto methodology = std::int16_t(std::uint16_t(title.GetDword("Metodika")));
  const auto type = std::int16_t(title.GetWord("Typ nemovitosti"));
  const std::uint16_t subject = PropertySubjectCode(type);
  const std::uint8_t stateClass = BuildingStateClass(title.GetDword("Typ stavby") & 0xFF);
  const bool internal = root.GetByte("Druh odhadu") == 0;
  auto record = std::make_unique<TKXDataClassObject>(&DC_XMLHBExport);
  record->SetDword("TypVystupu", internal ? 1 : 0);
  record->SetDword("TypDokladu", internal ? 100 : 500);
  FillHbDocumentHeader(*record, methodology);
  for (const char* item : {"Cislo odhadu", "Datum zapocteni", "Datum vyhotoveni", "Datum prohlidky"})
    record->GetString(item) = title.GetString(item);
  FillHbPersonalData(title, *record->GetDataObject("Osobni udaje"));
  // Both type codes come from the same table row, so they agree with each other. A type without a
  // row leaves both items as the new record has them.
  const HbPropertyTypeFind found = FindHbCodeRow(std::uint16_t(type));
  if (found.row) {
    record->SetBookCode("Zakladni typ", found.row->basicType);
    record->SetBookCode("Doplnkovy typ", found.row->supplementaryType);
  }
  FillHbPlace(findings, subject, stateClass, *record);
  FillHbRisks(appraisal, *record->GetDataObject("Rizika"));
  FillHbPrices(appraisal, *record->GetDataObject("Ceny"));
  record->SetBookCode("Typ oceneni", "");
  // The stored kind of "Popis" is tested before it is fetched as rich text, and the storage may
  // still be null. If a condition fails, the item is left alone and the export goes on.
  if (TKXDataObject* land = appraisal.FindMethodData("SG_POZEMKY", false))
    if (land->TestData("Popis") == dtRichText)
      if (TWPRtfStorage* text = land->GetRichText("Popis")) record->SetRichText("Popis pozemku", text);
  CopyHbAttachments(root.GetList("Podklady.Podklady"), *record->GetList("Prilohy"));
  // The hash is taken from the file as it stands now, so the PDF has to be in its final form
  // before this call; a later change would no longer match the record.
  const TKXFile pdf(AnsiString(pdfPath.c_str()));
  FillHbFileItems(*record, "Odhad", HbFileNamePart(pdfPath), pdf);
  const TBankFiling* filing = MethodologyFilingInfo(methodology);
  // The certificate needs a methodology with filing and a non-zero low byte in "Energeticky
  // prukaz", the class; 0x0100 therefore counts as no certificate.
  if (filing && filing->filing && (findings.GetDword("Energeticky prukaz") & 0xFF) != 0)
    FillHbCertificate(root, certificatePath, *record);
  FillHbRouting(title, internal, *record);
  if (!FillHbTitleDeedsAndProperties(appraisal, *record)) return nullptr;
  if (internal) {
    TKXDataObject& recap = *root.GetDataObject("Rekapitulace");
    // An approval whose supervisor ID is not a plain number gives the same empty value as no
    // approval at all.
    record->SetDword("Supervizi schvali val", recap.GetDword("Supervizi schvali") != 0
                                                  ? HbDecimalOrEmpty(recap.GetBookCode("Supervizi schvali ID").c_str())
                                                  : kEmptyDword);
  }
  return record;
}
