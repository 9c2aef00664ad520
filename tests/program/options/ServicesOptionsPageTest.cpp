#include "program/options/OptionsPages.h"
#include "program/options/ServicesOptionsFrame.h"
#include "appraisal/document/options/ServicePasswords.h"
#include "OptionsDialogTesting.h"
#include "ServicesFileForTests.h"

#include <gtest/gtest.h>

namespace {

std::size_t ServiceIndexForTest(const char* key) {
  const auto entries = ServiceEntries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (std::string(entries[i].key) == key) return i;
  return entries.size();
}

QLineEdit* ServiceEditForTest(OptionsDialogFixture& f, const char* key) {
  return f.form->ServicesPage()->Edit(ServiceIndexForTest(key));
}

QLineEdit* ServiceEditForTest(OptionsDialogFixture& f, TServiceId id) {
  return ServiceEditForTest(f, ServiceEntryOf(id).key);
}

// The page shows the values in force; "Ok" keeps what the user changed in the user's file, which
// the program reads from then on, and leaves the installation's values to the installation.
TEST(ServicesOptionsPageTest, ShowsTheValuesInForceAndOkWritesTheUsersChanges) {
  OptionsDialogFixture f;
  WriteServicesFileForTest(QString::fromStdString(NativePath(f.serviceFiles.installation)),
                           "LB=odhady@lb.example\nAktualizace=aktualizace.firma.example\n");
  f.Open();
  EXPECT_TRUE(f.form->PageTabVisible(opSluzby));
  EXPECT_EQ(f.form->KXPageControl1->tabText(opSluzby), QString::fromUtf8("Služby"));
  EXPECT_EQ(ServiceEditForTest(f, "LB")->text(), "odhady@lb.example");
  EXPECT_EQ(ServiceEditForTest(f, TServiceId::FloodMapService)->text(), "https://www.fluvioreport.cz");

  ServiceEditForTest(f, "RB")->setText("mailto:odhady@rb.example");
  f.form->OkButtonClick();
  EXPECT_TRUE(f.form->isHidden());
  EXPECT_TRUE(f.messages.Shown().empty());
  EXPECT_EQ(ServiceAddress("RB"), "odhady@rb.example");
  EXPECT_EQ(ServiceAddress("LB"), "odhady@lb.example");
  const std::string saved = ReadFileBytes(NativePath(f.serviceFiles.user));
  EXPECT_NE(saved.find("RB=odhady@rb.example"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("LB="), std::string::npos) << saved;
}

TEST(ServicesOptionsPageTest, AValueOfTheWrongFormKeepsTheDialogOpenAndNamesTheOption) {
  OptionsDialogFixture f;
  f.Open();
  f.form->SetActivePageIndex(opProgram);
  ServiceEditForTest(f, TServiceId::CsobProxy)->setText("http://proxy.example/soap");
  f.form->OkButtonClick();
  EXPECT_FALSE(f.form->isHidden());
  EXPECT_EQ(f.form->ActivePageIndex(), opSluzby);
  ASSERT_EQ(f.messages.Shown().size(), 1u);
  EXPECT_NE(f.messages.Shown()[0].text.find(ServiceEntryOf(TServiceId::CsobProxy).caption), std::string::npos);
  EXPECT_EQ(ServiceAddress(TServiceId::CsobProxy), "");

  // The page's reset gives the installation's values back.
  f.form->SetActivePageIndex(opSluzby);
  f.messages.Answer(IDYES);
  f.form->aktulnkarty1Click();
  EXPECT_EQ(ServiceEditForTest(f, TServiceId::CsobProxy)->text(), "");
  f.form->OkButtonClick();
  EXPECT_TRUE(f.form->isHidden());
}

// The proxy's password stands masked under its address; "Ok" keeps a new one in the keyring and
// never in the services file, and the page's reset brings back the one the proxy was set up with.
// The keyring is asked once the page is shown, never while the dialog is being made.
TEST(ServicesOptionsPageTest, TheProxysPasswordIsEditedMaskedAndKeptInTheKeyringOnly) {
  OptionsDialogFixture f;
  const char* key = ServicePasswordOf(TServiceId::CsobProxy).key;
  f.Open();
  QLineEdit* password = f.form->ServicesPage()->PasswordEdit(0);
  EXPECT_EQ(password->text(), "");
  EXPECT_FALSE(f.form->ServicesPage()->Changed());
  f.form->SetActivePageIndex(opSluzby);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_EQ(password->text(), "Vydra");
  EXPECT_EQ(password->y(), ServiceEditForTest(f, TServiceId::CsobProxy)->geometry().bottom() + 7);

  password->setText("Nove&heslo");
  f.form->OkButtonClick();
  EXPECT_TRUE(f.form->isHidden());
  EXPECT_EQ(f.secrets.Entries().at(key), "Nove&heslo");
  EXPECT_EQ(ReadFileBytes(NativePath(f.serviceFiles.user)).find("Nove"), std::string::npos);

  delete f.form.data();
  f.Open();
  f.form->SetActivePageIndex(opSluzby);
  EXPECT_EQ(f.form->ServicesPage()->PasswordEdit(0)->text(), "Nove&heslo");
  f.messages.Answer(IDYES);
  f.form->aktulnkarty1Click();
  EXPECT_EQ(f.form->ServicesPage()->PasswordEdit(0)->text(), "Vydra");
  f.form->OkButtonClick();
  EXPECT_EQ(f.secrets.Entries().count(key), 0u);
  EXPECT_EQ(ServicePassword(TServiceId::CsobProxy), "Vydra");
}

}  // namespace
