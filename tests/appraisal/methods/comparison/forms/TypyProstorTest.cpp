/*
 * Drives the space type dialog through its real tree, edit and buttons against a small appraisal
 * built from test-only data classes. The fixture installs its own registry, fills the appraisal's
 * list with five entries and shows a host window whose review the dialog works on. Tests open the
 * dialog, select nodes, click, and then compare the tree with the ids read back from the
 * appraisal's list. The ids carry the hierarchy: 1000, 1200 and 9900 appear as categories, and
 * 1001 and 1002 hang under 1000. Entries added directly to the list must be there before the
 * dialog is opened, because loading happens at that point.
 */
#include "appraisal/methods/comparison/forms/TypyProstor.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/tree/KXTreeView.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/comparison/rent/SpaceTypeCatalogue.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "Shots.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The classes nest: the root holds one object, that object holds a list, and the list's elements
// are the id and name pairs. They are file-level objects because the registration made once per
// process has to stay valid for later tests.
TKXDataClass DC_TEST_SPACE_TYPE;
TKXDataClass DC_TEST_SPACE_TYPES;
TKXDataClass DC_TEST_SPACE_ROOT;

DataItem typyProstorTypeItems[] = {
    kxrows::Saved("Id", dtDword),
    kxrows::Saved("Name", dtString),
    kxrows::EndOfTable(),
};
DataItem typyProstorListItems[] = {
    kxrows::Saved("Seznam", dtList, &DC_TEST_SPACE_TYPE),
    kxrows::EndOfTable(),
};
DataItem typyProstorRootItems[] = {
    kxrows::Saved("Definice typu prostor", dtDataObject, &DC_TEST_SPACE_TYPES),
    kxrows::EndOfTable(),
};

// Creates the nested object along with a new root, so that the path "Definice typu prostor.Seznam"
// used by List() has something to lead to.
void InitTypyProstorRoot(TKXDataObject* root) { root->CreateDataObject("Definice typu prostor", TKXDataObject::kNoIndex); }

// The appraisal window as the dialog's owner sees it.
class SpaceTypesHost : public TKXForm, public TKXReviewWindow {
 public:
  explicit SpaceTypesHost(TKXReview* review) : review_(review) { resize(900, 600); }
  TKXReview* GetReview() const override { return review_; }

 private:
  // Not owned. The fixture destroys the host before the review, so the pointer stays valid for the
  // window's whole life.
  TKXReview* review_;
};

class TypyProstorTest : public testing::Test {
 protected:
  // Suite setup can run more than once in a process, for example with gtest's repeat option, so an
  // already declared root class means there is nothing left to do.
  static void SetUpTestSuite() {
    if (TKXDataClass::FindDataClass("DC TEST SPACE ROOT")) return;
    DC_TEST_SPACE_TYPE.Declare("DC TEST SPACE TYPE", 0, typyProstorTypeItems, 0, nullptr, nullptr, true);
    DC_TEST_SPACE_TYPES.Declare("DC TEST SPACE TYPES", 0, typyProstorListItems, 0, nullptr, nullptr, true);
    DC_TEST_SPACE_ROOT.Declare("DC TEST SPACE ROOT", 0, typyProstorRootItems, 0, InitTypyProstorRoot, nullptr, true);
  }

  // The registry goes in before the methodology and review are built, and the replaced one is kept
  // for TearDown. The host comes last because it needs the finished review.
  void SetUp() override {
    previous_ = TKXRegReviewHierarchy::Install(&registry_);
    auto* methodology = new TKXMReview(3841, "REV_SPACE_TEST", "Test", "", nullptr);
    methodology->SetDataClasses(&DC_TEST_SPACE_ROOT, nullptr);
    review = std::make_unique<TKXReview>(methodology);
    // 1002 stands after 9900 on purpose: it must still land under 1000, which shows that items
    // find their category by id and not by their neighbour in the list.
    for (auto [id, name] : {std::pair<std::uint32_t, const char*>{1000, "Kancelářské prostory"_cp},
                            {1001, "Open space"},
                            {1200, "Skladovací prostory"_cp},
                            {9900, "Nepronajatelné prostory"_cp},
                            {1002, "Kanceláře ředitele"_cp}})
      Add(id, name);
    host = std::make_unique<SpaceTypesHost>(review.get());
    host->show();
  }

