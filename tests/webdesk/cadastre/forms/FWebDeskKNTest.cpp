/*
 * Exercises the cadastre form without a web engine. A fake browser control notes the addresses and
 * scripts the form asks for, and the test raises the completion events itself. The form's waits do
 * not sleep: each step goes through a hook that records its length and runs the test's action, so
 * an answer or a stop arrives at a chosen step. Modal windows block the caller, so they are worked
 * from a polling timer instead. The browser maker and the step hook are shared by the whole
 * program and have to be in place before the form is made and restored after it is gone.
 */
#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/forms/CadastreForms.h"
#include "webdesk/cadastre/forms/FCaptcha.h"
#include "webdesk/cadastre/forms/FWebDeskKN.h"
#include "Shots.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

extern "C" {
// The webdesk_abi names are function types, so these lines declare functions, and a call that does
// not fit the shared signature fails to compile.
webdesk_abi::SetBrowserVisible SetBrowserVisible;
webdesk_abi::DestroyBrowser DestroyBrowser;
webdesk_abi::WebDeskNavigate WebDeskNavigate;
webdesk_abi::WebDeskScript WebDeskScript;
}

namespace {

// A browser control without the engine: it notes what the form asks, and the test raises its
// events.
class FakeKnBrowser : public TEdgeBrowser {
 public:
  using TEdgeBrowser::TEdgeBrowser;

  // Does nothing, so no engine starts, and a navigation or script stays open until the test calls
  // Complete or Answer.
  void CreateWebView() override {}
  // The throw on an empty address stands for a control that fails at once. NavigateWait("", "")
  // turns it into -1 with a general error text, unlike a failed load, which gives -10 and a status
  // number.
  void Navigate(const QString& url) override {
    if (url.isEmpty()) throw std::runtime_error("navigation");
    navigated.push_back(url);
  }
  // The last address asked for counts as shown at once, before Complete is called.
  QString LocationURL() const override { return navigated.empty() ? QString() : navigated.back(); }
  // The number handed back is the count after the push, so the first script is 1. The form knows a
  // result by this number, and Answer has to be given the same one.
  int ExecuteScript(const QString& script) override {
    scripts.push_back(script);
    return int(scripts.size());
  }

  // Ends a navigation the way the engine would. Complete(false, 12) makes the form report "Chyba
  // č. 12".
  void Complete(bool success, int status) { NavigationFinished(success, status); }
  // The result is JSON text, so a string needs its own quotes: "abc" with quotes reaches the
  // form's caller as abc without them.
  void Answer(int script, const QString& json) { OnExecuteScript(script, json); }

  std::vector<QString> navigated;
  // Its size is also the number of the latest script, which tests use to answer whatever was asked
  // last.
  std::vector<QString> scripts;
};

// A picture as the site would send it.
QByteArray KnPicture(const char* format, const QString& text) {
  QImage image(180, 50, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font = painter.font();
  font.setPixelSize(32);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::darkBlue);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  // Painting has to end before the picture is encoded below.
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The stream goes back with its position where the write left it, and nothing here rewinds it.
TMemoryStream StreamOf(const QByteArray& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.constData(), std::size_t(bytes.size()));
  return stream;
}

// Runs the action once the modal dialog or form is up.
void WhenShown(QWidget* shown, std::function<void()> action) {
  // On the heap and without a parent, because this function returns before the modal call starts.
  // The timer first ticks inside the modal event loop and disposes of itself after its one action.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, window = QPointer<QWidget>(shown), action] {
    // A window that exists but is hidden means another try in 20 ms. A window already destroyed
    // falls through, so the timer is stopped without running the action.
    if (window && !window->isVisible()) return;
    // Stopped before the action, which may run an event loop of its own in which the timer would
    // fire again.
    timer->stop();
    timer->deleteLater();
    if (window) action();
  });
  timer->start(20);
}

