/*
 * Tests the report functions that choose which object, method, result or template the commands
 * after them read. Most tests write a small report body from commands, run it through the
 * fixture's Report and compare the printed text. The others put records on a data stack by hand
 * and call the functions directly, which lets them compare the returned pointers. The present or
 * future state set by one command affects the look-ups that follow it in the same report.
 */
#include "report/functions/MethodRecords.h"
#include "report/functions/ObjectRecords.h"
#include "report/functions/ReportState.h"

#include "ReportFunctionsFixture.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "report/functions/ReportPrepClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shortens the fixture's helper, because the bodies below are long chains of commands.
std::string StateCommand(const std::string& command) { return HiddenCommand(command); }

class ReportState : public ReportFunctionsFixture {};

// The state switch decides which bundle the look-ups read; the next report starts present
// whatever the last one left.
TEST_F(ReportState, FutureStateReadsTheFutureObjectsAndEveryReportStartsPresent) {
  // The two houses differ in name and in the last argument, which puts the second among the future
  // objects, so the printed name tells which bundle was read.
  Add(methodology.buildings, "Dům");
  Add(methodology.buildings, "Nový dům", true);
  // After SetFuture the plain look-up gives the future house, while the variants ending in P and F
  // name their bundle themselves and ignore the state.
  const std::string body = StateCommand("func(SetFuture)") + StateCommand("func(VecnaObjectData)") + StateCommand("[Name]") + "|" +
                           StateCommand("func(VecnaObjectDataP)") + StateCommand("[Name]") + "|" + StateCommand("func(VecnaObjectDataF)") + StateCommand("[Name]");
  EXPECT_EQ(Report(body), "Nový dům|Dům|Nový dům");
  // The report before this one ended in the future state. This one never sets a state and still
  // prints P and the present house.
  EXPECT_EQ(Report(StateCommand("if(IsFuture(x))") + "F" + StateCommand("else") + "P" + StateCommand("endif") + StateCommand("func(VecnaObjectData)") +
                   StateCommand("[Name]")),
            "PDům");
  // Two ways back to the present inside one report: ResetPlugins gives the first P, SetPresent the
  // second.
  EXPECT_EQ(Report(StateCommand("func(SetFuture)") + StateCommand("func(ResetPlugins)") + StateCommand("if(IsPresent(x))") + "P" + StateCommand("endif") +
                   StateCommand("func(SetFuture)") + StateCommand("func(SetPresent)") + StateCommand("if(IsPresent(x))") + "P" + StateCommand("endif")),
            "PP");
}

// Only the first object of a kind is looked at: it must be used, active and have a method.
TEST_F(ReportState, PresenceLooksAtTheFirstObjectOfTheKindOnly) {
  // Prints one character for each kind, in the order comparison, land, building, with a dash for a
  // kind that is not present.
  const std::string body = StateCommand("if(IsPorovPresent(x))") + "P" + StateCommand("else") + "-" + StateCommand("endif") +
                           StateCommand("if(IsPozemekPresent(x))") + "L" + StateCommand("else") + "-" + StateCommand("endif") +
                           StateCommand("if(IsVecnaPresent(x))") + "V" + StateCommand("else") + "-" + StateCommand("endif");
  EXPECT_EQ(Report(body), "---");
  // Each kind gets its own situation. The first comparison object is unused, and the good one
  // behind it doesn't help; the land has lost its methods; only the house passes, hence "--V".
  Add(methodology.comparison, "Nepoužité")->GetData().SetBool("Is used", false);
  Add(methodology.comparison, "Použité");
  Add(methodology.land, "Zahrada")->Methods().Clear(true);
  Add(methodology.buildings, "Dům");
  EXPECT_EQ(Report(body), "--V");
  // With no land method there is no record to read and the brackets stay empty, while the house's
  // method has a price that prints as 0.
  EXPECT_EQ(Report(StateCommand("func(FirstPozemekData)") + "[" + StateCommand("[Cena]") + "]" + StateCommand("func(FirstVecnaData)") + "[" +
                   StateCommand("[Cena|0]") + "]"),
            "[][0]");
}

