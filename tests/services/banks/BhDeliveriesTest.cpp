/*
 * Runs the BH and Cred deliveries from the names of their files to the mail they hand over, with
 * the bank services, message boxes and certificate store replaced by the test's own. The first
 * fixture covers the parts that need no signature: type codes, file names, the protocol check,
 * supervision texts, subjects, mailboxes and keys. The second builds on it and makes whole
 * packages, opens them again and has openssl check signatures. A delivery first checks its
 * conditions, then writes and signs its files, packs them and mails the archive; the failing cases
 * stop it at one of these steps and look at what is left in the folder. Both fixtures depend on
 * set-up order, because the protocol record lives inside the appraisal's root.
 */
#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/bh/BhDeliveries.h"
#include "services/banks/bh/BhFileNames.h"
#include "services/banks/bh/BhProtocolCheck.h"
#include "services/banks/bh/BhSupervision.h"
#include "services/banks/bh/XdePackage.h"
#include "services/banks/cred/CredDeliveries.h"

#include "core/data/KXConsistList.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::FakeBankServices;
using banktest::SigningCertificates;

// Goes through local time, so the hour given is the wall clock's hour in whatever zone the test
// runs. In a zone two hours ahead of UTC, 10 becomes the instant 08:00 UTC.
rtl_clock::TimePoint BhLocalInstant(int year, int month, int day, int hour) {
  const QDateTime local(QDate(year, month, day), QTime(hour, 0));
  return rtl_clock::TimePoint(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}

// Reads in binary so that archive bytes stay unchanged. A file that cannot be opened gives an
// empty string, not an error, which is why callers assert a size before they cut into the result.
std::string BhFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The command's standard output and whether it ended well.
bool BhRun(const std::string& command, std::string* out = nullptr) {
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return false;
  std::string text;
  char chunk[4096];
  // Appends by the count read, not up to a terminator, so output containing zero bytes is kept
  // whole.
  for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, read);
  // The output is handed over before the exit status is known, so a failed command still fills it;
  // only a pipe that could not be opened leaves it untouched.
  if (out) *out = text;
  return pclose(pipe) == 0;
}

TEST(BhPropertyTypeCodeTest, GroupsAndTheBuildingCodesOfOtherGroupsHaveTheirShortCodes) {
  // The tens alone do not decide the code: 83 is "BD" but 84 is "ost", and 173 and 174 are "BD"
  // but 172 is "ost". Types outside the known groups, 0 among them, fall back to "ost".
  const struct {
    std::uint16_t type;
    const char* code;
  } rows[] = {{11, "RD"},  {21, "byt"},  {31, "nebyt"}, {61, "poz"}, {152, "poz"}, {161, "poz"},
              {72, "BD"},  {95, "BD"},   {83, "BD"},    {173, "BD"}, {174, "BD"},  {84, "ost"},
              {172, "ost"}, {45, "ost"}, {0, "ost"}};
  for (const auto& row : rows) EXPECT_EQ(BhPropertyTypeCode(row.type), row.code) << row.type;
}

class BhModuleTest : public BankAppraisalTest {
 protected:
  // The base set-up has to come first, since the protocol is appended to the root it prepares.
  void SetUp() override {
    BankAppraisalTest::SetUp();
    protocol = &AppendRecord(Root(), "Protokoly");
  }

  // Sets the five parts that make up a package name. Texts are given in UTF-8 and converted here,
  // because the records hold code page 1250.
  void SetParties(const char* district, const char* municipality, const char* surname, const char* contract,
                  std::uint16_t type) {
    // The place chosen on the identification of a property in one area.
    Root().SetByte("Listy vlastnictvi.LV mode", 0);
    Root().SetDword("Listy vlastnictvi.KU code", 600016);
    Root().SetString("Listy vlastnictvi.Okres TXT", cp1250::FromUtf8(district));
    Root().SetString("Listy vlastnictvi.Obec TXT", cp1250::FromUtf8(municipality));
    Title().SetString("Objednatel.Prijmeni", cp1250::FromUtf8(surname));
    Title().SetString("BH Cislo smlouvy", cp1250::FromUtf8(contract));
    Title().SetWord("Typ nemovitosti", type);
  }

  TempDir dir;
  // Points at a record inside the root's "Protokoly" list and is not owned here. Once the review
  // is replaced, the pointer has to be taken again from the new root.
  TKXDataObject* protocol = nullptr;
};

