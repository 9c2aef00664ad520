/*
 * Checks how restrictions are made, joined, copied and evaluated as chains, and how the static log
 * behaves that they write to. Calling a prototype such as maxLen makes a new link registered in
 * Restriction::garbage, and the | operator hangs the right chain on the end of the left one and
 * returns the left head. Evaluate on the head runs the links in order over one holder, and their
 * messages add up in the log. The fixture therefore resets the log around each test.
 */
#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Log.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace XSD;

namespace {

// Records the calls and answers as told.
class RecordingEvaluator : public AltRestrEvaluator {
 public:
  // The flags go to the base class, where they tell the facet when to ask this evaluator and what
  // to do with its answer. The counter shows whether it was asked at all.
  RecordingEvaluator(std::uint16_t flags, bool answer) : AltRestrEvaluator(flags), answer_(answer) {}
  bool Evaluate(BasicType&) override {
    ++calls;
    return answer_;
  }
  int calls = 0;

 private:
  bool answer_;
};

// Stops just at a null Next, so it would not return on a looped chain.
int ChainLength(const Restriction& head) {
  int links = 0;
  for (const Restriction* link = &head; link; link = link->Next()) ++links;
  return links;
}

}  // namespace

class XsdChain : public testing::Test {
 protected:
  void SetUp() override { Log::ReInit(); }
  void TearDown() override { Log::ReInit(); }
};

TEST_F(XsdChain, LogCombinesTextsAndKeepsTerminateUntilReInit) {
  Log::AppendMessage("a");
  Log::InsertMessage("b");
  EXPECT_STREQ(Log::GetMessage(), "ba");
  Log::_SetMessage("c", Log::Append);
  // A mode outside the enumeration replaces the text: "bac" becomes "d".
  Log::_SetMessage("d", static_cast<Log::Maintainance>(7));
  EXPECT_STREQ(Log::GetMessage(), "d");
  Log::SetMessage("e");
  // Inserting null leaves the text as it is.
  Log::InsertMessage(nullptr);
  EXPECT_STREQ(Log::GetMessage(), "e");
  Log::SetTerminate(true);
  // Clearing the message keeps the terminate flag; ReInit resets both.
  Log::ClearMessage();
  EXPECT_TRUE(Log::IsEmpty());
  EXPECT_TRUE(Log::IsTerminate());
  Log::AppendMessage("f");
  Log::ReInit();
  EXPECT_TRUE(Log::IsEmpty());
  EXPECT_FALSE(Log::IsTerminate());
}

TEST_F(XsdChain, EveryLinkRunsInOrderOnTheValueTheEarlierOnesLeft) {
  // The first fails and cuts the text, the second passes on the cut text, the third fails.
  Restriction& chain = maxLen(3) | maxTextLen(10) | minLen(5);
  BasicTypeEx<std::string> holder("abcdef");
  EXPECT_FALSE(chain.Evaluate(holder));
  EXPECT_EQ(holder.GetString(), "abc");
  // The two messages follow each other without a separator. The second quotes "abc", the text
  // minLen was given after the cut, and terminate comes from minLen, as maxLen does not set it.
  EXPECT_EQ(std::string(Log::GetMessage()),
            "Řetězec musí být pro odeslání zarovnán na délku 3 znaků.Zarovnaný řetězec=\"abc\""_cp +
                std::string("Řetězec musí mít minimální délku 5 znaků. Hodnota=\"abc\""_cp));
  EXPECT_TRUE(Log::IsTerminate());
  EXPECT_EQ(ChainLength(chain), 3);
}

TEST_F(XsdChain, AFailingFirstLinkLogsAloneWhenTheSecondPasses) {
  // length(2) would reject "abc" but is given "ab" and passes. The chain still answers false for
  // the first link.
  Restriction& chain = maxLen(2) | length(2);
  BasicTypeEx<std::string> holder("abc");
  EXPECT_FALSE(chain.Evaluate(holder));
  EXPECT_EQ(std::string(Log::GetMessage()),
            "Řetězec musí být pro odeslání zarovnán na délku 2 znaků.Zarovnaný řetězec=\"ab\""_cp);
  EXPECT_FALSE(Log::IsTerminate());
}

TEST_F(XsdChain, NoRestrictionPassesEverythingSilently) {
  ASSERT_EQ(pnoRestr, &noRestr);
  BasicTypeEx<std::string> text("anything at all");
  BasicTypeEx<double> number(-1e300);
  EXPECT_TRUE(noRestr.Evaluate(text));
  EXPECT_TRUE(noRestr.Evaluate(number));
  EXPECT_TRUE(Log::IsEmpty());
  // This object is shared, and joining changes the left operand in place, so a link hung on it
  // would apply wherever noRestr is used.
  EXPECT_EQ(noRestr.Next(), nullptr);
}

