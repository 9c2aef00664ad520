/*
 * Connects the cadastre services to the program; the deed output is passed as a function returning
 * the current module.
 */
#include "cadastre/Katastr.h"
#include "cadastre/KatastrServices.h"
#include "identification/listing/DeedOutputService.h"

namespace {

TDeedOutputService* KatastrDeedOutput() { return FKatastr(); }

}  // namespace

void InstallKatastrServices() {
  static TKatastrServices services;
  InstallCadastreServices(&services);
  InstallDeedOutputService(KatastrDeedOutput);
}
