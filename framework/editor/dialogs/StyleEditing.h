#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

class TParagraph;
class TTextHeader;
class TWPDocument;
class TWPParStyle;
class TWPRichText;
class TWPStyleCollection;

// The name of a new style: "Styl" and the first number 1, 2, 3, ... not yet taken.
AnsiString NewStyleName(const TWPStyleCollection& styles);

// The names of the styles the text's paragraphs use that the collection holds, each once,
// sorted by the byte values of their characters.
std::vector<AnsiString> UsedStyleNames(const TWPDocument& document, const TWPStyleCollection& styles);

// Deletes a style; the styles based on it take its own base. False when there is none.
bool DeleteStyle(TWPStyleCollection& styles, const AnsiString& name);

// Makes the target hold exactly the working copy's styles: styles the copy no longer has
// go, the others take the copy's name, kind, base, next style and formatting.
void WriteStylesBack(const TWPStyleCollection& working, TWPStyleCollection& target);

// The based-on choice of the style properties: an empty name clears the base; another style
// gives the edited style all its formatting, its name as base and no next style. False when
// the chosen style is missing.
bool SetBasedOn(const TWPStyleCollection& styles, TWPParStyle& edited, const AnsiString& baseName);

// The kind a style takes when the properties are confirmed: a new one is a system style in
// system mode, else a user style; a changed one becomes a system style in system mode, else
// a changed system style becomes modified and any other kind stays.
int KindAfterEdit(bool isNew, bool systemMode, int kind);

// Confirms the style properties: the edited style takes the trimmed name and next style and
// its kind, and is written to the target (a new style over the target's style of that name,
// a changed one over its source).
void ConfirmStyle(TWPParStyle& edited, TWPParStyle* source, TWPStyleCollection& target, bool systemMode,
                  const AnsiString& name, const AnsiString& nextName);

// Gives a paragraph and all its characters the style's formatting.
void AssignAttrFromStyle(const TWPParStyle& style, TParagraph& paragraph, TTextHeader& header);

// Brings a text's style sheet up to the collection's styles of the same names; when the
// collection overwrites attributes, the paragraphs that use those styles take them too.
void SyncStylesWithGlobalStyCol(TWPRichText& text, const TWPStyleCollection& styles);
