/*
 * Tests fix the classes that hold the program's options, from folders and printing to bank and
 * mail settings, and the shared tree that joins them under one root. A layout table is compared
 * with the registered classes, and a second table gives the values expected in fresh records.
 * Later tests cover what a table cannot show well: footers, sub-records, system colours, and
 * storage in a stream. The last ones use the shared root, which OptionGroup reaches by number and
 * FreeOptions discards, so the fixture frees it after each test.
 */
#include "appraisal/document/options/OptionGroups.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/system/KXFiles.h"
#include "appraisal/document/options/OptionColors.h"
#include "core/system/ProgramFolders.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfPlainText.h"
#include "platform/wp/RtfStorage.h"
#include "tests/appraisal/document/OptionTestValues.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The classes are registered once for the suite, but the shared options tree is freed after each
// test. Without that, a value set through OptionGroup in one test would still be there in the
// next.
class OptionGroupsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterOptionClasses(); }
  void TearDown() override { FreeOptions(); }
};

// As an example, Share:21>DC_DPN_SHARE* describes an item of type 21 whose elements are
// DC_DPN_SHARE records and which is not written to the stream. A change to an item's type, order,
// array length or stored flag therefore shows up as a difference in one string.
struct OptionGroupLayout {
  TKXDataClass* dataClass;
  const char* name;
  // Each item as name:type code; an Array adds its element type and count ("/9x17"), a
  // DataObject or List its sub-class (">DC_ADRESA"); "*" marks an item left out of the stream.
  const char* items;
};

