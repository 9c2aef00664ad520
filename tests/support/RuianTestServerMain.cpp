// The parcel service and the map tiles on the loopback address for a trial of the running
// program: the parcel 2155713101 (st. 123/4 in the area 727181, Dlouhá 12, 110 00) with its
// neighbour 2155714101, and tiles of one colour each. Writes the settings file that points the
// program at it:
//
//   taxaro_ruian_test_server <settings.ini> [seconds]
//   TAXARO_MAPS_SETTINGS=<settings.ini> ./run.sh
//
// It stops by itself after the given seconds (600 by default).
#include "tests/support/RuianTestServer.h"

#include <QGuiApplication>
#include <QTimer>

#include <fstream>
#include <iostream>

namespace {

void ServeSamples(RuianTestServer& server) {
  RuianTestParcel parcel;
  parcel.id = "2155713101";
  parcel.ku = 727181;
  parcel.kmen = 123;
  parcel.poddeleni = 4;
  parcel.x = "1043000.12";
  parcel.y = "743000.34";
  parcel.addressCode = "21907145";
  parcel.street = "Dlouhá";
  parcel.houseNumber = "12";
  parcel.postcode = "11000";
  parcel.rings = {{{743010, 1042990}, {742990, 1042990}, {742990, 1043010}, {743010, 1043010}}};
  server.AddParcel(parcel);
  RuianTestParcel neighbour;
  neighbour.id = "2155714101";
  neighbour.ku = 727181;
  neighbour.kmen = 125;
  neighbour.druhCislovani = 1;
  neighbour.x = "1043000.00";
  neighbour.y = "742975.00";
  neighbour.rings = {{{742990, 1042990}, {742960, 1042990}, {742960, 1043010}, {742990, 1043010}}};
  server.AddParcel(neighbour);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: taxaro_ruian_test_server <settings.ini> [seconds]\n";
    return 2;
  }
  RuianTestServer server;
  if (!server.Running()) {
    std::cerr << "the test server cannot start (openssl)\n";
    return 1;
  }
  ServeSamples(server);
  std::ofstream settings(argv[1]);
  settings << server.SettingsText();
  settings.close();
  std::cout << "serving at " << server.ServiceUrl() << "; settings in " << argv[1] << std::endl;
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
  QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
  return application.exec();
}
