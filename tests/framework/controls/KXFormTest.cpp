/*
 * Checks how forms pass their data objects to frames and controls, how forms are scaled and
 * fitted, and how the application status follows windows as they open, close and are deleted. A
 * record given to SetNextFormData becomes the object of the form constructed after it; a frame
 * then resolves its Hint against its owner's object, and its controls read their items from the
 * result. The small frame and form classes therefore create their controls first and call Loaded()
 * last. The closing tests share a fixture that holds a TKXAppStatus and a window hook, and they
 * send deferred deletions by hand, because no event loop runs to do it.
 */
#include "ControlTesting.h"

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <string>
#include <vector>

namespace {

// Plain rows leave sub at its default; a dtDataObject row passes the class of the object it holds,
// as "Obec" does with cityClass.
DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) { return DataItem{name, type, sub, 0, 0, 1, nullptr}; }

// An empty item closes each table. The 1 given to TKXDataClass is the same for this one-row table
// and for the two-row reportRows, so it is not a row count to adjust when a row is added.
DataItem cityRows[] = {Row("Nazev", dtString), {}};
TKXDataClass cityClass{"DC_T_UI_OBEC", 1, cityRows, 0, nullptr, nullptr, false};
DataItem reportRows[] = {Row("Nazev", dtString), Row("Obec", dtDataObject, &cityClass), {}};
TKXDataClass reportClass{"DC_T_UI_POSUDEK", 1, reportRows, 0, nullptr, nullptr, false};

// A report whose city sub-object is named.
struct Report {
  explicit Report(const char* title, const char* city) : record(&reportClass) {
    record.SetString("Nazev", TKXString(title));
    auto* obec = new TKXDataClassObject(&cityClass);
    obec->SetString("Nazev", TKXString(city));
    record.SetDataObject("Obec", obec);
  }
  TKXDataClassObject record;
};

// A frame with one control bound to the name of its object.
class CityFrame : public TKXFrame {
 public:
  // Hint and the name control have to be in place before Loaded(), which resolves the hint and
  // loads the controls that exist by then. With "Obec" the control shows the city's "Nazev"; with
  // an empty hint the frame stays on its owner's object.
  CityFrame(QWidget* owner, const char* hint) : TKXFrame(owner) {
    Hint = hint;
    name = new TTextControl(this, "Nazev");
    name->setGeometry(5, 5, 150, 22);
    resize(160, 32);
    Loaded();
  }
  // Records the notice before passing it on, so a test can see exactly what reached this frame
  // while the base class still handles it.
  void NotifyFrame(TKXCustomFrame* sender, int code, int value) override {
    notified.push_back({sender, code, value});
    TKXFrame::NotifyFrame(sender, code, value);
  }

  struct Notice {
    TKXCustomFrame* sender;
    int code;
    int value;
    // Lets a whole vector of notices be compared with EXPECT_EQ.
    bool operator==(const Notice&) const = default;
  };
  TTextControl* name;
  std::vector<Notice> notified;
};

// A form with a control of its own and a frame on the city.
class ReportForm : public TKXForm {
 public:
  explicit ReportForm(const char* frameHint = "Obec") {
    resize(320, 120);
    title = new TTextControl(this, "Nazev");
    title->setGeometry(10, 10, 200, 22);
    container = new QWidget(this);
    container->setGeometry(10, 50, 300, 60);
    // Reserves the container for the next frame: CityFrame is constructed with the form as its
    // owner, yet ends up as a child of the container. The two null objects leave the frame to find
    // its data through the form and its hint. The call must come before the frame is constructed.
    SetFrameData(container, nullptr, nullptr);
    frame = new CityFrame(this, frameHint);
    Loaded();
  }

  TTextControl* title;
  QWidget* container;
  CityFrame* frame;
};

