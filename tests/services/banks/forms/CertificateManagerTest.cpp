/*
 * Opens the certificate chooser on made-up or freshly imported certificates and works it with
 * clicks, as a user would. The modal tests queue a check with WhenShown first and then call the
 * choosing function, which returns only after the check has clicked a row or closed the window.
 * Frames finds the rows inside the window and Click sends the mouse events to one of their labels.
 * The import test needs no modal run: it builds the window itself, puts its own answers in place
 * of the file and password dialogs, and gives back the earlier dialogs and secret store at the
 * end.
 */
#include "services/banks/forms/CertificateManager.h"

#include "platform/crypto/CertificateStore.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/TempDir.h"
#include "Shots.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const rtl_clock::TimePoint kNow = std::chrono::system_clock::from_time_t(1750000000);

// The subject is derived from the name, so "Eva Malá" gives "C=CZ, CN=Eva Malá", the text the
// row's tool tip is compared with.
TCertificateData Certificate(const AnsiString& name, const AnsiString& thumbprint, rtl_clock::TimePoint notBefore,
                             rtl_clock::TimePoint notAfter) {
  TCertificateData data;
  data.subject = "C=CZ, CN=" + name;
  data.displayName = name;
  data.issuer = "CN=Autorita";
  data.issuerDisplayName = "Autorita";
  data.thumbprint = thumbprint;
  data.notBefore = notBefore;
  data.notAfter = notAfter;
  return data;
}

// A left click in the middle of the widget, as the mouse gives it.
void Click(QWidget* widget) {
  const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
  const QPointF global = widget->mapToGlobal(centre);
  // Both events are handled before Click returns, since sendEvent calls the widget directly; that
  // is also why they can live on the stack.
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  // The left button is the one that changed, but none is held any more, so the button state
  // differs from that of the press.
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

std::vector<TFCertificateManagerUserFrame*> Frames(TFCertificateManager& chooser) {
  // The search goes through all levels below the scrolled widget. The list is a snapshot, so it
  // has to be taken again after a certificate was added.
  const QList<TFCertificateManagerUserFrame*> found =
      chooser.KXScrollBox1->widget()->findChildren<TFCertificateManagerUserFrame*>();
  return {found.begin(), found.end()};
}

// Runs the check once the chooser is up; the check ends the modal run itself.
void WhenShown(const std::function<void(TFCertificateManager&)>& check) {
  // The timer fires only once an event loop runs, which is the one of the modal window opened
  // afterwards. The check is copied into the lambda because WhenShown has returned by then and the
  // caller's temporary is gone.
  QTimer::singleShot(0, [check] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* chooser = qobject_cast<TFCertificateManager*>(window); chooser && chooser->isVisible()) {
        check(*chooser);
        // The check may have closed the chooser, so the rest of the window list is left alone.
        return;
      }
    ADD_FAILURE() << "no chooser shown";
  });
}

TEST(CertificateManager, ListsTheValidCertificatesAndAClickOnTheIssuerChooses) {
  rtl_clock::FixedTime time(kNow);
  TPersonalCertStore store;
  // Measured from kNow, the first has 24 hours left, the second ended 24 hours ago and the third
  // has 48 hours left, so two of the three remain.
  store.certificates = {Certificate("Jan Novák"_cp, "01", kNow - 24h, kNow + 24h),
                        Certificate("Prošlý"_cp, "02", kNow - 48h, kNow - 24h),
                        Certificate("Eva Malá"_cp, "03", kNow - 24h, kNow + 48h)};
  {
    TFCertificateManager chooser(store, nullptr, nullptr, true);
    ASSERT_EQ(Frames(chooser).size(), 2u) << "the expired one is not offered";
    // Two rows give 284 above the panel's height and one row gives 176 in the import test, so a
    // row accounts for 108.
    EXPECT_EQ(chooser.height(), chooser.KXPanel6->height() + 284);
    EXPECT_EQ(chooser.windowTitle(), AnsiToQString("Výběr certifikátu"_cp));
  }
  std::optional<TCertificateData> chosen;
  WhenShown([](TFCertificateManager& chooser) {
    SaveShot(chooser.grab(), "certificate-chooser.png");
    const auto frames = Frames(chooser);
    ASSERT_EQ(frames.size(), 2u);
    // Picked by thumbprint, so that the test does not depend on the order of the rows.
    TFCertificateManagerUserFrame* second = frames[0]->Certificate.thumbprint == "03" ? frames[0] : frames[1];
    EXPECT_EQ(second->Name->text(), AnsiToQString("Eva Malá"_cp));
    EXPECT_EQ(second->Issuer->text(), "Vystavitel: Autorita");
    EXPECT_EQ(second->toolTip(), AnsiToQString("C=CZ, CN=Eva Malá"_cp));
    // The labels lie over the row, so a click that lands on one of them has to choose just as a
    // click on the row itself.
    Click(second->Issuer);
  });
  chosen = ChooseCertificateContext(store, nullptr, nullptr, true);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->thumbprint, "03");

  // Ends the second modal run without a click on a row; the result must then be empty and not the
  // certificate chosen before.
  WhenShown([](TFCertificateManager& chooser) { chooser.close(); });
  EXPECT_FALSE(ChooseCertificateContext(store, nullptr, nullptr, true)) << "closed without a choice";
}

