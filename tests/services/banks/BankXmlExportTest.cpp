#include "services/banks/common/BankXmlExport.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/FakeBankServices.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using banktest::FakeBankServices;

// A document of two items of the title page: the appraisal number, required, and the purpose,
// in an optional group and digits only, so that an empty number is an error and a worded purpose
// a warning.
class BankXmlExportTest : public testing::Test {
 protected:
  BankXmlExportTest() {
    InitXsdRestrictions();
    InitXsdDefinitions();
    digits = &(XSD::tPattern("\\d+"));
    purpose = {
        {"ucel", XSD::ekString, digits, "Ucel oceneni", dtString, nullptr, nullptr, XSD::occRequired, nullptr,
         "Účel ocenění"_cp},
        XSD::kEndRecord,
    };
    children = {
        {"cislo", XSD::ekString, XSD::pnoRestr, "Cislo odhadu", dtString, nullptr, nullptr, XSD::occRequired, nullptr,
         "Číslo odhadu|Titulní strana"_cp},
        {"popis", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, purpose.data(), nullptr, XSD::occOptional, nullptr,
         "Popis|Titulní strana"_cp},
        XSD::kEndRecord,
    };
    root = {
        {"test", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, children.data(), nullptr, XSD::occAskOwner, nullptr,
         nullptr},
        XSD::kEndRecord,
    };
    exporter.OnEditOccurance = [this](TKXXSDExporter* sender, const XSD::Element* element, TKXDataObject*) {
      seenDocuments.push_back(sender->ExportedDocument);
      return element->occurrence == XSD::occAskOwner ? int(XSD::occRequired) : int(element->occurrence);
    };
    services.exporter = &exporter;
    title.SetString("Cislo odhadu", "5/23/77-B");
    title.SetString("Ucel oceneni", "123");
  }

  bool Export() { return ExportBankXml(services, root.data(), title, document, path); }

  std::string Written() const {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  void LeaveStaleFile() const { std::ofstream(path, std::ios::binary) << "stale"; }

  XSD::Restriction* digits = nullptr;
  std::vector<XSD::Element> purpose;
  std::vector<XSD::Element> children;
  std::vector<XSD::Element> root;
  TKXXSDExporter exporter;
  FakeBankServices services;
  TKXDataClassObject title{&DC_TITULNI_STRANA};
  TKXDataClassObject document{&DC_TITULNI_STRANA};
  std::vector<TKXDataObject*> seenDocuments;
  TempDir dir;
  AnsiString path = dir.File("podani.xml");
};

TEST_F(BankXmlExportTest, AValidDocumentIsWrittenWithoutAQuestion) {
  ASSERT_TRUE(Export());
  EXPECT_NE(Written().find("<cislo>5/23/77-B</cislo>"), std::string::npos) << Written();
  EXPECT_TRUE(services.shownErrors.empty());
  EXPECT_TRUE(services.shownWarnings.empty());
}

// The exporter's answers follow the document exported, and only while it is.
TEST_F(BankXmlExportTest, TheExporterFollowsTheExportedDocumentWhileItRuns) {
  TKXDataClassObject other{&DC_TITULNI_STRANA};
  exporter.ExportedDocument = &other;
  ASSERT_TRUE(Export());
  ASSERT_FALSE(seenDocuments.empty());
  for (TKXDataObject* seen : seenDocuments) EXPECT_EQ(seen, &document);
  EXPECT_EQ(exporter.ExportedDocument, &other);
}

TEST_F(BankXmlExportTest, ErrorsAreShownAndLeaveNoFile) {
  title.SetString("Cislo odhadu", "");
  LeaveStaleFile();
  EXPECT_FALSE(Export());
  ASSERT_EQ(services.shownErrors.size(), 1u);
  EXPECT_NE(services.shownErrors[0].find("Číslo odhadu"_cp), std::string::npos) << services.shownErrors[0];
  EXPECT_EQ(services.shownErrors[0].back(), '\n');
  EXPECT_TRUE(services.shownWarnings.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

// "ANO" writes the document without the listed items; "NE", and a dialog closed any other way,
// leave no file at all, not even an older one of that name.
TEST_F(BankXmlExportTest, WarningsAreTheUsersToAccept) {
  title.SetString("Ucel oceneni", "úvěr"_cp);
  const struct {
    std::vector<TXmlWarningsAnswer> answers;
    bool written;
  } cases[] = {{{TXmlWarningsAnswer::Send}, true}, {{TXmlWarningsAnswer::Discard}, false}, {{}, false}};
  for (const auto& c : cases) {
    LeaveStaleFile();
    services.warningAnswers = c.answers;
    services.shownWarnings.clear();
    EXPECT_EQ(Export(), c.written);
    ASSERT_EQ(services.shownWarnings.size(), 1u);
    EXPECT_NE(services.shownWarnings[0].find("Účel ocenění"_cp), std::string::npos) << services.shownWarnings[0];
    EXPECT_EQ(std::filesystem::exists(path), c.written);
    if (c.written) {
      EXPECT_NE(Written().find("<cislo>"), std::string::npos);
      EXPECT_EQ(Written().find("<popis>"), std::string::npos);
    }
  }
  EXPECT_TRUE(services.shownErrors.empty());
}

TEST_F(BankXmlExportTest, TheWarningsDialogsResultsMapToAnswers) {
  EXPECT_EQ(XmlWarningsAnswerOf(1), TXmlWarningsAnswer::Send);
  EXPECT_EQ(XmlWarningsAnswerOf(2), TXmlWarningsAnswer::Discard);
  for (int other : {0, 3, 4, -1}) EXPECT_EQ(XmlWarningsAnswerOf(other), TXmlWarningsAnswer::Closed) << other;
}

// One exporter and one pair of dialogs serve every writer: a second export while one waits
// for the user is refused and touches neither the exporter nor the file.
TEST_F(BankXmlExportTest, ASecondExportWhileOneRunsIsRefused) {
  {
    const TBankXmlExportRun running;
    ASSERT_TRUE(running.Acquired());
    const TBankXmlExportRun second;
    EXPECT_FALSE(second.Acquired());
    MessageSink boxes;
    EXPECT_FALSE(Export());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(seenDocuments.empty());
    ASSERT_EQ(boxes.Shown().size(), 1u) << "the user learns why nothing happened";
    EXPECT_STREQ(boxes.Shown()[0].text.c_str(), BankXmlExportBusyText());
  }
  EXPECT_TRUE(Export());
  services.exporter = nullptr;
  EXPECT_FALSE(Export());
}

}  // namespace
