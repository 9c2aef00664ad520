/*
 * Takes the update dialog through loading the update information, downloading the installer and
 * asking whether to run it. Publish serves both the information file and the installer from the
 * fake network; LoadUpdateInfo or HistoryButtonClick reads the former, and the download button
 * fetches the latter and checks its digest. Message boxes are answered through messages_, and a
 * counter stands in for closing the program. AktualizaceState decides what the next click on the
 * button does.
 */
#include "program/startup/forms/UpdateDialog.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/program/startup/FakeHttps.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string Sha256(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// The question that directly follows a finished download; kReadyQuestion is asked when the button
// is clicked again later.
const char* const kRunQuestion = "Soubor s aktualizací je stažen a připraven.\nMůže se program Taxaro ukončit a aktualizace provést?"_cp;
const char* const kReadyQuestion = "Aktualizace je připravena.\nMůže se program Taxaro ukončit a aktualizace provést?"_cp;

class UpdateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback is shared by the class and captures this fixture, so TearDown must replace it
    // before the fixture is destroyed.
    TFAktualizace::SetCloseProgram([this] { ++closed_; });
    dialog_.show();
  }
  void TearDown() override {
    TFAktualizace::SetCloseProgram({});
    // The installer the test downloaded is the test's to remove.
    if (!dialog_.InstallerPath.empty()) std::remove(dialog_.InstallerPath.c_str());
    if (const char* shots = std::getenv("TAXARO_SHOTS"))
      dialog_.grab().save(QString(shots) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }

  // Serves an information file in INI form: the version and size in MAIN, one section of news per
  // version, and the installer's address and digest under the same key in URL and SHA256. Passing
  // a digest that does not belong to the bytes gives a download that must fail.
  void Publish(const std::string& installer, const std::string& digest) {
    http_->Answer("https://dl.test/TXASetup.bin", installer);
    http_->Answer(ScopedFakeHttps::kInfoUrl,
                  std::string("[MAIN]\nTXAVersion=2.3.0\nTXASize=2345678\n[Verze 2.2.40]\n1=stará\n[Verze 2.3.0]\n"
                              "1=Nová funkce\n[URL]\n2.0.0=https://dl.test/TXASetup.bin\n[SHA256]\n2.0.0="_cp) +
                      digest + "\n");
  }

  ScopedFakeHttps http_;
  MessageSink messages_;
  TFAktualizace dialog_;
  int closed_ = 0;
};

TEST_F(UpdateDialogTest, LoadsTheInformation) {
  Publish("installer", Sha256("installer"));
  dialog_.LoadUpdateInfo();
  EXPECT_EQ(WAktualizace, &dialog_);
  EXPECT_EQ(dialog_.ActualVersionLabel->text(), "2.2.44");
  EXPECT_EQ(dialog_.FindVersionLabel->text(), "2.3.0");
  // The size is shown in full, with no-break spaces between the thousands.
  EXPECT_EQ(dialog_.UpgradeFileSizeLabel->text(), QString("2") + QChar(0xA0) + "345" + QChar(0xA0) + "678");
  EXPECT_TRUE(dialog_.DownloadButton->isEnabled());
  // The program is at 2.2.44, so the news of 2.2.40 is left out and that of 2.3.0 shown.
  EXPECT_EQ(dialog_.InfoMemo->toPlainText(), AnsiToQString("\nVerze 2.3.0\nNová funkce"_cp));
  EXPECT_EQ(dialog_.InstallerAddress, "https://dl.test/TXASetup.bin");
  EXPECT_FALSE(dialog_.MainProgressBar->isVisible());
}

TEST_F(UpdateDialogTest, AFailedCheckLeavesTheDownloadDisabled) {
  // Nothing was published, so the information file cannot be fetched.
  dialog_.LoadUpdateInfo();
  EXPECT_FALSE(dialog_.DownloadButton->isEnabled());
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "Soubor s informací o aktualizaci nepodařilo stáhnout!"_cp);
}

TEST_F(UpdateDialogTest, DownloadThenRunLater) {
  Publish("installer", Sha256("installer"));
  dialog_.LoadUpdateInfo();
  // The answer has to be waiting before the click, because the question is asked while the click
  // is handled.
  messages_.Answer(IDNO);
  QTest::mouseClick(dialog_.DownloadButton, Qt::LeftButton);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, kRunQuestion);
  EXPECT_EQ(messages_.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(dialog_.AktualizaceState, TFAktualizace::asDownloaded);
  EXPECT_EQ(dialog_.DownloadButton->text(), AnsiToQString("Spustit staženou aktualizaci"_cp));
  EXPECT_EQ(ReadFileBytes(dialog_.InstallerPath), "installer");
  // The next click asks again without a second download.
  messages_.Answer(IDNO);
  QTest::mouseClick(dialog_.DownloadButton, Qt::LeftButton);
  ASSERT_EQ(messages_.Shown().size(), 2u);
  EXPECT_EQ(messages_.Shown()[1].text, kReadyQuestion);
  // One request for the information and one for the installer; the second click added none.
  EXPECT_EQ(http_->Requests().size(), 2u);
  EXPECT_EQ(closed_, 0);
}

TEST_F(UpdateDialogTest, AFailedDownloadReturnsToTheStartAndTheNextClickDownloadsAgain) {
  // The digest belongs to other bytes than those served, so the download itself succeeds and the
  // comparison fails.
  Publish("tampered", Sha256("installer"));
  dialog_.LoadUpdateInfo();
  QTest::mouseClick(dialog_.DownloadButton, Qt::LeftButton);
  EXPECT_EQ(dialog_.AktualizaceState, TFAktualizace::asInitial);
  EXPECT_TRUE(dialog_.InfoMemo->toPlainText().contains(
      AnsiToQString("CHYBA - Instalační soubor se nepodařilo stáhnout!"_cp)));
  EXPECT_FALSE(dialog_.MainProgressBar->isVisible());
  EXPECT_TRUE(messages_.Shown().empty());
  // The digest is the same as before and just the bytes change. LoadUpdateInfo is not called
  // again, so the retry relies on the address the dialog kept.
  Publish("installer", Sha256("installer"));
  dialog_.InstallerSha256 = Sha256("installer");
  messages_.Answer(IDNO);
  QTest::mouseClick(dialog_.DownloadButton, Qt::LeftButton);
  EXPECT_EQ(dialog_.AktualizaceState, TFAktualizace::asDownloaded);
}

TEST_F(UpdateDialogTest, HistoryListsEveryVersion) {
  Publish("installer", Sha256("installer"));
  // Works without LoadUpdateInfo before it: the history fetches the information itself and fills
  // in the installer's address too.
  dialog_.HistoryButtonClick();
  EXPECT_EQ(dialog_.InfoMemo->toPlainText(), AnsiToQString("\nVerze 2.2.40\nstará\n\nVerze 2.3.0\nNová funkce"_cp));
  EXPECT_EQ(dialog_.InstallerAddress, "https://dl.test/TXASetup.bin");
}

}  // namespace
