#pragma once

#include "services/cadastre/viewer/MapPicture.h"
#include "appraisal/identification/verification/CadastreRecords.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <vector>

class TKXDataObject;
struct TViewerLogin;

// Copies of the cadastral map from the public viewing application for the cadastre import form
// (its DC_BROWSER_DATA record): of a title deed, of one parcel, or of each ticked parcel of the
// sheet, each converted to JPEG and handed to the picture callback with its caption.

// The registry's parcels of a cadastral area's code (decimal text) and number; false with the
// reason in message.
using TMapParcelSearch = std::function<bool(const AnsiString& areaCode, const AnsiString& stem,
                                            const AnsiString& subdivision, std::vector<ISKNParcelaDef>& records,
                                            AnsiString& message)>;

struct TMapCopyHooks {
  // The form's status line.
  std::function<void(const AnsiString& text)> showStatus;
  // A stop point: the form lets pending events run and answers whether the user asked to stop.
  std::function<bool()> stopRequested;
  TMapPictureCallback picture;
  // The registry's search; without one, the cadastre module's.
  TMapParcelSearch findParcel;
};

// Runs the load of the record's "Druh kopie KM". True when it ran to its end: the completion
// message was shown and the form closes with modal result 1. False when it failed or was
// stopped (a stop asked for after the last stop point included): its messages were shown and the
// form stays open for another try.
bool LoadCadastralMapCopies(TKXDataObject& browserData, TKXDataObject* identification, const TViewerLogin& login,
                            const TMapCopyHooks& hooks);