// The name is BH2, district, municipality, surname, contract and type code, joined by hyphens.
// Accents are dropped, and in the contract both the slash and the hyphen become underscores, so
// 15/2022-X gives 15_2022_X and type 72 gives BD. The last argument asks for the appraisal's
// folder in front, which has an effect only once the appraisal has a file name.
TEST_F(BhModuleTest, PackageNamesJoinThePartiesPlainLettersInTheAppraisalsFolder) {
  SetParties("Žďár nad Sázavou", "Nové Město na Moravě", "Šťastný", "15/2022-X", 72);
  EXPECT_EQ(BhAppraisalFileName(*review, ".pos", true), "BH2-Zdar nad Sazavou-Nove Mesto na Morave-Stastny-15_2022_X-BD.pos")
      << "never saved: no folder";
  review->SetFileName(TKXString(dir.File("odhad.pos").c_str()));
  const std::string folder = dir.Path() + "/";
  EXPECT_EQ(BhAppraisalFileName(*review, ".pos", true),
            folder + "BH2-Zdar nad Sazavou-Nove Mesto na Morave-Stastny-15_2022_X-BD.pos");
  EXPECT_EQ(BhProtocolFileName(*review, "2", ".pdf", true),
            folder + "BH2-Zdar nad Sazavou-Nove Mesto na Morave-Stastny-15_2022_X-BD-AKT-2.pdf");
  EXPECT_EQ(BhAppraisalFileName(*review, ".xde", false),
            "BH2-Zdar nad Sazavou-Nove Mesto na Morave-Stastny-15_2022_X-BD.xde");

  // An empty contract is replaced by X, so the name keeps its number of parts.
  SetParties("Třebíč", "Jihlava", "Dvořák", "", 21);
  EXPECT_EQ(BhAppraisalFileName(*review, ".zip", false), "BH2-Trebic-Jihlava-Dvorak-X-byt.zip");
}

// Separators of both kinds become underscores while dots stay: "../.." turns into ".._..", which
// is an ordinary piece of a file name. The protocol's number goes through the same replacement as
// the parties.
TEST_F(BhModuleTest, TextsFromTheAppraisalCannotLeaveTheFolder) {
  SetParties("../..", "a\\b", "Nový/../x", "1", 11);
  review->SetFileName(TKXString(dir.File("odhad.pos").c_str()));
  const AnsiString name = BhProtocolFileName(*review, "../3", ".pdf", true);
  EXPECT_EQ(name, dir.Path() + "/BH2-.._..-a_b-Novy_.._x-1-RD-AKT-.._3.pdf");
  // Comparing the parent folder catches a separator that slipped through in whichever part of the
  // name.
  EXPECT_EQ(std::filesystem::path(name).parent_path().string(), dir.Path());
}

TEST_F(BhModuleTest, TheProtocolNeedsItsContractUnlessTheUserIsTheBanksOwn) {
  // Neither the title page nor the protocol has a contract number here, so the internal flag alone
  // decides between one error and none.
  for (const bool internal : {false, true}) {
    OptionGroup(ogBanky)->SetBool("BH.IsInterni", internal);
    TKXConsistList list;
    CheckBhProtocol(*review, *protocol, list);
    EXPECT_EQ(list.IsError(), !internal);
    if (!internal) {
      ASSERT_EQ(list.Count(), 1u);
      EXPECT_EQ(AnsiString(list.GetItem(0).GetText()), "Na kartě Titulní strana musí být uveden údaj Číslo úvěrové smlouvy/žádosti"_cp);
    }
  }
  // The loop left the flag on, which would excuse a missing number; without this reset the last
  // check would pass whatever the protocol held.
  OptionGroup(ogBanky)->SetBool("BH.IsInterni", false);
  protocol->SetString("BH Cislo smlouvy P", "7/2024");
  TKXConsistList list;
  CheckBhProtocol(*review, *protocol, list);
  EXPECT_TRUE(list.IsEmpty());
}

