#include "appraisal/document/options/ServiceAddresses.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "ServicesFileForTests.h"
#include "TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

// A value of the service's form, told apart by the tag ("inst", "user").
std::string ServiceValueForTest(const TServiceEntry& entry, const std::string& tag) {
  switch (entry.kind) {
    case TServiceKind::Mailbox: return std::string(entry.key) + "." + tag + "@banka.example";
    case TServiceKind::Https: return "https://" + tag + ".sluzba.example/cesta";
    case TServiceKind::Host: return tag + ".server.example:8443";
    case TServiceKind::Namespace: return "urn:taxaro:" + tag;
  }
  return {};
}

class ServiceAddressesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_ = {FromNativePath(folder_.File("sdilene/sluzby.ini")), FromNativePath(folder_.File("uzivatel/sluzby.ini"))};
    folder_.Write("sdilene/.keep", "");
    folder_.Write("uzivatel/.keep", "");
    previous_ = SetServiceFiles(files_);
  }
  void TearDown() override { SetServiceFiles(previous_); }

  void WriteInstallation(const std::string& lines) {
    WriteServicesFileForTest(QString::fromStdString(NativePath(files_.installation)), lines);
  }
  void WriteUser(const std::string& lines) {
    WriteServicesFileForTest(QString::fromStdString(NativePath(files_.user)), lines);
  }

  TempDir folder_;
  TServiceFiles files_;
  TServiceFiles previous_;
};

TEST_F(ServiceAddressesTest, EachServiceTakesTheInstallationsValueTheUsersOverrideOrItsMessage) {
  std::string installation;
  for (const TServiceEntry& entry : ServiceEntries())
    installation += std::string(entry.key) + "=" + ServiceValueForTest(entry, "inst") + "\n";
  WriteInstallation(installation);
  for (const TServiceEntry& entry : ServiceEntries()) {
    SCOPED_TRACE(entry.key);
    WriteUser("");
    EXPECT_EQ(ServiceAddress(entry.id), ServiceValueForTest(entry, "inst"));
    WriteUser(std::string(entry.key) + "=" + ServiceValueForTest(entry, "user") + "\n");
    EXPECT_EQ(ServiceAddress(entry.id), ServiceValueForTest(entry, "user"));
    EXPECT_EQ(RequiredServiceAddress(entry.id), ServiceValueForTest(entry, "user"));
    // The user switched it off: the action ends with the message naming the option.
    WriteUser(std::string(entry.key) + "=\n");
    EXPECT_EQ(ServiceAddress(entry.id), "");
    try {
      RequiredServiceAddress(entry.id);
      ADD_FAILURE() << "no message for a missing value";
    } catch (const EServiceNotSet& missing) {
      EXPECT_EQ(missing.Message(), ServiceNotSetMessage(entry.id));
      EXPECT_NE(missing.Message().find(entry.caption), std::string::npos);
      EXPECT_NE(missing.Message().find("Volby - Nastavení na kartě „Služby“"_cp), std::string::npos);
    }
  }
}

TEST_F(ServiceAddressesTest, WithoutFilesEveryServiceHasItsDefault) {
  for (const TServiceEntry& entry : ServiceEntries()) EXPECT_EQ(ServiceAddress(entry.id), entry.defaultValue) << entry.key;
  EXPECT_EQ(ServiceAddress(TServiceId::FloodMapService), "https://www.fluvioreport.cz");
  EXPECT_EQ(ServiceAddress(TServiceId::RbMailbox), "");
}

