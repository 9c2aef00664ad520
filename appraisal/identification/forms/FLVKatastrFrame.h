#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "core/text/KXString.h"
#include "appraisal/identification/deeds/CadastralAreaChoice.h"

#include <array>
#include <cstdint>

class TCOMILexikonT;
class TKXButton;
class TKXDataObject;
class TKXIntEdit;
class TKXPanel;
class TKXReview;
class TKXSelection;
class TKXStringEdit;

// Where the property lies: the title-deed number, the region, district, municipality and
// cadastral area chosen from the appraisal's municipality lexicon, the street, orientation
// number and postcode. Its record is the identification record or, in the one-deed dialog, one
// title deed; choosing a level fills the levels below it and copies the location between the
// record and the identification. Outside an appraisal window there is no lexicon: the choices
// are empty and choosing changes nothing.
class TFLVKatastrFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFLVKatastrFrame(QWidget* owner);

  // Writes the levels of the lexicon's current record (the caller selected the area) into the
  // target and gives the district, municipality and area choices their lists; the choices and
  // codes show the frame's own record.
  void SetAreaFromLexicon(TKXReview* appraisal, TKXDataObject& target, DWORD kodKU);
  // Rebuilds the lists of the choices for the record's levels and reloads them and the codes.
  void RefreshSelections(TKXReview* appraisal, TKXDataObject& record);
  // Copies the location between the frame's record and the identification.
  void CopyAreaData();

  void KXStringEdit1ChangeData(TKXStringEdit* sender, const char* value, bool fromLoaded);
  void KXStringEdit1Validate(TKXStringEdit* sender, const char* value, TKXString& message, bool& result);
  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSelection2SetParams(TKXSelection* sender);
  void KXSelection2ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSelection3SetParams(TKXSelection* sender);
  void KXSelection3ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSelection4SetParams(TKXSelection* sender);
  void KXSelection4ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXIntEdit2ChangeData(TKXIntEdit* sender, std::int32_t value, bool fromLoaded);
  void KXIntEdit2Validate(TKXIntEdit* sender, std::int32_t value, TKXString& message, bool& result);
  // Also the change of the orientation number.
  void KXStringEdit2ChangeData(TKXStringEdit* sender, const char* value, bool fromLoaded);

  // False: the record is the identification record; true: it is one title deed.
  bool EditsOneDeed = false;
  // The identification that receives or gives the location; nothing is copied while it is null.
  TKXDataObject* IdentRecord = nullptr;

  TKXPanel* KXPanel1 = nullptr;
  TKXPanel* KXPanel2 = nullptr;
  TKXPanel* KXPanel3 = nullptr;
  TKXPanel* KXPanel4 = nullptr;
  TKXStringEdit* KXStringEdit1 = nullptr;
  TKXButton* KXButton3 = nullptr;
  TKXButton* KXButton2 = nullptr;
  TKXSelection* KXSelection1 = nullptr;
  TKXSelection* KXSelection2 = nullptr;
  TKXSelection* KXSelection3 = nullptr;
  TKXSelection* KXSelection4 = nullptr;
  TKXStringEdit* KXStringEdit2 = nullptr;
  TKXStringEdit* KXStringEdit5 = nullptr;
  TKXStringEdit* KXStringEdit3 = nullptr;
  TKXStringEdit* KXStringEdit4 = nullptr;
  TKXIntEdit* KXIntEdit1 = nullptr;
  TKXIntEdit* KXIntEdit2 = nullptr;
  TKXIntEdit* KXIntEdit3 = nullptr;
  TKXStringEdit* KXStringEdit6 = nullptr;
  TKXStringEdit* KXStringEdit7 = nullptr;
  TKXButton* KXButton1 = nullptr;
  TKXButton* KXButton4 = nullptr;

 private:
  enum AreaLevel { alRegion, alDistrict, alMunicipality, alArea };

  void BuildDeedRow();
  void BuildLocation();
  void ConnectHandlers();
  // The lexicon of the appraisal that holds the frame; null outside one or without a lexicon.
  TCOMILexikonT* FrameLexicon();
  TKXSelection* ChoiceOf(AreaLevel level) const;
  // The lexicon that fills the level's list, or null when it cannot be filled yet.
  TCOMILexikonT* LexiconForLevel(AreaLevel level, bool upperChosen);
  // Gives the choice of the level its table, which it keeps while the choice shows it.
  void GiveTable(AreaLevel level, AreaChoiceTable table);
  // The level takes its first entry, or, when its new list is empty, no place from it down.
  void TakeFirstOrForget(AreaLevel level);
  // The level picked again where the record's area lies: that area taken again with the figures
  // of the day, reported as a change of the data. False, changing nothing, where the record has
  // no such area.
  bool RetakeChosenPlace(AreaLevel level);

  std::array<AreaChoiceTable, 4> tables_;
};