// The purpose decides both the heading and the flags of the report's record. Purposes 3 and 4
// differ in heading but share one flag, 9 adds the price map flag to that of 8, and 10 gets no
// heading yet still the flag of the general case.
TEST_F(BhModuleTest, TheSupervisionsHeadingAndFlagsFollowItsPurpose) {
  const struct {
    std::uint8_t purpose;
    const char* heading;  // null: none set
    const char* flags;    // the flags set, in the class's order
  } rows[] = {
      {1, "Cenové zjištění", "IsSupervizeCiOstatni IsSupervizeCenZjisteni"},
      {2, "SUPERVIZE ODHADU", "IsSupervizeCiOstatni"},
      {3, "Stanovisko CTP", "IsCTPciNedoporucZastava"},
      {4, "Nedoporučená zástava", "IsCTPciNedoporucZastava"},
      {8, "Supervize cizího odhadu", "IsCiziOdhad"},
      {9, "Cenové zjištění - cenová mapa", "IsCiziOdhad IsCenovaMapa"},
      {0, "Nespecifikováno", "IsSupervizeCiOstatni"},
      {10, nullptr, "IsSupervizeCiOstatni"},
  };
  for (const auto& row : rows) {
    TKXDataClassObject supervision(&DC_SUPERVIZE_BH);
    supervision.SetByte("Ucel posouzeni", row.purpose);
    const std::unique_ptr<TKXDataObject> data = BuildSupervisionData(supervision);
    // Joins the set flags into one string, so a flag set by mistake fails the comparison just as a
    // missing one does. For purpose 9 it reads "IsCiziOdhad IsCenovaMapa".
    std::string flags;
    for (const char* flag : {"IsSupervizeCiOstatni", "IsSupervizeCenZjisteni", "IsCiziOdhad", "IsCenovaMapa",
                             "IsCTPciNedoporucZastava"})
      if (data->GetBool(flag)) flags += std::string(flags.empty() ? "" : " ") + flag;
    EXPECT_EQ(flags, row.flags) << int(row.purpose);
    EXPECT_EQ(AnsiString(data->GetString("Nadpis supervize ci CTP")),
              row.heading ? cp1250::FromUtf8(row.heading) : AnsiString())
        << int(row.purpose);
  }
}

// The grades 0 and 1 give A and B, and both 2 and 5 give C. A record nobody touched starts at 1
// and so reports B.
TEST_F(BhModuleTest, TheSupervisionNamesTheAppraiserClientAndCreditworthiness) {
  TKXDataObject& expert = *OptionGroup(ogUser)->GetDataObject("Znalec");
  expert.SetString("Jmeno", "Jan");
  expert.SetString("Prijmeni", "Novák"_cp);
  const struct {
    std::uint8_t bonita;
    const char* letter;
  } rows[] = {{0, "A"}, {1, "B"}, {2, "C"}, {5, "C"}};
  for (const auto& row : rows) {
    TKXDataClassObject supervision(&DC_SUPERVIZE_BH);
    EXPECT_EQ(supervision.GetByte("Bonita"), 1) << "a new record's";
    supervision.SetByte("Bonita", row.bonita);
    supervision.SetByte("Ucel posouzeni", 3);
    supervision.GetDataObject("Klient")->SetString("Spolecnost", "Stavby a.s.");
    // The call has two results: the new record returned, owned by the caller, and texts written
    // into the supervision passed in. The grade, author and purpose below are read from the
    // supervision, the client's name from the returned record.
    const std::unique_ptr<TKXDataObject> data = BuildSupervisionData(supervision);
    EXPECT_EQ(AnsiString(supervision.GetString("Bonita str")), row.letter);
    EXPECT_EQ(AnsiString(supervision.GetString("Vypracoval")), "Jan Novák"_cp);
    EXPECT_EQ(AnsiString(supervision.GetString("Ucel posouzeni str")), "stanovisko CTP");
    EXPECT_EQ(AnsiString(data->GetString("Klient jmeno")), "Stavby a.s.");
  }
}

