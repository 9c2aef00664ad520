#include "cadastre/KatastrServices.h"

void InstallKatastrServices() {
  static TKatastrServices services;
  InstallCadastreServices(&services);
}
