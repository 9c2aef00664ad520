/*
 * Declares a Qt frame that holds raw pointers to its panels and input controls and hands them out
 * through inline accessors, so that an owner can reach a control without searching for its object
 * name. The private Build, Connect and Changed methods work on these shared pointers and on the
 * layout kept in codes_ and panels_. An owner constructs the frame, calls SetLayout once with the
 * appraisal's codes, and calls Refresh after altering the bound items itself. In the other
 * direction the only channel declared here is the signal RecalculateRequested.
 */
#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/methods/cost/energy/EnergyTabLayout.h"

#include <cstdint>

// Forward declarations are enough because only pointers to the controls appear here. A source file
// that calls methods through the accessors has to include the header of that control itself.
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// "Energetická náročnost stavby" of the cost method: the building's energy performance
// certificate with its figures tested against the limits of its class, the building's state
// and reconstructions, and its energy equipment. It edits the items "PENB", "TechnickyStav"
// and "DataENA" of the cost method's data ("DC VECNA THU") that its owner holds.
class TFVecnaEnergieFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFVecnaEnergieFrame(QWidget* parent);

  // Lays the tab out for the appraisal once: which panels show and which choice lists.
  void SetLayout(const AppraisalCodes& codes, std::uint8_t variantIndex);
  // Re-reads the bound items after they were changed elsewhere.
  void Refresh();

  // Returns a reference to the member, so it is valid only while the frame lives. Before SetLayout
  // it refers to the value-initialised struct.
  const EnergyTabPanels& Panels() const { return panels_; }
  TKXPanel* Panel(const char* name) const;
  // This accessor and those after it are const but return non-const pointers: a caller with a
  // const frame can still alter the control. The pointers are null until the control has been
  // created.
  TKXSelection* CategorySelection() const { return category_; }
  TKXStringEdit* DateEdit() const { return date_; }
  TKXButton* CalendarButton() const { return calendar_; }
  TKXSelection* ReasonSelection() const { return reason_; }
  TKXLabel* DateLabel() const { return dateLabel_; }
  TKXLabel* ReasonLabel() const { return reasonLabel_; }
  TKXDoubleEdit* DeliveredEdit() const { return delivered_; }
  TKXDoubleEdit* AreaEdit() const { return area_; }
  TKXDoubleEdit* PrimaryEdit() const { return primary_; }
  TKXDoubleEdit* ReferenceEdit() const { return reference_; }
  TKXCheckBox* NoReferenceBox() const { return noReference_; }
  TKXSelection* DecreeSelection() const { return decree_; }
  // The argument indexes a six-element array without a check, so it must be 0 to 5. It is a
  // position, not a mask: the fourth box is 3, not 8.
  TKXCheckBox* ReconstructionBox(int bit) const { return reconstruction_[bit]; }
  TKXIntEdit* CompleteYearEdit() const { return completeYear_; }
  TKXIntEdit* PartialYearEdit() const { return partialYear_; }
  TKXSelection* HotWaterSelection() const { return hotWater_; }
  TKXSelection* SolarSelection() const { return solar_; }
  TKXIntEdit* SolarPanelsEdit() const { return solarPanels_; }
  TKXSelection* SolarAgeSelection() const { return solarAge_; }
  TKXCheckBox* PhotovoltaicsBox() const { return photovoltaics_; }
  TKXSelection* PhotovoltaicsUseSelection() const { return photovoltaicsUse_; }
  TKXDoubleEdit* PhotovoltaicPowerEdit() const { return photovoltaicPower_; }
  TKXCheckBox* RecuperationBox() const { return recuperation_; }
  TKXSelection* RecuperationUseSelection() const { return recuperationUse_; }
  TKXSelection* SupplementarySelection() const { return supplementary_; }
  TKXSelection* SupplementaryShareSelection() const { return supplementaryShare_; }
  TKXSelection* RoofSelection() const { return roof_; }
  TKXSelection* AtticSelection() const { return attic_; }
  TKXDoubleEdit* BuiltUpAreaEdit() const { return builtUpArea_; }

 signals:
  // Carries no arguments, so a receiver has to read what it needs from the data or the accessors.
  void RecalculateRequested();

 private:
  void BuildCertificate();
  void BuildFigures();
  void BuildBuildingState();
  void BuildEquipment();
  void BuildSideEquipment();
  void BuildBasicBuilding();
  void ConnectCertificate();
  void ConnectBuildingState();
  void ConnectEquipment();

  void CategoryChanged(bool fromLoaded);
  void ReconstructionChanged(std::uint32_t bit, bool checked, bool fromLoaded);
  void ShowReconstruction();
  void SolarChanged();
  void ApplySolarLimits(bool solarHeating);
  void FiguresChanged(bool fromLoaded);
  std::uint32_t Category();
  void ShowRow(QWidget* control, bool shown);
  void Relayout();

  // The empty braces value-initialise both structs, so that reading them before SetLayout does not
  // depend on leftover memory.
  AppraisalCodes codes_{};
  EnergyTabPanels panels_{};
  bool laidOut_ = false;

  // The class declares no destructor and does not delete through these pointers; Qt deletes child
  // widgets together with their parent.
  TKXPanel* certificatePanel_ = nullptr;
  TKXPanel* commentPanel_ = nullptr;
  TKXPanel* figuresPanel_ = nullptr;
  TKXPanel* statePanel_ = nullptr;
  TKXPanel* equipmentPanel_ = nullptr;
  TKXPanel* recuperationPanel_ = nullptr;
  TKXPanel* supplementaryPanel_ = nullptr;
  TKXPanel* ventilationPanel_ = nullptr;
  TKXPanel* basicPanel_ = nullptr;

  TKXSelection* category_ = nullptr;
  TKXLabel* dateLabel_ = nullptr;
  TKXStringEdit* date_ = nullptr;
  TKXButton* calendar_ = nullptr;
  TKXLabel* reasonLabel_ = nullptr;
  TKXSelection* reason_ = nullptr;
  TKXDoubleEdit* delivered_ = nullptr;
  TKXDoubleEdit* area_ = nullptr;
  TKXDoubleEdit* primary_ = nullptr;
  TKXDoubleEdit* reference_ = nullptr;
  TKXCheckBox* noReference_ = nullptr;
  TKXSelection* decree_ = nullptr;
  // The braces set all six elements to null, matching the single pointers around them.
  TKXCheckBox* reconstruction_[6] = {};
  TKXIntEdit* completeYear_ = nullptr;
  TKXIntEdit* partialYear_ = nullptr;
  TKXSelection* hotWater_ = nullptr;
  TKXSelection* solar_ = nullptr;
  TKXIntEdit* solarPanels_ = nullptr;
  TKXSelection* solarAge_ = nullptr;
  TKXCheckBox* photovoltaics_ = nullptr;
  TKXSelection* photovoltaicsUse_ = nullptr;
  TKXDoubleEdit* photovoltaicPower_ = nullptr;
  TKXCheckBox* recuperation_ = nullptr;
  TKXSelection* recuperationUse_ = nullptr;
  TKXSelection* supplementary_ = nullptr;
  TKXSelection* supplementaryShare_ = nullptr;
  TKXSelection* roof_ = nullptr;
  TKXSelection* attic_ = nullptr;
  TKXDoubleEdit* builtUpArea_ = nullptr;
};