// A company name takes precedence; without one the first name and surname are joined. An empty
// contract shows as X in the appraisal's subject, while the protocol's subject has no contract at
// all.
TEST_F(BhModuleTest, SubjectsNameTheClientAndTheMailboxFollowsTheDate) {
  Title().SetString("Objednatel.Spolecnost", "Stavby a.s.");
  Title().SetString("BH Cislo smlouvy", "1/2-3");
  EXPECT_EQ(BhAppraisalSubject(Root()), "Stavby a.s. - 1_2_3 - XDE soubor");
  Title().SetString("Objednatel.Spolecnost", "");
  Title().SetString("Objednatel.Jmeno", "Jan");
  Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
  Title().SetString("BH Cislo smlouvy", "");
  EXPECT_EQ(BhAppraisalSubject(Root()), "Jan Novák - X - XDE soubor"_cp);
  EXPECT_EQ(BhProtocolSubject(Root()), "Jan Novák - Dohlídka - XDE soubor"_cp);

  // Mailbox and key do not change at the same moment. At midnight on 1 January 2021 the mailbox is
  // already Moneta but the key is still 11; by ten o'clock that day it is 12. The two midnight and
  // morning rows guard this gap.
  const struct {
    QDateTime when;
    TBhMailbox mailbox;
    int key;
  } rows[] = {{QDateTime(QDate(2020, 12, 31), QTime(10, 0)), TBhMailbox::Bh, 11},
              {QDateTime(QDate(2021, 1, 1), QTime(0, 0)), TBhMailbox::Moneta, 11},
              {QDateTime(QDate(2021, 1, 1), QTime(10, 0)), TBhMailbox::Moneta, 12},
              {QDateTime(QDate(2021, 6, 30), QTime(10, 0)), TBhMailbox::Moneta, 13}};
  for (const auto& row : rows) {
    EXPECT_EQ(BhMailboxAt(row.when), row.mailbox) << row.when.toString().toStdString();
    // The lookup returns a pointer, so a null has to end the test before the next line reads the
    // index.
    ASSERT_NE(XdeKeyForDate(row.when), nullptr);
    EXPECT_EQ(XdeKeyForDate(row.when)->index, row.key) << row.when.toString().toStdString();
  }
}

// With nothing on the stack the function answers null. Given an appraisal root it finds the
// supervision inside it, so the caller need not push the supervision itself.
TEST_F(BhModuleTest, TheReportFunctionAnswersTheSupervisionOfTheStackOnly) {
  TDataStack stack;
  EXPECT_EQ(BhSupervisionReportData(stack), nullptr);
  TKXDataClassObject appraisalRoot(&DC_REVIEW_DATA);
  TKXDataObject* supervision = appraisalRoot.GetDataObject("SupervizeBH");
  ASSERT_NE(supervision, nullptr);
  supervision->SetByte("Ucel posouzeni", 9);
  stack.Insert(new TDataStackItem(dsiDataObject, &appraisalRoot));
  TKXDataObject* data = BhSupervisionReportData(stack);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->GetBool("IsCenovaMapa"));
  // Building the report's record also writes the purpose's text into the supervision on the stack,
  // not into a copy.
  EXPECT_EQ(AnsiString(supervision->GetString("Ucel posouzeni str")), "cenové zjištění - cenová mapa"_cp);
  // The root is declared after the stack and so destroyed before it; emptying the stack here drops
  // its item while the record it refers to still exists.
  stack.ClearDataStack();
}

