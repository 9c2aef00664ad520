/*
 * Sends appraisals and protocols through the delivery functions on fake services and checks what
 * would reach the mail: recipient, subject, attachments and message boxes. The base fixture builds
 * one appraisal whose fields determine the file names, and gives output and cache separate
 * temporary folders. Save only names the appraisal, which is enough for the plain deliveries,
 * while the signed package also needs the file written. The fixture for signed packages adds real
 * certificates and has openssl and unzip check the result from outside. Switches in the services,
 * such as xmlWritten, make one step fail at a time.
 */
#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/zevid/MbDeliveries.h"
#include "services/banks/artesa/ArtesaDeliveries.h"
#include "services/banks/investown/InvestownDeliveries.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"
#include "platform/zip/ZipReader.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::FakeBankServices;
using banktest::SigningCertificates;

// A file that cannot be opened reads as an empty string, so a comparison with expected content
// fails instead of throwing.
std::string UnitFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The command's standard output and whether it ended well.
bool UnitRun(const std::string& command, std::string* out = nullptr) {
  // Error output is thrown away, so out receives standard output alone.
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return false;
  std::string text;
  char chunk[4096];
  // The pipe is read to its end before pclose, otherwise a command with much output could block on
  // a full pipe. The chunk is appended with its length, which keeps zero bytes intact.
  for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, read);
  if (out) *out = text;
  // pclose gives the command's wait status, and 0 means that it exited with 0. The output is
  // handed over before this, so a caller gets it for a failed command too.
  return pclose(pipe) == 0;
}

