/*
 * Shows parcels from a test server in the map window and checks their colours, the moves by
 * clicking and what OK writes back. Two parcels lie side by side, with a third along the north of
 * both, while the fourth identifier is unknown to the server. Load fetches the boundaries for the
 * lists given by SetParcels. A click moves a parcel between the unit and the deeds in the form's
 * lists only, and the records' IsUsed flags follow at OK.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/errors/KXException.h"
#include "services/maps/DataModuleRUIAN.h"
#include "services/maps/ParcelMapView.h"
#include "services/maps/forms/ParcelMapPainting.h"
#include "services/maps/forms/RuianPaintForm.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/maps/MapsTestRecords.h"
#include "tests/support/RuianTestServer.h"
#include "Shots.h"

namespace {

using mapstest::MapsRoot;
using testing::ElementsAre;
using testing::HasSubstr;

RuianTestParcel Block(const char* id, std::uint32_t kmen, double westY, double eastY, double northX, double southX) {
  RuianTestParcel parcel;
  parcel.id = id;
  parcel.ku = 727181;
  parcel.kmen = kmen;
  parcel.rings = {{{westY, northX}, {eastY, northX}, {eastY, southX}, {westY, southX}}};
  return parcel;
}

// Three parcels side by side and one north of them: the unit's, a deed's, an access parcel.
class ParcelMapWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new RuianTestServer();
    server_->AddParcel(Block("1001", 10, 743000, 742950, 1043000, 1043050));
    server_->AddParcel(Block("1002", 11, 742950, 742900, 1043000, 1043050));
    server_->AddParcel(Block("1003", 12, 743000, 742900, 1042980, 1043000));
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Running());
    // The server is shared by the suite, so a failure set by another test has to be cleared first.
    server_->FailWith("");
    TKXDataObject& deed = lvtest::AddLv(records_.Identification(), "100", 727181);
    // The last argument sets IsUsed, which decides the list: 1001 goes to the unit, 1002 and 1004
    // to the deeds.
    unitParcel_ = &MapsRoot::AddParcel(deed, "1001", true);
    deedParcel_ = &MapsRoot::AddParcel(deed, "1002", false);
    // The server has no such parcel, so the window has to report it as missing.
    MapsRoot::AddParcel(deed, "1004", false);
    records_.AddAccess("1003", true);
    form_.SetAppraisal(&records_.root);
    form_.SetParcels(CollectParcelMapParcels(records_.root));
  }

  static TMapSettings Settings() {
    TMapSettings settings;
    settings.ruianUrl = server_->ServiceUrl();
    settings.ruianCaFile = server_->CaFile();
    return settings;
  }

  // A click on the canvas at the S-JTSK point.
  void ClickAt(double y, double x) {
    // Rebuilds the view the canvas uses, from the same boundaries and canvas size, to turn a place
    // in the terrain into a pixel. The window has to be shown before, since the canvas gets its
    // final size only then. 1004 is left out because it has no boundary that could widen the
    // extent.
    std::vector<TParcelBoundary> boundaries = service_.HraniceParcel({1001, 1002, 1003});
    const TParcelMapView view(boundaries, form_.Canvas->width(), form_.Canvas->height());
    const TViewPoint at = view.ToView({y, x});
    QTest::mouseClick(form_.Canvas, Qt::LeftButton, {}, QPoint(int(at.x), int(at.y)));
  }

  void Show() {
    form_.Load();
    form_.show();
    // Lets the pending layout and paint events run, so that the canvas has its size before
    // anything clicks on it.
    QApplication::processEvents();
  }

  static RuianTestServer* server_;
  MapsRoot records_;
  TKXDataObject* unitParcel_ = nullptr;
  TKXDataObject* deedParcel_ = nullptr;
  TDataModuleRUIAN service_{Settings()};
  TRuianPaintForm form_{service_};
};

RuianTestServer* ParcelMapWindow::server_ = nullptr;

TEST_F(ParcelMapWindow, DrawsTheThreeListsWithTheLegendAndNamesTheParcelsTheServiceLacks) {
  form_.SetAllowMoves(true);
  Show();
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("Mapa parcel"));
  QStringList texts;
  for (const QLabel* label : form_.findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Pozemek v oceňovaném funkčním celku")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Pozemek uvedený na listech vlastnictví")));
  EXPECT_TRUE(texts.contains(QStringLiteral("Přístupový pozemek")));
  EXPECT_TRUE(form_.LabelChybi->isVisible());
  EXPECT_THAT(form_.LabelChybi->text().toStdString(), HasSubstr("1004"));
  EXPECT_THAT(form_.LabelChybi->text().toStdString(), testing::Not(HasSubstr("1002")));

  const QImage picture = form_.Canvas->grab().toImage();
  SaveShot(form_.grab(), QStringLiteral("taxaro-mapa-parcel.png"));
  const std::vector<TParcelBoundary> boundaries = service_.HraniceParcel({1001, 1002, 1003});
  // Fitted to the size of the grabbed picture, which may have more pixels than the widget on a
  // scaled display.
  const TParcelMapView view(boundaries, picture.width(), picture.height());
  const auto colourAt = [&](double y, double x) {
    const TViewPoint at = view.ToView({y, x});
    return picture.pixelColor(int(at.x), int(at.y));
  };
  // The colour index follows the lists: 0 for the unit, 1 for the deeds, 2 for the access parcels.
  // Each point lies at least five metres inside its parcel, away from the outlines.
  EXPECT_EQ(colourAt(742990, 1043040), ParcelMapColour(0));
  EXPECT_EQ(colourAt(742910, 1043040), ParcelMapColour(1));
  EXPECT_EQ(colourAt(742910, 1042985), ParcelMapColour(2));
}

TEST_F(ParcelMapWindow, AMoveIsWrittenOnlyOnOk) {
  form_.SetAllowMoves(true);
  Show();
  ClickAt(742910, 1043040);
  EXPECT_THAT(form_.Parcels().unit, ElementsAre(1001, 1002));
  EXPECT_FALSE(deedParcel_->GetBool("IsUsed")) << "nothing written before OK";
  ClickAt(742990, 1043040);
  // The lists began as unit 1001 and deeds 1002, 1004. The first click took 1002 over to the unit,
  // and this one sends 1001 back, appended at the end of the deeds.
  EXPECT_THAT(form_.Parcels().deeds, ElementsAre(1004, 1001));
  ClickAt(742910, 1042985);
  EXPECT_THAT(form_.Parcels().access, ElementsAre(1003)) << "access parcels stay";
  form_.ButtonOK->click();
  // OK writes both directions, setting the flag of the parcel that came into the unit and clearing
  // that of the one that left it.
  EXPECT_TRUE(deedParcel_->GetBool("IsUsed"));
  EXPECT_FALSE(unitParcel_->GetBool("IsUsed"));
}

TEST_F(ParcelMapWindow, StornoOrAMapWithoutMovesWritesNothing) {
  form_.SetAllowMoves(true);
  Show();
  ClickAt(742910, 1043040);
  form_.ButtonStorno->click();
  EXPECT_FALSE(deedParcel_->GetBool("IsUsed"));

  TRuianPaintForm fixed(service_);
  fixed.SetAppraisal(&records_.root);
  // Storno left the records untouched, so collecting them again gives the original lists.
  fixed.SetParcels(CollectParcelMapParcels(records_.root));
  fixed.Load();
  // Moves were not allowed for this form, so the click changes no list and the OK after it has
  // nothing to write.
  fixed.ParcelClicked(1002);
  EXPECT_THAT(fixed.Parcels().deeds, ElementsAre(1002, 1004));
  fixed.ButtonOK->click();
  EXPECT_FALSE(deedParcel_->GetBool("IsUsed"));
}

TEST_F(ParcelMapWindow, AFailingServiceRaisesItsText) {
  server_->FailWith("Služba je mimo provoz");
  try {
    form_.Load();
    FAIL() << "no failure";
  } catch (const EKXException& failure) {
    // The service's text comes out of Load as the message of the exception, converted to the
    // program's code page.
    EXPECT_EQ(failure.Message(), "Služba je mimo provoz"_cp);
  }
}

}  // namespace
