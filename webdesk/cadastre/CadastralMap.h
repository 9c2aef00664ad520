#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TCadastreBrowser;

// The cadastral map of a parcel or a title deed from the map server of the cadastre viewing
// application, stored by the user as a picture in the Downloads folder.

// The map server's query of the parcel and of the title deed, followed by the identifier.
inline constexpr char kKnParcelMapQuery[] = "/marushka/default.aspx?themeid=3&&MarQueryId=2EDA9E08&MarQParam0=";
inline constexpr char kKnTitleDeedMapQuery[] = "/marushka/default.aspx?themeid=3&&MarQueryId=D6B992BE&MarQParam0=";

// The map's address: the server, the query and the identifier, percent-encoded so that it
// stays one parameter.
QString KnMapAddress(const QString& identifier, bool titleDeedMap);

// Opens the map, readies its print view and waits until the user stores the picture or stops:
// 0 stored (the picture's bytes and its file's path set); -1 stopped; -2 the map page did not
// load; -10 a page script failed; -20 the page or its print view did not get ready in time.
std::int32_t ShowKnMap(TCadastreBrowser& browser, const QString& identifier, bool extraLayer, bool titleDeedMap,
                       AnsiString& picture, QString& path);

// The names the page may give the map picture, in the order they are removed.
QStringList KnMapFileNames();

// The script that makes the page download the map picture and answers the file's name.
extern const QString kKnMapDownloadScript;
