/*
 * Checks which set of import services the program-wide accessor hands out: a default that refuses
 * the imports, or the set installed last. The second test puts back the set it displaced, so that
 * whatever runs later in the same program meets the default again.
 */
#include "appraisal/identification/forms/TitleDeedImportServices.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/files/Stream.h"

#include <gtest/gtest.h>

namespace {

// Until the program installs the cadastre's imports, each says it is missing and changes nothing.
TEST(TitleDeedImportServices, UninstalledImportsAnswerTheMissingFeature) {
  TTitleDeedImportServices& services = TitleDeedImportServices();
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataClassObject lv(&DC_LV);
  AnsiString message;
  EXPECT_FALSE(services.LoadLvXmlFile(identification, "/home/u/lv.xml", lv, message, {}));
  EXPECT_EQ(message, kMissingFeatureText);
  // Emptied so that the next check cannot pass on the text left by the first call.
  message.clear();
  EXPECT_FALSE(services.ParseLvXml(identification, "<x/>", lv, message, {}));
  EXPECT_EQ(message, kMissingFeatureText);
  TMemoryStream xml;
  TMemoryStream pdf;
  EXPECT_FALSE(services.OrderLvExtract(600016, xml, pdf));
  EXPECT_EQ(services.ImportFromCadastreViewer(600016, identification), -1);
  EXPECT_TRUE(services.MayUseCadastre());
}

// An installed set answers until it is replaced by the one before it.
TEST(TitleDeedImportServices, InstalledImportsReplaceTheMissingOnes) {
  struct Installed : TTitleDeedImportServices {
    int ImportFromCadastreViewer(std::uint32_t, TKXDataObject&) override { return 1; }
  } installed;
  // The accessor answers from this local object by its address, so the previous set must be back
  // before the test's scope ends.
  TTitleDeedImportServices* previous = InstallTitleDeedImportServices(&installed);
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  EXPECT_EQ(TitleDeedImportServices().ImportFromCadastreViewer(1, identification), 1);
  EXPECT_EQ(InstallTitleDeedImportServices(previous), &installed);
  EXPECT_EQ(TitleDeedImportServices().ImportFromCadastreViewer(1, identification), -1);
}

}  // namespace
