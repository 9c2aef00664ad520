/*
 * Lays out the options record as a tree of data classes. An item table names the fields of a class
 * and their types, and rows of type dtDataObject or dtList point to the class of the nested
 * records. RegisterOptionClasses ties the tables to the global classes, with DC_OPTIONS as the
 * root from which OptionsRoot builds the record. The banks' rows are the exception:
 * AddRegisteredBankOptions creates them at run time from the registered banks. Registration has to
 * come before the first call of OptionsRoot, because until then the classes have no items.
 */
#include "appraisal/document/options/OptionGroups.h"

#include "core/data/KXDataItemRows.h"
#include "appraisal/document/methodology/BankOptionsOrder.h"
#include "appraisal/document/options/OptionGroupDefaults.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <deque>

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_ADRESAR;
// Three places share this class: the groups "User" and "User2" and the item "BackupUser" in a
// bank's record. A field added to its table appears in all three.
TKXDataClass DC_USER;
TKXDataClass DC_PROGRAM;
TKXDataClass DC_PAGE;
TKXDataClass DC_PRINT;
TKXDataClass DC_COUNT;
TKXDataClass DC_COLOR;
TKXDataClass DC_BANKA_OPTION;
TKXDataClass DC_METODIKA;
TKXDataClass DC_BANKY_OPTION;
TKXDataClass DC_ZD_FILTR_OPTIONS;
TKXDataClass DC_ZD_OPTIONS;
TKXDataClass DC_KOMUNIKACE;
TKXDataClass DC_DPN_SHARE;
TKXDataClass DC_DPN_OPTIONS;
TKXDataClass DC_BROWSER;
TKXDataClass DC_USER_MET;
// Defined last and therefore destroyed first, before the group classes its rows point to. The
// other nested classes follow the same pattern: DC_METODIKA stands before DC_USER_MET, and
// DC_DPN_SHARE before DC_DPN_OPTIONS.
TKXDataClass DC_OPTIONS;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;
using kxrows::SavedArray;

// DeclareOption hands over a table without its length, so EndOfTable has to stay the last row here
// and in the other tables. The number in a SavedArray row is the count of elements, here 17.
DataItem adresarItems[] = {
    Saved("Adresar", dtString),
    SavedArray("Adresar multi save", dtString, 17),
    Saved("Adresar URS", dtString),
    Saved("Adresar RTS", dtString),
    Saved("Adresar open", dtString),
    Saved("Adresar splch", dtString),
    Saved("Adresar userdata", dtString),
    Saved("Adresare version", dtDword),
    Saved("Is multi save", dtBool),
    Saved("Is userdata manual", dtBool),
    Saved("Default name", dtString),
    EndOfTable(),
};

// Names with accents go through _cp and are held in code page 1250. A lookup must spell them with
// the same literal form, or its bytes will not match.
DataItem userItems[] = {
    Saved("Vypracoval", dtString),
    Saved("Os cislo", dtString),
    Saved("IC", dtString),
    Saved("DIC", dtString),
    Saved("Fax", dtString),
    Saved("Telefon", dtString),
    Saved("e-mail", dtString),
    Saved("Zivnostensky list", dtRichText),
    Saved("Znalec", dtDataObject, &DC_ADRESA),
    Saved("Město v 6 pádě"_cp, dtString),
    Saved("Pohlaví"_cp, dtByte),
    Saved("Znalecká doložka"_cp, dtRichText),
    Saved("Enable", dtBool),
    EndOfTable(),
};

DataItem programItems[] = {
    Saved("Begin overwrite", dtBool),
    Saved("Edit tis space", dtBool),
    Saved("Auto corr RQ", dtBool),
    Saved("Auto corr m23", dtBool),
    Saved("Restore program status", dtBool),
    Saved("Vzhled", dtByte),
    SavedArray("MRU List", dtString, 20),
    Saved("Check update", dtBool),
    Saved("Auto save", dtBool),
    Saved("Required name", dtBool),
    Saved("Interval AS", dtDouble),
    Saved("Last Save Time", dtDword),
    Saved("Show version", dtBool),
    Saved("OptionsInFile", dtBool),
    Saved("IsInterni", dtBool),
    Saved("MultipleUserData", dtBool),
    Saved("Max RI", dtWord),
    Saved("Check close program", dtBool),
    Saved("Check close odhad", dtBool),
    Saved("HS_Sort_Lastname", dtBool),
    Saved("SRealityDownloadFotos", dtBool),
    Saved("EV count", dtByte),
    Saved("DPI", dtWord),
    Saved("Kvalita JPEG", dtByte),
    Saved("Kvalita PDF", dtByte),
    Saved("Calc special", dtBool),
    Saved("Calen always on top", dtBool),
    Saved("Calen week number", dtBool),
    Saved("Calen months", dtByte),
    Saved("Calen start week", dtByte),
    Saved("Running mode", dtByte),
    Saved("ZoomCode", dtWord),
    Saved("Zoom", dtWord),
    Saved("Format stranky", dtByte),
    Saved("isENG", dtBool),
    EndOfTable(),
};

