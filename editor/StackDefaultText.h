#pragma once

#include <cstdint>

class TKXRichText;

// Replaces the editor's item with the text stack's default text of the context (the source
// the main window installs for the section frames), read from its start; a context without
// one leaves it as it was. Editors call it for a text that was never edited, before they show
// their item.
void TakeStackDefaultText(TKXRichText& text, std::uint16_t context);
