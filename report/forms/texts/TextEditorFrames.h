#pragma once

#include <cstdint>
#include <optional>

class QWidget;
class TFTextEditorFrame;
class TForm;
class TWinControl;

// Makes a chapter editor owned by owner and placed in parent, bound to the rich-text item at
// the data path and, when given, to the text-stack context; its text and default text load
// once the frame has data (at once when the owner has some).
TFTextEditorFrame* MakeTextEditorFrame(QWidget* owner, QWidget* parent, const char* dataPath,
                                       std::optional<std::uint16_t> context);

// The appraisal pages "Metody ocenění" (item "Metody oceneni", context 910) and "Analýza trhu"
// ("Analyza trhu", context 911), as page frame routines of the appraisal window.
TWinControl* CreateMethodsTextFrame(TForm* window, TWinControl* parent);
TWinControl* CreateMarketAnalysisTextFrame(TForm* window, TWinControl* parent);
// A text page of an attachment: the item "Text", the context as the control has it.
TFTextEditorFrame* CreatePlainTextFrame(QWidget* owner, QWidget* parent);

// Makes the chapter editor the frame that every section frame embeds for a free text.
void InstallChapterEditorFrames();
