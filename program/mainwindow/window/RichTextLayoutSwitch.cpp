/*
 * Forwards layout and field-view calls to the editor; field mode 0 becomes vmNames, any other
 * number vmValues.
 */
#include "RichTextLayoutSwitch.h"

#include "framework/editor/KXRichText.h"

void TRichTextLayoutSwitch::SetLayoutMode(TWPLayoutMode mode) { richText_.SetLayoutMode(mode); }

int TRichTextLayoutSwitch::FieldViewMode() const { return richText_.FieldViewMode(); }

void TRichTextLayoutSwitch::SetFieldViewMode(int mode) { richText_.SetFieldViewMode(mode == 0 ? vmNames : vmValues); }
