/*
 * Opens the overview on records built in memory and lets a test click through it without real
 * dialogs. The constructor fills the review's root, a test adds deeds and items, and Open puts the
 * overview into a fresh host window and has its rows built from those records. From then on a test
 * reaches a row, its buttons and its texts through the item they belong to. A FakeDialogs object
 * that lives during the clicks answers in place of the item dialogs and keeps what it was told in
 * calls.
 */
#pragma once

// The functional-unit overview in a window of an appraisal whose root holds the title page and
// the identification, with item dialogs that answer as a test tells them and message boxes
// recorded.

#include "MessageSink.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXPanel.h"
#include "appraisal/identification/forms/FFCFunkcniCelky.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyRows.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/appraisal/identification/VerificationFixture.h"
#include "Shots.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fcoverviewtest {

// Besides being a form with data, the host answers GetReview, so a control inside can ask its
// window for the review.
class OverviewHostForm : public TKXForm, public TKXReviewWindow {
 public:
  OverviewHostForm(TKXReview* review, TKXDataObject* data) : TKXForm(WithData(data)), review_(review) {
    resize(960, 900);
  }
  TKXReview* GetReview() const override { return review_; }

 private:
  // Runs while the base's argument is evaluated, because the data must be set before the TKXForm
  // constructor begins. The null it returns is the form's parent.
  static QWidget* WithData(TKXDataObject* data) {
    SetNextFormData(data, nullptr);
    return nullptr;
  }
  TKXReview* review_;
};

// What the overview told a dialog before showing it.
struct DialogCall {
  std::string kind;
  TKXDataObject* item = nullptr;
  TKXDataObject* identification = nullptr;
  // The deed without number for a building or a unit, the record handed over as data for a
  // building right. A parcel's dialog is given none, so it stays null.
  TKXDataObject* extra = nullptr;
  // Stays -1 when the dialog was not told. A bool arrives as 0 or 1, a building's level as its
  // number.
  int added = -1;
  bool buildingRight = false;
};

// Item dialogs that note their calls, let the test edit the item and answer the given result.
class FakeDialogs : public TFcItemDialogOpener {
 public:
  // The opener in force before is kept and put back by the destructor, so a later test without
  // FakeDialogs is not answered by this object.
  FakeDialogs() { previous_ = InstallFcItemDialogOpener(this); }
  ~FakeDialogs() override { InstallFcItemDialogOpener(previous_); }

  std::unique_ptr<TFcParcelDialog> OpenParcel(QWidget*, TKXDataObject& parcel) override {
    return std::make_unique<Parcel>(*this, Begin("parcel", parcel));
  }
  std::unique_ptr<TFcBuildingDialog> OpenBuilding(QWidget*, TKXDataObject& building) override {
    return std::make_unique<Building>(*this, Begin("building", building));
  }
  std::unique_ptr<TFcUnitDialog> OpenUnit(QWidget*, TKXDataObject& unit) override {
    return std::make_unique<Unit>(*this, Begin("unit", unit));
  }
  std::unique_ptr<TFcBuildingRightDialog> OpenBuildingRight(QWidget*, TKXDataObject& right) override {
    return std::make_unique<Right>(*this, Begin("right", right));
  }

  // The result and the edit are read when a dialog is shown, so a test may change them between two
  // clicks.
  int result = 1;
  std::function<void(TKXDataObject&)> edit;
  std::vector<DialogCall> calls;

 private:
  // Returns a position rather than a pointer, because a later push_back may move the records in
  // calls while a dialog still refers to its own.
  std::size_t Begin(const char* kind, TKXDataObject& item) {
    calls.push_back({kind, &item});
    return calls.size() - 1;
  }
  // The edit is applied before the result is given, and also when the result is 0, so a cancelled
  // dialog leaves its changes in the record.
  int Show(std::size_t call) {
    if (edit) edit(*calls[call].item);
    return result;
  }

  struct Parcel : TFcParcelDialog {
    Parcel(FakeDialogs& owner, std::size_t call) : owner(owner), call(call) {}
    void SetContext(std::uint8_t, TKXDataObject* identification) override {
      owner.calls[call].identification = identification;
    }
    void SetFcAdded(bool added) override { owner.calls[call].added = added; }
    int ShowModal() override { return owner.Show(call); }
    FakeDialogs& owner;
    std::size_t call;
  };
  struct Building : TFcBuildingDialog {
    Building(FakeDialogs& owner, std::size_t call) : owner(owner), call(call) {}
    void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) override {
      owner.calls[call].identification = identification;
      owner.calls[call].extra = unnamedLv;
    }
    void SetFcAdded(std::uint8_t level, bool buildingRight) override {
      owner.calls[call].added = level;
      owner.calls[call].buildingRight = buildingRight;
    }
    int ShowModal() override { return owner.Show(call); }
    FakeDialogs& owner;
    std::size_t call;
  };
  struct Unit : TFcUnitDialog {
    Unit(FakeDialogs& owner, std::size_t call) : owner(owner), call(call) {}
    void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) override {
      owner.calls[call].identification = identification;
      owner.calls[call].extra = unnamedLv;
    }
    void SetFcAdded(bool added) override { owner.calls[call].added = added; }
    int ShowModal() override { return owner.Show(call); }
    FakeDialogs& owner;
    std::size_t call;
  };
  struct Right : TFcBuildingRightDialog {
    Right(FakeDialogs& owner, std::size_t call) : owner(owner), call(call) {}
    void SetContext(std::uint8_t, TKXDataObject* identification, TKXDataObject* data) override {
      owner.calls[call].identification = identification;
      owner.calls[call].extra = data;
    }
    void SetFcAdded(bool added) override { owner.calls[call].added = added; }
    int ShowModal() override { return owner.Show(call); }
    FakeDialogs& owner;
    std::size_t call;
  };

  TFcItemDialogOpener* previous_ = nullptr;
};

