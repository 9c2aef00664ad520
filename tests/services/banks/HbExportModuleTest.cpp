/*
 * Checks the parts the bank's filing XML is built from: the text patterns, the DC_XHB record
 * classes, and the static element trees for persons, parcels, buildings and units. The tree tests
 * first gather the records reachable from the four roots and then check rules on each of them. The
 * class registry, the code books and the XSD log are shared by the whole process, so tests that
 * change them do so in a fixed order. The last test exports a real fragment through the fixture.
 */
#include "HbExportXmlFixture.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Log.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Evaluates one pattern by itself, outside any element. The shared log is reinitialised on both
// sides of the evaluation, so that a value refused on purpose does not affect later checks; the
// result is therefore kept in a variable before the second call.
bool HbPatternAccepts(const char* pattern, const char* value) {
  XSD::Log::ReInit();
  XSD::BasicTypeEx<std::string> holder(value);
  const bool passed = XSD::tPattern(pattern).Evaluate(holder);
  XSD::Log::ReInit();
  return passed;
}

// Every record reachable from the array, choices' alternatives and attributes included.
void CollectHbRecords(const XSD::Element* array, std::set<const XSD::Element*>& seen) {
  // An array ends with a record whose name is null, not with a null pointer; the loop condition
  // only covers a null array passed in.
  for (const XSD::Element* record = array; record; ++record) {
    // The record is inserted before its children are visited, so a tree that refers back to itself
    // still ends. Meeting a known record leaves the whole array, because the rest of it has been
    // or is being walked already. The nameless end record goes into the set too, and callers must
    // skip it.
    if (!seen.insert(record).second || !record->name) return;
    // Has to stand before the attributes are followed: for a code element that pointer holds its
    // book, not an array of elements, and the cast below would misread it.
    if (record->kind == XSD::ekCodeList) continue;
    if (record->attributes) CollectHbRecords(static_cast<const XSD::Element*>(record->attributes), seen);
    // The content pointer is untyped and the kind decides what it points to. For a choice it is a
    // table of alternatives, each with its own element array, closed by a special key; for complex
    // and list elements it is an element array directly.
    if (record->kind == XSD::ekChoiceByValue) {
      for (auto* choice = static_cast<const XSD::ElementArrayDefs*>(record->content);
           choice->key != XSD::kElementArrayDefsEnd; ++choice)
        CollectHbRecords(choice->elements, seen);
    } else if (record->kind == XSD::ekComplex || record->kind == XSD::ekList) {
      CollectHbRecords(static_cast<const XSD::Element*>(record->content), seen);
    }
  }
}

// One set is passed through all four trees, so a part shared between them is held and checked
// once.
std::set<const XSD::Element*> AllHbRecords() {
  std::set<const XSD::Element*> records;
  for (const XSD::Element* tree : {HbPersonsXsd(), HbParcelsXsd(), HbBuildingsXsd(), HbUnitsXsd()})
    CollectHbRecords(tree, records);
  return records;
}

}  // namespace

TEST(HbExportPatterns, TerritorialCodesAcceptExactlyTheirRanges) {
  struct Case {
    const char* pattern;
    const char* value;
    bool accepted;
  };
  // The rows sit close to the limits: 600011 is accepted but 600001 refused, 000019 accepted but
  // 000009 refused. The values with five and seven digits show that the whole text must match, not
  // just a part of it.
  const Case cases[] = {
      {kHbCadastralAreaPattern, "912340", true},  {kHbCadastralAreaPattern, "600011", true},
      {kHbCadastralAreaPattern, "700000", true},  {kHbCadastralAreaPattern, "900009", false},
      {kHbCadastralAreaPattern, "600001", false}, {kHbCadastralAreaPattern, "500001", false},
      {kHbCadastralAreaPattern, "91234", false},  {kHbCadastralAreaPattern, "9123400", false},
      {kHbMunicipalityPartPattern, "312345", true}, {kHbMunicipalityPartPattern, "199990", true},
      {kHbMunicipalityPartPattern, "000019", true}, {kHbMunicipalityPartPattern, "400000", true},
      {kHbMunicipalityPartPattern, "300001", false}, {kHbMunicipalityPartPattern, "000009", false},
      {kHbMunicipalityPartPattern, "200001", false}, {kHbMunicipalityPartPattern, "3123456", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HbPatternAccepts(c.pattern, c.value), c.accepted) << c.pattern << " " << c.value;
}

TEST(HbExportPatterns, OneCharRestrictionIsAFreshLengthOfOne) {
  XSD::Restriction& first = OneCharRestriction();
  XSD::Restriction& second = OneCharRestriction();
  // Restrictions are linked through a pointer stored in the restriction itself, so one object used
  // by two elements would join their chains.
  EXPECT_NE(&first, &second) << "each element chains its own";
  auto* length = dynamic_cast<XSD::TEMPLength*>(&first);
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length->value, 1);
  // The restriction carries no message text of its own.
  EXPECT_EQ(length->Message(), "");
}