DataItem pageItems[] = {
    Saved("Stranka LO", dtDouble),
    Saved("Stranka PO", dtDouble),
    Saved("Stranka HO", dtDouble),
    Saved("Stranka DO", dtDouble),
    Saved("HeaderFirst", dtRichText),
    Saved("HeaderAll", dtRichText),
    Saved("FooterFirst", dtRichText),
    Saved("FooterAll", dtRichText),
    EndOfTable(),
};

DataItem printItems[] = {
    Saved("Profil", dtInt32),
    Saved("Symbol div", dtByte),
    Saved("Symbol mul", dtByte),
    Saved("Symbol dec", dtByte),
    Saved("Symbol tis", dtByte),
    Saved("Symbol cur", dtByte),
    Saved("Rek nakl", dtBool),
    Saved("Rek bez opot", dtBool),
    Saved("Rek nakl bez opot", dtBool),
    Saved("Rek bez uprav", dtBool),
    Saved("Rek nakl bez uprav", dtBool),
    Saved("Chapter new page", dtBool),
    Saved("Summa flats", dtBool),
    Saved("Typ rekapitulace", dtByte),
    Saved("First num", dtByte),
    Saved("Vynos kind", dtByte),
    Saved("Use CE font", dtBool),
    Saved("All flats in words", dtBool),
    Saved("Embeded fonts", dtBool),
    EndOfTable(),
};

DataItem countItems[] = {
    Saved("Zaokr V", dtDouble),
    Saved("Zaokr O", dtDouble),
    Saved("Zaokr R", dtDouble),
    Saved("Zaokr C", dtDouble),
    Saved("Is fixed KI", dtBool),
    Saved("Is vypocet K4", dtBool),
    Saved("Prepocitavat", dtBool),
    Saved("Kapitalizace", dtDouble),
    Saved("Urok mira", dtDouble),
    Saved("Koeficient inflace", dtDouble),
    Saved("Koeficient trh", dtDouble),
    Saved("Dotace orná"_cp, dtDouble),
    Saved("Dotace vinice", dtDouble),
    Saved("Dotace chmelnice", dtDouble),
    Saved("Dotace sad", dtDouble),
    Saved("Dotace hory", dtDouble),
    Saved("Dotace ostatní"_cp, dtDouble),
    Saved("Dotace manual", dtBool),
    EndOfTable(),
};

// EffectiveControlColors reads both items by these exact names, so a changed spelling has to
// change there too. The 12 elements match kColorItemCount: the loop there reads "ColorItem.%" for
// indices 0 to 11, and the meaning of each index is fixed by the order of kRoles.
DataItem colorItems[] = {
    Saved("Take widows colors", dtBool),
    SavedArray("ColorItem", dtDword, 12),
    EndOfTable(),
};

// One layout serves all banks: each bank's row in DC_BANKY_OPTION points to this class. Fields
// meant for a single bank, such as "RB podpis", are therefore present in every bank's record.
DataItem bankaOptionItems[] = {
    Saved("Osobni cislo", dtString),
    Saved("IsAdmin", dtBool),
    Saved("IsInterni", dtBool),
    Saved("Nazev certifikatu", dtString),
    Saved("Miniatura certifikatu", dtString),
    Saved("Technik banky", dtBookCode),
    Saved("Allowed component", dtDword),
    Saved("PDF archiv", dtString),
    Saved("POS archiv", dtString),
    Saved("Zpracovatel CTP", dtString),
    RunTime("AllowedChangeIdentity", dtBool),
    Saved("IsTestovaciPodatelna", dtBool),
    RunTime("BackupUser", dtDataObject, &DC_USER),
    Saved("Adresa webove sluzby", dtString),
    Saved("Kurz", dtDouble),
    Saved("Kurz ke dni", dtString),
    Saved("RB podpis", dtFile),
    Saved("Creditas podpis", dtFile),
    EndOfTable(),
};

// The layout of one entry in the list "Metodiky" of DC_USER_MET; the class is declared without an
// initialising function.
DataItem metodikaItems[] = {
    Saved("Nazev", dtString),
    Saved("Email", dtString),
    Saved("Logo", dtFile),
    Saved("Podpis", dtFile),
    EndOfTable(),
};

// The banks' records come from the registry (AddRegisteredBankOptions).
DataItem bankyOptionItems[] = {
    EndOfTable(),
};

DataItem zdFiltrItems[] = {
    Saved("Datum vyhotovení"_cp, dtByte),
    Saved("Datum od", dtString),
    Saved("Datum do", dtString),
    Saved("Metodiky", dtByte),
    EndOfTable(),
};

