/*
 * Drives the mail composer and its status window through their real widgets, from the filled form
 * over an SMTP session to the data a test server received. Modal windows block the line that opens
 * them, so the steps to be done inside are queued beforehand with WhenShown and run from a timer.
 * The fixture points the options at the test server, keeps the password in a store in memory and
 * makes RunMailComposer the composer behind SendMailByOption. Two cases need sink_ to receive or
 * await a mail and skip when it cannot run.
 */
#include "program/mail/MailDispatch.h"
#include "program/mail/forms/MailForm.h"
#include "program/mail/forms/MailStatusForm.h"
#include "program/mail/SmtpOptions.h"

#include "MessageSink.h"
#include "SmtpSink.h"
#include "TempDir.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/OptionSecrets.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/secrets/MemorySecretStore.h"
#include "Shots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string Base64(const std::string& bytes) { return QByteArray::fromStdString(bytes).toBase64().toStdString(); }
std::string Unbase64(const std::string& text) {
  return QByteArray::fromBase64(QByteArray::fromStdString(text)).toStdString();
}

// The decoded body of the MIME part whose headers hold the marker.
std::string DecodedPart(const std::string& message, const std::string& marker) {
  const std::size_t at = message.find(marker);
  if (at == std::string::npos) return "<no part with " + marker + ">";
  // The four characters skipped are the line break and the empty line that end the part's headers.
  const std::size_t start = message.find("\r\n\r\n", at) + 4;
  // The standard base64 alphabet has no dash, so the first "--" belongs to the next boundary. The
  // line breaks left before it do no harm, as the decoder passes over characters outside the
  // alphabet. Without a boundary the rest of the message is taken.
  const std::size_t end = message.find("--", start);
  return Unbase64(message.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

std::string HeaderLine(const std::string& message, const std::string& name) {
  // The line break in front ties the match to the start of a line, so "Cc" is not found inside
  // another header. The very first line of a message therefore cannot be found this way.
  const std::size_t at = message.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  const std::size_t start = at + 2;
  return message.substr(start, message.find("\r\n", start) - start);
}

// Runs the step while the modal windows wait, as the user's hand would.
void WhenShown(std::function<bool()> step) {
  // The timer belongs to the application and deletes itself once the step has returned true.
  // Callers capture their locals by reference, so the step has to be finished before those locals
  // go out of scope.
  auto* timer = new QTimer(qApp);
  timer->setInterval(20);
  // The step may run a modal loop of its own: the timer waits while it runs.
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    timer->stop();
    // False means that the window is not ready yet, and the step is tried again after 20 ms. A
    // step must therefore return false before it changes anything, or the change is made twice.
    if (step())
      timer->deleteLater();
    else
      timer->start();
  });
  timer->start();
}

// Gives the first visible window of the type. A form that exists but is hidden or closed is passed
// over, which lets a null result also mean "no longer on the screen".
template <class Form>
Form* ShownForm() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<Form*>(window); form && form->isVisible()) return form;
  return nullptr;
}

void SavePicture(QWidget& window, const char* name) { SaveShot(window.grab(), name); }

// The composer with the options of an own SMTP server on the loopback address, the password
// in the keyring.
class MailFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeOptions();
    // The store must be in place before FillSecrets below looks for the password.
    previousStore_ = SetSecretStore(&secrets_);
    TKXDataObject& komunikace = *OptionGroup(ogKomunikace);
    komunikace.SetDword("EmailOptions", kMailRouteOwnClient);
    komunikace.SetString("Odesilatel jmeno", "Jiří Znalec"_cp);
    komunikace.SetString("Odesilatel email", "znalec@posta.cz");
    komunikace.SetString("SMTP server", "127.0.0.1");
    // The server is a member and so is constructed before SetUp runs; its port is known by now.
    komunikace.SetWord("SMTP port", sink_.Port());
    komunikace.SetBool("SMTP pouzit auth", true);
    komunikace.SetString("SMTP uzivatelske jmeno", "znalec@posta.cz");
    secrets_.Write(optionsecrets::SecretKey(optionsecrets::SharedOwner(), "Komunikace.SMTP heslo"), "heslo z klíčenky"_cp);
    // The password is never set as an option here: it is written to the store, and this call
    // brings it into the option tree. It must come after the write.
    optionsecrets::FillSecrets(*OptionsRoot(), optionsecrets::SharedOwner());
    previousComposer_ = SetMailComposer(RunMailComposer);
  }
  void TearDown() override {
    SetMailComposer(previousComposer_);
    // The store is a member of the fixture and is destroyed after this, so the global pointer must
    // not go on pointing to it.
    SetSecretStore(previousStore_);
    FreeOptions();
  }

  MemorySecretStore secrets_;
  SecretStore* previousStore_ = nullptr;
  MailComposer previousComposer_;
  SmtpSink sink_;
  MessageSink messages_;
  TempDir folder_;
};

