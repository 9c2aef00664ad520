#pragma once

class QTextDocument;

namespace wp {

// Moves onto the next page what the laid-out view must not split across pages: a paragraph
// that keeps together, a run of paragraphs that keep with the next one together with the
// first line of what follows them, and a table row that keeps together. What is taller than
// a page, or stands at a page's top already, stays and splits where it must. The view's page
// size must be set; breaks are added to the view's own formats.
void KeepTogetherAcrossPages(QTextDocument& view);

}  // namespace wp
