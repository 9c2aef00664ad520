#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/hs/WspkDeliveries.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::FakeBankServices;

std::string WspkFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A WSPK appraisal of a family house for ABC s.r.o., saved as "Novák.pos" in the test's folder,
// mailed on the fake services with the user's cache in the test's own folder.
class WspkDeliveryTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 14);
    Title().SetString("Klient.Spolecnost", "ABC s.r.o.");
    Title().SetString("Klient.Jmeno", "Jan");
    Title().SetString("Klient.Prijmeni", "Novák"_cp);
    Title().SetString("Cislo odhadu", "45/2024");
    Title().SetString("Datum vyhotoveni", "05.02.2024");
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "55");
    review->SetFileName(TKXString(cp1250::FromUtf8(dir.File("Novák.pos")).c_str()));
  }

  std::string CopiesFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/wspk-delivery/";
  }
  std::string ShownText(std::size_t i) const { return cp1250::ToUtf8(boxes.Shown().at(i).text); }

  // A file of the kind in a new document of the appraisal's documents.
  TKXDataObject& Attach(std::uint8_t kind, const char* name, const std::string& content) {
    TKXDataObject& entry = AppendRecord(AppendRecord(*Root().GetDataObject("Podklady"), "Podklady"), "Soubory");
    entry.SetByte("Druh podkladu", kind);
    TMemoryStream bytes;
    bytes.WriteBuffer(content.data(), content.size());
    TKXFile*& file = entry.GetFile("Soubor1");
    file->SetStream(&bytes);
    file->ChangeName(name);
    return entry;
  }

  TempDir dir;
  ScopedEnv cache{"XDG_CACHE_HOME", dir.File("cache")};
  FakeBankServices services;
  MessageSink boxes;
};

// The report and the XML go under the appraisal file's name with "_1" into the private folder,
// with copies of the documents of the kinds 20 to 23 that hold content, numbered so that two of
// one name never meet; the mail's fields are the bank's.
TEST_F(WspkDeliveryTest, TheAppraisalMailCarriesTheReportXmlAndTheBanksDocuments) {
  Attach(21, "plan.pdf", "plan A");
  Attach(22, "plan.pdf", "plan B");
  Attach(24, "jine.pdf", "other");
  Attach(20, "prazdny.pdf", "");
  SendWspkAppraisal(*review);
  ASSERT_EQ(services.mails.size(), 1u);
  const TBankMail& mail = services.mails[0];
  const std::string folder = CopiesFolder();
  const std::string pdf = folder + "Novák_1.pdf";
  const std::string xml = folder + "Novák_1.xml";
  EXPECT_EQ(cp1250::ToUtf8(mail.attachments),
            pdf + ";" + xml + ";" + folder + "00000001_plan.pdf;" + folder + "00000002_plan.pdf;");
  EXPECT_EQ(WspkFileBytes(folder + "00000001_plan.pdf"), "plan A");
  EXPECT_EQ(WspkFileBytes(folder + "00000002_plan.pdf"), "plan B");
  EXPECT_EQ(cp1250::ToUtf8(mail.subject), "Rodinný dům - bez nebytových prostor, ABC s.r.o.");
  EXPECT_EQ(cp1250::ToUtf8(mail.body), "Automatický e-mail z programu Taxaro");
  EXPECT_EQ(mail.recipient, WspkAppraisalMailbox());
  EXPECT_TRUE(mail.copy.empty());
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), cp1250::FromUtf8("xml " + xml + " 2.0.26")),
            services.calls.end());
  EXPECT_EQ(services.calls.front(),
            cp1250::FromUtf8("progress Probíhá export odhadu ...|   probíhá sestavení PDF dokumentu ..."));
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_FALSE(services.progressVisible);
}

// The subject names the company, else the person's first and last name; a property type
// without a full name leaves only the separator.
TEST_F(WspkDeliveryTest, TheSubjectNamesThePropertyTypeAndTheClient) {
  const struct {
    std::uint16_t type;
    const char* company;
    const char* subject;
  } cases[] = {
      {11, "ABC s.r.o.", "Rodinný dům - bez nebytových prostor, ABC s.r.o."},
      {11, "", "Rodinný dům - bez nebytových prostor, Jan Novák"},
      {9999, "ABC s.r.o.", ", ABC s.r.o."},
  };
  for (const auto& c : cases) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.type);
    Title().SetString("Klient.Spolecnost", c.company);
    EXPECT_EQ(cp1250::ToUtf8(WspkAppraisalSubject(Root())), c.subject);
  }
}