// An appraisal of Jan Novák's, number 45/2024 of 05.02.2024 for order 7, delivered on the fake
// services, with the user's cache in the test's own folder.
class UnitDeliveryTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    // Done before the base SetUp, so that whatever looks up the cache from there on finds the
    // test's folder. The old value is kept for TearDown.
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) previousCache_ = cache;
    ::setenv("XDG_CACHE_HOME", (home.Path() + "/cache").c_str(), 1);
    BankAppraisalTest::SetUp();
    // A document that is saved has its static record too.
    methodology->SetDataClasses(&banktest::bankTestRoot, &DC_SUPERVIZE_BH_V);
    // The review is built anew because the methodology's data classes have just changed. The
    // records are filled after this, since those of the earlier review are gone with it.
    review = std::make_unique<TKXReview>(methodology);
    protocol = &AppendRecord(Root(), "Protokoly");
    Title().SetString("Objednatel.Jmeno", "Jan");
    Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
    Title().SetString("Cislo odhadu", "45/2024");
    Title().SetString("Cislo objednavky", "7");
    Title().SetString("Datum vyhotoveni", "05.02.2024");
    // The three personal numbers differ, so a file name shows which delivery made it.
    // "7-45_2024-2024_7.pdf" starts with this number, goes on with the appraisal number, its slash
    // turned into an underscore, and ends with the order number.
    OptionGroup(ogBanky)->SetString("Artesa.Osobni cislo", "7");
    OptionGroup(ogBanky)->SetString("Investown.Osobni cislo", "8");
    OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", "9");
  }
  void TearDown() override {
    // The base class is taken down first, while the cache variable still points to the test's
    // folder. A variable that was not set before is removed again, not left as an empty one.
    BankAppraisalTest::TearDown();
    if (previousCache_)
      ::setenv("XDG_CACHE_HOME", previousCache_->c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
  }

  // Gives the appraisal a file name and writes nothing: a later test finds no odhad.pos on disk
  // after this call. For the senders of plain reports a name is enough to count as saved.
  void Save() { review->SetFileName(TKXString(dir.File("odhad.pos").c_str())); }
  // at() throws for a box that was not shown. In the messages of the assertions that is no concern
  // while they hold, as the streamed text is evaluated on failure only.
  std::string ShownText(std::size_t i) const { return cp1250::ToUtf8(boxes.Shown().at(i).text); }

  // A file of the kind under the name in a new document of the record's documents.
  static TKXDataObject& Attach(TKXDataObject& documents, std::uint8_t kind, const char* name,
                               const std::string& content) {
    // One new document with a single file per call, so two calls with the same name do not
    // overwrite each other. Empty content is allowed and gives a file without bytes.
    TKXDataObject& document = AppendRecord(documents, "Podklady");
    TKXDataObject& entry = AppendRecord(document, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    TMemoryStream bytes;
    bytes.WriteBuffer(content.data(), content.size());
    TKXFile*& file = entry.GetFile("Soubor1");
    file->SetStream(&bytes);
    file->ChangeName(name);
    return entry;
  }

  std::string CopiesFolder() const {
    // On Linux Qt takes this location from XDG_CACHE_HOME, so the folder lies inside home because
    // of the variable set in SetUp.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/investown-delivery/";
  }

  // Cache and output have separate folders, so copies made for a delivery cannot be mistaken for
  // files written beside the appraisal.
  TempDir home;
  TempDir dir;
  FakeBankServices services;
  MessageSink boxes;
  // Points into the review's records and is not owned here; it is valid as long as the review made
  // in SetUp exists.
  TKXDataObject* protocol = nullptr;

 private:
  // Empty when the variable was not set at all, which is different from set to an empty text.
  std::optional<std::string> previousCache_;
};

TEST_F(UnitDeliveryTest, ArtesaMailsTheReportAndItsXmlBesideTheAppraisal) {
  // Sent before Save, so there is no folder to write the report into; the sender must say so and
  // leave no progress window behind.
  SendArtesaAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Nelze vytvořit výstup ve formátu PDF. Odhad není uložen.");
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
  EXPECT_FALSE(services.progressVisible);

  Save();
  SendArtesaAppraisal(*review);
  // Still the one box from the refused attempt: the delivery that works shows none.
  ASSERT_EQ(boxes.Shown().size(), 1u) << ShownText(1);
  const std::string pdf = dir.File("7-45_2024-2024_7.pdf");
  const std::string xml = dir.File("7-45_2024-2024_7.xml");
  EXPECT_TRUE(std::filesystem::exists(pdf));
  // The fake records its calls as text, which allows the format version given to the XML writer to
  // be checked along with the path.
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "xml " + xml + " 2.0.29"), services.calls.end());
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].recipient, ArtesaAppraisalMailbox());
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Odhad"_cp);
  // Each path is followed by a semicolon, the last one too. The single PDF of a protocol, checked
  // further down, goes without any.
  EXPECT_EQ(services.mails[0].attachments, pdf + ";" + xml + ";");
  EXPECT_EQ(services.mails[0].body, "Automatický e-mail z programu Taxaro"_cp);
  EXPECT_TRUE(services.progressAtMail[0]) << "the progress window stays while the mail route opens";
  EXPECT_FALSE(services.progressVisible);
  // A person's name keeps its blank when one of its parts is empty.
  Title().SetString("Objednatel.Jmeno", "");
  SendArtesaAppraisal(*review);
  ASSERT_EQ(services.mails.size(), 2u);
  EXPECT_EQ(services.mails[1].subject, " Novák - Odhad"_cp);
}

TEST_F(UnitDeliveryTest, AnXmlNotWrittenStopsTheMailRatherThanSendAStaleFile) {
  Save();
  // A file already lies under the very name that the first sender would attach. A sender that
  // merely looked whether the file exists would mail it.
  std::ofstream(dir.File("7-45_2024-2024_7.xml")) << "<Odhad>older</Odhad>";
  services.xmlWritten = false;
  // Both functions have the same signature, so one loop serves them. The boxes pile up over the
  // rounds, hence the count taken before each call.
  for (void (*send)(TKXReview&) : {SendArtesaAppraisal, SendInvestownAppraisal}) {
    const std::size_t before = boxes.Shown().size();
    send(*review);
    ASSERT_EQ(boxes.Shown().size(), before + 1);
    EXPECT_EQ(ShownText(before), "Nelze vytvořit výstup do XML souboru.");
    EXPECT_EQ(boxes.Shown()[before].caption, "Upozornění"_cp);
    EXPECT_FALSE(services.progressVisible);
  }
  services.xmlWritten = true;
  // Now the XML works and the PDF fails, which has a message of its own. The check for no mail at
  // the end covers all three attempts.
  services.pdfWritten = false;
  SendArtesaAppraisal(*review);
  EXPECT_EQ(ShownText(boxes.Shown().size() - 1), "Nelze vytvořit výstup do PDF souboru");
  EXPECT_TRUE(services.mails.empty());
}