// The cadastre form on fake controls, made as the steps make it; each wait step runs the test's
// action for that step instead of waiting.
class FWebDeskKNTest : public testing::Test {
 protected:
  // The two hooks are members declared first, so they are set before the body makes the form; the
  // cast to FakeKnBrowser holds only because of that. The step lambda uses steps and onStep, which
  // are constructed later, so no wait may run before the body is reached.
  FWebDeskKNTest()
      : previousMaker_(SetEdgeBrowserMakerForTests([](QWidget* parent) { return new FakeKnBrowser(parent); })),
        previousStep_(SetWaitStepForTests([this](int ms) {
          // Recorded before the action runs, so the first step is number 1. Clearing steps starts
          // the numbering again, which tests do between two waits.
          steps.push_back(ms);
          if (onStep) onStep(int(steps.size()));
        })) {
    InstallCadastreForms();
    form = static_cast<TFWebDeskKN*>(&PrepareCadastreRun());
    browser = static_cast<FakeKnBrowser*>(form->EdgeBrowser1);
  }
  // Deletes through the global pointer and not through form, because a test may have destroyed the
  // first form and made another. The form goes while the hooks are still set; then the hooks and
  // the global debug flag return to their state for the next test.
  ~FWebDeskKNTest() override {
    delete FWebDeskKN;
    delete FCaptcha;
    SetWaitStepForTests(previousStep_);
    SetEdgeBrowserMakerForTests(previousMaker_);
    DebugMode = false;
  }

  TEdgeBrowserMaker previousMaker_;
  TWaitStep previousStep_;
  // Message boxes end up here, so a test can compare their text, caption and flags.
  MessageSink messages;
  TFWebDeskKN* form = nullptr;
  FakeKnBrowser* browser = nullptr;
  std::vector<int> steps;
  std::function<void(int step)> onStep;
};

// The constructor has already prepared a run with debug mode off, so this first looks at the plain
// progress window and then switches debug mode on.
TEST_F(FWebDeskKNTest, TheFormAsARunShowsIt) {
  EXPECT_EQ(FWebDeskKN, form);
  EXPECT_EQ(form->windowTitle(), "Získat data z internetu");
  EXPECT_EQ(form->size(), QSize(1087, 1024));
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->isModal());
  EXPECT_TRUE(form->WorkingPanel->isVisible());
  EXPECT_TRUE(form->WorkingImage->isVisible());
  EXPECT_EQ(form->WorkingLabel->text(), "Načítají se stránky Nahlížení do KN ...");
  for (QWidget* hidden : std::initializer_list<QWidget*>{form->MsgPanel, form->VytezitButton, form->StoreMapButton,
                                                         form->StoreMapMemo, form->LVMemo, form->LVInfoPanel,
                                                         form->EdgeBrowser1, form->EdgeBrowser2, form->DebbugPanel})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_EQ(form->CmdMemo->toPlainText(), "result = document.getElementById('iframeCAPTCHA').id;");
  EXPECT_EQ(form->LVMemo->toPlainText(),
            "      Manuálně nastavte kú a LV (vč. ověření CAPTCHA obrázku nebo přihlášení)\n"
            "<-- Klikněte na tlačítko Načíst data LV");
  EXPECT_EQ(form->IdentLabelPrava->text(), "Práva stavby:");
  EXPECT_EQ(form->Label1->text(), "Načítají se data z katastru nemovitostí ...");
  SaveShot(form->grab(), "webdesk-kn-working.png");

  // In debug mode the page and the script panel show, and the log is kept.
  form->Log("hidden line");
  // With debug mode off a log line is dropped, not kept for later: the memo is still empty.
  EXPECT_TRUE(form->ResultMemo->toPlainText().isEmpty());
  SetBrowserVisible(5);
  EXPECT_TRUE(DebugMode);
  // The form was prepared with debug mode off, so it is prepared again before the page and the
  // script panel are looked at.
  form->PrepareRun();
  EXPECT_TRUE(form->EdgeBrowser1->isVisible());
  EXPECT_TRUE(form->DebbugPanel->isVisible());
  form->Log("LoginCaptcha - start");
  EXPECT_EQ(form->ResultMemo->toPlainText(), "LoginCaptcha - start");
  SetBrowserVisible(0);
  EXPECT_FALSE(DebugMode);
}

