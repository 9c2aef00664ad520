#pragma once

#include <cstdint>
#include <functional>

class QWidget;
class TKXRichText;

// The chapter editor frame that section frames embed for a free text: made with its owner,
// placed in the parent, bound to the rich-text item at the data path and giving the text-stack
// context, so that a text never edited starts with the context's default text (none for
// context 0). The program installs the full frame at start-up; until then, and after an empty
// maker is installed, a plain rich-text control stands in for it. Installing returns the maker
// it replaces.
using TChapterEditorMaker =
    std::function<QWidget*(QWidget* owner, QWidget* parent, const char* dataPath, std::uint16_t context)>;
TChapterEditorMaker InstallChapterEditorMaker(TChapterEditorMaker maker);
QWidget* MakeChapterEditor(QWidget* owner, QWidget* parent, const char* dataPath, std::uint16_t context);

// The rich-text control of a made chapter editor; null for null.
TKXRichText* ChapterEditorText(QWidget* editor);