// The deliveries on the fake services, with the appraiser's certificates in a store of the
// test's own.
class BhDeliveryTest : public BhModuleTest {
 protected:
  void SetUp() override {
    BhModuleTest::SetUp();
    // Skipping in the set-up keeps the test body from running, so a machine without openssl
    // reports skipped tests instead of failed ones.
    if (!certificates.Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
    // A document that is saved has its static record too.
    methodology->SetDataClasses(&banktest::bankTestRoot, &DC_SUPERVIZE_BH_V);
    // The data classes just changed apply to a review built with them, so the review is made anew.
    // That leaves the base's protocol pointer behind, and the next line appends a fresh record to
    // the new root.
    review = std::make_unique<TKXReview>(methodology);
    protocol = &AppendRecord(Root(), "Protokoly");
    SetParties("Žďár nad Sázavou", "Nové Město na Moravě", "Šťastný", "15/2022-X", 72);
    Title().SetString("Objednatel.Jmeno", "Jan");
    // Replaces the surname set by SetParties, which is why the packages below are named after
    // Novak and not Stastny.
    Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
    Title().SetString("Cislo odhadu", "45/2024");
    Title().SetString("Cislo objednavky", "7");
    Title().SetString("Datum vyhotoveni", "05.02.2024");
  }

  // Gives the appraisal a file name without writing a file; the folder is still empty afterwards.
  void Save() { review->SetFileName(TKXString(dir.File("odhad.pos").c_str())); }
  std::vector<std::string> FolderFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Names the certificate in the setting; false when it could not be made.
  bool Certificate(const char* setting, const char* from = "20200101000000Z", const char* to = "20991231000000Z") {
    // The setting is written only after the certificate exists, so a false result leaves the
    // options as they were. The subject is the same for each call, which lets a test point a
    // second setting at the same certificate.
    if (!certificates.Add("Znalec", from, to)) return false;
    OptionGroup(ogBanky)->SetString(setting, "CN=Znalec");
    return true;
  }
  // Each entry's bytes, the signatures checked by openssl against the test's authority.
  void ExpectVerifiedSignatures(const std::string& archive, const std::string& password,
                                const std::vector<std::string>& signedEntries) {
    for (const std::string& entry : signedEntries) {
      const std::string content = dir.File("x-" + entry);
      const std::string signature = dir.File("x-" + entry + ".p7s");
      // The signature is detached, so openssl needs the content and the signature as two files.
      // Both are unpacked under an "x-" prefix that keeps them apart from the delivery's own
      // files, and removed after the check.
      ASSERT_TRUE(BhRun("unzip -qq -P '" + password + "' -p '" + archive + "' '" + entry + "' > '" + content + "'"));
      ASSERT_TRUE(
          BhRun("unzip -qq -P '" + password + "' -p '" + archive + "' '" + entry + ".p7s' > '" + signature + "'"));
      EXPECT_TRUE(BhRun("openssl cms -verify -inform DER -binary -in '" + signature + "' -content '" + content +
                        "' -CAfile '" + certificates.Work().File("ca.crt") + "' -out /dev/null"))
          << entry;
      std::filesystem::remove(content);
      std::filesystem::remove(signature);
    }
  }

  SigningCertificates certificates;
  FakeBankServices services;
  MessageSink boxes;
};

// The message count grows through the test: one, two, then four. The first export lacks both a
// file name and a certificate and complains about the appraisal, so that condition is tested
// before the certificate.
TEST_F(BhDeliveryTest, AnUnsavedAppraisalOrAMissingCertificateWritesNothing) {
  ExportXdeBhOdhad(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Odhad nelze převést do formátu PDF. Není aktivní žádný odhad."_cp);
  EXPECT_FALSE(services.progressVisible);

  Save();
  SendCredAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "Nepodařilo se nalézt digitální certifikát pro podpis odhadu."_cp)
      << "no setting names a certificate";

  // This certificate ended in February 2020. It is in the store under the right name, yet both
  // deliveries treat it as not found.
  ASSERT_TRUE(Certificate("GE.Nazev certifikatu", "20200101000000Z", "20200201000000Z"));
  OptionGroup(ogBanky)->SetString("zEvid.Nazev certifikatu", "CN=Znalec");
  ExportXdeBhOdhad(*review);
  SendCredAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 4u);
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(boxes.Shown()[i].text, "Nepodařilo se nalézt digitální certifikát pro podpis odhadu."_cp) << i;
    EXPECT_EQ(boxes.Shown()[i].caption, "Upozornění"_cp);
  }
  EXPECT_FALSE(services.progressVisible);
  // Saving wrote nothing and the refused deliveries wrote nothing, so even a half-made PDF or XML
  // would show up here.
  EXPECT_TRUE(FolderFiles().empty());
  EXPECT_TRUE(services.mails.empty());
}

