/*
 * Builds an appraisal with one inspection protocol and runs the protocol XML export on it. SetUp
 * lets the appraisal fixture prepare its part, answers the exporter's occurrence question by the
 * protocol's type, fills the parties and the protocol and hangs a deed on the identification. A
 * test then changes what it needs and calls ExportText, which writes into a temporary directory,
 * checks the document against its version's schema and returns the text. No protocol type is set
 * here, so a test that wants a given type sets it before the export.
 */
#pragma once

// An appraisal with one inspection protocol that the protocol XML export writes without errors
// in every version: the parties, a title deed with an owner and a building, and each section's
// required values. The exporter answers the sections by the protocol's type as the main window
// does.

#include "AppraisalExportFixture.h"

#include "core/data/KXList.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "core/export/xsd/XmlFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/TempDir.h"
#include "tests/support/XmlSchemaCheck.h"
#include "services/xmlexport/protocol/ExportProtocolXml.h"
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace xmlexporttest {

// The sections each protocol type holds, as the main window's exporter decides them: types 1 to
// 3 the construction sections, 3 the monitoring too, 4 the insurance event alone.
inline int ProtocolSectionByType(const XSD::Element* element, TKXDataObject* data) {
  // Bit n of types stands for protocol type n, so 0b01110 covers types 1, 2 and 3. Bit 0 is clear
  // in each row, which leaves type 0 without these sections.
  struct Section {
    const char* name;
    unsigned types;
  };
  static constexpr Section kSections[] = {
      {"StavVystavby", 0b01110},       {"ZhodnoceniRozpoctu", 0b01110}, {"PrehledKonstrukci", 0b01110},
      {"StavebniMonitoring", 0b01000}, {"PojistnaUdalost", 0b10000},    {"AktualizaceCeny", 0b01110},
  };
  // A call without data counts as type 0 and so omits the sections.
  const std::uint8_t type = data ? data->GetByte("Protokol.Typ protokolu") : 0;
  // For type 3, StavebniMonitoring gives 0b01000 >> 3 & 1 = 1 and is required, while
  // PojistnaUdalost gives 0b10000 >> 3 & 1 = 0 and is omitted. The test type < 5 comes first
  // because a byte can reach 255, and a shift by the width of unsigned or more is undefined.
  for (const Section& section : kSections)
    if (element->name && std::strcmp(element->name, section.name) == 0)
      return type < 5 && (section.types >> type & 1) ? XSD::occRequired : XSD::occOmitted;
  // An element outside the table is omitted, so a further section left to the owner stays out of
  // the document until it gets a row above.
  return XSD::occOmitted;
}

inline void SetProtocolRichText(TKXDataObject& record, const char* item, const char* text) {
  record.GetRichText(item)->GetRtfText()->SetRtf(text);
}

class ProtocolExportTest : public AppraisalExportTest {
 protected:
  // The base runs first, since the steps below use its exporter, title and root.
  void SetUp() override {
    AppraisalExportTest::SetUp();
    // The callback captures nothing and reads the type at the time of the question, so a test may
    // change the type after SetUp and the next export follows it.
    services.exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject* data) {
      return ProtocolSectionByType(element, data);
    };
    protocol = std::make_unique<TKXDataClassObject>(&DC_PROTOKOLY_ITEM);
    FillParties();
    FillProtocol();
    // The list of the identification holds the deed; this pointer just lets FirstBuilding and the
    // tests reach it later.
    deed = &AddDeed(*Root().GetDataObject("Listy vlastnictvi"), "123");
  }

  void FillParties() {
    TKXDataObject& client = *Title().GetDataObject("Objednatel");
    client.SetString("Jmeno", TKXString("Petr"));
    client.SetString("CP", TKXString("12"));
    client.SetString("PSC", TKXString("602 00"));
    client.SetString("Mesto", TKXString("Brno"));
    TKXDataObject& user = *OptionGroup(ogUser);
    user.SetString("Os cislo", TKXString("77"));
    user.SetString("Znalec.Jmeno", TKXString("Jan"));
    user.SetString("Znalec.Prijmeni", TKXString("Novák"_cp));
    user.SetString("Znalec.CP", TKXString("7"));
    user.SetString("Znalec.PSC", TKXString("110 00"));
    user.SetString("Znalec.Mesto", TKXString("Praha"));
    Title().SetString("Cislo odhadu", TKXString("12/2025"));
  }

  void FillProtocol() {
    TKXDataObject& p = *protocol;
    p.SetString("Cislo protokolu", TKXString("P-1"));
    p.SetString("Datum prohlidky P", TKXString("15.1.2025"));
    p.SetString("Datum vyhotoveni P", TKXString("16.1.2025"));
    // The costs share one amount, while the three market values below differ, so a test can tell
    // from which of them an element was read.
    for (const char* price : {"Naklady", "Prostaveno", "NakladyND"}) p.SetDouble(price, 1000000);
    p.SetDouble("Obvykla cena", 3000000);
    p.SetDouble("Obvykla cena B", 4500000);
    p.SetDouble("Obvykla cena stavby B", 4000000);
    p.SetDouble("Pojistne plneni", 20000);
    SetProtocolRichText(p, "Zhodnoceni", "Stavba pokračuje."_cp);
    for (const char* text : {"Rozpocet", "Harmonogram", "Faktury", "Vady"}) SetProtocolRichText(p, text, "Bez vad");
    SetProtocolRichText(p, "Popis zaver", "Opraveno");
    SetProtocolRichText(p, "Popis udalost", "Zatečení"_cp);
  }

  // A deed of the identification with one owner and one building.
  TKXDataObject& AddDeed(TKXDataObject& ident, const char* number) {
    // The record takes the class that the list names, and stays in a unique_ptr until it is
    // complete.
    auto lv = std::make_unique<TKXDataClassObject>(ident.GetListClass("Listy vlastnictvi"));
    lv->SetString("Nazev", TKXString(number));
    // Both codes get the same value, so a mix-up of region and district would show in their texts,
    // which differ.
    for (const char* item : {"Kraj code", "Okres code"}) lv->SetString(item, TKXString("CZ064"));
    lv->SetString("Kraj TXT", TKXString("Jihomoravský"_cp));
    lv->SetString("Okres TXT", TKXString("Brno-město"_cp));
    lv->SetDword("Obec code", 582786);
    lv->SetString("Obec TXT", TKXString("Brno"));
    lv->SetDword("KU code", 610003);
    lv->SetString("KU TXT", TKXString("Černá Pole"_cp));
    auto owner = std::make_unique<TKXDataClassObject>(lv->GetListClass("Vlastnici"));
    owner->SetDword("TypVlastnictviCode", 1);
    owner->SetQword("Podil 1", 1);
    owner->SetQword("Podil 2", 1);
    owner->SetString("Vlastnik.ICO", TKXString("801231/1234"));
    owner->SetString("Vlastnik.CP", TKXString("5"));
    owner->SetString("Vlastnik.PSC", TKXString("60200"));
    owner->SetString("Vlastnik.Mesto", TKXString("Brno"));
    // The record passes to the list here, and owner is null from now on.
    lv->GetList("Vlastnici")->Insert(owner.release());
    auto building = std::make_unique<TKXDataClassObject>(lv->GetListClass("Stavby"));
    building->SetDword("Index", 1);
    building->SetByte("IsPomocnaIdent", 0);
    building->SetDword("TypStavbyCode", 1);
    building->SetDword("ZpusobVyuzitiCode", 3);
    lv->GetList("Stavby")->Insert(building.release());
    // The reference is taken before release, because lv is null afterwards and the caller still
    // needs the record.
    TKXDataObject& added = *lv;
    ident.GetList("Listy vlastnictvi")->Insert(lv.release());
    return added;
  }

  // Relies on the building that AddDeed inserted, so it must not be called once a test has emptied
  // that list.
  TKXDataObject& FirstBuilding() { return *static_cast<TKXDataObject*>(deed->GetList("Stavby")->GetItem(0)); }

  // The written document, or empty when the export failed. Whatever is written must be a
  // document of the version's schema: an export that succeeds with a file its schema refuses
  // fails the test.
  std::string ExportText(const char* version, XSD::Encoding_t encoding = XSD::UTF8) {
    services.exporter.XMLFormat = encoding;
    const std::string path = dir.File("protokol.xml");
    // The path is the same for each call of a test, so without this a failed export could leave an
    // earlier document behind.
    std::remove(path.c_str());
    if (!ExportProtocolXml(review.get(), protocol.get(), true, TKXString(path.c_str()), TKXString(version)))
      return std::string();
    // Binary mode keeps the bytes as the export wrote them, whatever the encoding and the line
    // ends.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    ExpectOfProtocolSchema(text.str(), version);
    return text.str();
  }

  // The schema is generated from the element tree of the version, so this holds the document
  // against the tree's own rules. The check is an EXPECT, so ExportText still returns a refused
  // text to the test.
  static void ExpectOfProtocolSchema(const std::string& document, const char* version) {
    std::string problems;
    EXPECT_TRUE(ValidatesAgainstSchema(document, XSD::WriteSchemaOfTree(FindProtocolXsdRoot(version)), &problems))
        << version << ": " << problems << document;
  }

  TempDir dir;
  std::unique_ptr<TKXDataClassObject> protocol;
  TKXDataObject* deed = nullptr;
};

}  // namespace xmlexporttest