TEST_F(XsdChain, JoiningRefusesItselfAndAnyCycle) {
  Restriction& a = maxLen(5);
  EXPECT_EQ(&(a | a), &a);
  EXPECT_EQ(a.Next(), nullptr);

  Restriction& b = minLen(1);
  Restriction& c = length(3);
  // The result can be ignored, because a itself now leads to b and c.
  a | b | c;
  ASSERT_EQ(ChainLength(a), 3);
  // Each of these would close a loop that pushBack and Evaluate would walk for ever.
  c | a;
  b | a;
  // c is already the last link of a, so adding it at the end would make it follow itself.
  a | c;
  c.pushBack(&b);
  EXPECT_EQ(ChainLength(a), 3);
  EXPECT_EQ(c.Next(), nullptr);
  BasicTypeEx<std::string> holder("abc");
  EXPECT_TRUE(a.Evaluate(holder));
}

TEST_F(XsdChain, JoiningChangesTheLeftChainInPlaceAndSharesTheRight) {
  Restriction& shared = maxLen(4);
  Restriction& head = minLen(1);
  Restriction& joined = head | shared;
  EXPECT_EQ(&joined, &head);
  EXPECT_EQ(head.Next(), &shared);
  // Whatever follows the right operand comes with it.
  Restriction& tail = minLen(2);
  // Extending shared after the join lengthens head as well, since head points to the link and not
  // to a copy. Any chain ending in shared grows the same way.
  shared | tail;
  EXPECT_EQ(ChainLength(head), 3);
}

// If PosInt handed out one common chain, the maximum joined to first below would also limit second
// and pPosInt.
TEST_F(XsdChain, PositiveRangesAreNewChainsAtEveryCall) {
  ASSERT_NE(pPosInt, nullptr);
  ASSERT_NE(pPosLong, nullptr);
  Restriction& first = PosInt();
  Restriction& second = PosInt();
  EXPECT_NE(&first, &second);
  EXPECT_NE(&first, pPosInt);
  first | maxIncl(99999);
  EXPECT_EQ(ChainLength(first), 3);
  EXPECT_EQ(ChainLength(second), 2);
  EXPECT_EQ(ChainLength(*pPosInt), 2);

  // These casts are not checked at run time; the dynamic_cast lines confirm the class of each link
  // before its value is read.
  const auto& lower = static_cast<const ValuedRestrictionDouble&>(*pPosLong);
  const auto& upper = static_cast<const ValuedRestrictionDouble&>(*pPosLong->Next());
  EXPECT_NE(dynamic_cast<const TEMPMinIncl*>(&lower), nullptr);
  EXPECT_NE(dynamic_cast<const TEMPMaxIncl*>(&upper), nullptr);
  EXPECT_EQ(lower.value, 1.0);
  EXPECT_EQ(upper.value, 9223372036854775808.0);
  EXPECT_EQ(static_cast<const ValuedRestrictionDouble&>(*pPosInt->Next()).value, 2147483647.0);
}

// The links run as minimum 1, maximum 2147483647 and maximum 99999. 100000 meets the first two and
// is corrected by the last, so a single message is logged.
TEST_F(XsdChain, APositiveIntegerRangeWithATighterMaximumLogsOnlyTheFailingBound) {
  Restriction& chain = PosInt() | maxIncl(99999);
  BasicTypeEx<double> holder(100000);
  EXPECT_FALSE(chain.Evaluate(holder));
  EXPECT_STREQ(Log::GetMessage(), "Hodnota musí být pro odeslání upravena maximálně na 99999. Hodnota=100000"_cp);
  EXPECT_EQ(holder.GetDouble(), 99999);
  EXPECT_TRUE(Log::IsTerminate());
}

TEST_F(XsdChain, PrototypesMakeRegisteredCopiesOfTheirOwnClass) {
  // Links made earlier in the process may still be registered, so the test compares with the size
  // found here instead of a fixed number.
  const std::size_t before = Restriction::garbage.size();
  Restriction& made = tPattern("\\d+", nullptr, "vlastní"_cp);
  ASSERT_EQ(Restriction::garbage.size(), before + 1);
  EXPECT_EQ(Restriction::garbage.back(), &made);
  EXPECT_NE(dynamic_cast<TEMPPattern*>(&made), nullptr);
  EXPECT_STREQ(static_cast<SymbolicRestriction&>(made).Text(), "\\d+");
  EXPECT_EQ(made.Message(), "vlastní"_cp);
  // A call fills in a copy and leaves the prototype itself without a text or value.
  EXPECT_EQ(tPattern.Text(), nullptr);
  EXPECT_EQ(tEnum(nullptr).Text(), nullptr);
  EXPECT_EQ(maxLen.value, 0);
  EXPECT_EQ(minIncl.value, 0.0);

  // GetCopy copies one link, never the chain.
  Restriction& head = fracDigits(2) | totalDgts(15) | minIncl(0);
  // The caller owns the copy, hence the unique_ptr. It is of the class of the first link,
  // TEMPFracDigits, and has no successor although head has two.
  std::unique_ptr<Restriction> copy(head.GetCopy());
  EXPECT_NE(dynamic_cast<TEMPFracDigits*>(copy.get()), nullptr);
  EXPECT_EQ(static_cast<ValuedRestriction&>(*copy).value, 2);
  EXPECT_EQ(copy->Next(), nullptr);
}

