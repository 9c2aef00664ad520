#include "program/reportoutput/ReportGeneration.h"
#include "program/reportoutput/ReportOutput.h"
#include "program/reportoutput/WindowlessReportHost.h"

#include "HiddenTemplateCommands.h"
#include "MessageSink.h"
#include "ReportOutputTesting.h"
#include "ShippedTemplateSet.h"
#include "TypedFlat.h"
#include "TempDir.h"
#include "program/AllBankReview.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DataStackItem.h"
#include "report/engine/template/BookMarkItem.h"
#include "report/functions/ReportFunctionTable.h"
#include "services/banks/BankDataClasses.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "appraisal/identification/deeds/DeedAddress.h"
#include "appraisal/identification/deeds/ExtractPlace.h"
#include "platform/lexicon/LexikonFiles.h"
#include "services/cadastre/LvXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A record at the bottom of the report's data stack that holds nothing and notes every name asked
// of it: a name that each record above it passed over, which no record of the report holds.
class TUnansweredNames : public TKXDataObject {
 public:
  void CreateDataObject(const char*, std::uint16_t) override {}
  void* GetData(const char* path, std::uint8_t&, std::uint16_t) override {
    if (path) names.insert(path);
    return nullptr;
  }
  void Assign(TKXDataObject*) override {}
  std::uint8_t* GetFlagData(const char*, std::uint8_t&, std::uint16_t) override { return nullptr; }
  bool IsDataEmptyObject() override { return true; }
  std::uint16_t GetRichTextDefaultEC(const char*, std::uint16_t) override { return 0; }
  void Write(TStream*) override {}
  void Read(TStream*) override {}

  std::set<std::string> names;
};

// What the shipped templates ask of the report functions: per template (by its name in code page
// 1250) the data functions it calls, the templates it includes, every name it reads (fields,
// conditions' arguments, check boxes, the lists it walks) and its loops' counters.
struct TemplateUse {
  std::vector<std::string> functions;
  std::vector<std::string> includes;
  std::set<std::string> names;
  std::set<std::string> counters;
};

// The conditions whose argument is a field of the data.
const std::set<std::string> kFieldConditions = {"IsExpression", "IsNAN", "not", "Odd", "CheckBit", "IsRTFTable"};

std::map<std::string, TemplateUse> ShippedTemplateUses() {
  std::map<std::string, TemplateUse> uses;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR)) {
    TemplateUse& use = uses[cp1250::FromUtf8(entry.path().stem().string())];
    for (const HiddenTemplateCommand& hidden : HiddenTemplateCommands(ShippedFileText(entry.path()))) {
      const TBookMarkItem* command = hidden.item.get();
      if (!command) continue;
      const std::string first = command->text1 ? TextOf(command->text1) : "";
      switch (command->type) {
        case TPC_FUNC: use.functions.push_back(first); break;
        case TPC_INCLUDE:
          if (command->flags == ifItem) use.names.insert(first);
          else use.includes.push_back(first);
          break;
        case TPC_FIELD:
        case TPC_SUFFIX:
        case TPC_CHECK:
          use.names.insert(first);
          break;
        // A condition on a field reads it; the others ask the program and take free text.
        case TPC_IF:
          if (!command->text2 || kFieldConditions.count(TextOf(command->text2))) use.names.insert(first);
          break;
        case TPC_FOR:
          use.counters.insert(TextOf(command->text2));
          // A loop function's argument is free text; a list loop reads its list.
          if (!command->text3) use.names.insert(first);
          break;
        default: break;
      }
    }
  }
  return uses;
}

// The names read where the function's record is on the stack: in each template that calls it and
// in the templates that one includes, however deep.
std::set<std::string> NamesReadAfter(const std::map<std::string, TemplateUse>& uses, const std::string& function) {
  std::set<std::string> names;
  std::set<std::string> visited;
  std::vector<std::string> pending;
  for (const auto& [name, use] : uses)
    for (const std::string& called : use.functions)
      if (called == function) pending.push_back(name);
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    const auto found = uses.find(name);
    if (!visited.insert(name).second || found == uses.end()) continue;
    names.insert(found->second.names.begin(), found->second.names.end());
    for (const std::string& included : found->second.includes) pending.push_back(included);
  }
  return names;
}