class FFCFunkcniCelkyFixture : public testing::Test {
 protected:
  // The counters start at 100 and 10, so the first item made by hand gets index 101 and the deed
  // made for it Id 11. A test that needs the command for new units sets another property type than
  // the family house.
  FFCFunkcniCelkyFixture() {
    TKXDataClassObject& root = review.GetRootData();
    root.SetDataClass(cadastretest::VerificationRootClass());
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    root.SetWord("Titulni strana.Typ nemovitosti", kFamilyHouse);
    Identification().SetDword("Last LV ID", 100);
    Identification().SetDword("Last LV Index", 10);
  }

  TKXDataObject& Identification() { return *review.GetRootData().GetDataObject("Listy vlastnictvi"); }
  TKXList* Future() { return Identification().GetList("Listy vlastnictvi BS"); }
  // The Id is set apart from the number, so several deeds may share an empty number.
  TKXDataObject& FutureDeed(const char* number, std::uint32_t id) {
    TKXDataObject& deed = lvtest::AddLv(Identification(), number, 600001, "Listy vlastnictvi BS");
    deed.SetDword("Id", id);
    return deed;
  }

  // The overview in its window, in the mode, showing the identification's future state.
  TFFCFunkcniCelky& Open(std::uint8_t mode) {
    // Opening again replaces the window, so references to the earlier overview or its rows must
    // not be used afterwards. The records and validatedCalls stay as they were.
    host = std::make_unique<OverviewHostForm>(&review, &Identification());
    overview = new TFFCFunkcniCelky(host.get());
    // Connected before the mode and the first display, so a report made while opening would be
    // noted too. Tests that expect an empty list rely on none coming.
    overview->OnValidated = [this](bool validated) { validatedCalls.push_back(validated); };
    overview->SetMode(mode);
    // Comes after the mode, which decides what buttons the rows carry.
    overview->ShowUnit(&Identification(), false);
    host->show();
    QApplication::processEvents();
    return *overview;
  }

  TFunkcniCelkyRow* RowOf(TKXDataObject& item) { return overview->RowOf(item); }
  // False for an item without a row as well as for a hidden row. Qt counts a widget as visible
  // only when its window is shown too, so this needs Open first.
  bool RowShown(TKXDataObject& item) {
    TFunkcniCelkyRow* row = RowOf(item);
    return row && row->RowPanel() && row->RowPanel()->isVisible();
  }
  // The row's button of that name ("EditButton", "RemoveButton", "AddButton").
  TKXButton* ButtonOf(TKXDataObject& item, const char* name) {
    TFunkcniCelkyRow* row = RowOf(item);
    // Null when there is no row or the row lacks that button, which is how tests see what a mode
    // offers.
    return row && row->RowPanel() ? row->RowPanel()->findChild<TKXButton*>(name) : nullptr;
  }
  // Every text on the item's row, in the order of its controls; none without a row.
  std::vector<std::string> RowTexts(TKXDataObject& item) {
    std::vector<std::string> texts;
    TFunkcniCelkyRow* row = RowOf(item);
    if (!row || !row->RowPanel()) return texts;
    // The search goes down into nested panels and does not ask about visibility, so a text on a
    // hidden control counts too.
    for (TKXWinControl* control : row->RowPanel()->findChildren<TKXWinControl*>()) {
      if (auto* label = qobject_cast<TKXLabel*>(control)) texts.emplace_back(label->GetText().c_str());
      if (auto* memo = qobject_cast<TKXMemo*>(control)) texts.emplace_back(memo->JoinedLines().c_str());
    }
    return texts;
  }
  // Takes a picture of the window for a look (Shots.h).
  void Grab(const char* name) { SaveShot(host->grab(), QString("fc_overview_%1.png").arg(name)); }

  MessageSink messages;
  TKXReview review;
  // Declared after the review so that it is destroyed first, while the records it shows still
  // exist.
  std::unique_ptr<OverviewHostForm> host;
  TFFCFunkcniCelky* overview = nullptr;
  std::vector<bool> validatedCalls;
};

}  // namespace fcoverviewtest
