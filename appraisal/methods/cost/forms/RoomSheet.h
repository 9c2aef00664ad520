#pragma once

#include <cstdint>
#include <functional>
#include <span>

class QWidget;
class TKXDoubleEdit;
class TKXLabel;
class TKXPopupMenu;
class TKXSheet;

// What the rooms frame and the units frame share: the room sheet bound to "Jednotky" with its
// eight columns, the name menu and the small captions and total edits around it.
namespace roomsheet {

enum Column : int { colType, colName, colNameButton, colArea, colAreaValue, colLowPart, colCoefficient, colCounted };

inline constexpr int kTypeColumnWidth = 320;
inline constexpr int kCaptionHeight = 18;
inline constexpr int kEditHeight = 22;

TKXSheet* MakeRoomSheet(QWidget* parent, int typeWidth, double countedMaximum);
// Shows the type texts again from the choice table of a new mode.
void ReloadTypeTexts(TKXSheet& sheet);
// Fills the menu with the names, each choice handing its caption on.
void FillNameMenu(TKXPopupMenu& menu, std::span<const char* const> names, std::function<void(const char*)> chosen);
// Pops the menu up at the left edge of the name-button column and the top of the line.
void PopUpNameMenu(TKXPopupMenu& menu, TKXSheet& sheet, int row);
TKXLabel* Caption(QWidget* parent, const char* text, int left, int top, int width);
TKXDoubleEdit* TotalEdit(QWidget* parent, const char* name, const char* reference, int left, int top);

}  // namespace roomsheet
