/*
 * Checks how the tree view turns choice tables into nodes and how it treats keys and double
 * clicks. The table tests fill one view again and again and compare its nodes, written out as
 * text, with the expected string. The focus and mouse tests share a fixture that shows a form with
 * a text control to the left of a filled, expanded tree. Key and mouse events go to the inner tree
 * widget or its viewport, while the options and the event handler are set on the surrounding
 * control.
 */
#include "ChoiceTesting.h"
#include "ControlTesting.h"

#include "framework/controls/tree/KXTreeView.h"
#include "core/classes/KXBasic.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr SelItem End{kSelItemEnd, "", nullptr, kSelItemNoImage};
// Ends the innermost open group, whereas End stops the whole table; two groups opened inside each
// other therefore need two of these.
constexpr SelItem Close{kSelItemGroupEnd, "", nullptr, kSelItemNoImage};

// The nodes as text: "name=id", children in brackets.
std::string Describe(QTreeWidgetItem* node) {
  std::string text = node->text(0).toStdString();
  // Only a node without children shows its id, because a branch keeps a pointer under the same
  // data role.
  if (node->childCount() == 0) return text + "=" + std::to_string(node->data(0, TKXTreeView::kNodeDataRole).toUInt());
  text += "[";
  for (int i = 0; i < node->childCount(); ++i) text += (i ? " " : "") + Describe(node->child(i));
  return text + "]";
}

std::string Describe(TKXTreeView& view) {
  std::string text;
  for (int i = 0; i < view.Tree()->topLevelItemCount(); ++i) text += (i ? " " : "") + Describe(view.Tree()->topLevelItem(i));
  return text;
}

TEST(TreeViewTest, ChoiceTablesBecomeNodes) {
  const SelItem leaves[] = {{5, "c", nullptr, 0}, {6, "a", nullptr, 0}, {7, "b", nullptr, 0}, End};
  const SelItem grouped[] = {{kSelItemGroupStart, "G", "skupina", 0}, {1, "x", nullptr, 0}, {2, "y", nullptr, 0}, Close,
                             {3, "z", nullptr, 0}, End};
  const SelItem nested[] = {{kSelItemGroupStart, "A", nullptr, 0}, {kSelItemGroupStart, "B", nullptr, 0},
                            {1, "x", nullptr, 0}, Close, Close, {2, "y", nullptr, 0}, End};
  const SelItem empty[] = {End};
  struct Case {
    const SelItem* table;
    TSortType sort;
    const char* nodes;
  };
  const Case cases[] = {
      {leaves, stNone, "c=5 a=6 b=7"},
      {leaves, stText, "a=6 b=7 c=5"},
      {grouped, stNone, "G[x=1 y=2] z=3"},
      {nested, stNone, "A[B[x=1]] y=2"},
      {empty, stNone, ""},
  };
  // The view is shared by all cases, so each fill must replace the nodes of the one before; the
  // empty table at the end must leave none.
  TKXTreeView view;
  for (const Case& c : cases) {
    view.SortType = c.sort;
    view.SetParams(c.table);
    view.FillByParams();
    EXPECT_EQ(Describe(view), c.nodes);
  }
  view.SetParams(grouped);
  view.SortType = stNone;
  view.FillByParams();
  // The comparison below is of addresses, not characters: the branch must carry the very pointer
  // of the table entry, so the table has to outlive its use through the node.
  const char* alt = reinterpret_cast<const char*>(view.Tree()->topLevelItem(0)->data(0, TKXTreeView::kNodeDataRole).value<quintptr>());
  EXPECT_EQ(alt, grouped[0].alt_text) << "a branch carries its entry's alternative text";
}

class TreeViewFocusTest : public testing::Test {
 protected:
  TreeViewFocusTest() {
    left = new TTextControl(&form);
    left->setGeometry(10, 10, 60, 22);
    view = new TKXTreeView(&form);
    view->setGeometry(100, 10, 150, 160);
    view->SetParams(table);
    view->FillByParams();
    view->Tree()->expandAll();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    view->Tree()->setFocus();
    // Starting on the leaf "x" inside "G" gives a plain Left key somewhere to go within the tree.
    view->Tree()->setCurrentItem(view->Tree()->topLevelItem(0)->child(0));
  }

  // Stands before the form and is initialised before the constructor body runs, which hands it to
  // the view.
  const SelItem table[5] = {{kSelItemGroupStart, "G", nullptr, 0}, {1, "x", nullptr, 0}, Close, {2, "y", nullptr, 0}, End};
  ChoiceRecord data;
  ChoiceForm form{&data.record};
  TTextControl* left;
  TKXTreeView* view;
};

TEST_F(TreeViewFocusTest, ArrowsStayInTheTreeUnlessFocusWithoutAltIsSet) {
  QTest::keyClick(view->Tree(), Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), view->Tree());
  QTest::keyClick(view->Tree(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), view->Tree()) << "no declared neighbour on the left";
  view->aaLeft = left;
  QTest::keyClick(view->Tree(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), left);
  // The previous step moved the focus to the text control, so it is put back before the option is
  // tried.
  view->Tree()->setFocus();
  view->aaLeft = nullptr;
  view->FocusWithoutAlt = true;
  QTest::keyClick(view->Tree(), Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), left);
}

TEST_F(TreeViewFocusTest, ADoubleClickOnANodeRaisesItsEventAndEmptySpaceNothing) {
  std::vector<QTreeWidgetItem*> clicked;
  view->OnNodeDblClick = [&clicked](TKXTreeView*, QTreeWidgetItem* node) { clicked.push_back(node); };
  QWidget* viewport = view->Tree()->viewport();
  QTreeWidgetItem* branch = view->Tree()->topLevelItem(0);
  // Five pixels from the bottom right corner lies below the three short rows, where no node is
  // hit.
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 5, viewport->height() - 5));
  EXPECT_TRUE(clicked.empty());
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, view->Tree()->visualItemRect(branch).center());
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], branch);
  // Qt's default would toggle an expanded branch on a double click, so the fixture's expandAll is
  // what makes this check meaningful.
  EXPECT_TRUE(branch->isExpanded()) << "the tree's own double click does not collapse the node";
}

}  // namespace