// Follows one record down to the form, the frame and both controls, then swaps the record on the
// live form. The hint "Obec" is used up by loading: it is empty afterwards and the path is kept in
// GetDataPath(), which is how the second record can still be resolved to its own city.
TEST(KXFormTest, DataObjectsReachFramesAndControlsByTheirPaths) {
  Report praha("Posudek bytu"_cp, "Praha");
  SetNextFormData(&praha.record, nullptr);
  ReportForm form;
  EXPECT_EQ(form.GetDataObject(), &praha.record);
  EXPECT_EQ(form.frame->parentWidget(), form.container);
  EXPECT_EQ(form.frame->GetDataObject(), praha.record.GetDataObject("Obec"));
  EXPECT_EQ(form.frame->GetDataPath(), "Obec");
  EXPECT_TRUE(form.frame->Hint.empty());
  EXPECT_EQ(form.title->text, "Posudek bytu"_cp);
  EXPECT_EQ(form.frame->name->text, "Praha");
  EXPECT_TRUE(form.title->changedFromLoaded);

  Report brno("Posudek domu"_cp, "Brno");
  form.SetDataObjects(&brno.record, nullptr);
  EXPECT_EQ(form.title->text, "Posudek domu"_cp);
  EXPECT_EQ(form.frame->name->text, "Brno");

  // Only the control's text is cleared and the record keeps "Brno", so the text can come back only
  // if RefreshControls reads the record again.
  form.frame->name->text.clear();
  form.frame->RefreshControls();
  EXPECT_EQ(form.frame->name->text, "Brno");
}

// A frame whose control sits on a panel.
class PanelCityFrame : public TKXFrame {
 public:
  explicit PanelCityFrame(QWidget* owner) : TKXFrame(owner) {
    Hint = "Obec";
    auto* panel = new TKXPanel(this);
    // The control's parent is the panel and not the frame, so a refresh that looked only at the
    // frame's direct children would miss it.
    name = new TTextControl(panel, "Nazev");
    Loaded();
  }
  TTextControl* name;
};

TEST(KXFormTest, RefreshingAFrameReloadsTheControlsOnItsPanels) {
  Report report("Posudek"_cp, "Praha");
  SetNextFormData(&report.record, nullptr);
  TKXForm form;
  auto* frame = new PanelCityFrame(&form);
  EXPECT_EQ(frame->name->text, "Praha");
  // Changes the city through a dotted path from the report. The frame holds that same city object,
  // but its control keeps showing "Praha" until the refresh.
  report.record.SetString("Obec.Nazev", "Brno");
  frame->RefreshControls();
  EXPECT_EQ(frame->name->text, "Brno");
}

// A control that asks for its frame's data while it loads, as a rich text does.
class AskingControl : public TKXWinControl {
 public:
  explicit AskingControl(TKXCustomFrame* frame) : TKXWinControl(frame), frame_(frame) {}
  // Asking for the frame's data from inside its loading could start that loading again; loads
  // counts the calls so that a second round would show.
  void Loaded() override {
    ++loads;
    data = GetDataObject(frame_);
  }
  int loads = 0;
  TKXDataObject* data = nullptr;

 private:
  TKXCustomFrame* frame_;
};

// The inner frame is loaded while its owner is not, so there is no object to find yet. The
// control's question is answered with null and does not restart the load, hence one load. Once the
// owner has loaded, TakeData hands its object to the inner frame, which has no hint and so takes
// the report itself.
TEST(KXFormTest, AFrameWhoseOwnerHasNoDataYetLoadsOnceWhenItsControlsAsk) {
  Report report("Posudek"_cp, "Praha");
  SetNextFormData(&report.record, nullptr);
  TKXForm form;
  auto* owner = new TKXFrame(&form);
  auto* frame = new TKXFrame(owner);
  auto* asking = new AskingControl(frame);
  frame->Loaded();
  EXPECT_EQ(asking->loads, 1);
  EXPECT_EQ(asking->data, nullptr);
  owner->Loaded();
  frame->TakeData(owner->GetDataObject(), nullptr);
  EXPECT_EQ(frame->GetDataObject(), &report.record);
}

TEST(KXFormTest, AFrameWhosePathIsMissingKeepsItsOwnersObject) {
  Report report("Posudek"_cp, "Praha");
  SetNextFormData(&report.record, nullptr);
  // The expectation covers only the construction of the form, where the path "Neni.Takova" fails
  // to resolve. Constructing it in place inside an optional lets reset() end it there, before the
  // checks that follow.
  std::optional<ExpectUnresolvedRecordPaths> unresolved(std::in_place);
  ReportForm form("Neni.Takova");
  unresolved.reset();
  EXPECT_EQ(form.frame->GetDataObject(), &report.record);
  EXPECT_TRUE(form.frame->Hint.empty());
  EXPECT_EQ(form.frame->name->text, "Posudek"_cp);
}

