// Every text of every window whole in the desktop's font: the main window, a new appraisal under
// each methodology the title page offers with every page and tab of it, every variant of its
// approach pages, every window that a button of a page or a button column of a page's sheet opens
// (PageOpeners.h; the land page is given a parcel, a structure priced in detail and comparable
// parcels first, LandPageItems.h, so that its rows' buttons have something to open), every window
// that a command of the main menu or the tool bars opens, each with every tab of it, as it opens,
// the windows that the buttons of those windows open, one level deep, and the work space's
// windows once more after the main window tiled them. Every label, button, check box, radio
// button, column heading, sheet heading and sheet cell that shows is measured
// (tests/support/TextCuts.h), and the test fails with the list of the texts that are cut or lie
// outside their window.
//
// The test is run once a font set (tests/program/mainwindow/CMakeLists.txt): each run's own
// fontconfig file names one desktop family as the sans-serif one, and TAXARO_WINDOW_FONT names
// it here; each size the desktops give their interface is a test of its own, with a main window
// of its own (TAXARO_WINDOW_FONT_SIZES names others).
#include "WalkGuards.h"
#include "EventSteps.h"
#include "UserCommands.h"
#include "WindowCommandsFixture.h"
#include "LandPageItems.h"
#include "PageOpeners.h"
#include "ProgramPageFrames.h"

#include "appraisal/sections/forms/ObjektTrhFrame.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "appraisal/sections/forms/SectionSideBar.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/review/model/Posudek.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "framework/controls/menus/KXToolBar.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TextCuts.h"
#include "Shots.h"

#include <QAction>
#include <QFileDialog>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidgetAction>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mainwindowtest::Settle;

// The family the run's fontconfig file makes the desktop's, empty when the run names none.
QString WindowFontFamily() { return QString::fromLocal8Bit(qgetenv("TAXARO_WINDOW_FONT")); }

// The point sizes the windows are walked in: the desktops' 9 to 11 unless the run names others.
std::vector<int> WindowFontSizes() {
  std::vector<int> sizes;
  std::istringstream list(qEnvironmentVariableIsSet("TAXARO_WINDOW_FONT_SIZES")
                              ? qgetenv("TAXARO_WINDOW_FONT_SIZES").toStdString()
                              : std::string("9,10,11"));
  for (std::string size; std::getline(list, size, ',');) sizes.push_back(std::atoi(size.c_str()));
  return sizes;
}

