// A walk through the program as a new user takes it: a new appraisal under each methodology
// the title page offers, chosen while a box of the title page is being typed into, every page,
// tab and control of it, every command of the main menu and the tool bars, windows closed,
// reopened and switched. On every page, each kind of data-bound control is typed into right
// after a save and the window closed while it holds the focus, and the appraisal opened again
// shows what was typed. An appraisal opened and closed untouched leaves its file and its backup
// as they were, and the program quit with entries in progress in several windows keeps them.
// It passes when the program is still running at the end; under the sanitizers it also shows
// every use of a control, an editor, a record or a window that has gone.
#include "WalkGuards.h"
#include "EventSteps.h"
#include "UserCommands.h"
#include "WindowCommandsFixture.h"

#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"
#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/grid/KXGrid.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/classes/KXBasic.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXDocument.h"
#include "framework/editor/KXRichTextInternal.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "core/data/KXEmptyValues.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using mainwindowtest::Settle;

// The kinds of data-bound control a page holds, each with what a user types into it.
enum class BoundKind { RichText, Sheet, Grid, String, Number, Expression, Date, Combo };

struct BoundKindTyping {
  BoundKind kind;
  const char* name;
  const char* typed;
};

constexpr std::array<BoundKindTyping, 8> kBoundKinds = {{
    {BoundKind::RichText, "rich text", "Prasklina ve zdivu"},
    {BoundKind::Sheet, "sheet", "47"},
    {BoundKind::Grid, "grid", "47"},
    {BoundKind::String, "string", "Sklep zatopen"},
    {BoundKind::Number, "number", "47"},
    {BoundKind::Expression, "expression", "40+7"},
    {BoundKind::Date, "date", "12.11.2023"},
    {BoundKind::Combo, "combo", "p"},
}};

// The ways a user closes a document window.
enum class CloseWay { Escape, CtrlEnter, CloseButton, WindowMenu };
constexpr std::array<CloseWay, 4> kCloseWays = {CloseWay::Escape, CloseWay::CtrlEnter, CloseWay::CloseButton,
                                                CloseWay::WindowMenu};

const char* CloseWayName(CloseWay way) {
  switch (way) {
    case CloseWay::Escape: return "Escape";
    case CloseWay::CtrlEnter: return "Ctrl+Enter";
    case CloseWay::CloseButton: return "the window's close button";
    case CloseWay::WindowMenu: return "the window menu's close item";
  }
  return "";
}

// The file's bytes; empty when there is no file.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string BackupPath(const std::string& path) { return path.substr(0, path.rfind('.')) + ".bak"; }

// A control inside a sheet, a grid or an expression box is that control's editor, not a
// control of the page.
bool InsideCompoundControl(QWidget* control, QWidget* section) {
  for (QWidget* parent = control->parentWidget(); parent && parent != section; parent = parent->parentWidget())
    if (dynamic_cast<TKXSheet*>(parent) || dynamic_cast<TKXGrid*>(parent) || dynamic_cast<TKXExpEdit*>(parent) ||
        dynamic_cast<TKXRichText*>(parent))
      return true;
  return false;
}

bool IsDateEdit(QWidget* control) {
  static const QRegularExpression dateName(QStringLiteral("Dat(um|e)"), QRegularExpression::CaseInsensitiveOption);
  return dateName.match(control->objectName()).hasMatch();
}

// A control bound to an item of its record; a search box or a figure the page computes has
// no item and keeps nothing.
bool IsBound(QWidget* control) {
  if (auto* grid = dynamic_cast<TKXGrid*>(control)) return !grid->Reference.empty();
  auto* bound = dynamic_cast<TKXWinControl*>(control);
  return bound && bound->ControlFunction == cfNormal && !bound->Reference.empty();
}

