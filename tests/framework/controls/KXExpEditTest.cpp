/*
 * Covers an edit that keeps an expression and shows its value in a label beside it.
 * FormatExpressionResult is tested first on its own, as it puts the evaluated number into a
 * template. The form tests then follow the text from the inner edit to the label on each change,
 * and into the record and OnChangeData when it is stored. The expression itself is stored, not its
 * value.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/edits/KXExpressionResult.h"
#include "framework/controls/labels/KXLabel.h"
#include "platform/rtl/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ResultCase {
  const char* expression;
  const char* resultTemplate;
  int decimals;
  const char* shown;
};

TEST(FormatExpressionResultTest, TheValueStandsInPlaceOfThePercentRoundedHalfUp) {
  const ResultCase cases[] = {
      {"10/3", "Plocha % m2", 2, "Plocha 3.33 m2"},
      {"2,5", "%", 0, "3"},
      {"-2,5", "%", 0, "-2"},
      {"1+1", "= % (100%)", 1, "= 2.0 (100%)"},
      {"10/", "Plocha % m2", 2, "Plocha ??? m2"},
      {"", "Plocha % m2", 2, "Plocha ??? m2"},
      {"2*3", "bez procenta", 2, ""},
      {"2*3", "", 2, ""},
      {"1000000*1000", "%", 2, "1000000000.00"},
  };
  for (const ResultCase& c : cases) {
    EXPECT_EQ(AnsiString(FormatExpressionResult(c.expression, c.resultTemplate, c.decimals)), AnsiString(c.shown))
        << c.expression << " " << c.resultTemplate;
  }
  EXPECT_TRUE(FormatExpressionResult("1", nullptr, 2).IsEmpty());
}

TEST(FormatExpressionResultTest, TheValueHasAPointWhateverTheProgramsDecimalSeparator) {
  // FormatSettings is global, so it is put back at the end for the tests that follow. The expected
  // texts are the same under both settings; 7/8 is 0.875 and shows as 0.88.
  const TFormatSettings saved = FormatSettings;
  for (const TFormatSettings& settings : {TFormatSettings::Invariant(), TFormatSettings::Czech()}) {
    FormatSettings = settings;
    EXPECT_EQ(AnsiString(FormatExpressionResult("57/2", "= %", 2)), "= 28.50");
    EXPECT_EQ(AnsiString(FormatExpressionResult("7/8", "= % m", 2)), "= 0.88 m");
    EXPECT_EQ(AnsiString(FormatExpressionResult("7", "[%]", 1)), "[7.0]");
  }
  FormatSettings = saved;
}

// The bound control consists of an inner edit and a result label, reached through Edit() and
// ResultLabel(). The second control has no Reference: it takes the focus and serves as the unbound
// case.
class ExpEditForm : public EditFixture {
 public:
  ExpEditForm() {
    exp = new TKXExpEdit(form);
    exp->Reference = "Vyraz";
    exp->ResultText = "= % m2";
    exp->DecimalPlaces = 2;
    exp->setGeometry(10, 10, 241, 22);
    next = new TKXExpEdit(form);
    next->setGeometry(10, 50, 241, 22);
    exp->OnChangeData = [this](TKXExpEdit*, double value, bool fromLoaded) {
      if (!fromLoaded) changes.push_back(value);
    };
  }
  AnsiString Label() const { return exp->ResultLabel()->GetText(); }
  AnsiString Stored() { return AnsiString(record.GetExpression("Vyraz")); }

  TKXExpEdit* exp;
  TKXExpEdit* next;
  std::vector<double> changes;
};

TEST(KXExpEditTest, TypingShowsTheResultAndLeavingStoresTheExpression) {
  ExpEditForm f;
  f.record.SetExpression("Vyraz", TKXExpression("2*3"));
  f.Show();
  EXPECT_EQ(f.exp->Edit()->GetText(), "2*3");
  EXPECT_EQ(f.Label(), "= 6.00 m2");
  f.exp->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.exp->Edit()->GetMStatus(), stEdited) << "the box is edited as soon as it has the focus";
  // Unlike in the number box, the typed characters are added behind the existing text, so "2*3"
  // becomes "2*3+10/".
  QTest::keyClicks(f.exp->Edit()->Window(), "+10/");
  EXPECT_EQ(f.exp->Edit()->GetText(), "2*3+10/");
  EXPECT_EQ(f.Label(), "= ??? m2") << "an incomplete expression shows no value while typing";
  QTest::keyClicks(f.exp->Edit()->Window(), "3");
  // 6 + 3.333 shown with two decimals. Nothing has been stored yet; that happens when the focus
  // leaves below.
  EXPECT_EQ(f.Label(), "= 9.33 m2");
  f.next->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.Stored(), "2*3+10/3");
  ASSERT_EQ(f.changes.size(), 1u);
  // The handler receives the unrounded value; DecimalPlaces affects only the label.
  EXPECT_NEAR(f.changes[0], 9.3333333, 1e-6);
}

TEST(KXExpEditTest, AnExpressionThatDoesNotEvaluateIsRefusedWithThePositionOfTheError) {
  ExpEditForm f;
  f.record.SetExpression("Vyraz", TKXExpression("5"));
  f.Show();
  f.exp->Edit()->SetText("12+x");
  EXPECT_FALSE(f.exp->SetData(nullptr, setStore));
  ASSERT_EQ(f.messages.Shown().size(), 1u);
  const AnsiString& text = f.messages.Shown()[0].text;
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(text.rfind("Zapsaný údaj není platné číslo\n - "_cp, 0), 0u);
  // Positions count from one: in "12+x" the x is the fourth character.
  EXPECT_NE(text.find(" na pozici 4."), AnsiString::npos) << text;
  EXPECT_EQ(f.exp->Edit()->GetText(), "12+x");
  EXPECT_EQ(f.Stored(), "5");
  EXPECT_TRUE(f.changes.empty());

  f.exp->Edit()->SetText("");
  EXPECT_TRUE(f.exp->SetData(nullptr, setStore)) << "an empty expression is stored";
  EXPECT_EQ(f.Stored(), "");
  EXPECT_EQ(f.Label(), "= ??? m2");
  ASSERT_EQ(f.changes.size(), 1u);
  EXPECT_TRUE(std::isnan(f.changes[0]));
}

TEST(KXExpEditTest, ATemplateWithoutPercentLeavesTheLabelAndTheEditWidthSplitsTheControl) {
  ExpEditForm f;
  f.exp->ResultText = "bez hodnoty";
  f.exp->ResultLabel()->SetText("původní popis"_cp);
  f.Show();
  f.exp->Edit()->SetText("1+1");
  EXPECT_EQ(f.Label(), "původní popis"_cp);
  f.exp->SetEditWidth(150);
  EXPECT_EQ(f.exp->GetEditWidth(), 150);
  // The label gets what the edit leaves of the control's width: 241 - 150 = 91.
  EXPECT_EQ(f.exp->ResultLabel()->geometry(), QRect(150, 0, 91, 22));
  EXPECT_FALSE(f.next->SetData("1", setStore)) << "an unbound expression edit stores nothing";
}

}  // namespace