// A report or XML that could not be written stops the mail with its message; a mail the route
// fails tells the user why.
TEST_F(WspkDeliveryTest, AFailedFileOrMailIsTold) {
  const struct {
    bool pdf, xml;
    int mailResult;
    const char* message;
    const char* caption;
  } cases[] = {
      {false, true, 1, "Nelze vytvořit výstup do PDF souboru", "Upozornění"},
      {true, false, 1, "Nelze vytvořit výstup do XML souboru.", "Upozornění"},
      {true, true, -1,
       "Odeslání e-mailové zprávy se nezdařilo, z důvodů omezení daných systémem.\r\n\r\nNastala chyba: spojení.",
       "Chyba"},
  };
  for (const auto& c : cases) {
    services.pdfWritten = c.pdf;
    services.xmlWritten = c.xml;
    services.mailResult = c.mailResult;
    services.mailError = "spojení"_cp;
    const std::size_t mails = services.mails.size();
    const std::size_t before = boxes.Shown().size();
    SendWspkAppraisal(*review);
    EXPECT_EQ(services.mails.size(), mails + (c.mailResult < 0 ? 1 : 0)) << c.message;
    ASSERT_EQ(boxes.Shown().size(), before + 1) << c.message;
    EXPECT_EQ(ShownText(before), c.message);
    EXPECT_EQ(cp1250::ToUtf8(boxes.Shown()[before].caption), c.caption);
    EXPECT_FALSE(services.progressVisible);
  }
}

// The protocol's PDF and XML lie beside the appraisal under the protocol's names and go in that
// order, after the documents' kind flags were written.
TEST_F(WspkDeliveryTest, TheProtocolMailCarriesItsPdfAndXml) {
  TKXDataObject& protocol = AppendRecord(Root(), "Protokoly");
  protocol.SetByte("Typ protokolu", 4);
  protocol.SetString("Cislo protokolu", "2");
  TKXDataObject& entry = AppendRecord(AppendRecord(*protocol.GetDataObject("Prilohy"), "Podklady"), "Soubory");
  entry.SetByte("Druh podkladu", 50);
  SendWspkProtocol(*review, protocol);
  ASSERT_EQ(services.mails.size(), 1u);
  const std::string pdf = dir.File("POJ_55@2024_45_2024AKT2.pdf");
  const std::string xml = dir.File("POJ_55@2024_45_2024AKT2.xml");
  EXPECT_EQ(cp1250::ToUtf8(services.mails[0].attachments), pdf + ";" + xml + ";");
  EXPECT_EQ(cp1250::ToUtf8(services.mails[0].subject), "ABC s.r.o. - Dohlídka - PDF a XML soubor");
  EXPECT_EQ(services.mails[0].recipient, WspkAppraisalMailbox());
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), cp1250::FromUtf8("protocol xml " + xml + " 2.0.5")),
            services.calls.end());
  EXPECT_TRUE(entry.GetBool("IsDruhText"));
  EXPECT_TRUE(boxes.Shown().empty());
}

// A never-saved appraisal gives only its message; a PDF the builder could not write ends the
// sending quietly (the builder told why); an XML not written is told and nothing is mailed.
TEST_F(WspkDeliveryTest, TheProtocolStopsWithoutItsFiles) {
  review = std::make_unique<TKXReview>(methodology);
  TKXDataObject& unsaved = AppendRecord(Root(), "Protokoly");
  unsaved.SetString("Cislo protokolu", "2");
  SendWspkProtocol(*review, unsaved);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Vytvoření dohlídky se nezdařilo, protože odhad není uložen.");
  EXPECT_EQ(boxes.Shown()[0].flags, unsigned(MB_OK | MB_ICONERROR));
  review->SetFileName(TKXString(cp1250::FromUtf8(dir.File("Novák.pos")).c_str()));
  services.protocolWritten = false;
  SendWspkProtocol(*review, unsaved);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  services.protocolWritten = true;
  services.xmlWritten = false;
  SendWspkProtocol(*review, unsaved);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(ShownText(1), "Nelze vytvořit výstup do XML souboru.");
  EXPECT_TRUE(services.mails.empty());
  EXPECT_FALSE(services.progressVisible);
}

}  // namespace
