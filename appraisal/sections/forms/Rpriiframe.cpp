#include "Rpriiframe.h"

TKXRiiFrame::TKXRiiFrame(QWidget* owner) : TKXCustomFrame(owner) { setVisible(false); }

// The library frame's Loaded does the binding in the order a section frame needs: it places
// the frame into its owner's frame container, marks it a library frame and, unless it has a
// record already, takes the record the owner form holds for the next frame (clearing it
// there) or else the form's own, or the owner frame's, then moves Hint into the data path,
// empties Hint and narrows the record by the path, keeping it when the path names nothing.
void TKXRiiFrame::Loaded() {
  TKXCustomFrame::Loaded();
  Tag = tagFrame;
}

void TKXRiiFrame::UpdateFromData(std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t) {}
