#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

class TCustomImageList;
class TFunkcniCelkyRow;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXForm;
class TKXLabel;
class TKXList;
class TKXPanel;
class TKXSheet;

// The overview of a functional unit: its parcels, buildings, units and building rights, one row
// each, in four sections. Mode 0 only shows them; mode 1 shows the future state of the
// identification with the buttons that edit it (share, remove, "Přidat ..."), the unregistered
// properties and the check button of the hosting page; mode 2 offers items of the current state,
// each with its add button, in a dialog that the add closes.
//
// The frame owns its rows. An item's "FCPtrItem" names its row only as a key that the frame
// checks against the rows it keeps: a row destroyed by a rebuild counts as none.
class TFFCFunkcniCelky : public TKXFrame {
  Q_OBJECT

 public:
  enum Section { parcels, buildings, units, buildingRights };
  // The items of the unregistered properties that the check box and the sheet edit.
  struct UnregisteredItems {
    const char* flag;
    const char* list;
  };
  static constexpr UnregisteredItems kFutureUnregistered = {"IsNeregistrovane BS", "Neregistrovane BS"};

  // The frame loads its controls as it is made: a host that binds the unregistered properties
  // to other items names them here.
  explicit TFFCFunkcniCelky(QWidget* owner, UnregisteredItems unregistered = kFutureUnregistered);
  ~TFFCFunkcniCelky() override;

  void SetMode(std::uint8_t mode);
  std::uint8_t Mode() const { return mode_; }
  // Rebuilds every row from the future state ("Listy vlastnictvi BS") of the identification;
  // scale is false on a first display, true on a rebuild after an edit.
  void ShowUnit(TKXDataObject* identification, bool scale);
  // Append the rows of one item list to their section, resolving building links in lvs; each
  // returns the number of rows made.
  std::int32_t ShowParcelRows(TKXList* lvs, TKXList* items, bool scale);
  std::int32_t ShowBuildingRows(TKXList* lvs, TKXList* items, bool scale);
  std::int32_t ShowUnitRows(TKXList* lvs, TKXList* items, bool scale);
  std::int32_t ShowBuildingRightRows(TKXList* lvs, TKXList* items, bool scale);
  // op 0 counts a row more, op 1 one less (never below 0), any other op nothing; shows the
  // section's header while it has rows and answers the count.
  std::int32_t UpdateParcelSection(int op);
  std::int32_t UpdateBuildingSection(int op);
  std::int32_t UpdateUnitSection(int op);
  std::int32_t UpdateBuildingRightSection(int op);
  // Destroys the rows' panels below the control.
  void ClearRows(QWidget* control);

  // The row that shows the item, or null.
  TFunkcniCelkyRow* RowOf(TKXDataObject& item) const;
  // Places the sections and the blocks below each other after rows appeared or hid.
  void Relayout();
  TCustomImageList* Images() const;

  // Row buttons: edit the share, remove from the unit (mode 1), add to the future state (mode 2).
  void KXButton1Click(TFunkcniCelkyRow* row);
  void KXButton3Click(TFunkcniCelkyRow* row);
  void KXButton5Click(TFunkcniCelkyRow* row);
  void KXButton14Click(TFunkcniCelkyRow* row);
  void KXButton2Click(TFunkcniCelkyRow* row);
  void KXButton4Click(TFunkcniCelkyRow* row);
  void KXButton6Click(TFunkcniCelkyRow* row);
  void KXButton15Click(TFunkcniCelkyRow* row);
  void KXButton1AddClick(TFunkcniCelkyRow* row);
  void KXButton3AddClick(TFunkcniCelkyRow* row);
  void KXButton5AddClick(TFunkcniCelkyRow* row);
  void KXButton14AddClick(TFunkcniCelkyRow* row);
  // "Přidat parcelu", "Přidat stavbu", "Přidat jednotku", "Přidat právo stavby".
  void KXButton7Click();
  void KXButton9Click();
  void KXButton10Click();
  void KXButton11Click();
  // "Fyzické smazání odstraněných nemovitostí".
  void KXButton8Click();
  void KXCheckBox1ChangeData(bool value);

  // The identification whose future state is shown; the future state's deed without number that
  // receives the items made by hand; the dialog that hosts the frame in mode 2.
  TKXDataObject* IdentRecord = nullptr;
  TKXDataObject* UnnamedLv = nullptr;
  TKXForm* HostDialog = nullptr;
  // The hosting page's verified mark, set off by the edits.
  std::function<void(bool validated)> OnValidated;

  TKXPanel *KXPanel1, *KXPanel8, *KXPanel10, *NemovitostiPanel, *NemovitostHeader;
  TKXPanel *PozemkyPanel, *StavbyPanel, *JednotkyPanel, *PravaPanel;
  TKXPanel *PozemkyHeader, *StavbyHeader, *JednotkyHeader, *PravaHeader;
  TKXPanel *KXPanel2, *KXPanel3, *KXPanel4, *KXPanel7;
  TKXLabel* KXLabel16;
  TKXButton *KXButton7, *KXButton8, *KXButton9, *KXButton10, *KXButton11, *KXButton12, *KXButton13;
  TKXCheckBox* KXCheckBox1;
  TKXSheet* KXSheet1;

 private:
  friend class TFunkcniCelkyRow;

  void BuildSections();
  void BuildButtons(const char* unregisteredFlag);
  void BuildSheet(const char* unregisteredList);
  template <class Row>
  std::int32_t ShowRows(Section section, TKXList* lvs, TKXList* items, bool scale);
  std::int32_t UpdateSection(Section section, int op);
  TKXPanel* SectionPanel(Section section) const;
  TKXPanel* SectionHeader(Section section) const;
  // Keeps a new row; the frame destroys it with the next rebuild or with itself.
  void Adopt(TFunkcniCelkyRow* row);
  void DropRows();
  // The hosting page's check button turns red.
  void SetValidatedOff();

  // The edits' follow-ups on the rows.
  void RefreshRow(TKXDataObject& item);
  // Refreshes the row of the item, or makes one in its section when it has none.
  void RefreshOrAddRow(Section section, TKXDataObject& item);
  void RefreshUsedRows(const char* listName);
  void ShowBuildingRowAgain(TKXDataObject& building);
  void HideRow(Section section, TKXDataObject& item);
  void UpdateRowsAfterRelink();
  void NewRowsOfBuilding(TKXDataObject& building);
  void NewRowsOfUnit(TKXDataObject& unit);
  TFunkcniCelkyRow* AddRow(Section section, TKXDataObject& item);
  void RemoveItem(Section section, TFunkcniCelkyRow* row);
  void AddItem(Section section, TFunkcniCelkyRow* row);
  // Opens the dialog of a new item made by hand and places it when confirmed.
  void NewItem(Section section);
  TKXList* FutureLvs() const;

  std::uint8_t mode_ = 0;
  std::array<std::int32_t, 4> counters_{};
  std::vector<TFunkcniCelkyRow*> rows_;
  std::unordered_set<const void*> liveRows_;
  ChoiceTable lvChoices_;
};
