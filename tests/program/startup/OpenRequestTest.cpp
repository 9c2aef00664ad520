#include "program/startup/OpenRequest.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OpenRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeOptions();
    previous_ = SetOpenRequestHandlers({
        [this] { calls_.push_back("front"); },
        [this](const AnsiString& path) { calls_.push_back("package " + path); },
        [this](const AnsiString& path) {
          calls_.push_back("appraisal " + path);
          if (path == "/broken.pos") throw std::runtime_error("cannot read");
        },
    });
  }
  void TearDown() override {
    SetOpenRequestHandlers(previous_);
    FreeOptions();
  }

  std::vector<std::string> calls_;

 private:
  OpenRequestHandlers previous_;
};

TEST_F(OpenRequestTest, OpensThePathTheCommandLineNames) {
  struct RequestCase {
    const char* commandLine;
    int runningMode;
    std::vector<std::string> calls;
  };
  const RequestCase cases[] = {
      {"\"/home/u/Posudky a Odhady/p.pos\"", 0, {"front", "appraisal /home/u/Posudky a Odhady/p.pos"}},
      {"/home/u/my files/p.pos", 0, {"front", "appraisal /home/u/my files/p.pos"}},
      // The last character goes whatever it is.
      {"\"/home/u/p.pos", 0, {"front", "appraisal /home/u/p.po"}},
      {"", 0, {"front"}},
      {"\"", 0, {"front"}},
      {"/home/u/balik.XdE", 0, {"front"}},
      {"\"/home/u/balik.xde\"", 1, {"front", "package /home/u/balik.xde"}},
      {"/home/u/balik.xde", 2, {"front"}},
      {"/home/u.xde/posudek", 1, {"front", "appraisal /home/u.xde/posudek"}},
      {"/broken.pos", 0, {"front", "appraisal /broken.pos"}},
  };
  for (const RequestCase& c : cases) {
    calls_.clear();
    OptionGroup(ogProgram)->SetByte("Running mode", std::uint8_t(c.runningMode));
    EXPECT_NO_THROW(OnOpenRequest(c.commandLine)) << c.commandLine;
    EXPECT_EQ(calls_, c.calls) << c.commandLine;
  }
}

}  // namespace
