#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/wp/model/WPAttr.h"
#include "platform/wp/model/WPTextHeader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>

class TParagraph;
class TWPObject;
class TWPRichText;

// The work of the profile manager's template tools on a variant's text, without widgets.

// A shading button: the paragraph shading colour and the percentage it sets (-1 keeps the
// paragraph's own); MaxBanka also colours the paragraph's text.
struct TShadingButton {
  const char* Name;
  const char* Caption;
  TWPColor Colour;
  int Shading;
  std::optional<TWPColor> TextColour;
};

// The banks' buttons in their order, then "White", "Gray" and "Blue".
std::span<const TShadingButton> BankShadingButtons();
const TShadingButton& WhiteShadingButton();
const TShadingButton& GrayShadingButton();
const TShadingButton& BlueShadingButton();

// Gives the paragraph the button's shading (and text colour).
void ApplyShading(TWPRichText& text, TParagraph& paragraph, const TShadingButton& button);
// Replaces every paragraph shading of white at 100 per cent by none; the number replaced.
int ClearWhiteShading(TWPRichText& text);

// The object whose character starts the selection or follows the caret; null for none.
TWPObject* SelectedObject(TWPRichText& text);
// A picture placeholder's reference: its name without the 10 characters before it.
AnsiString PlaceholderReference(const TWPObject& object);
// Names the placeholder by 10 characters of the codes 33 to 125 and the reference.
void SetPlaceholderReference(TWPObject& object, const AnsiString& reference, std::mt19937& random);
// The placeholder's height and width in centimetres with two decimals.
AnsiString PlaceholderHeightText(const TWPObject& object);
AnsiString PlaceholderWidthText(const TWPObject& object);
// False, the object unchanged, unless both texts are numbers greater than 0.
bool SetPlaceholderSize(TWPObject& object, const AnsiString& height, const AnsiString& width);
// The empty picture of a placeholder ("Graphics/emptyimg.bmp" of the shipped data) at its
// natural size, tagged as a placeholder; null when the picture cannot be read.
std::unique_ptr<TWPObject> MakePlaceholderPicture();
AnsiString PlaceholderPictureFile();

// Inserts the page field "PAGE" or "NUMPAGES" at the caret in the attribute.
void InsertPageField(TWPRichText& text, const char* name, const TAttr& attr);

// The position of the first occurrence of the text from the position on, letter case aside;
// none when there is none.
std::optional<int> FindInRichText(const TWPRichText& text, const AnsiString& wanted, int from);
