#pragma once

#include "services/cadastre/Katastr.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/secrets/MemorySecretStore.h"
#include "tests/support/MessageSink.h"
#include "tests/support/WsdpTestServer.h"

#include <gtest/gtest.h>

#include <memory>

// One cadastre service on the loopback address for a suite; a fresh module (a new run, as far
// as the shared login and the shown codes go) and a fresh secret store for each test.
class WsdpFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new WsdpTestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "openssl cannot run a test server here";
    server_->ClearRequests();
    server_->ClearConditionalAnswers();
    server_->SetCredentials("taxaro", "ucet-heslo", "sdileny:heslo123\r\n");
    secrets_.Write(kWsdpCredentialsUserKey, "taxaro");
    secrets_.Write(kWsdpCredentialsPasswordKey, "ucet-heslo");
    // The user's own login, the searches' fallback when the credential address fails.
    OptionGroup(ogBrowser)->SetString("WSDP Username", "zalozni-uziv");
    OptionGroup(ogBrowser)->SetString("WSDP Password", "zalozni-heslo");
    previousSecrets_ = SetSecretStore(&secrets_);
    module_ = MakeModule();
  }

  void TearDown() override {
    if (server_->Running()) SetSecretStore(previousSecrets_);
  }

  std::unique_ptr<TFKatastr> MakeModule() const {
    TWsdpSettings settings;
    settings.serverUrl = server_->ServerUrl();
    settings.credentialsUrl = server_->CredentialsUrl();
    settings.caFile = server_->CaFile();
    settings.restUrl = server_->ServerUrl();
    return std::make_unique<TFKatastr>(settings);
  }

  // The last posted request body.
  static std::string LastPosted() {
    const std::vector<std::string> posted = server_->Posted();
    return posted.empty() ? std::string() : posted.back();
  }

  static WsdpTestServer* server_;
  MemorySecretStore secrets_;
  SecretStore* previousSecrets_ = nullptr;
  std::unique_ptr<TFKatastr> module_;
  MessageSink boxes_;
};
