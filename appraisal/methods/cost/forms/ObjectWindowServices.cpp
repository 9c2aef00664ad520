/*
 * Opens the window of an object: parks the object as pending, since the window's constructor takes
 * it from there, then lets the installed callback place the window or, with none, shows it
 * maximized.
 */
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"

#include "appraisal/methods/cost/forms/Objekt.h"
#include "appraisal/review/model/PendingValuation.h"

#include <utility>

namespace {

ObjectWindowServices& ObjectServices() {
  static ObjectWindowServices services;
  return services;
}

}  // namespace

void SetObjectWindowServices(ObjectWindowServices services) { ObjectServices() = std::move(services); }

const ObjectWindowServices& GetObjectWindowServices() { return ObjectServices(); }

TFObjekt* OpenObjectWindow(TKXObject* object, TKXMethod* method, std::function<void()> refreshOverviewLine) {
  TFObjekt::SetPendingObject(object);
  SetPendingMethod(method);
  auto* window = new TFObjekt;
  // Handed over after construction; the window keeps it and runs it at the end of FormClose.
  window->RefreshOverviewLine = std::move(refreshOverviewLine);
  if (ObjectServices().place)
    ObjectServices().place(window);
  else
    window->showMaximized();
  return window;
}