TEST_F(BhDeliveryTest, TheXdePackageHoldsTheSignedAppraisalAsEditedAndItsPdfThenCredsArchiveIsPlain) {
  ASSERT_TRUE(Certificate("GE.Nazev certifikatu"));
  OptionGroup(ogBanky)->SetString("zEvid.Nazev certifikatu", "CN=Znalec");
  OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", "12/34");
  Save();
  // An edit made after the last save.
  Title().SetString("Cislo odhadu", "NEULOZENO-7");
  {
    // The fixed date selects key 13 and the Moneta mailbox, both checked below. It ends with the
    // block, so the Cred delivery later runs on the real clock.
    const rtl_clock::FixedTime time(BhLocalInstant(2021, 6, 30, 10));
    ExportXdeBhOdhad(*review);
  }
  ASSERT_TRUE(boxes.Shown().empty()) << cp1250::ToUtf8(boxes.Shown()[0].text);
  EXPECT_FALSE(services.progressVisible);
  const std::string stem = "BH2-Zdar nad Sazavou-Nove Mesto na Morave-Novak-15_2022_X-BD";
  const std::string package = BhFileBytes(dir.File(stem + ".xde"));
  // The package is a 31-byte header followed by a zip archive. The size check keeps the copy at
  // offset 23 and the cut at offset 31 within the bytes read.
  ASSERT_GT(package.size(), 31u);
  std::int32_t key = 0;
  // The key number takes the four bytes 23 to 26; memcpy is used because that offset is not
  // aligned for a 32-bit integer.
  std::memcpy(&key, package.data() + 23, 4);
  EXPECT_EQ(key, 13);
  const std::string archive = dir.File("package.zip");
  std::ofstream(archive, std::ios::binary) << package.substr(31);
  // The archive's password follows from the key number in the header, so the package can be opened
  // from its own bytes and the date is not needed.
  const std::string password = XdePackagePassword(key);
  std::string listing;
  ASSERT_TRUE(BhRun("unzip -Z1 '" + archive + "'", &listing));
  // The order is part of the expectation: a signature directly follows the file it signs, the
  // appraisal before its PDF.
  EXPECT_EQ(listing, stem + ".pos\n" + stem + ".pos.p7s\n" + stem + ".pdf\n" + stem + ".pdf.p7s\n");
  ExpectVerifiedSignatures(archive, password, {stem + ".pos", stem + ".pdf"});
  std::string pos;
  ASSERT_TRUE(BhRun("unzip -qq -P '" + password + "' -p '" + archive + "' '" + stem + ".pos'", &pos));
  // The changed number was set after Save, so finding it proves that the package is written from
  // the appraisal in memory.
  EXPECT_NE(pos.find("NEULOZENO-7"), std::string::npos) << "the appraisal as edited";
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - 15_2022_X - XDE soubor"_cp);
  EXPECT_EQ(services.mails[0].attachments, dir.File(stem + ".xde"));
  EXPECT_EQ(services.mails[0].recipient, BhMailboxAddress(TBhMailbox::Moneta));

  SendCredAppraisal(*review);
  ASSERT_TRUE(boxes.Shown().empty()) << cp1250::ToUtf8(boxes.Shown()[0].text);
  // Personal number 12/34, appraisal number NEULOZENO-7, then the year of the date 05.02.2024 and
  // the order number 7. Slashes and hyphens within a part become underscores, leaving hyphens as
  // separators.
  const std::string cred = "12_34-NEULOZENO_7-2024_7";
  ASSERT_TRUE(BhRun("zipinfo -1 '" + dir.File(cred + ".zip") + "'", &listing));
  // Unlike in the BH package, the appraisal itself has no signature here; the XML and the PDF have
  // one.
  EXPECT_EQ(listing, cred + ".pos\n" + cred + ".xml\n" + cred + ".xml.p7s\n" + cred + ".pdf\n" + cred + ".pdf.p7s\n");
  // The reader gets no password, so an encrypted entry would make Extract throw.
  TZipReader plain(BhFileBytes(dir.File(cred + ".zip")));
  for (int i = 0; i < plain.EntryCount(); ++i) EXPECT_NO_THROW(plain.Extract(i, 1 << 20)) << "entry " << i << " encrypted";
  ExpectVerifiedSignatures(dir.File(cred + ".zip"), "", {cred + ".xml", cred + ".pdf"});
  ASSERT_EQ(services.mails.size(), 2u);
  EXPECT_EQ(services.mails[1].subject, "Jan Novák - Odhad - ZIP soubor"_cp);
  EXPECT_EQ(services.mails[1].attachments, dir.File(cred + ".zip"));
  EXPECT_EQ(services.mails[1].recipient, CredValuationMailbox());
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "xml " + dir.File(cred + ".xml") + " 2.0.21"),
            services.calls.end());
}

