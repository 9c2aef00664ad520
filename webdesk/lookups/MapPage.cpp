/*
 * Writes the HTML page for one marked map point as a list of lines, which the form joins and shows
 * in its browser, and exports the call that gives a block back to the library's heap. The site
 * addresses come from OutsideSiteRoot: the map service supplies the page's base, the map API
 * supplies the loader script's host.
 */
#include "webdesk/lookups/MapPage.h"

#include "platform/webdesk/WebDeskRecords.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"

#include <QUrl>

extern "C" {
webdesk_abi::FreeMapyCz FreeMapyCz;
}

namespace {

QString SiteRoot(OutsideSite site) { return QString::fromStdString(OutsideSiteRoot(site)); }

}  // namespace

QString MapPageBase() { return SiteRoot(OutsideSite::MapService) + QLatin1Char('/'); }

QString MapServiceHome() { return SiteRoot(OutsideSite::MapService) + QLatin1Char('/'); }

// Mind the order of the whole-number arguments: y comes before x here, while the script line gets
// x first. Swapped arguments still compile and move the marker elsewhere.
QStringList BuildMapPage(int width, int height, int y, int x, int zoom, bool orthophoto) {
  const QUrl api(SiteRoot(OutsideSite::MapApi));
  // QUrl::port() answers -1 when the address names no port, so a root with port 8080 gives
  // "host:8080" and one without gives "host".
  const QString apiHost = api.port() > 0 ? QStringLiteral("%1:%2").arg(api.host()).arg(api.port()) : api.host();
  return {
      QStringLiteral("<!doctype html>"),
      QStringLiteral("<html>"),
      QStringLiteral("<base href=\"%1\" />").arg(MapPageBase().toHtmlEscaped()),
      QStringLiteral("<head>"),
      QStringLiteral("<script src=\"//%1/loader.js\"></script>").arg(apiHost.toHtmlEscaped()),
      QStringLiteral("<script>Loader.load()</script>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
      QStringLiteral("<div id=\"mapa\" style=\"position: absolute; left:0px; top:0px; width:%1px; height:%2px;\"></div>")
          .arg(width)
          .arg(height),
      QStringLiteral("<script type=\"text/javascript\">"),
      QStringLiteral("var stred = SMap.Coords.fromJTSK(%1, %2);").arg(x).arg(y),
      QStringLiteral("var mapa = new SMap(JAK.gel(\"mapa\"), stred, %1);").arg(zoom),
      orthophoto ? QStringLiteral("mapa.addDefaultLayer(SMap.DEF_OPHOTO).enable();")
                 : QStringLiteral("mapa.addDefaultLayer(SMap.DEF_BASE).enable();"),
      QStringLiteral("var layer = new SMap.Layer.Marker();"),
      QStringLiteral("mapa.addLayer(layer);"),
      QStringLiteral("layer.enable();"),
      QStringLiteral("var options = {};"),
      QStringLiteral("var marker = new SMap.Marker(stred, \"myMarker\", options);"),
      QStringLiteral("layer.addMarker(marker);"),
      QStringLiteral("</script>"),
      QStringLiteral("</body>"),
      QStringLiteral("</html>"),
  };
}

// The answer is 0 whatever pointer comes in.
std::int32_t FreeMapyCz(void* data) {
  WebDeskRelease(data);
  return 0;
}