TEST_F(UnitDeliveryTest, TheProtocolMarksItsPhotographsAndGoesAsAPdf) {
  // Two attachments of different kinds. Kind 9 must set IsDruhFoto8 and no other flag; kind 4 sets
  // none of the listed flags.
  TKXDataObject& prilohy = *protocol->GetDataObject("Prilohy");
  TKXDataObject& plan = Attach(prilohy, 9, "plan.jpg", "p");
  TKXDataObject& other = Attach(prilohy, 4, "jine.jpg", "j");
  protocol->SetString("Cislo protokolu", "12");
  // The appraisal has no file name yet, so the protocol is refused. The flags checked below are
  // set all the same, which shows that the marking does not depend on a successful delivery.
  SendArtesaProtocol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Vytvoření dohlídky se nezdařilo, protože odhad není uložen.");
  const char* const flags[] = {"IsDruhFoto1", "IsDruhFoto2", "IsDruhFoto3", "IsDruhFoto33", "IsDruhFoto4",
                               "IsDruhFoto5", "IsDruhFoto6", "IsDruhFoto8", "IsDruhText"};
  for (const char* flag : flags) {
    EXPECT_EQ(plan.GetBool(flag), std::string(flag) == "IsDruhFoto8") << flag;
    EXPECT_FALSE(other.GetBool(flag)) << flag;
  }

  Save();
  SendArtesaProtocol(*review, *protocol);
  SendInvestownProtocol(*review, *protocol);
  ASSERT_EQ(services.mails.size(), 2u);
  // The protocol's number joins the name behind "AKT": protocol 12 gives "AKT12" between the year
  // and the order number. The second mail differs by the leading personal number.
  EXPECT_EQ(services.mails[0].attachments, dir.File("7-45_2024-2024AKT12_7.pdf"));
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Dohlídka - PDF soubor"_cp);
  EXPECT_EQ(services.mails[1].attachments, dir.File("8-45_2024-2024AKT12_7.pdf"));
  EXPECT_EQ(services.mails[1].recipient, InvestownAppraisalMailbox());

  // A protocol the builder could not write is not mailed; the builder has told why.
  services.protocolWritten = false;
  SendArtesaProtocol(*review, *protocol);
  // Both counts are unchanged from before the call, so neither a mail nor a second box came from
  // the failed protocol.
  EXPECT_EQ(services.mails.size(), 2u);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_FALSE(services.progressVisible);
}

TEST_F(UnitDeliveryTest, InvestownCopiesItsDocumentsUnderBareNamesIntoAFolderOfItsOwn) {
  // Five files, of which three may go out: the two of kind 21 and the one of kind 22. Kind 24 is
  // not among the copies, and neither is the file of kind 23, which has no bytes.
  TKXDataObject& documents = *Root().GetDataObject("Podklady");
  Attach(documents, 21, "smlouva.pdf", "s1");
  Attach(documents, 21, "smlouva.pdf", "s2");  // the same name twice keeps both
  Attach(documents, 22, "../../plan.pdf", "p");
  Attach(documents, 24, "jine.pdf", "j");
  Attach(documents, 23, "prazdny.pdf", "");
  Save();
  SendInvestownAppraisal(*review);
  ASSERT_TRUE(boxes.Shown().empty()) << ShownText(0);
  const std::string folder = CopiesFolder();
  // The running number keeps the two files of the same name apart. The slashes in "../../plan.pdf"
  // become underscores, giving ".._.._plan.pdf", so the copy stays in the folder instead of
  // landing two levels above it.
  const std::vector<std::string> copies = {folder + "00000001_smlouva.pdf", folder + "00000002_smlouva.pdf",
                                           folder + "00000003_.._.._plan.pdf"};
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].attachments, dir.File("8-45_2024-2024_7.pdf") + ";" + dir.File("8-45_2024-2024_7.xml") +
                                               ";" + copies[0] + ";" + copies[1] + ";" + copies[2] + ";");
  EXPECT_EQ(UnitFileBytes(copies[0]), "s1");
  EXPECT_EQ(UnitFileBytes(copies[1]), "s2");
  // Read, write and search for the owner and nothing for group and others, since the copies are
  // the client's documents.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // The next start removes them, and makes no folder where there is none.
  ClearRegisteredBankDeliveryFolders();
  // Clearing empties the folder but leaves it standing, so it has to be removed by hand before the
  // second call can show that none is created.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove(folder);
  ClearRegisteredBankDeliveryFolders();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// zEvid's package, signed with a certificate of the test's own authority.
