#pragma once

class QTextDocument;
class TWPDocument;

// The on-screen view of a text: the body as a QTextDocument for the editor and for laying out
// pages, and the edited view back into the model.
//
// Every character of the model becomes one character of the view and every paragraph one
// block, so positions outside tables are the same in both: hidden characters stay in the view
// (shown greyed while hidden text is shown, else drawn with no width), a field's end mark is a
// zero-width space, the start of a field other than a merge field a zero-width joiner and an object the object-replacement character of its picture. Tables
// become QTextTables (a table adds the positions of its frame to the view).
namespace wp {

// The QTextFormat property that marks a view character with the model's attribute bits,
// and the one that holds the model character's ObjRef.
inline constexpr int kStyleProperty = 0x100100;
inline constexpr int kObjRefProperty = 0x100101;
// The block property with the paragraph's tag.
inline constexpr int kTagProperty = 0x100102;
// The block property with the paragraph's style number.
inline constexpr int kParStyleProperty = 0x100103;
// The block properties that keep a paragraph on one page, with the next one, and a table
// row whole on one page; set only when true.
inline constexpr int kKeepProperty = 0x100104;
inline constexpr int kKeepNextProperty = 0x100105;
inline constexpr int kKeepRowProperty = 0x100106;

// Whether the view's lines keep the glyphs their layout shaped. Qt drops them after the
// layout and shapes the text again for every drawing, which suits an edited view; a view that
// is laid out once and drawn page by page keeps them and is drawn without shaping anew.
enum class TShapedGlyphs { Dropped, Kept };

void ToQTextDocument(const TWPDocument& document, QTextDocument& view, bool showHidden,
                     TShapedGlyphs glyphs = TShapedGlyphs::Dropped);
// Shows the document in a view whose text is being edited, in place of what it shows, as one
// step of the view's undo history: one undo brings back the text shown before.
void ReplaceQTextDocument(const TWPDocument& document, QTextDocument& view, bool showHidden);
// Replaces the model's body by the view's text; the model's style sheet, page setup, headers,
// footers and tables stay. A paragraph or character the view made of this document keeps
// every attribute the view did not change (borders, page breaks, cell edges, numbers of
// fonts and colours); what the view changed, and what it made up itself, comes from the view,
// with new fonts, colours and tab stops added to the model's tables. The block the view keeps
// beside a table, where the model has no paragraph, is left out while it stays empty.
void FromQTextDocument(const QTextDocument& view, TWPDocument& document);

}  // namespace wp
