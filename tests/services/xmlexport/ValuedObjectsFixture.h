/*
 * Extends the appraisal fixture with a methodology that has one section for each kind of valued
 * object, and with helpers that put objects and records into them. SetUpTestSuite declares four
 * small data classes for comparison and land, and SetUp builds the chain of method, variant,
 * descriptor and section for each code. AddObject then creates an object from such a section, and
 * Data reaches the data of its first method. AddRecord and the helpers on top of it append rows to
 * the lists of that data.
 */
#pragma once

// The appraisal of AppraisalExportTest with the sections of valued objects: buildings, units,
// other structures and accessories by the cost method's records, yields by the yield method's,
// and comparison and land by records that hold what the export reads of them.

#include "AppraisalExportFixture.h"

#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <deque>
#include <string>

namespace xmlexporttest {

// The classes are empty until SetUpTestSuite declares them with the tables below. They are inline
// so that the test sources share one object of each, and the tables may take their addresses
// before the declaration.
inline TKXDataClass xmlExportTestComparable;
inline TKXDataClass xmlExportTestComparison;
inline TKXDataClass xmlExportTestParcel;
inline TKXDataClass xmlExportTestLand;

// EndOfTable closes each table, so new items go in front of it.
inline DataItem xmlExportTestComparableItems[] = {
    kxrows::Saved("Nazev", dtString),
    kxrows::Saved("Cena", dtDouble),
    kxrows::Saved("Plocha", dtDouble),
    kxrows::Saved("JCena", dtDouble),
    kxrows::Saved("KC", dtDouble),
    kxrows::Saved("UCena", dtDouble),
    kxrows::Saved("Energeticky prukaz", dtDword),
    kxrows::EndOfTable(),
};
inline DataItem xmlExportTestComparisonItems[] = {
    kxrows::Saved("RTFPopis", dtRichText),
    kxrows::Saved("Seznam", dtList, &xmlExportTestComparable),
    kxrows::Saved("Plocha", dtDouble),
    kxrows::Saved("VK1", dtDouble),
    kxrows::Saved("VK2", dtDouble),
    kxrows::Saved("PHMIN JC", dtDouble),
    kxrows::Saved("PHAVG JC", dtDouble),
    kxrows::Saved("PHMAX JC", dtDouble),
    kxrows::Saved("Porovnavaci hodnota", dtDouble),
    kxrows::Saved("JCena", dtDouble),
    kxrows::EndOfTable(),
};
inline DataItem xmlExportTestParcelItems[] = {
    kxrows::Saved("Index", dtDword),
    kxrows::Saved("Nazev", dtString),
    kxrows::Saved("Parcelni cislo", dtDataObject, &DC_PC),
    kxrows::Saved("Rozloha", dtDouble),
    kxrows::Saved("Jednotkova cena", dtDouble),
    kxrows::Saved("Jednotkova cena B", dtDouble),
    kxrows::Saved("Cena", dtDouble),
    kxrows::Saved("Cena B", dtDouble),
    kxrows::Saved("SPodil 1", dtQword),
    kxrows::Saved("SPodil 2", dtQword),
    kxrows::EndOfTable(),
};
inline DataItem xmlExportTestLandItems[] = {
    kxrows::Saved("Popis", dtRichText),
    kxrows::Saved("Popis srovnatelne", dtRichText),
    kxrows::Saved("Pozemky", dtList, &xmlExportTestParcel),
    kxrows::Saved("Plocha celkem", dtDouble),
    kxrows::Saved("Celkova cena", dtDouble),
    kxrows::Saved("Celkova cena B", dtDouble),
    kxrows::Saved("Ostatni stavby", dtList, &DC_VECNA_OSTATNI),
    kxrows::EndOfTable(),
};
// Creates the nested parcel number together with the parcel, so that a test can fill it without
// creating it first.
inline void InitXmlExportTestParcel(TKXDataObject* record) {
  record->CreateDataObject("Parcelni cislo", TKXDataObject::kNoIndex);
}

inline constexpr const char* kExportTestSections[] = {"SG_OBJEKTY",   "SG_OSTATNI", "SG_PRISLUSENSTVI",
                                                      "SG_POROVNANI", "SG_VYNOSY",  "SG_POZEMKY"};

class ValuedObjectsExportTest : public AppraisalExportTest {
 protected:
  static void SetUpTestSuite() {
    AppraisalExportTest::SetUpTestSuite();
    // The suites of one program share the registered classes, and this runs once for each suite.
    // The land class is declared last, so finding it means that the other three are there too.
    if (TKXDataClass::FindDataClass("DC_XML_TEST_LAND")) return;
    xmlExportTestComparable.Declare("DC_XML_TEST_COMPARABLE", 0, xmlExportTestComparableItems, 0, nullptr, nullptr,
                                    true);
    xmlExportTestComparison.Declare("DC_XML_TEST_COMPARISON", 0, xmlExportTestComparisonItems, 0, nullptr, nullptr,
                                    true);
    // The parcel is the one class of the four with an initialiser; the rest start with just their
    // items.
    xmlExportTestParcel.Declare("DC_XML_TEST_PARCEL", 0, xmlExportTestParcelItems, 0, InitXmlExportTestParcel, nullptr,
                                true);
    xmlExportTestLand.Declare("DC_XML_TEST_LAND", 0, xmlExportTestLandItems, 0, nullptr, nullptr, true);
  }