DataItem zdOptionsItems[] = {
    Saved("Akce_novy_objednatel", dtByte),
    Saved("Akce_zmeneny_objednatel", dtByte),
    Saved("Akce_novy_odhad", dtByte),
    Saved("Akce_znamy_odhad", dtByte),
    Saved("Denik_detail_automaticky", dtBool),
    Saved("Filtr", dtDataObject, &DC_ZD_FILTR_OPTIONS),
    EndOfTable(),
};

// CommunicationProxy reads the proxy items of this group by name and by type. "Proxy port" is a
// word whose empty value is 0xFFFF there, so widening the type here would also mean changing that
// test and the GetWord call.
DataItem komunikaceItems[] = {
    Saved("Pouzit interni e-mail", dtBool),
    Saved("Odesilatel jmeno", dtString),
    Saved("Odesilatel email", dtString),
    Saved("Odesilatel email short", dtString),
    Saved("SMTP domain", dtDword),
    Saved("SMTP server", dtString),
    Saved("SMTP zabezpeceni", dtDword),
    Saved("SMTP port", dtWord),
    Saved("SMTP pouzit auth", dtBool),
    Saved("SMTP uzivatelske jmeno", dtString),
    Saved("SMTP heslo", dtString),
    Saved("SMTP heslo MASK", dtString),
    Saved("SMTP SSL", dtBool),
    Saved("Adresa skryté kopie"_cp, dtString),
    Saved("Log level", dtDword),
    Saved("Use WinAPI", dtBool),
    Saved("Use WinInet", dtBool),
    Saved("Use Proxy", dtBool),
    Saved("Proxy server", dtString),
    Saved("Proxy port", dtWord),
    Saved("Proxy pouzit auth", dtBool),
    Saved("Proxy auth schema", dtDword),
    Saved("Proxy uzivatelske jmeno", dtString),
    Saved("Proxy heslo", dtString),
    Saved("EmailOptions", dtDword),
    RunTime("IsSend", dtBool),
    Saved("SendMe", dtBool),
    EndOfTable(),
};

DataItem dpnShareItems[] = {
    Saved("Id", dtDword),
    Saved("GUID", dtString),
    Saved("Fullname", dtString),
    Saved("Status", dtByte),
    Saved("StatusTXT", dtString),
    EndOfTable(),
};

DataItem dpnOptionsItems[] = {
    Saved("Deposit", dtByte),
    Saved("Username", dtString),
    Saved("Password", dtString),
    RunTime("Fullname", dtString),
    RunTime("GUID", dtString),
    RunTime("ExternalGUID", dtString),
    RunTime("Share", dtList, &DC_DPN_SHARE),
    Saved("PrintPassport", dtBool),
    Saved("ImportedLocalDB", dtBool),
    Saved("Box id", dtDword),
    EndOfTable(),
};

// This group has proxy items of its own, with other names and types: "Used proxy" instead of "Use
// Proxy", and a port of type dtDword instead of dtWord. CommunicationProxy does not read them, so
// the two sets are filled independently.
DataItem browserItems[] = {
    Saved("Nacitat nazvy", dtBool),
    Saved("WSDP typ", dtDword),
    Saved("KN Login", dtBool),
    Saved("KN Username", dtString),
    Saved("KN Password", dtString),
    Saved("WSDP Username", dtString),
    Saved("WSDP Password", dtString),
    Saved("Valuo Username", dtString),
    Saved("Valuo Password", dtString),
    Saved("Valuo API version", dtDword),
    Saved("MyFluvio APIKey", dtString),
    Saved("Used proxy", dtBool),
    Saved("Proxy adresa", dtString),
    Saved("Proxy auth", dtByte),
    Saved("Proxy port", dtDword),
    Saved("Proxy user", dtString),
    Saved("Proxy pass", dtString),
    Saved("TPM mode", dtByte),
    Saved("TPM zoom 1", dtByte),
    Saved("TPM zoom 2", dtByte),
    Saved("TPM layer 1", dtDword),
    Saved("TPM layer 2", dtDword),
    Saved("TPM popisek 1", dtString),
    Saved("TPM popisek 2", dtString),
    Saved("Cenove ukazatele server", dtString),
    // The cadastre registry's REST key, which the appraiser's access comes with.
    Saved("KN REST APIKey", dtString),
    EndOfTable(),
};

DataItem userMetItems[] = {
    Saved("Metodiky", dtList, &DC_METODIKA),
    EndOfTable(),
};

