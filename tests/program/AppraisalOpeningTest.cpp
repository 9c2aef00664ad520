// What an opened appraisal holds in memory, every item of every record (those that are never
// saved too, with their flag bytes), compared between the ways its objects can get their
// methods: the reading's own and the general rebuild for a section, which must agree.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "core/codecs/MD5.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

void AppendFingerprintRecord(std::string& out, TKXDataClassObject& record);

template <class T>
void AppendFingerprintBytes(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendFingerprintText(std::string& out, const char* text, std::size_t length) {
  AppendFingerprintBytes(out, std::uint32_t(length));
  out.append(text, length);
}

template <class T>
void AppendFingerprintStreamed(std::string& out, const T* value) {
  if (!value) {
    out += "<null>";
    return;
  }
  TMemoryStream stream;
  ::Write(&stream, *value);
  const AnsiString bytes = stream.Bytes();
  AppendFingerprintText(out, bytes.data(), bytes.size());
}

// A value that is not a container: its bytes, its text or its stored form. Addresses are left
// out (they differ from run to run); whether there is one is not.
void AppendFingerprintValue(std::string& out, std::uint8_t type, void* value) {
  if (kxdata::IsPlainType(type)) {
    out.append(static_cast<const char*>(value), kxdata::ValueWidth(type));
    return;
  }
  switch (type) {
    case dtString:
    case dtBookCode:
      if (const TKXString* text = ObjectIn<TKXString>(value))
        AppendFingerprintText(out, text->c_str(), text->Length());
      else
        out += "<null>";
      return;
    case dtExpression:
      return AppendFingerprintStreamed(out, ObjectIn<TKXExpression>(value));
    case dtFile:
      return AppendFingerprintStreamed(out, ObjectIn<TKXFile>(value));
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      if (const TWPRtfStorage* storage = ObjectIn<TWPRtfStorage>(value)) {
        const AnsiString& rtf = storage->GetRtfText()->GetRtf();
        AppendFingerprintText(out, rtf.data(), rtf.size());
      } else {
        out += "<null>";
      }
      return;
    default:
      out += ObjectIn<void>(value) ? "<set>" : "<null>";
  }
}

// An element of a list or bundle, or the object of a Basic item: its class, what a valued
// object or method keeps beside its record, and its record.
void AppendFingerprintBasic(std::string& out, TKXBasic* element) {
  if (!element) {
    out += "<null>";
    return;
  }
  out += element->_get_class_desc()->name;
  if (auto* object = dynamic_cast<TKXObject*>(element)) {
    AppendFingerprintBytes(out, object->GetStoredByte());
    out += object->GetSection() ? object->GetSection()->code : "<no section>";
  }
  if (auto* method = dynamic_cast<TKXMethod*>(element)) {
    out += method->GetDescriptor() ? method->GetDescriptor()->code : "<no descriptor>";
    out += method->GetVariant() ? method->GetVariant()->code : "<no variant>";
    AppendFingerprintBytes(out, method->TakesPart());
    AppendFingerprintBytes(out, method->GetDocument() != nullptr);
    AppendFingerprintBytes(out, method->GetObject() != nullptr);
    AppendFingerprintRecord(out, method->GetResultData());
  }
  if (auto* record = dynamic_cast<TKXDataClassObject*>(static_cast<TKXDataObject*>(element->GetInternalData())))
    AppendFingerprintRecord(out, *record);
}

void AppendFingerprintList(std::string& out, TKXList* list) {
  if (!list) {
    out += "<null list>";
    return;
  }
  AppendFingerprintBytes(out, list->GetCount());
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    AppendFingerprintBytes(out, list->IsReference(i));
    AppendFingerprintBasic(out, list->GetItem(i));
  }
}

void AppendFingerprintArray(std::string& out, TKXDataClassObject& record, const DataItem& row) {
  const std::uint8_t type = ElementType(row);
  AppendFingerprintBytes(out, type);
  for (std::uint32_t i = 0; i < row.count; ++i) {
    AppendFingerprintBytes(out, *record.ElementFlag(row, i));
    if (kxdata::IsKnownType(type)) AppendFingerprintValue(out, type, record.ElementValue(row, i));
  }
}

