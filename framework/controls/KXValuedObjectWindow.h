#pragma once

class TKXMethod;

// What the object report needs of the window of a valued object: the valuation method it
// shows. The object window implements it; the report of the active window's object is made
// only when the active window does.
class TKXValuedObjectWindow {
 public:
  virtual ~TKXValuedObjectWindow() = default;
  virtual TKXMethod* GetMethod() const = 0;
};
