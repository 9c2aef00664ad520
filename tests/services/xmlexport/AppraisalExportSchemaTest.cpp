/*
 * Exports an appraisal's header, parties, findings, location and risks and validates the document
 * against the schema of version 2.1.23. The review is filled first, three section exporters copy
 * it into a DC_XML_ODHAD object, and the prices and one title deed are written into that object by
 * hand. The finished object is then exported once in UTF-8 and once in CP1250.
 */
#include "AppraisalExportFixture.h"

#include "core/data/KXList.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "core/export/xsd/XmlFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/XmlSchemaCheck.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"
#include "services/xmlexport/appraisal/ExportFindings.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"
#include "services/xmlexport/appraisal/ExportLocationAndRisks.h"

#include <memory>
#include <string>

using xmlexporttest::AppraisalExportTest;

namespace {

// Copies by the stream's size instead of up to a terminating zero. The exporter hands over a
// stream that the caller must free, hence the unique_ptr; a failure gives an empty text.
std::string ExportedDocumentText(TKXXSDExporter& exporter) {
  TMemoryStream* stream = nullptr;
  if (!exporter.GenerateMemoryStream(stream)) return std::string();
  std::unique_ptr<TMemoryStream> owned(stream);
  return std::string(static_cast<const char*>(stream->Memory()), std::size_t(stream->GetSize()));
}

}  // namespace

TEST_F(AppraisalExportTest, TheSectionsWithPricesAndADeedWriteADocumentOfTheSchema) {
  TKXDataObject& client = *Title().GetDataObject("Objednatel");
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
  // Replaces the 31 set by the fixture, so it has to come before the context is made and the
  // sections are exported.
  Root().SetDword("Titulni strana.Metodika", 41);
  Title().SetString("Cislo odhadu", TKXString("12"));
  for (const char* date : {"Datum vyhotoveni", "Datum zapocteni", "Datum prohlidky"})
    Title().SetString(date, TKXString("15.1.2025"));
  TKXDataObject& findings = *Root().GetDataObject("Nalez");
  findings.SetDword("Poloha v obci", 1);
  findings.SetByte("Druh dopravy", 2);
  // Bit 10 alone, the value 1024.
  findings.SetDword("Druh pripojky", 1u << 10);
  findings.SetDword("Druh pristupu", 1);
  Root().SetDouble("Listy vlastnictvi.GPS lat", 50.0755381);
  Root().SetDouble("Listy vlastnictvi.GPS lon", 14.43780123);
  Root().SetByte("Rizika.Rizika bremeno.#0", 6);

  auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
  const AppraisalExportContext context = MakeAppraisalExportContext(review.get(), target.get());
  target->SetString("XSDVersion", TKXString("2.1.23"));
  target->SetString("TXAVersion", TKXString("4.1.0"));
  ExportHeaderAndParties(context);
  ExportFindings(context);
  ExportLocationAndRisks(context);
  // What the sections of prices and title deeds will fill.
  target->SetDouble("Ceny.ObvyklaCenaStavajici", 3500000);
  target->SetDword("Ceny.ProdejnostNemovitosti", 1);
  target->GetRichText("Ceny.ZduvodneniObvyklaCena")->GetRtfText()->SetRtf("Podle srovnání"_cp);
  // The list names the class of its own records, which keeps the deed in step with whatever class
  // the item declares.
  auto deed = std::make_unique<TKXDataClassObject>(target->GetListClass("Listy vlastnictvi"));
  deed->SetString("Nazev", TKXString("123"));
  // The list takes the record over, so release() gives up ownership here.
  target->GetList("Listy vlastnictvi")->Insert(deed.release());

  const XSD::Element* tree = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
  // The schema comes from the same tree that steers the exporter, so the check compares what is
  // written with the tree's own rules and not with a separately kept file.
  const std::string schema = XSD::WriteSchemaOfTree(tree);
  for (XSD::Encoding_t encoding : {XSD::UTF8, XSD::WCP1250}) {
    services.exporter.XMLFormat = encoding;
    // The stream is read from the exporter's last export, so a failed one has to stop the test
    // here.
    ASSERT_TRUE(services.exporter.ExportToXml(tree, target.get(), false)) << services.exporter.GetErrors();
    const std::string document = ExportedDocumentText(services.exporter);
    std::string problems;
    EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems << document;
    // Six decimals are written: 50.0755381 becomes 50.075538.
    EXPECT_NE(document.find("<GPSLat>50.075538</GPSLat>"), std::string::npos);
    // Entered as "602 00"; the space must be gone in the document.
    EXPECT_NE(document.find("<PSC>60200</PSC>"), std::string::npos);
    EXPECT_NE(document.find("<Hodnota>6</Hodnota>"), std::string::npos);
  }
}
