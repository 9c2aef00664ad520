/*
 * Takes the splash window through a program start: status lines, the choice of a user profile, the
 * result of the update check and the download of an installer. Tests call the window's methods or
 * click its widgets, then read SplashState, the labels and CurrentUserId. Profiles live in a
 * registry kept in a temporary folder, where AddProfile writes the names that the profile rows
 * show. The update tests add faked HTTPS answers and fill in the findings of a check by hand
 * before showing them.
 */
#include "program/startup/forms/SplashForm.h"

#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "program/startup/UserProfiles.h"
#include "tests/program/startup/FakeHttps.h"
#include "tests/support/TempDir.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

class SplashFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry folder and the current user id are set through free functions and outlive a
    // test, so both are set here and reset in TearDown; otherwise one test's profile would leak
    // into the next.
    SetRegistryFolder(dir_.File("registry"));
    SetCurrentUserId("");
    TFSplashForm::SetAnimationStep(0);
    splash_.show();
  }
  void TearDown() override {
    SetRegistryFolder("");
    SetCurrentUserId("");
    // Set TAXARO_SHOTS to a folder to look at the window.
    if (const char* shots = std::getenv("TAXARO_SHOTS"))
      splash_.grab().save(QString(shots) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }

  // Writes a profile the way the program stores it: a key named by the id under UserData, with the
  // shown name in its ProfileName value.
  void AddProfile(const char* id, const char* name) {
    HKEY key = nullptr;
    const std::string path = std::string(kProgramRegistryKey) + "\\UserData\\" + id;
    RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // The size of a REG_SZ value includes the terminating null, hence the added one.
    RegSetValueEx(key, "ProfileName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), DWORD(std::strlen(name) + 1));
    RegCloseKey(key);
  }

  TempDir dir_;
  TFSplashForm splash_;
};

TEST_F(SplashFormTest, ShowsTheVersionAndStatusLines) {
  splash_.ShowVersion();
  EXPECT_EQ(splash_.VerzeLabel->text(), "2.2.44");
  EXPECT_EQ(splash_.InfoLabel1->text(), AnsiToQString("Spouští se program Taxaro ..."_cp));
  EXPECT_FALSE(splash_.InfoLabel2->isVisible());
  splash_.ShowStatus("a", "b", "c");
  EXPECT_TRUE(splash_.InfoLabel3->isVisible());
  // Lines left out of the call are hidden again, although the call before had shown all three.
  splash_.ShowStatus("a");
  EXPECT_FALSE(splash_.InfoLabel2->isVisible());
  EXPECT_FALSE(splash_.InfoLabel3->isVisible());
  // Replaces the second line alone: the first keeps its text, and the second becomes visible
  // again.
  splash_.ShowDetail("detail");
  EXPECT_EQ(splash_.InfoLabel1->text(), "a");
  EXPECT_EQ(splash_.InfoLabel2->text(), "detail");
  EXPECT_TRUE(splash_.InfoLabel2->isVisible());
}

// The note of a failed update check stays readable for its time while the program goes on
// starting and its main window comes up, and only then goes.
TEST_F(SplashFormTest, AStatusKeptUpOutlastsTheStartingProgramForItsTime) {
  FSplashForm = &splash_;
  splash_.ShowStatus("Nepodařilo se ověřit, je-li nová aktualizace!"_cp);
  // Started before KeepStatusUpFor, so the measured time cannot come out shorter than the 300 ms
  // asked for. It also ends the polling loop below after five seconds, so a splash that never
  // closes fails the test instead of hanging it.
  QElapsedTimer since;
  since.start();
  splash_.KeepStatusUpFor(300);
  // The global pointer is given up at once, while the window itself stays on screen until its time
  // is over.
  EXPECT_EQ(FSplashForm, nullptr);
  QWidget mainWindow;
  mainWindow.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(splash_.isVisible());
  EXPECT_EQ(splash_.InfoLabel1->text(), AnsiToQString("Nepodařilo se ověřit, je-li nová aktualizace!"_cp));
  while (splash_.isVisible() && since.elapsed() < 5000) QTest::qWait(20);
  EXPECT_FALSE(splash_.isVisible());
  EXPECT_GE(since.elapsed(), 300);
}

// A result of 1 means a profile was taken, and -1 that there was none to take; both put the state
// back to idle. The id 16383 gives way to others: with 16383 and 1375 offered, 1375 is taken
// without a question, while 16383 alone is accepted.
TEST_F(SplashFormTest, TakesAProfileWithoutAskingWhenOnlyOneIsOffered) {
  struct ChoiceCase {
    std::optional<std::vector<TKXString>> profiles;
    int result;
    const char* id;
  };
  const ChoiceCase cases[] = {
      {std::nullopt, -1, ""},
      {std::vector<TKXString>{}, -1, ""},
      {std::vector<TKXString>{"16383"}, 1, "16383"},
      {std::vector<TKXString>{"16383", "1375"}, 1, "1375"},
      {std::vector<TKXString>{"2010"}, 1, "2010"},
  };
  for (const ChoiceCase& c : cases) {
    // Without this reset, the id taken in an earlier row could hide a wrong result in a later one.
    SetCurrentUserId("");
    splash_.SplashState = TFSplashForm::ssWaiting;
    EXPECT_EQ(splash_.ChooseProfile(c.profiles), c.result);
    EXPECT_EQ(AnsiString(CurrentUserId()), c.id);
    EXPECT_EQ(splash_.SplashState, TFSplashForm::ssIdle);
  }
}

TEST_F(SplashFormTest, LetsTheUserChooseAmongSeveralProfiles) {
  AddProfile("1375", ",  Ing. Petr Dvořák & syn"_cp);
  AddProfile("2010", "Jana Nováková"_cp);
  AddProfile("16383", "Správce"_cp);
  splash_.SplashState = TFSplashForm::ssWaiting;
  // Two profiles remain once 16383 is passed over, so the result is 0: the choice is still open
  // and the state stays waiting until a row is clicked.
  EXPECT_EQ(splash_.ChooseProfile(std::vector<TKXString>{"1375", "2010", "16383"}), 0);
  EXPECT_EQ(splash_.SplashState, TFSplashForm::ssWaiting);
  EXPECT_EQ(splash_.InfoLabel1->text(), "Správa identit");
  EXPECT_TRUE(splash_.MainScrollBox->isVisible());
  EXPECT_FALSE(splash_.InfoMemo->isVisible());
  EXPECT_EQ(splash_.Panel1->geometry(), QRect(30, 170, 540, 172));
  // The rows add 140 to the normal height of 260, and the click on a row below takes it back.
  EXPECT_EQ(splash_.height(), 260 + 140);
  // Rows are found by object name, Profile followed by the id; 16383 gets none, though it was
  // offered and has a name in the registry.
  EXPECT_FALSE(splash_.findChild<QFrame*>("Profile16383"));
  auto* row = splash_.findChild<QFrame*>("Profile1375");
  ASSERT_TRUE(row);
  const QList<QLabel*> labels = row->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 2);
  EXPECT_EQ(labels[0]->text(), AnsiToQString("Uživatel: S - 1375"_cp));
  // The comma and blanks that lead the stored name are gone, and the ampersand inside it is kept.
  EXPECT_EQ(labels[1]->text(), AnsiToQString("Ing. Petr Dvořák & syn"_cp));
  if (const char* shots = std::getenv("TAXARO_SHOTS")) splash_.grab().save(QString(shots) + "/profiles.png");
  QTest::mouseClick(row, Qt::LeftButton);
  EXPECT_EQ(AnsiString(CurrentUserId()), "1375");
  EXPECT_EQ(splash_.SplashState, TFSplashForm::ssIdle);
  EXPECT_FALSE(splash_.Panel1->isVisible());
  EXPECT_EQ(splash_.height(), 260);
}

