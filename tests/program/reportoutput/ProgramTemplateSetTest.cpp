#include "MessageSink.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "report/engine/reporter/KXReporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

TKXString ProgramFile(const char* name) {
  return cp1250::FromUtf8((std::filesystem::path(TAXARO_PROGRAM_DIR) / name).string());
}

}  // namespace

// A new appraiser's first report: the print options as a first start makes them and the template
// set that the program's own build lays beside it. Their profile is one of the set, so the engine
// takes it without the box about a wrong profile, and it gives every shipped template a text.
TEST(ProgramTemplateSetTest, FreshPrintOptionsChooseAProfileOfTheSetBesideTheProgram) {
  for (const char* file : {"sysprof.dat", "sysvar.rtf"})
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(TAXARO_PROGRAM_DIR) / file))
        << file << " is not beside the program in " << TAXARO_PROGRAM_DIR;
  TKXReporter engine;
  engine.Profiles().ProfileFileName = ProgramFile("sysprof.dat");
  engine.Profiles().VariantFileName = ProgramFile("sysvar.rtf");
  engine.InitProfiles(true, false);
  TKXDataClassObject print(OptionGroupClass(ogPrint));
  const std::int32_t profile = print.GetInt32("Profil");

  MessageSink messages;
  engine.SetIdProfilu(profile);

  for (const MessageBoxRequest& shown : messages.Shown()) ADD_FAILURE() << cp1250::ToUtf8(shown.text);
  EXPECT_EQ(engine.GetIdProfilu(), profile);
  int templates = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR)) {
    ++templates;
    const std::string name = cp1250::FromUtf8(entry.path().stem().string());
    EXPECT_NE(engine.dejRtfVarianty(name.c_str()), nullptr) << entry.path().stem().string();
  }
  EXPECT_GT(templates, 0) << "no shipped template in " << TAXARO_SHIPPED_TEMPLATES_DIR;
}