// In registration order.
const OptionGroupLayout kOptionGroupLayouts[] = {
    {&DC_ADRESAR, "DC_ADRESAR",
     "Adresar:9|Adresar multi save:19/9x17|Adresar URS:9|Adresar RTS:9|Adresar open:9|Adresar splch:9|"
     "Adresar userdata:9|Adresare version:4|Is multi save:1|Is userdata manual:1|Default name:9"},
    {&DC_USER, "DC_USER",
     "Vypracoval:9|Os cislo:9|IC:9|DIC:9|Fax:9|Telefon:9|e-mail:9|Zivnostensky list:11|Znalec:22>DC_ADRESA|"
     "Město v 6 pádě:9|Pohlaví:2|Znalecká doložka:11|Enable:1"_cp},
    {&DC_PROGRAM, "DC_PROGRAM",
     "Begin overwrite:1|Edit tis space:1|Auto corr RQ:1|Auto corr m23:1|Restore program status:1|Vzhled:2|"
     "MRU List:19/9x20|Check update:1|Auto save:1|Required name:1|Interval AS:8|Last Save Time:4|"
     "Show version:1|OptionsInFile:1|IsInterni:1|MultipleUserData:1|Max RI:3|Check close program:1|"
     "Check close odhad:1|HS_Sort_Lastname:1|SRealityDownloadFotos:1|EV count:2|DPI:3|Kvalita JPEG:2|"
     "Kvalita PDF:2|Calc special:1|Calen always on top:1|Calen week number:1|Calen months:2|"
     "Calen start week:2|Running mode:2|ZoomCode:3|Zoom:3|Format stranky:2|isENG:1"},
    {&DC_PAGE, "DC_PAGE",
     "Stranka LO:8|Stranka PO:8|Stranka HO:8|Stranka DO:8|HeaderFirst:11|HeaderAll:11|FooterFirst:11|"
     "FooterAll:11"},
    {&DC_PRINT, "DC_PRINT",
     "Profil:7|Symbol div:2|Symbol mul:2|Symbol dec:2|Symbol tis:2|Symbol cur:2|Rek nakl:1|Rek bez opot:1|"
     "Rek nakl bez opot:1|Rek bez uprav:1|Rek nakl bez uprav:1|Chapter new page:1|Summa flats:1|"
     "Typ rekapitulace:2|First num:2|Vynos kind:2|Use CE font:1|All flats in words:1|Embeded fonts:1"},
    {&DC_COUNT, "DC_COUNT",
     "Zaokr V:8|Zaokr O:8|Zaokr R:8|Zaokr C:8|Is fixed KI:1|Is vypocet K4:1|Prepocitavat:1|Kapitalizace:8|"
     "Urok mira:8|Koeficient inflace:8|Koeficient trh:8|Dotace orná:8|Dotace vinice:8|Dotace chmelnice:8|"
     "Dotace sad:8|Dotace hory:8|Dotace ostatní:8|Dotace manual:1"_cp},
    {&DC_COLOR, "DC_COLOR", "Take widows colors:1|ColorItem:19/4x12"},
    {&DC_BANKA_OPTION, "DC_BANKA_OPTION",
     "Osobni cislo:9|IsAdmin:1|IsInterni:1|Nazev certifikatu:9|Miniatura certifikatu:9|Technik banky:28|Allowed component:4|"
     "PDF archiv:9|POS archiv:9|Zpracovatel CTP:9|AllowedChangeIdentity:1*|IsTestovaciPodatelna:1|"
     "BackupUser:22>DC_USER*|Adresa webove sluzby:9|Kurz:8|Kurz ke dni:9|RB podpis:25|Creditas podpis:25"},
    {&DC_METODIKA, "DC_METODIKA", "Nazev:9|Email:9|Logo:25|Podpis:25"},
    {&DC_BANKY_OPTION, "DC_BANKY_OPTION",
     "HS:22>DC_BANKA_OPTION|BH:22>DC_BANKA_OPTION|ZAZI:22>DC_BANKA_OPTION|zEvid:22>DC_BANKA_OPTION|"
     "RB:22>DC_BANKA_OPTION|HB:22>DC_BANKA_OPTION|GE:22>DC_BANKA_OPTION|CMSS:22>DC_BANKA_OPTION|"
     "CKOM:22>DC_BANKA_OPTION|UDEF:22>DC_BANKA_OPTION|Oberbank:22>DC_BANKA_OPTION|"
     "Partners:22>DC_BANKA_OPTION|Equabank:22>DC_BANKA_OPTION|Airbank:22>DC_BANKA_OPTION|"
     "Creditas:22>DC_BANKA_OPTION|Investown:22>DC_BANKA_OPTION|Artesa:22>DC_BANKA_OPTION|"
     "NewMed2:22>DC_BANKA_OPTION"},
    {&DC_ZD_FILTR_OPTIONS, "DC_ZD_FILTR_OPTIONS", "Datum vyhotovení:2|Datum od:9|Datum do:9|Metodiky:2"_cp},
    {&DC_ZD_OPTIONS, "DC_ZD_OPTIONS",
     "Akce_novy_objednatel:2|Akce_zmeneny_objednatel:2|Akce_novy_odhad:2|Akce_znamy_odhad:2|"
     "Denik_detail_automaticky:1|Filtr:22>DC_ZD_FILTR_OPTIONS"},
    {&DC_KOMUNIKACE, "DC_KOMUNIKACE",
     "Pouzit interni e-mail:1|Odesilatel jmeno:9|Odesilatel email:9|Odesilatel email short:9|SMTP domain:4|"
     "SMTP server:9|SMTP zabezpeceni:4|SMTP port:3|SMTP pouzit auth:1|SMTP uzivatelske jmeno:9|"
     "SMTP heslo:9|SMTP heslo MASK:9|SMTP SSL:1|Adresa skryté kopie:9|Log level:4|Use WinAPI:1|"
     "Use WinInet:1|Use Proxy:1|Proxy server:9|Proxy port:3|Proxy pouzit auth:1|Proxy auth schema:4|"
     "Proxy uzivatelske jmeno:9|Proxy heslo:9|EmailOptions:4|IsSend:1*|SendMe:1"_cp},
    {&DC_DPN_SHARE, "DC_DPN_SHARE", "Id:4|GUID:9|Fullname:9|Status:2|StatusTXT:9"},
    {&DC_DPN_OPTIONS, "DC_DPN_OPTIONS",
     "Deposit:2|Username:9|Password:9|Fullname:9*|GUID:9*|ExternalGUID:9*|Share:21>DC_DPN_SHARE*|"
     "PrintPassport:1|ImportedLocalDB:1|Box id:4"},
    {&DC_BROWSER, "DC_BROWSER",
     "Nacitat nazvy:1|WSDP typ:4|KN Login:1|KN Username:9|KN Password:9|WSDP Username:9|WSDP Password:9|"
     "Valuo Username:9|Valuo Password:9|Valuo API version:4|MyFluvio APIKey:9|Used proxy:1|Proxy adresa:9|"
     "Proxy auth:2|Proxy port:4|Proxy user:9|Proxy pass:9|TPM mode:2|TPM zoom 1:2|TPM zoom 2:2|"
     "TPM layer 1:4|TPM layer 2:4|TPM popisek 1:9|TPM popisek 2:9|Cenove ukazatele server:9|KN REST APIKey:9"},
    {&DC_USER_MET, "DC_USER_MET", "Metodiky:21>DC_METODIKA"},
    {&DC_OPTIONS, "DC_OPTIONS",
     "Adresar:22>DC_ADRESAR|Program:22>DC_PROGRAM|Page:22>DC_PAGE|Print:22>DC_PRINT|User:22>DC_USER|"
     "User2:22>DC_USER|Count:22>DC_COUNT|Color:22>DC_COLOR|Banky:22>DC_BANKY_OPTION|"
     "Znalecky denik:22>DC_ZD_OPTIONS|Komunikace:22>DC_KOMUNIKACE|DPN:22>DC_DPN_OPTIONS|"
     "Browser:22>DC_BROWSER|User metodiky:22>DC_USER_MET"},
};

