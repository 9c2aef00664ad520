#pragma once

#include <cstdint>

class TKXDataObject;

// The rules of the equipment editor over the catalogue's items ("DC_EDITOR_ITEM"): which
// category a tab shows, under which element node and with which state image an item stands,
// which items the appraiser may change, and the standards ("Stav") of an item's lines.

inline constexpr int kEditorTabCount = 6;

// The category code of a tab: 0, 1, 2, 3, 4, 9.
std::uint8_t EditorTabCategory(int tab);

// The state image of an item by its "Typ": 7 the maker's, 6 a user's, 8 a remembered one.
inline constexpr int kEditorMakerImage = 7;
inline constexpr int kEditorUserImage = 6;
inline constexpr int kEditorRememberedImage = 8;
int EditorItemImage(std::uint8_t type);

// The element node (0-based) of an item's "Konstrukce": element 0 counts as 1, an element
// beyond the category's as its last.
int EditorElementNode(std::uint8_t element, int elementCount);

// A maker's item changes only in the maker's editing mode.
bool EditorItemChangeable(TKXDataObject* item, bool makerMode);

// Makes a remembered item a user's item; false for any other item.
bool KeepRememberedItem(TKXDataObject* item);

// The standards of the buttons "P", "S", "N", "C" and of the sheet's columns 1 to 4.
inline constexpr std::uint8_t kEditorStandards[4] = {1, 2, 4, 8};

// Every line of the item's "Subitems" takes the standard (1, 2, 4 or 8): its "Stav" and the
// one matching flag of "P", "S", "N", "C".
void SetEditorStandard(TKXDataObject* item, std::uint8_t standard);

// A flag of a line changed in the sheet (column 1 to 4): a set flag clears the other three and
// sets the line's "Stav"; a cleared one leaves "Stav" 0. The item's "Datum" becomes now.
void EditorFlagChanged(TKXDataObject* item, std::uint16_t line, int column);

// The column (1 to 4) whose flag matches the line's "Stav"; 0 for none.
int EditorStandardColumn(TKXDataObject* item, std::uint16_t line);

// "Datum" as the catalogue stores it: now, in whole seconds since 1970.
void StampEditorItem(TKXDataObject* item);

// The messages of the editor (code page 1250).
extern const char* const kEditorNoItemToEdit;
extern const char* const kEditorNoItemToDelete;
extern const char* const kEditorNoItemToKeep;
extern const char* const kEditorMakerItemNotEditable;
extern const char* const kEditorMakerItemNotDeletable;
extern const char* const kEditorItemAlreadyKept;
extern const char* const kEditorCaption;