TEST_F(XsdChain, CopyConstructorOwnsACopyOfTheWholeChain) {
  Restriction& source = maxLen(3) | minLen(2);
  // The copy is a plain Restriction, which cannot take over the test of maxLen, so both source
  // links are copied behind it: 1 + 2 = 3 links.
  auto copy = std::make_unique<Restriction>(source);
  EXPECT_EQ(ChainLength(*copy), 3);
  EXPECT_NE(copy->Next(), &source);
  BasicTypeEx<std::string> holder("abcd");
  EXPECT_FALSE(copy->Evaluate(holder));
  EXPECT_EQ(holder.GetString(), "abc");
  // Destroying the copy frees the links it owns. Had it shared them with source, counting source
  // afterwards would walk over freed objects.
  copy.reset();
  // The source chain is untouched by the copy's destruction.
  EXPECT_EQ(ChainLength(source), 2);
}

TEST_F(XsdChain, RestrictionsOwnMessageReplacesTheComposedOne) {
  // The second argument is the alternative evaluator, the third the message. That message takes
  // the place of the whole composed text, the quoted value included.
  Restriction& chain = minLen(3, nullptr, "vlastní zpráva"_cp);
  BasicTypeEx<std::string> holder("ab");
  EXPECT_FALSE(chain.Evaluate(holder));
  EXPECT_STREQ(Log::GetMessage(), "vlastní zpráva"_cp);
}

// The flags are bits and can be combined. An evaluator is asked when the facet fails, with
// AltCallOnValid also when it passes, and its answer becomes the result with AltReplace or
// AltReturnResult.
TEST_F(XsdChain, AlternativeEvaluatorFlagsSteerTheFacet) {
  {
    SCOPED_TRACE("replace: the evaluator's answer stands for the test");
    RecordingEvaluator evaluator(AltRestrEvaluator::AltReplace, true);
    BasicTypeEx<std::string> holder("abcdef");
    EXPECT_TRUE(maxLen(2, &evaluator).Evaluate(holder));
    EXPECT_EQ(holder.GetString(), "abcdef");
    EXPECT_EQ(evaluator.calls, 1);
  }
  {
    SCOPED_TRACE("data and log flags: no correction, no log, no terminate");
    RecordingEvaluator evaluator(AltRestrEvaluator::AltDataFlag | AltRestrEvaluator::AltLogFlag, true);
    BasicTypeEx<double> holder(500);
    // The evaluator answers true, but without AltReturnResult that does not count, and the failed
    // bound stands.
    EXPECT_FALSE(maxIncl(100, &evaluator).Evaluate(holder));
    EXPECT_EQ(holder.GetDouble(), 500);
    EXPECT_TRUE(Log::IsEmpty());
    EXPECT_FALSE(Log::IsTerminate());
    EXPECT_EQ(evaluator.calls, 1);
  }
  {
    SCOPED_TRACE("minimum length terminates even with the log blocked");
    RecordingEvaluator evaluator(AltRestrEvaluator::AltLogFlag, false);
    BasicTypeEx<std::string> holder("a");
    EXPECT_FALSE(minLen(3, &evaluator).Evaluate(holder));
    EXPECT_TRUE(Log::IsEmpty());
    EXPECT_TRUE(Log::IsTerminate());
    // The fixture resets the log just between tests, so the terminate flag would otherwise carry
    // over into the blocks below.
    Log::ReInit();
  }
  {
    SCOPED_TRACE("return result, on failure and on a valid value");
    RecordingEvaluator evaluator(AltRestrEvaluator::AltReturnResult | AltRestrEvaluator::AltCallOnValid, true);
    BasicTypeEx<std::string> failing("abc");
    // "abc" fails the length of 2 and the evaluator's true overrules that; further down "ab" has
    // the right length and the evaluator's false overrules it.
    EXPECT_TRUE(length(2, &evaluator).Evaluate(failing));
    RecordingEvaluator refusing(AltRestrEvaluator::AltReturnResult | AltRestrEvaluator::AltCallOnValid, false);
    BasicTypeEx<std::string> valid("ab");
    EXPECT_FALSE(length(2, &refusing).Evaluate(valid));
    EXPECT_EQ(refusing.calls, 1);
  }
  {
    SCOPED_TRACE("called on a valid value, its answer ignored");
    RecordingEvaluator evaluator(AltRestrEvaluator::AltCallOnValid, false);
    BasicTypeEx<std::string> valid("ab");
    EXPECT_TRUE(length(2, &evaluator).Evaluate(valid));
    EXPECT_EQ(evaluator.calls, 1);
  }
}

TEST_F(XsdChain, FramingTexts) {
  // This text ends in a line break, so whatever is put after it starts on a new line; the adjust
  // text has none.
  EXPECT_STREQ(RestrictionMismatchText(), "zadaná hodnota neodpovídá její specifikaci podle banky.\n"_cp);
  EXPECT_STREQ(RestrictionAdjustText(), "Pro odeslání prosím upravte tuto hodnotu."_cp);
}