// The form starts without a record. The waiting frame never gets a Loaded() call of its own:
// asking for its data loads it, and it takes the container and the objects reserved by
// SetFrameData, resolving "Obec" from them. The reservation serves one frame, so TakeFrameData
// then returns null.
TEST(KXFormTest, LookupsFindTheFormAndLoadAFrameFirst) {
  Report report("Posudek"_cp, "Plzeň"_cp);
  ReportForm form;
  EXPECT_EQ(FindOwnerForm(form.frame->name), &form);
  EXPECT_EQ(FindOwnerForm(&form), &form);
  TTextControl orphan(nullptr);
  EXPECT_EQ(FindOwnerForm(&orphan), nullptr);
  EXPECT_EQ(GetDataObject(&orphan), nullptr);

  form.SetFrameData(form.container, &report.record, &report.record);
  auto* waiting = new TKXFrame(&form);
  waiting->Hint = "Obec";
  EXPECT_EQ(GetDataObject(waiting), report.record.GetDataObject("Obec")) << "loaded with the reserved objects";
  EXPECT_EQ(waiting->parentWidget(), form.container);
  EXPECT_EQ(GetExtraDataObject(waiting), &report.record);
  EXPECT_EQ(form.TakeFrameData(), nullptr) << "taken by the frame";
  EXPECT_NE(waiting->objectName(), form.frame->objectName());
}

TEST(KXFormTest, FormsAreScaledByTheConfiguredPercentage) {
  // The percentage is needed only while the form is constructed and loaded, and is put back before
  // the checks so that later forms are not scaled. At 150 the title's 10, 10, 200, 22 becomes 15,
  // 15, 300, 33 and the form's 320 by 120 becomes 480 by 180.
  Globals->ScalePercentage = 150;
  ReportForm form;
  Globals->ScalePercentage = 100;
  EXPECT_EQ(form.title->geometry(), QRect(15, 15, 300, 33));
  EXPECT_EQ(form.size(), QSize(480, 180));
}

class TallForm : public TKXForm {
 public:
  // AutoScroll and the size are set before Loaded(), since the fitting depends on both.
  TallForm(int width, int height, bool scrolls) {
    AutoScroll = scrolls;
    resize(width, height);
    Loaded();
  }
};

TEST(KXFormTest, AScrollingFormIsFittedToTheScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  TallForm scrolling(screen.width() / 2, screen.height() * 2, true);
  // The form is shrunk by the ratio of screen to form height, less a tenth. On a screen 800 high
  // the form asks for 1600, the factor is 0.5 * 0.9 = 0.45, and the height comes to 720. The width
  // shrinks as well, though it would have fitted.
  EXPECT_EQ(scrolling.height(), int(screen.height() * 2 * (double(screen.height()) / (screen.height() * 2) * 0.9)));
  EXPECT_LT(scrolling.width(), screen.width() / 2);
  TallForm fixed(screen.width() / 2, screen.height() * 2, false);
  EXPECT_EQ(fixed.height(), screen.height() * 2);
}

TEST(KXFormTest, NotifyOtherFramesSkipsTheSender) {
  ReportForm form;
  auto* second = new CityFrame(&form, "");
  NotifyOtherFrames(&form, form.frame, 7, 42);
  EXPECT_TRUE(form.frame->notified.empty());
  EXPECT_EQ(second->notified, (std::vector<CityFrame::Notice>{{form.frame, 7, 42}}));
}

