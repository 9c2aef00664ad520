/*
 * Checks the stack on which a report looks up names and keeps track of its open loops, conditions
 * and includes. Lookups go from the newest entry to the oldest and stop at the first object that
 * knows the name, while purging removes entries from the newest end when a scope closes. The tests
 * push records or bare scope markers, then compare the answers or the remaining entries.
 */
#include "report/engine/stack/DataStack.h"

#include "ReportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DataStackLookup : public testing::Test, protected ReportRecords {
 protected:
  // The new entry is left to the stack, but the object stays with the test. Records local to a
  // test are destroyed before the fixture's stack, so the stack must not touch them when it is
  // destroyed.
  void Push(TKXDataObject* object) { stack.Insert(new TDataStackItem(dsiDataObject, object)); }
  void Open(DSITyp type) { stack.Insert(new TDataStackItem(type)); }

  // The kinds of the entries from the newest, as letters: D data, L loop, C condition, I include.
  std::string Kinds() const {
    std::string kinds;
    // The letter is picked by the numeric value of the type, so the string must keep the order of
    // the DSITyp values. Index 0 is the newest entry.
    for (std::size_t i = 0; i < stack.GetCount(); ++i) kinds += "DLCI"[stack.GetItem(i)->type];
    return kinds;
  }

  TDataStack stack;
};

TEST_F(DataStackLookup, TheNewestObjectThatKnowsTheNameAnswers) {
  auto older = Record("Starsi");
  auto newer = NameOnly("Novejsi");
  older->SetDword("Cislo", 7);
  Push(older.get());
  Push(newer.get());
  EXPECT_EQ(Lookup(stack, "Nazev"), "Novejsi");
  // Condition and include entries are passed over; objects that lack the name let the older one answer.
  Open(dsiCondition);
  Open(dsiInclude);
  // A record without class knows no name.
  auto empty = std::make_unique<TKXDataClassObject>();
  Push(empty.get());
  EXPECT_EQ(Lookup(stack, "Nazev"), "Novejsi");
  EXPECT_EQ(Lookup(stack, "Cislo"), "7");
}

TEST_F(DataStackLookup, RequestedTypeReachesTheRecordsAndTheAnswerCarriesTheItemsType) {
  auto record = Record("Dum");
  Push(record.get());
  // The type is both request and answer: a call overwrites it with the found item's type, or with
  // dtNone on failure. It is therefore set again before each call that asks for a string.
  std::uint8_t type = dtNone;
  EXPECT_NE(stack.FindData("Polozky", type), nullptr);
  EXPECT_EQ(type, dtList);
  type = dtString;
  EXPECT_NE(stack.FindData("Nazev", type), nullptr);
  EXPECT_EQ(type, dtString);
  type = dtString;
  EXPECT_EQ(stack.FindData("Neni", type), nullptr);
  EXPECT_EQ(type, dtNone);
  type = dtString;
  EXPECT_EQ(stack.FindData(nullptr, type), nullptr);
  EXPECT_EQ(type, dtNone);
}

TEST_F(DataStackLookup, TrueAndFalseAreBoolsUnlessAnObjectHasThatName) {
  EXPECT_EQ(Lookup(stack, "true"), "true");
  EXPECT_EQ(Lookup(stack, "false"), "false");
  EXPECT_EQ(Lookup(stack, "TRUE"), "-");
  DataItem rows[] = {Row("true", dtString), {}};
  TKXDataClass named{"DC_T_REPORT_TRUE", 1, rows, 0, nullptr, nullptr, true};
  TKXDataClassObject record(&named);
  record.SetString("true", TKXString("ano"));
  Push(&record);
  // The objects are asked before the built-in words, so the record's text wins for "true". It has
  // no item "false", and that word remains a bool.
  EXPECT_EQ(Lookup(stack, "true"), "ano");
  EXPECT_EQ(Lookup(stack, "false"), "false");
}

TEST_F(DataStackLookup, FindLastGivesTheNewestEntryOfTheKind) {
  Open(dsiLoop);
  TDataStackItem* outer = stack.GetItem(0);
  Open(dsiCondition);
  Open(dsiLoop);
  TDataStackItem* inner = stack.GetItem(0);
  auto record = Record("x");
  Push(record.get());
  EXPECT_EQ(stack.FindLast(dsiLoop), inner);
  EXPECT_EQ(stack.FindLast(dsiCondition), stack.GetItem(2));
  EXPECT_EQ(stack.FindLast(dsiInclude), nullptr);
  // This removes the record and the inner loop. The condition is now the newest entry, and the
  // search passes over it to the outer loop.
  stack.PurgeDataStack(kPurgeLoop);
  EXPECT_EQ(stack.FindLast(dsiLoop), outer);
}

struct PurgeCase {
  const char* before;  // entries from the newest, as Kinds() writes them
  std::uint8_t scope;
  const char* after;
};

class DataStackPurge : public DataStackLookup, public testing::WithParamInterface<PurgeCase> {};

// Data objects at the newest end always go. The first other entry goes only if it matches the
// scope: "DDLCD" becomes "CD" for kPurgeLoop but "LCD" for kPurgeCondition. kPurgeRepeat keeps the
// loop entry, so the loop can continue.
TEST_P(DataStackPurge, EndsTheScopeAtTheFirstEntryThatIsNoDataObject) {
  const PurgeCase& c = GetParam();
  const std::string before = c.before;
  // The text lists the newest entry first, so it is pushed from its end.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    Open(*it == 'D' ? dsiDataObject : *it == 'L' ? dsiLoop : *it == 'C' ? dsiCondition : dsiInclude);
  }
  ASSERT_EQ(Kinds(), before);
  stack.PurgeDataStack(c.scope);
  EXPECT_EQ(Kinds(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Scopes, DataStackPurge,
                         testing::Values(PurgeCase{"DDCLD", kPurgeCondition, "LD"},
                                         PurgeCase{"DCDLD", kPurgeCondition, "DLD"},
                                         PurgeCase{"DDLCD", kPurgeRepeat, "LCD"},
                                         PurgeCase{"DDLCD", kPurgeCondition, "LCD"},
                                         PurgeCase{"DDLCD", kPurgeLoop, "CD"},
                                         PurgeCase{"LD", kPurgeInclude, "LD"},
                                         PurgeCase{"DIDD", kPurgeInclude, "DD"},
                                         PurgeCase{"ICD", kPurgeReport, "CD"},
                                         PurgeCase{"DDD", kPurgeReport, ""},
                                         PurgeCase{"", kPurgeLoop, ""}));

TEST_F(DataStackLookup, ClearRemovesEveryEntryAndLeavesThePushedObjectsAlive) {
  auto record = Record("Zustava");
  Push(record.get());
  Open(dsiLoop);
  Open(dsiCondition);
  stack.ClearDataStack();
  EXPECT_EQ(stack.GetCount(), 0u);
  EXPECT_EQ(stack.GetItem(0), nullptr);
  EXPECT_EQ(Lookup(stack, "Nazev"), "-");
  EXPECT_EQ(record->GetString("Nazev"), "Zustava");
}

TEST_F(DataStackLookup, AnsweredValuesShareOneBufferThatTheNextLookupOverwrites) {
  std::uint8_t type = dtNone;
  const void* first = stack.FindData("true", type);
  // The second answer replaces the first in place, so a caller that needs a value for longer must
  // copy it before the next lookup.
  const void* second = stack.FindData("false", type);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(*static_cast<const bool*>(first));
}

}  // namespace
