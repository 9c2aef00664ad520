/*
 * Builds appraisals in a review, exports them to XML and validates the text against the schema
 * generated from the element tree in use. ExportTarget runs the section exporters one by one into
 * a new object that ExpectValid then writes, while later tests go through ExportAppraisalXml to a
 * file, or fill an object with FillAppraisalExport and alter it. FillRequiredSections comes before
 * AddTitleDeeds, because it inserts the deed that the latter extends. The last tests deal with
 * values the schema refuses: the element is left out, a warning is shown, and the user's answer
 * decides whether the file is replaced.
 */
#include "ValuedObjectsFixture.h"

#include "core/export/xsd/SchemaOfTree.h"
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
#include "services/xmlexport/appraisal/ExportObjectsAndMethods.h"
#include "services/xmlexport/appraisal/ExportPrices.h"
#include "services/xmlexport/appraisal/ValuationSummary.h"
#include "tests/support/TempDir.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"

#include <fstream>
#include <sstream>

#include <memory>
#include <string>
#include <vector>

using xmlexporttest::ValuedObjectsExportTest;

namespace {

// Helpers that add one kind of record at a time, plus the export and validation steps. Most Add
// helpers take a flag for the current or future state, and tests call them once for each.
class AppraisalObjectsSchemaTest : public ValuedObjectsExportTest {
 protected:
  // The header, parties, findings and prices that the schema requires.
  void FillRequiredSections() {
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
    // Numbers under both HS and RB, because the whole-appraisal test switches Metodika between 11
    // and 31 on the same review.
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", TKXString("4711"));
    OptionGroup(ogBanky)->SetString("RB.Osobni cislo", TKXString("4712"));
    user.SetString("Znalec.Mesto", TKXString("Praha"));
    Root().SetDword("Titulni strana.Metodika", 11);
    Title().SetString("Cislo odhadu", TKXString("12"));
    for (const char* date : {"Datum vyhotoveni", "Datum zapocteni", "Datum prohlidky"})
      Title().SetString(date, TKXString("15.1.2025"));
    TKXDataObject& findings = *Root().GetDataObject("Nalez");
    findings.SetDword("Poloha v obci", 1);
    findings.SetByte("Druh dopravy", 2);
    findings.SetDword("Druh pristupu", 1);
    findings.SetDword("Energeticky prukaz", 2);
    findings.SetString("Energeticky prukaz ze dne", TKXString("1.3.2024"));
    findings.SetDouble("Energeticky vztazna plocha", 150);
    findings.SetDouble("Merna spotreba energie", 120);
    TKXDataObject& rek = *Root().GetDataObject("Rekapitulace");
    rek.SetDouble("Obvykla cena SS", 3500000);
    rek.SetDouble("Obvykla cena BS", 4200000);
    rek.SetDword("Prodejnost", 1);
    rek.SetDword("Hlavni ocenovaci metoda", 2);
    rek.SetBookCode("Druh dokladu", TKXString("KSP"));
    rek.GetRichText("Zduvodneni ceny")->GetRtfText()->SetRtf("Podle srovnání"_cp);
    const char* deeds = "Listy vlastnictvi.Listy vlastnictvi";
    // Becomes item 0 of the review's deeds. AddTitleDeeds and the tests that spoil a deed's value
    // fetch it from there, so it has to be inserted first. The list takes the record over.
    auto* deed = new TKXDataClassObject(Root().GetListClass(deeds));
    // The deed's area chosen: Brno, k.ú. Černá Pole.
    deed->SetDword("KU code", 610003);
    deed->SetString("KU TXT", TKXString("Černá Pole"_cp));
    deed->SetString("Obec TXT", TKXString("Brno"));
    deed->SetString("Ulice", TKXString("Údolní"_cp));
    Root().GetList(deeds)->Insert(deed);
  }

  static void SetCostValues(TKXObject& object) {
    TKXDataObject& data = Data(object);
    data.SetDouble("Jednotkova cena", 8000);
    data.SetWord("Opotrebeni.Stari", 20);
    data.SetWord("Opotrebeni.Dalsi zivotnost", 60);
    // Agrees with the two lines above: 20 / (20 + 60) is 25 percent. It is stored as an input;
    // nothing here derives it, so the three numbers have to be changed together.
    data.SetDouble("Opotrebeni.Opotrebeni", 25);
    // Writes straight into the result of the object's first method, so no calculation has to run;
    // the object must have at least one method.
    object.GetMethod(0)->GetResultData().SetDouble("VHB", 1500000);
    // Drops whatever equipment the object already has, so the element added next is the single
    // one.
    data.GetList("Vybaveni")->Clear(true);
    TKXDataObject& element = AddRecord(data, "Vybaveni");
    element.SetString("Název konstrukce"_cp, TKXString("Základy"_cp));
    element.SetDouble("UP", 5.5);
  }

