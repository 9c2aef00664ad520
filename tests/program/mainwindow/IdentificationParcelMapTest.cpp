#include "program/AllBankReview.h"
#include "program/modules/IdentificationParcelMap.h"
#include "core/errors/KXException.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/forms/ParcelMapHook.h"
#include "appraisal/identification/location/ParcelMapServices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <gtest/gtest.h>

namespace {

// The parcel and map service as the page's map reaches it: what it was asked to draw, or the
// failure it raises.
class RecordingMapServices final : public TParcelMapServices {
 public:
  void ShowParcelMap(TKXDataObject& root, const TParcelMapParcels& parcels, bool allowMoves) override {
    if (fails) throw EKXException(failure.c_str());
    shownRoot = &root;
    shown = parcels;
    moves = allowMoves;
  }
  bool LocateProperty(TKXDataObject&, AnsiString&, TParcelaInfo&) override { return false; }

  bool fails = false;
  std::string failure;
  TKXDataObject* shownRoot = nullptr;
  TParcelMapParcels shown;
  bool moves = false;
};

class IdentificationParcelMapTest : public testing::Test {
 protected:
  void SetUp() override {
    previousServices = InstallParcelMapServices(&services);
    previousMap = ParcelMapService();
    InstallIdentificationParcelMap();
  }
  void TearDown() override {
    InstallParcelMapService(previousMap);
    InstallParcelMapServices(previousServices);
  }

  RecordingMapServices services;
  TParcelMapServices* previousServices = nullptr;
  TParcelMapService* previousMap = nullptr;
  TKXReview review{BuildAllBankReview()};
};

// The page's three lists reach the map in their roles, over the appraisal's root record, with the
// moves of deed parcels allowed.
TEST_F(IdentificationParcelMapTest, ThePagesParcelsAreDrawnInTheirRolesWithMovesAllowed) {
  const ParcelMapIds ids{{11, 12}, {21}, {31, 32, 33}};
  AnsiString error;
  ASSERT_NE(ParcelMapService(), nullptr);
  EXPECT_TRUE(ParcelMapService()->ShowParcelMap(nullptr, review, ids, error));
  EXPECT_EQ(services.shownRoot, &review.GetRootData());
  EXPECT_EQ(services.shown.unit, ids.used);
  EXPECT_EQ(services.shown.deeds, ids.other);
  EXPECT_EQ(services.shown.access, ids.access);
  EXPECT_TRUE(services.moves);
  EXPECT_TRUE(error.empty());
}

// A map the service cannot draw gives the page its text to show instead of an empty warning.
TEST_F(IdentificationParcelMapTest, AFailedMapGivesThePageTheServicesText) {
  services.fails = true;
  services.failure = "Služba RUIAN není v této instalaci nastavena."_cp;
  AnsiString error;
  EXPECT_FALSE(ParcelMapService()->ShowParcelMap(nullptr, review, {}, error));
  EXPECT_EQ(error, AnsiString(services.failure));

  services.failure.clear();
  EXPECT_FALSE(ParcelMapService()->ShowParcelMap(nullptr, review, {}, error));
  EXPECT_EQ(error, "Katastrální mapu se nepodařilo zobrazit."_cp) << "a failure without a text still says what failed";
}

}  // namespace
