/*
 * Checks the parcel queries of the RUIAN module through requests to a test server, and the choice
 * of the parcel that locates a property. The tests of a suite share one server, so SetUp clears
 * its request log and failure text, and the request counts belong to the running test alone. The
 * service files are swapped for temporary ones during each test and put back afterwards.
 * PropertyLocation adds a tree of title deeds to the same fixture, from which the parcel id for
 * the query is chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/errors/KXException.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "services/maps/DataModuleRUIAN.h"
#include "appraisal/identification/location/ParcelMapServices.h"
#include "services/maps/RuianTexts.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/maps/MapsTestRecords.h"
#include "tests/support/RuianTestServer.h"
#include "tests/support/ServicesFileForTests.h"

namespace {

using testing::HasSubstr;
using testing::Not;

RuianTestParcel SampleParcel() {
  RuianTestParcel parcel;
  parcel.id = "2155713101";
  parcel.ku = 727181;
  parcel.kmen = 123;
  parcel.poddeleni = 4;
  // Coordinates are texts in metres; the module has to return whole centimetres, so 1043000.12
  // becomes 104300012.
  parcel.x = "1043000.12";
  parcel.y = "743000.34";
  parcel.addressCode = "21907145";
  parcel.street = "Dlouhá";
  parcel.houseNumber = "12";
  parcel.postcode = "11000";
  // A square of 20 by 20 metres around the point above, each vertex written as y before x.
  parcel.rings = {{{743010, 1042990}, {742990, 1042990}, {742990, 1043010}, {743010, 1043010}}};
  return parcel;
}

class RuianService : public testing::Test {
 protected:
  // Runs for RuianService and again for PropertyLocation, which inherits it, so each suite creates
  // its own server and the teardown clears the pointer in between.
  static void SetUpTestSuite() {
    server_ = new RuianTestServer();
    server_->AddParcel(SampleParcel());
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test queries a server that
    // did not start.
    ASSERT_TRUE(server_->Running());
    server_->ClearRequests();
    server_->FailWith("");
    // The installation names no parcel service; the user's file is the options page's.
    previousFiles_ = SetServiceFiles({WriteServicesFileForTest(services_.filePath("sluzby.ini"), ""),
                                      FromNativePath(services_.filePath("uzivatel.ini").toStdString())});
  }
  void TearDown() override { SetServiceFiles(previousFiles_); }

  // What the options page does when the user saves the parcel service's address.
  static void SaveParcelServiceAddress(const std::string& address) {
    // The values run parallel to ServiceEntries(). All of them are loaded and saved together, so
    // the other services keep their addresses while one index changes.
    std::vector<AnsiString> values = LoadServiceValues(CurrentServiceFiles());
    for (std::size_t i = 0; i < ServiceEntries().size(); ++i)
      if (ServiceEntries()[i].id == TServiceId::ParcelService) values[i] = address;
    ASSERT_EQ(SaveUserServiceValues(values), "");
  }

  TMapSettings Settings() const {
    TMapSettings settings;
    settings.ruianUrl = server_->ServiceUrl();
    settings.ruianCaFile = server_->CaFile();
    return settings;
  }

  static RuianTestServer* server_;
  // Initialised with each fixture object, which googletest creates after SetUpTestSuite, so
  // server_ is already set when Settings() reads it.
  TDataModuleRUIAN module_{Settings()};

 private:
  // Outlives TearDown, so the files still exist while the former service files are being put back.
  QTemporaryDir services_;
  TServiceFiles previousFiles_;
};

RuianTestServer* RuianService::server_ = nullptr;

TEST_F(RuianService, ParcelaInfoGivesThePointInCentimetresAndTheAddress) {
  TParcelaInfo info;
  ASSERT_TRUE(module_.GetParcelaInfo("2155713101", info)) << module_.LastMessage();
  EXPECT_EQ(info.JTSKX, 104300012);
  EXPECT_EQ(info.JTSKY, 74300034);
  EXPECT_EQ(info.Ulice, "Dlouhá"_cp);
  EXPECT_EQ(info.CO, "12");
  EXPECT_EQ(info.PSC, "11000");
  EXPECT_EQ(info.KodAdresnihoMista, 21907145);
  const std::vector<std::string> posted = server_->Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_THAT(posted[0], HasSubstr("ParcelaInfoRequest"));
  // The namespace prefix is left open; only the element's name and its value are fixed.
  EXPECT_THAT(posted[0], HasSubstr(":parcelaId>2155713101</"));
}

// The two calls report failure differently: GetParcelaInfo returns false and leaves the text in
// LastMessage, while HraniceParcel throws.
TEST_F(RuianService, AFaultGivesFalseWithItsTextAndLeavesTheRecord) {
  TParcelaInfo info;
  EXPECT_FALSE(module_.GetParcelaInfo("999", info));
  EXPECT_EQ(module_.LastMessage(), "Parcela nenalezena");
  EXPECT_EQ(info.JTSKX, 0);
  server_->FailWith("Služba je mimo provoz");
  EXPECT_THROW(module_.HraniceParcel({2155713101}), EKXException);
}

TEST_F(RuianService, AnIdentifierThatIsNoNumberNeverReachesTheService) {
  TParcelaInfo info;
  // The ids are checked before a request is built, so markup cannot get into the XML. The last one
  // has 19 digits and would still fit a signed 64-bit number, so it is not overflow that rules it
  // out.
  for (const char* id : {"", "12a", "1</m:parcelaId><x>", "-5", "1234567890123456789"}) {
    EXPECT_FALSE(module_.GetParcelaInfo(id, info)) << id;
    EXPECT_FALSE(module_.LastMessage().empty()) << id;
  }
  EXPECT_TRUE(server_->Posted().empty());
}

TEST_F(RuianService, WithoutAnAddressEveryCallSaysTheServiceIsNotSetUp) {
  // Neither the settings nor the service files of the fixture name an address here.
  TDataModuleRUIAN bare{TMapSettings()};
  TParcelaInfo info;
  EXPECT_FALSE(bare.GetParcelaInfo("2155713101", info));
  EXPECT_EQ(bare.LastMessage(), ruiantext::NotSetUpText());
  try {
    bare.HraniceParcel({2155713101});
    FAIL() << "no failure";
  } catch (const EKXException& failure) {
    EXPECT_EQ(failure.Message(), ruiantext::NotSetUpText());
  }
  EXPECT_THROW(bare.NajdiParcelu(727181, 123, 4, 2), EKXException);
}

// The program's module names no address of its own: each request goes where the options say
// at that moment, so an address saved on the options page serves the very next request.
TEST_F(RuianService, AnAddressSavedInTheOptionsServesTheNextRequest) {
  // Both servers know the same parcel, so the answers look alike and only the request counts show
  // which one was asked.
  RuianTestServer moved;
  moved.AddParcel(SampleParcel());
  TMapSettings settings;
  // The CA file is fixed when the module is built and has to serve for both servers; only the
  // address is looked up for each request.
  settings.ruianCaFile = server_->CaFile();
  TDataModuleRUIAN program(settings);
  TParcelaInfo info;
  EXPECT_FALSE(program.GetParcelaInfo("2155713101", info));
  EXPECT_EQ(program.LastMessage(), ruiantext::NotSetUpText());

  SaveParcelServiceAddress(server_->ServiceUrl());
  ASSERT_TRUE(program.GetParcelaInfo("2155713101", info)) << program.LastMessage();
  EXPECT_EQ(server_->Posted().size(), 1u);

  SaveParcelServiceAddress(moved.ServiceUrl());
  ASSERT_TRUE(program.GetParcelaInfo("2155713101", info)) << program.LastMessage();
  EXPECT_EQ(moved.Posted().size(), 1u);
  EXPECT_EQ(server_->Posted().size(), 1u) << "the old address is asked no more";

  // A deployment file that names its own server, as a trial's does, keeps it.
  ASSERT_TRUE(module_.GetParcelaInfo("2155713101", info)) << module_.LastMessage();
  // One request from program before the move and this one from module_ make 2.
  EXPECT_EQ(server_->Posted().size(), 2u);
  EXPECT_EQ(moved.Posted().size(), 1u);
}

TEST_F(RuianService, NajdiParceluAndHraniceParcelAnswerFromTheServiceInBatchesOf500) {
  const std::optional<TParcelaInfo> found = module_.NajdiParcelu(727181, 123, 4, 2);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->id, 2155713101);
  EXPECT_FALSE(module_.NajdiParcelu(727181, 124, 0, 2).has_value());

  server_->ClearRequests();
  // 600 ids make two requests, of 500 and 100. The only id the server knows is at index 599, so
  // its boundary comes back only if the second batch is sent and its answer kept; the unknown id 1
  // adds nothing.
  std::vector<std::int64_t> ids(600, 1);
  ids[599] = 2155713101;
  const std::vector<TParcelBoundary> boundaries = module_.HraniceParcel(ids);
  ASSERT_EQ(boundaries.size(), 1u);
  EXPECT_EQ(boundaries[0].rings.front().size(), 4u);
  EXPECT_EQ(server_->Posted().size(), 2u);
}

// The property located from the current title deeds.
class PropertyLocation : public RuianService {
 protected:
  // Must be declared before identification_, which is a reference into this tree.
  mapstest::MapsRoot records_;
  TKXDataObject& identification_ = records_.Identification();
};

TEST_F(PropertyLocation, PrefersAUsedParcelUnderABuildingThenTheFirstUsedThenTheFirst) {
  TKXDataObject& deed = lvtest::AddLv(identification_, "100", 727181);
  // Used and under a building, but without an id, so it must be passed over although it comes
  // first.
  mapstest::MapsRoot::AddParcel(deed, "", true, true);
  mapstest::MapsRoot::AddParcel(deed, "11", false);
  mapstest::MapsRoot::AddParcel(deed, "12", true);
  TKXDataObject& underBuilding = mapstest::MapsRoot::AddParcel(deed, "2155713101", true, true);
  EXPECT_EQ(ChooseLocatingParcel(identification_), "2155713101");
  // Each change removes the current winner: without this parcel the used 12 is next, and once none
  // is used, 11 wins as the first with an id.
  underBuilding.SetBool("IsUsed", false);
  EXPECT_EQ(ChooseLocatingParcel(identification_), "12");
  for (TKXDataObject* parcel : titledeed::RecordsOf(deed.GetList("Pozemky"))) parcel->SetBool("IsUsed", false);
  EXPECT_EQ(ChooseLocatingParcel(identification_), "11");
}

TEST_F(PropertyLocation, OnlyTheFirstDeedCountsInLvMode0) {
  // The first deed has no parcels, so mode 0 gives an empty id although the second deed holds an
  // ideal candidate; mode 1 looks there too.
  lvtest::AddLv(identification_, "100", 727181);
  TKXDataObject& second = lvtest::AddLv(identification_, "200", 727181);
  mapstest::MapsRoot::AddParcel(second, "2155713101", true, true);
  identification_.SetByte("LV mode", 0);
  EXPECT_EQ(ChooseLocatingParcel(identification_), "");
  identification_.SetByte("LV mode", 1);
  EXPECT_EQ(ChooseLocatingParcel(identification_), "2155713101");
}

TEST_F(PropertyLocation, AsksTheServiceAboutTheChosenParcel) {
  TKXDataObject& deed = lvtest::AddLv(identification_, "100", 727181);
  mapstest::MapsRoot::AddParcel(deed, "2155713101", true, true);
  AnsiString message;
  TParcelaInfo record;
  ASSERT_TRUE(module_.LocateProperty(identification_, message, record)) << message;
  EXPECT_EQ(record.JTSKX, 104300012);
  EXPECT_EQ(record.Ulice, "Dlouhá"_cp);
}

TEST_F(PropertyLocation, FailsWithAMessageWithoutAParcelIdOrWhenTheServiceFails) {
  TKXDataObject& deed = lvtest::AddLv(identification_, "100", 727181);
  mapstest::MapsRoot::AddParcel(deed, "", true, true);
  AnsiString message;
  TParcelaInfo record;
  EXPECT_FALSE(module_.LocateProperty(identification_, message, record));
  EXPECT_EQ(message, ruiantext::kNoCadastreParcel);
  EXPECT_TRUE(server_->Posted().empty());

  // This parcel has an id, so the service is asked now, and its own fault text comes back because
  // it does not know 555.
  mapstest::MapsRoot::AddParcel(deed, "555", true);
  EXPECT_FALSE(module_.LocateProperty(identification_, message, record));
  EXPECT_EQ(message, "Parcela nenalezena");
}

// A plain ParcelMapServices object behaves like a module without an address: LocateProperty
// returns false with the message, ShowParcelMap throws.
TEST(ParcelMapServices, TheStandInSaysTheServiceIsNotSetUp) {
  mapstest::MapsRoot records;
  AnsiString message;
  TParcelaInfo record;
  EXPECT_FALSE(ParcelMapServices().LocateProperty(records.Identification(), message, record));
  EXPECT_EQ(message, ruiantext::NotSetUpText());
  EXPECT_THROW(ParcelMapServices().ShowParcelMap(records.root, {}, false), EKXException);
}

}  // namespace