TEST(HbExportClasses, NewRecordsHoldTheirSubRecordsAndEmptyValues) {
  TKXDataClassObject unit(&DC_XHBJednotka);
  EXPECT_NE(unit.GetDataObject("Dispozice"), nullptr);
  EXPECT_NE(unit.GetDataObject("EnergetickyPrukaz"), nullptr);
  EXPECT_EQ(unit.GetList("Mistnosti")->GetCount(), 0);

  TKXDataClassObject building(&DC_XHBBudova);
  EXPECT_NE(building.GetDataObject("EnergetickyPrukaz"), nullptr);
  for (const char* list : {"Jednotky", "Mistnosti", "Pozemky", "BytyRD", "CastiBudovy", "DilciRekonstrukce"})
    EXPECT_EQ(building.GetList(list)->GetCount(), 0) << list;

  TKXDataClassObject exportRecord(&DC_XMLHBExport);
  // The two type codes start at 01, while other book codes, such as Poloha v obci below, start
  // empty.
  EXPECT_STREQ(exportRecord.GetBookCode("Zakladni typ").c_str(), "01");
  EXPECT_STREQ(exportRecord.GetBookCode("Doplnkovy typ").c_str(), "01");
  for (const char* sub : {"Osobni udaje", "Zadost podal", "Rizika", "Ceny", "Supervize"})
    EXPECT_NE(exportRecord.GetDataObject(sub), nullptr) << sub;
  // A dotted name walks into nested records, so this also shows that Osobni udaje has created its
  // own sub-records.
  EXPECT_NE(exportRecord.GetDataObject("Osobni udaje.Klient"), nullptr);
  EXPECT_NE(exportRecord.GetDataObject("Osobni udaje.Objednatel"), nullptr);
  // An unset number is held as kEmptyDword, so code that reads this item must compare with that
  // constant to see that nothing was entered.
  EXPECT_EQ(exportRecord.GetDword("TypVystupu"), kEmptyDword);
  EXPECT_STREQ(exportRecord.GetString("Cislo odhadu").c_str(), "");
  EXPECT_STREQ(exportRecord.GetBookCode("Poloha v obci").c_str(), "");
  for (const char* list : {"Osoby", "ListyVlastnictvi", "Pozemky", "PravaStavby", "Budovy", "OstatniStavby", "Prilohy"})
    EXPECT_EQ(exportRecord.GetList(list)->GetCount(), 0) << list;
  // The attachments use the appraisal's own DC_PODKLADY instead of a class from the export module.
  EXPECT_EQ(exportRecord.GetListClass("Prilohy"), &DC_PODKLADY);
}

TEST(HbExportClasses, RegisteredInTheirOrderAndUnregisteredByTheShutDown) {
  const std::vector<std::string> names = {
      "DC_XHBZadostPodal", "DC_XHBEmail", "DC_XHBOsobniUdaje", "DC_XHBRizikaOdhadu", "DC_XHBRizika",
      "DC_XHBPorovNemovitosti", "DC_XHBCeny", "DC_XHBOsoba", "DC_XHBVlastnik", "DC_XHBLV", "DC_XHBPozemek",
      "DC_XHBPozemekRef", "DC_XHBUcelPS", "DC_XHBPravoStavby", "DC_XHBCastBudovy", "DC_XHBDilciRekonstrukce",
      "DC_XHBFlatDisposition", "DC_XHBPodlahovaPlocha", "DC_XHBPENB", "DC_XHBJednotka", "DC_XHBBudova",
      "DC_XHBOstatniStavba", "DC_XMLHBExport", "DC_XMLHBExportProtokol"};
  // The whole registry is filtered by name prefix, so unrelated classes may stand between these;
  // only their relative order counts. The rfind call with position 0 matches at the start of the
  // name alone.
  std::vector<std::string> registered;
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i) {
    const std::string name = TKXDataClass::GetRegisteredClass(i)->GetName();
    if (name.rfind("DC_XHB", 0) == 0 || name.rfind("DC_XMLHB", 0) == 0) registered.push_back(name);
  }
  EXPECT_EQ(registered, names);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XHBPENB")->GetVersion(), 0);
  EXPECT_TRUE(DC_XHBPENB.IsRegisterFlag());

  // Order matters here: after the shutdown the lookups must give null, and the module is then
  // started again so that later tests in the same process find its classes.
  DoneHbExportModule();
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XHBBudova"), nullptr);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XMLHBExport"), nullptr);
  InitHbExportModule();
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_XHBBudova"), &DC_XHBBudova);
}

