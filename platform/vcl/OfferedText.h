#pragma once

#include <memory>

class QMimeData;

// What a text box can take of a paste or a drop, read once: the text, HTML, Qt rich-text and
// Markdown formats that the data offers, in its order. Null when there is no data or it offers
// none of them: a clipboard that nothing was copied to since the log-in, or whose program that
// copied has ended, offers no format at all; a picture or a record of the program's lists
// offers no text. A text box inserts the copy, which stays as it was read even when the
// program that offered the data ends meanwhile.
std::unique_ptr<QMimeData> OfferedText(const QMimeData* offered);