class MbDeliveryTest : public UnitDeliveryTest {
 protected:
  void SetUp() override {
    UnitDeliveryTest::SetUp();
    // A skip in SetUp keeps the test body from running, while TearDown still runs and restores the
    // cache variable.
    if (!certificates.Openssl({"version"})) GTEST_SKIP() << "openssl cannot run here";
  }

  // Named and written, with nothing left unsaved.
  void SaveToDisk() {
    Save();
    // Save alone would leave the appraisal unwritten, and the signed delivery would then ask
    // whether to save it, adding a box that most of these tests do not expect.
    review->WriteToFile(TKXString());
  }

  bool Certificate() {
    // Valid from 2020 to the end of 2099, so the test does not expire soon. The setting then names
    // the certificate by its subject, which spares the senders a choice.
    if (!certificates.Add("Znalec", "20200101000000Z", "20991231000000Z")) return false;
    OptionGroup(ogBanky)->SetString("zEvid.Nazev certifikatu", "CN=Znalec");
    return true;
  }

  // Each signature checked by openssl against the entry's bytes.
  void ExpectVerifiedSignatures(const std::string& package, const std::string& password,
                                const std::vector<std::string>& signedEntries) {
    for (const std::string& entry : signedEntries) {
      // The prefix keeps the unpacked files apart from the report and XML that the delivery itself
      // wrote into the same folder.
      const std::string content = dir.File("x-" + entry);
      const std::string signature = dir.File("x-" + entry + ".p7s");
      // The password stands in single quotes for the shell, so it must not contain one itself. A
      // failed ASSERT leaves this helper, not the test that called it.
      ASSERT_TRUE(UnitRun("unzip -qq -P '" + password + "' -p '" + package + "' '" + entry + "' > '" + content + "'"));
      ASSERT_TRUE(
          UnitRun("unzip -qq -P '" + password + "' -p '" + package + "' '" + entry + ".p7s' > '" + signature + "'"));
      // The option -noverify skips the chain check, because the authority is the test's own and
      // unknown to openssl; the signature is still checked against the content. The option -binary
      // stops line ends from being converted, which would change the signed bytes.
      EXPECT_TRUE(UnitRun("openssl cms -verify -binary -inform DER -noverify -in '" + signature + "' -content '" +
                          content + "' -out /dev/null"))
          << entry;
    }
  }

  SigningCertificates certificates;
};

TEST_F(MbDeliveryTest, WithoutACertificateThereIsNoPackage) {
  // The appraisal is fully saved, so the missing certificate is the one reason left for the
  // refusal.
  SaveToDisk();
  SendMbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Nepodařilo se nalézt digitální certifikát pro podpis odhadu.");
  EXPECT_FALSE(std::filesystem::exists(dir.File("9-45_2024-2024_7.zip")));
  EXPECT_TRUE(services.mails.empty());
  EXPECT_FALSE(services.progressVisible);
}

