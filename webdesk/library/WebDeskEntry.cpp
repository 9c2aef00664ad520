#include "webdesk/cadastre/forms/CadastreForms.h"
#include "webdesk/forms/WebDeskDialogs.h"
#include "webdesk/listings/forms/ListingReaders.h"

// The library's entry when the loader maps it: it creates no form and calls nothing of the
// user interface, it only points the library's own message boxes and file dialog at Qt and
// lets the cadastre steps make the cadastre form when they first need it, and puts the portal
// readers behind the listing forms' read buttons.
__attribute__((constructor)) static void StartWebDeskLibrary() {
  InstallWebDeskDialogs();
  InstallCadastreForms();
  InstallListingReaders();
}