using optiontest::Text;
using optiontest::Value;
using optiontest::ValueAt;

// The path may name a plain item or an array element, such as MRU List.#3. Integers are given as
// std::int64_t whatever the item's width, so byte, word and 32-bit items can share one kind of
// expected value.
struct Default {
  std::string path;
  Value value;
};

// Expected values are grouped by class so that one fresh record can serve for all its paths.
struct ClassDefaults {
  TKXDataClass* dataClass;
  std::vector<Default> defaults;
};

// Copies the text into a std::string, so the result stays valid after a temporary TKXString is
// gone.
std::string Folder(const TKXString& folder) { return folder.c_str(); }

// Every leaf item of every option class with the value a fresh record holds.
std::vector<ClassDefaults> AllDefaults() {
  // The folders depend on the machine and user, so they are asked for at run time. The checks on
  // how these paths are built are in FolderArraysEndWhereTheirCountsSay.
  const std::string documents = Folder(DocumentsDir());
  const std::string appData = Folder(AppDataDir());
  const std::string program = Folder(GetExeDir());
  // The empty value of an unsigned item has all its bits set: 255, 65535 or 4294967295 for one,
  // two or four bytes. Held in 64 bits, they stay positive and are not mistaken for -1.
  const std::int64_t noByte = 255, noWord = 65535, noDword = 0xFFFFFFFF;
  // The order of entries matters at the top: the loops below add to positions 0 and 2, which have
  // to remain DC_ADRESAR and DC_PROGRAM. Footers, colours and sub-records are left to their own
  // tests.
  std::vector<ClassDefaults> all = {
      {&DC_ADRESAR,
       {{"Adresar", documents},
        {"Adresar URS", program},
        {"Adresar RTS", program},
        {"Adresar open", documents},
        {"Adresar splch", appData},
        {"Adresar userdata", appData},
        {"Adresare version", std::int64_t(2)},
        {"Is multi save", true},
        {"Is userdata manual", false},
        {"Default name", ""}}},
      {&DC_USER,
       {{"Vypracoval", ""},
        {"Os cislo", ""},
        {"IC", ""},
        {"DIC", ""},
        {"Fax", ""},
        {"Telefon", ""},
        {"e-mail", ""},
        {"Zivnostensky list", ""},
        {"Město v 6 pádě"_cp, ""},
        {"Pohlaví"_cp, noByte},
        {"Znalecká doložka"_cp, ""},
        {"Enable", false}}},
      {&DC_PROGRAM,
       {{"Begin overwrite", true},          {"Edit tis space", true},
        {"Auto corr RQ", true},             {"Auto corr m23", true},
        {"Restore program status", true},   {"Vzhled", std::int64_t(0)},
        {"Check update", true},             {"Auto save", true},
        {"Required name", true},            {"Interval AS", 5.0},
        {"Last Save Time", noDword},        {"Show version", false},
        {"OptionsInFile", false},           {"IsInterni", false},
        {"MultipleUserData", false},        {"Max RI", std::int64_t(5)},
        {"Check close program", false},     {"Check close odhad", false},
        {"HS_Sort_Lastname", false},        {"SRealityDownloadFotos", false},
        {"EV count", std::int64_t(10)},     {"DPI", std::int64_t(150)},
        {"Kvalita JPEG", std::int64_t(50)}, {"Kvalita PDF", std::int64_t(2)},
        {"Calc special", false},            {"Calen always on top", false},
        {"Calen week number", false},       {"Calen months", noByte},
        {"Calen start week", noByte},       {"Running mode", std::int64_t(0)},
        {"ZoomCode", std::int64_t(0)},      {"Zoom", std::int64_t(100)},
        {"Format stranky", std::int64_t(2)}, {"isENG", false}}},
      {&DC_PAGE,
       {{"Stranka LO", 2.0}, {"Stranka PO", 2.0}, {"Stranka HO", 2.5}, {"Stranka DO", 2.5},
        {"HeaderFirst", ""}, {"HeaderAll", ""}}},
      {&DC_PRINT,
       {{"Profil", std::int64_t(1)},
        {"Symbol div", std::int64_t(0)},
        {"Symbol mul", std::int64_t(0)},
        {"Symbol dec", std::int64_t(0)},
        {"Symbol tis", std::int64_t(0)},
        {"Symbol cur", std::int64_t(0)},
        {"Rek nakl", false},
        {"Rek bez opot", true},
        {"Rek nakl bez opot", false},
        {"Rek bez uprav", false},
        {"Rek nakl bez uprav", false},
        {"Chapter new page", true},
        {"Summa flats", false},
        {"Typ rekapitulace", std::int64_t(0)},
        {"First num", noByte},
        {"Vynos kind", std::int64_t(0)},
        {"Use CE font", true},
        {"All flats in words", false},
        {"Embeded fonts", false}}},
      {&DC_COUNT,
       {{"Zaokr V", 0.01},
        {"Zaokr O", 0.1},
        {"Zaokr R", 10.0},
        {"Zaokr C", 100.0},
        {"Is fixed KI", false},
        {"Is vypocet K4", true},
        {"Prepocitavat", true},
        {"Kapitalizace", 11.0},
        {"Urok mira", 11.0},
        {"Koeficient inflace", 1.0},
        {"Koeficient trh", 0.7},
        {"Dotace orná"_cp, 35270.0},
        {"Dotace vinice", 35270.0},
        {"Dotace chmelnice", 56465.0},
        {"Dotace sad", 19847.0},
        {"Dotace hory", 60532.0},
        {"Dotace ostatní"_cp, 54096.0},
        {"Dotace manual", false}}},
      {&DC_COLOR, {{"Take widows colors", true}}},
      {&DC_BANKA_OPTION,
       {{"Osobni cislo", ""},
        {"IsAdmin", false},
        {"IsInterni", false},
        {"Nazev certifikatu", ""},
        {"Miniatura certifikatu", ""},
        {"Technik banky", ""},
        {"PDF archiv", ""},
        {"POS archiv", ""},
        {"Zpracovatel CTP", ""},
        {"AllowedChangeIdentity", false},
        {"IsTestovaciPodatelna", false},
        {"Adresa webove sluzby", ""},
        {"Kurz", 0.0},
        {"Kurz ke dni", ""},
        {"RB podpis", ""},
        {"Creditas podpis", ""}}},
      {&DC_METODIKA, {{"Nazev", ""}, {"Email", ""}, {"Logo", ""}, {"Podpis", ""}}},
      {&DC_ZD_FILTR_OPTIONS,
       {{"Datum vyhotovení"_cp, std::int64_t(0)}, {"Datum od", ""}, {"Datum do", ""}, {"Metodiky", std::int64_t(0)}}},
      {&DC_ZD_OPTIONS,
       {{"Akce_novy_objednatel", std::int64_t(1)},
        {"Akce_zmeneny_objednatel", std::int64_t(1)},
        {"Akce_novy_odhad", std::int64_t(1)},
        {"Akce_znamy_odhad", std::int64_t(1)},
        {"Denik_detail_automaticky", true}}},
      {&DC_KOMUNIKACE,
       {{"Pouzit interni e-mail", false},
        {"Odesilatel jmeno", ""},
        {"Odesilatel email", ""},
        {"Odesilatel email short", ""},
        {"SMTP domain", std::int64_t(999)},
        {"SMTP server", ""},
        {"SMTP zabezpeceni", std::int64_t(0)},
        {"SMTP port", std::int64_t(25)},
        {"SMTP pouzit auth", false},
        {"SMTP uzivatelske jmeno", ""},
        {"SMTP heslo", ""},
        {"SMTP heslo MASK", ""},
        {"SMTP SSL", false},
        {"Adresa skryté kopie"_cp, ""},
        {"Log level", std::int64_t(0)},
        {"Use WinAPI", false},
        {"Use WinInet", false},
        {"Use Proxy", false},
        {"Proxy server", ""},
        {"Proxy port", noWord},
        {"Proxy pouzit auth", false},
        {"Proxy auth schema", std::int64_t(1)},
        {"Proxy uzivatelske jmeno", ""},
        {"Proxy heslo", ""},
        {"EmailOptions", std::int64_t(2)},
        {"IsSend", false},
        {"SendMe", false}}},
      {&DC_DPN_SHARE,
       {{"Id", noDword}, {"GUID", ""}, {"Fullname", ""}, {"Status", noByte}, {"StatusTXT", ""}}},
      {&DC_DPN_OPTIONS,
       {{"Deposit", std::int64_t(0)},
        {"Username", "taxaro"},
        {"Password", "fenix8261"},
        {"Fullname", ""},
        {"GUID", ""},
        {"ExternalGUID", ""},
        {"PrintPassport", false},
        {"ImportedLocalDB", false},
        {"Box id", noDword}}},
      {&DC_BROWSER,
       {{"Nacitat nazvy", true},
        {"WSDP typ", noDword},
        {"KN Login", false},
        {"KN Username", ""},
        {"KN Password", ""},
        {"WSDP Username", ""},
        {"WSDP Password", ""},
        {"Valuo Username", ""},
        {"Valuo Password", ""},
        {"Valuo API version", std::int64_t(2)},
        {"MyFluvio APIKey", ""},
        {"Used proxy", false},
        {"Proxy adresa", ""},
        {"Proxy auth", noByte},
        {"Proxy port", noDword},
        {"Proxy user", ""},
        {"Proxy pass", ""},
        {"TPM mode", std::int64_t(1)},
        {"TPM zoom 1", std::int64_t(16)},
        {"TPM zoom 2", std::int64_t(13)},
        {"TPM layer 1", std::int64_t(0)},
        {"TPM layer 2", std::int64_t(0)},
        {"TPM popisek 1", ""},
        {"TPM popisek 2", ""},
        {"Cenove ukazatele server", "www.ceskestavebnistandardy.cz"}}},
  };
  // Array elements are numbered from zero, so this adds #0 to #16, matching the 17 in the layout
  // table. The next loop does the same for the 20 recent files, which start empty.
  for (int i = 0; i < 17; ++i) all[0].defaults.push_back({"Adresar multi save.#" + std::to_string(i), documents});
  for (int i = 0; i < 20; ++i) all[2].defaults.push_back({"MRU List.#" + std::to_string(i), ""});
  return all;
}

