/*
 * Runs ExportZaziXml on the appraisal the fixture builds and checks the document, the messages
 * shown and the name returned. A test changes the appraisal's records in place, exports into a
 * temporary folder, reads the file back and looks up single elements by tag name. A failed export
 * is recognised by an empty name and one entry in shown. Since shown keeps its entries through a
 * test, a later count of one also proves that the earlier exports in that test were silent. The
 * owners' test calls FillZaziOwners directly and looks at the filled record, without writing XML.
 */
#include "services/banks/lb/ExportZaziXml.h"
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/lb/ZaziExportFill.h"
#include "services/banks/lb/ZaziXsdTree.h"

#include "core/TaxaroVersion.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/FormatSettings.h"
#include "tests/services/banks/ZaziExportFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/XmlSchemaCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using banktest::AppendRecord;
using banktest::ZaziExportTest;

// The expected document, with the running program's version in place of "@TXA@".
std::string ZaziExpectedDocument(const char* name) {
  // Only the first "@TXA@" is replaced, and 5 is the length of that marker. A fixture without the
  // marker is compared as it stands.
  std::string text = ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/zazi/" + name);
  if (const auto at = text.find("@TXA@"); at != std::string::npos) text.replace(at, 5, RunningVersion().ToString());
  return text;
}

// The document's text between the element's tags, or "(absent)".
std::string ZaziElementText(const std::string& document, const std::string& name) {
  // The opening tag is matched as a bare "<name>", so an element written with attributes would
  // count as absent. The first match in the document wins: of several parcels, only the first
  // one's share is read. The text of a nested element keeps its inner tags and can be passed in
  // again as the document to search.
  const std::string open = "<" + name + ">";
  const auto start = document.find(open);
  if (start == std::string::npos) return "(absent)";
  const auto end = document.find("</" + name + ">", start);
  return document.substr(start + open.size(), end - start - open.size());
}

// The comparison is byte for byte, so a change of element order, white space or encoding fails
// here even where the values stay the same.
TEST_F(ZaziExportTest, AFamilyHouseGivesTheExpectedDocument) {
  TempDir folder;
  const AnsiString name = folder.File("house.xml");
  EXPECT_EQ(ExportZaziXml(*review, name, hooks), name);
  EXPECT_TRUE(shown.empty()) << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
  EXPECT_EQ(exporter.XMLFileName, name);
  EXPECT_EQ(ReadFileBytes(name), ZaziExpectedDocument("house.xml"));
}

// The schema is generated from ZaziXsdRoot() at run time, so no schema file has to be kept in step
// with the tree.
TEST_F(ZaziExportTest, HouseUnitAndLandDocumentsSatisfyTheSchemaOfTheTree) {
  const std::string schema = XSD::WriteSchemaOfTree(ZaziXsdRoot());
  TempDir folder;
  for (std::uint16_t type : {11, 21, 61, 131}) {
    SetType(type, type == 131 ? 3 : 1);
    // The loop does not set the fixture up again between types, so the share 1/3 given to the
    // parcels for type 21 is not taken back for the types 61 and 131 that follow.
    if (type == 21) {
      ForEachRecord(land->GetList("Pozemky"), [](TKXDataObject* parcel) {
        parcel->SetQword("SPodil 1", 1);
        parcel->SetQword("SPodil 2", 3);
      });
    }
    // The file is read under the returned name, not the requested one. A failed export returns an
    // empty name and so ends at the assertion below, with the shown message as the reason.
    const std::string document = ReadFileBytes(ExportZaziXml(*review, folder.File(std::to_string(type) + ".xml"), hooks));
    ASSERT_FALSE(document.empty()) << type << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
    std::string problems;
    EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << type << ": " << problems;
  }
}