TEST(HbExportTree, EveryRecordHasARestrictionAndEveryCodeElementABook) {
  int codes = 0;
  for (const XSD::Element* record : AllHbRecords()) {
    // Skips the nameless end records that the collector also puts in the set.
    if (!record->name) continue;
    EXPECT_NE(record->restriction, nullptr) << record->name;
    if (record->kind != XSD::ekCodeList) continue;
    ++codes;
    // For a code element this pointer is its book. It must be set even when no book file was
    // loaded, in which case it points to an empty book.
    EXPECT_NE(record->attributes, nullptr) << record->name << " has no book, loaded or not";
  }
  // Without this count the check above would also pass if the walk had found no code element at
  // all.
  EXPECT_GT(codes, 0);
}

TEST(HbExportTree, SharedLimitsAreChainedInTheirOrder) {
  // od:IdKN of a natural person: PosLong, then totalDigits 15.
  const XSD::Element& person = HbPersonsXsd()[0];
  // Goes down by position: the first child of the person is a choice, its first alternative is the
  // natural person, and index 2 there is the cadastre number. The name is asserted afterwards, so
  // a reordered tree stops here instead of checking another element.
  const auto* kinds = static_cast<const XSD::ElementArrayDefs*>(
      static_cast<const XSD::Element*>(person.content)[0].content);
  const XSD::Element* naturalPerson = static_cast<const XSD::Element*>(kinds[0].elements[0].content);
  const XSD::Element& cadastreId = naturalPerson[2];
  ASSERT_STREQ(cadastreId.name, "od:IdKN");
  // Records the dynamic type of each link in chain order. The positive-long limit contributes the
  // lower and the upper bound, and the digit limit follows as the third link, whose value is read
  // below by two steps of Next.
  std::vector<std::string> facets;
  for (const XSD::Restriction* link = cadastreId.restriction; link; link = link->Next())
    facets.push_back(typeid(*link).name());
  EXPECT_EQ(facets, (std::vector<std::string>{typeid(XSD::TEMPMinIncl).name(), typeid(XSD::TEMPMaxIncl).name(),
                                              typeid(XSD::TEMPTotalDgts).name()}));
  EXPECT_EQ(dynamic_cast<const XSD::TEMPTotalDgts*>(cadastreId.restriction->Next()->Next())->value, 15);
}

// A book that did not load leaves its elements an empty book: the code text is written without
// its key, and nothing throws.
class HbCodeBooks : public hbxmltest::HbExportXmlTest {};

TEST_F(HbCodeBooks, ACodeElementWithoutItsBookWritesItsTextAlone) {
  // SetUp has already loaded the test books, so they are replaced from an empty directory first,
  // and the module is then initialised again to make the code elements take the empty books.
  BuildProductList(empty.File("").c_str());
  InitHbExportModule();
  TKXDataClassObject record(&DC_XMLHBExport);
  TKXDataClassObject& person = banktest::AppendRecord(record, "Osoby");
  person.SetDword("Typ vlastnictvi code", 0);
  person.SetDword("Idx", 1);
  person.SetString("Jmeno", "Jan");
  person.SetString("Prijmeni", "Novák"_cp);
  person.SetString("RCICO", "7001011234");
  person.SetString("Obec", "Brno");
  person.SetBookCode("Typ cisla", "CP");
  const std::string xml = ExportFragment(HbPersonsXsd(), record);
  // The code CP appears only as the attribute, and the element has no content. The next line makes
  // sure that the absent book raised no message box either.
  EXPECT_NE(xml.find("<od:TypCisla cis_p1=\"CP\" />"), std::string::npos) << xml;
  EXPECT_TRUE(boxes.Shown().empty());
}