TEST_F(ServiceAddressesTest, OnlyValuesOfTheirFormAreTaken) {
  struct Case {
    TServiceKind kind;
    const char* value;
    const char* taken;
  } const cases[] = {
      {TServiceKind::Mailbox, " odhady@banka.example ", "odhady@banka.example"},
      {TServiceKind::Mailbox, "MAILTO:odhady@banka.example", "odhady@banka.example"},
      {TServiceKind::Mailbox, "odhady@banka", ""},
      {TServiceKind::Mailbox, "odhady@banka.example?cc=jiny@example.org", ""},
      {TServiceKind::Mailbox, "odhady@banka.example;jiny@example.org", ""},
      {TServiceKind::Mailbox, "--attach=/etc/passwd@banka.example", ""},
      {TServiceKind::Mailbox, "o dhady@banka.example", ""},
      {TServiceKind::Https, "https://partner.banka.example/sklad", "https://partner.banka.example/sklad"},
      {TServiceKind::Https, "http://partner.banka.example/sklad", ""},
      {TServiceKind::Https, "https://jmeno:heslo@partner.banka.example/", ""},
      {TServiceKind::Https, "file:///etc/passwd", ""},
      {TServiceKind::Https, "https://", ""},
      {TServiceKind::Host, "podatelna.banka.example", "podatelna.banka.example"},
      {TServiceKind::Host, "podatelna.banka.example:8443", "podatelna.banka.example:8443"},
      {TServiceKind::Host, "podatelna.banka.example:0", ""},
      {TServiceKind::Host, "podatelna.banka.example/jinam", ""},
      {TServiceKind::Host, "https://podatelna.banka.example", ""},
      {TServiceKind::Host, "-zly.example", ""},
      {TServiceKind::Namespace, "http://ipodatelna.invalid/soap/", "http://ipodatelna.invalid/soap/"},
      {TServiceKind::Namespace, "urn:taxaro:hb", "urn:taxaro:hb"},
      {TServiceKind::Namespace, "bez schematu", ""},
      {TServiceKind::Namespace, "urn:x\"/><a", ""},
      {TServiceKind::Mailbox, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckedServiceValue(c.kind, c.value), c.taken) << int(c.kind) << " " << c.value;
}

TEST_F(ServiceAddressesTest, AValueOfTheWrongFormLeavesTheOneBeneath) {
  WriteInstallation("RB=odhady@rb.example\nPovodnoveMapy=http://povodne.example\n");
  WriteUser("RB=odhady@rb.example?bcc=x@y.example\n");
  EXPECT_EQ(ServiceAddress(TServiceId::RbMailbox), "odhady@rb.example");
  EXPECT_EQ(ServiceAddress(TServiceId::FloodMapService), "https://www.fluvioreport.cz");
}

TEST_F(ServiceAddressesTest, AFileThatOthersMayWriteIsRefusedWhole) {
  WriteInstallation("RB=odhady@rb.example\n");
  WriteUser("LB=odhady@lb.example\n");
  for (const QFileDevice::Permissions loose :
       {QFileDevice::WriteGroup, QFileDevice::WriteOther}) {
    SCOPED_TRACE(int(loose));
    QFile::setPermissions(QString::fromStdString(NativePath(files_.user)),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | loose);
    EXPECT_EQ(ServiceAddress(TServiceId::LbMailbox), "");
    EXPECT_EQ(ServiceAddress(TServiceId::RbMailbox), "odhady@rb.example");
  }
  QFile::setPermissions(QString::fromStdString(NativePath(files_.user)),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
  EXPECT_EQ(ServiceAddress(TServiceId::LbMailbox), "odhady@lb.example");
}

TEST_F(ServiceAddressesTest, TheUsersFileKeepsOnlyWhatDiffersAndIsTheOwnersAlone) {
  WriteInstallation("RB=odhady@rb.example\nAktualizace=aktualizace.firma.example\n");
  std::vector<AnsiString> values = LoadServiceValues(files_);
  const auto entries = ServiceEntries();
  auto at = [&](TServiceId id) -> AnsiString& {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (entries[i].id == id) return values[i];
    throw std::out_of_range("service");
  };
  at(TServiceId::LbMailbox) = "mailto:odhady@lb.example";
  at(TServiceId::RbMailbox) = "";
  EXPECT_EQ(SaveUserServiceValues(values), "");
  const std::string saved = ReadFileBytes(NativePath(files_.user));
  EXPECT_NE(saved.find("LB=odhady@lb.example"), std::string::npos) << saved;
  EXPECT_NE(saved.find("RB="), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Aktualizace"), std::string::npos) << "the installation's value stays the installation's";
  const QFileDevice::Permissions permissions = QFile::permissions(QString::fromStdString(NativePath(files_.user)));
  EXPECT_TRUE(permissions & QFileDevice::WriteOwner);
  EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther));
  EXPECT_EQ(ServiceAddress(TServiceId::LbMailbox), "odhady@lb.example");
  EXPECT_EQ(ServiceAddress(TServiceId::RbMailbox), "");

  // A value of the wrong form names its option and nothing is written.
  at(TServiceId::CsobProxy) = "http://proxy.example/soap";
  EXPECT_EQ(SaveUserServiceValues(values), ServiceEntryOf(TServiceId::CsobProxy).caption);
  EXPECT_EQ(ReadFileBytes(NativePath(files_.user)), saved);
}

}  // namespace
