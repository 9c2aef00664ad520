/*
 * Checks how a loop steps through a list and answers names while its body runs. The fixture puts
 * one report record at the bottom of the stack; RunLoop adds the loop on top, and the body looks
 * names up through the same stack. The current element answers before older entries, and the
 * special names describe the innermost loop. Some tests call the loop function directly, or supply
 * their own, to check the start, lookup and next steps.
 */
#include "report/engine/stack/DefaultLoop.h"

#include "ReportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DefaultLoop : public testing::Test, protected ReportRecords {
 protected:
  void SetUp() override { stack.Insert(new TDataStackItem(dsiDataObject, report.get())); }

  // Runs "for counter in list" and gathers what each repetition reads of the names.
  std::vector<std::string> Repetitions(const char* list, const std::vector<const char*>& names,
                                       const char* counter = "i") {
    // The body runs once per repetition and adds one line, so the size of the result is also the
    // number of repetitions. Values are joined by spaces in the order of the names.
    std::vector<std::string> seen;
    RunLoop(stack, counter, list, [&] {
      std::string line;
      for (const char* name : names) line += (line.empty() ? "" : " ") + Lookup(stack, name);
      seen.push_back(line);
    });
    return seen;
  }

  std::unique_ptr<TKXDataClassObject> report = Record("Zprava");
  TDataStack stack;
};

// INDEX counts from 0 and the named counter from 1, so the last of three repetitions reads 2 and
// 3.
TEST_F(DefaultLoop, LoopSpecialsFollowTheRepetitions) {
  AddItems(*report, {"a", "b", "c"});
  EXPECT_EQ(Repetitions("Polozky", {"IS_FIRST", "IS_LAST", "IS_ONLY_ONE", "IS_MORE_THAN_ONE", "COUNT", "INDEX", "i"}),
            (std::vector<std::string>{"true false false true 3 0 1", "false false false true 3 1 2",
                                      "false true false true 3 2 3"}));
}

TEST_F(DefaultLoop, AOneElementLoopIsFirstLastAndOnlyOne) {
  AddItems(*report, {"a"});
  EXPECT_EQ(Repetitions("Polozky", {"IS_FIRST", "IS_LAST", "IS_ONLY_ONE", "IS_MORE_THAN_ONE", "COUNT", "cislo"},
                        "cislo"),
            (std::vector<std::string>{"true true true false 1 1"}));
}

TEST_F(DefaultLoop, TheCurrentElementHidesWhatWasPushedBeforeTheLoop) {
  AddItems(*report, {"prvni", "druhy"});
  report->SetDword("Cislo", 12);
  // Elements' own "Cislo" is the empty value; the loop answers it rather than the report's 12.
  EXPECT_EQ(Repetitions("Polozky", {"Nazev", "Cislo"}),
            (std::vector<std::string>{"prvni 4294967295", "druhy 4294967295"}));
  // Once the loop has ended, its element and specials are gone: the report answers "Nazev" again
  // and IS_FIRST is unknown.
  EXPECT_EQ(Lookup(stack, "Nazev"), "Zprava");
  EXPECT_EQ(Lookup(stack, "IS_FIRST"), "-");
}

