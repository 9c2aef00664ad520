/*
 * Tests how the multi-line edit wraps, stores and reports its text, from the free wrapping
 * functions up to a box shown on a form. MultiLineForm supplies two boxes: edit is bound to a
 * field of the record through Reference, while next has no reference and takes the focus, which
 * makes edit store. SetData writes to the record too, and what OnChangeData reports is collected
 * in texts and values. Long expressions may carry invisible U+200B characters as allowed breaks,
 * and the tests check that texts and positions leave them out.
 */
#include "EditTesting.h"

#include "framework/controls/edits/KXExpressionWrap.h"
#include "framework/controls/edits/KXMultiLineEdit.h"
#include "framework/controls/KXSheetCell.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXEmptyValues.h"
#include "tests/support/NoTextOffers.h"

#include <QFontMetrics>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// p is a caret position counted from zero; left and right are where a word move in each direction
// should end. With no operator on that side the position comes back unchanged, as 2 does in "123".
struct WordCase {
  const char* text;
  int p;
  int left;
  int right;
};

// In "2*-3+4" the words start at 0, 2 and 5, because the minus after the times sign belongs to the
// number. So from 3 the moves lead to 2 and 5, while from 4, right in front of the plus, the right
// move stays at 4.
TEST(ExpressionWrapTest, WordsOfAnExpressionStartAfterItsOperatorsButNotInsideASign) {
  const WordCase cases[] = {
      {"12+34+56", 7, 6, 7},
      {"12+34+56", 4, 3, 6},
      {"12+34+56", 0, 0, 3},
      {"2*-3+4", 4, 2, 4},
      {"2*-3+4", 3, 2, 5},
      {"2 * -3", 6, 3, 6},
      {"123", 2, 2, 2},
  };
  for (const WordCase& c : cases) {
    EXPECT_EQ(ExpressionWordLeft(c.text, c.p), c.left) << c.text << " " << c.p;
    EXPECT_EQ(ExpressionWordRight(c.text, c.p), c.right) << c.text << " " << c.p;
  }
  EXPECT_EQ(WithExpressionBreaks("1+2*-3"), QString::fromUtf8("1+\u200B2*-3"));
  EXPECT_EQ(WithoutExpressionBreaks(WithExpressionBreaks("1+2*-3")), "1+2*-3");
}

TEST(ExpressionWrapTest, ALongSumWrapsAfterPlusSignsAndNeverBetweenTimesAndMinus) {
  QString sum;
  for (int i = 1; i <= 20; ++i) sum += QString("%1*-%2").arg(i * 11).arg(i) + (i < 20 ? "+" : "");
  QFont font;
  font.setPixelSize(13);
  const std::vector<QString> lines = WrappedLines(sum, font, 90, true);
  // With too few lines the checks in the loop below would prove little.
  ASSERT_GT(lines.size(), 3u);
  QString joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    joined += lines[i];
    if (i + 1 < lines.size()) EXPECT_TRUE(lines[i].endsWith('+')) << lines[i].toStdString();
    EXPECT_FALSE(lines[i].startsWith('-')) << lines[i].toStdString();
  }
  EXPECT_EQ(joined, sum) << "wrapping loses no character";
}

class MultiLineForm : public EditFixture {
 public:
  explicit MultiLineForm(const char* reference) {
    edit = new TKXMultiLineEdit(form);
    edit->Reference = reference;
    edit->setGeometry(10, 10, 200, 60);
    next = new TKXMultiLineEdit(form);
    next->setGeometry(10, 100, 200, 40);
    edit->OnChangeData = [this](TKXMultiLineEdit*, const char* text, double value, bool) {
      texts.push_back(text);
      values.push_back(value);
    };
  }
  TKXMultiLineEdit* edit;
  TKXMultiLineEdit* next;
  std::vector<AnsiString> texts;
  std::vector<double> values;
};

