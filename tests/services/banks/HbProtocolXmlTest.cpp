/*
 * Follows a protocol from the appraisal to the filed XML: FillHbProtocolRecord turns appraisal,
 * options and protocol into a flat export record, and the exporter writes that record through a
 * schema tree. Some tests stop at the record and look at single items, others go on to the text of
 * the document. SetUp gives values whose conversion is visible, such as a suffix to cut or an
 * amount to round. The record must be filled again after each change, because it holds the state
 * at the time of the call.
 */
#include "services/banks/common/BankXmlExport.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbProtocolRecord.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "TempDir.h"
#include "core/TaxaroVersion.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A protocol of a family house's appraisal, filed by an external appraiser.
class HbProtocolXml : public banktest::BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // SetUp runs for every test, so this initialisation has to bear being repeated within one
    // process.
    InitHbExportModule();
    previousVersion = SetRunningProgramVersion("2.2.44");
    Root().SetDword("Titulni strana.Metodika", 21);
    Root().SetByte("Druh odhadu", 1);
    Title().SetString("Cislo odhadu", "5/23/77-B");
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "4711");
    protocol.SetString("Cislo protokolu", "12");
    protocol.SetString("Datum vyhotoveni P", "5.3.2024");
    protocol.SetString("Datum prohlidky P", "1.3.2024");
    // The part from the slash on is not filed; the document carries 123.
    protocol.SetString("HB Klientske cislo", "123/45");
    protocol.SetString("HB Email", "jan@banka.cz");
    // Chosen so that rounding shows: 1234567.5 is filed as 1234568.00, and the 99.49 below as
    // 99.00.
    protocol.SetDouble("Naklady", 1234567.5);
    protocol.SetDouble("Prostaveno", 99.49);
    protocol.SetDouble("Obvykla cena", 2500000.0);
    // Elements keep the occurrence of their schema row, so optional ones may be missing and
    // required ones may not.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return int(element->occurrence);
    };
  }

  void TearDown() override {
    SetRunningProgramVersion(previousVersion);
    BankAppraisalTest::TearDown();
  }

  // Makes a new record on each call, so nothing from an earlier case can remain in it.
  std::unique_ptr<TKXDataClassObject> Filled() {
    auto record = std::make_unique<TKXDataClassObject>(&DC_XMLHBExportProtokol);
    FillHbProtocolRecord(*review, protocol, *record);
    return record;
  }

  // The protocol alternative of the record's type alone, as hb:Data holds it.
  std::string Exported(TKXDataObject& record, bool expectedValid = true) {
    // The value 4 selects the internal protocol; any other value takes the external one. The
    // choice relies on the record having been filled first.
    const XSD::Element* alternative =
        record.GetDword("TypVystupu") == 4 ? HbInternalProtocolXsd() : HbExternalProtocolXsd();
    // Wraps the alternative in a root element of its own. The end record closes the array, and the
    // array lives until the exporter has produced its stream.
    const XSD::Element root[] = {
        {"test", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, alternative, nullptr, XSD::occRequired, nullptr, nullptr},
        XSD::kEndRecord,
    };
    // A failed validation reports the exporter's own messages, which say which element was
    // refused.
    EXPECT_EQ(exporter.ExportToXml(root, &record, false), expectedValid) << exporter.GetErrors();
    TMemoryStream* stream = nullptr;
    // The stream comes back through the argument and belongs to the caller, hence the unique_ptr
    // right after. The text given on failure contains no element, so a search for one then fails
    // visibly.
    if (!exporter.GenerateMemoryStream(stream)) return "(none)";
    std::unique_ptr<TMemoryStream> owned(stream);
    // The length is given explicitly, since the memory is not promised to end with a zero.
    return std::string(stream->Memory(), std::size_t(stream->GetSize()));
  }

  // Not appended to the appraisal: the fill routine gets it as an argument of its own.
  TKXDataClassObject protocol{&DC_PROTOKOLY_ITEM};
  TKXXSDExporter exporter;
  const char* previousVersion = nullptr;
};

TEST_F(HbProtocolXml, TheProtocolNumberFollowsTheAppraisalsWithoutItsSuffix) {
  // The appraisal number is cut at its dash and then -P and the protocol's number are added. A
  // number without a dash is used whole, so 12/24/345 and 12/24/345-A give the same result.
  const struct {
    const char* appraisal;
    const char* protocolNumber;
    const char* expected;
  } cases[] = {{"5/23/77-B", "12", "5/23/77-P12"}, {"12/24/345", "2", "12/24/345-P2"}, {"12/24/345-A", "2", "12/24/345-P2"}};
  for (const auto& c : cases) {
    Title().SetString("Cislo odhadu", c.appraisal);
    protocol.SetString("Cislo protokolu", c.protocolNumber);
    EXPECT_EQ(Filled()->GetString("Cislo protokolu"), c.expected) << c.appraisal;
  }
}