// Gives null both when the path leads to no object and when the object is not a class record,
// because dynamic_cast passes null through. Callers assert the result before using it.
TKXDataClassObject* RecordIn(TKXDataObject& record, const char* path) {
  return dynamic_cast<TKXDataClassObject*>(record.GetDataObject(path));
}

// All 18 classes are at version 0 and so have no earlier form to convert, which is why a converter
// must be absent. Raising a version means changing both expectations.
TEST_F(OptionGroupsTest, ClassesAreRegisteredWithTheirItems) {
  for (const OptionGroupLayout& layout : kOptionGroupLayouts) {
    SCOPED_TRACE(layout.name);
    EXPECT_STREQ(layout.dataClass->GetName(), layout.name);
    EXPECT_EQ(TKXDataClass::FindDataClass(layout.name), layout.dataClass);
    EXPECT_EQ(layout.dataClass->GetVersion(), 0);
    EXPECT_EQ(layout.dataClass->GetConvertFunction(), nullptr);
    EXPECT_EQ(ItemsOf(*layout.dataClass), layout.items);
  }
}

TEST_F(OptionGroupsTest, OnlyTheElementClassesOfListsHaveNoInitialiser) {
  for (const OptionGroupLayout& layout : kOptionGroupLayouts) {
    // The comparison works in both directions: the two list element classes must lack an
    // initialiser and the other 16 must have one. Without one, a record holds plain empty values,
    // which is why a new DC_DPN_SHARE has 4294967295 as its Id and 255 as its Status.
    const bool plain = layout.dataClass == &DC_METODIKA || layout.dataClass == &DC_DPN_SHARE;
    EXPECT_EQ(layout.dataClass->GetInitFunction() == nullptr, plain) << layout.name;
  }
}