TEST_F(ZaziExportTest, NumbersWrittenAsTextTakeAPointWhateverTheLocaleAndTheOwnersHandlerStillSeesTheAppraisal) {
  // FormatSettings is shared by the whole program. It is put back right after the export, ahead of
  // the first ASSERT, which could leave the test early and pass the Czech format on to other
  // tests.
  const TFormatSettings previous = FormatSettings;
  FormatSettings = TFormatSettings::Czech();
  int handled = 0;
  TKXDataObject* documentSeen = nullptr;
  // The handler notes the exporter's ExportedDocument at the moment of the call, because the
  // pointer is set only while an export runs and is null again afterwards. Returning false is also
  // what the direct call at the end expects to get back.
  exporter.OnEditValue = [&](TKXXSDExporter* sender, const XSD::Element*, AnsiString&, double&, TKXDataObject*) {
    ++handled;
    documentSeen = sender->ExportedDocument;
    return false;
  };
  TempDir folder;
  const AnsiString written = ExportZaziXml(*review, folder.File("a.xml"), hooks);
  FormatSettings = previous;
  const std::string document = ReadFileBytes(written);
  // With the Czech settings in force a plain number conversion would give "12,5"; the document
  // must still have the point.
  EXPECT_EQ(ZaziElementText(document, "Opotrebeni"), "12.5");
  EXPECT_EQ(ZaziElementText(document, "Rozestavenost"), "100");
  EXPECT_EQ(ZaziElementText(document, "OstatniStavby"), "0");
  EXPECT_GT(handled, 0);
  EXPECT_EQ(documentSeen, &Root());
  EXPECT_EQ(exporter.ExportedDocument, nullptr);
  // The owner's own handler is back in place, alone.
  ASSERT_TRUE(exporter.OnEditValue);
  // One direct call has to raise the count by exactly one. The count is taken anew here because
  // the export itself has already called the handler an unknown number of times.
  const int before = handled;
  AnsiString text = "x";
  double number = 0;
  EXPECT_FALSE(exporter.OnEditValue(&exporter, nullptr, text, number, nullptr));
  EXPECT_EQ(handled, before + 1);
}

// Each case spoils one value of an otherwise complete appraisal and expects the same outcome: an
// empty name, one message captioned "Chyba" that contains the label, and no file left in the
// folder.
TEST_F(ZaziExportTest, MissingOrUnsetRequiredValuesFailTheExportAndWriteNothing) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* label;  // UTF-8, a part of the error list
  };
  // The lambdas capture only this, so deed and the other fixture members are read when a case
  // runs, after its own SetUp, and not when the table is built.
  const Case cases[] = {
      {"no region", [this] { ClearRegion(); }, "#Kraj -"},
      // A new appraisal's deed stands in the placeholder place, which is nobody's choice.
      {"a new appraisal's place",
       [this] {
         // Assign puts the identification back to the class's defaults and EnsureOneLv then sees
         // to its one deed. In the other order Assign would overwrite the list that had just been
         // filled.
         TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
         TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
         deeds.Assign(&fresh);
         EnsureOneLv(deeds);
       },
       "#Kraj -"},
      // The register's code lists give no population; older versions stored 0 for it.
      {"a population nobody knows",
       [this] {
         // The count is kept on the identification and on the deed; both are zeroed so that
         // neither can supply a value for the other.
         Root().SetDword("Listy vlastnictvi.Pocet obyvatel", 0);
         deed->SetDword("Pocet obyvatel", 0);
       },
       "Počet obyvatel"},
      {"no vicinity bit", [this] { Root().SetByte("Nalez.Druh polohy", 0x03); }, "Okolí nemovitosti"},
      {"unset transport", [this] { Root().SetByte("Nalez.Druh dopravy", kEmptyByte); },
       "Dopravni dostupnost"},
      // Pozemky itself has no label: the list names the missing value only.
      {"no land", [this] { review->Objects(false)->Clear(true); }, "Chybí vyplněna povinná položka"},
      {"unset date", [this] { Title().SetString("Datum vyhotoveni", ""); }, "Datum vyhotovení"},
  };
  // The test framework has already called SetUp and will call TearDown at the end, so each round
  // tears down first and sets up second. This keeps the calls paired: seven cases add seven of
  // each. The shown messages are cleared as well, or the count of one would fail from the second
  // case on.
  for (const Case& c : cases) {
    TearDown();
    shown.clear();
    SetUp();
    c.change();
    TempDir folder;
    const std::string name = folder.File("x.xml");
    EXPECT_EQ(ExportZaziXml(*review, name, hooks), "") << c.what;
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_EQ(shown[0].caption, "Chyba") << c.what;
    EXPECT_NE(cp1250::ToUtf8(shown[0].text).find(c.label), std::string::npos) << c.what;
    EXPECT_TRUE(FilesIn(folder.Path()).empty()) << c.what;
  }
}