TEST(KXMultiLineEditTest, EnterBreaksTheLineWhileEditingAndLeavingStoresTheText) {
  MultiLineForm f("Text");
  f.Show();
  EXPECT_EQ(f.edit->DetermineContentType(), 1);
  f.edit->setFocus();
  QApplication::processEvents();
  // Keys go to Window(), the inner text widget that holds the focus, not to the control around it.
  QTest::keyClicks(f.edit->Window(), "prvni");
  QTest::keyClick(f.edit->Window(), Qt::Key_Return);
  QTest::keyClicks(f.edit->Window(), "druhy");
  EXPECT_EQ(QApplication::focusWidget(), f.edit->Window()) << "Enter stays in the box";
  EXPECT_EQ(f.edit->GetLines(), (std::vector<AnsiString>{"prvni", "druhy"}));
  f.next->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(AnsiString(f.record.GetString("Text")), "prvni\ndruhy");
  EXPECT_EQ(f.texts, std::vector<AnsiString>{"prvni\ndruhy"});
  // A plain text has no numeric value, so the handler gets NaN, which needs isnan because NaN
  // equals nothing.
  EXPECT_TRUE(std::isnan(f.values[0]));
}

TEST(KXMultiLineEditTest, AnOfferWithoutTextPastesNothingAndTheTypedLinesAreStored) {
  MultiLineForm f("Text");
  f.Show();
  f.edit->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(f.edit->Window(), "prvni");
  for (const NoTextOffer& offer : NoTextOffers()) {
    OfferOnClipboard(offer);
    QTest::keyClick(f.edit->Window(), Qt::Key_V, Qt::ControlModifier);
    f.edit->TextCommand(tcPaste);
    QApplication::processEvents();
    EXPECT_EQ(f.edit->GetLines(), std::vector<AnsiString>{"prvni"}) << offer.what;
  }
  // A real text follows, to show that the refused offers have not stopped pasting; it lands after
  // "prvni" with its leading space kept.
  QGuiApplication::clipboard()->setText(QStringLiteral(" druhy"));
  QTest::keyClick(f.edit->Window(), Qt::Key_V, Qt::ControlModifier);
  f.next->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(AnsiString(f.record.GetString("Text")), "prvni druhy");
}

TEST(KXMultiLineEditTest, ALoadedTextKeepsItsOwnLineBreaksWhateverItsWrapping) {
  MultiLineForm f("Text");
  const AnsiString text = "Dlouhý první odstavec poznámky, který se v úzkém políčku zalomí.\nDruhý odstavec."_cp;
  f.record.SetString("Text", TKXString(text));
  f.next->SetLines({"první", "druhý"});
  f.Show();
  EXPECT_EQ(f.edit->GetText(), text);
  // The box is 200 wide, so the first paragraph wraps and GetLines counts more than the two
  // paragraphs, while GetText returns just the line break that was stored.
  EXPECT_GT(f.edit->GetLines().size(), 2u);
  EXPECT_EQ(f.next->GetText(), "první\ndruhý") << "an unbound box shows the lines it was given";
}

// Acts as a sheet with a single line, first and last at once, and counts two of its notifications.
class CountingLineSheet : public QWidget, public TKXSheetHost {
 public:
  void SubComponentFocused(TKXWinControl*) override {}
  void OnPaste() override {}
  bool HasPopupMenu() const override { return false; }
  bool IsFirstLine() const override { return true; }
  bool IsLastDataLine() const override { return true; }
  bool IsExtraLine() const override { return false; }
  void DataChanged() override { ++changed; }
  void UpdateCells(const char*) override { ++updated; }
  int changed = 0;
  int updated = 0;
};

TEST(KXMultiLineEditTest, AnUnchangedTextFiresNothingButStillTellsTheSheet) {
  MultiLineForm f("Text");
  CountingLineSheet sheet;
  f.edit->Sheet = &sheet;
  f.Show();
  // nullptr stands for the text now in the box. It equals the stored one, so the call succeeds
  // without OnChangeData, yet the sheet is still notified.
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_TRUE(f.texts.empty());
  EXPECT_EQ(sheet.changed, 1);
  EXPECT_EQ(sheet.updated, 1);
  EXPECT_FALSE(f.next->SetData("x", setStore)) << "an unbound box stores nothing";
}