// The groups in the order the record holds them (not in the order of their numbers).
DataItem optionsItems[] = {
    Saved("Adresar", dtDataObject, &DC_ADRESAR),
    Saved("Program", dtDataObject, &DC_PROGRAM),
    Saved("Page", dtDataObject, &DC_PAGE),
    Saved("Print", dtDataObject, &DC_PRINT),
    Saved("User", dtDataObject, &DC_USER),
    Saved("User2", dtDataObject, &DC_USER),
    Saved("Count", dtDataObject, &DC_COUNT),
    Saved("Color", dtDataObject, &DC_COLOR),
    Saved("Banky", dtDataObject, &DC_BANKY_OPTION),
    Saved("Znalecky denik", dtDataObject, &DC_ZD_OPTIONS),
    Saved("Komunikace", dtDataObject, &DC_KOMUNIKACE),
    Saved("DPN", dtDataObject, &DC_DPN_OPTIONS),
    Saved("Browser", dtDataObject, &DC_BROWSER),
    Saved("User metodiky", dtDataObject, &DC_USER_MET),
    EndOfTable(),
};

// Fixes the arguments that are the same for all option classes, leaving the name, the table and
// the initialising function to vary. The function may be null, as it is for DC_METODIKA and
// DC_DPN_SHARE, whose records are list entries.
void DeclareOption(TKXDataClass& dataClass, const char* name, DataItem* items, TKXDataInitFunction init) {
  dataClass.Declare(name, 0, items, 0, init, nullptr, true);
}

}  // namespace

void RegisterOptionClasses() {
  using namespace optiongroups;
  DeclareOption(DC_ADRESAR, "DC_ADRESAR", adresarItems, InitAdresar);
  DeclareOption(DC_USER, "DC_USER", userItems, InitUser);
  DeclareOption(DC_PROGRAM, "DC_PROGRAM", programItems, InitProgram);
  DeclareOption(DC_PAGE, "DC_PAGE", pageItems, InitPage);
  DeclareOption(DC_PRINT, "DC_PRINT", printItems, InitPrint);
  DeclareOption(DC_COUNT, "DC_COUNT", countItems, InitCount);
  DeclareOption(DC_COLOR, "DC_COLOR", colorItems, InitColor);
  DeclareOption(DC_BANKA_OPTION, "DC_BANKA_OPTION", bankaOptionItems, InitBankaOption);
  DeclareOption(DC_METODIKA, "DC_METODIKA", metodikaItems, nullptr);
  // A class has no name until it is declared, so this block runs once even if registration is
  // repeated. Declaring the class again would hand it the empty table in place of the one that has
  // received the banks' rows.
  if (!DC_BANKY_OPTION.GetName()) {
    DeclareOption(DC_BANKY_OPTION, "DC_BANKY_OPTION", bankyOptionItems, InitBankyOption);
    // The new rows point to DC_BANKA_OPTION, which has been declared above by this time.
    AddRegisteredBankOptions();
  }
  DeclareOption(DC_ZD_FILTR_OPTIONS, "DC_ZD_FILTR_OPTIONS", zdFiltrItems, InitZdFiltrOptions);
  DeclareOption(DC_ZD_OPTIONS, "DC_ZD_OPTIONS", zdOptionsItems, InitZdOptions);
  DeclareOption(DC_KOMUNIKACE, "DC_KOMUNIKACE", komunikaceItems, InitKomunikace);
  DeclareOption(DC_DPN_SHARE, "DC_DPN_SHARE", dpnShareItems, nullptr);
  DeclareOption(DC_DPN_OPTIONS, "DC_DPN_OPTIONS", dpnOptionsItems, InitDpnOptions);
  DeclareOption(DC_BROWSER, "DC_BROWSER", browserItems, InitBrowser);
  DeclareOption(DC_USER_MET, "DC_USER_MET", userMetItems, InitUserMet);
  // The root's row names are the ones OptionGroup looks up through kGroups, so a renamed group
  // must be renamed in both tables. Row order is free of the group numbers: "Znalecky denik"
  // stands before "Komunikace" here, though their numbers are 11 and 10.
  DeclareOption(DC_OPTIONS, "DC_OPTIONS", optionsItems, InitOptions);
}

// Can be called again after more banks have been registered: rows that exist are kept and only
// missing ones are added.
void AddRegisteredBankOptions() {
  // The class keeps pointers to its rows: they stay where they are while more
  // are added.
  static std::deque<DataItem> rows;
  for (const TBankDescription* bank : BanksByOptionsRank(&TBankOptions::savedRank)) {
    // The bank's key is the item name, so it must be unique within the class. Of two banks with
    // the same key, the first one creates the row and the second is skipped, which leaves both
    // with one shared record.
    if (DC_BANKY_OPTION.GetItem(bank->options.key)) continue;
    // The row stores the key's pointer, not a formatted copy made here, so the bank description's
    // key has to stay valid as long as the class is in use.
    rows.push_back(Saved(bank->options.key, dtDataObject, &DC_BANKA_OPTION));
    DC_BANKY_OPTION.InsertItem(&rows.back());
  }
}
