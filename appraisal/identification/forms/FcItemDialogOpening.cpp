/*
 * Fits the four item forms to the dialog interfaces and installs the opener that hands them out.
 * Each wrapper gives its item to the form while making it. SetContext and SetFcAdded then just
 * store what the caller says, and ShowModal passes it on and runs the form. A caller that leaves
 * one of them out gets a null context or mode 0.
 */
#include "appraisal/identification/forms/FcItemDialogOpening.h"

#include "framework/controls/KXFormModal.h"
#include "appraisal/identification/forms/FFCJednotka.h"
#include "appraisal/identification/forms/FFCPozemek.h"
#include "appraisal/identification/forms/FFCPravoStavby.h"
#include "appraisal/identification/forms/FFCStavba.h"
#include "appraisal/identification/forms/FcItemDialogs.h"

#include <memory>

namespace {

// The parcel dialog as the opener hands it out: the context and the mode are kept until it is
// shown, so that the dialog always gets its context first, whatever order the caller used.
class TFcParcelDialogRun final : public TFcParcelDialog {
 public:
  TFcParcelDialogRun(QWidget* owner, TKXDataObject& parcel) {
    // Has to come before the form is made: the data goes to the next form constructed, which is
    // the one on the line below.
    SetNextFormData(&parcel, nullptr);
    form_ = std::make_unique<TFFCPozemek>(owner);
  }
  // The mode argument is not used; what the form gets as its mode comes from SetFcAdded alone.
  void SetContext(std::uint8_t, TKXDataObject* identification) override { identification_ = identification; }
  void SetFcAdded(bool added) override { mode_ = added ? 1 : 0; }
  int ShowModal() override {
    form_->SetContext(identification_);
    form_->SetMode(mode_);
    return RunFormModal(*form_);
  }

 private:
  // Owned by the wrapper, so the form lives on after ShowModal and goes when the caller drops the
  // dialog.
  std::unique_ptr<TFFCPozemek> form_;
  TKXDataObject* identification_ = nullptr;
  std::uint8_t mode_ = 0;
};

// The building dialog likewise, its mode also telling whether its building-right panel shows.
class TFcBuildingDialogRun final : public TFcBuildingDialog {
 public:
  TFcBuildingDialogRun(QWidget* owner, TKXDataObject& building) {
    SetNextFormData(&building, nullptr);
    form_ = std::make_unique<TFFCStavba>(owner);
  }
  void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) override {
    identification_ = identification;
    unnamedLv_ = unnamedLv;
  }
  void SetFcAdded(std::uint8_t level, bool buildingRight) override {
    // The level goes to the form unchanged, while the other three wrappers turn a bool into 1 or
    // 0.
    mode_ = level;
    buildingRight_ = buildingRight;
  }
  int ShowModal() override {
    form_->SetContext(identification_, unnamedLv_);
    form_->SetMode(mode_, buildingRight_);
    return RunFormModal(*form_);
  }

 private:
  std::unique_ptr<TFFCStavba> form_;
  TKXDataObject* identification_ = nullptr;
  // Stays null until SetContext is called, and is passed to the form as it is.
  TKXDataObject* unnamedLv_ = nullptr;
  std::uint8_t mode_ = 0;
  bool buildingRight_ = false;
};

// The unit dialog likewise.
class TFcUnitDialogRun final : public TFcUnitDialog {
 public:
  TFcUnitDialogRun(QWidget* owner, TKXDataObject& unit) {
    SetNextFormData(&unit, nullptr);
    form_ = std::make_unique<TFFCJednotka>(owner);
  }
  void SetContext(TKXDataObject* identification, TKXDataObject* unnamedLv) override {
    identification_ = identification;
    unnamedLv_ = unnamedLv;
  }
  // Without this call the mode stays 0, the same as for false.
  void SetFcAdded(bool added) override { mode_ = added ? 1 : 0; }
  int ShowModal() override {
    form_->SetContext(identification_, unnamedLv_);
    form_->SetMode(mode_);
    return RunFormModal(*form_);
  }

 private:
  std::unique_ptr<TFFCJednotka> form_;
  TKXDataObject* identification_ = nullptr;
  TKXDataObject* unnamedLv_ = nullptr;
  std::uint8_t mode_ = 0;
};

// The building-right dialog likewise.
class TFcBuildingRightDialogRun final : public TFcBuildingRightDialog {
 public:
  TFcBuildingRightDialogRun(QWidget* owner, TKXDataObject& right) {
    SetNextFormData(&right, nullptr);
    form_ = std::make_unique<TFFCPravoStavby>(owner);
  }
  // The first and the last argument are not used: the form works on the right given to the
  // constructor, whether it is being edited or added.
  void SetContext(std::uint8_t, TKXDataObject* identification, TKXDataObject*) override {
    identification_ = identification;
  }
  void SetFcAdded(bool added) override { mode_ = added ? 1 : 0; }
  int ShowModal() override {
    form_->SetContext(identification_);
    form_->SetMode(mode_);
    return RunFormModal(*form_);
  }

 private:
  std::unique_ptr<TFFCPravoStavby> form_;
  TKXDataObject* identification_ = nullptr;
  std::uint8_t mode_ = 0;
};

// Makes a new wrapper for each call and keeps nothing itself, so a single instance can serve
// several dialogs at once.
class TFcFormDialogOpener final : public TFcItemDialogOpener {
 public:
  std::unique_ptr<TFcParcelDialog> OpenParcel(QWidget* owner, TKXDataObject& parcel) override {
    return std::make_unique<TFcParcelDialogRun>(owner, parcel);
  }
  std::unique_ptr<TFcBuildingDialog> OpenBuilding(QWidget* owner, TKXDataObject& building) override {
    return std::make_unique<TFcBuildingDialogRun>(owner, building);
  }
  std::unique_ptr<TFcUnitDialog> OpenUnit(QWidget* owner, TKXDataObject& unit) override {
    return std::make_unique<TFcUnitDialogRun>(owner, unit);
  }
  std::unique_ptr<TFcBuildingRightDialog> OpenBuildingRight(QWidget* owner, TKXDataObject& right) override {
    return std::make_unique<TFcBuildingRightDialogRun>(owner, right);
  }
};

}  // namespace

void InstallFcItemDialogForms() {
  // Static because the installed pointer does not own its opener, which must still exist when a
  // dialog is asked for later. Calling this function again installs the same object.
  static TFcFormDialogOpener opener;
  InstallFcItemDialogOpener(&opener);
}
