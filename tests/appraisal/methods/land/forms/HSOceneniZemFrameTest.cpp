/*
 * Adds three objects of two kinds of land, builds the overview frame over the review and checks
 * what its lists show. AttachSections binds the lists to the review's sections, so it runs after
 * the objects are added. Lines drops the insertion line and Text turns captions and cells into
 * plain strings for comparison.
 */
#include "appraisal/methods/land/forms/HSOceneniZemFrame.h"

#include "AgriFrameFixture.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

using agriframetest::AgriFrameTest;

class HSOceneniZemFrameTest : public AgriFrameTest {
 protected:
  // The object lines of the list, without its last line for a new object.
  static std::vector<TListItem*> Lines(TKXDataSeq& list) {
    std::vector<TListItem*> lines;
    for (int i = 0; i < list.Count(); ++i)
      if (!list.IsInsertionLine(list.Item(i))) lines.push_back(list.Item(i));
    return lines;
  }
  static std::string Text(const QString& text) { return QStringToAnsi(text).c_str(); }
};

TEST_F(HSOceneniZemFrameTest, EachKindOfLandListsItsObjectsWithTheirValues) {
  AddObject("SG_ORNA_PUDA", "Pole za humny", 125000);
  AddObject("SG_LESY", "Les", -1);
  AddObject("SG_ORNA_PUDA", "Pole u lesa", 80000);
  auto* frame = new TFHSOceneniZemFrame(host.get());
  frame->setParent(host.get());
  frame->AttachSections(review.get());

  const std::vector<TListItem*> arable = Lines(*frame->List(0));
  ASSERT_EQ(arable.size(), 2u);
  EXPECT_EQ(Text(arable[0]->Caption()), "1.");
  EXPECT_EQ(Text(arable[1]->Caption()), "2.");
  EXPECT_EQ(Text(arable[1]->SubItem(0)), "Pole u lesa");
  // The expected text is in Windows-1250, where \xA0 is the no-break space and \xE8 is č. The
  // literal is split after \xA0, because a hex escape would otherwise take in the zeros that
  // follow.
  EXPECT_EQ(Text(arable[1]->SubItem(1)), "80\xA0" "000 K\xE8");
  EXPECT_EQ(arable[1]->ImageIndex, -1);

  const std::vector<TListItem*> forest = Lines(*frame->List(5));
  ASSERT_EQ(forest.size(), 1u);
  EXPECT_EQ(Text(forest[0]->Caption()), "1.");
  // The forest was added with -1, yet its cell reads zero and it carries icon 3, while the priced
  // line above has no icon.
  EXPECT_EQ(Text(forest[0]->SubItem(1)), "0,00 Kč"_cp);
  EXPECT_EQ(forest[0]->ImageIndex, 3);
  EXPECT_TRUE(Lines(*frame->List(1)).empty()) << "a section the methodology lacks stays unbound";
  Show(frame, "hs-land-overview");
}

}  // namespace
