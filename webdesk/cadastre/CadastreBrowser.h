#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "webdesk/cadastre/ParkedTargets.h"

#include <QString>

#include <functional>

class TMemoryStream;

// The count labels of the title-deed panel.
enum class TKnDeedLabel { Area, TitleDeed, Owners, Parcels, Buildings, Units, Rights };

// The cadastre form as the page steps of the log-in and the navigation see it: its two wait
// primitives, its stop flag, its debug log and the few changes of its layout and dialogs that
// the steps make. The form implements it; tests play it with a page of their own.
class TCadastreBrowser {
 public:
  virtual ~TCadastreBrowser() = default;

  // 0 with the script's result (enclosing quotes removed); -1 another script is pending; -2 the
  // script could not run or gave no result in time.
  virtual int ExecuteScriptWait(const QString& script, QString& answer) = 0;
  // 0 loaded; 2 stopped by the user; -1 the navigation could not start; -10 it failed.
  virtual int NavigateWait(const QString& url, const QString& failureText) = 0;
  // The user asked the run to stop.
  virtual bool StopRequested() const = 0;
  // A line of the debug log (kept only in debug mode).
  virtual void Log(const QString& line) = 0;

  // Readies the form for an automatic run and shows it.
  virtual void PrepareRun() = 0;
  virtual void SetWorkingText(const QString& text) = 0;
  virtual bool MainBrowserVisible() const = 0;
  // Hands the page to the user for the electronic-identity log-in, and takes it back.
  virtual void ShowIdentityPrompt() = 0;
  virtual void EndIdentityPrompt(bool mainBrowserVisible) = 0;
  // What the log-in waits for and how the user ends it, as a waiting close of the program says
  // it; a page without a window of its own says nothing.
  virtual QString IdentityWaitText() const { return {}; }

  // Loads a downloaded CAPTCHA picture into the CAPTCHA dialog (made on first need): 0 shown,
  // -1 not a picture.
  virtual int LoadCaptcha(TMemoryStream& picture) = 0;
  // Shows the CAPTCHA dialog modally: true when the user confirmed a code.
  virtual bool AskCaptchaCode() = 0;
  // The code the user typed into the CAPTCHA dialog.
  virtual QString TypedCaptchaCode() const = 0;

  // What the readers and the exports use.
  // The records the export of the run parked for the manual mode.
  virtual TKnParkedTargets& ParkedTargets() = 0;
  virtual void ClearStopRequest() = 0;
  virtual void HideForm() = 0;
  // Hands the page to the user, after the failure message when asked to; true when the read
  // button filled the parked targets.
  virtual bool RunManualMode(bool tellUser) = 0;
  // The title-deed panel: shown, and one of its labels.
  virtual void ShowTitleDeedPanel() = 0;
  virtual void SetDeedLabel(TKnDeedLabel label, const QString& text) = 0;

  // The map: the main browser control shown; the store button offered (the last stored picture
  // forgotten); the event loop run until a stop is requested; the picture stored, if any.
  virtual void ShowMainBrowser() = 0;
  virtual void OfferMapStore() = 0;
  virtual void AwaitStopRequest() = 0;
  virtual bool StoredMap(AnsiString& bytes, QString& path) = 0;
  virtual void EndMapStore() = 0;
};

// The cadastre form, or null while none exists.
TCadastreBrowser* CadastreBrowser();
// The cadastre form, made when none exists (null when it cannot be made).
TCadastreBrowser* MakeCadastreBrowser();
// Makes the cadastre form when none exists, readies it for an automatic run and shows it.
TCadastreBrowser& PrepareCadastreRun();

// How the steps reach the form: the form library installs it when the library is loaded (tests
// install a page of their own); `make` says whether a missing form is to be made.
using TCadastreBrowserAccess = std::function<TCadastreBrowser*(bool make)>;
TCadastreBrowserAccess SetCadastreBrowserAccess(TCadastreBrowserAccess access);