// Unlike the required values of the previous test, these two may be missing: the export succeeds
// and omits their elements. Vytapeni, which was left alone, shows that the other codes are still
// written.
TEST_F(ZaziExportTest, UnsetCodesAreLeftOutRatherThanWrittenAsNumbersNobodyChose) {
  Root().SetByte("Nalez.Technicky stav", kEmptyByte);
  Data(building).SetDword("Konstrukcni charakteristika", kEmptyDword);
  TempDir folder;
  const std::string document = ReadFileBytes(ExportZaziXml(*review, folder.File("a.xml"), hooks));
  ASSERT_FALSE(document.empty());
  EXPECT_EQ(ZaziElementText(document, "StavebneTechnickyStavDomu"), "(absent)");
  EXPECT_EQ(ZaziElementText(document, "Konstrukce"), "(absent)");
  EXPECT_EQ(ZaziElementText(document, "Vytapeni"), "3");
}

// The folder "chybi" does not exist under the temporary one, and the export must report that
// instead of creating it.
TEST_F(ZaziExportTest, AFileThatCannotBeWrittenIsToldAndNoNameIsReturned) {
  TempDir folder;
  EXPECT_EQ(ExportZaziXml(*review, folder.File("chybi/a.xml"), hooks), "");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(cp1250::ToUtf8(shown[0].text), "Nelze vytvořit výstup do XML souboru.");
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

// An empty file name makes the export fall back on defaultName. When that is empty too, the export
// ends with the same text as a failed write.
TEST_F(ZaziExportTest, WithoutANameTheCallersNameIsWritten) {
  TempDir folder;
  defaultName = folder.File("ZP_1234@2021_45.xml");
  EXPECT_EQ(ExportZaziXml(*review, "", hooks), defaultName);
  EXPECT_FALSE(ReadFileBytes(defaultName).empty());
  defaultName.clear();
  EXPECT_EQ(ExportZaziXml(*review, "", hooks), "");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, kZaziWriteFailedText);
}

TEST_F(ZaziExportTest, AUnitTakesItsBuildingsAddressAndItsSharesOfTheParcels) {
  SetType(21, 1);
  TKXDataObject& deed = *static_cast<TKXDataObject*>(
      Root().GetList("Listy vlastnictvi.Listy vlastnictvi")->GetItem(0)->GetInternalData());
  TKXDataObject& unit = AppendRecord(deed, "Jednotky");
  // The building record below refers to this unit through IdxStavbaLV, which must equal the Index
  // given here, 8.
  unit.SetDword("Index", 8);
  unit.SetDword("StavbaIdx", 5);
  unit.SetString("CisloStavby", "1001");
  unit.SetString("CisloJednotky", "1001/4");
  Data(building).SetDword("IdxStavbaLV", 8);
  Data(building).SetDword("Typ bytu", 4);
  Data(building).SetWord("Pocet stani", 1);
  Data(building).SetDouble("Podlahova plocha", 61.3);
  // Both codes come out one higher than they are stored: state 0 is written as 1 and
  // reconstruction 1 as 2.
  Root().SetByte("Nalez.Technicky stav J", 0);
  Root().SetDword("Nalez.Rekonstrukce J", 1);
  Root().SetWord("Nalez.Pocet bytu", 24);
  ForEachRecord(land->GetList("Pozemky"), [](TKXDataObject* parcel) {
    // The numerator is 4294967357, that is 2^32 + 61, and the document must say 61: only the low
    // 32 bits are the share. Writing the whole 64-bit value would fail the check of Citatel.
    parcel->SetQword("SPodil 1", 0x100000000ull + 61);
    parcel->SetQword("SPodil 2", 2400);
  });
  TempDir folder;
  const std::string document = ReadFileBytes(ExportZaziXml(*review, folder.File("a.xml"), hooks));
  ASSERT_FALSE(document.empty()) << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
  EXPECT_EQ(ZaziElementText(document, "TypNemovitosti"), "2");
  EXPECT_EQ(ZaziElementText(document, "CisloJednotky"), "1001/4");
  EXPECT_EQ(ZaziElementText(document, "TypBytu"), "2+1");
  EXPECT_EQ(ZaziElementText(document, "PocetGarazi"), "1");
  EXPECT_EQ(ZaziElementText(document, "PocetBytu"), "24");
  EXPECT_EQ(ZaziElementText(document, "StavebneTechnickyStavBytu"), "1");
  EXPECT_EQ(ZaziElementText(document, "RekonstrukceBytu"), "2");
  EXPECT_EQ(ZaziElementText(document, "Citatel"), "61");
  EXPECT_EQ(ZaziElementText(document, "Jmenovatel"), "2400");
  EXPECT_EQ(ZaziElementText(document, "ZastavenaPlocha"), "(absent)");
  // The address is cut out first and searched by itself, so that a tag of the same name elsewhere
  // in the document cannot answer for it.
  const std::string address = ZaziElementText(document, "AdresaNemovitosti");
  EXPECT_EQ(ZaziElementText(address, "CisloPopisne"), "1001");
  EXPECT_EQ(ZaziElementText(address, "Ulice"), "Luční");

  // An unset share reaches the bank as a missing value, not as 4294967295.
  ForEachRecord(land->GetList("Pozemky"), [](TKXDataObject* parcel) { parcel->SetQword("SPodil 1", kEmptyQword); });
  EXPECT_EQ(ExportZaziXml(*review, folder.File("b.xml"), hooks), "");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(cp1250::ToUtf8(shown[0].text).find("Čitatel spoluvlastnického podílu"), std::string::npos);
}