// The land method's result is pushed only once it has been computed.
TEST_F(ReportState, FirstMethodsPushTheirInputsAndComputedResults) {
  TKXObject* house = Add(methodology.buildings, "Dům");
  house->GetMethod(0)->GetData().SetDouble("Cena", 1200);
  TKXObject* land = Add(methodology.land, "Zahrada");
  land->GetMethod(0)->GetData().SetDouble("Cena", 300);
  TDataStack stack;
  stack.Insert(new TDataStackItem(dsiDataObject, &context));
  // Pointers are compared, not values: the functions must hand out the method's own records, not
  // copies of them.
  EXPECT_EQ(FirstVecnaData(stack), &house->GetMethod(0)->GetData());
  EXPECT_EQ(FirstVecnaOutputP(stack), &house->GetMethod(0)->GetResultData());
  // Only a present house was added, so the look-up among the future objects finds nothing.
  EXPECT_EQ(FirstVecnaDataF(stack), nullptr);
  EXPECT_EQ(FirstPozemekOutput(stack), nullptr);
  // The same call gives null before this line and the result record after it; nothing else changes
  // in between.
  land->GetMethod(0)->Compute(nullptr);
  EXPECT_EQ(FirstPozemekOutput(stack), &land->GetMethod(0)->GetResultData());
  EXPECT_EQ(FirstVynosData(stack), nullptr);
}

TEST_F(ReportState, UnitListsAndSectionKinds) {
  const std::string units = StateCommand("if(IsAnyJednotka(x))") + "J" + StateCommand("else") + "-" + StateCommand("endif");
  EXPECT_EQ(Report(units), "-");
  Add(yieldSection, "Byty");
  // The loop visits all sections, yet V is printed once, so exactly one of them counts as a yield
  // section.
  EXPECT_EQ(Report(StateCommand("for(S,SECTION,x)") + StateCommand("if(IsVynosSection(x))") + "V" + StateCommand("endif") + StateCommand("endfor")), "V");
  // Outside a SECTION loop there is no current section, and the condition is then false rather
  // than an error.
  EXPECT_EQ(Report(StateCommand("if(IsVynosSection(x))") + "V" + StateCommand("else") + "-" + StateCommand("endif")), "-");
}

// Each method of each object prints through its result and the template its variant names.
TEST_F(ReportState, MethodsPrintThroughTheirResultsAndTheirVariantsTemplates) {
  // The two methods of one house get different prices and their templates different prefixes, so a
  // method paired with the wrong template or result would show in the text: 1500 must come out
  // behind V= and 700 behind Y=.
  TKXObject* house = Add(methodology.buildings, "Dům");
  house->GetMethod(0)->GetData().SetDouble("Cena", 1500);
  house->GetMethod(1)->GetData().SetDouble("Cena", 700);
  // Template names are kept in code page 1250, so the key must be converted by _cp to match the
  // name held by the variant.
  templates["Věcná hodnota"_cp] = "{\\rtf1\\ansi\\pard\\plain V=" + StateCommand("[Hodnota|0]") + StateCommand("endtemplate") + "\\par}";
  templates["Výnosová hodnota"_cp] = "{\\rtf1\\ansi\\pard\\plain Y=" + StateCommand("[Hodnota|0]") + StateCommand("endtemplate") + "\\par}";
  const std::string body = StateCommand("for(S,SECTION,x)") + StateCommand("for(O,OBJECT,x)") + StateCommand("for(M,METHOD,x)") +
                           StateCommand("func(PrepareData)") + StateCommand("func(InitTemplate)") + StateCommand("include([template])") + ";" +
                           StateCommand("endfor") + StateCommand("endfor") + StateCommand("endfor");
  EXPECT_EQ(Report(body), "V=1 500\nY=700");
  // Without the loops there is no current method, so no template name is pushed and the brackets
  // stay empty.
  EXPECT_EQ(Report(StateCommand("func(PrepareData)") + StateCommand("func(InitTemplate)") + "[" + StateCommand("[template]") + "]"), "[]");
}

// A small record class made only for these tests, carrying a method and a section as the loops of
// a report would offer them. The class and its rows are global because records refer to them while
// they live.
TKXDataClass kindRecordClass;
DataItem kindRecordItems[] = {
    kxrows::RunTime("Method", dtBasic),
    kxrows::RunTime("Section", dtPointer),
    kxrows::EndOfTable(),
};

// Called by both tests that use the class, so each can run alone; in a full run the same object is
// declared again.
void DeclareKindRecordClass() {
  kindRecordClass.Declare("DC_T_METHOD_AND_SECTION", 0, kindRecordItems, 0, nullptr, nullptr, true);
}