// ExecuteScriptWait answers 0 for a result, -2 when the time is up and -1 when an earlier script
// is still open. The output text is left alone when the time runs out.
TEST_F(FWebDeskKNTest, ALateScriptResultBlocksTheNextUntilItArrives) {
  QString answer = "untouched";
  EXPECT_EQ(form->ExecuteScriptWait("result = 1;", answer), -2);
  // The limit is 32 steps of 100 ms, about 3.2 seconds, and the hook lets it pass without delay.
  EXPECT_EQ(steps, std::vector<int>(32, 100));
  EXPECT_EQ(answer, "untouched");
  steps.clear();
  // Refused before any wait step, because the first script still owes its result.
  EXPECT_EQ(form->ExecuteScriptWait("result = 2;", answer), -1);
  EXPECT_TRUE(steps.empty());
  // The late answer carries number 1 and clears ScriptPending. The refused script was not sent to
  // the browser, so the next one is answered as number 2.
  browser->Answer(1, "1");
  EXPECT_FALSE(form->ScriptPending);
  onStep = [this](int) { browser->Answer(2, R"("abc")"); };
  EXPECT_EQ(form->ExecuteScriptWait("result = 'abc';", answer), 0);
  EXPECT_EQ(answer, "abc");
  // The memo keeps the raw JSON with its quotes, while the caller's text has them removed.
  EXPECT_EQ(form->ResultMemo->toPlainText(), R"("abc")");
  // A new window ends a wait with the empty text it started with.
  onStep = [this](int) { browser->OnNewWindowRequested(); };
  EXPECT_EQ(form->ExecuteScriptWait("window.open('x');", answer), 0);
  EXPECT_EQ(answer, "");
}

// NavigateWait answers 0 for a loaded page, -10 for a failed load, -1 when the control throws and
// 2 when the run was stopped.
TEST_F(FWebDeskKNTest, NavigationResultsCancellingAndTheBrowsersShown) {
  onStep = [this](int step) {
    // The failure comes at the second step, so the wait is seen to go on after a step in which
    // nothing happened.
    if (step == 2) browser->Complete(false, 12);
  };
  EXPECT_EQ(form->NavigateWait("https://example.test/a", "ignored words"), -10);
  EXPECT_EQ(form->NavigationError, "Chyba č. 12");
  steps.clear();
  onStep = [this](int) { browser->Complete(true, 0); };
  EXPECT_EQ(form->NavigateWait("https://example.test/b", ""), 0);
  // A good navigation clears the error text that the failed one left.
  EXPECT_TRUE(form->NavigationError.isEmpty());
  EXPECT_FALSE(form->EdgeBrowser1->isVisible());

  // The fake throws here before any event, so there is no status number to put in the message.
  EXPECT_EQ(form->NavigateWait("", ""), -1);
  EXPECT_EQ(form->NavigationError, "!!! Neznámá chyba navigace");

  // A stop asked before the wait ends it after its first step.
  steps.clear();
  onStep = nullptr;
  form->StopButton2->click();
  EXPECT_TRUE(form->Cancelled);
  // The stop flag is looked at after a step, hence one step and not none. NavigateWait does not
  // reset the flag, so it would end later waits too until it is cleared.
  EXPECT_EQ(form->NavigateWait("https://example.test/c", ""), 2);
  EXPECT_EQ(steps.size(), 1u);

  // Closing the form hides it and stops a run; a new run clears the stop.
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->Cancelled);
  // PrepareRun both clears the stop and shows the hidden form again.
  form->PrepareRun();
  EXPECT_FALSE(form->Cancelled);
  EXPECT_TRUE(form->isVisible());
}

// The waits without a time limit hold a close of the program until the user ends them: each says
// what it waits for and which of the form's buttons ends it.
TEST_F(FWebDeskKNTest, TheUnlimitedWaitsSayWhatTheyWaitForAndThatZrusitEndsThem) {
  const char* const stop = " tlačítkem „Zrušit“ nebo zavřením tohoto okna.";
  QString said;
  onStep = [&](int step) {
    // These waits have no limit of their own, so the action has to end them. The third step shows
    // that the wait really goes on by itself.
    if (step < 3) return;
    // Read from inside the wait, because the text is gone once the wait is over, as checked
    // further down.
    said = InnermostLocalLoopWait();
    form->StopButton2->click();
  };
  // The text names just the host of the address, without scheme or path.
  EXPECT_EQ(form->NavigateWait("https://nahlizenidokn.test/VyberKatastr.aspx", ""), 2);
  EXPECT_EQ(said, QStringLiteral("Okno „Získat data z internetu“ čeká bez časového omezení na stránku ze serveru "
                                 "nahlizenidokn.test. Čekání ukončíte") + stop);
  steps.clear();
  said.clear();
  // The first wait left the stop flag set, which would end the second one after its first step,
  // before the action reads the text at step 3.
  form->Cancelled = false;
  form->OfferMapStore();
  form->AwaitStopRequest();
  EXPECT_EQ(said, QStringLiteral("Okno „Získat data z internetu“ ukazuje katastrální mapu a čeká, až ji uložíte "
                                 "tlačítkem „Uložit mapu do příloh“, nebo práci ukončíte") + stop);
  EXPECT_TRUE(InnermostLocalLoopWait().isEmpty()) << "the waits are over";
  form->ShowIdentityPrompt();
  // The identity text is asked for directly, without running that wait.
  EXPECT_EQ(form->IdentityWaitText(), QStringLiteral("Okno „Získat data z internetu“ čeká bez časového omezení, až se "
                                                     "v něm přihlásíte svou eIdentitou. Čekání ukončíte přihlášením,") +
                                          stop);
}