// Leading blanks and commas are dropped, but the last character is kept whatever it is, so two
// commas give one comma and not an empty name.
TEST_F(SplashFormTest, ProfileRowNames) {
  EXPECT_EQ(ProfileRowName(" , ,Jana"), "Jana");
  EXPECT_EQ(ProfileRowName(",,"), ",");
  EXPECT_EQ(ProfileRowName("A & B"), "A & B");
}

TEST_F(SplashFormTest, ShowsACurrentProgramWithNotices) {
  splash_.CheckResult = ucNotices;
  splash_.ReportLines = {"Zpráva:"_cp, "Servis v sobotu"};
  splash_.ShowUpdateResult();
  EXPECT_FALSE(splash_.AktualizaceButton->isVisible());
  EXPECT_TRUE(splash_.RunButton->isVisible());
  EXPECT_EQ(splash_.InfoMemo->toPlainText(), AnsiToQString("Zpráva:\nServis v sobotu"_cp));
  EXPECT_EQ(splash_.InfoLabel1->text(), AnsiToQString("Váš program Taxaro je v aktuální platné verzi"_cp));
  EXPECT_EQ(splash_.InfoLabel2->text(), AnsiToQString("Není potřeba jej aktualizovat."_cp));
  // isVisible() would hold even for a button beyond the window's lower edge, so its position is
  // checked as well.
  EXPECT_LT(splash_.RunButton->geometry().bottom(), splash_.height());
  QTest::mouseClick(splash_.RunButton, Qt::LeftButton);
  EXPECT_EQ(splash_.SplashState, TFSplashForm::ssRun);
}