class WindowTextsWholeTest : public WindowCommandsFixture, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    WindowCommandsFixture::SetUp();
    ShowAtWorkingSize();
    Settle();
    // Qt's own file dialog is laid out by Qt, not by the program.
    closer.Visit = [this](QWidget* open) {
      if (!qobject_cast<QMenu*>(open) && !qobject_cast<QFileDialog*>(open))
        LookAtWithItsTabs(open, step + ", window " + open->metaObject()->className(), DialogWindows(open));
    };
  }

  // The tests after this one see the program's font as they found it.
  void TearDown() override {
    WindowCommandsFixture::TearDown();
    QApplication::setFont(programFont);
  }

  void Step(const std::string& now) {
    step = now;
    watchdog.Begin(now);
  }

  // Every text of the widget now; each cut is kept once, with the first place it was seen at.
  void LookAt(QWidget* root, const std::string& where) {
    if (!root || !root->isVisible()) return;
    ++looks;
    textcuts::Findings found = textcuts::CutTexts(*root);
    texts += found.texts;
    for (const std::string& cut : found.cuts) cuts.emplace(cut, where);
    // A window with a cut text is kept as a picture for a look (Shots.h).
    if (!found.cuts.empty()) SaveShot(root->grab(), QString("taxaro-texts-%1.png").arg(++shots));
  }

  // The widget, then each tab of every tab row in it; after each look, what the widget shows is
  // handed to the visit, if there is one. A visit may close the widget (a dialog's button that
  // saves and closes it).
  void LookAtWithItsTabs(QWidget* widget, const std::string& where,
                         const std::function<void(const std::string&)>& visit = {}) {
    const QPointer<QWidget> root(widget);
    LookAt(root, where);
    if (!root) return;
    if (visit) visit(where);
    if (!root) return;
    std::vector<QPointer<QTabWidget>> rows;
    for (QTabWidget* row : root->findChildren<QTabWidget*>()) rows.emplace_back(row);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (int tab = 0; rows[r] && tab < rows[r]->count(); ++tab) {
        if (!rows[r]->isVisible() || !rows[r]->isTabEnabled(tab) || !rows[r]->isTabVisible(tab)) continue;
        rows[r]->setCurrentIndex(tab);
        Settle();
        if (!rows[r]) continue;
        const std::string shown = where + ", tab " + rows[r]->tabText(tab).toStdString();
        LookAt(rows[r]->currentWidget(), shown);
        if (visit && rows[r]) visit(shown);
      }
  }

  TFPosudekBar* ActiveBar() const { return dynamic_cast<TFPosudekBar*>(Status().GetActiveWindow()); }

  // A new appraisal under the methodology, each page of its side bar looked at with its tabs,
  // then closed unsaved.
  void WalkAppraisal(std::uint32_t methodology, const std::string& at) {
    const std::string name = at + "methodology " + std::to_string(methodology);
    Step(name);
    window->Documents().New();
    Settle();
    TFPosudekBar* bar = ActiveBar();
    ASSERT_NE(bar, nullptr) << name;
    if (methodology != 0) {
      auto* title = dynamic_cast<TFTitulniStranaFrame*>(bar->CurrentSectionFrame());
      auto* choice = title ? title->findChild<TKXSelection*>("MetodikaSelection") : nullptr;
      ASSERT_NE(choice, nullptr) << "the title page offers the methodologies";
      std::int32_t value = std::int32_t(methodology);
      choice->SetData(&value, setStore);
      Settle();
    }
    const QPointer<TFPosudekBar> walked = ActiveBar();
    ASSERT_NE(walked, nullptr) << name;
    landpageitems::GiveLandPageItsItems(*walked->GetReview());
    for (int page = 0; walked && page < walked->SideBar()->count(); ++page) {
      const std::string where = name + ", page " + walked->SideBar()->item(page)->text().toStdString();
      Step(where);
      walked->dxSideBar1ItemClick(walked->SideBar(), walked->SideBar()->item(page));
      Settle();
      if (walked) LookAtWithItsTabs(walked, where, PageWindows(walked));
      if (walked) WalkVariants(walked, where);
    }
    CloseUnsaved();
  }

  // The page the side bar shows: its frame, or the control that stands for it.
  static QWidget* ShownPage(TFPosudekBar& bar) {
    return bar.CurrentSectionFrame() ? static_cast<QWidget*>(bar.CurrentSectionFrame()) : bar.CurrentSectionControl();
  }

  // An approach page shows the frame of the method's variant: each variant the header offers is
  // chosen, and its frame looked at with its tabs and the windows of its buttons. A variant of an
  // approach seen under another methodology shows the same frame and is not chosen again.
  void WalkVariants(const QPointer<TFPosudekBar>& bar, const std::string& where) {
    auto* approach = dynamic_cast<TFObjektTrhFrame*>(ShownPage(*bar));
    TKXSelection* choice = approach && approach->Header() ? approach->Header()->VariantChoice() : nullptr;
    if (!choice || !choice->isVisible() || !choice->isEnabled()) return;
    choice->UpdateParams();
    std::vector<std::pair<std::int32_t, std::string>> variants;
    for (const SelItem* item = choice->GetParams(); item && item->id != kSelItemEnd; ++item)
      if (item->id != kSelItemGroupStart && item->id != kSelItemGroupEnd && item->text)
        variants.emplace_back(std::int32_t(item->id), AnsiToQString(item->text).toStdString());
    const std::string page = bar->SideBar()->currentItem() ? bar->SideBar()->currentItem()->text().toStdString() : "";
    for (const auto& [id, caption] : variants) {
      if (!variantsWalked.insert(page + "/" + caption).second) continue;
      const std::string at = where + ", variant " + caption;
      Step(at);
      auto* shown = bar ? dynamic_cast<TFObjektTrhFrame*>(ShownPage(*bar)) : nullptr;
      if (!shown || !shown->Header()) return;
      std::int32_t value = id;
      shown->Header()->VariantChoice()->SetData(&value, setStore);
      Settle();
      if (!bar) return;
      LookAtWithItsTabs(bar, at, PageWindows(bar));
    }
  }

  // The visit that opens each window the page's buttons and its sheets' button columns open, on
  // the page as it shows and on each tab of it. A button of a page of a kind walked before (under
  // another methodology) opens the same window and is not pressed again.
  std::function<void(const std::string&)> PageWindows(const QPointer<TFPosudekBar>& bar) {
    return [this, bar](const std::string& where) {
      QPointer<QWidget> page = bar ? ShownPage(*bar) : nullptr;
      if (page) OpenShownWindows(page, page->metaObject()->className(), where);
    };
  }

  // The visit that opens what the buttons and sheets of a window the walk opened open, one level
  // deep: the windows those open are looked at, and their own buttons are not pressed. A button
  // of a window of a kind walked before opens the same window and is not pressed again.
  std::function<void(const std::string&)> DialogWindows(QWidget* opened) {
    if (inDialog) return {};
    const QPointer<QWidget> dialog(opened);
    return [this, dialog](const std::string& where) {
      if (!dialog) return;
      inDialog = true;
      const int before = pageWindows;
      OpenShownWindows(dialog, dialog->metaObject()->className(), where);
      dialogWindows += pageWindows - before;
      inDialog = false;
    };
  }

  // The windows of the buttons and sheets of the page, or of the dialog, that show now; a
  // dialog's buttons that answer it are left for the closing.
  void OpenShownWindows(const QPointer<QWidget>& page, const std::string& kind, const std::string& where) {
    if (!page) return;
    for (const QPointer<QWidget>& button :
         inDialog ? pageopeners::DialogButtons(*page) : pageopeners::PressableButtons(*page)) {
      if (!page || !button || !button->isVisible() || !button->isEnabled()) continue;
      const QString caption = pageopeners::CaptionOf(*button);
      if (!pressed.insert(kind + "/" + textcuts::PlaceOf(*button, *page) + "/" + caption.toStdString()).second)
        continue;
      OpenFrom(where + ", button " + Quoted(caption), [&button] {
        if (button) pageopeners::Press(*button);
      });
    }
    if (!page) return;
    std::vector<QPointer<TKXSheet>> sheets;
    for (TKXSheet* sheet : page->findChildren<TKXSheet*>())
      if (sheet->isVisible() && sheet->OnButtonClick) sheets.emplace_back(sheet);
    for (const QPointer<TKXSheet>& sheet : sheets) OpenLineDialogs(page, sheet, kind, where);
  }

  // The windows of the sheet's button columns on its first line, which is added when the sheet
  // has none; each column of a sheet of a kind of page once (another variant may show others).
  // A column that opens no window changes the sheet's lines instead ("Rozdělit pozemek" makes
  // two of one), which are looked at then.
  void OpenLineDialogs(const QPointer<QWidget>& page, const QPointer<TKXSheet>& sheet, const std::string& kind,
                       const std::string& where) {
    if (!page || !sheet) return;
    const std::string place = kind + "/" + textcuts::PlaceOf(*sheet, *page) + "/column ";
    if (!sheet->GetLine(0) || sheet->GetLine(0)->IsExtraLine()) {
      if (pressed.count(place)) return;
      pressed.insert(place);
      sheet->AddLine();
      Settle();
    }
    if (!sheet || !page) return;
    for (const int col : pageopeners::ButtonColumns(*sheet)) {
      if (!sheet) return;
      if (!pressed.insert(place + std::to_string(col)).second) continue;
      const AnsiString name = sheet->Columns.GetItem(col)->Name;
      const std::string pressedAt =
          where + ", sheet " + sheet->objectName().toStdString() + " line 1 column " + std::to_string(col);
      const bool opened = OpenFrom(pressedAt, [&sheet, col, name] {
        if (sheet && sheet->OnButtonClick) sheet->OnButtonClick(sheet.data(), 0, col, name);
      });
      if (!opened && sheet) LookAt(sheet, pressedAt);
    }
  }

  static std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

  // The press; a modal window it opens is looked at by the closer, any other window it opens
  // (beside the main window, or in the work space) here, and then closed. Whether a window opened.
  bool OpenFrom(const std::string& name, const std::function<void()>& press) {
    Step(name);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QList<QMdiSubWindow*> frames = window->WorkSpace()->subWindowList();
    const int closed = closer.Closed();
    press();
    Settle();
    ++presses;
    int opened = closer.Closed() - closed;
    std::vector<QPointer<QWidget>> shown;
    for (QWidget* open : QApplication::topLevelWidgets())
      if (!windows.contains(open) && open->isVisible() && !qobject_cast<QMenu*>(open) &&
          open->windowType() != Qt::ToolTip)
        shown.emplace_back(open);
    for (QMdiSubWindow* frame : window->WorkSpace()->subWindowList())
      if (!frames.contains(frame) && frame->widget()) shown.emplace_back(frame);
    for (const QPointer<QWidget>& open : shown) {
      if (!open) continue;
      auto* frame = qobject_cast<QMdiSubWindow*>(open.data());
      QWidget* shownWindow = frame ? frame->widget() : open.data();
      LookAtWithItsTabs(shownWindow, name + ", window " + shownWindow->metaObject()->className(),
                        DialogWindows(shownWindow));
      ++opened;
      AnsweringNotSavedNo([&open] {
        if (open) open->close();
        Settle();
      });
      if (open && open->isVisible()) open->hide();
    }
    if (opened > 0) ++pageWindows;
    return opened > 0;
  }

  void CloseUnsaved() {
    TKXDocument* document = Status().GetActiveDocument();
    if (!document || !document->GetWindow()) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(document->GetWindow()->parentWidget());
    if (!frame) return;
    AnsweringNotSavedNo([frame] {
      frame->close();
      Settle();
    });
  }

  // The action, a question whether to save what is not saved answered no.
  static void AnsweringNotSavedNo(const std::function<void()>& action) {
    MessageBoxHandler recorded;
    recorded = SetMessageBoxHandler([&recorded](const MessageBoxRequest& request) {
      const int answer = recorded(request);
      return request.text.find("není uložen"_cp) != std::string::npos ? IDNO : answer;
    });
    action();
    SetMessageBoxHandler(recorded);
  }

  std::vector<QPointer<QAction>> Commands() const { return UserCommands(*window); }

  // Each command once, the windows it opens looked at as they show: a modal one before it is
  // closed, one of the work space as it opens (a later command may tile the windows smaller),
  // each with the windows its buttons open; an appraisal's window is walked page by page above.
  void WalkCommands(const std::string& at) {
    window->Documents().New();
    Settle();
    for (const QPointer<QAction>& command : Commands()) {
      if (!command || !command->isVisible() || !command->isEnabled()) continue;
      const std::string name = at + "command " + command->text().toStdString();
      Step(name);
      const QList<QMdiSubWindow*> before = window->WorkSpace()->subWindowList();
      command->trigger();
      Settle();
      ++commands;
      for (QMdiSubWindow* frame : window->WorkSpace()->subWindowList())
        if (!before.contains(frame) && frame->widget())
          LookAtWithItsTabs(frame->widget(), name + ", window " + frame->widget()->metaObject()->className(),
                            dynamic_cast<TFPosudekBar*>(frame->widget()) ? nullptr : DialogWindows(frame->widget()));
    }
  }

  // The windows the commands left in the work space, once more after the main window tiled them
  // as small as they come.
  void WalkTiledWindows(const std::string& at) {
    Step(at + "tiled windows");
    window->WorkSpace()->tileSubWindows();
    Settle();
    int tiled = 0;
    for (const QPointer<QMdiSubWindow>& frame : window->WorkSpace()->subWindowList())
      if (frame && frame->isVisible() && frame->widget()) {
        ++tiled;
        LookAtWithItsTabs(frame->widget(), at + "tiled window " + frame->widget()->metaObject()->className());
      }
    EXPECT_GT(tiled, 1) << "the commands left windows to tile";
  }

  // The options dialog once more, now that each methodology saves into a folder of its own: the
  // page of folders shows a row a bank, which the single folder hid.
  void WalkOptionsWithFolderRows(const std::string& at) {
    OptionGroup(ogAdresar)->SetBool("Is multi save", false);
    const QString options = QString::fromUtf8("Nastavení");
    for (const QPointer<QAction>& command : Commands()) {
      if (!command || !command->isEnabled() || command->text().remove(QLatin1Char('&')) != options) continue;
      Step(at + "options with a folder a methodology");
      const int closed = closer.Closed();
      command->trigger();
      Settle();
      EXPECT_GT(closer.Closed(), closed) << "the options dialog opened with the banks' folder rows";
      return;
    }
    ADD_FAILURE() << "no command opens the options";
  }

  std::string Report() const {
    std::string report;
    for (const auto& [cut, where] : cuts) report += "\n  " + where + ": " + cut;
    return report;
  }

  const QFont programFont = QApplication::font();
  // Every approach page shows its frames as in the program.
  const ProgramPageFrames frames;
  std::string step;
  StepWatchdog watchdog{std::chrono::seconds(120)};
  ModalCloser closer;
  // Each cut text, with where it was first seen.
  std::map<std::string, std::string> cuts;
  int looks = 0;
  int shots = 0;
  int texts = 0;
  int commands = 0;
  // The buttons and sheets pressed, by the kind of page, where on it and the caption.
  std::set<std::string> pressed;
  // The approach pages' variants chosen, by the page's caption and the variant's.
  std::set<std::string> variantsWalked;
  int presses = 0;
  int pageWindows = 0;
  // Whether the walk presses the buttons of a window it opened, and how many windows those opened.
  bool inDialog = false;
  int dialogWindows = 0;
};

