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
    EXPECT_EQ(ServiceAddress(entry.key), ServiceValueForTest(entry, "inst"));
    WriteUser(std::string(entry.key) + "=" + ServiceValueForTest(entry, "user") + "\n");
    EXPECT_EQ(ServiceAddress(entry.key), ServiceValueForTest(entry, "user"));
    EXPECT_EQ(RequiredServiceAddress(entry.key), ServiceValueForTest(entry, "user"));
    // The user switched it off: the action ends with the message naming the option.
    WriteUser(std::string(entry.key) + "=\n");
    EXPECT_EQ(ServiceAddress(entry.key), "");
    try {
      RequiredServiceAddress(entry.key);
      ADD_FAILURE() << "no message for a missing value";
    } catch (const EServiceNotSet& missing) {
      EXPECT_EQ(missing.Message(), ServiceNotSetMessage(entry.key));
      EXPECT_NE(missing.Message().find(entry.caption), std::string::npos);
      EXPECT_NE(missing.Message().find("Volby - Nastavení na kartě „Služby“"_cp), std::string::npos);
    }
  }
}

// The services file's keys and the options page's captions are what installations and users
// already have: every service keeps its key, its caption, its form and its place, whoever
// lists it.
TEST_F(ServiceAddressesTest, EveryServiceKeepsItsKeyCaptionFormAndPlace) {
  const TServiceKind mailbox = TServiceKind::Mailbox;
  struct Row {
    const char* key;
    const char* caption;
    TServiceKind kind;
  } const rows[] = {
      {"HS1", "Horácká spořitelna – 1. schránka pro odhady"_cp, mailbox},
      {"HS2", "Horácká spořitelna – 2. schránka pro odhady"_cp, mailbox},
      {"RB", "RB – schránka pro odhady"_cp, mailbox},
      {"RSTS", "Stavební spořitelna RB – schránka pro odhady"_cp, mailbox},
      {"LB", "Max banka – schránka pro odhady"_cp, mailbox},
      {"BH", "BH – schránka pro odhady (balíčky do roku 2020)"_cp, mailbox},
      {"GE", "MONETA – schránka pro odhady"_cp, mailbox},
      {"CRED", "Creditas – schránka pro ocenění"_cp, mailbox},
      {"Artesa", "Artesa – schránka pro odhady"_cp, mailbox},
      {"Investown", "Investown – schránka pro odhady"_cp, mailbox},
      {"zEvid", "zEvid – schránka pro odhady"_cp, mailbox},
      {"Oberbank", "Oberbank – schránka pro odhady"_cp, mailbox},
      {"Partners", "Partners banka – schránka pro odhady"_cp, mailbox},
      {"AirBank", "Air Bank – schránka pro odhady"_cp, mailbox},
      {"EQ", "Equa bank – schránka pro odhady"_cp, mailbox},
      {"EQNehypotecni", "Equa bank – schránka pro odhady k nehypotečním úvěrům"_cp, mailbox},
      {"EQProtokoly", "Equa bank – schránka pro protokoly"_cp, mailbox},
      {"WSPK", "WSPK – schránka pro odhady"_cp, mailbox},
      {"CMSSPodpora", "ePodatelna stavební spořitelny – schránka IT podpory"_cp, mailbox},
      {"GEPartner", "MONETA – partnerská stránka (https)"_cp, TServiceKind::Https},
      {"CSOBProxy", "ČSOB – adresa proxy služby (https)"_cp, TServiceKind::Https},
      {"HBPodatelna", "iPodatelna hypoteční banky – server"_cp, TServiceKind::Host},
      {"HBPodatelnaNamespace", "iPodatelna hypoteční banky – jmenný prostor"_cp, TServiceKind::Namespace},
      {"CMSSePodatelna", "ePodatelna stavební spořitelny – server"_cp, TServiceKind::Host},
      {"CMSSNamespace", "ePodatelna stavební spořitelny – server jmenných prostorů"_cp, TServiceKind::Host},
      {"Parcely", "Služba parcel RÚIAN – adresa (https)"_cp, TServiceKind::Https},
      {"PovodnoveMapy", "Povodňové mapy – adresa služby (https)"_cp, TServiceKind::Https},
      {"CenoveUkazatele", "Online cenové ukazatele – server"_cp, TServiceKind::Host},
      {"Aktualizace", "Aktualizace programu – server"_cp, TServiceKind::Host},
  };
  const auto entries = ServiceEntries();
  ASSERT_EQ(entries.size(), std::size(rows));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(rows[i].key);
    EXPECT_STREQ(entries[i].key, rows[i].key);
    EXPECT_STREQ(entries[i].caption, rows[i].caption);
    EXPECT_EQ(entries[i].kind, rows[i].kind);
  }
}

TEST_F(ServiceAddressesTest, WithoutFilesEveryServiceHasItsDefault) {
  for (const TServiceEntry& entry : ServiceEntries()) EXPECT_EQ(ServiceAddress(entry.key), entry.defaultValue) << entry.key;
  EXPECT_EQ(ServiceAddress(TServiceId::FloodMapService), "https://www.fluvioreport.cz");
  EXPECT_EQ(ServiceAddress("RB"), "");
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
  EXPECT_EQ(ServiceAddress("RB"), "odhady@rb.example");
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
    EXPECT_EQ(ServiceAddress("LB"), "");
    EXPECT_EQ(ServiceAddress("RB"), "odhady@rb.example");
  }
  QFile::setPermissions(QString::fromStdString(NativePath(files_.user)),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
  EXPECT_EQ(ServiceAddress("LB"), "odhady@lb.example");
}

TEST_F(ServiceAddressesTest, TheUsersFileKeepsOnlyWhatDiffersAndIsTheOwnersAlone) {
  WriteInstallation("RB=odhady@rb.example\nAktualizace=aktualizace.firma.example\n");
  std::vector<AnsiString> values = LoadServiceValues(files_);
  const auto entries = ServiceEntries();
  auto at = [&](const char* key) -> AnsiString& {
    for (std::size_t i = 0; i < entries.size(); ++i)
      if (std::string(entries[i].key) == key) return values[i];
    throw std::out_of_range("service");
  };
  at("LB") = "mailto:odhady@lb.example";
  at("RB") = "";
  EXPECT_EQ(SaveUserServiceValues(values), "");
  const std::string saved = ReadFileBytes(NativePath(files_.user));
  EXPECT_NE(saved.find("LB=odhady@lb.example"), std::string::npos) << saved;
  EXPECT_NE(saved.find("RB="), std::string::npos) << saved;
  EXPECT_EQ(saved.find("Aktualizace"), std::string::npos) << "the installation's value stays the installation's";
  const QFileDevice::Permissions permissions = QFile::permissions(QString::fromStdString(NativePath(files_.user)));
  EXPECT_TRUE(permissions & QFileDevice::WriteOwner);
  EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther));
  EXPECT_EQ(ServiceAddress("LB"), "odhady@lb.example");
  EXPECT_EQ(ServiceAddress("RB"), "");

  // A value of the wrong form names its option and nothing is written.
  at("CSOBProxy") = "http://proxy.example/soap";
  EXPECT_EQ(SaveUserServiceValues(values), ServiceEntryOf(TServiceId::CsobProxy).caption);
  EXPECT_EQ(ReadFileBytes(NativePath(files_.user)), saved);
}

}  // namespace
