#pragma once

#include <functional>

class TFObjekt;
class TKXMethod;
class TKXObject;

// What the program's main window does for the object windows: it places a new window in its
// work space, and values the object of the active window ("Ocenit objekt"). Until it installs
// them, a window shows on its own and valuing does nothing.
struct ObjectWindowServices {
  std::function<void(TFObjekt* window)> place;
  std::function<void()> valuate;
};

void SetObjectWindowServices(ObjectWindowServices services);
const ObjectWindowServices& GetObjectWindowServices();

// Opens the window of the object, its header showing the method (the object's first method
// when none is given); the overview line's refresh, when given, runs as the window closes.
TFObjekt* OpenObjectWindow(TKXObject* object, TKXMethod* method, std::function<void()> refreshOverviewLine = {});
