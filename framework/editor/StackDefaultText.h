#pragma once

#include <cstdint>
#include <functional>

class TKXRichText;
class TStream;

// The text stack's default text of a context (the RTF stream of the stack's default snippet,
// or null when the context has none), through which a text that was never edited starts. The
// program installs the source at start-up; without one the texts stay as they are. Setting
// returns the source it replaces.
using TStackDefaultTextSource = std::function<TStream*(std::uint16_t context)>;
TStackDefaultTextSource SetStackDefaultTexts(TStackDefaultTextSource source);
TStream* StackDefaultText(std::uint16_t context);

// Replaces the editor's item with the default text of the context, read from its start; a
// context without one leaves it as it was. Editors call it for a text that was never edited,
// before they show their item.
void TakeStackDefaultText(TKXRichText& text, std::uint16_t context);
