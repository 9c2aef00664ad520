#include "program/startup/forms/ControlServices.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/KXWinControl.h"
#include "platform/rtl/system/Clock.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An appraisal window as the controls see it.
class TestAppraisalWindow : public QWidget, public TKXReviewWindow {
 public:
  explicit TestAppraisalWindow(TKXReview* review) : review_(review) {}
  TKXReview* GetReview() const override { return review_; }

 private:
  TKXReview* review_;
};

void Activate(QWidget* window) {
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST(ControlServicesTest, FindsTheAppraisalThroughParentsAndParentForms) {
  TKXReview review;
  TestAppraisalWindow window(&review);
  auto* frame = new QWidget(&window);
  auto* control = new QWidget(frame);
  Activate(&window);
  // A dialog opened from the window: its parent form is the window.
  auto dialog = std::make_unique<TKXForm>();
  auto* dialogControl = new QWidget(dialog.get());
  QWidget elsewhere;

  struct ContextCase {
    QWidget* control;
    TKXReview* review;
  };
  const ContextCase cases[] = {{&window, &review}, {frame, &review},    {control, &review},
                               {dialogControl, &review}, {&elsewhere, nullptr}, {nullptr, nullptr}};
  for (const ContextCase& c : cases) EXPECT_EQ(FindDocumentContext(c.control), c.review);
}

TEST(ControlServicesTest, ValuationYearOfAControlWithoutAppraisalIsThisYear) {
  // 15 June 2031, noon UTC.
  const rtl_clock::FixedTime now(std::chrono::system_clock::time_point(std::chrono::seconds(1939291200)));
  QWidget elsewhere;
  EXPECT_EQ(ValuationYear(&elsewhere), 2031);
}

// A bound control that accepts, refuses or fails when it stores its input.
class CommitControl : public TKXWinControl {
 public:
  enum Answer { accept, refuse, fail };
  // Being typed into: what it holds is the user's.
  explicit CommitControl(QWidget* parent) : TKXWinControl(parent) {
    setFocusPolicy(Qt::StrongFocus);
    SetEdited();
  }
  bool SetData(const void* value, eSetOperation operation) override {
    stored = value == nullptr && operation == setStore;
    if (answer == fail) throw std::runtime_error("store failed");
    return answer == accept;
  }
  Answer answer = accept;
  bool stored = false;
  int focusOuts = 0;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    ++focusOuts;
    TKXWinControl::focusOutEvent(event);
  }
};

TEST(ControlServicesTest, CommitActiveEditAsksTheFocusedControl) {
  QWidget form;
  auto* control = new CommitControl(&form);
  // An edit box takes the focus on its inner line, not on the control itself.
  auto* inner = new QLineEdit(control);
  Activate(&form);
  struct CommitCase {
    CommitControl::Answer answer;
    bool result;
    int focusOuts;
  };
  const CommitCase cases[] = {{CommitControl::accept, true, 1}, {CommitControl::refuse, false, 0}, {CommitControl::fail, true, 1}};
  for (QWidget* focused : {static_cast<QWidget*>(control), static_cast<QWidget*>(inner)}) {
    focused->setFocus();
    ASSERT_EQ(form.focusWidget(), focused);
    for (const CommitCase& c : cases) {
      SCOPED_TRACE(focused->metaObject()->className());
      control->answer = c.answer;
      control->focusOuts = 0;
      control->stored = false;
      EXPECT_EQ(CommitActiveEdit(&form), c.result);
      EXPECT_TRUE(control->stored);
      EXPECT_EQ(control->focusOuts, c.focusOuts);
    }
  }
  // A plain widget with the focus, outside any library control: nothing to store.
  auto* plain = new QLineEdit(&form);
  plain->show();
  plain->setFocus();
  ASSERT_EQ(form.focusWidget(), plain);
  control->stored = false;
  EXPECT_TRUE(CommitActiveEdit(&form));
  EXPECT_FALSE(control->stored);
  // No form, or a form that is not the active one: the command goes on without asking.
  control->answer = CommitControl::refuse;
  QWidget other;
  EXPECT_TRUE(CommitActiveEdit(nullptr));
  EXPECT_TRUE(CommitActiveEdit(&other));
}

TEST(ControlServicesTest, CommitActiveEditStoresInTheWorkSpacesActiveDocumentWindowOnly) {
  QWidget frame;
  auto* area = new QMdiArea(&frame);
  area->resize(600, 400);
  auto* active = new QWidget;
  auto* activeControl = new CommitControl(active);
  auto* other = new QWidget;
  auto* otherControl = new CommitControl(other);
  area->addSubWindow(other)->show();
  area->addSubWindow(active)->show();
  Activate(&frame);
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(active->parentWidget()));
  activeControl->setFocus();
  otherControl->answer = activeControl->answer = CommitControl::refuse;
  EXPECT_FALSE(CommitActiveEdit(active)) << "the document window the user types in";
  EXPECT_TRUE(activeControl->stored);
  EXPECT_TRUE(CommitActiveEdit(other));
  EXPECT_FALSE(otherControl->stored) << "a document window behind it is not asked";
}

}  // namespace

