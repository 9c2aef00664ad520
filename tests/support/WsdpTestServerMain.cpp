// The cadastre's remote-access service on the loopback address for a trial of the running
// program: every search finds one sample object, every report is ready and costs 50 CZK, and its
// download is a small PDF; the REST interface gives the sample unit a share of 1/4 to the key
// "zkusebniklic" (typed in the options as the REST key). Writes the settings file that points
// the program at it, and prints each request's line and the login it carries:
//
//   taxaro_wsdp_test_server <settings.ini> [seconds] [own-login]
//   TAXARO_WSDP_SETTINGS=<settings.ini> ./run.sh
//
// With "own-login" the file names no credential address, so that the searches go out with the
// appraiser's own login. It stops by itself after the given seconds (600 by default).
#include "tests/support/WsdpTestServer.h"

#include <QCoreApplication>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <string>

namespace {

using wsdpreply::Element;
using wsdpreply::Text;

void ServeSamples(WsdpTestServer& server) {
  server.SetCredentials("taxaro", "taxaro", "zkusebni:heslo");
  server.Answer("NajdiParceluRequest",
                wsdpreply::Search("NajdiParceluResponse", "ParcelaList",
                                  {Element("parcela", Text("vymera", "450") + Text("idParcely", "1001") +
                                                          Text("parcelaType", "PKN") + Text("katuzeKod", "600016") +
                                                          Text("kmenoveCislo", "45") + Text("poddeleniCisla", "2") +
                                                          Text("drupozKod", "13") + Text("zpuvypaKod", "12") +
                                                          Text("druhCislovaniPar", "1") + Text("lvId", "501") +
                                                          Element("stavba", Text("idStavby", "2001")))}));
  server.Answer("NajdiStavbuRequest",
                wsdpreply::Search("NajdiStavbuResponse", "StavbaList",
                                  {Element("stavba", Text("idStavby", "2001") + Text("stavbaTypKod", "1") +
                                                         Element("castObce", Text("kod", "400") +
                                                                                 Text("nazev", "Líšeň")) +
                                                         Text("cisloDomovni", "12") + Text("zpuVyKod", "7") +
                                                         Element("parcelaIdentifikacni", Text("idParcely", "1001")) +
                                                         Text("lvId", "501"))}));
  server.Answer("NajdiJednotkuRequest",
                wsdpreply::Search("NajdiJednotkuResponse", "JednotkaList",
                                  {Element("jednotka", Text("idJednotky", "3001") + Text("typJedKod", "3") +
                                                           Text("cislo", "5") + Text("zpuVyKod", "1") +
                                                           Element("stavba", Text("idStavby", "2001")) +
                                                           Text("lvId", "502"))}));
  server.Answer("NajdiPravoStavbyRequest",
                wsdpreply::Search("NajdiPravoStavbyResponse", "PravoStavbyList",
                                  {Element("pravoStavby", Text("idPravoStavby", "4001") +
                                                              Text("datumKoncePlatnosti", "2090-12-31") +
                                                              Element("parcely", Element("parcela", Text("idParcely", "1001"))) +
                                                              Text("lvId", "503"))}));
  server.Answer("NajdiOSRequest",
                wsdpreply::Search("NajdiOSResponse", "OSList",
                                  {Element("os", Text("idOS", "5001") + Text("jmeno", "Jan") + Text("prijmeni", "Novák") +
                                                     Text("ulice", "Dlouhá") + Text("cisloDomovni", "12") +
                                                     Text("obecNazev", "Brno") + Text("psc", "62800") +
                                                     Text("vlastnikTyp", "OFO") + Text("rcZkracene", "700101"))}));
  server.SetRestApiKey("zkusebniklic");
  server.AnswerUnit("3001", R"({"data":{"id":3001,"podilNaSpolecnychCastechDomu":{"citatel":1,"jmenovatel":4}}})");
  const std::string report = Text("id", "R-1") + Text("format", "pdf") + Text("stav", "zpracován") +
                             Text("cena", "50") + Text("souborSestavy", "JVBERi0xLjQKJSVFT0YK");
  for (const char* request : {"GenerujLVZjednoduseneRequest", "GenerujVystupZeSbirkyListinRequest",
                              "SeznamSestavRequest", "VratSestavuRequest"})
    server.Answer(request, wsdpreply::Report({report}));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: taxaro_wsdp_test_server <settings.ini> [seconds]\n";
    return 2;
  }
  WsdpTestServer server;
  if (!server.Running()) {
    std::cerr << "the test server cannot start (openssl)\n";
    return 1;
  }
  ServeSamples(server);
  std::ofstream settings(argv[1]);
  const bool ownLogin = argc > 3 && std::string(argv[3]) == "own-login";
  settings << "[WSDP]\nServer=" << server.ServerUrl()
           << "\nCredentials=" << (ownLogin ? std::string() : server.CredentialsUrl())
           << "\nRestApi=" << server.ServerUrl()
           << "\nCaFile=" << server.CaFile() << "\n";
  settings.close();
  std::cout << "serving at " << server.ServerUrl() << "; settings in " << argv[1] << std::endl;
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
  QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
  QTimer report;
  std::size_t reported = 0;
  QObject::connect(&report, &QTimer::timeout, [&] {
    const auto requests = server.Requests();
    for (; reported < requests.size(); ++reported) {
      const std::string& body = requests[reported].body;
      const std::size_t user = body.find("Username>");
      const std::size_t end = user == std::string::npos ? user : body.find('<', user);
      std::cout << requests[reported].line
                << (end == std::string::npos ? std::string() : " login " + body.substr(user + 9, end - user - 9))
                << std::endl;
    }
  });
  report.start(500);
  return application.exec();
}
