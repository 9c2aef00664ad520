/*
 * Builds an in-memory appraisal that synchronisation code can read and change through the
 * TValuedObjectsDocument and TValuedObject interfaces. DeclareStandIns registers the small record
 * classes and has to run before a FakeDocument or FakeObject is created, since their records are
 * built on those classes. FakeDocument then owns the root record and two lists of FakeObject,
 * current and future, and each object owns its data record and its method records. Lv, Parcel and
 * Owner fill the title deeds under Identification(), while Rows and Number turn the resulting
 * records into values that are easy to compare.
 */
#pragma once

// An appraisal as far as the rebuilds from the title deeds read and write it, with small
// records in place of those the methods and the appraisal document declare: valued objects
// with their methods, the land method's land records and other structures, the unit overviews
// and the inspection protocols.

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/sync/ValuedObjectsDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace synctest {

using kxrows::EndOfTable;
using kxrows::Saved;

// The classes are inline variables, so test files that include this header share one set per
// program. They are defined ahead of the item tables because the tables take their addresses; they
// get their items only in DeclareStandIns.
inline TKXDataClass titlePageClass;
inline TKXDataClass rootClass;
inline TKXDataClass objectClass;
inline TKXDataClass landMethodClass;
inline TKXDataClass landRecordClass;
inline TKXDataClass parcelNumberClass;
inline TKXDataClass otherStructureClass;
inline TKXDataClass costMethodClass;
inline TKXDataClass overviewClass;
inline TKXDataClass overviewRowClass;
inline TKXDataClass protocolClass;

// Each table of items ends with EndOfTable(), so a new item belongs before it. The tables are
// handed over as bare pointers, without a length.
inline DataItem titlePageItems[] = {
    Saved("Metodika", dtDword),    Saved("Typ nemovitosti", dtWord), Saved("Typ stavby", dtDword),
    Saved("Druh casti", dtByte),   EndOfTable(),
};
inline DataItem overviewItems[] = {Saved("Jednotky KN", dtList, &overviewRowClass), EndOfTable()};
// "Koef" stands for what the appraiser enters in a row of the overview.
inline DataItem overviewRowItems[] = {
    Saved("Index", dtDword),         Saved("IdxStavbaLV", dtDword), Saved("Cislo vchodu", dtString),
    Saved("Cislo jednotky", dtString), Saved("Koef", dtDouble),    EndOfTable(),
};
inline DataItem protocolItems[] = {Saved("IdxStavbaProtokolLV", dtDword), EndOfTable()};
// Both unit overviews use the same class, so a row has the same items in either. The items of type
// dtDataObject hold one nested record each, and FakeDocument creates all four of them; "Protokoly"
// is a list and is filled by the test.
inline DataItem rootItems[] = {
    Saved("Titulni strana", dtDataObject, &titlePageClass),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Druh odhadu", dtByte),
    Saved("Protokoly", dtList, &protocolClass),
    Saved("Prehled jednotek", dtDataObject, &overviewClass),
    Saved("Prehled jednotek BS", dtDataObject, &overviewClass),
    Saved("Object UID", dtDword),
    EndOfTable(),
};
inline DataItem objectItems[] = {Saved("Name", dtString), Saved("Ext Data", dtDword), Saved("UID", dtDword),
                                 EndOfTable()};
inline DataItem parcelNumberItems[] = {
    Saved("Kmen", dtString), Saved("PozDíl"_cp, dtString), Saved("Poz", dtString),
    Saved("Díl"_cp, dtString), Saved("PC", dtString),      EndOfTable(),
};
// "SPodil 1" and "SPodil 2" are the numerator and denominator of a share, held as 64-bit items and
// so written with SetQword. "Parcelni cislo" is a nested record, which InitLandRecord creates.
inline DataItem landRecordItems[] = {
    Saved("Index", dtDword),
    Saved("Nazev", dtString),
    Saved("Parcelni cislo", dtDataObject, &parcelNumberClass),
    Saved("Katastralni uzemi", dtString),
    Saved("CislovaniCode", dtDword),
    Saved("DruhPozemkuCode", dtDword),
    Saved("KU", dtDword),
    Saved("Rozloha", dtDouble),
    Saved("Rozloha celkem", dtDouble),
    Saved("Jednotkova cena", dtDouble),
    Saved("Jednotkova cena B", dtDouble),
    Saved("Cena", dtDouble),
    Saved("Cena B", dtDouble),
    Saved("SPodil", dtBool),
    Saved("SPodil 1", dtQword),
    Saved("SPodil 2", dtQword),
    Saved("Zastaveno", dtBool),
    Saved("KindOfPart", dtByte),
    Saved("StavbaJeSoucast", dtBool),
    Saved("IsPristupovyPozemek", dtBool),
    EndOfTable(),
};
inline DataItem otherStructureItems[] = {
    Saved("DruhOstatniStavby", dtDword), Saved("Identifikace", dtString), Saved("Index", dtDword),
    Saved("StavbaIdx", dtDword),         Saved("IsKN", dtBool),           Saved("Typ stavby", dtDword),
    Saved("Druh stavby", dtDword),       Saved("Nazev", dtString),        Saved("PC", dtString),
    Saved("Popis", dtString),            Saved("Podlazi bytu", dtDword),  Saved("Dispozice bytu", dtDword),
    Saved("Mnozstvi", dtDouble),         Saved("Jednotka", dtString),     Saved("JC", dtDouble),
    Saved("RC", dtDouble),               Saved("RCB", dtDouble),          Saved("Rozestavenost", dtDouble),
    Saved("Opotrebeni", dtDouble),       Saved("VH", dtDouble),           Saved("VHB", dtDouble),
    Saved("Poznamka", dtString),         EndOfTable(),
};
inline DataItem landMethodItems[] = {
    Saved("Pozemky", dtList, &landRecordClass),
    Saved("Ostatni stavby", dtList, &otherStructureClass),
    EndOfTable(),
};
inline DataItem costMethodItems[] = {Saved("IdxStavbaLV", dtDword), EndOfTable()};

// As the land method's record starts: no unit price, the whole share, a whole parcel.
inline void InitLandRecord(TKXDataObject* record) {
  // NaN marks a price that has not been entered, which keeps it distinct from a price of 0;
  // Number() shows it as "-".
  record->SetDouble("Jednotkova cena", KX_NaN);
  record->SetDouble("Jednotkova cena B", KX_NaN);
  record->SetQword("SPodil 1", 1);
  record->SetQword("SPodil 2", 1);
  record->SetByte("KindOfPart", 0);
  // The nested record is created together with its owner, so a new land record has somewhere to
  // put the parts of its parcel number.
  record->CreateDataObject("Parcelni cislo", TKXDataObject::kNoIndex);
}

inline void InitOtherStructure(TKXDataObject* row) { row->SetDouble("Rozestavenost", 100); }

// Declares a class only if its name is not registered yet, so every test can call DeclareStandIns
// and the later calls change nothing. The name is the key: a second class given a name already in
// use would stay undeclared.
inline void Declare(TKXDataClass& dataClass, const char* name, DataItem* items, TKXDataInitFunction init = nullptr) {
  if (!TKXDataClass::FindDataClass(name)) dataClass.Declare(name, 0, items, 0, init, nullptr, true);
}

// Classes come before those whose tables point to them: the overview row before the overview, the
// overview and protocol before the root, the parcel number before the land record, and the land
// record and other structure before the land method. Keep that order when adding a class.
inline void DeclareStandIns() {
  Declare(titlePageClass, "DC_SYNC_TEST_TITLE_PAGE", titlePageItems);
  Declare(overviewRowClass, "DC_SYNC_TEST_OVERVIEW_ROW", overviewRowItems);
  Declare(overviewClass, "DC_SYNC_TEST_OVERVIEW", overviewItems);
  Declare(protocolClass, "DC_SYNC_TEST_PROTOCOL", protocolItems);
  Declare(rootClass, "DC_SYNC_TEST_ROOT", rootItems);
  Declare(objectClass, "DC_SYNC_TEST_OBJECT", objectItems);
  Declare(parcelNumberClass, "DC_SYNC_TEST_PC", parcelNumberItems);
  Declare(landRecordClass, "DC_SYNC_TEST_POZEMEK", landRecordItems, InitLandRecord);
  Declare(otherStructureClass, "DC_SYNC_TEST_OSTATNI", otherStructureItems, InitOtherStructure);
  Declare(landMethodClass, "DC_SYNC_TEST_POZEMKY_PM", landMethodItems);
  Declare(costMethodClass, "DC_SYNC_TEST_VECNA", costMethodItems);
}

// FakeObject gives a method with this id a land method record; any other id gets a cost method
// record.
inline constexpr std::uint16_t kLandMethodId = 202;

// A valued object held in memory. It owns one record for each method id, in the order of the ids
// passed in, and the records live on the heap, so pointers from Methods() and references from
// Method() hold for as long as the object exists.
class FakeObject : public TValuedObject {
 public:
  FakeObject(const char* section, std::vector<std::uint16_t> methodIds) : section_(section) {
    for (std::uint16_t id : methodIds) {
      TKXDataClass* dataClass = id == kLandMethodId ? &landMethodClass : &costMethodClass;
      methods_.push_back({id, std::make_unique<TKXDataClassObject>(dataClass)});
    }
  }

  AnsiString SectionCode() const override { return section_; }
  TKXDataObject& Data() override { return data_; }
  // The list is built anew on each call, but its pointers lead to the object's own records, so
  // what the caller writes through them stays in the object.
  std::vector<TValuedMethod> Methods() override {
    std::vector<TValuedMethod> methods;
    for (auto& method : methods_) methods.push_back({method.id, method.data.get()});
    return methods;
  }

  // Throws std::out_of_range when the object has no method at that position, for instance when it
  // was built with an empty list of ids.
  TKXDataObject& Method(std::size_t position = 0) { return *methods_.at(position).data; }

 private:
  struct Method_ {
    std::uint16_t id;
    std::unique_ptr<TKXDataClassObject> data;
  };
  AnsiString section_;
  TKXDataClassObject data_{&objectClass};
  std::vector<Method_> methods_;
};

// A document whose methodology has the land section (one land method, 202) and the buildings'
// section (one cost method).
class FakeDocument : public TValuedObjectsDocument {
 public:
  // The nested records have to exist before the title is set: SetTitle writes through paths that
  // start at "Titulni strana", and Identification() dereferences "Listy vlastnictvi" without a
  // check.
  FakeDocument() {
    for (const char* record : {"Titulni strana", "Listy vlastnictvi", "Prehled jednotek", "Prehled jednotek BS"})
      root_.CreateDataObject(record, TKXDataObject::kNoIndex);
    SetTitle(3, 11);
  }

  // All four items are written each time. A call with two arguments therefore also puts the part
  // kind back to 0 and the building type back to 1, whatever an earlier call had set.
  void SetTitle(std::uint32_t methodology, std::uint16_t propertyType, std::uint8_t partKind = 0,
                std::uint32_t buildingType = 1) {
    root_.SetDword("Titulni strana.Metodika", methodology);
    root_.SetWord("Titulni strana.Typ nemovitosti", propertyType);
    root_.SetByte("Titulni strana.Druh casti", partKind);
    root_.SetDword("Titulni strana.Typ stavby", buildingType);
  }

  TKXDataObject& Root() override { return root_; }
  TKXDataObject& Identification() { return *root_.GetDataObject("Listy vlastnictvi"); }

  // The pointers do not own the objects. They stay valid when further objects are appended, as
  // each object has its own allocation, but not after RemoveObject has removed the object they
  // point to.
  std::vector<TValuedObject*> Objects(bool future) override {
    std::vector<TValuedObject*> objects;
    for (auto& object : future ? future_ : current_) objects.push_back(object.get());
    return objects;
  }
  // Only a land object can be created through the interface, and it goes to the end of the current
  // objects; any other section code gives null. Tests add building objects with Append or
  // AppendAppraised instead.
  TValuedObject* AppendObject(const char* sectionCode) override {
    if (std::string(sectionCode) != "SG_POZEMKY") return nullptr;
    return &Append("SG_POZEMKY");
  }
  // Finds the object by its address among the current objects and destroys it, so references to it
  // end here. An object from the future list is not found and stays.
  void RemoveObject(TValuedObject& object) override {
    std::erase_if(current_, [&](const std::unique_ptr<FakeObject>& held) { return held.get() == &object; });
  }

  // A land object (method 202) or a building object (one cost method naming the item).
  FakeObject& Append(const char* section, bool future = false) {
    auto& objects = future ? future_ : current_;
    const bool land = std::string(section) == "SG_POZEMKY";
    // The 1 is merely an id other than kLandMethodId, which makes FakeObject choose the cost
    // method record.
    objects.push_back(std::make_unique<FakeObject>(section, std::vector<std::uint16_t>{std::uint16_t(land ? kLandMethodId : 1)}));
    return *objects.back();
  }
  // Adds a building object whose cost method names the title-deed item: AppendAppraised(5) stores
  // 5 in "IdxStavbaLV" of its first method.
  FakeObject& AppendAppraised(std::uint32_t itemIndex, bool future = false) {
    FakeObject& object = Append("SG_OBJEKTY", future);
    object.Method().SetDword("IdxStavbaLV", itemIndex);
    return object;
  }
  // Positions count the current objects only, as Count() does; a position past the end throws
  // std::out_of_range.
  FakeObject& At(std::size_t position) { return *current_.at(position); }
  std::size_t Count() const { return current_.size(); }

 private:
  TKXDataClassObject root_{&rootClass};
  std::vector<std::unique_ptr<FakeObject>> current_;
  std::vector<std::unique_ptr<FakeObject>> future_;
};

// Items of the title deeds.
inline TKXDataClassObject& Lv(TKXDataObject& identification, const char* number, std::uint32_t id,
                              const char* list = "Listy vlastnictvi") {
  // The cadastral area follows from the id, so id 7 gives 600007 and deeds with different ids lie
  // in different areas. The same id is stored as a number in "Id" and as text in "IdKN".
  TKXDataClassObject& lv = lvtest::AddLv(identification, number, 600000 + id, list);
  lv.SetDword("Id", id);
  lv.SetString("IdKN", std::to_string(id).c_str());
  lv.SetString("KU TXT", "Hrušov"_cp);
  return lv;
}

// Only the index, stem, area and use vary. The numbering and land kind are the same for every
// parcel, so a test that depends on them has to overwrite them on the returned record.
inline TKXDataClassObject& Parcel(TKXDataObject& lv, std::uint32_t index, const char* stem, std::uint32_t area,
                                  bool used = true) {
  return lvtest::Add(lv, "Pozemky",
                     {{"Index", index}, {"PCKmen", stem}, {"Vymera", area}, {"CislovaniCode", 1u},
                      {"DruhPozemkuCode", 2u}, {"DruhPozemku", "zahrada"}, {"IsUsed", used}});
}

// Owners are added as used, so their shares count even where only used owners are asked for.
inline void Owner(TKXDataObject& lv, std::uint64_t numerator, std::uint64_t denominator) {
  TKXDataClassObject& owner = Append(lv, "Vlastnici");
  owner.SetQword("Podil 1", numerator);
  owner.SetQword("Podil 2", denominator);
  owner.SetBool("IsUsed", true);
}

// A missing list gives an empty vector. An entry that is not a TKXDataObject stays in as null,
// which keeps positions in the vector equal to positions in the list.
inline std::vector<TKXDataObject*> Rows(TKXDataObject& owner, const char* list) {
  std::vector<TKXDataObject*> rows;
  TKXList* items = owner.GetList(list);
  for (std::uint16_t i = 0; items && i < items->GetCount(); ++i)
    rows.push_back(dynamic_cast<TKXDataObject*>(items->GetItem(i)));
  return rows;
}

// Writes a number without trailing zeros: 12.5 becomes "12.500000" and then "12.5", while 100
// becomes "100.000000", "100." and then "100". The decimal point stops the trimming, so zeros of
// the whole part survive. Six decimals are kept, so a smaller difference does not show.
inline std::string Number(double value) {
  if (is_NaN(value)) return "-";
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace synctest