// The second deed is added with two owners of its own. They must stay out of the list in the
// fixture's mode and follow the first deed's owners once "LV mode" is 1.
TEST_F(ZaziExportTest, TheDeedModeDecidesWhoseOwnersAreListed) {
  TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
  TKXDataObject& second = AppendRecord(deeds, "Listy vlastnictvi");
  AppendRecord(second, "Stavby");
  TKXDataObject& company = AppendRecord(second, "Vlastnici");
  company.SetDword("TypVlastnictviCode", 1);
  company.SetString("Nazev", "ABC s.r.o.");
  // An owner with a code and no name. Its code 7 has no counterpart in the export, so the row
  // carries 255 as its Vlastnictvi, while the company's code 1 becomes 2.
  AppendRecord(second, "Vlastnici").SetDword("TypVlastnictviCode", 7);
  // Each call fills a new record, so rows of an earlier call cannot add up. A row is flattened to
  // Jmeno|Spolecnost|Vlastnictvi|Forma VP; spouses and companies have their name in the second
  // place and leave the first empty.
  auto owners = [this] {
    TKXDataClassObject record(&DC_ZAZI_XML_EXPORT);
    FillZaziOwners(Root(), record);
    std::vector<std::string> rows;
    ForEachRecord(record.GetList("Vlastnici"), [&rows](TKXDataObject* row) {
      rows.push_back(cp1250::ToUtf8(row->GetString("Jmeno").c_str()) + "|" +
                     cp1250::ToUtf8(row->GetString("Spolecnost").c_str()) + "|" +
                     std::to_string(row->GetByte("Vlastnictvi")) + "|" + std::to_string(row->GetByte("Forma VP")));
    });
    return rows;
  };
  EXPECT_EQ(owners(), (std::vector<std::string>{"Eva||2|0", "|SJM Malý Petr a Malá Eva|1|0"}));
  deeds.SetByte("LV mode", 1);
  EXPECT_EQ(owners(), (std::vector<std::string>{"Eva||2|0", "|SJM Malý Petr a Malá Eva|1|0", "|ABC s.r.o.|2|1",
                                                "||255|1"}));
}

// Type 61 is written as 8. Items are dropped one by one and not as a block: PocetNP and
// ZastavenaPlocha are absent, yet RokVystavby is still there with 1995.
TEST_F(ZaziExportTest, LandTakesTheFirstDeedsAddressAndNoBuildingItems) {
  SetType(61, 1);
  TempDir folder;
  const std::string document = ReadFileBytes(ExportZaziXml(*review, folder.File("a.xml"), hooks));
  ASSERT_FALSE(document.empty()) << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
  const std::string address = ZaziElementText(document, "AdresaNemovitosti");
  EXPECT_EQ(ZaziElementText(address, "CisloPopisne"), "(absent)");
  EXPECT_EQ(ZaziElementText(address, "CisloOrientacni"), "7");
  // The findings' state and reconstruction are written for every subject; the building's own
  // figures are not.
  EXPECT_EQ(ZaziElementText(document, "PocetNP"), "(absent)");
  EXPECT_EQ(ZaziElementText(document, "ZastavenaPlocha"), "(absent)");
  EXPECT_EQ(ZaziElementText(document, "RekonstrukceDomu"), "7");
  EXPECT_EQ(ZaziElementText(document, "RokDilciRekonstrukce"), "(absent)");
  EXPECT_EQ(ZaziElementText(document, "RokVystavby"), "1995");
  EXPECT_EQ(ZaziElementText(document, "TypNemovitosti"), "8");
}

}  // namespace
