#pragma once

#include <QUrl>

class TKXDataObject;

// The public cadastre viewer's page of a verified parcel: a fixed https host, the page
// "ZobrazObjekt.aspx" and the parcel's cadastre "Id" as the query value, percent-encoded, so
// that no stored text can change where the browser goes.
QUrl CadastreViewerUrl(TKXDataObject& parcel);