void AppendFingerprintRecord(std::string& out, TKXDataClassObject& record) {
  TKXDataClass* dataClass = record.GetDataClass();
  if (record.IsEmpty()) {
    out += "<empty record>";
    return;
  }
  out += dataClass->GetName() ? dataClass->GetName() : "<private class>";
  AppendFingerprintBytes(out, record.IsGeneric());
  for (std::uint32_t i = 0; i < dataClass->GetCount(); ++i) {
    const DataItem& row = *dataClass->GetItem(i);
    out += row.name;
    AppendFingerprintBytes(out, row.type);
    if (!kxdata::IsKnownType(row.type) || row.type == dtListClass) continue;
    if (row.type == dtArray) {
      AppendFingerprintArray(out, record, row);
      continue;
    }
    AppendFingerprintBytes(out, *record.ItemFlag(row));
    void* value = record.ItemValue(row);
    switch (row.type) {
      case dtList:
      case dtBundle:
        AppendFingerprintList(out, record.Slot<TKXList*>(row));
        break;
      case dtDataObject:
      case dtDataLink:
        if (auto* sub = dynamic_cast<TKXDataClassObject*>(record.Slot<TKXDataObject*>(row)))
          AppendFingerprintRecord(out, *sub);
        else
          AppendFingerprintValue(out, row.type, value);
        break;
      case dtBasic:
        AppendFingerprintBasic(out, record.Slot<TKXBasic*>(row));
        break;
      default:
        AppendFingerprintValue(out, row.type, value);
    }
  }
}

std::string RecordFingerprint(TKXDataClassObject& record) {
  std::string out;
  AppendFingerprintRecord(out, record);
  return out;
}

std::string ObjectFingerprint(TKXObject& object) {
  std::string out;
  AppendFingerprintBasic(out, &object);
  return out;
}

// Where two fingerprints part, with a little of what comes before, for the failure message.
std::string FingerprintDifference(const std::string& expected, const std::string& actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const std::size_t from = at > 120 ? at - 120 : 0;
  return "at byte " + std::to_string(at) + ":\n" + expected.substr(from, 200) + "\n---\n" + actual.substr(from, 200);
}

AnsiString WrittenOpeningObject(TKXBasic& object) {
  TMemoryStream stream;
  object.Write(&stream);
  return stream.Bytes();
}

std::unique_ptr<TKXObject> ReadOpeningObject(const AnsiString& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  auto object = std::make_unique<TKXObject>();
  object->Read(&stream);
  return object;
}

class AppraisalOpeningTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterClasses();
    TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
  }
  static void TearDownTestSuite() { TKXReview::SetLexikonFactory(nullptr); }

  AppraisalOpeningTest() { document.GetRootData().SetByte("Listy vlastnictvi.Identifikace mode", 2); }

  TKXObject* AddObject(const char* sectionCode, bool future, const char* name) {
    auto* object = new TKXObject(&document, BuildAllBankReview()->FindSection(sectionCode));
    object->GetData().SetString("Name", name);
    document.Objects(future)->Insert(object);
    return object;
  }

  // A building of the cost method with its floors, areas and a construction of its own.
  TKXObject* AddBuilding(bool future, int building) {
    const std::string name = "Budova " + std::to_string(building);
    TKXObject* object = AddObject("SG_OBJEKTY", future, name.c_str());
    TKXDataObject& data = object->GetMethod(0)->GetData();
    data.SetDouble("Zastavena plocha", 80.25 + building);
    data.SetString("Jednotka", "m2");
    for (int floor = 0; floor < 4; ++floor) {
      const std::string floorName = std::to_string(floor + 1) + ".NP budovy "_cp + std::to_string(building);
      auto* record = new TKXDataClassObject(&DC_PODLAZI_VECNA);
      record->SetByte("Idx", std::uint8_t(floor));
      record->SetString("Nazev", floorName.c_str());
      record->SetExpression("Plocha", TKXExpression("12.5*8+3.25"));
      data.GetList("Podlazi")->Insert(record);
      auto* area = new TKXDataClassObject(data.GetListClass("Vymera list"));
      area->SetString("Nazev", floorName.c_str());
      area->SetExpression("OP", TKXExpression("12.5*8"));
      data.GetList("Vymera list")->Insert(area);
    }
    return object;
  }

  rtl_clock::FixedTime clock{rtl_clock::TimePoint(std::chrono::seconds(1'780'000'000))};
  TKXReview document{BuildAllBankReview()};
};

// Objects of every section, with each variant their slots offer, some taking part and some
// with values of their own: read back, each gets from the reading the very methods, records
// and flags that a rebuild for its section gives the methods it was read with, also where
// the document no longer allows a variant it was saved with.
TEST_F(AppraisalOpeningTest, AReadObjectGetsTheMethodsARebuildForItsSectionGives) {
  for (TKXMSection* section : BuildAllBankReview()->sections)
    for (std::size_t choice = 0; choice < 3; ++choice) {
      TKXObject* object = AddObject(section->code, choice == 2, section->name);
      for (std::uint16_t i = 0; i < object->MethodCount(); ++i) {
        TKXMethod* method = object->GetMethod(i);
        const auto& variants = section->methodDescs[i]->variants;
        method->SetVariant(variants[choice == 0 ? 0 : variants.size() - 1]);
        method->SetTakesPart(choice != 1);
      }
    }
  AddBuilding(false, 7);
  AddBuilding(true, 8);
  struct Case {
    const char* label;
    bool disableStoredVariants;
  };
  for (const Case& c : {Case{"the variants allowed", false}, Case{"the stored variants disabled", true}}) {
    SCOPED_TRACE(c.label);
    TKXReview reading{BuildAllBankReview()};
    for (bool future : {false, true})
      for (std::uint16_t i = 0; i < document.Objects(future)->GetCount(); ++i) {
        auto* stored = static_cast<TKXObject*>(document.Objects(future)->GetItem(i));
        SCOPED_TRACE(std::string(stored->GetData().GetString("Name").c_str()));
        if (c.disableStoredVariants)
          for (std::uint16_t m = 0; m < stored->MethodCount(); ++m)
            reading.DisableVariant(stored->GetMethod(m)->GetVariant(), nullptr);
        const AnsiString bytes = WrittenOpeningObject(*stored);
        std::unique_ptr<TKXObject> read = ReadOpeningObject(bytes);
        read->SetReview(&reading);
        std::unique_ptr<TKXObject> rebuilt = ReadOpeningObject(bytes);
        rebuilt->SetDocument(&reading);
        rebuilt->RebuildMethods(stored->GetSection());
        rebuilt->SetDocument(&reading);
        const std::string expected = ObjectFingerprint(*rebuilt);
        const std::string actual = ObjectFingerprint(*read);
        EXPECT_TRUE(actual == expected) << FingerprintDifference(expected, actual);
        EXPECT_TRUE(WrittenOpeningObject(*read) == WrittenOpeningObject(*rebuilt));
        reading.SetDisabledVariants(nullptr);
      }
  }
}

// Each building read makes a fresh cost-method record, which starts at the price catalogue's
// position: the catalogue is asked once for the whole reading.
TEST_F(AppraisalOpeningTest, AnAppraisalIsReadWithOneQuestionToThePriceCatalogue) {
  for (int building = 0; building < 5; ++building) AddBuilding(building % 2 == 0, building);
  TMemoryStream saved;
  document.Write(&saved);
  saved.SetPosition(0);
  int asked = 0;
  SetRtsStartingPositionQuery([&asked] {
    ++asked;
    return std::optional<RtsStartingPosition>(RtsStartingPosition{417, 3});
  });
  TKXReview opened;
  opened.Read(&saved);
  InstallPriceCatalogues();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(opened.Objects(true)->GetCount(), 3);
  EXPECT_EQ(static_cast<TKXObject*>(opened.Objects(true)->GetItem(2))->GetMethod(0)->GetData().GetString("Jednotka"),
            "m2");
}

// A large appraisal opens to the records, flags and saved bytes it has always opened to: the
// digests are of an opening before the reading was made faster. A change of the records'
// tables or of their defaults changes them too, and is then checked and taken anew.
TEST_F(AppraisalOpeningTest, ALargeAppraisalOpensToItsEstablishedRecords) {
  document.GetRootData().SetString("Titulni strana.Cislo odhadu", "17/2026");
  for (TKXMSection* section : BuildAllBankReview()->sections) AddObject(section->code, true, section->name);
  for (int building = 0; building < 60; ++building) {
    AddBuilding(false, building);
    AddObject("SG_POZEMKY", false, ("Pozemek " + std::to_string(building)).c_str());
  }
  TMemoryStream saved;
  document.Write(&saved);
  saved.SetPosition(0);
  MessageSink messages;
  TKXReview opened;
  opened.Read(&saved);
  TMemoryStream again;
  opened.Write(&again);
  std::string records = RecordFingerprint(opened.GetRootData());
  records += RecordFingerprint(opened.GetStaticData());
  EXPECT_EQ(GetMD5Hash(again.Bytes()), "8a1947ae55ea096e98ebe0af8d00df70");
  EXPECT_EQ(GetMD5Hash(AnsiString(records)), "6d863741974eebb38db0b6a9a377d00a");
}

}  // namespace