  void SetUp() override {
    AppraisalExportTest::SetUp();
    // The ids run from 900 to 905, one for each section, and the method and its variant share the
    // same one.
    std::uint16_t id = 900;
    for (const char* code : kExportTestSections) {
      auto* entry = new TKXMMethod(code, id, "");
      // The classes given here decide what the objects hold: the data class for GetData, the
      // result class for the results. The latter may be null.
      auto* variant = new TKXMVariant(code, id, 1, code, "", "Hodnota", 0, DataClassOf(code), ResultClassOf(code),
                                      nullptr, nullptr, nullptr, true);
      entry->variants = {variant};
      auto* descriptor = new TKXMethodDesc(code, code);
      // The descriptor links the method with its variant, and the section below lists the
      // descriptor; an object made from the section gets its methods through this chain.
      descriptor->method = entry;
      descriptor->AddVariant(variant, code, "");
      // The methodologies name their sections in their own way; the export goes by the code.
      sectionNames_.push_back(std::string("Sekce ") + code);
      // Takes the name as a pointer to characters, so the string has to stay where it is;
      // sectionNames_ keeps it for the life of the fixture.
      auto* section = new TKXMSection(sectionNames_.back().c_str(), code, code, "");
      section->methodDescs = {descriptor};
      methodology->sections.push_back(section);
      ++id;
    }
  }

  // A used and active object of the section at the end of the state's objects.
  // Its method's results have their class, as a computation gives them.
  TKXObject& AddObject(const char* section, bool future = false) {
    // The section is found by its code. The object goes into the list of the present or the future
    // state, which holds it from then on.
    auto* object = new TKXObject(review.get(), methodology->FindSection(section));
    review->Objects(future)->Insert(object);
    // Variants without a result class, such as those of yields and land, are skipped and keep
    // their results as they are.
    for (std::uint16_t i = 0; i < object->MethodCount(); ++i)
      if (TKXMethod* method = object->GetMethod(i); method->GetVariant() && method->GetVariant()->resultDataClass)
        method->GetResultData().SetDataClass(method->GetVariant()->resultDataClass);
    return *object;
  }
  // The same without any method.
  TKXObject& AddObjectWithoutMethod(const char* section, bool future = false) {
    TKXObject& object = AddObject(section, future);
    // Starts from a complete object and then empties its methods, so Data, which reads method 0,
    // must not be used on it.
    object.Methods().Clear(true);
    return object;
  }
  static TKXDataObject& Data(TKXObject& object) { return object.GetMethod(0)->GetData(); }

  // A new record of the list's class at the end of the list.
  static TKXDataObject& AddRecord(TKXDataObject& owner, const char* list) {
    // GetListClass supplies the class, so one helper serves lists of any record type. The list
    // takes the record over.
    auto* record = new TKXDataClassObject(owner.GetListClass(list));
    owner.GetList(list)->Insert(record);
    return *record;
  }
  static TKXDataObject& AddRoom(TKXDataObject& owner, std::uint32_t kind, const char* area) {
    TKXDataObject& room = AddRecord(owner, "Jednotky");
    room.SetDword("Typ_vymery_ex", kind);
    // The area is an expression built from text, not a number, so a test passes it as a string.
    room.SetExpression("Plocha", TKXExpression(area));
    return room;
  }
  static TKXDataObject& AddFloor(TKXDataObject& building, std::uint8_t type, const char* area) {
    TKXDataObject& floor = AddRecord(building, "Podlazi");
    floor.SetByte("Typ", type);
    floor.SetExpression("Plocha", TKXExpression(area));
    return floor;
  }
  static TKXDataObject& Item(TKXDataObject& owner, const char* list, std::uint16_t position) {
    // The position counts from 0 and must lie below Count.
    return *static_cast<TKXDataClassObject*>(owner.GetList(list)->GetItem(position));
  }
  static std::uint16_t Count(TKXDataObject& owner, const char* list) { return owner.GetList(list)->GetCount(); }

 private:
  // Buildings, other structures and accessories share the cost method's class, which is also the
  // answer for a code not named here.
  static TKXDataClass* DataClassOf(const std::string& code) {
    if (code == "SG_POROVNANI") return &xmlExportTestComparison;
    if (code == "SG_VYNOSY") return &DC_VYNOSOVA_TRH;
    if (code == "SG_POZEMKY") return &xmlExportTestLand;
    return &DC_VECNA_THU;
  }
  // Null for comparison, yields and land, which AddObject tests for.
  static TKXDataClass* ResultClassOf(const std::string& code) {
    return code == "SG_OBJEKTY" || code == "SG_OSTATNI" || code == "SG_PRISLUSENSTVI" ? &DC_VECNA_THU_V : nullptr;
  }

  // A deque, because push_back leaves its elements in place. A vector would move the strings when
  // it grows, and the pointers handed to the sections would dangle.
  std::deque<std::string> sectionNames_;
};

}  // namespace xmlexporttest