  // The area text and the converted area are independent: the latter is 20 for any room. A room of
  // kind 8 with area "4" is expected as PPBalkon 4 in the house test, and one of kind 26 with "8"
  // as PPTerasa 8 in the unit test, so both come from the text.
  static void AddRoomOf(TKXDataObject& owner, std::uint8_t kind, const char* area) {
    TKXDataObject& room = AddRoom(owner, kind, area);
    room.SetByte("Typ_vymery", kind);
    room.SetDouble("Koeficient", 1);
    room.SetDouble("Prepoctena_plocha", 20);
  }

  // Returns the object's data, so that a test can go on changing the building after it was added,
  // as the attic test does between exports.
  TKXDataObject& AddBuilding(bool future) {
    TKXObject& object = AddObject("SG_OBJEKTY", future);
    TKXDataObject& data = Data(object);
    // Points at the deed building with Index 1 that AddTitleDeeds creates; the two numbers have to
    // stay equal.
    data.SetDword("IdxStavbaLV", 1);
    TKXDataObject& floor = AddFloor(data, 0, "100");
    floor.SetDouble("Vyska", 3);
    floor.SetDouble("UPlocha", 90);
    AddRoomOf(floor, 1, "20");
    AddRoomOf(floor, 8, "4");
    // Entered as a formula, 10 * 30 = 300, not as a finished number.
    AddRecord(data, "OP").SetExpression("OP", TKXExpression("10*30"));
    data.SetByte("Jednotka typ", 2);
    SetCostValues(object);
    return data;
  }

  // Unlike a building, a unit has no floor record here: its rooms hang directly on the object's
  // data.
  void AddUnit(bool future, std::uint32_t index) {
    TKXObject& object = AddObject("SG_OBJEKTY", future);
    Data(object).SetDword("IdxStavbaLV", index);
    AddRoomOf(Data(object), 0, "60");
    AddRoomOf(Data(object), 26, "8");
    SetCostValues(object);
  }

  // Adds two cost-valued objects, a comparison, a yield and a land record to one state. The totals
  // are plain inputs and do not add up, so they cannot serve as an example of the calculation.
  void AddObjectsOfEveryOtherKind(bool future) {
    for (const char* section : {"SG_OSTATNI", "SG_PRISLUSENSTVI"}) {
      TKXObject& object = AddObject(section, future);
      Data(object).SetDouble("Obestaveny prostor", 40);
      Data(object).SetString("Jednotka", TKXString("m3"));
      SetCostValues(object);
    }
    TKXDataObject& comparison = Data(AddObject("SG_POROVNANI", future));
    for (const char* item : {"VK1", "VK2", "Plocha", "JCena", "Porovnavaci hodnota"}) comparison.SetDouble(item, 0.2);
    TKXDataObject& comparable = AddRecord(comparison, "Seznam");
    comparable.SetString("Nazev", TKXString("Byt Brno"));
    comparable.SetDouble("Cena", 3000000);
    TKXDataObject& yield = Data(AddObject("SG_VYNOSY", future));
    for (const char* item : {"Prijmy celkem", "Procento pronajmuti", "Vynosy celkem", "Udrzba H", "Naklady celkem",
                             "Zisk", "Urok", "Cena"})
      yield.SetDouble(item, 100000);
    TKXDataObject& space = AddRecord(yield, "Vynosy");
    space.SetString("Typ str", TKXString("Byt"));
    space.SetDouble("Vymera", 60);
    TKXDataObject& land = Data(AddObject("SG_POZEMKY", future));
    // The states differ on purpose of the check in the house test: SizeOfLandPlot is expected as
    // 450, the whole part of the current 450.5, so the future 9999 must be neither used nor added.
    land.SetDouble("Plocha celkem", future ? 9999 : 450.5);
    land.SetDouble("Celkova cena", 900000);
    TKXDataObject& parcel = AddRecord(land, "Pozemky");
    parcel.SetString("Parcelni cislo.PC", TKXString("123/4"));
    parcel.SetDouble("Jednotkova cena", 2000);
    parcel.SetDouble("Cena", 900000);
    // Numerator and denominator of the share, here 1/1.
    parcel.SetQword("SPodil 1", 1);
    parcel.SetQword("SPodil 2", 1);
    TKXDataObject& structure = AddRecord(land, "Ostatni stavby");
    structure.SetString("Nazev", TKXString("Plot"));
    for (const char* item : {"JC", "RC", "VH", "Mnozstvi", "Opotrebeni"}) structure.SetDouble(item, 10);
  }