TEST_F(MbDeliveryTest, ThePackageOpensWithThePasswordSettingAndHoldsTheSignedFilesInOrder) {
  ASSERT_TRUE(Certificate());
  // A password other than the default is stored, so that the package shows which of the two was
  // used: the default must fail on it and this one must open it.
  ASSERT_TRUE(CurrentSecretStore().Write(MbPackagePasswordKey(), "jine-heslo"));
  SaveToDisk();
  // An earlier package of the same name is replaced, never appended to.
  std::ofstream(dir.File("9-45_2024-2024_7.zip")) << "older package";
  SendMbAppraisal(*review);
  ASSERT_TRUE(boxes.Shown().empty()) << ShownText(0);
  const std::string stem = "9-45_2024-2024_7";
  const std::string package = dir.File(stem + ".zip");
  std::string listing;
  // zipinfo -1 prints one name per line in the order of the archive, so the comparison checks the
  // order as well. Each signature follows directly after its file, and the appraisal file comes
  // first without one.
  ASSERT_TRUE(UnitRun("zipinfo -1 '" + package + "'", &listing));
  EXPECT_EQ(listing, stem + ".pos\n" + stem + ".xml\n" + stem + ".xml.p7s\n" + stem + ".pdf\n" + stem + ".pdf.p7s\n");
  // The throw is the proof that the entries are encrypted with the stored password and not with
  // the default one.
  EXPECT_THROW(TZipReader(UnitFileBytes(package), "9kwRmz4").Extract(0, 1 << 20), EZipError);
  TZipReader entries(UnitFileBytes(package), "jine-heslo");
  EXPECT_NO_THROW(entries.Extract(0, 1 << 20));
  ExpectVerifiedSignatures(package, "jine-heslo", {stem + ".xml", stem + ".pdf"});
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Odhad - ZIP soubor"_cp);
  EXPECT_EQ(services.mails[0].attachments, package);
  EXPECT_EQ(services.mails[0].recipient, MbAppraisalMailbox());
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "xml " + dir.File(stem + ".xml") + " 2.0.21"),
            services.calls.end());
}

