/*
 * Lays out the header by carrying one left edge through the method, variant and part controls to
 * the "used" check. It changes the places it is given, and the variant selection only ever grows
 * from its incoming width, so they should hold the designed values on each call.
 */
#include "appraisal/methods/cost/objects/HeaderRow.h"

#include <algorithm>

namespace {

// Places a label and its selection at the row's left edge and moves the edge past them.
void HeaderPlacePair(HeaderPlace& label, HeaderPlace& choice, int top, int& left) {
  // With left 8, a label 50 wide and a selection 100 wide, the selection starts at 68 and the edge
  // moves to 228.
  label.left = left;
  label.top = top;
  choice.left = label.Right() + kHeaderGapAfterLabel;
  choice.top = top;
  left = choice.Right() + kHeaderGapAfterChoice;
}

}  // namespace

void ArrangeHeaderRow(HeaderControls& c, const HeaderState& state) {
  c.nameLabel.visible = c.nameEdit.visible = state.showName;
  const int top = state.showName ? c.nameEdit.height + 6 : 0;
  int left = state.showName ? c.nameLabel.left : kHeaderRowLeft;

  if (state.hasMethod) {
    const bool methods = state.methodCount >= 2;
    c.methodLabel.visible = c.methodChoice.visible = methods;
    if (methods) {
      c.methodLabel.top = c.methodChoice.top = top;
      left = c.methodChoice.Right() + kHeaderGapAfterChoice;
    }
    // Widened before placing, because the edge for the next control follows from this width.
    c.variantChoice.width = std::max(c.variantChoice.width, state.variantTextWidth);
    HeaderPlacePair(c.variantLabel, c.variantChoice, top, left);
    // Beside the name the "used" check keeps its place: the selection widens only up to it.
    if (state.showName) {
      // The edge is not recalculated after narrowing: with the name shown, nothing further uses
      // it.
      const int room = c.used.left - kHeaderGapBeforeUsed - c.variantChoice.left;
      if (c.variantChoice.width > room) c.variantChoice.width = std::max(room, 0);
    }
    c.variantLabel.visible = c.variantChoice.visible = state.variantToChoose;
  } else {
    c.methodLabel.visible = c.methodChoice.visible = false;
    c.variantLabel.visible = c.variantChoice.visible = false;
  }

  c.partLabel.visible = c.partChoice.visible = state.partsDivided;
  if (state.partsDivided && !state.showName) HeaderPlacePair(c.partLabel, c.partChoice, top, left);

  c.used.visible = !(state.hasMethod && state.alwaysUsed);
  if (c.used.visible) {
    c.used.top = top;
    if (!state.showName) c.used.left = left;
  }
}
