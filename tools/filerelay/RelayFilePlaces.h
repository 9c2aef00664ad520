#pragma once

#include <QString>

// Where a failed transfer left the earlier and the new file on the server, as its description
// ("code: text") says it, in Czech sentences for the window: each file's one name, or every name
// it may have where the server did not answer a step and may yet carry it out; the earlier file
// back under its name; earlier copies a replace left aside beside a name nothing holds; another
// transfer's file under the name, and that another transfer's replace may since have set a file
// under the name aside. Empty when the description says none of it.
QString RelayFilePlaces(const QString& description);

// The names in quotes in a text of the control as „…“, each with the date the control gives it
// ("dated …", ahead of the clock, or not told) in Czech words; the rest of the text as it is.
QString RelayNamesInCzech(const QString& text);