TEST(KXMultiLineEditTest, ExpressionsAreStoredWithTheirValueOrRefusedAtTheirOffsetFromZero) {
  MultiLineForm f("Vyraz");
  f.record.SetExpression("Vyraz", TKXExpression("1+1"));
  f.Show();
  EXPECT_EQ(f.edit->DetermineContentType(), 2);
  EXPECT_EQ(f.edit->GetText(), "1+1");
  EXPECT_TRUE(f.edit->SetData("1+1", setStore));
  EXPECT_EQ(f.values, std::vector<double>{2.0}) << "an expression is stored without comparing";
  // The x stands at offset 3 when counting from zero, and the refused text must leave the stored
  // 1+1 in place.
  f.edit->SetText("12+x");
  EXPECT_FALSE(f.edit->SetData(nullptr, setStore));
  ASSERT_EQ(f.messages.Shown().size(), 1u);
  EXPECT_NE(f.messages.Shown()[0].text.find(" na pozici 3."), AnsiString::npos) << f.messages.Shown()[0].text;
  EXPECT_EQ(AnsiString(f.record.GetExpression("Vyraz")), "1+1");
}

TEST(KXMultiLineEditTest, AutoHeightFollowsTheLinesAndAnEmptyBoxTakesTheStandardHeight) {
  MultiLineForm f("Text");
  QFont font = f.edit->font();
  font.setPixelSize(15);
  f.edit->setFont(font);
  f.edit->SetAutoHeight(true);
  f.Show();
  f.edit->SetText("a\nb\nc");
  // The inner widget's font decides the line height. With a height of 18, three lines would give 3
  // * 18 + 5 + 1 = 60.
  const int lineHeight = QFontMetrics(static_cast<QPlainTextEdit*>(f.edit->Window())->font()).height();
  EXPECT_EQ(f.edit->GetLines().size(), 3u);
  EXPECT_EQ(f.edit->height(), 3 * lineHeight + 5 + 1);
  f.edit->SetText("");
  EXPECT_EQ(f.edit->height(), DefaultControlHeight * Globals->ScalePercentage / 100);
}

TEST(KXMultiLineEditTest, TheDivisionModeJoinsTheLinesAndShowsTheResultThroughTheTemplate) {
  MultiLineForm f("Vyraz");
  auto* label = new TKXLabel(f.form);
  label->setGeometry(220, 10, 150, 22);
  f.edit->ResultText = "Plocha % m2";
  f.edit->SetExprAutoDivide(true);
  f.Show();
  f.edit->SetResultLabel(label);
  f.edit->SetText("10/3");
  EXPECT_TRUE(f.edit->GetExprAutoDivide());
  EXPECT_EQ(label->GetText(), "Plocha 3.33 m2");
  f.edit->SetText("10/");
  EXPECT_EQ(label->GetText(), "Plocha ??? m2");

  QString sum;
  for (int i = 1; i <= 20; ++i) sum += QString("%1").arg(i * 111) + (i < 20 ? "+" : "");
  f.edit->SetText(QStringToAnsi(sum));
  EXPECT_GT(f.edit->GetLines().size(), 1u);
  EXPECT_EQ(f.edit->GetContent(), QStringToAnsi(sum)) << "the content is the lines joined";
  EXPECT_EQ(f.edit->GetText(), QStringToAnsi(sum)) << "no break character reaches the text";
  EXPECT_TRUE(f.edit->SetData(nullptr, setStore));
  EXPECT_EQ(AnsiString(f.record.GetExpression("Vyraz")), QStringToAnsi(sum));
  int line = 0;
  int column = 0;
  f.edit->PosToIndexes(int(f.edit->GetLines()[0].size()) + 1, line, column);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(f.edit->IndexesToPos(1, 2), int(f.edit->GetLines()[0].size()) + 1);
  f.edit->PosToIndexes(100000, line, column);
  EXPECT_EQ(line, -1);

  // The text begins with 111+222+, so five characters from 3 are +222+. A break character counted
  // after the first plus would shorten that.
  f.edit->SetSelStart(3);
  f.edit->SetSelLength(5);
  EXPECT_EQ(f.edit->SelStart(), 3);
  EXPECT_EQ(f.edit->SelLength(), 5);
  EXPECT_EQ(f.edit->SelText(), QStringToAnsi(sum.mid(3, 5))) << "positions count no break character";
}

}  // namespace
