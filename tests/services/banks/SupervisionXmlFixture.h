/*
 * Builds an appraisal in memory for the supervision tests, from a root data class that holds just
 * the sections listed here. SetUpTestSuite declares that class, SetUp gives it to the methodology,
 * creates the review and runs the fill steps, and a test then changes single fields before its
 * call. Expected results in the tests are worked out from the fixed values here, so changing one
 * can break tests in other files. The exporter, the hooks and the recorded messages are members
 * and start fresh for each test.
 */
#pragma once

// A BH appraisal of a family house by an external appraiser with its supervision "SupervizeBH"
// filled as the supervision frame leaves it before the XML: the title page and its orderer, one
// title deed with an owner, a building, a building parcel and a land parcel, the cost method's
// building, the land, the findings, the prices; the writer's hooks record the boxes shown.

#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/supervision/WriteSupervisionXml.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <vector>

namespace banktest {

// Inline, so the test files that include this header share one class object in the program.
inline TKXDataClass supervisionTestRoot;
// The names are the paths the fill steps and tests use. A dtDataObject row names the data class of
// its sub-record, a dtBundle row the class of its items, and EndOfTable must stay last.
inline DataItem supervisionTestRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    kxrows::Saved("Nalez", dtDataObject, &DC_NALEZ),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::Saved("SupervizeBH", dtDataObject, &DC_SUPERVIZE_BH),
    kxrows::Saved("EO data", dtDataObject, &DC_USER),
    kxrows::Saved("Druh odhadu", dtByte),
    kxrows::Saved("User Id", dtString),
    kxrows::Saved("Externi odhadce", dtString),
    kxrows::Saved("Objects", dtBundle, "TKXObject"),
    kxrows::Saved("ObjectsF", dtBundle, "TKXObject"),
    kxrows::Saved("Object UID", dtDword),
    // Asked when an appraisal is read: the version that saved it.
    kxrows::RunTime("TXA version", dtString),
    kxrows::EndOfTable(),
};
// Creates the sub-records when a root record is set up, so the fixture can dereference
// GetDataObject without a check. A dtDataObject row added to the table needs its name here too
// before it can be used that way.
inline void InitSupervisionTestRoot(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Rekapitulace", "Nalez", "Rizika", "SupervizeBH",
                          "EO data"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

class SupervisionXmlTest : public BankAppraisalTest {
 protected:
  struct ShownMessage {
    AnsiString text;
    AnsiString caption;
  };

  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    // Runs once for each test suite built on this fixture, while the class object is shared by
    // them, so it is declared only when it is not yet known.
    if (!TKXDataClass::FindDataClass("DC_SUPERVISION_TEST_REVIEW"))
      supervisionTestRoot.Declare("DC_SUPERVISION_TEST_REVIEW", 0, supervisionTestRootItems, 0,
                                  InitSupervisionTestRoot, nullptr, true);
  }

  void SetUp() override {
    BankAppraisalTest::SetUp();
    // Comes before the review, which is created from the methodology and needs its root class.
    methodology->SetDataClasses(&supervisionTestRoot, nullptr);
    review = std::make_unique<TKXReview>(methodology);
    Root().SetByte("Druh odhadu", 1);
    Root().SetString("User Id", "E042");
    // The appraiser's name is kept in the user options, not in the review; the refresh joins
    // title, first name and surname into "Vypracoval".
    TKXDataObject& expert = *OptionGroup(ogUser)->GetDataObject("Znalec");
    expert.SetString("Titul pred", "Ing.");
    expert.SetString("Jmeno", "Petr");
    expert.SetString("Prijmeni", "Dvořák"_cp);
    FillTitlePage();
    FillFindings();
    FillPrices();
    FillSupervision();
    FillDeed();
    // The same number as the "Index" of the house in the title deed.
    building = AddBuilding(5);
    FillBuilding(Data(building));
    // 650 is also the sum of the deed's two parcels, 120 + 530.
    AddLand(650.0, 400000.0);
    // Where the exporter asks how an element should occur, the answer is always to omit it, so a
    // test needs no user.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) {
      return int(XSD::occOmitted);
    };
    // The hooks keep a pointer to the exporter; both are members of the fixture and end together.
    hooks.exporter = &exporter;
    hooks.showMessage = [this](const AnsiString& text, const AnsiString& caption, unsigned) {
      shown.push_back({text, caption});
    };
  }

  void FillTitlePage() {
    // The starting type, a family house; tests for a flat or land call SetType again.
    SetType(11, 1);
    Title().SetString("Cislo odhadu", "4521");
    Title().SetString("Datum vyhotoveni", "5.3.2025");
    Title().SetString("Datum zapocteni", "1.3.2025");
    Title().SetString("Datum prohlidky", "28.2.2025");
    // Two bits, so two purposes at once.
    Title().SetDword("Ucel uveru", 0x41);
    Title().SetString("Nemovitost.Nazev", "Rodinný dům"_cp);
    TKXDataObject& orderer = *Title().GetDataObject("Objednatel");
    orderer.SetString("Titul za", "Ph.D.");
    orderer.SetString("Jmeno", "Jan");
    orderer.SetString("Prijmeni", "Novák"_cp);
    orderer.SetString("Ulice", "Nádražní"_cp);
    orderer.SetString("CP", "12");
    orderer.SetString("CO", "3");
    orderer.SetString("Mesto", "Brno");
    orderer.SetString("PSC", "60200");
  }

  void FillFindings() {
    TKXDataObject& findings = *Root().GetDataObject("Nalez");
    findings.SetDword("Poloha v obci", 2);
    findings.SetByte("Druh polohy", 4);
    findings.SetByte("Druh dopravy", 13);
    findings.SetDword("Druh pripojky", 5);
    findings.SetString("Datum dokonceni", "1995");
  }

  void FillPrices() {
    // The amounts differ from one another, so a value taken from the wrong field shows up in a
    // test. The fraction in the cost value shows whether it was rounded on the way.
    TKXDataObject& recap = *Root().GetDataObject("Rekapitulace");
    recap.SetDouble("Obvykla cena SS", 3200000.0);
    recap.SetDouble("Vecna celkem SS", 3100000.456);
    recap.SetDouble("Porovnavaci SS", 3250000.0);
    recap.SetDouble("Vecna poz SS", 650000.0);
    recap.SetDouble("Kupni cena", 3150000.0);
  }

  void FillSupervision() {
    TKXDataObject& supervision = Supervision();
    supervision.SetString("Bonita str", "B");
    supervision.SetString("Ucel posouzeni str", "supervize odhadu");
    // With this purpose the refresh overwrites the cost value below; a test that needs it kept
    // sets 8.
    supervision.SetByte("Ucel posouzeni", 2);
    supervision.SetWord("Doba zivotnosti", 2070);
    supervision.SetDouble("Poplatek", 2400.0);
    supervision.SetString("Zpracovatel CTP zkratka", "CTP");
    supervision.SetString("Datum supervize", "10.3.2025");
    supervision.SetDouble("Zastava SS", 3000000.0);
    // NaN stands for an empty number, so only the first of the three pledge values is filled in.
    supervision.SetDouble("Zastava BS", KX_NaN);
    supervision.SetDouble("Zastava MIN", KX_NaN);
    supervision.SetDouble("Vecna hodnota", 3100000.0);
    supervision.SetDouble("Vynosova hodnota", KX_NaN);
    supervision.SetDword("Cislo smlouvy XML", 778899);
  }

  void FillDeed() {
    TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
    deeds.SetByte("LV mode", 1);
    // The list has the same name as the record that holds it, hence the doubled path in Deed.
    TKXDataObject& deed = AppendRecord(deeds, "Listy vlastnictvi");
    deed.SetString("Nazev", "123");
    deed.SetString("Kraj code", "64");
    deed.SetString("Kraj TXT", "Jihomoravský"_cp);
    deed.SetString("Okres code", "3");
    deed.SetString("Okres TXT", "Brno-venkov");
    deed.SetDword("Obec code", 583472);
    deed.SetString("Obec TXT", "Kuřim"_cp);
    deed.SetDword("KU code", 678431);
    deed.SetString("KU TXT", "Kuřim"_cp);
    deed.SetString("Ulice", "Luční"_cp);
    deed.SetString("Cislo orientacni", "7");
    deed.SetString("PSC", "66434");
    TKXDataObject& house = AppendRecord(deed, "Stavby");
    house.SetDword("Index", 5);
    house.SetBool("IsUsed", true);
    house.SetString("CP", "1001");
    house.SetString("CPAll", "1001");
    house.SetDword("TypStavbyCode", 0);
    house.SetString("CastObce", "Kuřim"_cp);
    house.SetDword("CastObceCode", 413411);
    TKXDataObject& owner = AppendRecord(deed, "Vlastnici");
    owner.SetDword("TypVlastnictviCode", 0);
    owner.SetString("Id", "9001");
    owner.SetString("Nazev", "Malá Eva"_cp);
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 1);
    owner.SetString("Vlastnik.Jmeno", "Eva");
    owner.SetString("Vlastnik.Prijmeni", "Malá"_cp);
    owner.SetString("Vlastnik.ICO", "855101/1234");
    owner.SetString("Vlastnik.Mesto", "Kuřim"_cp);
    owner.SetString("Vlastnik.CP", "1001");
    owner.SetString("Vlastnik.PSC", "66434");
    // Numbering 0 makes the building parcel and 1 the land parcel, which also has a sub-number.
    AddParcel(deed, 0, "56", "", 120);
    AddParcel(deed, 1, "57", "2", 530);
  }

  static TKXDataObject& AddParcel(TKXDataObject& deed, std::uint32_t numbering, const char* stem, const char* sub,
                                  std::uint32_t area) {
    TKXDataObject& parcel = AppendRecord(deed, "Pozemky");
    parcel.SetBool("IsUsed", true);
    parcel.SetDword("CislovaniCode", numbering);
    parcel.SetString("PCKmen", stem);
    parcel.SetString("PCPoddeleni", sub);
    parcel.SetDword("Vymera", area);
    // The land kind follows from the numbering: 10 for a building parcel, 2 for the other.
    parcel.SetDword("DruhPozemkuCode", numbering == 0 ? 10 : 2);
    parcel.SetDword("ZpusobVyuzitiCode", 33);
    parcel.SetDword("TypParcelyCode", 0);
    return parcel;
  }

  static void FillBuilding(TKXDataObject& data) {
    // The volume is what the refresh shows as "800 m3" for a house. An age of 30 out of 100 years
    // agrees with the wear of 30 percent, so change these three together.
    data.SetDouble("Obestaveny prostor", 800.0);
    data.SetDouble("Zapocitatelna plocha", 150.5);
    data.SetDouble("Zastavena plocha", 120.4);
    data.SetWord("Opotrebeni.Stari", 30);
    data.SetWord("Opotrebeni.Celkova zivotnost", 100);
    data.SetDouble("Opotrebeni.Opotrebeni", 30.0);
    data.SetDouble("Rozestavenost", 100.0);
  }

  TKXDataObject& Supervision() { return *Root().GetDataObject("SupervizeBH"); }
  TKXDataObject& Deed() {
    // Valid only once FillDeed has added the deed; the cast is not checked, so the list must hold
    // data objects.
    return *static_cast<TKXDataObject*>(Root().GetList("Listy vlastnictvi.Listy vlastnictvi")->GetItem(0));
  }

  TKXXSDExporter exporter;
  SupervisionXmlHooks hooks;
  std::vector<ShownMessage> shown;
  // Set by SetUp, so it can be used from the test body on, but not in a constructor.
  TKXObject* building = nullptr;
};

}  // namespace banktest