  // The same line goes into the overviews of both states, one unit numbered 1 in each.
  void AddOverview() {
    for (const char* overview : {"Prehled jednotek", "Prehled jednotek BS"}) {
      TKXDataObject& line = AddRecord(*Root().GetDataObject(overview), "Byty");
      line.SetString("Cislo", TKXString("1"));
      line.SetDouble("Plocha", 60);
      line.SetDouble("Plocha balkon", 5);
      line.SetDouble("Plocha sklep", 3);
    }
  }

  // The sections up to the title photos and the summary, with one title deed as the title
  // deeds' section will give it.
  std::unique_ptr<TKXDataClassObject> ExportTarget() {
    // A new object on each call, so a second export in one test carries nothing over from the
    // first.
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    const AppraisalExportContext context = MakeAppraisalExportContext(review.get(), target.get());
    target->SetString("XSDVersion", TKXString("2.1.23"));
    target->SetString("TXAVersion", TKXString("4.1.0"));
    ExportHeaderAndParties(context);
    ExportFindings(context);
    ExportLocationAndRisks(context);
    // EXPECT and not ASSERT, since a fatal assertion can return only from a void function and this
    // one returns the target.
    EXPECT_TRUE(ExportObjectsAndMethods(context));
    ExportPrices(context);
    ExportTitlePhotosAndSummary(context);
    auto deed = std::make_unique<TKXDataClassObject>(target->GetListClass("Listy vlastnictvi"));
    deed->SetString("Nazev", TKXString("123"));
    target->GetList("Listy vlastnictvi")->Insert(deed.release());
    return target;
  }

  // Creates a record of the class that the list itself declares and hands it to the list. The
  // returned reference holds as long as the record stays in there.
  static TKXDataObject& AddTo(TKXDataObject& owner, const char* list) {
    auto* record = new TKXDataClassObject(owner.GetListClass(list));
    owner.GetList(list)->Insert(record);
    return *record;
  }

  // Two deeds of the current state with owners, a building on its parcel, a unit and a building
  // right, and a future deed with the building's new parcel and a removed one.
  void AddTitleDeeds() {
    // Records refer to each other by Index. In the current state the building is 1, its parcel 2,
    // the unit 3, the building right 4 and the second deed's parcel 5; the future deed repeats 1
    // for the same building and gives the new parcel 6. A parcel's StavbaIdx names the building it
    // belongs to.
    TKXDataObject& ident = *Root().GetDataObject("Listy vlastnictvi");
    ident.SetString("Obec TXT", TKXString("Brno"));
    ident.SetString("PSC", TKXString("60200"));
    ident.SetByte("LV mode", 1);
    Title().SetBool("Is pravo stavby", true);
    // Extends the deed that FillRequiredSections inserted; without it there is no item 0 to refer
    // to.
    TKXDataObject& first = *dynamic_cast<TKXDataObject*>(ident.GetList("Listy vlastnictvi")->GetItem(0));
    first.SetString("Nazev", TKXString("123"));
    TKXDataObject& owner = AddTo(first, "Vlastnici");
    owner.SetString("Nazev", TKXString("Jan Novák"_cp));
    // Typed with a slash; the whole-appraisal test looks for the digits run together, 750101123.
    owner.SetString("Vlastnik.ICO", TKXString("750101/123"));
    owner.SetBool("IsUsed", true);
    AddTo(first, "Vlastnici").SetDword("TypVlastnictviCode", 2);
    TKXDataObject& building = AddTo(first, "Stavby");
    building.SetDword("Index", 1);
    building.SetDword("ZpusobVyuzitiCode", 7);
    building.SetString("CastObce", TKXString("Židenice"_cp));
    TKXDataObject& parcel = AddTo(first, "Pozemky");
    parcel.SetDword("Index", 2);
    parcel.SetDword("StavbaIdx", 1);
    parcel.SetDword("DruhPozemkuCode", 8);
    parcel.SetDword("Vymera", 450);
    parcel.SetString("ParcelniCislo", TKXString("123/4"));
    parcel.SetString("PCKmen", TKXString("123"));
    parcel.SetString("PCPoddeleni", TKXString("4"));
    AddTo(first, "Jednotky").SetDword("Index", 3);
    TKXDataObject& right = AddTo(first, "Prava stavby");
    right.SetDword("Index", 4);
    AddTo(right, "Pozemky").SetString("PCKmen", TKXString("88"));
    TKXDataObject& second = AddTo(ident, "Listy vlastnictvi");
    second.SetString("Nazev", TKXString("456"));
    AddTo(second, "Vlastnici").SetString("Nazev", TKXString("Obec Brno"));
    AddTo(second, "Pozemky").SetDword("Index", 5);
    // Carries the same name as the first current deed, 123, but sits in the list of the future
    // state.
    TKXDataObject& future = AddTo(ident, "Listy vlastnictvi BS");
    future.SetString("Nazev", TKXString("123"));
    TKXDataObject& newBuilding = AddTo(future, "Stavby");
    newBuilding.SetDword("Index", 1);
    newBuilding.SetDword("TypStavbyCode", 3);
    TKXDataObject& newParcel = AddTo(future, "Pozemky");
    newParcel.SetDword("Index", 6);
    newParcel.SetDword("StavbaIdx", 1);
    AddTo(future, "Pozemky").SetBool("FCDelItem", true);
  }