TEST_F(OptionGroupsTest, FreshRecordsHoldTheDefaults) {
  for (const ClassDefaults& entry : AllDefaults()) {
    SCOPED_TRACE(entry.dataClass->GetName());
    // A new record is made for each class, so the values come from construction alone. Both sides
    // are turned into text before they are compared, which lets one loop handle texts, flags and
    // numbers.
    TKXDataClassObject record(entry.dataClass);
    for (const Default& expected : entry.defaults)
      EXPECT_EQ(ValueAt(record, expected.path.c_str()), Text(expected.value)) << expected.path;
  }
}

// The first index past the end must be reported as missing: 17 folders are numbered 0 to 16, so
// #17 gives 0, and the same holds for #20 among 20 recent files.
TEST_F(OptionGroupsTest, FolderArraysEndWhereTheirCountsSay) {
  TKXDataClassObject folders(&DC_ADRESAR);
  EXPECT_EQ(folders.TestData("Adresar multi save.#17"), 0);
  TKXDataClassObject program(&DC_PROGRAM);
  EXPECT_EQ(program.TestData("MRU List.#20"), 0);
  // One side is a std::string, so this compares the characters and not two pointers.
  EXPECT_NE(DocumentsDir().c_str(), std::string());
  // Both folders end with a slash, so a file name can be appended directly. Code that builds paths
  // from these defaults would break if the slash were dropped.
  EXPECT_EQ(std::string(DocumentsDir().c_str()), Folder(GetDocumentsDir(true)) + "/Posudky a Odhady/");
  EXPECT_EQ(std::string(AppDataDir().c_str()), Folder(GetDataApplicationDir(true)) + "/");
}