// Whether the record is one of the appraisal's own sections ("Listy vlastnictvi", "Nalez", ...).
bool IsAppraisalSection(TKXDataClassObject& root, TKXDataObject* record) {
  const TKXDataClass& rootClass = *root.GetDataClass();
  for (std::uint32_t i = 0; i < rootClass.GetCount(); ++i) {
    const DataItem* item = rootClass.GetItem(i);
    if (item->type == dtDataObject && root.GetDataObject(item->name) == record) return true;
  }
  return false;
}

// The methodologies an appraisal can be made for: the general one and every registered bank's.
// Read once the banks' modules are installed, so that the list holds each of them.
std::vector<std::uint32_t> RegisteredMethodologyCodes() {
  InstallBankModules();
  std::vector<std::uint32_t> codes{11};
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankMethodology& methodology : bank->methodologies)
      if (methodology.code != 0 && std::find(codes.begin(), codes.end(), methodology.code) == codes.end())
        codes.push_back(methodology.code);
  return codes;
}

// The data functions the templates can call: the table's and the registered banks'. Read once
// the banks' modules are installed.
std::vector<std::string> RegisteredDataFunctions() {
  InstallBankModules();
  std::vector<std::string> names;
  for (const TReportFunctionRow& row : ReportFunctionRows())
    if (row.kind == TReportFunctionKind::Func) names.push_back(row.name);
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankReportFunction& function : bank->reportFunctions) names.push_back(function.slot);
  return names;
}

// Under every methodology, each name the shipped templates read is an item of a record the
// report puts on its stack, and the flat's report names its share and its address.
class ShippedTemplateItemsTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(ShippedTemplateItemsTest, EveryNameReadIsFilledAndTheTypedFlatIsPrinted) {
  TypedFlat flat;
  flat.SetMethodology(GetParam());
  TUnansweredNames unanswered;
  const std::string text = flat.ReportText(&unanswered);
  ASSERT_NE(text, "<none>");
  // The report functions look names up too; only the templates' own count here.
  static const std::map<std::string, TemplateUse> uses = ShippedTemplateUses();
  std::string names;
  for (const auto& [file, use] : uses)
    for (const std::string& name : use.names)
      if (unanswered.names.count(name)) names += " " + cp1250::ToUtf8(file) + ": [" + cp1250::ToUtf8(name) + "]";
  EXPECT_EQ(names, "") << "read but held by no record";
  for (const char* typed : {kPrintedShare, kPrintedStreetLine, kTypedPostalCode})
    EXPECT_NE(text.find(typed), std::string::npos) << typed << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Methodologies, ShippedTemplateItemsTest, testing::ValuesIn(RegisteredMethodologyCodes()));

// What a data function fills from what the appraiser typed (the flat's address and share) is read
// by a template where the function's record is on the stack. Each function the registry holds and
// a shipped template calls is asked for its record, a bank's under its bank's methodology.
TEST(DataFunctionItemsTest, WhatAFunctionFillsFromTypedTextIsPrinted) {
  const std::map<std::string, TemplateUse> uses = ShippedTemplateUses();
  std::set<std::string> typedItems;
  for (const std::string& function : RegisteredDataFunctions()) {
    const std::set<std::string> read = NamesReadAfter(uses, function);
    if (read.empty()) continue;
    SCOPED_TRACE(function);
    TypedFlat flat;
    flat.SetMethodology(11);
    for (const TBankDescription* bank : RegisteredBanks())
      for (const TBankReportFunction& own : bank->reportFunctions)
        if (function == own.slot && !bank->methodologies.empty()) flat.SetMethodology(bank->methodologies.front().code);
    TDataStack stack;
    auto* filled = dynamic_cast<TKXDataClassObject*>(flat.FunctionRecord(function, stack));
    // A section of the appraisal handed to the template as it was typed is no record a function fills.
    const TKXDataClass* recordClass = filled && !IsAppraisalSection(flat.Root(), filled) ? filled->GetDataClass() : nullptr;
    for (std::uint32_t i = 0; recordClass && i < recordClass->GetCount(); ++i) {
      const DataItem* item = recordClass->GetItem(i);
      if (item->type != dtString) continue;
      const std::string value = cp1250::ToUtf8(filled->GetString(item->name).c_str());
      const std::string name = cp1250::ToUtf8(item->name);
      for (const char* typed : kTypedTexts) {
        if (value.find(typed) == std::string::npos) continue;
        typedItems.insert(function + "." + name);
        EXPECT_TRUE(read.count(item->name)) << function << " fills \"" << name << "\" with " << value
                                            << ", which no template reading its record prints";
      }
    }
    stack.ClearDataStack();
  }
  // The typed address reaches the property chapter's record at least.
  EXPECT_TRUE(typedItems.count("Nemovitost part informace.Nem ulice")) << typedItems.size();
}