  // Binary mode keeps the bytes as they were written, which matters for the CP1250 documents and
  // for comparing two exports. A file that cannot be opened gives an empty text.
  static std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string Written(TKXDataObject& target, XSD::Encoding_t encoding) {
    services.exporter.XMLFormat = encoding;
    const XSD::Element* tree = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
    // Recorded as a failure on the spot, because the empty text returned would satisfy a caller
    // that checks for the absence of an element.
    if (!services.exporter.ExportToXml(tree, &target, false)) {
      ADD_FAILURE() << services.exporter.GetErrors();
      return std::string();
    }
    TMemoryStream* stream = nullptr;
    if (!services.exporter.GenerateMemoryStream(stream)) return std::string();
    std::unique_ptr<TMemoryStream> owned(stream);
    return std::string(static_cast<const char*>(stream->Memory()), std::size_t(stream->GetSize()));
  }

  // Exports the same target in both encodings and checks each document. A fragment may stop short
  // of the closing tag: "<PPBalkon>4" matches 4 with or without decimals after it.
  void ExpectValid(TKXDataObject& target, std::initializer_list<const char*> fragments) {
    const std::string schema = XSD::WriteSchemaOfTree(AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23));
    for (XSD::Encoding_t encoding : {XSD::UTF8, XSD::WCP1250}) {
      const std::string document = Written(target, encoding);
      std::string problems;
      EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems << document;
      for (const char* fragment : fragments)
        EXPECT_NE(document.find(fragment), std::string::npos) << fragment << "\n" << document;
    }
  }
};

}  // namespace

TEST_F(AppraisalObjectsSchemaTest, AReconstructedHouseWithEveryKindOfObjectInBothStatesWritesADocumentOfTheSchema) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  // The current state is filled first, then the future one with the same kinds of objects, which
  // is what brings BudouciStav into the document.
  for (bool future : {false, true}) {
    AddBuilding(future);
    AddObjectsOfEveryOtherKind(future);
  }
  auto target = ExportTarget();
  ExpectValid(*target, {"<BudouciStav>", "<PPBalkon>4", "<ObytnePodkrovi>0</ObytnePodkrovi>", "<Jednotka>m3</Jednotka>",
                        "<SizeOfLandPlot>450</SizeOfLandPlot>", "<ProdejniDoba>12",
                        "<KupniCenaDruhDokladu>3</KupniCenaDruhDokladu>", "<CapitalizationRate>"});
  // Areas that nothing gives are left out rather than written as zeros.
  EXPECT_EQ(Written(*target, XSD::UTF8).find("<UzitnaPlocha>"), std::string::npos);
}

TEST_F(AppraisalObjectsSchemaTest, ASetOfUnitsWithTheirHousesAndADevelopersOverviewWriteDocumentsOfTheSchema) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 83);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  for (bool future : {false, true}) {
    // No title deeds are added in this test, so the index 11 has no deed record to match.
    AddUnit(future, 11);
    AddObjectsOfEveryOtherKind(future);
  }
  auto target = ExportTarget();
  ExpectValid(*target, {"<Jednotky>", "<PPTerasa>8", "<Jednotka>m2</Jednotka>"});
  EXPECT_EQ(Written(*target, XSD::UTF8).find("<PlochaPredzahradky>"), std::string::npos);

  // Goes on with the same review: the objects of the first part stay, the kind of property changes
  // and the overviews are added. The target is built anew, since the earlier one was filled for
  // kind 83.
  Root().SetWord("Titulni strana.Typ nemovitosti", 173);
  AddOverview();
  target = ExportTarget();
  ExpectValid(*target, {"<PrehledJednotek>", "<CisloJednotky>1</CisloJednotky>"});
}

