#pragma once

#include <QString>
#include <QStringList>

// The page that shows the public map service's map around an S-JTSK point with a marker, for
// the map capture of the lookup window.

// The 22 lines of the page: a view of width × height pixels, the point x, y (x first, as the
// map interface's conversion takes them), the zoom level, and the aerial layer or the base map.
QStringList BuildMapPage(int width, int height, int y, int x, int zoom, bool orthophoto);

// The page's base: the map service's https origin, which resolves its protocol-relative
// addresses with the secure scheme.
QString MapPageBase();
// The map service's home page, opened before the built page is shown.
QString MapServiceHome();
