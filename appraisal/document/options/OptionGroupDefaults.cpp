/*
 * Fills fresh option records with their starting values, one function per option class, each
 * writing to the record it is handed. Plain settings are set by item path, nested groups are
 * created as records of their own class, and the methodology list gets one first entry. Because a
 * fresh record of a class already holds that class's defaults, creating the nested records is
 * enough to build the whole tree from the options record down. Most values are constants, but
 * folders, control colours and one server name are looked up when the record is made.
 */
#include "appraisal/document/options/OptionGroupDefaults.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/options/OptionColors.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <memory>

namespace {

// Entries of "Adresar multi save.%" that receive a folder; their indices run from 0 to 16.
constexpr std::uint16_t kMultiSaveFolders = 17;

// The footers as a rich-text control with its default 9 pt font and a centred paragraph
// gives them: every page but the first shows "- n -", the first page a single blank.
constexpr const char* kFooterAll =
    "{\\rtf1\\ansi\\ansicpg1250\\pard\\qc\\fs18 - {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} -\\par}";
constexpr const char* kFooterFirst = "{\\rtf1\\ansi\\ansicpg1250\\pard\\qc\\fs18  \\par}";

// Writes nothing when the path yields no rich text, so a record without the item stays as it was.
void SetRichText(TKXDataObject* object, const char* path, const char* rtf) {
  if (TWPRtfStorage* text = object->GetRichText(path)) text->GetRtfText()->SetRtf(rtf);
}

// Every DataObject item of the record's class gets a fresh record of its sub-class.
void CreateEveryDataObject(TKXDataObject* object) {
  auto* record = dynamic_cast<TKXDataClassObject*>(object);
  // Without a class there is no item table to walk, so such an object is left unchanged.
  if (!record || !record->GetDataClass()) return;
  const TKXDataClass& dataClass = *record->GetDataClass();
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) {
    const DataItem& row = *dataClass.GetItem(i);
    // Items of other types are passed over here and keep whatever value they have.
    if (row.type == dtDataObject) object->CreateDataObject(row.name, TKXDataObject::kNoIndex);
  }
}

}  // namespace