// The document type follows the user's role in the bank and, for an administrator, the kind
// of the appraisal; an unknown kind leaves the record's own values.
TEST_F(HbProtocolXml, TheUsersRoleDecidesTheProtocolsKind) {
  // An untouched record supplies the expected values for the unknown kind 7, so the test does not
  // fix those defaults itself.
  const TKXDataClassObject fresh(&DC_XMLHBExportProtokol);
  // The internal role wins whatever the kind is. For an administrator alone, kinds 0 and 2 give 4
  // and 300 while 1 and 3 give 3 and 310; a user with neither role gets 3 and 310 even for kind 0.
  const struct {
    bool internal;
    bool admin;
    std::uint8_t kind;
    std::uint32_t output;
    std::uint32_t document;
  } cases[] = {{true, false, 1, 4, 300}, {true, true, 3, 4, 300}, {false, true, 1, 3, 310}, {false, true, 3, 3, 310},
               {false, true, 0, 4, 300}, {false, true, 2, 4, 300}, {false, false, 0, 3, 310},
               {false, true, 7, const_cast<TKXDataClassObject&>(fresh).GetDword("TypVystupu"),
                const_cast<TKXDataClassObject&>(fresh).GetDword("TypDokladu")}};
  for (const auto& c : cases) {
    OptionGroup(ogBanky)->SetBool("HB.IsInterni", c.internal);
    OptionGroup(ogBanky)->SetBool("HB.IsAdmin", c.admin);
    Root().SetByte("Druh odhadu", c.kind);
    const auto record = Filled();
    EXPECT_EQ(record->GetDword("TypVystupu"), c.output) << c.internal << c.admin << int(c.kind);
    EXPECT_EQ(record->GetDword("TypDokladu"), c.document) << c.internal << c.admin << int(c.kind);
  }
}

TEST_F(HbProtocolXml, TheHeaderNamesTheBrandAndTheRunningVersion) {
  const struct {
    std::uint32_t methodology;
    const char* brand;
  } cases[] = {{21, "HB"}, {22, "CSOBHYPO"}, {23, "CSOBOST"}, {25, "CMSS"}, {31, ""}};
  // A methodology with no brand, here 31, leaves the item empty.
  for (const auto& c : cases) {
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    const auto record = Filled();
    EXPECT_EQ(record->GetString("Brand"), c.brand) << c.methodology;
  }
  // The methodology is still 31 here, so the version is filled in without a brand too. The
  // three-part 2.2.44 from SetUp yields 0 for the build.
  const auto record = Filled();
  EXPECT_EQ(record->GetString("NazevAplikace"), "Taxaro");
  EXPECT_EQ(record->GetString("VersionMajor"), "2");
  EXPECT_EQ(record->GetString("VersionMinor"), "2");
  EXPECT_EQ(record->GetString("VersionRevision"), "44");
  EXPECT_EQ(record->GetString("VersionBuild"), "0");
}