// The wide control reaches 100 + 200 - 1 = 299 across and 50 + 50 - 1 = 99 down, the small one 19
// both ways. A side stretched by alignment and the opposite anchor does not count: alLeft with
// akRight drops the width, alTop with akBottom drops the height, and alClient drops both, leaving
// 19, 19.
TEST(KXFormTest, FrameControlsRectFollowsTheAlignment) {
  struct Case {
    TAlign align;
    std::uint8_t anchors;
    QRect expected;
  };
  const Case cases[] = {
      {alNone, akLeft | akTop, QRect(QPoint(0, 0), QPoint(299, 99))},
      {alLeft, akLeft | akTop | akRight, QRect(QPoint(0, 0), QPoint(19, 99))},
      {alTop, akLeft | akTop, QRect(QPoint(0, 0), QPoint(299, 99))},
      {alTop, akLeft | akTop | akBottom, QRect(QPoint(0, 0), QPoint(299, 19))},
      {alClient, akLeft | akTop, QRect(QPoint(0, 0), QPoint(19, 19))},
  };
  for (const Case& c : cases) {
    TKXFrame frame(nullptr);
    frame.resize(400, 400);
    TTextControl small(&frame);
    small.setGeometry(0, 0, 20, 20);
    TTextControl wide(&frame);
    wide.setGeometry(100, 50, 200, 50);
    wide.Align = c.align;
    wide.Anchors = c.anchors;
    TTextControl hidden(&frame);
    hidden.setGeometry(0, 0, 390, 390);
    // The frame is never shown, so none of its controls is visible in Qt's sense. Only the
    // explicit hide() sets this one apart, and its 390 pixels must not enter the rectangle.
    hidden.hide();
    QRect rect(5, 5, 1, 1);
    GetFrameControlsRect(&frame, rect);
    EXPECT_EQ(rect, c.expected) << int(c.align);
  }
}

// Records what happens to forms, in order.
class FormLog {
 public:
  // The handlers only write to the log and leave the answer and the close action as they are. They
  // hold a pointer to the log, so it has to outlive the last close of a watched form.
  void Watch(TKXForm* form, const std::string& name) {
    form->OnCloseQuery = [this, name](TKXForm*, bool&) { lines.push_back("ask " + name); };
    form->OnClose = [this, name](TKXForm*, TCloseAction&) { lines.push_back("close " + name); };
  }
  std::vector<std::string> lines;
};

class FormClosingTest : public testing::Test {
 protected:
  FormClosingTest() {
    Globals->OnWindowChanged = [this](QObject* sender) {
      // Counts a change only for a form without registered child windows. The cast relies on the
      // sender being a TKXForm.
      if (!KXLBasedApplication->GetNumChildWnd4Parent(static_cast<TKXForm*>(sender))) ++windowChanges;
    };
  }
  // The hook captures this fixture, so it is removed here, before status and the counter are
  // destroyed.
  ~FormClosingTest() override { Globals->OnWindowChanged = nullptr; }

  TKXAppStatus status;
  int windowChanges = 0;
};

// The whole group is asked before anything closes, children first and the last inserted foremost:
// second, first, parent. The children's closing is logged after "close parent", again second
// before first.
TEST_F(FormClosingTest, ClosingAFormAsksAndClosesItsChildWindowsFirst) {
  QPointer<TKXForm> parent = new TKXForm;
  QPointer<TKXForm> first = new TKXForm;
  QPointer<TKXForm> second = new TKXForm;
  FormLog log;
  log.Watch(parent, "parent");
  log.Watch(first, "first");
  log.Watch(second, "second");
  status.InsertChildWnd(first, parent);
  status.InsertChildWnd(second, parent);
  status.ChangeActiveWnd(parent);

  parent->close();
  // Closed forms are deleted through deferred deletion. Sending those events now lets the
  // QPointers below turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  ASSERT_GE(log.lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(log.lines.begin(), log.lines.begin() + 4),
            (std::vector<std::string>{"ask second", "ask first", "ask parent", "close parent"}));
  const auto closeSecond = std::find(log.lines.begin(), log.lines.end(), "close second");
  const auto closeFirst = std::find(log.lines.begin(), log.lines.end(), "close first");
  EXPECT_LT(closeSecond, closeFirst);
  EXPECT_EQ(status.GetNumChildWnd4Parent(parent), 0);
  EXPECT_EQ(status.GetActiveWindow(), nullptr);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  EXPECT_TRUE(parent.isNull());
}

