// The Valuo market-data service on the loopback address for a trial of the running program:
// the account "taxaro" with the password "taxaro" finds three sample flats in the centre of
// Prague with their pictures. Writes the settings file that points the program at it:
//
//   taxaro_valuo_test_server <settings.ini> [seconds]
//   TAXARO_VALUO_SETTINGS=<settings.ini> ./run.sh
//
// It stops by itself after the given seconds (600 by default).
#include "tests/support/ValuoTestServer.h"

#include <QCoreApplication>
#include <QTimer>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: taxaro_valuo_test_server <settings.ini> [seconds]\n";
    return 2;
  }
  ValuoTestServer server;
  if (!server.Running()) {
    std::cerr << "the test server cannot start (openssl)\n";
    return 1;
  }
  server.SetOffers(valuoreply::SampleOffers(server));
  std::ofstream settings(argv[1]);
  settings << "[Valuo]\nServer=" << server.ServerUrl() << "\nCaFile=" << server.CaFile() << "\n";
  settings.close();
  std::cout << "serving at " << server.ServerUrl() << "; settings in " << argv[1] << std::endl;
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
  QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
  return application.exec();
}