// Whether a registered record class holds the dotted path; a link to a record of any class
// ("DataDPN") is followed into every class.
bool IsRegisteredPath(const std::string& path) {
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i) {
    const TKXDataClass& recordClass = *TKXDataClass::GetRegisteredClass(i);
    if (recordClass.GetItemEx(path.c_str(), TKXDataObject::kNoIndex)) return true;
    const std::size_t dot = path.find('.');
    const DataItem* link = dot == std::string::npos ? nullptr : recordClass.GetItem(std::string_view(path).substr(0, dot));
    if (link && link->type == dtDataLink && IsRegisteredPath(path.substr(dot + 1))) return true;
  }
  return false;
}

// Every name a shipped template reads is an item of a registered record class (its whole dotted
// path), a counter of the template's loops, or a name the engine's and the program's loops
// answer: a misspelt or invented name prints nothing under any appraisal, whichever of its
// passages the typed flat reaches. The classes are read once the program's and the banks' are
// registered.
TEST(ShippedTemplateNamesTest, EveryNameReadIsAnItemOfARegisteredRecord) {
  TypedFlat registered;
  const std::set<std::string> loopNames = {"IS_FIRST", "IS_LAST", "IS_ONLY_ONE", "IS_MORE_THAN_ONE", "COUNT",
                                           "INDEX", "IS_PARTS", "NO_PARTS", "PART_NAME", "Part", "Section",
                                           "SECTION_NAME", "StavSB", "Object", "OBJECT_NAME", "Method",
                                           "METHOD_NAME", "true", "false"};
  std::string unknown;
  std::size_t read = 0;
  for (const auto& [file, use] : ShippedTemplateUses()) {
    for (const std::string& name : use.names) {
      ++read;
      if (loopNames.count(name) || use.counters.count(name)) continue;
      if (!IsRegisteredPath(name)) unknown += " " + cp1250::ToUtf8(file) + ": [" + cp1250::ToUtf8(name) + "]";
    }
  }
  EXPECT_GT(read, 0u);
  EXPECT_EQ(unknown, "") << "no registered record holds these names";
}

// The flat's report printed to PDF under Artesa's methodology and under the general one names
// the unit's share and the property's address as typed.
TEST(ShippedTemplateItemsPrintTest, TheFlatsShareAndAddressArePrintedUnderTwoMethodologies) {
  for (const std::uint32_t code : {1071u, 11u}) {
    SCOPED_TRACE(code);
    TypedFlat flat;
    flat.SetMethodology(code);
    const std::string printed = flat.PrintedText();
    ASSERT_FALSE(printed.empty());
    for (const char* typed :
         {"Jednotka č. 12 v budově 1234, Byt, podíl na společných částech domu a pozemku 6543/125000",
          "Adresa: Veveří 1234 / 25, 602 00 Brno"})
      EXPECT_NE(printed.find(typed), std::string::npos) << typed << "\n" << printed;
  }
}

