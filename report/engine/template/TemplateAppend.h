#pragma once

class TParagraph;
class TWPRichText;
class TWPTextAssembly;

// Appends the whole body of a loaded template to the end of the template editor, with its
// fonts, colours, tab stops, styles, tables, pictures and fields carried over to the editor's
// own tables; an empty last paragraph of the editor takes the template's first one. The
// template's own footnotes are left out: every footnote of the editor is a command marker.
// Returns the editor's first paragraph of the template.
TParagraph* AppendTemplateText(TWPTextAssembly& editorAssembly, TWPRichText& editor, const TWPRichText& loaded);