namespace optiongroups {

void InitAdresar(TKXDataObject* object) {
  const TKXString documents = DocumentsDir();
  const TKXString appData = AppDataDir();
  const TKXString program = GetExeDir();
  object->SetString("Adresar", documents);
  // The loop index selects the numbered entry, so all of them start at the same documents folder.
  for (std::uint16_t i = 0; i < kMultiSaveFolders; ++i) object->SetString("Adresar multi save.%", documents, i);
  object->SetString("Adresar URS", program);
  object->SetString("Adresar RTS", program);
  object->SetString("Adresar open", documents);
  object->SetString("Adresar splch", appData);
  object->SetString("Adresar userdata", appData);
  object->SetDword("Adresare version", 2);
  object->SetBool("Is multi save", true);
  object->SetBool("Is userdata manual", false);
}

// ResetGroup relies on this nested record: KeepIdentity writes "Znalec.Jmeno" and its siblings
// into a fresh user record before it replaces the current one.
void InitUser(TKXDataObject* object) { object->CreateDataObject("Znalec", TKXDataObject::kNoIndex); }

void InitProgram(TKXDataObject* object) {
  for (const char* item : {"Begin overwrite", "Edit tis space", "Auto corr RQ", "Auto corr m23",
                           "Restore program status", "Check update", "Auto save", "Required name"})
    object->SetBool(item, true);
  object->SetByte("Vzhled", 0);
  object->SetDouble("Interval AS", 5.0);
  object->SetWord("Max RI", 5);
  object->SetByte("EV count", 10);
  object->SetWord("DPI", 150);
  object->SetByte("Kvalita JPEG", 50);
  object->SetByte("Kvalita PDF", 2);
  object->SetByte("Running mode", 0);
  object->SetWord("ZoomCode", 0);
  object->SetWord("Zoom", 100);
  // ApplyLoadedOptions forces the same 2 after each load, so a different default here would not
  // outlast the next start unless that place changes too.
  object->SetByte("Format stranky", 2);
}

void InitPage(TKXDataObject* object) {
  SetRichText(object, "FooterAll", kFooterAll);
  SetRichText(object, "FooterFirst", kFooterFirst);
  // FixPageMargins uses the same table after loading and puts these values back wherever a margin
  // is 0 or not a number.
  for (const PageMargin& margin : kPageMargins) object->SetDouble(margin.item, margin.centimetres);
}

void InitPrint(TKXDataObject* object) {
  object->SetInt32("Profil", 1);
  for (const char* item : {"Symbol div", "Symbol mul", "Symbol dec", "Symbol tis", "Symbol cur",
                           "Typ rekapitulace", "Vynos kind"})
    object->SetByte(item, 0);
  object->SetBool("Rek bez opot", true);
  object->SetBool("Chapter new page", true);
  object->SetBool("Use CE font", true);
}

void InitCount(TKXDataObject* object) {
  object->SetDouble("Zaokr V", 0.01);
  object->SetDouble("Zaokr O", 0.1);
  object->SetDouble("Zaokr R", 10.0);
  object->SetDouble("Zaokr C", 100.0);
  object->SetBool("Is vypocet K4", true);
  object->SetBool("Prepocitavat", true);
  object->SetDouble("Kapitalizace", 11.0);
  object->SetDouble("Urok mira", 11.0);
  object->SetDouble("Koeficient inflace", 1.0);
  object->SetDouble("Koeficient trh", 0.7);
  // The accented name goes through _cp because item names are matched in code page 1250; the plain
  // ASCII names around it need no conversion.
  object->SetDouble("Dotace orná"_cp, 35270.0);
  object->SetDouble("Dotace vinice", 35270.0);
  object->SetDouble("Dotace chmelnice", 56465.0);
  object->SetDouble("Dotace sad", 19847.0);
  object->SetDouble("Dotace hory", 60532.0);
  object->SetDouble("Dotace ostatní"_cp, 54096.0);
}

void InitColor(TKXDataObject* object) {
  object->SetBool("Take widows colors", true);
  // The colours are taken once, when the record is made, and then stored as ordinary values.
  const optioncolors::ControlColors colors = optioncolors::SystemControlColors();
  for (int k = 0; k < optioncolors::kColorItemCount; ++k) object->SetDword("ColorItem.%", colors[k], std::uint16_t(k));
}

void InitBankaOption(TKXDataObject* object) { object->CreateDataObject("BackupUser", TKXDataObject::kNoIndex); }

// The walk follows the class's items at run time, so a bank added to the class gets its record
// without a change here.
void InitBankyOption(TKXDataObject* object) { CreateEveryDataObject(object); }

void InitZdFiltrOptions(TKXDataObject* object) {
  object->SetByte("Datum vyhotovení"_cp, 0);
  object->SetByte("Metodiky", 0);
}

void InitZdOptions(TKXDataObject* object) {
  // The nested record brings the defaults of its own class, so none of the filter's items are set
  // here.
  object->CreateDataObject("Filtr", TKXDataObject::kNoIndex);
  for (const char* item : {"Akce_novy_objednatel", "Akce_zmeneny_objednatel", "Akce_novy_odhad", "Akce_znamy_odhad"})
    object->SetByte(item, 1);
  object->SetBool("Denik_detail_automaticky", true);
}

void InitKomunikace(TKXDataObject* object) {
  object->SetDword("SMTP domain", 999);
  object->SetDword("SMTP zabezpeceni", 0);
  object->SetWord("SMTP port", 25);
  object->SetDword("Log level", 0);
  object->SetDword("Proxy auth schema", 1);
  // 2 is eoSystemMailClient in ProgramOptions.h, and the two must stay equal; MigrateInternalEmail
  // may later turn it into 8.
  object->SetDword("EmailOptions", 2);
}

// The built-in login of the comparables-database service is kept as the default setting.
void InitDpnOptions(TKXDataObject* object) {
  object->SetByte("Deposit", 0);
  object->SetString("Username", "taxaro");
  object->SetString("Password", "fenix8261");
}

// The server name is a copy of what ServiceAddress returns at this moment, so making this record
// reads the services files, and a later edit of them does not reach a record that already exists.
void InitBrowser(TKXDataObject* object) {
  object->SetBool("Nacitat nazvy", true);
  object->SetDword("Valuo API version", 2);
  object->SetByte("TPM mode", 1);
  object->SetByte("TPM zoom 1", 16);
  object->SetByte("TPM zoom 2", 13);
  object->SetDword("TPM layer 1", 0);
  object->SetDword("TPM layer 2", 0);
  // The services file's host of the public cost-indicator pages; the user changes it on
  // "Internetové služby".
  object->SetString("Cenove ukazatele server", ServiceAddress(TServiceId::CostIndicatorHost).c_str());
}

void InitUserMet(TKXDataObject* object) {
  TKXList* methodologies = object->GetList("Metodiky");
  // A record without the list gets no entry, and nothing is reported.
  if (!methodologies) return;
  auto methodology = std::make_unique<TKXDataClassObject>(&DC_METODIKA);
  methodology->SetString("Nazev", "Zadejte název banky"_cp);
  methodologies->Insert(methodology.get());
  // The pointer is given up only after Insert has returned: if Insert throws, the record is still
  // deleted here, and once it is in the list it must not be deleted a second time.
  methodology.release();
}

void InitOptions(TKXDataObject* object) { CreateEveryDataObject(object); }

}  // namespace optiongroups
