#pragma once

#include "services/cadastre/viewer/MapPicture.h"
#include "framework/controls/KXForm.h"

#include <cstdint>
#include <memory>

class QMenu;
class TCOMILexikonT;
class TKXButton;
class TKXCheckBox;
class TKXDataClassObject;
class TKXDataObject;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXSheet;

// "Načtení pozemků z KN": the window through which the appraiser takes data from the registry's
// public viewing application into the open appraisal. Mode 2 copies cadastral maps of a title
// deed, a parcel or the ticked parcels and hands each picture to PictureCallback; mode 3 reads a
// whole title deed into the identification (the window's context object). The viewer drives its
// own browser window; this one reads no page. One window exists at a time (OpenCadastreBrowser).
class TFBrowserInterface : public TKXForm {
  Q_OBJECT

 public:
  enum : std::uint8_t { ModeCadastralMap = 2, ModeTitleDeed = 3 };

  // The window over its record (DC_BROWSER_DATA, which it keeps) and the identification.
  TFBrowserInterface(std::unique_ptr<TKXDataClassObject> data, TKXDataObject* identification);
  ~TFBrowserInterface() override;

  // Sets the caption and the panels of the mode.
  void SetMode(std::uint8_t mode);

  void FormShow();
  void FormClose(TCloseAction& action);
  void LoadLVButtonClick();
  void LoadKMButtonClick();
  void KMButtonLVClick();
  void KMButtonKUClick();
  void KMButtonPCClick();
  void SelectParcelyButtonClick();
  void DeselectParcelyButtonClick();
  void ParcelySheetDataChanged(int row, const AnsiString& column);
  void KMSelectionChangeData(std::int32_t value, bool loading);
  void KXCheckBox1ChangeData(bool value);
  void IdentStornoButtonClick();

  std::uint8_t Mode = ModeTitleDeed;
  bool Busy = false;
  bool StopRequested = false;
  TMapPictureCallback PictureCallback;
  // The appraisal's municipality lexicon for the deed's location; without one the window looks
  // for the appraisal of the window it was opened from.
  TCOMILexikonT* Lexicon = nullptr;

  TKXPanel* IdentifikacePanel;
  TKXIntEdit* LVIntEditLV;
  TKXIntEdit* KUIntEditLV;
  TKXCheckBox* KXCheckBox1;
  TKXLabel* OwnerWarningLabels[3];
  TKXButton* LoadLVButton;

  TKXPanel* KatastralniMapaPanel;
  TKXPanel* KXPanel4;
  TKXSelection* KMSelection;
  TKXPanel* KXPanel5;
  TKXIntEdit* KMIntEditLV;
  TKXButton* KMButtonLV;
  TKXPanel* KXPanel10;
  TKXIntEdit* KMIntEditPC1;
  TKXIntEdit* KMIntEditPC2;
  TKXButton* KMButtonPC;
  TKXIntEdit* KMIntEditKU;
  TKXButton* KMButtonKU;
  TKXPanel* KXPanel11;
  TKXButton* KMButtonSelAll;
  TKXButton* KMButtonUnsel;
  TKXSheet* ParcelySheet;
  TKXCheckBox* KMCheckBoxOrtofoto;
  TKXButton* KMButtonLoad;

  TKXPanel* ReportPanel;
  TKXLabel* KXLabel6;
  TKXButton* IdentStornoButton;
  TKXLabel* IdentNadpisLabel;
  TKXLabel* IdentLabelStatus;
  TKXPanel* ReportIdentifikacePanel;
  QMenu* LVPopupMenu;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildIdentificationPanel();
  void BuildMapPanel();
  void BuildMapChoicePanels();
  void BuildReportPanel();
  void FitHeight();
  // The title deeds the pickers offer: all with several deeds, else the first.
  std::vector<TKXDataObject*> PickerDeeds() const;
  void OpenPicker(TKXButton* button);

  std::unique_ptr<TKXDataClassObject> data_;
  TKXDataObject* identification_;
};

// The one cadastre import window, made when there is none, set up for the mode (2 or 3) with the
// cadastral-area code and the identification; the caller sets PictureCallback when it wants
// pictures and shows it modally. Every call applies the proxy of the options "Komunikace".
TFBrowserInterface* OpenCadastreBrowser(std::uint8_t mode, std::uint32_t areaCode, TKXDataObject* identification);
// The window while it exists.
TFBrowserInterface* FBrowserInterface();
// Shows the window modally and frees it when it has closed (a modal run only hides it); the
// modal result.
int ShowCadastreBrowserModal(TFBrowserInterface* form);