TEST_P(WindowTextsWholeTest, EveryTextOfEveryWindowIsWholeInTheDesktopsFont) {
  const QString family = WindowFontFamily();
  const int size = GetParam();
  QFont font = QApplication::font();
  if (!family.isEmpty()) font.setFamily(family);
  font.setPointSize(size);
  QApplication::setFont(font);
  // The run's family is the one the windows show, not one that stands in for it (Qt names a
  // family that two foundries give after the foundry).
  if (!family.isEmpty())
    ASSERT_TRUE(QFontInfo(QFont(QStringLiteral("Sans Serif"), size)).family().startsWith(family))
        << "the font set's fontconfig file makes " << family.toStdString() << " the desktop's sans-serif family";
  const std::string at = QFontInfo(font).family().toStdString() + " " + std::to_string(size) + " pt, ";
  Step(at + "main window");
  LookAt(window.get(), at + "main window");
  std::vector<std::uint32_t> methodologies = {0};
  for (const SelItem* item = MethodologyChoiceItems(); item->id != kSelItemEnd; ++item)
    if (item->id != kSelItemGroupStart && item->id != kSelItemGroupEnd &&
        std::find(methodologies.begin(), methodologies.end(), item->id) == methodologies.end())
      methodologies.push_back(item->id);
  ASSERT_GT(methodologies.size(), 1u) << "the title page offers the registered banks' methodologies";
  for (const std::uint32_t methodology : methodologies) WalkAppraisal(methodology, at);
  WalkCommands(at);
  WalkTiledWindows(at);
  WalkOptionsWithFolderRows(at);
  EXPECT_GT(commands, 40) << "the commands were walked";
  EXPECT_GT(closer.Closed(), 10) << "the commands' windows were looked at";
  EXPECT_GT(pageWindows, 20) << "the pages' buttons opened their windows (" << presses << " pressed)";
  EXPECT_GT(dialogWindows, 5) << "the buttons of the windows the walk opened opened theirs";
  EXPECT_GT(texts, 5000) << "the walk measured the windows' texts (" << looks << " looks)";
  EXPECT_TRUE(cuts.empty()) << cuts.size() << " texts cut:" << Report();
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, WindowTextsWholeTest, testing::ValuesIn(WindowFontSizes()),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "pt"; });

}  // namespace