// Goes through the full export to a file. The deeds round takes 11 versions in 2 encodings, 22
// documents; the functional unit round leaves out 2.0.28 and makes 20. Each document is written
// twice.
TEST_F(AppraisalObjectsSchemaTest, AWholeAppraisalWithTitleDeedsIsExportedValidAndTheSameTwice) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  for (bool future : {false, true}) {
    AddBuilding(future);
    AddObjectsOfEveryOtherKind(future);
  }
  AddTitleDeeds();
  // Required by 2.0.28 alone, the version of the RB group, which alone fills it.
  Root().SetDword("Nalez.Kriterium taxonomie", 1);
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  // The versions the banks' modules ask for.
  const char* versions[] = {"2.0.8",  "2.0.14", "2.0.18", "2.0.19", "2.0.20", "2.0.21",
                            "2.0.24", "2.0.26", "2.0.28", "2.0.29", "2.1.23"};
  // By title deeds (group 1), and by the functional unit's lists of both states (methodology 1).
  for (const bool functionalUnit : {false, true}) {
    // These settings are not undone, so the functional unit round has to come second. Metodika
    // then stays 1, as the line that sets it per version is skipped.
    if (functionalUnit) {
      Root().SetDword("Titulni strana.Metodika", 1);
      Root().SetByte("Listy vlastnictvi.Identifikace mode", 2);
    }
    for (const char* version : versions) {
      const bool rbVersion = std::string(version) == "2.0.28";
      // Version 2.0.28 goes with Metodika 31, while this round needs 1.
      if (functionalUnit && rbVersion) continue;
      if (!functionalUnit) Root().SetDword("Titulni strana.Metodika", rbVersion ? 31 : 11);
      const std::string schema = XSD::WriteSchemaOfTree(FindAppraisalXsdRoot(version));
      for (XSD::Encoding_t encoding : {XSD::UTF8, XSD::WCP1250}) {
        SCOPED_TRACE(std::string(version) + (functionalUnit ? " functional unit" : "") +
                     (encoding == XSD::UTF8 ? " UTF-8" : " CP1250"));
        services.exporter.XMLFormat = encoding;
        // Exports through the faked services' exporter, so the encoding set on it above applies
        // here. The path is passed in and the same file is written over in each round.
        ASSERT_TRUE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString(version)))
            << services.exporter.GetErrors();
        const std::string document = FileText(path);
        std::string problems;
        EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems << document;
        ASSERT_TRUE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString(version)));
        // Byte for byte the same, so one export must not leave anything in the review or the
        // exporter that changes the next.
        EXPECT_EQ(FileText(path), document);
        for (const char* fragment : {"<ListyVlastnictvi>", "<DruhPozemkuCode>13</DruhPozemkuCode>", "750101123"})
          EXPECT_NE(document.find(fragment), std::string::npos) << fragment << "\n" << document;
        // Means the version that knows the future state, not a state of the appraisal. The element
        // is expected in 2.1.23 in the functional unit round and must be missing in the other
        // combinations.
        const bool future = std::string(version) == "2.1.23";
        EXPECT_EQ(document.find("<IdentifikaceNemovitostiBudouciStav>") != std::string::npos, future && functionalUnit);
        // The second deed is demanded just in the round that identifies the property by title
        // deeds.
        if (!functionalUnit) EXPECT_NE(document.find("456"), std::string::npos);
      }
    }
  }
}