TEST_F(FWebDeskKNTest, TheIdentityPromptTakesTheWindowAndGivesItBack) {
  form->ShowIdentityPrompt();
  EXPECT_TRUE(form->MsgPanel->isVisible());
  EXPECT_FALSE(form->WorkingPanel->isVisible());
  EXPECT_TRUE(form->EdgeBrowser1->isVisible());
  EXPECT_EQ(form->MsgLabel->text(), "Ověřte prosím Vaší eIdentitu Vámi preferovaným způsobem ...");
  // The identity page gets the whole screen; EndIdentityPrompt has to take the maximized state
  // back as well as the panels.
  EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
  SaveShot(form->grab(), "webdesk-kn-identity.png");
  // The prompt has its own stop button, which sets the same request that StopRequested reports.
  QTest::mouseClick(form->StopButton, Qt::LeftButton);
  EXPECT_TRUE(form->StopRequested());
  form->EndIdentityPrompt(false);
  EXPECT_FALSE(form->MsgPanel->isVisible());
  EXPECT_TRUE(form->WorkingPanel->isVisible());
  EXPECT_FALSE(form->EdgeBrowser1->isVisible());
  EXPECT_FALSE(form->windowState().testFlag(Qt::WindowMaximized));
}

// RunManualMode blocks until the window closes. It answers true when the read button closed it and
// false when the user gave up.
TEST_F(FWebDeskKNTest, ManualModeTellsTheUserAndTheButtonClosesItWhenNothingIsParked) {
  // The reply is prepared beforehand, because the message appears inside the blocking call.
  messages.Answer(IDOK);
  bool looked = false;
  QWidget* window = form;
  // Armed before the blocking call; the action runs from the window's own event loop.
  WhenShown(window, [&] {
    EXPECT_TRUE(form->isModal());
    EXPECT_TRUE(form->VytezitButton->isVisible());
    EXPECT_TRUE(form->LVMemo->isVisible());
    EXPECT_TRUE(form->EdgeBrowser1->isVisible());
    EXPECT_FALSE(form->WorkingImage->isVisible());
    SaveShot(form->grab(), "webdesk-kn-manual.png");
    looked = true;
    QTest::mouseClick(form->VytezitButton, Qt::LeftButton);
  });
  // The constructor left the form visible, and the timer looks at visibility alone. Hidden first,
  // the form is inspected once RunManualMode has shown it as a modal window.
  form->hide();
  EXPECT_TRUE(form->RunManualMode(true));
  EXPECT_TRUE(looked);
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The escapes are non-breaking spaces, written out because they look like ordinary ones in an
  // editor.
  EXPECT_EQ(messages.Shown()[0].text,
            "Automatické načtení LV se nezdařilo.\n\nPřihlaste se a pokračujte dál manuálním výběrem "
            "k.ú.\u00A0a\u00A0LV."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
  // The mask keeps the icon bits of the message flags, so the buttons asked for do not matter to
  // this check.
  EXPECT_EQ(messages.Shown()[0].flags & 0xF0u, unsigned(MB_ICONINFORMATION));

  // A parked target without its reader keeps the window open; closing it gives up.
  TLVItemResult* deed = nullptr;
  form->Parked.TitleDeedTarget = &deed;
  // The reader table is shared by the program, so the entry is taken out with its old value kept
  // and put back after the manual run.
  const auto titleDeedReader = std::exchange(KnTargetReaders().TitleDeed, nullptr);
  WhenShown(window, [&] {
    // The same click closed the window earlier, when nothing was parked. With a target waiting and
    // no reader for it the click leaves the window open, and close() is what ends the run.
    QTest::mouseClick(form->VytezitButton, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    form->close();
  });
  EXPECT_FALSE(form->RunManualMode(true));
  KnTargetReaders().TitleDeed = titleDeedReader;

  // "Zrušit" gives up as closing does, and leaves the stop request set.
  WhenShown(window, [&] { QTest::mouseClick(form->StopButton2, Qt::LeftButton); });
  EXPECT_FALSE(form->RunManualMode(false));
  EXPECT_TRUE(form->StopRequested());
}

// AskCaptchaCode blocks on the dialog, so the typing comes from a timer. The code is read from the
// form after the dialog has closed.
TEST_F(FWebDeskKNTest, TheCaptchaDialogShowsThePictureAndEnterConfirmsTheCode) {
  TMemoryStream picture = StreamOf(KnPicture("JPEG", "AB12"));
  EXPECT_EQ(form->LoadCaptcha(picture), 0);
  ASSERT_NE(FCaptcha, nullptr);
  TFCaptcha& dialog = *FCaptcha;
  EXPECT_EQ(dialog.windowTitle(), "CAPTCHA ověření");
  EXPECT_EQ(dialog.size(), QSize(394, 170));
  EXPECT_EQ(dialog.CaptchaImage->size(), QSize(360, 100));
  EXPECT_EQ(dialog.Label1->text(), "Zadejte kód z obrázku:");
  EXPECT_EQ(dialog.Button1->text(), "Pokračovat");
  EXPECT_FALSE(dialog.CaptchaImage->pixmap().isNull());

  QWidget* window = FCaptcha;
  // Enter in the edit could reach both the field and a default button. Counting the accepted
  // signal shows that the dialog is confirmed once.
  int confirmations = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&dialog, &QDialog::accepted, [&confirmations] { ++confirmations; });
  WhenShown(window, [&] {
    SaveShot(dialog.grab(), "webdesk-kn-captcha.png");
    QTest::keyClicks(dialog.CaptchaEdit, "AB12");
    QTest::keyClick(dialog.CaptchaEdit, Qt::Key_Return);
  });
  EXPECT_TRUE(form->AskCaptchaCode());
  EXPECT_EQ(form->TypedCaptchaCode(), "AB12");
  EXPECT_EQ(confirmations, 1);
  // The handler refers to a local counter, so it is cut off from a dialog that lives longer than
  // this test body.
  QObject::disconnect(counting);

  // A new picture empties the edit; the close box is no confirmation.
  EXPECT_EQ(form->LoadCaptcha(picture), 0);
  // The same stream was loaded a second time without a rewind here, and the code typed earlier did
  // not carry over to the new picture.
  EXPECT_TRUE(dialog.CaptchaEdit->text().isEmpty());
  WhenShown(window, [&] { dialog.close(); });
  EXPECT_FALSE(form->AskCaptchaCode());
}

// The format is found from the bytes, so a PNG passes as a JPEG does. Data that does not give a
// usable picture is answered with -1.
TEST_F(FWebDeskKNTest, TheCaptchaDialogTakesPicturesByTheirContentOnly) {
  TMemoryStream png = StreamOf(KnPicture("PNG", "X"));
  EXPECT_EQ(form->LoadCaptcha(png), 0);
  // In a PNG the width and height are two big-endian 32-bit numbers at bytes 16 to 23. Overwriting
  // these 8 bytes with 0000fff0 twice claims 65520 by 65520 pixels, more than four billion, while
  // the file stays tiny.
  const struct {
    const char* name;
    QByteArray bytes;
  } refused[] = {
      {"text", "Chyba serveru"},
      {"nothing", ""},
      {"a cut JPEG", KnPicture("JPEG", "AB12").left(40)},
      {"a huge picture", KnPicture("PNG", "X").replace(16, 8, QByteArray::fromHex("0000fff00000fff0"))},
  };
  for (const auto& test : refused) {
    TMemoryStream stream = StreamOf(test.bytes);
    EXPECT_EQ(form->LoadCaptcha(stream), -1) << test.name;
  }
  // No stream at all is accepted with 0, whereas a stream without bytes was refused above.
  EXPECT_EQ(FCaptcha->LoadCaptcha(nullptr), 0);
}

// The exported functions take no form argument: they work on the global one, and their texts are
// in Windows-1250.
TEST_F(FWebDeskKNTest, TheExportsActOnTheFormThatExists) {
  onStep = [this](int) { browser->Complete(true, 0); };
  EXPECT_EQ(WebDeskNavigate("https://example.test/lv", "Nepoda\xF8ilo se"), 0);
  EXPECT_EQ(browser->navigated.back(), "https://example.test/lv");

  // Answers whichever script was asked last, so the same action serves several calls.
  onStep = [this](int) { browser->Answer(int(browser->scripts.size()), R"("abc")"); };
  char* first = WebDeskScript("result = 'abc';", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "abc");
  onStep = [this](int) { browser->Answer(int(browser->scripts.size()), QString::fromUtf8(R"("Žďár")")); };
  char* second = WebDeskScript("result = 'Žďár';", 0);
  // The same buffer is used for the next result, so a caller has to copy a text before asking for
  // another: first now shows the second answer.
  EXPECT_EQ(second, first);
  // These are the Windows-1250 bytes of Žďár: 8E for Ž, EF for ď and E1 for á. The page's Unicode
  // answer is converted on the way out.
  EXPECT_STREQ(second, "\x8E\xEF\xE1r");
  // A script without an answer: an empty text, and the last one is gone.
  onStep = nullptr;
  char* empty = WebDeskScript("result = 1;", 0);
  ASSERT_NE(empty, nullptr);
  // Running out of time gives an empty text and not null; null is the answer when there is no
  // form.
  EXPECT_STREQ(empty, "");
  EXPECT_STREQ(first, "");

  // The result is 0 when a form was there to destroy and 1 when there was none. The global pointer
  // is cleared and the window hidden at once, but the object is still alive, so form can be used
  // in the next check.
  EXPECT_EQ(DestroyBrowser(), 0);
  EXPECT_EQ(FWebDeskKN, nullptr);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(DestroyBrowser(), 1);
  EXPECT_EQ(WebDeskNavigate("https://example.test/", ""), -1);
  EXPECT_EQ(WebDeskScript("result = 1;", 0), nullptr);
  QPointer<TFWebDeskKN> going(form);
  // No event loop runs here, so the deferred deletion has to be delivered by hand. After this line
  // form points at nothing usable, and just the global pointer may be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(going.isNull());
  // The next run makes a new form.
  EXPECT_NE(&PrepareCadastreRun(), nullptr);
  EXPECT_NE(FWebDeskKN, nullptr);
}

}  // namespace

