#pragma once

#include <string>

// Where the parcel service and the map tiles are reached. They belong to the deployment: the
// tiles come from "maps/mapy.ini" among the shipped data (or the file TAXARO_MAPS_SETTINGS
// names for a trial against a test service), the parcel service's address from the services
// file, which the options change while the program runs.
struct TMapSettings {
  // The parcel service's SOAP address ("https://") that the file names, as a trial's file does;
  // empty: the services file's address at the time of each request.
  std::string ruianUrl;
  // A bundle of trusted authorities in place of the system's for the parcel service; empty:
  // the system's.
  std::string ruianCaFile;
  // The tile address templates and attributions of layer 0 (base map) and 1 (aerial photo).
  std::string tileTemplates[2];
  std::string attributions[2];
  // The same for the tile servers.
  std::string tilesCaFile;
};

// The settings of a file of that form (groups "[RUIAN]" with "Server" and "CaFile", "[Tiles]"
// with "Layer0", "Attribution0", "Layer1", "Attribution1" and "CaFile"); missing keys stay
// empty. A server or a tile template that is not an "https://" address is left out.
TMapSettings ReadMapSettings(const std::string& path);
// The trial's file when TAXARO_MAPS_SETTINGS names one, else the shipped "maps/mapy.ini"
// (beside the program, else in the source tree of a build).
TMapSettings LoadMapSettings();
