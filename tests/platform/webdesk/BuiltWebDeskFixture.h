#pragma once

#include "platform/rtl/registry/Registry.h"
#include "platform/webdesk/WebDeskEnvironment.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// The browser engine's profile, for every test of the program that opens a browser: the engine
// starts once in a process, keeps the profile it started with and writes into its folder (the
// cookies, the cache's index) until the process ends, long after the test that started it. So
// the folder lives as long as the test program, never as long as one test's folder.
inline std::string EngineProfileFolder() {
  static const TempDir folder;
  return folder.File("data");
}

// The library as the build made it, bound as the program binds it, with a registry and an
// engine runtime of the test's own.
class BuiltWebDeskFixture : public testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir.File("registry"));
    TWebDeskEnvironment environment;
    environment.libraryPath = WEBDESK_BUILT;
    environment.runtimePath = dir.Write("runtime/QtWebEngineProcess", "");
    previous = SetWebDeskEnvironment(environment);
  }
  void TearDown() override {
    SetWebDeskEnvironment(previous);
    SetRegistryFolder("");
  }

  TempDir dir;
  MessageSink messages;
  TWebDeskEnvironment previous;
};
