/*
 * Runs the window for area maps against a local test server that answers both the parcel service
 * and the tile requests. Prepare finds the requested parcel, by its Id from the deeds or else by
 * its number, and builds one or two maps centred on its definition point. ButtonVlozit then hands
 * captions and JPEG pictures to the receiver, which the fixture records. Tile colours depend on
 * layer, zoom and tile position, so a single pixel tells whether the right tile lies in the right
 * place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "appraisal/document/options/OptionGroups.h"
#include "services/maps/AreaMapComposer.h"
#include "services/maps/DataModuleRUIAN.h"
#include "core/numbers/KrovakTransform.h"
#include "services/maps/MapTiles.h"
#include "services/maps/RuianTexts.h"
#include "services/maps/forms/MapyCZForm.h"
#include "services/maps/forms/ProgramMapServices.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/maps/MapsTestRecords.h"
#include "tests/support/MessageSink.h"
#include "tests/support/RuianTestServer.h"
#include "Shots.h"

namespace {

using testing::HasSubstr;

// The map request as the attachment window fills it.
TKXDataClass& MapRequestClass() {
  static DataItem items[] = {
      kxrows::Saved("KU", dtDword),        kxrows::Saved("PCKmen", dtDword),  kxrows::Saved("PCPoddeleni", dtDword),
      kxrows::Saved("Druh TM", dtByte),    kxrows::Saved("Zoom1", dtByte),    kxrows::Saved("Zoom2", dtByte),
      kxrows::Saved("Layer1", dtDword),    kxrows::Saved("Layer2", dtDword),  kxrows::Saved("Popisek1", dtString),
      kxrows::Saved("Popisek2", dtString), kxrows::EndOfTable(),
  };
  static TKXDataClass dataClass;
  // A static initialiser runs only once, so the class is declared on the first call and later
  // calls return it as it is. The table is static too and lives as long as the class declared from
  // it.
  static const bool declared = [] {
    DeclareStandIn(dataClass, "DC_GETMAP_DATA", items);
    return true;
  }();
  (void)declared;
  return dataClass;
}

struct ReceivedMaps {
  int calls = 0;
  AnsiString captions[2];
  std::string pictures[2];
  bool second = false;
};

class AreaMapWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One server serves the whole suite. It has to exist before a fixture is built, because
    // Settings reads its addresses while service_ is being initialised.
    server_ = new RuianTestServer();
    RuianTestParcel parcel;
    parcel.id = "2155713101";
    parcel.ku = 727181;
    parcel.kmen = 123;
    parcel.poddeleni = 4;
    parcel.x = "1043000";
    parcel.y = "743000";
    server_->AddParcel(parcel);
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Running());
    // The server outlives the single test, so earlier requests have to go; otherwise
    // Posted().front() would show a request of another test.
    server_->ClearRequests();
    request_.SetDword("KU", 727181);
    request_.SetDword("PCKmen", 123);
    request_.SetDword("PCPoddeleni", 4);
    request_.SetByte("Druh TM", 1);
    request_.SetByte("Zoom1", 16);
    request_.SetByte("Zoom2", 13);
    // The deed has the area and the parcel the number of the request, which lets the form take the
    // Id from here instead of searching for it.
    TKXDataObject& deed = lvtest::AddLv(deeds_, "100", 727181);
    parcel_ = &lvtest::Add(deed, "Pozemky", {{"Id", "2155713101"}, {"PCKmen", "123"}, {"PCPoddeleni", "4"}});
  }

  static TMapSettings Settings() {
    TMapSettings settings;
    settings.ruianUrl = server_->ServiceUrl();
    settings.ruianCaFile = server_->CaFile();
    for (int layer = 0; layer < 2; ++layer) settings.tileTemplates[layer] = server_->TileTemplate(layer);
    settings.attributions[0] = "Zkušební mapa";
    settings.tilesCaFile = server_->CaFile();
    return settings;
  }

  TAreaMapsReceiver Receiver() {
    // Copies the bytes during the call, so the tests do not depend on how long the streams live. A
    // null second stream means that only one map was made.
    return [this](const AnsiString& first, const AnsiString& second, TMemoryStream* firstPicture,
                  TMemoryStream* secondPicture) {
      ++received_.calls;
      received_.captions[0] = first;
      received_.captions[1] = second;
      received_.pictures[0] = firstPicture ? firstPicture->Bytes() : std::string();
      received_.second = secondPicture != nullptr;
      if (secondPicture) received_.pictures[1] = secondPicture->Bytes();
    };
  }

  // The colour of the tile under the map's pixel.
  static QColor ExpectedTileColour(int layer, int zoom, int px, int py) {
    double latitude = 0, longitude = 0;
    // Takes y before x, the definition point of the test parcel. The tiles are then laid out for
    // the same 1200 x 900 picture, and the one whose square holds the pixel gives the colour.
    // Without such a tile the invalid QColor matches no pixel of the map.
    KrovakTransform(743000, 1043000, latitude, longitude);
    for (const TTilePlacement& tile : TilesCovering(WorldPixelOf(latitude, longitude, zoom), zoom, 1200, 900))
      if (px >= tile.left && px < tile.left + kMapTileSize && py >= tile.top && py < tile.top + kMapTileSize)
        return RuianTestServer::TileColour(layer, zoom, tile.tileX, tile.tileY);
    return {};
  }

  static RuianTestServer* server_;
  TDataModuleRUIAN service_{Settings()};
  TKXDataClassObject request_{&MapRequestClass()};
  TKXDataClassObject deeds_{&DC_LISTY_VLASTNICTVI};
  TKXDataObject* parcel_ = nullptr;
  ReceivedMaps received_;
};

RuianTestServer* AreaMapWindow::server_ = nullptr;

TEST_F(AreaMapWindow, MakesTwoMapsOfTilesWithTheMarkerAtTheCentreAndHandsOverTwoJpegs) {
  TFMapyCZ form(service_, request_, &deeds_, Receiver());
  ASSERT_TRUE(form.Prepare());
  EXPECT_TRUE(form.TwoMaps());
  for (int index = 0; index < 2; ++index) {
    const QImage& map = form.Map(index);
    ASSERT_EQ(map.size(), QSize(1200, 900));
    const int zoom = index == 0 ? 16 : 13;
    // The centre of 1200 x 900 is (600, 450). It carries the white dot, and five pixels to the
    // right the red of the marker begins to count; the tile colours are read near the edges, clear
    // of it.
    EXPECT_EQ(map.pixelColor(605, 450), QColor(220, 0, 0)) << "the marker at the centre";
    EXPECT_EQ(map.pixelColor(600, 450), QColor(Qt::white)) << "its dot on the point";
    EXPECT_EQ(map.pixelColor(5, 5), ExpectedTileColour(0, zoom, 5, 5)) << index;
    EXPECT_EQ(map.pixelColor(1190, 20), ExpectedTileColour(0, zoom, 1190, 20)) << index;
  }
  form.show();
  SaveShot(form.grab(), QStringLiteral("taxaro-mapa-oblasti.png"));
  SaveShot(form.Map(0), QStringLiteral("taxaro-mapa-oblasti-a.png"));
  // The Id is known from the deed, so the first request asks for that parcel directly.
  EXPECT_THAT(server_->Posted().front(), HasSubstr("ParcelaInfoRequest"));

  form.ButtonVlozit->click();
  ASSERT_EQ(received_.calls, 1);
  // The request brought no captions, so the form supplies its own for both maps.
  EXPECT_EQ(received_.captions[0], "Mapa oblasti – detail"_cp);
  EXPECT_EQ(received_.captions[1], "Mapa oblasti – širší okolí"_cp);
  ASSERT_TRUE(received_.second);
  // A JPEG file starts with the bytes FF D8 FF.
  for (const std::string& jpeg : received_.pictures) EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(AreaMapWindow, DruhTM0MakesOneMapAndKeepsTheTypedCaption) {
  request_.SetByte("Druh TM", 0);
  request_.SetString("Popisek1", "Okolí domu"_cp);
  TFMapyCZ form(service_, request_, &deeds_, Receiver());
  ASSERT_TRUE(form.Prepare());
  EXPECT_FALSE(form.TwoMaps());
  // The map that was not asked for stays a null image, and the receiver gets no second stream.
  EXPECT_TRUE(form.Map(1).isNull());
  EXPECT_EQ(form.EditPopisek[0]->text(), QStringLiteral("Okolí domu"));
  form.ButtonVlozit->click();
  ASSERT_EQ(received_.calls, 1);
  EXPECT_FALSE(received_.second);
  EXPECT_EQ(received_.captions[0], "Okolí domu"_cp);
}

TEST_F(AreaMapWindow, ZoomAndLayerChangesMakeTheMapAnew) {
  TFMapyCZ form(service_, request_, &deeds_, Receiver());
  ASSERT_TRUE(form.Prepare());
  form.ComboVrstva[0]->setCurrentIndex(1);
  // The map is made anew within the change signal, so it can be read at once. The new layer keeps
  // zoom 16, and the zoom set next keeps the new layer.
  EXPECT_EQ(form.Map(0).pixelColor(5, 5), ExpectedTileColour(1, 16, 5, 5));
  form.SpinZoom[0]->setValue(15);
  EXPECT_EQ(form.Map(0).pixelColor(5, 5), ExpectedTileColour(1, 15, 5, 5));

  form.EditPopisek[1]->setText(QStringLiteral("Širší okolí"));
  form.ButtonVlozit->click();
  // After the insertion the browser options hold what was used last. Their item names count from 1
  // while the form's arrays count from 0, so EditPopisek[1] ends up in "TPM popisek 2"; the
  // untouched second map keeps its zoom 13.
  TKXDataObject* options = OptionGroup(ogBrowser);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->GetByte("TPM zoom 1"), 15);
  EXPECT_EQ(options->GetDword("TPM layer 1"), 1u);
  EXPECT_EQ(options->GetByte("TPM zoom 2"), 13);
  EXPECT_STREQ(options->GetString("TPM popisek 1").c_str(), "Mapa oblasti – detail"_cp);
  EXPECT_STREQ(options->GetString("TPM popisek 2").c_str(), "Širší okolí"_cp);
}

TEST_F(AreaMapWindow, ADeedParcelWithoutIdIsSearchedByItsNumber) {
  // With the Id emptied the deed can no longer name the parcel to the service, so the form has to
  // search by area and number.
  parcel_->SetString("Id", "");
  TFMapyCZ form(service_, request_, &deeds_, Receiver());
  ASSERT_TRUE(form.Prepare());
  EXPECT_THAT(server_->Posted().front(), HasSubstr("NajdiParceluRequest"));
  EXPECT_THAT(server_->Posted().front(), HasSubstr("kmenoveCislo>123<"));
}

TEST_F(AreaMapWindow, WithoutTheServiceItSaysSoAndHandsOverNothing) {
  MessageSink sink;
  // Default settings carry no service address, so Prepare returns false after one message and the
  // receiver is never called.
  TDataModuleRUIAN bare{TMapSettings()};
  TFMapyCZ form(bare, request_, &deeds_, Receiver());
  EXPECT_FALSE(form.Prepare());
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, ruiantext::NotSetUpText());
  EXPECT_EQ(received_.calls, 0);
}

TEST_F(AreaMapWindow, TheAttachmentsFormIsShownOverTheProgramsServiceOrSaysItIsNotSetUp) {
  std::unique_ptr<TDataModuleRUIAN> previous = InstallDataModuleRUIAN(std::make_unique<TDataModuleRUIAN>(Settings()));
  // The user inserts the maps once the form waits for them.
  QTimer insert;
  // OpenAreaMapForm does not return until the form closes, so the click has to come from a timer
  // running in the form's own event loop. A tick that finds no such form on top does nothing and
  // the next one tries again; the timer stops before the click so that the form is not clicked
  // twice.
  QObject::connect(&insert, &QTimer::timeout, [&insert] {
    if (auto* form = qobject_cast<TFMapyCZ*>(QApplication::activeModalWidget())) {
      insert.stop();
      form->ButtonVlozit->click();
    }
  });
  insert.start(20);
  OpenAreaMapForm(request_, &deeds_, Receiver(), nullptr);
  EXPECT_EQ(received_.calls, 1);
  EXPECT_TRUE(received_.second);

  // Replaces the working service with one that is not set up. The returned pointer is dropped
  // here, which destroys the former one; no form refers to it any more.
  InstallDataModuleRUIAN(std::make_unique<TDataModuleRUIAN>(TMapSettings()));
  MessageSink sink;
  OpenAreaMapForm(request_, &deeds_, Receiver(), nullptr);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, ruiantext::NotSetUpText());
  EXPECT_EQ(received_.calls, 1) << "nothing more handed over";
  // Gives the program back the service it had before, so that other tests are not left with the
  // bare one.
  InstallDataModuleRUIAN(std::move(previous));
}

}  // namespace
