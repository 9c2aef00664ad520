#pragma once

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the bar says while a transfer waits for another client's replace of its file: until when
// at the longest (`until`, seconds since 1970-01-01 UTC), in local time, with the date where that
// is not the day of `now`: a time of day alone would read as today's however far off the end is.
QString FileRelayWaitText(int64_t until, const QDateTime& now);

// What the bar says once a transfer has waited on the server for two seconds or longer: what for
// (`step`, a FileRelayStep), for how many seconds since `since`, and until when at the longest,
// told as FileRelayWaitText tells it; empty for a shorter wait and for none.
QString FileRelayStepText(int32_t step, int64_t since, int64_t until, const QDateTime& now);

// `text` broken into the lines it takes in `font` where a line holds at most `width` pixels:
// between words, and within a word only where the word alone is wider. Nothing is left out.
QStringList FileRelayWrappedLines(const QString& text, const QFont& font, int width);