// In the building section the variant's first id chooses between the two templates of the
// cost method; other structures and accessories always take the simple one.
TEST_F(ReportState, TemplateChosenBySectionAndVariant) {
  DeclareKindRecordClass();
  // The variants differ in their first id, 2 against 5, and in their template name. "Jiná hodnota"
  // may therefore appear only where the variant's own name is used.
  auto* simple = new TKXMVariant("KOS", 2, 1, "S", "", "Věcná hodnota"_cp, 0, &reviewtest::DC_TEST_VECNA,
                                 &reviewtest::DC_TEST_VYSLEDEK, nullptr, nullptr, nullptr, true);
  auto* full = new TKXMVariant("KOM", 5, 1, "M", "", "Jiná hodnota"_cp, 0, &reviewtest::DC_TEST_VECNA,
                               &reviewtest::DC_TEST_VYSLEDEK, nullptr, nullptr, nullptr, true);
  auto* accessories = new TKXMSection("PrislusenstviAll", "SG_PRISLUSENSTVI", "Příslušenství"_cp, "");
  struct Case {
    TKXMVariant* variant;
    TKXMSection* section;
    const char* expected;
  };
  // The same variant 5 gives KOM among the buildings, KOS among accessories and other structures,
  // and its own template in the yield section. Without a section nothing is pushed.
  const Case cases[] = {
      {simple, methodology.buildings, "Věcná hodnota KOS"},  {full, methodology.buildings, "Věcná hodnota KOM"},
      {full, accessories, "Věcná hodnota KOS"},              {full, otherSection, "Věcná hodnota KOS"},
      {full, yieldSection, "Jiná hodnota"},                  {simple, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The order of the declarations matters: locals are destroyed in reverse, so the stack goes
    // before the record it points to, and the record before its method.
    TKXMethod method;
    method.SetVariant(c.variant);
    TKXDataClassObject record(&kindRecordClass);
    record.SetBasic("Method", &method);
    record.SetPointer("Section", c.section);
    TDataStack stack;
    stack.Insert(new TDataStackItem(dsiDataObject, &record));
    TKXDataObject* pushed = InitTemplateKom(stack);
    if (!c.expected) {
      EXPECT_EQ(pushed, nullptr);
      continue;
    }
    // The function fills the one shared record, so the text has to be checked before the next case
    // overwrites it.
    ASSERT_EQ(pushed, ReportPrepStatics().templateName);
    EXPECT_EQ(cp1250::ToUtf8(std::string(pushed->GetString("template"))), c.expected) << c.variant->code;
  }
  // With an empty stack there is no method to find, and the functions answer with null.
  TDataStack empty;
  EXPECT_EQ(InitTemplateKom(empty), nullptr);
  EXPECT_EQ(OpotrebeniFce1(empty), nullptr);
  EXPECT_EQ(TrhKorekceFce(empty), nullptr);
}

TEST_F(ReportState, SharedTitlePageAndRecordsOwnedByTheReport) {
  EXPECT_EQ(Report(StateCommand("func(TitulniStranaFce)") + "[" + StateCommand("[Zákon]"_cp) + "]" + StateCommand("func(HBSupervizeFce)") + "."),
            "[].");
  // A record that a data function makes lives until the report ends.
  review.GetRootData().SetDword("Titulni strana.Metodika", 1051);
  // The count is taken before the report. BaseInit runs twice in it, and an equal count afterwards
  // shows that both flag records were released.
  const std::uint32_t flagRecords = DC_INIT_V.GetObjectCount();
  EXPECT_EQ(Report(StateCommand("func(BaseInit)") + StateCommand("func(BaseInit)") + StateCommand("if(IsCRED)") + "CRED" +
                   StateCommand("endif")),
            "CRED");
  EXPECT_EQ(DC_INIT_V.GetObjectCount(), flagRecords);
  TDataStack stack;
  stack.Insert(new TDataStackItem(dsiDataObject, &context));
  TKXMethod* method = Add(methodology.buildings, "Dům")->GetMethod(0);
  DeclareKindRecordClass();
  TKXDataClassObject record(&kindRecordClass);
  record.SetBasic("Method", method);
  stack.Insert(new TDataStackItem(dsiDataObject, &record));
  TKXDataObject* depreciation = OpotrebeniFce1(stack);
  ASSERT_NE(depreciation, nullptr);
  EXPECT_STREQ(static_cast<TKXDataClassObject*>(depreciation)->GetDataClass()->GetName(), "DC_OPOTREBENI_ITEM_V");
  // Here the stack was declared before the record and would outlive it, so its items are removed
  // while the record still exists.
  stack.ClearDataStack();
}

}  // namespace
