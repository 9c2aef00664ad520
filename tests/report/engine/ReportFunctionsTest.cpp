/*
 * Registers condition, loop and data functions with the report engine and checks that they are
 * found by name and work on its data stack. The first two tests only compare the addresses that
 * the Find methods return; the last one calls the functions on a stack with records. PushOwner
 * pushes the record that the shared pointer "owner" holds, so a test must set it first.
 */
#include "report/engine/reporter/KXReporter.h"

#include "ReportRecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

bool AlwaysTrue(const char*, TDataStack&, const char*) { return true; }
bool AlwaysFalse(const char*, TDataStack&, const char*) { return false; }
// True when the first argument names a value on the stack and the second is given.
bool HasValue(const char* argument, TDataStack& stack, const char* second) {
  std::uint8_t type = dtNone;
  return stack.FindData(argument, type) && second;
}

void* NoLoop(TForFceMode, TForItem&, const char*, std::uint8_t&, TDataStack&) { return nullptr; }

// The record that PushOwner pushes; a test sets it.
TKXDataObject* owner = nullptr;

// Pushes a record of its own: what the template reads next comes from it.
TKXDataObject* PushOwner(TDataStack& stack) {
  // Only the stack item is new; the record still belongs to the test.
  stack.Insert(new TDataStackItem(dsiDataObject, owner));
  return owner;
}
TKXDataObject* NoObject(TDataStack&) { return nullptr; }

TEST(ReportFunctions, FindsTheFirstRegistrationOfTheExactName) {
  TKXReporter reporter;
  reporter.InsertIfFce(AlwaysTrue, "JeVyplneno");
  reporter.InsertIfFce(AlwaysFalse, "JeVyplneno");
  reporter.InsertIfFce(HasValue, "Ma");
  // A registration without a name must do no harm and must not be found, not even by a null name.
  reporter.InsertIfFce(AlwaysFalse, nullptr);
  EXPECT_EQ(reporter.FindIfFce("JeVyplneno"), AlwaysTrue);
  EXPECT_EQ(reporter.FindIfFce("Ma"), HasValue);
  for (const char* other : {"jevyplneno", "JeVyplneno ", "Je", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(reporter.FindIfFce(other), nullptr) << (other ? other : "null");
  }
}

TEST(ReportFunctions, TheThreeKindsAreSeparateAndKeepCopiesOfTheirNames) {
  TKXReporter reporter;
  char name[] = "Objekty";
  reporter.InsertForFce(NoLoop, name);
  reporter.InsertFuncFce(PushOwner, "Vlastnik");
  reporter.InsertFuncFce(NoObject, name);
  // Overwrites the buffer with a name of the same length; the engine must still know the old one.
  std::strcpy(name, "Xxxxxxx");
  EXPECT_EQ(reporter.FindForFce("Objekty"), NoLoop);
  EXPECT_EQ(reporter.FindFuncFce("Objekty"), NoObject);
  EXPECT_EQ(reporter.FindForFce("Xxxxxxx"), nullptr);
  EXPECT_EQ(reporter.FindIfFce("Objekty"), nullptr);
  EXPECT_EQ(reporter.FindForFce("Vlastnik"), nullptr);
}

class ReportFunctionsOnStack : public testing::Test, protected ReportRecords {};

TEST_F(ReportFunctionsOnStack, FunctionsWorkOnTheEnginesStack) {
  TKXReporter reporter;
  auto pushed = Record("Vlastnik");
  owner = pushed.get();
  reporter.InsertIfFce(HasValue, "Ma");
  reporter.InsertFuncFce(PushOwner, "Vlastnik");
  auto report = Record("Zprava");
  reporter.InsertDataObj(report.get());
  TDataStack& stack = reporter.GetDataStack();
  EXPECT_TRUE(reporter.FindIfFce("Ma")("Nazev", stack, "x"));
  EXPECT_FALSE(reporter.FindIfFce("Ma")("Neni", stack, "x"));
  EXPECT_FALSE(reporter.FindIfFce("Ma")("Nazev", stack, nullptr));
  // The value comes from the record pushed last: Zprava now, Vlastnik once PushOwner has run.
  EXPECT_EQ(Lookup(stack, "Nazev"), "Zprava");
  EXPECT_EQ(reporter.FindFuncFce("Vlastnik")(stack), owner);
  EXPECT_EQ(Lookup(stack, "Nazev"), "Vlastnik");
  stack.PurgeDataStack(kPurgeReport);
  EXPECT_EQ(stack.GetCount(), 0u);
  // The record dies with this test, but the pointer outlives it.
  owner = nullptr;
}

}  // namespace