// The package's appraisal file is the saved one: unsaved changes are saved first when the user
// agrees, and nothing goes out when the user declines.
TEST_F(MbDeliveryTest, UnsavedChangesAreSavedFirstOrNothingIsSent) {
  ASSERT_TRUE(Certificate());
  Save();
  // Changed after the appraisal got its name, and the order number is part of the package's name
  // too, so this value can be looked for in the saved file and in the name of the package.
  Title().SetString("Cislo objednavky", "NEULOZENO");
  // Holds for the next question only; the second delivery below gets a yes again.
  boxes.Answer(IDNO);
  SendMbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(ShownText(0).find("Chcete odhad uložit nyní?"), std::string::npos) << ShownText(0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.pos")));
  // The question comes before the progress window, so after a no the window was never shown.
  EXPECT_EQ(services.progressShown, 0);
  EXPECT_TRUE(services.mails.empty());

  SendMbAppraisal(*review);  // answered yes
  ASSERT_EQ(boxes.Shown().size(), 2u) << ShownText(2);
  EXPECT_TRUE(review->IsWritten());
  const std::string saved = UnitFileBytes(dir.File("odhad.pos"));
  ASSERT_NE(saved.find("NEULOZENO"), std::string::npos);
  const std::string stem = "9-45_2024-2024_NEULOZENO";
  TZipReader entries(UnitFileBytes(dir.File(stem + ".zip")), MbPackagePassword());
  ASSERT_EQ(entries.EntryName(0), stem + ".pos");
  // Compares whole contents: the entry has to be the file as it lies on disk after the save, not a
  // second rendering of the records.
  EXPECT_EQ(entries.Extract(0, 1 << 24), saved);
  ASSERT_EQ(services.mails.size(), 1u);

  // A saved appraisal is not asked about again.
  SendMbAppraisal(*review);
  // The count stays at two, so the third delivery asked nothing.
  EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(MbDeliveryTest, WithoutAKeyringEntryTheBanksPasswordOpensThePackage) {
  ASSERT_TRUE(Certificate());
  EXPECT_EQ(MbPackagePassword(), "9kwRmz4");
  // A name is enough here: the protocol's package holds the PDF and its signature but no appraisal
  // file, and no question about unsaved changes appears.
  Save();
  protocol->SetString("Cislo protokolu", "2");
  SendMbProtocol(*review, *protocol);
  ASSERT_TRUE(boxes.Shown().empty()) << ShownText(0);
  const std::string stem = "9-45_2024-2024AKT2_7";
  TZipReader entries(UnitFileBytes(dir.File(stem + ".zip")), "9kwRmz4");
  ASSERT_EQ(entries.EntryCount(), 2);
  EXPECT_EQ(entries.EntryName(0), stem + ".pdf");
  EXPECT_EQ(entries.EntryName(1), stem + ".pdf.p7s");
  EXPECT_NO_THROW(entries.Extract(0, 1 << 20));
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Dohlídka - ZIP soubor"_cp);
}

// With no certificate named in the settings the package is signed with the store's only valid
// certificate; with several the chooser is offered, and closing it sends nothing.
TEST_F(MbDeliveryTest, AnEmptySettingTakesTheOnlyValidCertificateOrOffersTheChooser) {
  ASSERT_TRUE(certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"));
  // Expired since 2011, so it must not count as a choice. With it in the store there are two
  // certificates but still one valid one.
  ASSERT_TRUE(certificates.Add("Stary", "20100101000000Z", "20110101000000Z"));
  OptionGroup(ogBanky)->SetString("zEvid.Nazev certifikatu", "");
  int offered = 0;
  // Stays empty throughout, which is what the chooser returns when it is closed without a choice.
  std::optional<TCertificateData> answer;
  // The replacement captures local variables by reference, so the previous chooser has to be put
  // back before the test ends.
  const TCertificateChooser previous =
      SetCertificateChooser([&](const TPersonalCertStore&, TIssuerList, TIssuerList, bool) {
        ++offered;
        return answer;
      });
  SaveToDisk();
  const std::string stem = "9-45_2024-2024_7";
  SendMbAppraisal(*review);
  EXPECT_TRUE(boxes.Shown().empty()) << ShownText(0);
  EXPECT_EQ(offered, 0) << "one valid certificate is taken without asking";
  ExpectVerifiedSignatures(dir.File(stem + ".zip"), MbPackagePassword(), {stem + ".xml", stem + ".pdf"});
  ASSERT_EQ(services.mails.size(), 1u);

  // A second valid certificate makes the choice ambiguous, and the chooser is offered for the
  // first time.
  ASSERT_TRUE(certificates.Add("Druhy", "20200101000000Z", "20991231000000Z"));
  // The package of the first delivery is removed, so finding none afterwards proves that closing
  // the chooser wrote nothing.
  std::filesystem::remove(dir.File(stem + ".zip"));
  SendMbAppraisal(*review);
  EXPECT_EQ(offered, 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Nepodařilo se nalézt digitální certifikát pro podpis odhadu.");
  EXPECT_FALSE(std::filesystem::exists(dir.File(stem + ".zip")));
  // Still the one mail from the first delivery.
  EXPECT_EQ(services.mails.size(), 1u);
  SetCertificateChooser(previous);
}

// The unsigned delivery mails the report and its XML of the older format from beside the saved
// appraisal; an appraisal not saved is told and nothing goes.
TEST_F(UnitDeliveryTest, ZevidsUnsignedDeliveryMailsTheReportAndItsXml) {
  // Needs no certificate, so this test uses the plain fixture and also runs where openssl is
  // missing.
  SendMbAppraisalUnsigned(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Nelze vytvořit výstup ve formátu PDF. Odhad není uložen.");
  EXPECT_TRUE(services.mails.empty());

  Save();
  SendMbAppraisalUnsigned(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u) << ShownText(1);
  const std::string pdf = dir.File("9-45_2024-2024_7.pdf");
  const std::string xml = dir.File("9-45_2024-2024_7.xml");
  EXPECT_TRUE(std::filesystem::exists(pdf));
  // The format given here is 2.0.19, while the signed package above asks for 2.0.21; the file name
  // is the same for both.
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "xml " + xml + " 2.0.19"), services.calls.end());
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].recipient, MbAppraisalMailbox());
  EXPECT_EQ(services.mails[0].subject, "Jan Novák - Odhad"_cp);
  EXPECT_EQ(services.mails[0].attachments, pdf + ";" + xml + ";");
  EXPECT_FALSE(services.progressVisible);
}

}  // namespace
