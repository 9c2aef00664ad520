#pragma once

// Where the controls of a method header go: the name on its own line when it is shown, then
// one row of method, variant, part and "used" controls, each placed after the one before.

struct HeaderPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  int Right() const { return left + width; }
};

struct HeaderControls {
  HeaderPlace nameLabel, nameEdit;
  HeaderPlace methodLabel, methodChoice;
  HeaderPlace variantLabel, variantChoice;
  HeaderPlace partLabel, partChoice;
  HeaderPlace used;
};

struct HeaderState {
  bool showName = true;
  bool hasMethod = false;
  int methodCount = 0;
  // The appraisal is divided into parts.
  bool partsDivided = false;
  // The method's descriptor always counts the method.
  bool alwaysUsed = false;
  // The variant selection has at least one choice.
  bool variantToChoose = false;
  // The width the longest variant caption needs in the selection; 0 keeps the designed width.
  int variantTextWidth = 0;
};

// The gap after a selection and after a label.
inline constexpr int kHeaderGapAfterChoice = 60;
inline constexpr int kHeaderGapAfterLabel = 10;
// The row's left edge when the name is hidden.
inline constexpr int kHeaderRowLeft = 8;
// The least gap between the variant selection and a "used" check that keeps its place.
inline constexpr int kHeaderGapBeforeUsed = 10;

// Places and shows or hides the controls, starting from their designed places.
void ArrangeHeaderRow(HeaderControls& controls, const HeaderState& state);
