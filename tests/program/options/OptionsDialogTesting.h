#pragma once

#include "program/options/OptionsForm.h"
#include "program/options/OptionsServices.h"
#include "program/options/ProgramWideOptions.h"
#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/edits/KXMainEdit.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "framework/document/KXConfig.h"
#include "MessageSink.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/secrets/MemorySecretStore.h"
#include "TempDir.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <optional>
#include <vector>

// The options dialog over fresh program options, shown and active, with the message boxes,
// the keyring, the folder chooser and the auto-save timer answered by the test, and the
// services files in a private folder.
class OptionsDialogFixture {
 public:
  OptionsDialogFixture() {
    FreeOptions();
    previousStore_ = SetSecretStore(&secrets);
    previousSetter_ = SetAutoSaveIntervalSetter([this](std::int64_t ms) { intervals.push_back(ms); });
    OptionsServices services;
    services.chooseFolder = [this](QWidget*, const AnsiString& start) {
      folderStarts.push_back(start);
      return nextFolder;
    };
    previousServices_ = SetOptionsServices(services);
    serviceFiles = {FromNativePath(serviceFolder.File("sluzby.ini")),
                    FromNativePath(serviceFolder.File("uzivatel/sluzby.ini"))};
    previousServiceFiles_ = SetServiceFiles(serviceFiles);
  }
  ~OptionsDialogFixture() {
    delete form.data();
    SetServiceFiles(previousServiceFiles_);
    SetOptionsServices(previousServices_);
    SetAutoSaveIntervalSetter(previousSetter_);
    SetSecretStore(previousStore_);
    FreeOptions();
  }
  OptionsDialogFixture(const OptionsDialogFixture&) = delete;
  OptionsDialogFixture& operator=(const OptionsDialogFixture&) = delete;

  // Opens the dialog on a copy of the options as they stand now.
  TFOptions* Open() {
    form = new TFOptions();
    // As the modal run keeps it: a closed dialog hides and its result can be read.
    form->OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
    form->show();
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form);
    return form;
  }

  template <typename Control>
  Control* On(int page, const char* name) const {
    return form->PageFrame(page)->findChild<Control*>(name);
  }
  TKXDataObject* Copy(int page) const { return form->PageFrame(page)->GetDataObject(); }

  // Types into the edit box without leaving it.
  void Type(int page, const char* name, const char* text) {
    form->SetActivePageIndex(page);
    auto* edit = On<TKXMainEdit>(page, name);
    edit->Window()->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(static_cast<QLineEdit*>(edit->Window()), text);
  }

  MessageSink messages;
  MemorySecretStore secrets;
  std::vector<std::int64_t> intervals;
  std::vector<AnsiString> folderStarts;
  std::optional<AnsiString> nextFolder;
  QPointer<TFOptions> form;
  TempDir serviceFolder;
  TServiceFiles serviceFiles;

 private:
  SecretStore* previousStore_ = nullptr;
  AutoSaveIntervalSetter previousSetter_;
  OptionsServices previousServices_;
  TServiceFiles previousServiceFiles_;
};
