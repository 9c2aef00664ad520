#pragma once

#include <functional>

class TFObjekt;
class TKXMethod;
class TKXObject;
class TKXStringEdit;

// What the program's main window does for the object windows: it places a new window in its
// work space, values the object of the active window ("Ocenit objekt") and shows its calendar
// aimed at a date edit, the chosen date going into the edit. Until it installs them, a window
// shows on its own, valuing does nothing and no calendar shows.
struct ObjectWindowServices {
  std::function<void(TFObjekt* window)> place;
  std::function<void()> valuate;
  std::function<void(TKXStringEdit* target)> showCalendar;
};

void SetObjectWindowServices(ObjectWindowServices services);
const ObjectWindowServices& GetObjectWindowServices();

// Opens the window of the object, its header showing the method (the object's first method
// when none is given); the overview line's refresh, when given, runs as the window closes.
TFObjekt* OpenObjectWindow(TKXObject* object, TKXMethod* method, std::function<void()> refreshOverviewLine = {});