namespace {

// An integer element that reads a text item, where the first current deed of the export object
// holds that item.
struct TextIntegerElement {
  const char* name;
  // The parentheses matter in XPath: (//ListVlastnictvi)[1] is the first deed of the whole
  // document, whereas //ListVlastnictvi[1] would give the first one under each parent.
  const char* path;
  void (*set)(TKXDataObject& deed, const TKXString& text);
};

// Reads what the last ExportToXml produced, so it has to follow a successful one. The stream
// passes to the caller, and an empty text means that none was made.
std::string LastExportedDocument(TKXXSDExporter& exporter) {
  TMemoryStream* stream = nullptr;
  if (!exporter.GenerateMemoryStream(stream)) return std::string();
  std::unique_ptr<TMemoryStream> owned(stream);
  return std::string(static_cast<const char*>(stream->Memory()), std::size_t(stream->GetSize()));
}

// The list must hold at least one data object; the result of the cast is dereferenced at once.
TKXDataObject& FirstOf(TKXDataObject& owner, const char* list) {
  return *dynamic_cast<TKXDataObject*>(owner.GetList(list)->GetItem(0));
}

// CisloLV has to stay first: the end of the test takes entry 0 as the element that each version
// writes.
const TextIntegerElement kTextIntegerElements[] = {
    {"CisloLV", "(//ListVlastnictvi)[1]/CisloLV",
     [](TKXDataObject& deed, const TKXString& text) { deed.SetString("Nazev", text); }},
    {"CP", "(//ListVlastnictvi)[1]/Stavby/Stavba[1]/CP",
     [](TKXDataObject& deed, const TKXString& text) { FirstOf(deed, "Stavby").SetString("CP", text); }},
    {"PCKmen", "(//ListVlastnictvi)[1]/Pozemky/Pozemek[1]/PCKmen",
     [](TKXDataObject& deed, const TKXString& text) { FirstOf(deed, "Pozemky").SetString("PCKmen", text); }},
    {"PCPoddeleni", "(//ListVlastnictvi)[1]/Pozemky/Pozemek[1]/PCPoddeleni",
     [](TKXDataObject& deed, const TKXString& text) { FirstOf(deed, "Pozemky").SetString("PCPoddeleni", text); }},
    {"PCDil", "(//ListVlastnictvi)[1]/Pozemky/Pozemek[1]/PCDil",
     [](TKXDataObject& deed, const TKXString& text) { FirstOf(deed, "Pozemky").SetString("PCDil", text); }},
    {"Adresa/CisloPopisne", "(//ListVlastnictvi)[1]/Osoby/Osoba[1]/Adresa/CisloPopisne",
     [](TKXDataObject& deed, const TKXString& text) { FirstOf(deed, "Vlastnici").SetString("Vlastnik.CP", text); }},
    {"Adresa/PSC", "(//ListVlastnictvi)[1]/Osoby/Osoba[1]/Adresa/PSC",
     [](TKXDataObject& deed, const TKXString& text) { FirstOf(deed, "Vlastnici").SetString("Vlastnik.PSC", text); }},
};

}  // namespace

TEST_F(AppraisalObjectsSchemaTest, ATextThatIsNoWholeNumberInAnIntegerElementIsLeftOutWithAWarningInEveryVersion) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  AddBuilding(false);
  AddTitleDeeds();
  Root().SetDword("Nalez.Kriterium taxonomie", 1);
  // The versions that write each element: a whole number typed there is written as it is.
  std::vector<std::string> versionsWriting[std::size(kTextIntegerElements)];
  for (const AppraisalXsdVersionInfo& info : AppraisalXsdVersions()) {
    const std::string version = info.text;
    // The same pairing as in the whole-appraisal test: 31 for 2.0.28, otherwise 11.
    Root().SetDword("Titulni strana.Metodika", version == "2.0.28" ? 31 : 11);
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    // The texts are altered in the filled target and not in the review, so they reach the exporter
    // exactly as typed, without passing through the sections' own conversions.
    const XSD::Element* tree = FillAppraisalExport(review.get(), TKXString(version.c_str()), *target);
    ASSERT_NE(tree, nullptr) << version;
    const std::string schema = XSD::WriteSchemaOfTree(tree);
    TKXDataObject& deed = FirstOf(*target, "Listy vlastnictvi");
    FirstOf(deed, "Vlastnici").SetString("Vlastnik.Mesto", TKXString("Brno"));
    for (std::size_t e = 0; e < std::size(kTextIntegerElements); ++e) {
      const TextIntegerElement& element = kTextIntegerElements[e];
      // "7" has to come first, as it finds out whether the version writes the element. Of the
      // others, "1.5" and "inf" would pass as floating-point numbers but are not whole ones, "12a"
      // merely begins like one, and "" is no input at all.
      for (const std::string typed : {"7", "12a", "1.5", "inf", ""}) {
        SCOPED_TRACE(version + " " + element.name + " \"" + typed + "\"");
        // Resets the whole table to a good value first, so that a bad text left from the previous
        // element cannot cause the omission under check.
        for (const TextIntegerElement& other : kTextIntegerElements) other.set(deed, TKXString("7"));
        element.set(deed, TKXString(typed.c_str()));
        ASSERT_TRUE(services.exporter.ExportToXml(tree, target.get(), false)) << services.exporter.GetErrors();
        const std::string document = LastExportedDocument(services.exporter);
        std::string problems;
        EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems;
        EXPECT_EQ(document.find(">nan<"), std::string::npos);
        const std::vector<std::string> written = XPathTexts(document, element.path);
        if (typed == "7") {
          // This version has no such element, so the remaining texts would prove nothing; break
          // ends the loop over them.
          if (written.empty()) break;
          EXPECT_EQ(written, std::vector<std::string>{"7"});
          // Collected in the order of AppraisalXsdVersions, so front() is the first listed version
          // that writes the element; the end of the test expects 2.1.23 there.
          versionsWriting[e].push_back(version);
          continue;
        }
        // The message is evaluated only on failure, when written has at least one entry, so
        // front() is not called on an empty vector.
        EXPECT_TRUE(written.empty()) << written.front();
        // An empty text must be left out as well, but no warning is asked for it.
        if (!typed.empty())
          EXPECT_NE(services.exporter.GetWarnings().find("Chybně zadané číslo. Hodnota="_cp + typed), std::string::npos)
              << services.exporter.GetWarnings();
      }
    }
  }
  // Every element is written by the newest version, the deed number by every version.
  for (std::size_t e = 0; e < std::size(kTextIntegerElements); ++e)
    EXPECT_EQ(versionsWriting[e].empty() ? "" : versionsWriting[e].front(), "2.1.23") << kTextIntegerElements[e].name;
  // Entry 0 is CisloLV; its count equals the number of versions only if none of them skipped it.
  EXPECT_EQ(versionsWriting[0].size(), AppraisalXsdVersions().size());
}