TEST_F(BhDeliveryTest, AFailedStepHidesTheProgressAndLeavesNoArchive) {
  ASSERT_TRUE(Certificate("zEvid.Nazev certifikatu"));
  Save();
  // An older archive under the very name this delivery will use. No personal number is set, hence
  // the leading hyphen. It has to disappear even though the delivery fails, or it could be taken
  // for the new one.
  std::ofstream(dir.File("-45_2024-2024_7.zip")) << "older archive";
  const struct {
    bool xml;
    bool pdf;
    const char* message;
  } rows[] = {{false, true, "Nelze vytvořit výstup do XML souboru."},
              {true, false, "Nelze vytvořit výstup do PDF souboru"}};
  for (const auto& row : rows) {
    // Messages of the earlier row remain in the sink, so the row is measured against the count
    // before it.
    const std::size_t before = boxes.Shown().size();
    services.xmlWritten = row.xml;
    services.pdfWritten = row.pdf;
    SendCredAppraisal(*review);
    ASSERT_EQ(boxes.Shown().size(), before + 1);
    EXPECT_EQ(boxes.Shown().back().text, cp1250::FromUtf8(row.message));
    EXPECT_FALSE(services.progressVisible);
    EXPECT_FALSE(std::filesystem::exists(dir.File("-45_2024-2024_7.zip")));
  }
  EXPECT_TRUE(services.mails.empty());
}

TEST_F(BhDeliveryTest, TheProtocolIsCheckedThenSignedThroughThePromptAndMailed) {
  Save();
  // The title page already has contract 15/2022-X from the set-up, yet the protocol is refused:
  // its own contract item is what counts.
  ExportXdeBhProtokol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const AnsiString refusal = boxes.Shown()[0].text;
  // A search limited to position 0 tests that the message starts with this sentence; the reasons
  // from the check follow it.
  EXPECT_EQ(refusal.rfind("Protokol nelze na iPodatelnu odeslat. "_cp, 0), 0u) << cp1250::ToUtf8(refusal);
  EXPECT_NE(refusal.find("Číslo úvěrové smlouvy/žádosti"_cp), AnsiString::npos) << cp1250::ToUtf8(refusal);
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba programu Taxaro");
  // The check comes before the progress window, which therefore was not shown even briefly.
  EXPECT_EQ(services.progressShown, 0);

  protocol->SetString("BH Cislo smlouvy P", "15/2022-X");
  protocol->SetString("Cislo protokolu", "2");
  // The certificate is put in the store but no setting names it, so the delivery has to get it
  // through the prompt.
  ASSERT_TRUE(certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"));
  ExportXdeBhProtokol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u) << cp1250::ToUtf8(boxes.Shown().back().text);
  EXPECT_FALSE(services.progressVisible);
  const std::string stem = "BH2-Zdar nad Sazavou-Nove Mesto na Morave-Novak-15_2022_X-BD-AKT-2";
  const std::string package = BhFileBytes(dir.File(stem + ".xde"));
  ASSERT_GT(package.size(), 31u);
  std::int32_t key = 0;
  std::memcpy(&key, package.data() + 23, 4);
  TZipReader entries(package.substr(31), XdePackagePassword(key));
  // Two files and their signatures. Here the PDF comes first and the appraisal third, the reverse
  // of the appraisal's package.
  ASSERT_EQ(entries.EntryCount(), 4);
  EXPECT_EQ(entries.EntryName(0), stem + ".pdf");
  EXPECT_EQ(entries.EntryName(2), stem + ".pos");
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Dohlídka - XDE soubor"_cp);
}

TEST_F(BhDeliveryTest, TheCredProtocolArchiveHoldsItsPdfAndSignature) {
  ASSERT_TRUE(Certificate("zEvid.Nazev certifikatu"));
  OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", "9");
  // A number with a path separator, to show in the archive's name below that it is replaced.
  protocol->SetString("Cislo protokolu", "../3");
  // The certificate is in place, so the missing file name is the one reason for refusal.
  SendCredProtocol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Vytvoření dohlídky se nezdařilo, protože odhad není uložen."_cp);
  EXPECT_FALSE(services.progressVisible);

  Save();
  // A line break typed into the client's name never reaches the mail's header.
  Title().SetString("Objednatel.Jmeno", "Jan\r\n");
  SendCredProtocol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u) << cp1250::ToUtf8(boxes.Shown().back().text);
  // Personal number 9, appraisal 45/2024, the year 2024 with AKT and the protocol's number ".._3"
  // attached, then order number 7.
  const std::string stem = "9-45_2024-2024AKT.._3_7";
  TZipReader entries(BhFileBytes(dir.File(stem + ".zip")));
  ASSERT_EQ(entries.EntryCount(), 2);
  EXPECT_EQ(entries.EntryName(0), stem + ".pdf");
  EXPECT_EQ(entries.EntryName(1), stem + ".pdf.p7s");
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Dohlídka - ZIP soubor"_cp);
}

}  // namespace
