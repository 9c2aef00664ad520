#pragma once

class TParagraph;
class TWPRichText;

// The texts the format dialogs show in their previews, built in the preview's own text.

// Gives the preview the dialogs' preview font (Arial 9) in the colour (0x00RRGGBB) as its
// typing attribute.
void SetPreviewFont(TWPRichText& preview, unsigned color);

// The document's current page: its paragraphs from the caret's on, as far as a page holds,
// or three sample paragraphs when that text has fewer than two characters.
void CopyActivePage(TWPRichText& preview, const TWPRichText& document);

// A paragraph of the document (at most 300 characters of it, with its formatting) between two
// sample paragraphs, or sample text in a distinct colour for a paragraph of fewer than two
// characters; answers the middle paragraph.
TParagraph* CopyActivePar(TWPRichText& preview, const TWPRichText& document, const TParagraph& source);

// Three sample paragraphs, the middle one in a distinct colour; answers the middle one.
TParagraph* BuildStyleSample(TWPRichText& sample);
