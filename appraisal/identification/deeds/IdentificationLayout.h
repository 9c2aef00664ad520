#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class TKXDataObject;

// The rules of the identification page over its record ("DC_LISTY_VLASTNICTVI"): how the page
// is laid out for the property and methodology, what each way of registration ("LV mode")
// shows, and the location and parcel lists the page hands on. The page applies the answers to
// its controls; nothing here knows a widget.

// The page's layout for the appraised property, decided when the page is shown.
struct IdentificationLayout {
  // The layout the title-deed sheets and the one-deed dialogs get (0, 1, 2, 4 or 5).
  std::uint8_t layoutType = 0;
  // Stored in "LV form type"; for units 1 and 2 are swapped against the layout type.
  std::uint8_t formType = 0;
  // "Na jednom LV" is offered.
  bool singleDeedChoice = true;
  // "LV mode" was raised from 0 to 1: the mode choice reads it again.
  bool modeRaised = false;
  // The cadastral-area frame's band with the deed number: unset leaves it as it is.
  std::optional<bool> deedNumberBand;
};

// Chooses the layout from the property type, the methodology and whether the property is a
// building right, raises "LV mode" 0 to 1 for units whose methodology offers no single deed,
// and stores "LV form type" in the identification.
IdentificationLayout ChooseIdentificationLayout(TKXDataObject& identification, std::uint16_t propertyType,
                                                std::int16_t methodology, bool buildingRight);

// What the page shows after "LV mode" changed; an unset member leaves its control as it is.
struct LvModeView {
  std::optional<bool> deedList;
  std::optional<bool> areaFrame;
  // The area frame's "Vložit LV z nahlížení do KN" and "Přidat LV z nahlížení do KN".
  std::optional<bool> insertFromViewer;
  std::optional<bool> addFromViewer;
  // The map button in the area band (the one in the deed-number band always shows).
  std::optional<bool> areaMapButton;
  std::optional<bool> deedNumberBand;
  // The sheets of the first deed.
  std::optional<bool> sheets;
  // "Přidat LV z nahlížení do KN" under the deed list.
  std::optional<bool> addBelowList;
  // The area frame's deed number and area code read their data again.
  bool rereadAreaEdits = false;
  // The owners sheet, resp. the units sheet, read their lists again.
  bool rereadOwners = false;
  bool rereadUnits = false;
};

// A changed "LV mode" (already stored by the mode choice): writes "LV mode FOM", gives the
// identification at least one deed, splits a unit's single deed into the building's deed and
// the units' deed when units move to several deeds, and stores the form type the mode implies.
// bankInternal hides the two buttons that load deeds from the cadastre viewer.
LvModeView ChangeLvMode(TKXDataObject& identification, std::uint32_t mode, std::uint32_t propertyGroup,
                        bool bankInternal);

// Copies the identification's location and address into a title deed: region, district,
// municipality, cadastral area, their codes and names, the population, the street and the
// orientation number ("UliceNonExist" stays the deed's own).
void CopyLocationToLv(TKXDataObject& target, TKXDataObject& source);
// The same into every deed that counts under "LV mode": all of them, or the first in mode 0.
void CopyLocationToLvs(TKXDataObject& identification);

// The parcels the cadastral map draws, by their cadastre identifiers: the used parcels of every
// deed and the parcels of its used units (each once), the other parcels of the deeds, and the
// verified access parcels of the findings. A parcel whose "Id" is no decimal number is left out.
struct ParcelMapIds {
  std::vector<std::int64_t> used;
  std::vector<std::int64_t> other;
  std::vector<std::int64_t> access;
};
// root is the appraisal's root record ("Listy vlastnictvi", "Nalez").
ParcelMapIds CollectParcelMapIds(TKXDataObject& root);
// A parcel's "Id" as a number: 0 for an empty text or one that is not a decimal number.
std::int64_t ParcelMapId(const char* text);