// RTF gives font sizes in half points, so \fs18 means 9 points, and \qc centres the paragraph. The
// footer of the first page has the same formatting but holds a single space, so no number is
// printed there.
TEST_F(OptionGroupsTest, FootersAreCentredNinePointTextWithThePageNumber) {
  TKXDataClassObject page(&DC_PAGE);
  const std::string all = page.GetRichText("FooterAll")->GetRtfText()->GetRtf();
  const std::string first = page.GetRichText("FooterFirst")->GetRtfText()->GetRtf();
  EXPECT_EQ(rtf::ToPlainText(all), "- 1 -");
  // The plain text alone would also match a fixed digit 1, so the field instruction is checked to
  // make sure the number follows the page.
  EXPECT_NE(all.find("{\\*\\fldinst PAGE}"), std::string::npos);
  EXPECT_EQ(rtf::ToPlainText(first), " ");
  for (const std::string& footer : {all, first}) {
    EXPECT_NE(footer.find("\\qc"), std::string::npos);
    EXPECT_NE(footer.find("\\fs18"), std::string::npos);
  }
}

// Creating an outer record also creates its inner ones, and these run their own initialisers:
// Znalec.Stat is already filled although no code here sets it. A list item starts as an existing
// list with no elements, not as null.
TEST_F(OptionGroupsTest, SubRecordsAreCreatedWithTheirOwnDefaults) {
  TKXDataClassObject user(&DC_USER);
  TKXDataClassObject* appraiser = RecordIn(user, "Znalec");
  ASSERT_NE(appraiser, nullptr);
  EXPECT_EQ(appraiser->GetDataClass(), &DC_ADRESA);
  EXPECT_STREQ(user.GetString("Znalec.Stat").c_str(), "ČR"_cp);

  TKXDataClassObject journal(&DC_ZD_OPTIONS);
  ASSERT_NE(RecordIn(journal, "Filtr"), nullptr);
  EXPECT_EQ(RecordIn(journal, "Filtr")->GetDataClass(), &DC_ZD_FILTR_OPTIONS);

  TKXDataClassObject dpn(&DC_DPN_OPTIONS);
  ASSERT_NE(dpn.GetList("Share"), nullptr);
  EXPECT_EQ(dpn.GetList("Share")->GetCount(), 0);
}

// Walks the items of DC_BANKY_OPTION, so an added bank is covered by the loop, though the two
// counts of 18 below must then be raised.
TEST_F(OptionGroupsTest, EveryBankHasItsOwnSettingsAndBackupIdentity) {
  TKXDataClassObject banks(&DC_BANKY_OPTION);
  std::set<TKXDataObject*> backups;
  for (std::uint32_t i = 0; i < DC_BANKY_OPTION.GetCount(); ++i) {
    const char* bank = DC_BANKY_OPTION.GetItem(i)->name;
    TKXDataClassObject* settings = RecordIn(banks, bank);
    ASSERT_NE(settings, nullptr) << bank;
    EXPECT_EQ(settings->GetDataClass(), &DC_BANKA_OPTION) << bank;
    TKXDataClassObject* backup = RecordIn(*settings, "BackupUser");
    ASSERT_NE(backup, nullptr) << bank;
    EXPECT_EQ(backup->GetDataClass(), &DC_USER) << bank;
    // The set keeps distinct addresses. If two banks shared one backup record, it would end with
    // fewer than 18 entries.
    backups.insert(backup);
  }
  EXPECT_EQ(DC_BANKY_OPTION.GetCount(), 18u);
  EXPECT_EQ(backups.size(), 18u);
  // Writing through one bank's path must not show up under another, which would happen if the
  // settings records were shared.
  banks.SetString("HB.Osobni cislo", "HB-17");
  EXPECT_STREQ(banks.GetString("HB.Osobni cislo").c_str(), "HB-17");
  EXPECT_STREQ(banks.GetString("RB.Osobni cislo").c_str(), "");
}