TEST_F(HbProtocolXml, AnswersAreWrittenAsOnesAndZerosAndCostsInWholeCrowns) {
  // Answers come as small numbers and leave as 1 or 0; the 2 given for continuous building work is
  // filed as 1. StavbaNaPozemku and ZapsanaVKN are filed as 1 although nothing sets them here.
  protocol.SetByte("Stavebni povoleni", 1);
  protocol.SetByte("Souhlas s uzivanim", 0);
  protocol.SetByte("Stavba plynule pokracuje", 2);
  protocol.SetByte("Stavba odpovida nakladum", 0);
  protocol.SetString("Stavba odpovida nakladum txt", "Náklady vyšší."_cp);
  protocol.SetByte("Stavba odpovida dokumentaci", 1);
  protocol.SetString("Stavba odpovida dokumentaci txt", "Jiná okna."_cp);
  // Replaces the number with the suffix -B, which would keep CisloOdhadu out of the document.
  Title().SetString("Cislo odhadu", "5/23/77");
  const auto record = Filled();
  const std::string xml = Exported(*record);
  // Each fragment is searched for separately, so this loop says nothing about the order of the
  // elements.
  for (const char* part :
       {"<od:CisloProtokolu>5/23/77-P12</od:CisloProtokolu>", "<od:CisloOdhadu>5/23/77</od:CisloOdhadu>",
        "<od:IdOdhadce>4711</od:IdOdhadce>", "<od:IdKlienta>123</od:IdKlienta>", "<od:Email>jan@banka.cz</od:Email>",
        "<od:DatumVyhotoveni>2024-03-05</od:DatumVyhotoveni>", "<od:StavbaNaPozemku>1</od:StavbaNaPozemku>",
        "<od:PovoleniVydano>1</od:PovoleniVydano>", "<od:PlynulePokracuje>1</od:PlynulePokracuje>",
        "<od:Kolaudace>0</od:Kolaudace>", "<od:ZapsanaVKN>1</od:ZapsanaVKN>", "<od:MoznoZapsatDoKN>1</od:MoznoZapsatDoKN>",
        "<od:StavNaklady>0</od:StavNaklady>", "<od:PoznStavNaklady>Náklady vyšší.</od:PoznStavNaklady>",
        "<od:PredpNaklady>1234568.00</od:PredpNaklady>", "<od:Prostaveno>99.00</od:Prostaveno>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
  EXPECT_NE(xml.find("<od:ExterniProtokol>"), std::string::npos) << xml;
  // The building matches its documentation: the differences are not filed.
  EXPECT_EQ(xml.find("od:RozdilyProjekt"), std::string::npos) << xml;
  // No parcel was entered in the protocol, so its element is omitted instead of being written
  // empty.
  EXPECT_EQ(xml.find("od:Parcely"), std::string::npos) << xml;

  // Once the building differs from its documentation, the same text reaches the record.
  protocol.SetByte("Stavba odpovida dokumentaci", 0);
  EXPECT_EQ(Filled()->GetString("Rozdily od projektu"), "Jiná okna."_cp);
}

TEST_F(HbProtocolXml, AUnitNotYetCreatedCannotBeEnteredInTheCadastre) {
  // The answer about the unit counts for type 21 only. For type 11 the same 0 is ignored and the
  // entry stays possible.
  SetType(21, 4);
  protocol.SetByte("Jednotka vznikla", 0);
  EXPECT_EQ(Filled()->GetString("Stavba umoznuje zapis do KN"), "0");
  protocol.SetByte("Jednotka vznikla", 1);
  EXPECT_EQ(Filled()->GetString("Stavba umoznuje zapis do KN"), "1");
  SetType(11, 4);
  protocol.SetByte("Jednotka vznikla", 0);
  EXPECT_EQ(Filled()->GetString("Stavba umoznuje zapis do KN"), "1");
}

TEST_F(HbProtocolXml, TheInternalProtocolNamesTheTechnician) {
  OptionGroup(ogBanky)->SetBool("HB.IsInterni", true);
  const auto record = Filled();
  const std::string xml = Exported(*record);
  EXPECT_NE(xml.find("<od:InterniProtokol>"), std::string::npos) << xml;
  // Switched off again so that the option is not left on for tests that expect the external
  // protocol.
  OptionGroup(ogBanky)->SetBool("HB.IsInterni", false);
}

// A protocol number of four digits breaks the number's pattern: the errors are shown and no
// file is left.
TEST_F(HbProtocolXml, AnInvalidProtocolNumberLeavesNoFile) {
  protocol.SetString("Cislo protokolu", "1234");
  const auto record = Filled();
  const XSD::Element root[] = {
      {"test", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, HbExternalProtocolXsd(), nullptr, XSD::occRequired,
       nullptr, nullptr},
      XSD::kEndRecord,
  };
  // The services get the fixture's exporter, so the callback installed in SetUp applies here as
  // well.
  banktest::FakeBankServices services;
  services.exporter = &exporter;
  // A new directory, so that the missing file at the end speaks for this export alone.
  TempDir dir;
  const AnsiString path = dir.File("protokol.xml");
  EXPECT_FALSE(ExportBankXml(services, root, *record, Root(), path));
  // All errors arrive in one call, so the user is shown a single message.
  ASSERT_EQ(services.shownErrors.size(), 1u);
  EXPECT_NE(services.shownErrors[0].find("Číslo protokolu"_cp), std::string::npos) << services.shownErrors[0];
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The appraisal's own suffix breaks the pattern of the optional appraisal number, which is left
// out; a personal number that is no number is the author 0.
TEST_F(HbProtocolXml, ItemsThatAreNoNumbersOfTheBankAreLeftOutOrZero) {
  // SetUp's number 5/23/77-B is still in place. Exported expects a valid result by default, which
  // shows that dropping the optional number does not count as an error.
  const auto record = Filled();
  const std::string xml = Exported(*record);
  EXPECT_EQ(xml.find("od:CisloOdhadu"), std::string::npos) << xml;
  // The digits behind the letter are not picked out: A47 gives 0 and not 47.
  OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "A47");
  EXPECT_EQ(Filled()->GetDword("Autor"), 0u);
}

}  // namespace