bool IsOfKind(QWidget* control, BoundKind kind) {
  if (!IsBound(control)) return false;
  switch (kind) {
    case BoundKind::RichText: return dynamic_cast<TKXRichText*>(control);
    case BoundKind::Sheet: return dynamic_cast<TKXSheet*>(control);
    case BoundKind::Grid: return dynamic_cast<TKXGrid*>(control);
    case BoundKind::String: return dynamic_cast<TKXStringEdit*>(control) && !IsDateEdit(control);
    case BoundKind::Number: return dynamic_cast<TKXIntEdit*>(control) || dynamic_cast<TKXDoubleEdit*>(control);
    case BoundKind::Expression: return dynamic_cast<TKXExpEdit*>(control);
    case BoundKind::Date: return dynamic_cast<TKXStringEdit*>(control) && IsDateEdit(control);
    case BoundKind::Combo: return dynamic_cast<TKXComboBox*>(control);
  }
  return false;
}

// The controls of the kind that a user can reach on the page as it shows now, in a fixed order.
std::vector<QWidget*> ReachableOfKind(QWidget* section, BoundKind kind) {
  std::vector<QWidget*> found;
  if (!section) return found;
  for (QWidget* control : section->findChildren<QWidget*>())
    if (IsOfKind(control, kind) && control->isVisible() && control->isEnabled() &&
        !InsideCompoundControl(control, section))
      found.push_back(control);
  return found;
}

// Whether the box's own check takes what the walk types into it. A box for a deed's number or
// a date refuses words: it says so as the window closes and keeps what it held.
bool TakesTyping(QWidget* control, const char* typed) {
  TKXString message;
  bool accepted = true;
  if (auto* text = dynamic_cast<TKXStringEdit*>(control)) {
    AnsiString value(typed);
    if (text->OnValidateEx)
      text->OnValidateEx(text, value, message, accepted);
    else if (text->OnValidate)
      text->OnValidate(text, typed, message, accepted);
  } else if (auto* whole = dynamic_cast<TKXIntEdit*>(control)) {
    if (whole->OnValidate) whole->OnValidate(whole, std::atoi(typed), message, accepted);
  } else if (auto* real = dynamic_cast<TKXDoubleEdit*>(control)) {
    if (real->OnValidate) real->OnValidate(real, std::atof(typed), message, accepted);
  }
  return accepted;
}

// What the widget holding the focus shows: the line of an edit box or a cell's editor, the
// text of a rich text, the choice of a choice box.
std::string FocusedValue() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return {};
  if (auto* line = qobject_cast<QLineEdit*>(focus)) return line->text().toStdString();
  if (auto* text = qobject_cast<QTextEdit*>(focus)) return text->toPlainText().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->currentText().toStdString();
  for (QWidget* current = focus; current; current = current->parentWidget())
    if (auto* combo = dynamic_cast<TKXComboBox*>(current)) return AnsiToQString(combo->GetText()).toStdString();
  return {};
}


// The methodology a new appraisal is made with, then each the title page offers, once.
constexpr std::uint32_t kAsMade = 0;

std::vector<std::uint32_t> WalkedMethodologies() {
  std::vector<std::uint32_t> codes = {kAsMade};
  for (const SelItem* item = MethodologyChoiceItems(); item->id != kSelItemEnd; ++item)
    if (item->id != kSelItemGroupStart && item->id != kSelItemGroupEnd &&
        std::find(codes.begin(), codes.end(), item->id) == codes.end())
      codes.push_back(item->id);
  return codes;
}

// Reports a widget of a closing window that loses the focus once the window's document has
// gone: a bound control stores its entry as it loses the focus, and that entry would go into a
// record that is no more.
class FocusLossAfterDocumentGone : public QObject {
 public:
  explicit FocusLossAfterDocumentGone(std::function<void(QWidget*)> report) : report_(std::move(report)) {}
  QPointer<TKXForm> form;
  bool documentLives = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && form && !documentLives && watched->isWidgetType() &&
        form->isAncestorOf(static_cast<QWidget*>(watched)))
      report_(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  std::function<void(QWidget*)> report_;
};

