/*
 * Gives each test its own review document with one land object and helpers that fill the object's
 * method with parcels and comparables. Open builds the frame from the data as it stands, so a test
 * sets the property type, methodology and rows first and opens afterwards. The message sink lives
 * as long as the fixture and gathers the boxes shown meanwhile.
 */
#pragma once

// An appraisal of the general methodology with one land object valued by comparison, and the
// frame of its method made as the object window makes it.

#include "program/AllBankReview.h"
#include "framework/controls/KXWidgetHandles.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/land/forms/LandFormFrames.h"
#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/ValuationFrames.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <QApplication>
#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class LandFormsFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The factory is static, so it is set once for the suite, before the first fixture builds a
    // document, and cleared again when the suite ends.
    TKXReview::SetLexikonFactory([]() -> std::shared_ptr<ILexikon> { return std::make_shared<FileLexikon>(); });
    InstallLandFormFrames();
  }
  static void TearDownTestSuite() { TKXReview::SetLexikonFactory(nullptr); }

  // The member initialisers run before this body, so the document and its land object already
  // exist when these fields are set.
  LandFormsFixture() {
    // Land for building (group 16) under the methodology whose rules show the comparison.
    Root().SetByte("Listy vlastnictvi.Identifikace mode", 2);
    Root().SetDword("Titulni strana.Metodika", 1);
    Root().SetWord("Titulni strana.Typ nemovitosti", 161);
    Root().SetDword("Titulni strana.Typ stavby", 1);
  }
  // Members are destroyed in reverse order, the sink first. Resetting the frame here lets it go
  // while the sink, the land object and the document still exist.
  ~LandFormsFixture() override { frame.reset(); }

  TKXDataClassObject& Root() { return document.GetRootData(); }
  // Goes through land at each call, so a test that points land at another object also redirects
  // AddParcel, AddComparable and Open.
  TKXDataObject& Data() { return land->GetMethod(0)->GetData(); }

  TKXObject* AddLand() {
    auto* object = new TKXObject(&document, document.GetMethodology()->FindSection("SG_POZEMKY"));
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    object->GetMethod(0)->SetTakesPart(true);
    document.Objects(false)->Insert(object);
    return object;
  }

  TKXDataClassObject& AddParcel(double area, double unitPrice) {
    TKXDataClassObject& parcel = Append(Data(), "Pozemky");
    parcel.SetString("Nazev", "zahrada");
    parcel.SetString("Parcelni cislo.PC", "125/3");
    parcel.SetDouble("Rozloha", area);
    parcel.SetDouble("Jednotkova cena", unitPrice);
    return parcel;
  }

  TKXDataClassObject& AddComparable(const char* name, double unitPrice, double kp = 1) {
    TKXDataClassObject& comparable = Append(Data(), "Porov_pozemky");
    comparable.SetString("Nazev", name);
    comparable.SetDouble("Realiz_jedn_cena", unitPrice);
    comparable.SetDouble("Kp", kp);
    // The adjusted price is stored once, here: 1000 with a kp of 0.9 gives 900. Changing Kp on the
    // returned row later does not pass through this line.
    comparable.SetDouble("Uprav_jedn_cena", unitPrice * kp);
    return comparable;
  }

  TPozemkyPMMainFrame& Open() {
    // A second call builds the new frame and then destroys the old one, so a reference from an
    // earlier Open must not be used any more.
    frame.reset(dynamic_cast<TPozemkyPMMainFrame*>(
        WidgetOf(MakeValuationFrame(ValuationFrameKind::LandComparison, land->GetMethod(0), nullptr))));
    EXPECT_NE(frame, nullptr);
    frame->resize(1220, 900);
    return *frame;
  }

  static void Grab(QWidget& widget, const char* name) {
    widget.show();
    QApplication::processEvents();
    SaveShot(widget.grab(), QString("landforms-%1.png").arg(name));
  }

  TKXReview document{BuildAllBankReview()};
  // AddLand uses document, so document has to stay declared above land.
  TKXObject* land = AddLand();
  std::unique_ptr<TPozemkyPMMainFrame> frame;
  MessageSink sink;
};