TEST_F(DefaultLoop, AnObjectPushedInsideTheBodyHidesTheLoopUntilTheNextRepetition) {
  AddItems(*report, {"a", "b"});
  auto pushed = Record("vlozeny");
  std::vector<std::string> seen;
  RunLoop(stack, "i", "Polozky", [&] {
    seen.push_back(Lookup(stack, "Nazev") + " " + Lookup(stack, "i"));
    // The record has a "Nazev" but no "i", so it hides the element's name while the counter still
    // comes from the loop. The body never removes it; the step to the next repetition does, and at
    // the end only the report is left.
    stack.Insert(new TDataStackItem(dsiDataObject, pushed.get()));
    seen.push_back(Lookup(stack, "Nazev") + " " + Lookup(stack, "i"));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a 1", "vlozeny 1", "b 2", "vlozeny 2"}));
  EXPECT_EQ(stack.GetCount(), 1u);
}

TEST_F(DefaultLoop, NestedLoopsAnswerTheInnerSpecialsAndTheOuterCounter) {
  AddItems(*report, {"a", "b"});
  for (std::uint16_t i = 0; i < 2; ++i) {
    AddItems(*static_cast<TKXDataObject*>(report->GetList("Polozky")->GetItem(i)), {"x", "y", "z"});
  }
  std::vector<std::string> seen;
  RunLoop(stack, "i", "Polozky", [&] {
    const std::string outer = Lookup(stack, "Nazev");
    // The same list name now means the children of the current outer element, because that element
    // hides the report. COUNT is therefore 3, not 2, while "i" is unknown to the inner loop and is
    // answered by the outer one.
    RunLoop(stack, "j", "Polozky", [&] {
      seen.push_back(outer + Lookup(stack, "Nazev") + " " + Lookup(stack, "i") + "." + Lookup(stack, "j") + " " +
                     Lookup(stack, "COUNT"));
    });
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"ax 1.1 3", "ay 1.2 3", "az 1.3 3", "bx 2.1 3", "by 2.2 3",
                                            "bz 2.3 3"}));
}

TEST_F(DefaultLoop, NoRepetitionWithoutAList) {
  // An empty list, a name nothing knows, a text, a number, no name.
  EXPECT_NE(report->GetList("Polozky"), nullptr);
  for (const char* argument : {"Polozky", "Neni", "Nazev", "Cislo", static_cast<const char*>(nullptr)}) {
    TForItem item;
    item.argument = argument;
    // A value other than zero shows that a failed start resets the index and does not just leave
    // it alone.
    item.index = 5;
    std::uint8_t type = dtNone;
    EXPECT_EQ(DefaultForFce(fmStart, item, nullptr, type, stack), nullptr) << (argument ? argument : "null");
    EXPECT_EQ(item.count, 0u);
    EXPECT_EQ(item.index, 0);
  }
}

TEST_F(DefaultLoop, LoopsOverABundleAndStopsAtItsEnd) {
  AddItems(*report, {"m0", "m1"}, "Svazek");
  TForItem item;
  item.argument = "Svazek";
  std::uint8_t type = dtNone;
  // The item is not on the stack here; the test drives it by hand. fmStart sets the count and
  // returns the first element, and each fmNext moves the index on. After the second element the
  // index is 2, equal to the count, and the result is null.
  auto* first = static_cast<TKXDataObject*>(DefaultForFce(fmStart, item, nullptr, type, stack));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetString("Nazev"), "m0");
  EXPECT_EQ(item.count, 2u);
  auto* second = static_cast<TKXDataObject*>(DefaultForFce(fmNext, item, nullptr, type, stack));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetString("Nazev"), "m1");
  EXPECT_EQ(DefaultForFce(fmNext, item, nullptr, type, stack), nullptr);
  EXPECT_EQ(item.index, 2);
}

// A registered loop over the numbers 1 to the spare word, whose elements are no records: it
// answers "Cislo" itself and leaves the specials to the default loop.
void* CountingLoop(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  switch (mode) {
    case fmStart:
      item.index = 0;
      item.count = 3;
      return nullptr;
    case fmLookup:
      if (std::string(name) != "Cislo") return nullptr;
      type = dtDword;
      return stack.AnswerDword(std::uint32_t(10 * (item.index + 1)));
    case fmNext:
      ++item.index;
      return nullptr;
  }
  return nullptr;
}

TEST_F(DefaultLoop, ARegisteredLoopAnswersFirstAndTheSpecialsStillWork) {
  std::vector<std::string> seen;
  // The list name is arbitrary, since CountingLoop never reads the argument. "Nazev" is known
  // neither to it nor to the specials, so the report answers.
  const int runs = RunLoop(stack, "k", "cokoli", [&] {
    seen.push_back(Lookup(stack, "Cislo") + " " + Lookup(stack, "k") + " " + Lookup(stack, "IS_LAST") + " " +
                   Lookup(stack, "Nazev"));
  }, CountingLoop);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"10 1 false Zprava", "20 2 false Zprava", "30 3 true Zprava"}));
}

TEST_F(DefaultLoop, ALoopEntryWithoutFunctionRunsTheDefaultLoop) {
  AddItems(*report, {"a", "b"});
  std::vector<std::string> seen;
  RunLoop(stack, "i", "Polozky", [&] {
    // The function is cleared while the loop is already running, so the lookups that follow, and
    // the step to "b", have to manage without it.
    stack.FindLast(dsiLoop)->forFce = nullptr;
    seen.push_back(Lookup(stack, "INDEX") + Lookup(stack, "Nazev"));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0a", "1b"}));
}

}  // namespace