class ProgramWalkTest : public WindowCommandsFixture, public testing::WithParamInterface<std::uint32_t> {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    ShowAtWorkingSize();
    Settle();
    qApp->installEventFilter(&focusLoss);
    // The windows the commands open modally have their controls focused before they close.
    closer.Visit = [this](QWidget* open) {
      if (!qobject_cast<QMenu*>(open)) FocusEveryControl(open, watchdog.Step() + ", modal " + open->metaObject()->className());
    };
  }

  void TearDown() override {
    watchdog.Begin("closing the program");
    qApp->removeEventFilter(&focusLoss);
    WindowCommandsFixture::TearDown();
  }

  void Step(const std::string& step) { watchdog.Begin(step); }

  TFPosudekBar* ActiveBar() const { return dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow()); }

  // A new appraisal on its title page, under the methodology chosen there.
  TKXReview* NewAppraisal(std::uint32_t methodology) {
    Step("new appraisal");
    window->Documents().New();
    Settle();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    if (!review || methodology == kAsMade) return review;
    Step("methodology " + std::to_string(methodology));
    TFPosudekBar* bar = ActiveBar();
    auto* title = bar ? dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame()) : nullptr;
    auto* choice = title ? title->findChild<TKXSelection*>("MetodikaSelection") : nullptr;
    EXPECT_NE(choice, nullptr) << "the title page offers the methodologies";
    if (!choice) return review;
    // The methodology is chosen while a box of the title page is being typed into.
    if (auto* name = title->findChild<QWidget*>("KXStringEditNazev")) {
      FocusBound(name);
      if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, "Sklep zatopen");
      Settle();
    }
    std::int32_t value = std::int32_t(methodology);
    choice->SetData(&value, setStore);
    Settle();
    EXPECT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), methodology);
    return review;
  }

  // Gives the focus to each control inside the widget that takes it, one after another.
  void FocusEveryControl(QWidget* root, const std::string& where) {
    if (!root) return;
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* control : root->findChildren<QWidget*>())
      if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled())
        controls.emplace_back(control);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // A control that an earlier one's focus rebuilt or hid is passed over.
      if (!controls[i] || !controls[i]->isVisible() || !controls[i]->isEnabled()) continue;
      Step(where + ", control " + std::to_string(i) + " " + controls[i]->metaObject()->className() + " " +
           controls[i]->objectName().toStdString());
      mainwindowtest::FocusInItsWindow(controls[i], Qt::TabFocusReason);
      QWidget* focus = QApplication::focusWidget();
      if (controls[i] && focus && (focus == controls[i] || controls[i]->isAncestorOf(focus))) ++focused;
    }
  }

  // Every tab of every tab row inside the section, each with its controls focused.
  void VisitTabs(QWidget* section, const std::string& where) {
    if (!section) return;
    std::vector<QPointer<QTabWidget>> rows;
    for (QTabWidget* row : section->findChildren<QTabWidget*>()) rows.emplace_back(row);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int tab = 0; rows[r] && tab < rows[r]->count(); ++tab) {
        if (!rows[r]->isVisible() || !rows[r]->isTabEnabled(tab)) continue;
        const std::string place = where + ", tabs " + std::to_string(r) + " tab " + std::to_string(tab);
        Step(place);
        rows[r]->setCurrentIndex(tab);
        Settle();
        if (rows[r]) FocusEveryControl(rows[r]->currentWidget(), place);
      }
  }

  // Gives the focus to the control as a click does; a rich text takes it in its editor.
  static void FocusBound(QWidget* control) {
    QWidget* target = control;
    if (auto* rich = dynamic_cast<TKXRichText*>(control)) target = rich->Internal();
    mainwindowtest::FocusInItsWindow(target, Qt::MouseFocusReason);
  }

  void OpenPage(int page) {
    if (TFPosudekBar* bar = DocumentBar(); bar && page < bar->SideBar()->count()) {
      bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(page));
      Settle();
    }
  }

  // Closes the active document window the way given, while a control of it holds the focus.
  // Escape first ends an edit in progress (an edit box abandons its entry on it) and closes
  // the window on a further press; shown is then what the control shows as the window goes.
  // A box that refuses what was typed keeps the window open with the focus in it: the user
  // gives the entry up with Escape and closes the window again.
  void CloseActiveWindow(CloseWay way, bool refused, std::string& shown) {
    const QPointer<TKXForm> form = DocumentBar();
    auto* frame = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    ASSERT_NE(frame, nullptr);
    const QPointer<QMdiSubWindow> closing(frame);
    focusLoss.form = form;
    focusLoss.documentLives = true;
    TKXDocument* document = Status().GetActiveDocument();
    // The document goes while its window closes; from then on its controls must not store.
    const QMetaObject::Connection gone = QObject::connect(form.data(), &QObject::destroyed, [this] {
      focusLoss.documentLives = false;
    });
    const auto noteDocumentGone = [this, document] {
      bool listed = false;
      for (int i = 0; i < Status().DocumentCount(); ++i) listed = listed || Status().GetDocument(i) == document;
      if (!listed) focusLoss.documentLives = false;
    };
    const TKXConfigHook previousWindowChanged = Globals->OnWindowChanged;
    Globals->OnWindowChanged = [&](QObject* changed) {
      noteDocumentGone();
      if (previousWindowChanged) previousWindowChanged(changed);
    };
    switch (way) {
      case CloseWay::Escape:
      case CloseWay::CtrlEnter:
        for (int press = 0; press < 3 && form && form->isVisible(); ++press) {
          shown = FocusedValue();
          QWidget* focus = QApplication::focusWidget();
          if (way == CloseWay::Escape)
            QTest::keyClick(focus ? focus : form.data(), Qt::Key_Escape);
          else
            QTest::keyClick(focus ? focus : form.data(), Qt::Key_Return, Qt::ControlModifier);
          Settle();
        }
        // A control that keeps the key for itself (a sheet leaves its line with Escape) leaves
        // the window open; the close button then closes it with the control still focused.
        if (form && form->isVisible() && closing) {
          shown = FocusedValue();
          closing->close();
          Settle();
        }
        break;
      case CloseWay::CloseButton:
        closing->close();
        Settle();
        break;
      case CloseWay::WindowMenu: {
        QAction* item = nullptr;
        for (QAction* action : closing->systemMenu()->actions())
          if (action->shortcut() == QKeySequence(QKeySequence::Close)) item = action;
        ASSERT_NE(item, nullptr) << "the window's menu has its close item";
        item->trigger();
        Settle();
        break;
      }
    }
    if (refused && form && form->isVisible() && closing) {
      QWidget* focus = QApplication::focusWidget();
      EXPECT_TRUE(focus && form->isAncestorOf(focus)) << "the focus stays in the window";
      QTest::keyClick(focus ? focus : form.data(), Qt::Key_Escape);
      Settle();
      shown = FocusedValue();
      if (closing) closing->close();
      Settle();
    }
    Globals->OnWindowChanged = previousWindowChanged;
    QObject::disconnect(gone);
    EXPECT_TRUE(!form || !form->isVisible()) << "the window closed";
  }

  // The questions whether to save an appraisal shown so far.
  std::size_t CloseQuestions() const {
    std::size_t asked = 0;
    for (const MessageBoxRequest& shown : messages.Shown())
      asked += shown.text.find("není uložen"_cp) != std::string::npos;
    return asked;
  }

  // The appraisal of the file, opened again from the recent files.
  TKXReview* ReopenFromRecentFiles() {
    window->Documents().BSouborClick();
    for (QAction* item : window->Documents().MSoubor->actions())
      if (item->data().toInt() == TDocumentCommands::kMRUItemTag) {
        item->trigger();
        break;
      }
    Settle();
    return dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  }

  // On the page, right after a save, the first control of each kind gets the focus and what a
  // user types; the window is then closed, in turn by each of the four ways, and the close
  // question answered Yes and No in turn. No control loses the focus once the document has
  // gone, the question is asked whenever something typed shows, and the appraisal opened again
  // on the same page shows in the control what it showed when the window went (Yes saves it),
  // or after No, or when the control refused the entry, what it held before the typing.
  void CloseWhileEditing(int page, const std::string& where) {
    for (const BoundKindTyping& typing : kBoundKinds) {
      const std::vector<QWidget*> controls = ReachableOfKind(CurrentPage(), typing.kind);
      if (controls.empty()) continue;
      const std::size_t turn = closesOfKind[typing.kind]++;
      const CloseWay way = kCloseWays[turn % kCloseWays.size()];
      const bool saved = closedWhileEditing % 2 == 0;
      const std::string step = where + ", " + typing.name + " " + controls.front()->objectName().toStdString() +
                               " typed into, closed by " + CloseWayName(way) + (saved ? ", saved" : ", not saved");
      Step(step);
      // A control of a record that the page picks (a row of a list) shows another record
      // when the page opens again: what it kept is not seen there.
      auto* section = dynamic_cast<TKXCustomFrame*>(CurrentPage());
      const bool pageRecord = section && GetOwnerDataObject(controls.front()) == section->GetDataObject();
      const bool refused = !TakesTyping(controls.front(), typing.typed);
      // Saved: the appraisal holds no unsaved work before the typing.
      window->Documents().Save();
      Settle();
      FocusBound(controls.front());
      const std::string before = FocusedValue();
      if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, typing.typed);
      Settle();
      std::string shown = FocusedValue();
      const std::size_t questionsBefore = CloseQuestions();
      // The close question alone is answered No; every other box as before.
      MessageBoxHandler recorded;
      if (!saved)
        recorded = SetMessageBoxHandler([&recorded](const MessageBoxRequest& request) {
          const int answer = recorded(request);
          return request.text.find("není uložen"_cp) != std::string::npos ? IDNO : answer;
        });
      CloseActiveWindow(way, refused, shown);
      if (!saved) SetMessageBoxHandler(recorded);
      // What shows typed is either stored or asked about before the window goes.
      if (!refused && shown != before)
        EXPECT_GT(CloseQuestions(), questionsBefore) << step << ": the close question is asked";
      if (!saved || refused) shown = before;
      Step(step + ", reopening");
      TKXReview* review = ReopenFromRecentFiles();
      ASSERT_NE(review, nullptr) << step << ": the appraisal opens again";
      ASSERT_NE(DocumentBar(), nullptr) << step;
      OpenPage(page);
      const std::vector<QWidget*> again = ReachableOfKind(CurrentPage(), typing.kind);
      ASSERT_FALSE(again.empty()) << step << ": the reopened page has the control";
      FocusBound(again.front());
      // The control stores what it holds as the window goes: it is there again.
      if (pageRecord) EXPECT_EQ(FocusedValue(), shown) << step << ": what was typed is kept";
      ++closedWhileEditing;
    }
  }

  // Every page of the side bar of the active appraisal, its tabs and its controls.
  void WalkPages(const std::string& methodology) {
    for (int page = 0;; ++page) {
      TFPosudekBar* bar = ActiveBar();
      ASSERT_NE(bar, nullptr) << "the appraisal stays the active window";
      if (page >= bar->SideBar()->count()) break;
      const std::string where = methodology + ", page " + std::to_string(page) + " " +
                                bar->SideBar()->item(page)->text().toStdString();
      Step(where);
      bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(page));
      Settle();
      CloseWhileEditing(page, where);
      bar = ActiveBar();
      ASSERT_NE(bar, nullptr) << "the appraisal is open again";
      const QPointer<QWidget> section = bar->CurrentSectionFrame() ? bar->CurrentSectionFrame()
                                                                   : bar->CurrentSectionControl();
      FocusEveryControl(section, where);
      if (section) VisitTabs(section, where);
      // The header's check box and the side bar itself take the focus too.
      if (ActiveBar() == bar) FocusEveryControl(bar->HeaderPanel(), where + ", header");
    }
  }

  std::vector<QPointer<QAction>> Commands() const { return UserCommands(*window); }

  void TriggerEveryCommand(const std::string& methodology) {
    const std::vector<QPointer<QAction>> commands = Commands();
    ASSERT_GT(commands.size(), 50u);
    int triggered = 0;
    for (const QPointer<QAction>& command : commands) {
      if (!command || !command->isVisible() || !command->isEnabled()) continue;
      Step(methodology + ", command " + command->text().toStdString());
      command->trigger();
      Settle();
      ++triggered;
    }
    EXPECT_GT(triggered, 40);
  }

  // Saves the appraisal under a name, closes its window and opens it again from the recent
  // files; the reopened appraisal becomes the active one.
  TKXReview* CloseAndReopen(TKXReview* review, const std::string& name) {
    Step(name + ", saving");
    auto* frame = qobject_cast<QMdiSubWindow*>(review->GetWindow()->parentWidget());
    EXPECT_NE(frame, nullptr);
    if (!frame) return review;
    window->WorkSpace()->setActiveSubWindow(frame);
    Settle();
    chosenPaths = {dir.File("odhady/" + name + ".pos")};
    window->Documents().SaveAs();
    Settle();
    Step(name + ", closing the window");
    frame->close();
    Settle();
    Step(name + ", reopening");
    window->Documents().BSouborClick();
    for (QAction* item : window->Documents().MSoubor->actions())
      if (item->data().toInt() == TDocumentCommands::kMRUItemTag) {
        item->trigger();
        break;
      }
    Settle();
    return dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  }

  // The first page of the active appraisal that shows a rich text, opened, and that rich text.
  std::pair<int, TKXRichText*> OpenPageWithRichText() {
    TFPosudekBar* bar = DocumentBar();
    for (int page = 0; bar && page < bar->SideBar()->count(); ++page) {
      OpenPage(page);
      if (const std::vector<QWidget*> found = ReachableOfKind(CurrentPage(), BoundKind::RichText); !found.empty())
        return {page, static_cast<TKXRichText*>(found.front())};
    }
    return {-1, nullptr};
  }

  // Changed, saved and closed, then opened and closed untouched, the appraisal leaves its file
  // and its backup (the version before the change) as they were, byte for byte; it is open
  // again afterwards.
  TKXReview* CloseUntouched(TKXReview* review, const std::string& path) {
    Step(path + ", changed and saved");
    review->GetRootData().SetString("Titulni strana.Za pritomnosti", "Jan Novak");
    review->SetWritten(false);
    window->Documents().Save();
    Settle();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(review->GetWindow()->parentWidget())) frame->close();
    Settle();
    review = ReopenFromRecentFiles();
    if (!review) return nullptr;
    Step(path + ", closed untouched");
    const std::string file = FileBytes(path);
    const std::string backup = FileBytes(BackupPath(path));
    EXPECT_FALSE(backup.empty()) << "the saves left a backup";
    EXPECT_TRUE(backup != file) << "the backup holds the version before the change";
    if (auto* frame = qobject_cast<QMdiSubWindow*>(review->GetWindow()->parentWidget())) frame->close();
    Settle();
    EXPECT_TRUE(FileBytes(path) == file) << "the file is not written again";
    EXPECT_TRUE(FileBytes(BackupPath(path)) == backup) << "the backup keeps the version saved before";
    return ReopenFromRecentFiles();
  }

  // Two appraisals, each with a rich text typed into; the first stopped being the current
  // window while the program was not in the foreground, its entry not stored yet. Quitting the
  // program asks about both (Yes saves), and each opens again with what was typed.
  void QuitWithEntriesPending(const std::string& where) {
    struct Pending {
      std::string path;
      int page = -1;
      QPointer<TKXForm> form;
      std::string typed;
    };
    // The windows the walk left open go first, their documents not saved.
    MessageBoxHandler recorded;
    recorded = SetMessageBoxHandler([&recorded](const MessageBoxRequest& request) {
      const int answer = recorded(request);
      return request.text.find("není uložen"_cp) != std::string::npos ? IDNO : answer;
    });
    for (int left = Status().DocWindowCount(); left > 0 && Status().DocWindowCount() > 0; --left) {
      Status().GetDocWindow(0)->close();
      Settle();
    }
    SetMessageBoxHandler(recorded);
    ASSERT_EQ(Status().DocWindowCount(), 0) << "the walk's windows closed";
    Pending pending[2];
    for (int i = 0; i < 2; ++i) {
      Step(where + ", quitting: appraisal " + std::to_string(i));
      window->Documents().New();
      Settle();
      pending[i].path = dir.File("odhady/konec" + std::to_string(i) + ".pos");
      chosenPaths = {pending[i].path};
      window->Documents().SaveAs();
      Settle();
      const auto [page, rich] = OpenPageWithRichText();
      ASSERT_NE(rich, nullptr) << "a page of the appraisal shows a rich text";
      pending[i].page = page;
      pending[i].form = DocumentBar();
      pending[i].typed = "Pred koncem " + std::to_string(i);
      FocusBound(rich);
      QTest::keyClicks(rich->Internal(), QString::fromStdString(pending[i].typed));
      Settle();
      if (i > 0) break;
      // The program leaves the foreground; the other appraisal is made while it is away.
      QApplication::setActiveWindow(nullptr);
      Settle();
    }
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    Settle();
    const std::size_t asked = CloseQuestions();
    CloseShutsDown();
    Step(where + ", quitting");
    window->close();
    Settle();
    EXPECT_EQ(Status().DocWindowCount(), 0) << "the program closed its windows";
    EXPECT_EQ(CloseQuestions(), asked + 2) << "each appraisal was asked about";
    // The program is started again.
    window->show();
    Settle();
    for (const Pending& entry : pending) {
      Step(where + ", quitting: reopening " + entry.path);
      Status().OpenDocument(entry.path.c_str(), kEmptyDword);
      Settle();
      OpenPage(entry.page);
      const std::vector<QWidget*> again = ReachableOfKind(CurrentPage(), BoundKind::RichText);
      ASSERT_FALSE(again.empty());
      const QString kept = static_cast<TKXRichText*>(again.front())->Internal()->toPlainText();
      EXPECT_TRUE(kept.contains(QString::fromStdString(entry.typed))) << entry.path << ": " << kept.toStdString();
    }
  }

  // Brings each of the windows to the front in turn, a few times, focusing its first
  // control that takes the focus.
  void SwitchBetween(const std::vector<QPointer<TKXForm>>& windows, const std::string& where) {
    for (int round = 0; round < 3; ++round)
      for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i]) continue;
        Step(where + ", switch " + std::to_string(round) + "/" + std::to_string(i));
        if (auto* frame = qobject_cast<QMdiSubWindow*>(windows[i]->parentWidget()))
          window->WorkSpace()->setActiveSubWindow(frame);
        Settle();
        for (QWidget* control : windows[i]->findChildren<QWidget*>())
          if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()) {
            mainwindowtest::FocusInItsWindow(control, Qt::TabFocusReason);
            break;
          }
        Settle();
      }
  }

  // The controls that took the focus when the walk gave it to them.
  int focused = 0;
  // The windows closed while a control of theirs was being edited, and how often each kind
  // of control was closed so, which picks the way of the next close.
  int closedWhileEditing = 0;
  StepWatchdog watchdog{std::chrono::seconds(120)};
  // The window being closed, and whether its document is still there.
  FocusLossAfterDocumentGone focusLoss{[this](QWidget* widget) {
    ADD_FAILURE() << watchdog.Step() << ": " << widget->metaObject()->className() << " " << widget->objectName().toStdString()
                  << " lost the focus after the document of its window had gone";
  }};
  std::map<BoundKind, std::size_t> closesOfKind;
  ModalCloser closer;
};