namespace {

// The map store on the fake control: HOME points at a folder of the test, whose Downloads
// folder the form makes; the test plays the page's download when the script asks for it.
class FWebDeskKNMapStoreTest : public FWebDeskKNTest {
 protected:
  // The base class has made the form before HOME changes, so the form has to look the folder up
  // when it stores a map, not when it is made.
  FWebDeskKNMapStoreTest()
      : home_("HOME", folder_.Path()), config_("XDG_CONFIG_HOME", folder_.File("config")) {}

  std::string Downloads(const char* name = "") const { return folder_.File("Downloads/") + name; }

  // Declared before the two variables because their values come from it. It is also destroyed
  // after them, so the environment is restored while the folder still exists.
  TempDir folder_;
  ScopedEnv home_;
  ScopedEnv config_;
};

// A store removes the old picture, sends a script that starts the download, learns the file name
// from the script's answer and reads the file when the control reports it finished.
TEST_F(FWebDeskKNMapStoreTest, TheExpectedPictureAloneIsTakenAfterTheOldOneIsRemoved) {
  // The leftover has another extension than the new picture, so the removal cannot depend on the
  // name the page is going to answer.
  folder_.Write("Downloads/txa_kn.jpg", "old map");
  std::vector<bool> taken;
  onStep = [&](int) {
    // Waits until the script has been sent, and then plays the download once: a filled taken marks
    // it as done.
    if (browser->scripts.empty() || !taken.empty()) return;
    EXPECT_TRUE(browser->scripts.back().contains("'Mapon'"));
    // Until the page's answer, the old picture is gone and a foreign download is refused.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Downloads("txa_kn.jpg"))));
    taken.push_back(browser->OnDownloadStarting(QStringLiteral("evil.desktop")));
    // Accepted although the page has not answered with the name yet, so the download may start
    // before the script's result arrives.
    taken.push_back(browser->OnDownloadStarting(QStringLiteral("txa_kn.png")));
    browser->Answer(int(browser->scripts.size()), QStringLiteral("\"txa_kn.png\""));
    folder_.Write("Downloads/txa_kn.png", "\x89PNG map");
    // A finished file with a foreign name comes first and must not be taken for the map.
    browser->OnDownloadFinished(QString::fromStdString(Downloads("evil.desktop")), true);
    browser->OnDownloadFinished(QString::fromStdString(Downloads("txa_kn.png")), true);
  };
  form->StoreMapButtonClick();
  EXPECT_EQ(taken, (std::vector<bool>{false, true}));
  // A successful store sets the stop flag too. What tells it from a stop by the user is the filled
  // MapStream.
  EXPECT_TRUE(form->Cancelled);
  EXPECT_EQ(form->MapStream.Bytes(), "\x89PNG map");
  EXPECT_EQ(form->MapFileName, QString::fromStdString(Downloads("txa_kn.png")));
  EXPECT_TRUE(messages.Shown().empty());
  // Outside a store the page's downloads are the control's own business again.
  EXPECT_FALSE(browser->OnDownloadStarting);
}

// Three stores that bring no picture: the script stays silent, the user stops the wait, and the
// download breaks off. In each MapStream has to stay empty.
TEST_F(FWebDeskKNMapStoreTest, APageThatCannotDownloadEndsTheWaitAndAStopTellsThePath) {
  form->show();
  // The script never answers: the form goes and the run counts as stopped.
  form->StoreMapButtonClick();
  EXPECT_TRUE(form->Cancelled);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->MapStream.GetSize(), 0u);

