#pragma once

#include "webdesk/listings/ListingItems.h"

#include <QString>

// The listing forms as the portal readers see them: the script primitive of the main browser
// control, the photo loader and the side panel's model. The forms implement them; tests play
// them with canned script results.
class TListingReaderForm {
 public:
  virtual ~TListingReaderForm() = default;
  // 0 with the script's result (one enclosing double quote removed at each end); -1 another
  // script is pending; -2 the script could not run or gave no result in time.
  virtual int ExecuteScriptWait(const QString& script, QString& result) = 0;
  // Loads the main photo from the address (LoadListingPhoto on the form's photo and preview).
  virtual bool LoadPhoto(const QString& url) = 0;
};

class TRealEstateReaderForm : public TListingReaderForm {
 public:
  // Empties the panel, its photo and gallery and the controls showing them.
  virtual void ClearSidePanel() = 0;
  virtual TRealEstatePanel& Panel() = 0;
  // The address of the page shown, against which a page's relative addresses are resolved.
  virtual QString PageUrl() const = 0;
  // Shows the gallery the reader filled from its first picture, or hides the view when empty.
  virtual void ShowGallery() = 0;
};

class TCarReaderForm : public TListingReaderForm {
 public:
  virtual void ClearSidePanel() = 0;
  virtual TCarPanel& Panel() = 0;
};