TEST_P(ProgramWalkTest, EveryPageControlAndCommandLeavesTheProgramRunning) {
  const std::uint32_t methodology = GetParam();
  const std::string name = "methodology " + std::to_string(methodology);
  TKXReview* review = NewAppraisal(methodology);
  ASSERT_NE(review, nullptr);
  ASSERT_NE(ActiveBar(), nullptr);
  // The appraisal has a file to be opened from again after each close.
  chosenPaths = {dir.File("odhady/walk" + std::to_string(methodology) + ".pos")};
  window->Documents().SaveAs();
  Settle();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(review->GetWindow()->parentWidget())) {
    window->WorkSpace()->setActiveSubWindow(frame);
    Status().ChangeActiveWnd(review->GetWindow());
    Settle();
  }
  ASSERT_NE(ActiveBar(), nullptr) << "the saved appraisal is the active window";
  WalkPages(name);
  EXPECT_GT(closedWhileEditing, 0) << "windows were closed with an edit in progress";
  // The walk closed and reopened the appraisal.
  review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(review, nullptr);

  review = CloseAndReopen(review, "walk" + std::to_string(methodology));
  ASSERT_NE(review, nullptr) << "the appraisal opens again from the recent files";
  ASSERT_NE(ActiveBar(), nullptr);
  review = CloseUntouched(review, dir.File("odhady/walk" + std::to_string(methodology) + ".pos"));
  ASSERT_NE(review, nullptr) << "the appraisal opens again from the recent files";
  ASSERT_NE(ActiveBar(), nullptr);
  const QPointer<TKXForm> first = review->GetWindow();
  // The reopened window's pages once more, now that its predecessor's controls are gone.
  if (TFPosudekBar* bar = ActiveBar(); bar && bar->SideBar()->count() > 1) {
    Step(name + ", reopened");
    bar->dxSideBar1ItemClick(bar->SideBar(), bar->SideBar()->item(1));
    Settle();
    FocusEveryControl(bar, name + ", reopened");
  }

  Step(name + ", second appraisal");
  window->Documents().New();
  Settle();
  const QPointer<TKXForm> second = Status().GetActiveWindow();
  Step(name + ", text document");
  window->Documents().BNewDocClick();
  Settle();
  auto* text = dynamic_cast<TKXTextDocument*>(Status().GetActiveDocument());
  ASSERT_NE(text, nullptr);
  const QPointer<TKXForm> textWindow = text->GetWindow();
  if (TKXRichText* editor = text->EditorRichText()) {
    mainwindowtest::FocusInItsWindow(editor->Internal(), Qt::TabFocusReason);
    QTest::keyClicks(editor->Internal(), "Prohlidka");
  }
  SwitchBetween({first, second, textWindow}, name);

  TriggerEveryCommand(name);
  EXPECT_GT(closer.Closed(), 10) << "the commands' windows were visited and closed";
  // The windows the commands left open: their controls focused, then each closed with the
  // appraisal's controls focused again after it.
  std::vector<QPointer<QMdiSubWindow>> frames;
  for (QMdiSubWindow* frame : window->WorkSpace()->subWindowList()) frames.emplace_back(frame);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!frames[i] || !frames[i]->widget()) continue;
    const std::string where = name + ", window " + std::to_string(i) + " " + frames[i]->widget()->metaObject()->className();
    window->WorkSpace()->setActiveSubWindow(frames[i]);
    Settle();
    if (frames[i]) FocusEveryControl(frames[i]->widget(), where);
    if (!frames[i] || frames[i]->widget() == first.data()) continue;
    Step(where + ", closing");
    frames[i]->close();
    Settle();
    if (first) SwitchBetween({first}, where + ", closed");
  }
  EXPECT_GT(focused, 300) << "the walk reached the controls";
  QuitWithEntriesPending(name);
  Step(name + ", end");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, ProgramWalkTest, testing::ValuesIn(WalkedMethodologies()),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                           return info.param == kAsMade ? std::string("AsMade") : "M" + std::to_string(info.param);
                         });

// The methodologies of the walk's instances, as GoogleTest prints their parameters, sorted.
std::vector<std::string> InstantiatedWalks() {
  std::vector<std::string> walked;
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *unit.GetTestSuite(i);
    if (std::string(suite.name()) != "Methodologies/ProgramWalkTest") continue;
    for (int test = 0; test < suite.total_test_count(); ++test)
      walked.emplace_back(suite.GetTestInfo(test)->value_param());
  }
  std::sort(walked.begin(), walked.end());
  return walked;
}

// The walk's instances come from the registered banks' offer: made before the banks were
// registered, the walk would shrink to the appraisal as made without a word.
TEST(ProgramWalkMethodologies, TheWalkGoesThroughEveryMethodologyTheTitlePageOffers) {
  std::vector<std::string> offered;
  for (std::uint32_t code : WalkedMethodologies()) offered.push_back(testing::PrintToString(code));
  std::sort(offered.begin(), offered.end());
  ASSERT_GT(offered.size(), 1u) << "the title page offers the registered banks' methodologies";
  const std::vector<std::string> walked = InstantiatedWalks();
  EXPECT_EQ(walked, offered) << "the walk walks " << walked.size() << " of " << offered.size() << " methodologies";
}

}  // namespace