  // Undoes SetUp in reverse: the host points into the review, so it goes first. Clear runs while
  // the test's registry is still installed, and only then does the earlier one return.
  void TearDown() override {
    host.reset();
    review.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previous_);
  }

  TKXList& List() { return *review->GetRootData().GetList("Definice typu prostor.Seznam"); }

  // Puts the entry at the end of the appraisal's list without telling any dialog, so a test that
  // wants it in the tree calls this before Open().
  void Add(std::uint32_t id, const char* name) {
    auto* entry = new TKXDataClassObject(&DC_TEST_SPACE_TYPE);
    entry->SetDword("Id", id);
    entry->SetString("Name", name);
    List().Insert(entry);
  }

  // Reads the ids from the appraisal's own list on each call, in list order, so the tests see what
  // was really stored and not what the tree displays.
  std::vector<std::uint32_t> Ids() {
    std::vector<std::uint32_t> ids;
    for (std::uint16_t i = 0; i < List().GetCount(); ++i) ids.push_back(SpaceTypeAt(List(), i)->GetDword("Id"));
    return ids;
  }

  // Loads the tree from the review, shows the dialog and lets Qt handle the pending events before
  // anything is checked. The caller owns the dialog; as a local of the test body it is gone before
  // TearDown destroys the host.
  std::unique_ptr<TFTypyProstor> Open() {
    auto dialog = std::make_unique<TFTypyProstor>(host.get());
    TFTypyProstor::LoadSpaceTypes(*dialog, review.get());
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }

  // Without an item index the category node itself comes back. Node(dialog, 0, 1) is the second
  // child of the first category, which is 1002 in the fixture's data. An index out of range gives
  // null.
  static QTreeWidgetItem* Node(TFTypyProstor& dialog, int category, int item = -1) {
    QTreeWidgetItem* root = dialog.KXTreeView1->Tree()->topLevelItem(category);
    return item < 0 || !root ? root : root->child(item);
  }

  // Changes the current item as a user's choice would, then processes events so that the buttons
  // and texts are up to date when the test looks at them.
  static void Select(TFTypyProstor& dialog, QTreeWidgetItem* node) {
    dialog.KXTreeView1->Tree()->setCurrentItem(node);
    QApplication::processEvents();
  }

  // Turns the Qt text into ANSI bytes, the form in which the _cp literals it is compared with are
  // held.
  static std::string Text(const QTreeWidgetItem* node) { return QStringToAnsi(node->text(0)).c_str(); }

  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previous_ = nullptr;
  std::unique_ptr<TKXReview> review;
  std::unique_ptr<SpaceTypesHost> host;
};

TEST_F(TypyProstorTest, TheTreeShowsEachCategoryWithItsItemsInListOrder) {
  auto dialog = Open();
  SaveShot(dialog->grab(), "typy_prostor.png");
  EXPECT_EQ(dialog->windowTitle(), AnsiToQString("Definice typů prostor"_cp));
  QTreeWidget* tree = dialog->KXTreeView1->Tree();
  // Five entries give three roots. This is an ASSERT because the following lines dereference these
  // nodes.
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  EXPECT_EQ(Text(Node(*dialog, 0)), "Kancelářské prostory"_cp);
  ASSERT_EQ(Node(*dialog, 0)->childCount(), 2);
  EXPECT_EQ(Text(Node(*dialog, 0, 0)), "Open space");
  EXPECT_EQ(TFTypyProstor::NodeId(Node(*dialog, 0, 1)), 1002u);
  EXPECT_EQ(Node(*dialog, 1)->childCount(), 0);
  EXPECT_EQ(TFTypyProstor::NodeId(Node(*dialog, 2)), 9900u);
  // Nothing has been selected yet, so the texts are empty and neither button can be used.
  EXPECT_EQ(dialog->KXStringEdit1->GetText(), "");
  EXPECT_EQ(dialog->KXLabel3->GetText(), "");
  EXPECT_FALSE(dialog->AddButton->isEnabled());
  EXPECT_FALSE(dialog->DelButton->isEnabled());
}

// Walks through the three cases: an ordinary category accepts new items, an item can be deleted,
// and 9900 allows neither.
TEST_F(TypyProstorTest, TheSelectedNodeDecidesWhatCanBeDone) {
  auto dialog = Open();
  Select(*dialog, Node(*dialog, 0));
  EXPECT_TRUE(dialog->AddButton->isEnabled());
  EXPECT_TRUE(dialog->KXStringEdit1->isEnabled());
  EXPECT_FALSE(dialog->DelButton->isEnabled());
  EXPECT_EQ(dialog->KXLabel3->GetText(), "Kancelářské prostory"_cp);

  // For an item the label still names its category, while the edit shows the item's own name and
  // is locked.
  Select(*dialog, Node(*dialog, 0, 1));
  EXPECT_FALSE(dialog->AddButton->isEnabled());
  EXPECT_FALSE(dialog->KXStringEdit1->isEnabled());
  EXPECT_FALSE(dialog->KXLabel1->isEnabled());
  EXPECT_TRUE(dialog->DelButton->isEnabled());
  EXPECT_EQ(dialog->KXLabel3->GetText(), "Kancelářské prostory"_cp);
  EXPECT_EQ(dialog->KXStringEdit1->GetText(), "Kanceláře ředitele"_cp);

  Select(*dialog, Node(*dialog, 2));
  for (QWidget* control : std::initializer_list<QWidget*>{dialog->KXLabel1, dialog->KXStringEdit1, dialog->AddButton,
                                                          dialog->DelButton})
    EXPECT_FALSE(control->isEnabled());
  EXPECT_EQ(dialog->KXLabel3->GetText(), "");
  EXPECT_EQ(dialog->KXStringEdit1->GetText(), "");
}

