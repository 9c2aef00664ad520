/*
 * Checks how the service addresses are read from an ini file, which defaults stand in for missing
 * entries, and which file is loaded when an environment variable names another one.
 */
#include "services/cadastre/WsdpSettings.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(WsdpSettingsTest, ReadsTheAddressesOfTheDeployment) {
  TempDir dir;
  const std::string path = dir.Write("wsdp.ini", "[WSDP]\nServer=https://127.0.0.1:4443//\nCredentials= "
                                                 "https://login.test/wsdp \nRestApi=https://127.0.0.1:4444/\nCaFile=/home/u/ca.crt\n");
  const TWsdpSettings settings = ReadWsdpSettings(path);
  EXPECT_EQ(settings.serverUrl, "https://127.0.0.1:4443");
  EXPECT_EQ(settings.credentialsUrl, "https://login.test/wsdp");
  EXPECT_EQ(settings.restUrl, "https://127.0.0.1:4444");
  EXPECT_EQ(settings.caFile, "/home/u/ca.crt");

  // Without a server the cadastre office's own; nothing else is made up.
  const TWsdpSettings empty = ReadWsdpSettings(dir.Write("prazdny.ini", "[WSDP]\n"));
  EXPECT_EQ(empty.serverUrl, "https://wsdp.cuzk.cz");
  EXPECT_EQ(empty.credentialsUrl, "");
  EXPECT_EQ(empty.restUrl, "https://api-kn.cuzk.cz");
  EXPECT_EQ(empty.caFile, "");

  // The shipped file names the office's server and no credential address.
  const TWsdpSettings shipped = LoadWsdpSettings();
  EXPECT_EQ(shipped.serverUrl, "https://wsdp.cuzk.cz");
  EXPECT_EQ(shipped.restUrl, "https://api-kn.cuzk.cz");
  EXPECT_EQ(shipped.caFile, "");

  // Set only after the shipped file has been read, because from here to the end of the test the
  // variable redirects LoadWsdpSettings.
  const ScopedEnv trial("TAXARO_WSDP_SETTINGS", path);
  EXPECT_EQ(LoadWsdpSettings().serverUrl, "https://127.0.0.1:4443");
}

}  // namespace
