// The building society's e-filing service on the loopback address for a trial of the running
// program: it takes every entry and document and closes each entry as registered.
//
//   taxaro_epodatelna_test_server [seconds]
//
// It prints the address to enter as "Adresa webové služby ePodatelny:" and the certificate of
// the authority that signed its own, which the system must trust as it trusts the service's, and
// stops by itself after the given seconds (600 by default).
#include <QCoreApplication>
#include <QTimer>

#include <iostream>

#include "tests/support/EPodatelnaReplies.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  LocalHttpsServer server;
  if (!server.Running()) {
    std::cerr << "the test server cannot start (openssl)\n";
    return 1;
  }
  server.SetHandler([](const LocalHttpsServer::Request& request) {
    const std::string action = epodatelnareply::Action(request);
    std::cout << "request " << action << ", " << request.body.size() << " bytes" << std::endl;
    return epodatelnareply::Accepting(action, "REGISTERED", {});
  });
  std::cout << "serving at " << server.Url("/ePodatelna") << "\nauthority " << server.CaFile() << std::endl;
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
  return application.exec();
}