TEST_F(TypyProstorTest, AddingAndRemovingChangeTheAppraisalsCatalogueAtOnce) {
  auto dialog = Open();
  Select(*dialog, Node(*dialog, 1));
  dialog->KXStringEdit1->SetText("Chlazené sklady"_cp);
  QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
  // The category 1200 had no items, so the new one gets 1200 + 1 = 1201. It goes to the end of the
  // list, not next to its category.
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1000, 1001, 1200, 9900, 1002, 1201}));
  EXPECT_EQ(std::string(SpaceTypeAt(List(), 5)->GetString("Name").c_str()), "Chlazené sklady"_cp);
  ASSERT_EQ(Node(*dialog, 1)->childCount(), 1);
  EXPECT_EQ(Text(Node(*dialog, 1, 0)), "Chlazené sklady"_cp);
  EXPECT_EQ(dialog->KXStringEdit1->GetText(), "");
  SaveShot(dialog->grab(), "typy_prostor_added.png");

  // Removes 1001, the first child of 1000, and leaves 1002 as the only one.
  Select(*dialog, Node(*dialog, 0, 0));
  QTest::mouseClick(dialog->DelButton, Qt::LeftButton);
  EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1000, 1200, 9900, 1002, 1201}));
  ASSERT_EQ(Node(*dialog, 0)->childCount(), 1);
  // Deleting moves the selection to the parent category, which is why adding is possible again
  // without another Select().
  EXPECT_EQ(dialog->KXTreeView1->Tree()->currentItem(), Node(*dialog, 0));
  EXPECT_TRUE(dialog->AddButton->isEnabled());
  // 1002 is still the category's last entry.
  QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
  // The new id follows the highest one in the category, 1002 + 1 = 1003; the freed 1001 is not
  // used again.
  EXPECT_EQ(Ids().back(), 1003u);
}

TEST_F(TypyProstorTest, AFullCategoryTakesNoFurtherItem) {
  // 1299 is the last id of the 1200 category, since one more would be 1300. The unused ids from
  // 1201 to 1298 do not help: numbering goes on from the last entry.
  Add(1299, "Poslední"_cp);
  auto dialog = Open();
  Select(*dialog, Node(*dialog, 1));
  dialog->KXStringEdit1->SetText("Navíc"_cp);
  std::vector<std::string> boxes;
  // The handler answers the message box in place of a user and records its text and caption. It
  // captures a local by reference, so the previous handler is put back right after the click.
  MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) {
    boxes.push_back(std::string(request.text.c_str()) + "|" + request.caption.c_str());
    return IDOK;
  });
  QTest::mouseClick(dialog->AddButton, Qt::LeftButton);
  SetMessageBoxHandler(previous);
  EXPECT_EQ(Ids().back(), 1299u);
  EXPECT_EQ(Node(*dialog, 1)->childCount(), 1);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Typ prostoru může mít nejvýše 99 položek.|Upozornění"_cp}));
  // The typed name stays for another category.
  EXPECT_EQ(dialog->KXStringEdit1->GetText(), "Navíc"_cp);
}

TEST_F(TypyProstorTest, TheFloorFramesCommandOpensTheDialogOfItsAppraisal) {
  InstallSpaceTypesWindow();
  // Stays -1 if the timer finds no visible dialog, so that failure differs from a dialog with an
  // empty tree.
  int roots = -1;
  // Queued before the dialog opens, so that it fires while ShowSpaceTypes is still running. The
  // count is checked straight after that call, with no event processing in between.
  QTimer::singleShot(0, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = dynamic_cast<TFTypyProstor*>(window); dialog && dialog->isVisible()) {
        roots = dialog->KXTreeView1->Tree()->topLevelItemCount();
        dialog->close();
      }
  });
  ShowSpaceTypes(host.get());
  EXPECT_EQ(roots, 3);
  // A window of no appraisal opens nothing.
  ShowSpaceTypes(nullptr);
  // The openers are static and would outlast this test, so both frames are set back to having
  // none.
  TFPodlaziFrameVecna::InstallSpaceTypesWindow(nullptr);
  TFJednotkyFrame::InstallSpaceTypesWindow(nullptr);
}

}  // namespace