TEST_F(MailFormTest, SendsTheComposedMessageToTheServerWithItsAttachment) {
  if (!sink_.Running()) GTEST_SKIP() << "python3 cannot run the test's SMTP server here";
  static const char kReport[] = "%PDF-1.4\n\0\x01\x02 posudek\r\n.\r\n";
  // The size is given because the content holds a zero byte, at which a plain C string would end;
  // the minus one leaves out the terminator the compiler adds.
  const std::string report(kReport, sizeof kReport - 1);
  // The program's paths are code page 1250; the file system's names UTF-8.
  folder_.Write("Posudek č. 7.pdf", report);
  const AnsiString path = folder_.Path() + "/" + "Posudek č. 7.pdf"_cp;
  bool looked = false;
  // Queued before SendMailByOption, which returns only when the composer is closed. The outer step
  // fills in the form, queues the inner step for the status window and then clicks Send, which
  // blocks in its turn.
  WhenShown([&] {
    TFMail* composer = ShownForm<TFMail>();
    if (!composer) return false;
    composer->KXStringEdit4->setText(AnsiToQString("Posudek č. 7"_cp));
    composer->KXRichText1->setPlainText(AnsiToQString("Dobrý den,\nposílám posudek.\n.\nS pozdravem"_cp));
    SavePicture(*composer, "taxaro-mail-composer.png");
    WhenShown([&] {
      TFMailStatus* status = ShownForm<TFMailStatus>();
      // Being visible is not enough: the button is enabled only later, and until then the step
      // reports false and is tried again.
      if (!status || !status->KXButton1->isEnabled()) return false;
      SavePicture(*status, "taxaro-mail-status.png");
      looked = true;
      status->KXButton1->click();
      // A failed sending leaves the composer open: it is closed so that the test ends.
      if (composer->State() == TFMail::msFailed) composer->close();
      return true;
    });
    composer->SendEmail->click();
    return true;
  });
  const int result = SendMailByOption({"eva@posta.cz", "Ota Kopie <ota@posta.cz>"_cp, "", path, ""});
  EXPECT_TRUE(looked);
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(OptionGroup(ogKomunikace)->GetBool("IsSend"));
  // The global pointer to the composer has to be cleared once the window is gone.
  EXPECT_EQ(WMail, nullptr);

  const auto received = sink_.Messages();
  ASSERT_EQ(received.size(), 1u);
  const std::string& data = received[0].data;
  EXPECT_EQ(received[0].from, "<znalec@posta.cz>");
  EXPECT_EQ(received[0].recipients, (std::vector<std::string>{"<eva@posta.cz>", "<ota@posta.cz>"}));
  EXPECT_EQ(received[0].user, "znalec@posta.cz");
  // The password goes out in UTF-8, as SMTP servers take it.
  EXPECT_EQ(received[0].password, "heslo z klíčenky");
  // From is the first line of the data, where HeaderLine cannot find it, so the line is cut out
  // directly. Only the name is encoded; the address stays readable.
  EXPECT_EQ(data.substr(0, data.find("\r\n")),
            "From: =?iso-8859-2?B?" + Base64("Ji\xF8\xED Znalec") + "?= <znalec@posta.cz>");
  EXPECT_EQ(HeaderLine(data, "To"), "To: eva@posta.cz");
  // The name is encoded even though it is plain ASCII.
  EXPECT_EQ(HeaderLine(data, "Cc"), "Cc: =?iso-8859-2?B?" + Base64("Ota Kopie") + "?= <ota@posta.cz>");
  EXPECT_EQ(HeaderLine(data, "Subject"), "Subject: =?iso-8859-2?B?" + Base64("Posudek \xE8. 7") + "?=");
  EXPECT_EQ(HeaderLine(data, "Content-Language"), "Content-Language: cs");
  // The body travels as base64, so the line with a lone dot, which would end the data in SMTP, and
  // the single line feeds come back unchanged.
  EXPECT_EQ(DecodedPart(data, "charset=iso-8859-2"), "Dobr\xFD den,\npos\xEDl\xE1m posudek.\n.\nS pozdravem");
  EXPECT_EQ(DecodedPart(data, "filename=\"=?iso-8859-2?B?" + Base64("Posudek \xE8. 7.pdf") + "?=\""), report);
}