// DC_METODIKA has no initialiser and a record made on its own has an empty Nazev, so the prompt
// text must be put there by the DC_USER_MET that owns the list. Code that counts methodologies has
// to allow for this first entry.
TEST_F(OptionGroupsTest, UserMethodologiesStartWithOneEntryToName) {
  TKXDataClassObject methodologies(&DC_USER_MET);
  TKXList* list = methodologies.GetList("Metodiky");
  ASSERT_NE(list, nullptr);
  // The count is asserted before element 0 is fetched, so an empty list ends the test here.
  ASSERT_EQ(list->GetCount(), 1);
  auto* entry = dynamic_cast<TKXDataClassObject*>(list->GetItem(0));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetDataClass(), &DC_METODIKA);
  EXPECT_STREQ(entry->GetString("Nazev").c_str(), "Zadejte název banky"_cp);
}

// Checks the colours twice, first with the default source and then with one that returns the index
// it was asked for. The second pass shows which system colour each of the 12 slots takes, which
// equal colours would hide: slots 3 and 9 are both 0 but come from indices 8 and 18.
TEST_F(OptionGroupsTest, ColoursStartAsTheSystemColours) {
  const std::uint32_t expected[] = {0x00D77800, 0x00FFFFFF, 0x00FFFFFF, 0, 0x00FFFFFF, 0,
                                    0x00F0F0F0, 0,          0x00F0F0F0, 0, 0x00DBCDBF, 0};
  {
    // This record lives in its own block and is finished before the source is replaced, so it
    // shows the default colours.
    TKXDataClassObject colors(&DC_COLOR);
    for (std::uint16_t k = 0; k < 12; ++k) EXPECT_EQ(colors.GetDword("ColorItem.%", k), expected[k]) << k;
  }
  // Adding the index to 0x00010000 makes each answer traceable: slot 0 asks for index 13 and must
  // hold 0x0001000D. The record below has to be created after this call, because it takes its
  // colours while it is being initialised.
  const auto previous = optioncolors::SetSystemColorSource([](int index) { return std::uint32_t(0x00010000 + index); });
  TKXDataClassObject colors(&DC_COLOR);
  const int indices[] = {13, 14, 5, 8, 5, 8, 15, 8, 15, 18, 3, 19};
  for (std::uint16_t k = 0; k < 12; ++k)
    EXPECT_EQ(colors.GetDword("ColorItem.%", k), std::uint32_t(0x00010000 + indices[k])) << k;
  // The source is global, so it is put back for the tests that follow. The checks above use
  // EXPECT, which carries on after a failure, so this line is still reached.
  optioncolors::SetSystemColorSource(previous);
}

// Username and Password are stored, while the three identity texts and the Share list are marked
// as run-time items. All are filled before writing, so an empty value afterwards proves that it
// was left out and not merely unset.
TEST_F(OptionGroupsTest, RunTimeItemsOfTheServiceLoginAreNotStored) {
  TKXDataClassObject dpn(&DC_DPN_OPTIONS);
  dpn.SetString("Username", "odhadce");
  dpn.SetString("Password", "tajne");
  dpn.SetString("Fullname", "Jan Novák"_cp);
  dpn.SetString("GUID", "{1}");
  dpn.SetString("ExternalGUID", "{2}");
  dpn.GetList("Share")->Insert(new TKXDataClassObject(&DC_DPN_SHARE));
  TKXDataClassObject read(&DC_DPN_OPTIONS);
  ReadBack(Written(dpn), read);
  // The login written here differs from what a new record holds, so finding it again shows that it
  // came from the stream.
  EXPECT_STREQ(read.GetString("Username").c_str(), "odhadce");
  EXPECT_STREQ(read.GetString("Password").c_str(), "tajne");
  for (const char* item : {"Fullname", "GUID", "ExternalGUID"}) EXPECT_STREQ(read.GetString(item).c_str(), "") << item;
  EXPECT_EQ(read.GetList("Share")->GetCount(), 0);
}