TEST_F(AppraisalObjectsSchemaTest, TheAtticIsYesNoOrAbsentInTheVersionsThatReadItAsYesNo) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  TKXDataObject& building = AddBuilding(false);
  AddTitleDeeds();
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  // Each case gives the stored byte and the element texts expected for it. The value 255 expects
  // an empty list, so the element must be absent and not written as 0 or 255.
  const struct {
    std::uint8_t attic;
    std::vector<std::string> written;
  } cases[] = {{1, {"1"}}, {0, {"0"}}, {255, {}}};
  for (const char* version : {"2.0.19", "2.0.20", "2.0.21", "2.0.22", "2.0.23", "2.0.24"}) {
    const std::string schema = XSD::WriteSchemaOfTree(FindAppraisalXsdRoot(version));
    for (const auto& example : cases) {
      SCOPED_TRACE(std::string(version) + " attic " + std::to_string(example.attic));
      // Changes the review itself through the reference kept from AddBuilding; the next export
      // reads it afresh.
      building.SetByte("Podkrovi", example.attic);
      ASSERT_TRUE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString(version)))
          << services.exporter.GetErrors();
      const std::string document = FileText(path);
      std::string problems;
      EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems;
      // Restricted to the buildings of the current state, the one state this test fills.
      EXPECT_EQ(XPathTexts(document, "//StavajiciStav/Stavby/Stavba/Podkrovi"), example.written);
    }
  }
}

TEST_F(AppraisalObjectsSchemaTest, TheUserSeesWhatWasLeftOutAndMayKeepThePreviousFile) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 4);
  AddBuilding(false);
  AddTitleDeeds();
  TKXDataObject& ident = *Root().GetDataObject("Listy vlastnictvi");
  // Spoils the deed number in the review, so the bad text takes the whole way from the user's
  // record to the warning.
  FirstOf(ident, "Listy vlastnictvi").SetString("Nazev", TKXString("12a"));
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  // The temporary stream closes at the end of the statement, so the old content is on disk before
  // the export starts.
  std::ofstream(path) << "predchozi";
  services.keepWithWarnings = false;
  // Declining the warnings makes the export return false, and the file must still hold its old
  // text. A document written to the path before the question was asked would break this.
  EXPECT_FALSE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString("2.1.23")));
  // ASSERT, because the next lines index the first warning.
  ASSERT_EQ(services.warnings.size(), 1u);
  EXPECT_NE(services.warnings[0].find("Číslo LV"_cp), std::string::npos) << services.warnings[0];
  EXPECT_NE(services.warnings[0].find("Chybně zadané číslo. Hodnota=12a"_cp), std::string::npos);
  EXPECT_EQ(FileText(path), "predchozi");

  services.keepWithWarnings = true;
  ASSERT_TRUE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString("2.1.23")));
  // The list was not cleared, so the second export brings the count from 1 to 2.
  EXPECT_EQ(services.warnings.size(), 2u);
  const std::string document = FileText(path);
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstSchema(document, XSD::WriteSchemaOfTree(FindAppraisalXsdRoot("2.1.23")), &problems))
      << problems;
  // The deed number is missing from the accepted document, which is still valid by the schema.
  EXPECT_EQ(XPathTexts(document, "(//ListVlastnictvi)[1]/CisloLV"), std::vector<std::string>{});
}