TEST_F(MailFormTest, BadAddressesStopTheSendingWithTheirMessage) {
  struct Case {
    const char* recipient;
    const char* copy;
    const char* message;
  };
  // The second recipient carries a line break and a header line after a valid address; the field
  // must be refused as a whole, so that no Bcc header comes of it. The third row has a good
  // recipient and a copy whose domain has no dot, which gives the other message.
  const Case cases[] = {
      {"eva", "", "Adresa příjemce není platnou adresou elektronické pošty"_cp},
      {"eva@posta.cz\nBcc: x@y.cz", "", "Adresa příjemce není platnou adresou elektronické pošty"_cp},
      {"eva@posta.cz", "ota@posta", "Adresa příjemce kopie není platnou adresou elektronické pošty"_cp},
  };
  for (const Case& c : cases) {
    TFMail composer;
    composer.InitMessage(c.recipient, c.copy, "", "", "");
    composer.show();
    // No step is queued for a status window: the addresses are checked first, and the call returns
    // without opening one.
    composer.SendEmailClick();
    ASSERT_FALSE(messages_.Shown().empty());
    EXPECT_EQ(messages_.Shown().back().text, c.message);
    EXPECT_EQ(messages_.Shown().back().caption, "Chyba");
    EXPECT_EQ(composer.State(), TFMail::msComposing);
    EXPECT_TRUE(composer.isVisible());
    // The question of closing still guards the text written.
    messages_.Answer(IDNO);
    composer.close();
    EXPECT_TRUE(composer.isVisible());
    EXPECT_EQ(messages_.Shown().back().text, "Zrušit psaní e-mailové zprávy?"_cp);
  }
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(MailFormTest, AFailedSendingKeepsTheComposerOpenAndClosingAsksNothing) {
  // A second server, made to turn the mail down. The port set by the fixture is replaced by its
  // port, so sink_ plays no part in this case.
  SmtpSink refusing(true);
  if (!refusing.Running()) GTEST_SKIP() << "python3 cannot run the test's SMTP server here";
  OptionGroup(ogKomunikace)->SetWord("SMTP port", refusing.Port());
  TFMail composer;
  composer.InitMessage("eva@posta.cz", "", "text", "", "Předmět"_cp);
  composer.show();
  std::string memo;
  WhenShown([&] {
    TFMailStatus* status = ShownForm<TFMailStatus>();
    if (!status || !status->KXButton1->isEnabled()) return false;
    // The text is copied out inside the step, because the status window is gone by the time
    // SendEmailClick returns.
    memo = QStringToAnsi(status->Memo1->toPlainText());
    EXPECT_TRUE(status->Memo1->isVisible());
    EXPECT_EQ(QStringToAnsi(status->Header->text()), "Odeslání e-mailové zprávy se nezdařilo"_cp);
    SavePicture(*status, "taxaro-mail-status-failed.png");
    status->KXButton1->click();
    return true;
  });
  composer.SendEmailClick();
  EXPECT_FALSE(memo.empty());
  EXPECT_EQ(composer.State(), TFMail::msFailed);
  EXPECT_TRUE(composer.isVisible());
  EXPECT_FALSE(OptionGroup(ogKomunikace)->GetBool("IsSend"));
  // In the state msComposing, closing asks a question; in msFailed it must not, so the number of
  // messages has to stay the same.
  const std::size_t shown = messages_.Shown().size();
  composer.close();
  EXPECT_FALSE(composer.isVisible());
  EXPECT_EQ(messages_.Shown().size(), shown);
}

// A login that would cross the network in the clear is refused before anything is sent; on
// the loopback address (the test's own server above) it is allowed.
TEST_F(MailFormTest, CredentialsAreNeverSentInTheClearToAnotherMachine) {
  // Changing the host is enough to bring the rule into play: the fixture has switched
  // authentication on and has not set "SMTP zabezpeceni".
  OptionGroup(ogKomunikace)->SetString("SMTP server", "smtp.posta.cz");
  TFMail composer;
  composer.InitMessage("eva@posta.cz", "", "text", "", "Předmět"_cp);
  composer.show();
  AnsiString memo;
  WhenShown([&] {
    TFMailStatus* status = ShownForm<TFMailStatus>();
    if (!status || !status->KXButton1->isEnabled()) return false;
    memo = QStringToAnsi(status->Memo1->toPlainText());
    EXPECT_EQ(QStringToAnsi(status->Header->text()), "Odeslání e-mailové zprávy se nezdařilo"_cp);
    SavePicture(*status, "taxaro-mail-status-clear-login.png");
    status->KXButton1->click();
    return true;
  });
  composer.SendEmailClick();
  EXPECT_EQ(memo, ClearTextLoginRefusal());
  EXPECT_EQ(composer.State(), TFMail::msFailed);
  composer.close();
  // With TLS, or without credentials, the same server is not refused by this rule.
  SmtpSettings settings;
  settings.host = "smtp.posta.cz";
  settings.user = "znalec";
  EXPECT_TRUE(IsClearTextLogin(settings));
  settings.security = SmtpSecurity::StartTls;
  EXPECT_FALSE(IsClearTextLogin(settings));
  settings.security = SmtpSecurity::None;
  settings.user.clear();
  EXPECT_FALSE(IsClearTextLogin(settings));
  settings.user = "znalec";
  for (const char* loopback : {"127.0.0.1", "127.1.2.3", "localhost", "::1", "[::1]"}) {
    settings.host = loopback;
    EXPECT_FALSE(IsClearTextLogin(settings)) << loopback;
  }
  // The name begins like a loopback address but belongs to another machine, so comparing the
  // beginning alone would not do.
  settings.host = "127.0.0.1.posta.cz";
  EXPECT_TRUE(IsClearTextLogin(settings));
}

TEST_F(MailFormTest, TheConnectionsStepsShowInTheStatusLineAndOnTheBar) {
  TFMail composer;
  // No connection is made: the window is only given the events by hand, in the order of the table.
  TFMailStatus status(composer);
  status.show();
  const struct {
    SmtpEvent event;
    const char* status;
    int progress;
  } steps[] = {
      {SmtpEvent::Connected, "Připojení k SMTP serveru dokončeno", 10},
      {SmtpEvent::TlsEstablished, "Výměna šifrovacích klíčů dokončena", 20},
      {SmtpEvent::TransferEnded, "Výměna šifrovacích klíčů dokončena", 95},
      {SmtpEvent::Disconnected, "Připojení k SMTP serveru ukončeno", 95},
  };
  // The rows build on each other. TransferEnded moves the bar from 20 to 95 and keeps the text of
  // the step before, while Disconnected changes the text and keeps 95. The bar starts at 10, so
  // the first row shows only that Connected does not move it away from there.
  status.ProgressBar1->setValue(10);
  for (const auto& step : steps) {
    status.ConnectionStatus(step.event);
    EXPECT_EQ(cp1250::ToUtf8(QStringToAnsi(status.Status->text())), step.status) << int(step.event);
    EXPECT_EQ(status.ProgressBar1->value(), step.progress) << int(step.event);
  }
  SavePicture(status, "taxaro-mail-status-steps.png");
}

TEST_F(MailFormTest, ZrusitStopsTheSendingAndClosesTheWindowWithoutAMessage) {
  if (!sink_.Running()) GTEST_SKIP() << "python3 cannot run the test's SMTP server here";
  TFMail composer;
  composer.InitMessage("eva@posta.cz", "", "text", "", "Předmět"_cp);
  composer.show();
  bool closedAtOnce = false;
  WhenShown([&] {
    TFMailStatus* status = ShownForm<TFMailStatus>();
    // Unlike the other steps this one does not wait for KXButton1, so that the click comes while
    // the sending is still going on.
    if (!status) return false;
    status->KXButton2->click();
    return true;
  });
  const std::size_t shown = messages_.Shown().size();
  composer.SendEmailClick();
  closedAtOnce = ShownForm<TFMailStatus>() == nullptr;
  EXPECT_TRUE(closedAtOnce);
  // A stopped sending ends in the same state as a failed one: the composer stays open with its
  // text, but "IsSend" is not set and no message is shown.
  EXPECT_EQ(composer.State(), TFMail::msFailed);
  EXPECT_TRUE(composer.isVisible());
  EXPECT_EQ(messages_.Shown().size(), shown);
  EXPECT_FALSE(OptionGroup(ogKomunikace)->GetBool("IsSend"));
  EXPECT_TRUE(sink_.Messages().empty());
  composer.close();
}

TEST_F(MailFormTest, AttachmentsAreListedOnceWithTheirSizes) {
  const char previous = FormatSettings.DecimalSeparator;
  FormatSettings.DecimalSeparator = ',';
  const std::string small = folder_.Write("maly.txt", std::string(1023, 'x'));
  const std::string larger = folder_.Write("vetsi.pdf", std::string(1536, 'x'));
  TFMail composer;
  // The list has two paths, so the missing one is left out and only the small file remains.
  composer.InitMessage("eva@posta.cz", "", "", folder_.File("chybi.pdf") + ";" + small, "");
  EXPECT_EQ(composer.AttachmentPaths(), (std::vector<AnsiString>{small}));
  // The result is 0 for a file that was added and 1 for one already in the list, which then stays
  // as it was.
  EXPECT_EQ(composer.AddAttachment(larger), 0);
  EXPECT_EQ(composer.AddAttachment(larger), 1);
  ASSERT_EQ(composer.KXListView1->topLevelItemCount(), 2);
  EXPECT_EQ(composer.KXListView1->topLevelItem(0)->text(1), QStringLiteral("1023 B"));
  EXPECT_EQ(composer.KXListView1->topLevelItem(1)->text(0), QStringLiteral("vetsi.pdf"));
  EXPECT_EQ(composer.KXListView1->topLevelItem(1)->text(1), QStringLiteral("1,5 kB"));
  // One path alone is listed even when its file is missing.
  TFMail single;
  single.InitMessage("eva@posta.cz", "", "", folder_.File("chybi.pdf"), "");
  EXPECT_EQ(single.AttachmentPaths(), (std::vector<AnsiString>{folder_.File("chybi.pdf")}));

  // The button depends on the selection: without a current row there is nothing to remove.
  EXPECT_FALSE(composer.DelButton->isEnabled());
  composer.KXListView1->setCurrentItem(composer.KXListView1->topLevelItem(0));
  EXPECT_TRUE(composer.DelButton->isEnabled());
  composer.DelButton->click();
  EXPECT_EQ(composer.AttachmentPaths(), (std::vector<AnsiString>{larger}));

  // Stands in for the file dialog and offers both files. The larger one is still listed, so only
  // the small one is added, and it goes to the end.
  const AttachmentChooser previousChooser = SetAttachmentChooser(
      [&](QWidget*, const QString&) { return QStringList{AnsiToQString(small), AnsiToQString(larger)}; });
  composer.AddButton->click();
  // The chooser refers to local variables of this test, so it must be taken out before they go.
  SetAttachmentChooser(previousChooser);
  EXPECT_EQ(composer.AttachmentPaths(), (std::vector<AnsiString>{larger, small}));
  FormatSettings.DecimalSeparator = previous;
}

TEST_F(MailFormTest, TheComposerShowsTheSenderFromTheOptions) {
  TFMail composer;
  // The composer has been neither filled by InitMessage nor shown yet, so the sender is already
  // set by the constructor.
  EXPECT_EQ(QStringToAnsi(composer.KXStringEdit1->text()), "Jiří Znalec <znalec@posta.cz>"_cp);
  EXPECT_FALSE(composer.KXStringEdit1->isEnabled());
  EXPECT_EQ(QStringToAnsi(composer.windowTitle()), "Elektronická pošta"_cp);
  // Cancelling asks first; Yes closes with the modal result 2.
  composer.show();
  // Set before the click, because the question is asked and answered while the click is handled.
  messages_.Answer(IDYES);
  composer.CancelEmail->click();
  EXPECT_FALSE(composer.isVisible());
  EXPECT_EQ(composer.GetModalResult(), 2);
}

}  // namespace