// The values are spread over eight groups and several depths, down to a field inside a record
// inside a record. The array writes use the last slots, #16 of 17 and #11 of 12, where a wrong
// count would show first.
TEST_F(OptionGroupsTest, WholeRecordRoundTripIsByteExact) {
  TKXDataClassObject options(&DC_OPTIONS);
  options.SetString("Adresar.Adresar multi save.#16", "/data/odhady/");
  options.SetString("User.Znalec.Prijmeni", "Nováková"_cp);
  options.SetWord("Program.Zoom", 125);
  options.SetDouble("Count.Koeficient trh", 0.65);
  options.SetDword("Color.ColorItem.#11", 0x00123456);
  options.SetString("Banky.Creditas.PDF archiv", "/archiv");
  options.SetByte("Znalecky denik.Filtr.Metodiky", 3);
  options.GetList("User metodiky.Metodiky")->Insert(new TKXDataClassObject(&DC_METODIKA));
  TKXDataClassObject read(&DC_OPTIONS);
  RoundTrip(options, read);
  EXPECT_STREQ(read.GetString("User.Znalec.Prijmeni").c_str(), "Nováková"_cp);
  // A new record already has one methodology and one more was inserted, giving two. The target
  // also started with one, so reading has to replace its list; adding to it would give three.
  EXPECT_EQ(read.GetList("User metodiky.Metodiky")->GetCount(), 2);
}

// The numbers are the outside key to the groups, and the three lookups by number have to agree:
// the record, its item name in the root, and its class. Number 0 is the root itself, and 13 has no
// group although 14 and 15 do.
TEST_F(OptionGroupsTest, GroupNumbersNameTheirGroups) {
  const std::pair<std::uint8_t, TKXDataClass*> groups[] = {
      {1, &DC_ADRESAR}, {2, &DC_PROGRAM},      {3, &DC_PAGE},       {4, &DC_PRINT},
      {5, &DC_USER},    {6, &DC_USER},         {7, &DC_COUNT},      {8, &DC_COLOR},
      {9, &DC_BANKY_OPTION}, {10, &DC_KOMUNIKACE}, {11, &DC_ZD_OPTIONS}, {12, &DC_DPN_OPTIONS},
      {14, &DC_BROWSER}, {15, &DC_USER_MET},
  };
  TKXDataClassObject* root = OptionsRoot();
  EXPECT_EQ(OptionGroup(0), root);
  EXPECT_EQ(root->GetDataClass(), &DC_OPTIONS);
  for (const auto& [number, dataClass] : groups) {
    // The number is an 8-bit type that streams would print as a character, so the failure messages
    // convert it to int.
    auto* group = dynamic_cast<TKXDataClassObject*>(OptionGroup(number));
    ASSERT_NE(group, nullptr) << int(number);
    EXPECT_EQ(group->GetDataClass(), dataClass) << int(number);
    EXPECT_EQ(OptionGroupClass(number), dataClass) << int(number);
    // The group must be the very record found under its item name in the root. A copy would accept
    // changes that the whole options record does not see.
    EXPECT_EQ(root->GetDataObject(OptionGroupItem(number)), group) << int(number);
  }
  // Groups 5 and 6 share the class DC_USER, so the class check above cannot tell them apart. They
  // must be two records, or editing one user would change the other.
  EXPECT_NE(OptionGroup(5), OptionGroup(6));
  EXPECT_EQ(OptionGroupItem(10), std::string("Komunikace"));
  EXPECT_EQ(OptionGroupItem(11), std::string("Znalecky denik"));
  // An unknown number gives null from all three functions: 13 lies in the gap, 16 follows the last
  // group, and 255 is the largest value the type can hold. Callers with a number from outside need
  // to test for null.
  for (std::uint8_t missing : {13, 16, 255}) {
    EXPECT_EQ(OptionGroup(missing), nullptr) << int(missing);
    EXPECT_EQ(OptionGroupItem(missing), nullptr) << int(missing);
    EXPECT_EQ(OptionGroupClass(missing), nullptr) << int(missing);
  }
}

// The Zoom of 75 disappears with the tree, and the next access builds a new one with the default
// 100. Pointers obtained from OptionGroup before the call must therefore not be used after it.
TEST_F(OptionGroupsTest, FreeingTheOptionsGivesFreshDefaultsNextTime) {
  OptionGroup(ogProgram)->SetWord("Zoom", 75);
  FreeOptions();
  // The second call finds nothing left to free and must do no harm. The fixture relies on this as
  // well, since it frees the options even after tests that did not use them.
  FreeOptions();
  EXPECT_EQ(OptionGroup(ogProgram)->GetWord("Zoom"), 100);
}

}  // namespace
