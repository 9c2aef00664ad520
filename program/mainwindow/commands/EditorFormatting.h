#pragma once

#include <array>
#include <cstdint>

// The five three-state arguments of a table cell border change, in the order left, top,
// right, bottom and the lines between the chosen cells: 0 leaves the line as it is, 1 draws it,
// 2 removes it.
using CellBorderArguments = std::array<std::uint8_t, 5>;

// What the zoom box and the colour and border buttons of the main window do to the attached
// rich-text editor. Colours are the rich-text kit's colour numbers 0 to 14.
class TEditorFormatting {
 public:
  virtual ~TEditorFormatting() = default;

  virtual void SetZoom(int percent) = 0;
  // Applied to the selection, or without one to the text typed next.
  virtual void SetTextColour(int number) = 0;
  virtual void SetHighlightColour(int number) = 0;
  // Applied to the paragraphs of the selection.
  virtual void SetParagraphColour(int number) = 0;
  // Applied to the chosen cells of a table; outside a table nothing happens.
  virtual void SetCellBorders(const CellBorderArguments& arguments) = 0;
};