// The child's refusal stops the parent's close before it starts, so close() returns false and both
// forms can live on the stack.
TEST_F(FormClosingTest, ARefusingChildKeepsTheFormOpen) {
  TKXForm parent;
  TKXForm child;
  child.OnCloseQuery = [](TKXForm*, bool& canClose) { canClose = false; };
  status.InsertChildWnd(&child, &parent);
  parent.show();
  EXPECT_FALSE(parent.close());
  EXPECT_TRUE(parent.isVisible());
}

TEST_F(FormClosingTest, OnCloseWithHideKeepsTheFormRegisteredAndAlive) {
  QPointer<TKXForm> parent = new TKXForm;
  auto* child = new TKXForm;
  child->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  status.InsertChildWnd(child, parent);
  child->show();
  child->close();
  // Would delete the child if its close had queued a deletion; with caHide nothing is queued, so
  // the child is still registered and is deleted by hand below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(status.GetChildWindow4Parent(parent, 0), child);
  EXPECT_FALSE(child->isVisible());
  delete child;
  delete parent;
}

// Deleting a form directly must do the same bookkeeping as closing it. The active window becomes
// null and the parent's child count drops to 0; the inner block repeats this for a popup window
// that goes out of scope while active.
TEST_F(FormClosingTest, AFormDeletedWithoutClosingLeavesTheLists) {
  auto* parent = new TKXForm;
  auto* child = new TKXForm;
  status.InsertChildWnd(child, parent);
  status.ChangeActiveWnd(child);
  delete child;
  EXPECT_EQ(status.GetActiveWindow(), nullptr);
  EXPECT_EQ(status.GetNumChildWnd4Parent(parent), 0);
  {
    TKXForm message;
    status.InsertPopupWnd(&message);
    status.ChangeActiveWnd(&message);
  }
  EXPECT_EQ(status.GetActiveWindow(), nullptr);
  delete parent;
}

// A window the program keeps, listed among its popup windows, shown modally: the run ends with
// the result the window gives, or 0 when it is simply closed; it stays listed, hidden, and no
// longer modal, so that showing it again from the Window menu does not block the program.
TEST_F(FormClosingTest, AKeptPopupWindowsModalRunsLeaveItListed) {
  TKXForm owner;
  owner.show();
  status.ChangeActiveWnd(&owner);
  TKXForm kept;
  kept.OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
  status.InsertPopupWnd(&kept);
  struct Case {
    std::function<void()> end;
    int result;
  };
  const Case cases[] = {{[&kept] { kept.EndModal(721981); }, 721981},
                        {[&kept] { kept.close(); }, 0},
                        {[&kept] { kept.EndModal(0); }, 0},
                        {[&kept] { kept.EndModal(7); }, 7}};
  for (const Case& c : cases) {
    bool wasModal = false;
    // ShowModal blocks until the run ends, so the ending is queued beforehand and runs inside the
    // modal loop. That is also the only moment at which the window can be seen to be modal.
    QTimer::singleShot(0, [&] {
      wasModal = QApplication::activeModalWidget() == &kept;
      c.end();
    });
    EXPECT_EQ(kept.ShowModal(), c.result);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(kept.isVisible());
    EXPECT_FALSE(kept.isModal());
    ASSERT_EQ(status.PopupWindowCount(), 1);
    EXPECT_EQ(status.GetPopupWindow(0), &kept);
    EXPECT_FALSE(status.DeleteModalWnd(&kept)) << "the modal registration ended with the run";
  }
  kept.show();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "shown again, it is not modal";
  kept.close();
  EXPECT_EQ(status.GetPopupWindow(0), &kept);
}

TEST_F(FormClosingTest, ActivationMakesTheFormActiveAndCallsTheHooks) {
  std::vector<std::string> hooks;
  Globals->OnWindowChanged = [&hooks](QObject*) { hooks.push_back("window"); };
  Globals->OnDataChanged = [&hooks](QObject*) { hooks.push_back("data"); };
  TKXForm form;
  form.show();
  form.activateWindow();
  // Activation arrives as an event from the window system, so the test waits for it before reading
  // the status or the hooks.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Globals->OnDataChanged = nullptr;
  EXPECT_EQ(status.GetActiveWindow(), &form);
  ASSERT_GE(hooks.size(), 2u);
  EXPECT_EQ(hooks[0], "window");
  EXPECT_EQ(hooks[1], "data");
}

}  // namespace
