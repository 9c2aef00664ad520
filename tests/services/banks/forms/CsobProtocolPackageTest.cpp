/*
 * Sends an inspection protocol to a proxy on the loopback server and compares what the proxy
 * received with the files left on disk. SetUp fills in the appraisal, the protocol and the
 * settings; a test then arms the result watch where a result box is expected and calls
 * SendCsobProtocol, which runs to its end before the checks start. One test follows the package
 * through to its four entries, the other makes the protocol XML fail and checks that the proxy is
 * not called.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QWidget>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/forms/CsobSending.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"
#include "tests/services/banks/CsobProxyFake.h"
#include "tests/services/banks/HbPodaniFixture.h"
#include "tests/services/banks/SigningCertificates.h"
#include "tests/services/banks/forms/CsobResultWatch.h"

namespace {

// An inspection protocol of a ČSOB appraisal in Ústí nad Labem that the mortgage bank's
// protocol XML takes whole, the appraiser's certificate in the store and the proxy on the
// loopback server.
class CsobProtocolPackageTest : public hbxmltest::HbPodaniExport {
 protected:
  void SetUp() override {
    HbPodaniExport::SetUp();
    // The certificate is added only if the proxy runs. A skip here returns from SetUp, and the
    // test body is then not run.
    if (!proxy.Running() || !certificates.Add("Znalec", "20200101000000Z", "20991231000000Z"))
      GTEST_SKIP() << "no loopback server or certificate";
    Root().SetDword("Titulni strana.Metodika", 23);
    SetType(71, 1);
    // The municipality of the numbered deed, which is the property's place.
    TitleDeeds().SetString("Obec TXT", "Ústí nad Labem"_cp);
    deed->SetString("Obec TXT", "Ústí nad Labem"_cp);
    // The personal number becomes the first part of the package's name, "55_BD_...".
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "55");
    services.warningAnswers = {TXmlWarningsAnswer::Send};
    // The PDF, the XML and the package are looked for in this folder, next to the appraisal.
    review->SetFileName(TKXString(books.File("odhad.pos").c_str()));
    protocol.SetString("Cislo protokolu", "2");
    protocol.SetString("Datum vyhotoveni P", "5.3.2024");
    protocol.SetString("Datum prohlidky P", "1.3.2024");
    protocol.SetString("HB Klientske cislo", "123");
    protocol.SetDouble("Obvykla cena", 2500000.0);
  }

  TKXDataClassObject protocol{&DC_PROTOKOLY_ITEM};
  banktest::SigningCertificates certificates;
  banktest::CsobProxyFake proxy;
  QWidget owner;
  // Holds a reference to the owner, so it must be declared after it: members are destroyed in
  // reverse order.
  banksformstest::CsobResultWatch results{owner};
};

TEST_F(CsobProtocolPackageTest, AProtocolGoesAsASignedPackageWithTheBanksProtocolXml) {
  // Armed before the sending, because the result box is modal and the call would not return until
  // something closes it.
  results.CloseWhenShown("csob-message-protocol-sent.png");
  SendCsobProtocol(review.get(), protocol, &owner);
  ASSERT_EQ(results.shown.size(), 1u);
  EXPECT_EQ(results.shown[0].headline, "Protokol byl úspěšně odeslán na server ČSOB.");
  EXPECT_EQ(results.shown[0].text, "Pro pokračování stiskněte tlačítko OK.");
  EXPECT_EQ(proxy.Operations(), (std::vector<std::string>{"CreatePodani", "UploadFile", "FinalizePodani"}));

  const auto calls = proxy.Calls();
  // The calls are indexed below, so their count is settled first; calls[1] is the upload.
  ASSERT_EQ(calls.size(), 3u);
  const std::string name = calls[1].Parameter("sFileName");
  // "Ústí nad Labem" loses its accents and gets underscores for spaces; P marks a protocol and
  // eight hexadecimal digits end the name.
  EXPECT_TRUE(std::regex_match(name, std::regex("55_BD_Usti_nad_Labem_P_[0-9A-F]{8}\\.zip"))) << name;
  // Cuts the four characters of ".zip"; the rest is the name shared by the package and its
  // entries.
  const std::string stem = name.substr(0, name.size() - 4);
  const std::string package = ReadFileBytes(NativePath(books.File(name)));
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(calls[1].Parameter("sFileData"))).toStdString(), package);
  const TZipReader zip(package);
  ASSERT_EQ(zip.EntryCount(), 4);
  // Each document is followed by its signature, so entries 0 and 2 are the documents and 1 and 3
  // the signatures.
  EXPECT_EQ((std::vector<std::string>{zip.EntryName(0), zip.EntryName(1), zip.EntryName(2), zip.EntryName(3)}),
            (std::vector<std::string>{stem + ".pdf", stem + ".pdf.p7s", stem + ".xml", stem + ".xml.p7s"}));
  EXPECT_EQ(zip.Extract(0, 1 << 20), ReadFileBytes(books.File(stem + ".pdf")));
  const std::string xml = zip.Extract(2, 1 << 20);
  EXPECT_EQ(xml, ReadFileBytes(books.File(stem + ".xml")));
  EXPECT_NE(xml.find("<hb:Podani "), std::string::npos);
  EXPECT_FALSE(zip.Extract(1, 1 << 20).empty());
  EXPECT_FALSE(zip.Extract(3, 1 << 20).empty());
}

}  // namespace

namespace {

// The bank's protocol XML refused by its rules stops the sending after the signed PDF: the
// window closes, the user is told, and no package is left to be taken for this one.
TEST_F(CsobProtocolPackageTest, AProtocolXmlTheBankWouldRefuseStopsTheSending) {
  // Replaces the "2" from SetUp, with which the same protocol is sent in the other test.
  protocol.SetString("Cislo protokolu", "1234");
  MessageSink messages;
  SendCsobProtocol(review.get(), protocol, &owner);
  // Two reports are expected: the XML's errors through the services and one message box about the
  // sending as a whole.
  ASSERT_EQ(services.shownErrors.size(), 1u);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Odhad nelze na iPodatelnu odeslat. \r\nNepodařilo se vytvořit XML soubor"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba programu Taxaro"_cp);
  // No watch was armed for this sending, as no result box may appear.
  EXPECT_TRUE(results.shown.empty());
  EXPECT_TRUE(proxy.Calls().empty());
  // Only a package is ruled out; the PDF made before the XML failed may stay in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(books.Path()))
    EXPECT_NE(entry.path().extension(), ".zip") << entry.path();
}

}  // namespace