  // The name comes (once the late answer has freed the page), the picture never does:
  // "Zrušit" ends the wait with the message.
  browser->Answer(1, QStringLiteral("null"));
  form->Cancelled = false;
  bool answered = false;
  int waited = 0;
  onStep = [&](int) {
    // The first script belongs to the store before, so the one of this store is number 2. Its name
    // is answered at one step, and the stop comes three steps later, while the form waits for the
    // file.
    if (browser->scripts.size() != 2) return;
    if (!answered) {
      answered = true;
      browser->Answer(2, QStringLiteral("\"txa_kn.jpeg\""));
    } else if (++waited == 3) {
      form->StopClick();
    }
  };
  form->StoreMapButtonClick();
  ASSERT_EQ(messages.Shown().size(), 1u);
  // The message ends with the full path that was expected, converted to the Windows code page like
  // the rest of the text.
  EXPECT_EQ(messages.Shown()[0].text,
            "Mapu se nepodařilo stáhnout> "_cp + QStringToAnsi(QString::fromStdString(Downloads("txa_kn.jpeg"))));
  EXPECT_EQ(form->MapStream.GetSize(), 0u);

  // A download that breaks off ends the wait without a stop.
  form->Cancelled = false;
  // Earlier stores have left scripts in the list, so the new one is recognised by the count
  // growing by one.
  const std::size_t scripts = browser->scripts.size();
  onStep = [&](int) {
    if (browser->scripts.size() != scripts + 1 || browser->OnDownloadFinished == nullptr) return;
    // The name is answered at one step and the broken download reported at a later one, after the
    // form has taken the answer in.
    if (form->ScriptPending) {
      browser->Answer(int(browser->scripts.size()), QStringLiteral("\"txa_kn.png\""));
      return;
    }
    // The file exists with a part of its content. The false result alone has to keep these bytes
    // out of MapStream.
    folder_.Write("Downloads/txa_kn.png", "part");
    browser->OnDownloadFinished(QString::fromStdString(Downloads("txa_kn.png")), false);
  };
  form->StoreMapButtonClick();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text,
            "Mapu se nepodařilo stáhnout> "_cp + QStringToAnsi(QString::fromStdString(Downloads("txa_kn.png"))));
  EXPECT_EQ(form->MapStream.GetSize(), 0u);
}

}  // namespace
