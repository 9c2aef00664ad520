#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>

// The base of every frame that shows one section of an appraisal in the appraisal window (the
// title page, the findings, the risks, the recapitulations, and the section frames of the
// identification, the inspection protocols and the supervisions).
//
// A section frame is made by its section's factory with the appraisal window (or another
// library frame) as owner and calls Loaded at the end of its constructor, once its controls
// exist. Loaded binds the frame to the section's record: the record the window holds for the
// next frame (the navigation puts the section's record there just before it calls the
// factory), else the window's own root record, else the owner frame's record; then narrowed
// by the path written in Hint. Afterwards the frame's controls find their items below that
// record, and FindDocumentContext leads from any of them to the appraisal.
//
// All edited values live in the appraisal's records; the frame keeps no state of its own and
// frees nothing of the appraisal.
class TKXRiiFrame : public TKXCustomFrame {
  Q_OBJECT

 public:
  // The owner is the appraisal window or another library frame. Frames are hidden until the
  // navigation shows them.
  explicit TKXRiiFrame(QWidget* owner);

  // Places and binds the frame (see the class). A frame that has its record already keeps
  // it, so a handler that finds no record yet may call Loaded again.
  void Loaded() override;

  // The appraisal's context handed to a freshly built section frame: the property type
  // ("Titulni strana.Typ nemovitosti"), the building type ("Titulni strana.Typ stavby"), the
  // flag the methodology gives the page (usually 0) and the methodology code ("Titulni
  // strana.Metodika"). A frame that shows, hides or fills its parts by them overrides it.
  // The navigation calls it once, right after building the frame, with the values its page
  // holds (11, 1, 0 and 9999 until the title page stores the appraisal's own); a frame must
  // neither count on a second call nor on being told of later changes, since the navigation
  // rebuilds itself instead and the frame is told again when it is opened again.
  virtual void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                              std::uint16_t methodologyCode);

  // Whether leaving the frame may have changed the title deeds in a way the valued objects
  // must follow; the navigation then brings the land, the unit overview and the buildings
  // into line with the deeds before it frees the frame. The functional-unit identification
  // frame answers true.
  virtual bool SyncObjectsWhenLeft() const { return false; }
};