// Adds the fake network to the splash fixture. Being a member of the derived class, http_ is
// destroyed before the inherited splash_.
class SplashUpdateTest : public SplashFormTest {
 protected:
  // The installer the test downloaded is the test's to remove.
  void TearDown() override {
    // The path is empty when nothing was downloaded or the digest did not match, and then there is
    // nothing to remove.
    if (!splash_.InstallerPath.empty()) std::remove(splash_.InstallerPath.c_str());
    SplashFormTest::TearDown();
  }
  // Puts the window in the state after a check that found version 2.3.0, without running the
  // check. The fields must be filled before ShowUpdateResult, which builds the display from them.
  // The digest is passed apart from the bytes, so a test can make the two disagree.
  void Offer(const std::string& installer, const std::string& digest) {
    http_->Answer("https://dl.test/TXAUpdate.bin", installer);
    splash_.CheckResult = ucNewer;
    splash_.ReportLines = {"", "Verze 2.3.0", "Nová funkce"_cp};
    splash_.Findings.foundVersion = "2.3.0";
    splash_.Findings.installerSize = 2345678;
    splash_.Findings.installerAddress = "https://dl.test/TXAUpdate.bin";
    splash_.Findings.installerSha256 = digest;
    splash_.SplashState = TFSplashForm::ssWaiting;
    splash_.ShowUpdateResult();
  }
  static std::string Sha256(const std::string& bytes) {
    // The digest is written as lowercase hexadecimal, two digits a byte.
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
  }

  ScopedFakeHttps http_;
};

TEST_F(SplashUpdateTest, OffersANewerVersionAndDownloadsItsInstaller) {
  Offer("installer", Sha256("installer"));
  EXPECT_TRUE(splash_.AktualizaceButton->isVisible());
  EXPECT_TRUE(splash_.RunButton->isVisible());
  EXPECT_EQ(splash_.InfoLabel1->text(), AnsiToQString("Nalezena nová aktualizace na verzi 2.3.0"_cp));
  // The size is in thousands of bytes, cut and not rounded: 2345678 gives 2345, where rounding
  // would give 2346. The thousands are parted by a no-break space, 0xA0.
  EXPECT_EQ(splash_.InfoLabel2->text(), QString("Velikost souboru: 2") + QChar(0xA0) + "345 kB");
  QTest::mouseClick(splash_.AktualizaceButton, Qt::LeftButton);
  // No wait follows the click: the state and the file on disk are expected as soon as it returns.
  EXPECT_EQ(splash_.SplashState, TFSplashForm::ssInstall);
  EXPECT_EQ(ReadFileBytes(splash_.InstallerPath), "installer");
  EXPECT_TRUE(
      splash_.InfoMemo->toPlainText().endsWith(AnsiToQString("Instalační soubor programu Taxaro byl stažen."_cp)));
}

// The served bytes differ from those the digest was made of. The download must then leave no
// installer path, keep the state at waiting so that nothing is installed, hide the update button
// and say so in the memo.
TEST_F(SplashUpdateTest, AnInstallerWithAnotherDigestIsRefused) {
  Offer("tampered installer", Sha256("installer"));
  QTest::mouseClick(splash_.AktualizaceButton, Qt::LeftButton);
  EXPECT_EQ(splash_.SplashState, TFSplashForm::ssWaiting);
  EXPECT_TRUE(splash_.InstallerPath.empty());
  EXPECT_FALSE(splash_.AktualizaceButton->isVisible());
  EXPECT_TRUE(
      splash_.InfoMemo->toPlainText().contains(AnsiToQString("Instalační soubor se nepodařilo stánout"_cp)));
}

}  // namespace
