#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class QLabel;
class TWPParStyle;
class TWPStyleCollection;

// The description of a style the styles dialogs show, with or without what it has beyond its
// base style. The rich-text editor gives its own; until it does, the font, the font styles
// and the indents and spacing are named.
using TStyleDescriptionHook =
    std::function<AnsiString(const TWPParStyle* style, const TWPStyleCollection* styles, bool withBase)>;
void SetStyleDescriptionHook(TStyleDescriptionHook hook);
AnsiString GetStyleDescription(const TWPParStyle* style, const TWPStyleCollection* styles, bool withBase);

// The label shows the style's font name in that font, its size, colour and font styles.
void StyleFontPreviewToLabel(const TWPParStyle* style, QLabel* label);