TEST(CertificateManager, TheSigningPromptShowsTheContentEvenForOneCertificate) {
  rtl_clock::FixedTime time(kNow);
  TPersonalCertStore store;
  store.certificates = {Certificate("Jan Novák"_cp, "01", kNow - 24h, kNow + 24h)};
  // Adjacent literals are joined before the suffix applies, so the second piece is converted
  // together with the first.
  const AnsiString content = "<Podani><Predmet>Posudek programu Taxaro</Predmet><Soubor>Odhad č. 12/24/7</Soubor>"_cp
                             "</Podani>";
  // The content can be captured by reference, as the modal run ends before the test leaves its
  // scope.
  WhenShown([&content](TFCertificateManager& chooser) {
    ASSERT_NE(chooser.SignedContent, nullptr);
    EXPECT_TRUE(chooser.SignedContent->isReadOnly());
    // The tags must come out as typed: content taken for markup would lose them here.
    EXPECT_EQ(chooser.SignedContent->toPlainText(), AnsiToQString(content));
    EXPECT_EQ(chooser.KXMemo1->text(),
              AnsiToQString("Vyberte, prosím, certifikát, kterým chcete podepsat níže uvedený obsah."_cp));
    // Room for the content comes on top of the 108 that one row takes.
    EXPECT_GE(chooser.height(), chooser.KXPanel6->height() + chooser.SignedContent->height() + 108);
    SaveShot(chooser.grab(), "certificate-signing-prompt.png");
    Click(Frames(chooser).at(0)->Name);
  });
  const std::optional<TCertificateData> chosen = ChooseSigningCertificate(store, content);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->thumbprint, "01");
}

TEST(CertificateManager, ValidityShowsUtcDatesWithoutLeadingZeros) {
  // Half an hour before midnight UTC, a zone east of it already has the 12th, so a local
  // conversion would show up in the text. The end lies 31536000 seconds later, exactly 365 days.
  TCertificateData late = Certificate("Pozdni", "04", std::chrono::system_clock::from_time_t(1402529400),  // 11.6.2014 23:30 UTC
                                      std::chrono::system_clock::from_time_t(1434065400));
  EXPECT_EQ(CertificateValidityText(late), "Platnost: od 11.6.2014 do 11.6.2015");
}

TEST(CertificateManager, AddsAFileToTheStoreAndListsIt) {
  TempDir work;
  TempDir store;
  QProcess openssl;
  openssl.setWorkingDirectory(QString::fromStdString(work.Path()));
  // A P-256 key: the store takes any key kind, and openssl makes this one in a hundredth of the
  // time of an RSA one.
  openssl.start("openssl", {"req", "-utf8", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                            "-keyout", "k.key", "-out", "k.crt", "-days", "2", "-subj",
                            "/C=CZ/O=Firma, a.s./CN=Jan Novák"});
  // Without a working openssl there is nothing to import, so the test is skipped. Once this call
  // has succeeded, a failing export below counts as a real failure.
  if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) GTEST_SKIP() << "openssl cannot run here";
  openssl.start("openssl",
                {"pkcs12", "-export", "-inkey", "k.key", "-in", "k.crt", "-out", "novak.p12", "-passout", "pass:tajne"});
  ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
  MemorySecretStore secrets;
  SecretStore* previousSecrets = SetSecretStore(&secrets);
  int asked = 0;
  // The first answer is the file to import and the second its password, counted to show that it is
  // asked for once.
  const CertificateManagerDialogs previous = SetCertificateManagerDialogs(
      {[&](QWidget*) { return work.File("novak.p12"); },
       [&](QWidget*, bool) {
         ++asked;
         return std::optional<AnsiString>("tajne");
       },
       nullptr});
  TPersonalCertStore empty;
  // The import writes into this folder, which is read back at the end to prove that the
  // certificate was stored and not just listed.
  empty.folder = store.Path();
  TFCertificateManager chooser(empty, nullptr, nullptr, true);
  EXPECT_EQ(Frames(chooser).size(), 0u);
  chooser.AddFileButton->click();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(Frames(chooser).size(), 1u);
  EXPECT_EQ(Frames(chooser)[0]->Name->text(), AnsiToQString("Jan Novák"_cp));
  EXPECT_EQ(chooser.height(), chooser.KXPanel6->height() + 176);
  chooser.show();
  SaveShot(chooser.grab(), "certificate-chooser-added.png");
  Click(Frames(chooser)[0]->Validity);
  // The organization's name contains a comma, so it has to be quoted to keep it apart from the
  // separators between the parts.
  EXPECT_EQ(chooser.SelectedSubject, "C=CZ, O=\"Firma, a.s.\", CN=Jan Novák"_cp);
  EXPECT_EQ(ReadStoreCertificates(store.Path()).size(), 1u);
  SetCertificateManagerDialogs(previous);
  SetSecretStore(previousSecrets);
}

}  // namespace
