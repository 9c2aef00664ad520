/*
 * Connects the portal readers, which know only an abstract form, to the two real forms. Small
 * adapters forward each reader call to the form they refer to. InstallListingReaders wraps each
 * reader function in a closure and registers it by kind; a read then looks up the form, builds the
 * adapter on the stack and runs the reader through it.
 */
#include "webdesk/WebDeskState.h"
#include "webdesk/listings/forms/FWebDeskCar.h"
#include "webdesk/listings/forms/FWebDeskRE.h"
#include "webdesk/listings/forms/ListingReaders.h"
#include "webdesk/listings/readers/PortalReaders.h"

#include <QLineEdit>

namespace {

// The real-estate form as its readers see it.
class TRealEstateFormReading : public TRealEstateReaderForm {
 public:
  explicit TRealEstateFormReading(TFWebDeskRE& form) : form_(form) {}
  int ExecuteScriptWait(const QString& script, QString& result) override {
    return form_.ExecuteScriptWait(script, result);
  }
  bool LoadPhoto(const QString& url) override { return form_.LoadPhoto(url); }
  void ClearSidePanel() override { form_.ClearSidePanel(); }
  TRealEstatePanel& Panel() override { return form_.Panel; }
  // Taken from the address field's text, not asked of the browser control.
  QString PageUrl() const override { return form_.URLEdit->text(); }
  void ShowGallery() override { form_.ShowGallery(); }

 private:
  TFWebDeskRE& form_;
};

class TCarFormReading : public TCarReaderForm {
 public:
  explicit TCarFormReading(TFWebDeskCar& form) : form_(form) {}
  int ExecuteScriptWait(const QString& script, QString& result) override {
    return form_.ExecuteScriptWait(script, result);
  }
  bool LoadPhoto(const QString& url) override { return form_.LoadPhoto(url); }
  void ClearSidePanel() override { form_.ClearSidePanel(); }
  TCarPanel& Panel() override { return form_.Panel; }

 private:
  TFWebDeskCar& form_;
};

// The closure keeps only the function pointer and looks at FWebDeskRE on each call, so it can be
// installed before the form exists. Without a form it answers -1 and the reader does not run.
TListingReader RealEstateFormReader(std::int32_t (*read)(TRealEstateReaderForm&)) {
  return [read]() -> std::int32_t {
    if (!FWebDeskRE) return -1;
    TRealEstateFormReading reading(*FWebDeskRE);
    return read(reading);
  };
}

}  // namespace

void InstallListingReaders() {
  for (const TRealEstateReaderOfKind& reader : RealEstateReadersByKind())
    SetRealEstateReader(reader.kind, RealEstateFormReader(reader.read));
  SetPortalAGalleryReader(RealEstateFormReader(ReadPortalAGallery));
  for (const TCarReaderOfKind& reader : CarReadersByKind()) {
    SetCarReader(reader.kind, [read = reader.read]() -> std::int32_t {
      if (!FWebDeskCar) return -1;
      TCarFormReading reading(*FWebDeskCar);
      return read(reading);
    });
  }
}
