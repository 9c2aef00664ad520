#pragma once

#include "services/maps/forms/MapyCZForm.h"

class QWidget;
class TKXDataObject;

// Installs the parcel map ("Mapa parcel") and the property location over the program's parcel
// service (DataModuleRUIAN), for the identification pages (ParcelMapServices). The windows get
// the parent the function gives them.
void InstallProgramParcelMapServices(std::function<QWidget*()> parent);

// "Mapa oblasti" on the request and the title-deed data, shown modally when the parcel's
// position and its maps could be made; otherwise the user is told why and nothing is handed over.
void OpenAreaMapForm(TKXDataObject& request, TKXDataObject* deeds, const TAreaMapsReceiver& receiver,
                     QWidget* parent);
