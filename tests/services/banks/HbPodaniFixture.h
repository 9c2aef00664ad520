/*
 * Prepares a complete external appraisal in memory, with fake bank services, an exporter and a
 * small PDF, so that a derived test starts from a filing ready to be written. SetUp fills the
 * records, and TearDown gives back the program version that SetUp replaced. What a test exports to
 * the path in xml is read back as text and compared with a golden document or checked against the
 * schema. Golden files carry the word NAMESPACE where a build has its own namespace, so the
 * helpers translate in both directions.
 */
#pragma once

// An external appraisal of methodology 21 that the mortgage bank's filing XML takes whole, with
// the schema check of what is written.

#include "HbExportXmlFixture.h"
#include "XmlSchemaCheck.h"

#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"
#include "core/TaxaroVersion.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/FakeBankServices.h"

#include <fstream>
#include <sstream>
#include <string>

namespace hbxmltest {

// An external appraisal of a family house on one title deed with its building, as the bank
// receives it.
class HbPodaniExport : public hbxmltest::HbExportXmlTest {
 protected:
  void SetUp() override {
    HbExportXmlTest::SetUp();
    // The call hands back the version it replaces. It is kept because the setting is not part of
    // the appraisal and would otherwise carry over into later tests.
    previousVersion = SetRunningProgramVersion("2.2.44");
    Root().SetDword("Titulni strana.Metodika", 21);
    Root().SetByte("Druh odhadu", 1);
    SetType(11, 1);
    Title().SetString("Cislo odhadu", "5/23/77");
    Title().SetString("Datum zapocteni", "1.3.2024");
    Title().SetString("Datum vyhotoveni", "5.3.2024");
    Title().SetString("Datum prohlidky", "2.3.2024");
    Title().SetString("Objednatel.Jmeno", "Jan");
    Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
    Title().SetString("HB Pobocka", "0815");
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "4711");
    Findings().SetDword("Poloha v obci", 33);
    Findings().SetByte("Druh polohy", 0x20);
    // Two flag bits in one value, 8208.
    Findings().SetDword("Druh pripojky", 8192 | 16);
    Findings().SetDword("Energeticka narocnost ZH", 1);
    TKXDataObject& risks = *Root().GetDataObject("Rizika");
    // Gives 0 to 18 items in each of the four groups, 72 bytes in all; the last argument picks the
    // item within its group.
    for (const char* group : {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"})
      for (std::uint16_t item = 0; item < 18; ++item) risks.SetByte(group, 0, item);
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 4200000.0);
    TitleDeeds().SetByte("LV mode", 1);
    TitleDeeds().SetString("Ulice", "Dlouhá"_cp);
    // The address is kept so that a test can change the deed after SetUp; each SetUp sets it anew.
    deed = &AddDeed(1);
    deed->SetString("Nazev", "1024");
    TKXDataClassObject& owner = banktest::AppendRecord(*deed, "Vlastnici");
    owner.SetDword("TypVlastnictviCode", 0);
    owner.SetString("Vlastnik.ICO", "7001011234");
    owner.SetString("Vlastnik.Jmeno", "Jan");
    owner.SetString("Vlastnik.Prijmeni", "Novák"_cp);
    owner.SetString("Vlastnik.Mesto", "Brno");
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 1);
    TKXDataClassObject& parcel = AddItem(*deed, "Pozemky", 5);
    parcel.SetString("PCKmen", "120");
    parcel.SetDword("TypParcelyCode", 0);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetBool("IsUsed", true);
    // An element that leaves its occurrence to the owner counts as required here, so leaving it
    // out is an error; other elements keep the occurrence of their schema row.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return element->occurrence == XSD::occAskOwner ? int(XSD::occRequired) : int(element->occurrence);
    };
    services.exporter = &exporter;
    // The unnamed stream closes at the end of the statement, so the file is complete before a test
    // reads it.
    std::ofstream(pdf, std::ios::binary) << "%PDF report";
  }

  void TearDown() override {
    SetRunningProgramVersion(previousVersion);
    HbExportXmlTest::TearDown();
  }

  // The document with the build's namespace put back as the golden documents name it.
  std::string WrittenAsGolden() const {
    std::string text = Written();
    const std::string ns = TAXARO_TEST_HB_NAMESPACE;
    // The search resumes at the start of the inserted word, so ns must be neither empty nor a part
    // of NAMESPACE, or the loop would find it again at the same place.
    for (std::size_t at = text.find(ns); at != std::string::npos; at = text.find(ns, at))
      text.replace(at, ns.size(), "NAMESPACE");
    return text;
  }
  static std::string Golden(const char* name) {
    return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/hb/" + name);
  }

  // Whether the written document keeps to our schema of the bank's filing document (the frame
  // and its data schema, with the build's namespace).
  bool ValidatesAgainstPodaniXsd(const std::string& document, std::string& problems) const {
    auto withNamespace = [](std::string text) {
      const std::string ns = TAXARO_TEST_HB_NAMESPACE;
      // Here the search resumes behind the inserted text, so a namespace that itself contains the
      // word is not replaced twice. The 9 is the length of NAMESPACE.
      for (std::size_t at = text.find("NAMESPACE"); at != std::string::npos; at = text.find("NAMESPACE", at + ns.size()))
        text.replace(at, 9, ns);
      return text;
    };
    // The data schema has to be on disk before validation, since the frame names it by its path.
    const std::string data = books.File("PodaniOdhad.xsd");
    std::ofstream(data, std::ios::binary) << withNamespace(Golden("PodaniOdhad.xsd"));
    std::string frame = withNamespace(Golden("Podani.xsd"));
    // The 14 covers the 12 letters of ODHAD_SCHEMA and both quotes. A frame without that word
    // makes replace throw std::out_of_range.
    frame.replace(frame.find("\"ODHAD_SCHEMA\""), 14, "\"" + data + "\"");
    return ValidatesAgainstSchema(document, frame, &problems);
  }

  // Reads in binary mode, so line ends and encoding are compared as written. A file that does not
  // exist gives an empty string.
  std::string Written() const {
    std::ifstream file(xml, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  TKXDataClassObject* deed = nullptr;
  banktest::FakeBankServices services;
  const char* previousVersion = nullptr;
  // Both paths are fixed at construction. SetUp writes the PDF, while the XML appears only when a
  // test exports it.
  std::string pdf = books.File("odhad.pdf");
  std::string xml = books.File("podani.xml");
};

}  // namespace hbxmltest
