#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// The drag that a library control started in this program: its source control. Drops look
// only at it and never at the bytes that come with a drag, so a drag from another program
// carries nothing a list reads.
class TKXDragControlObject {
 public:
  explicit TKXDragControlObject(QWidget* control);
  ~TKXDragControlObject();
  TKXDragControlObject(const TKXDragControlObject&) = delete;
  TKXDragControlObject& operator=(const TKXDragControlObject&) = delete;

  // The drag under way, or null.
  static TKXDragControlObject* Current();
  // The source control of the drag under way, when it is of that kind.
  template <class T>
  static T* CurrentSource() {
    const TKXDragControlObject* drag = Current();
    return drag ? qobject_cast<T*>(drag->Control.data()) : nullptr;
  }

  // Runs the drag until it is dropped or given up.
  static void Execute(QWidget* control, Qt::DropActions actions);

  // What carries a drag once it started: the platform's drag by default; tests install one
  // that drops where they like (null restores the platform's).
  using Runner = std::function<void(QWidget* control, Qt::DropActions actions)>;
  static void SetRunner(Runner runner);

  QPointer<QWidget> Control;
};

// The format a library drag announces; it holds no data.
inline constexpr const char* kLibraryDragFormat = "application/x-taxaro-control-drag";