TEST_F(AppraisalObjectsSchemaTest, AnOwnerTypedWithoutAHouseNumberLosesOnlyTheAddressAndTheOrdererIsWritten) {
  FillRequiredSections();
  // Metodika 61 is set together with the zEvid number on the next line, instead of the 11 that
  // FillRequiredSections leaves.
  Root().SetDword("Titulni strana.Metodika", 61);
  OptionGroup(ogBanky)->SetString("zEvid.Osobni cislo", TKXString("4713"));
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 1);
  AddBuilding(false);
  AddTitleDeeds();
  // The inner call takes the first deed, the outer one its first owner. The reference is kept, so
  // each case can change the address between exports.
  TKXDataObject& owner = FirstOf(FirstOf(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi"), "Vlastnici");
  owner.SetString("Vlastnik.Jmeno", TKXString("Petr"));
  owner.SetString("Vlastnik.Prijmeni", TKXString("Dvořák"_cp));
  owner.SetString("Vlastnik.Ulice", TKXString("Lipová"_cp));
  owner.SetString("Vlastnik.Mesto", TKXString("Brno"));
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  // The first case leaves house number and postcode empty and expects no address element for the
  // owner; the second fills both and expects "5". Postcodes are typed with a space here too.
  const struct {
    const char* houseNumber;
    const char* postcode;
    std::vector<std::string> written;
  } cases[] = {{"", "", {}}, {"5", "602 00", {"5"}}};
  // zEvid's delivery version and the newest.
  for (const char* version : {"2.0.19", "2.1.23"}) {
    const std::string schema = XSD::WriteSchemaOfTree(FindAppraisalXsdRoot(version));
    for (const auto& example : cases) {
      SCOPED_TRACE(std::string(version) + " owner's house number \"" + example.houseNumber + "\"");
      owner.SetString("Vlastnik.CP", TKXString(example.houseNumber));
      owner.SetString("Vlastnik.PSC", TKXString(example.postcode));
      // Without this, front() below could show the warning of an earlier case.
      services.warnings.clear();
      ASSERT_TRUE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString(version)))
          << services.exporter.GetErrors();
      const std::string document = FileText(path);
      std::string problems;
      EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << problems;
      // The client's house number 12 from FillRequiredSections must appear in both cases, whatever
      // happens to the owner's address.
      EXPECT_EQ(XPathTexts(document, "/Odhad/Objednatel/Adresa/CisloPopisne"), std::vector<std::string>{"12"});
      EXPECT_EQ(XPathTexts(document, "(//ListVlastnictvi)[1]/Osoby/Osoba[1]/Adresa/CisloPopisne"), example.written);
      const std::string shown = services.warnings.empty() ? std::string() : std::string(services.warnings.front());
      EXPECT_EQ(shown.find("Objednatel"), std::string::npos) << shown;
      // The warning about the house number must appear exactly when the owner's address was left
      // out: in the case with empty texts, and not in the one with "5".
      EXPECT_EQ(shown.find("#Číslo popisné - "_cp) != std::string::npos, example.written.empty()) << shown;
    }
  }
}

// The English summary is left out when a required value of it is empty; the warning names the
// element under its group, as every other warning does, and names nothing that is filled.
TEST_F(AppraisalObjectsSchemaTest, TheSummaryLeftOutForAnEmptyValueNamesThatValueUnderItsGroup) {
  FillRequiredSections();
  Root().SetWord("Titulni strana.Typ nemovitosti", 11);
  Root().SetDword("Titulni strana.Typ stavby", 1);
  AddBuilding(false);
  AddTitleDeeds();
  // Empties the town on the deed alone. The section above it still says Brno from AddTitleDeeds,
  // so the export must not fall back on that for City.
  FirstOf(*Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi").SetString("Obec TXT", TKXString(""));
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  ASSERT_TRUE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString("2.1.23")))
      << services.exporter.GetErrors();
  ASSERT_EQ(services.warnings.size(), 1u);
  // Compares the whole text, so a second element or group in the warning would fail as well.
  EXPECT_EQ(services.warnings[0], "***TOR-GeneralInformation***\n  #City -  Chybí vyplněna povinná položka\n"_cp);
  // One missing required value takes the entire TOR element out, not just its City.
  EXPECT_EQ(XPathTexts(FileText(path), "/Odhad/TOR"), std::vector<std::string>{});
}
