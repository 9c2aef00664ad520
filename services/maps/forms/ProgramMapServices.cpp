/*
 * Connects the program's parcel service module to the map windows. One object answers the
 * identification pages, opening the parcel map or locating a property, and a separate function
 * opens the area map. In both windows the data are loaded under a wait cursor before the window
 * runs modally.
 */
#include "services/maps/forms/ProgramMapServices.h"

#include "core/errors/KXException.h"
#include "services/maps/DataModuleRUIAN.h"
#include "appraisal/identification/location/ParcelMapServices.h"
#include "services/maps/RuianTexts.h"
#include "services/maps/forms/RuianPaintForm.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>

namespace {

// The hourglass while the service answers, the previous cursor afterwards however it ends.
class TWaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each push needs exactly one pop. Copying is deleted
  // because a copy's destructor would pop once too often.
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Turns a missing module into an exception with the text for the user; LocateProperty reports the
// same case through its message and false.
TDataModuleRUIAN& RequireRuian() {
  TDataModuleRUIAN* module = DataModuleRUIAN();
  if (!module) throw EKXException(ruiantext::NotSetUpText());
  return *module;
}

class TProgramParcelMapServices final : public TParcelMapServices {
 public:
  explicit TProgramParcelMapServices(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

  void ShowParcelMap(TKXDataObject& root, const TParcelMapParcels& parcels, bool allowMoves) override {
    TRuianPaintForm form(RequireRuian(), parent_ ? parent_() : nullptr);
    // The root and the lists must be set before Load, which reads both.
    form.SetAppraisal(&root);
    form.SetParcels(parcels);
    form.SetAllowMoves(allowMoves);
    {
      // The inner block ends the wait cursor before the user works with the window. If Load
      // throws, the cursor is restored, the window does not open and the exception goes on to the
      // caller.
      TWaitCursor wait;
      form.Load();
    }
    form.exec();
  }

  bool LocateProperty(TKXDataObject& identification, AnsiString& message, TParcelaInfo& record) override {
    TDataModuleRUIAN* module = DataModuleRUIAN();
    if (!module) {
      message = ruiantext::NotSetUpText();
      return false;
    }
    TWaitCursor wait;
    return module->LocateProperty(identification, message, record);
  }

 private:
  std::function<QWidget*()> parent_;
};

}  // namespace

void InstallProgramParcelMapServices(std::function<QWidget*()> parent) {
  // Static, because a raw pointer to the object is handed on and has to stay valid after this
  // function returns. A further call replaces the object and installs the new pointer.
  static std::unique_ptr<TProgramParcelMapServices> services;
  services = std::make_unique<TProgramParcelMapServices>(std::move(parent));
  InstallParcelMapServices(services.get());
}

void OpenAreaMapForm(TKXDataObject& request, TKXDataObject* deeds, const TAreaMapsReceiver& receiver,
                     QWidget* parent) {
  TDataModuleRUIAN* module = DataModuleRUIAN();
  if (!module || module->ServiceUrl().empty()) {
    ShowMessageBox(ruiantext::NotSetUpText(), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  TFMapyCZ form(*module, request, deeds, receiver, parent);
  bool prepared = false;
  {
    TWaitCursor wait;
    prepared = form.Prepare();
  }
  // When preparation fails, Prepare has already shown the reason for its EKXException, so nothing
  // more is said here.
  if (prepared) form.exec();
}
