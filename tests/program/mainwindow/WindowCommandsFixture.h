#pragma once

#include "program/mainwindow/files/WindowPlacement.h"
#include "appraisal/sections/forms/PosudekBar.h"
#include "program/reportoutput/StatusSummary.h"
#include "program/mainwindow/window/DesktopOpen.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "program/mainwindow/window/ProcessEnd.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "EventSteps.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The main window of the program in a folder of its own, its file dialogs answered from a
// queue, its message boxes and desktop requests recorded.
class WindowCommandsFixture : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("tmp"));
    std::filesystem::create_directories(dir.File("odhady"));
    // The user's data folder, as an installation has it after its first start: the stores kept
    // there (the iPodatelna filings, say) are written into it, never make it.
    std::filesystem::create_directories(dir.File("data") + "/Taxaro");
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    OptionGroup(ogProgram)->SetBool("Required name", false);
    OptionGroup(ogAdresar)->SetString("Adresar", dir.File("odhady").c_str());
    previousRunner = SetFileDialogRunner([this](FileDialogRequest& request) {
      requests.push_back(request);
      if (chosenPaths.empty()) return false;
      request.Chosen = QString::fromStdString(chosenPaths.front());
      chosenPaths.erase(chosenPaths.begin());
      return true;
    });
    previousOpener = SetDesktopOpener([this](const DesktopRequest& request) {
      opened.push_back(request);
      return desktopAnswers;
    });
    previousEnd = SetProcessEndAction([](int) {});
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    window->show();
  }

  void TearDown() override {
    window.reset();
    SetFileDialogRunner(previousRunner);
    SetDesktopOpener(previousOpener);
    SetProcessEndAction(previousEnd);
    FreeOptions();
    StatusSummary = TStatusSummary();
  }

  // The main window at the size a user works in, and the active one.
  void ShowAtWorkingSize() {
    window->resize(1100, 760);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
  }

  // A new record appended to the list item of the owner.
  static TKXDataObject& NewRecordIn(TKXDataObject& owner, const char* list) {
    auto* record = new TKXDataClassObject(owner.GetListClass(list));
    owner.GetList(list)->Insert(record);
    return *record;
  }

  // As the program's run does: closing the main window shuts the program down, and the window
  // stays for the shut-down.
  void CloseShutsDown() {
    window->OnClose = [](TKXForm* sender, TCloseAction& action) {
      action = caHide;
      static_cast<TFMainWindow*>(sender)->FormClose();
    };
  }

  TMainWindowAppStatus& Status() const { return *window->TxrApplication(); }

  // The window of the appraisal the user works in (the main window may be the active form).
  TFPosudekBar* DocumentBar() const {
    TKXDocument* document = Status().GetActiveDocument();
    return document ? dynamic_cast<TFPosudekBar*>(document->GetWindow()) : nullptr;
  }

  // The page of that window's side bar that is shown.
  QWidget* CurrentPage() const {
    TFPosudekBar* bar = DocumentBar();
    if (!bar) return nullptr;
    return bar->CurrentSectionFrame() ? bar->CurrentSectionFrame() : bar->CurrentSectionControl();
  }

  // Saves the appraisal as "odhady/<name>.pos", closes its window and opens the file again: the
  // reopened appraisal is the active document.
  void SaveCloseAndReopen(TKXDocument& appraisal, const std::string& name) {
    auto* frame = qobject_cast<QMdiSubWindow*>(appraisal.GetWindow()->parentWidget());
    ASSERT_NE(frame, nullptr);
    window->WorkSpace()->setActiveSubWindow(frame);
    mainwindowtest::Settle();
    chosenPaths = {dir.File("odhady/" + name + ".pos")};
    window->Documents().SaveAs();
    mainwindowtest::Settle();
    frame->close();
    mainwindowtest::Settle();
    chosenPaths = {dir.File("odhady/" + name + ".pos")};
    window->Documents().Open();
    mainwindowtest::Settle();
  }

  static std::string Utf8Of(const QString& text) { return text.toStdString(); }

  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& request : messages.Shown()) texts.push_back(request.text);
    return texts;
  }

  // Runs the action once the next modal window has opened, while the caller waits for it.
  static void WhenModalOpens(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
      QWidget* modal = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                         : QApplication::activeModalWidget();
      if (!modal) {
        WhenModalOpens(action);
        return;
      }
      action(modal);
    });
  }

  // Saves the picture of the widget for a person to look at.
  static void Keep(QWidget& widget, const std::string& name) {
    SaveShot(widget.grab(), QString::fromStdString("taxaro-wincmds-" + name + ".png"));
  }

  TempDir dir;
  ScopedEnv tmp{"TMPDIR", dir.File("tmp")};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  MessageSink messages;
  std::vector<FileDialogRequest> requests;
  std::vector<std::string> chosenPaths;
  std::vector<DesktopRequest> opened;
  bool desktopAnswers = true;
  FileDialogRunner previousRunner;
  DesktopOpener previousOpener;
  ProcessEndAction previousEnd;
  std::unique_ptr<TFMainWindow> window;
};