// The address the appraiser typed on the identification page is the one printed, whole and with
// nothing twice, under Artesa's methodology and under Raiffeisen bank's: the postcode typed after
// the place was chosen from a lexicon that gave none, which the deed therefore lacks, and, with no
// street typed, the town beginning the line and named again after the postcode, as a postal
// address has it.
TEST(ShippedTemplateItemsPrintTest, TheAddressTypedOnTheIdentificationPageIsPrintedWholeUnderTwoBanks) {
  const struct {
    const char* what;
    const char* street;
    const char* printed;
    const char* notPrinted;
  } cases[] = {
      {"the street typed", kTypedStreet, "Adresa: Veveří 1234 / 25, 602 00 Brno", "Adresa: Veveří 1234 / 25, Brno"},
      {"no street typed", "", "Adresa: Brno 1234 / 25, 602 00 Brno", "Adresa: Brno 1234 / 25, 602 00\n"},
  };
  for (const std::uint32_t code : {1071u, 31u}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << code << ", " << c.what);
      TypedFlat flat;
      flat.SetMethodology(code);
      // On one deed in Veveří, as the program makes a new appraisal and the page chooses the place.
      flat.Identification().SetByte("LV mode", 0);
      flat.Identification().SetByte("Identifikace mode", 1);
      flat.Deed().SetString("PSC", "");
      for (TKXDataObject* place : {&flat.Identification(), &flat.Deed()}) {
        place->SetDword("KU", kVeveri);
        place->SetDword("KU code", kVeveri);
        place->SetString("Ulice", TypedText(c.street));
      }
      const std::string printed = flat.PrintedText();
      ASSERT_FALSE(printed.empty());
      EXPECT_NE(printed.find(c.printed), std::string::npos) << c.printed << "\n" << printed;
      EXPECT_EQ(printed.find(c.notPrinted), std::string::npos) << c.notPrinted << "\n" << printed;
    }
  }
}

// A deed read from the registry's extract in Plzeň and placed from the lexicon, as every import
// places it, gives the identification of the one deed its place: the postcode is printed, the
// area's where none was typed or one was typed for Brno, and the one typed while the place stays in
// Plzeň, after the street typed, which stays. The owner's postcode (33151) is only the owner's.
TEST(ShippedTemplateItemsPrintTest, TheImportedDeedsPostcodeIsPrintedUnlessOneWasTypedForItsMunicipality) {
  const struct {
    const char* what;
    std::uint32_t municipality;
    const char* typed;
    const char* printed;
  } cases[] = {
      {"nothing typed in Brno", 582786, "", "Adresa: Klatovská 1234 / 25, 30100 Plzeň"},
      {"typed in Brno", 582786, "602 00", "Adresa: Klatovská 1234 / 25, 30100 Plzeň"},
      {"typed in Plzeň", 554791, "301 00", "Adresa: Klatovská 1234 / 25, 301 00 Plzeň"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TypedFlat flat;
    flat.SetMethodology(1071);
    flat.review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv"));
    flat.Identification().SetByte("LV mode", 0);
    flat.Identification().SetByte("Identifikace mode", 1);
    flat.Identification().SetDword("Obec", c.municipality);
    flat.Identification().SetString("Ulice", TypedText("Klatovská"));
    flat.Identification().SetString("PSC", c.typed);
    // The deed as the reader receives it: no owner, no address of its own.
    TKXDataObject& deed = flat.Deed();
    deed.GetList("Vlastnici")->Clear(true);
    for (const char* item : {"Ulice", "Cislo orientacni", "PSC"}) deed.SetString(item, "");
    AnsiString message;
    ASSERT_TRUE(ParseLvXml(flat.Identification(), ReadFileBytes(TAXARO_FIXTURES_DIR "/cadastre/lv-plzen.xml"), deed,
                           message))
        << message;
    ASSERT_EQ(PlaceImportedLv(deed, &flat.review.Lexikon()), ImportedPlace::lexicon);
    TakeDeedPlace(flat.Identification(), deed);

    const std::string printed = flat.PrintedText();
    ASSERT_FALSE(printed.empty());
    EXPECT_NE(printed.find(c.printed), std::string::npos) << c.printed << "\n" << printed;
  }
}

}  // namespace
