/*
 * Connects the cadastre verifiers and the deed output to the program; the services object is
 * static because its address is handed out.
 */
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "appraisal/identification/listing/DeedOutputService.h"

namespace {

TDeedOutputService* KatastrDeedOutput() { return FKatastr(); }

}  // namespace

void InstallKatastrServices() {
  static TKatastrServices services;
  InstallCadastreServices(&services);
  InstallDeedOutputService(KatastrDeedOutput);
}
