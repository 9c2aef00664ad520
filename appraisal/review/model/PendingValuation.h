#pragma once

class TKXMethod;
class TKXObject;

// The object that the next object window takes over and the method that the next method
// header takes over, set by the code that opens the window or builds the header. Each is
// taken once: taking it clears it, so that no later window finds an object that was meant for
// an earlier one.
void SetPendingObject(TKXObject* object);
TKXObject* TakePendingObject();
void SetPendingMethod(TKXMethod* method);
TKXMethod* TakePendingMethod();
