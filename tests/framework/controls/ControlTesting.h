/*
 * Supplies simple controls with readable inner state for tests of the library's controls. A bound
 * control reads its owner's data object into a public text and paints it, so a test can check
 * either the string or the pixels. A recorder keeps library messages in order of arrival, for
 * comparison by value.
 */
#pragma once

#include "framework/controls/KXComponent.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXLibraryEvents.h"
#include "framework/controls/KXWinControl.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

#include <vector>

// A library colour (0x00BBGGRR) as Qt's.
inline QColor Colour(TColor color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The least bound control: it shows the text at its Reference and counts its loads.
class TTextControl : public TKXWinControl {
 public:
  explicit TTextControl(QWidget* parent, const char* reference = "") : TKXWinControl(parent) {
    NavigationMarks = nmControl;
    Reference = reference;
  }

  // With no owner data object or an empty Reference the text becomes empty, so a text set by hand
  // lasts only until the next call.
  void GetData() override {
    ++loads;
    TKXDataObject* data = GetOwnerDataObject(this);
    text = data && !Reference.empty() ? AnsiString(data->GetString(Reference.c_str())) : AnsiString();
    update();
  }
  void ChangeData(bool fromLoaded) override { changedFromLoaded = fromLoaded; }

  AnsiString text;
  int loads = 0;
  bool changedFromLoaded = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(3, 0, 0, 0), Qt::AlignVCenter, AnsiToQString(text));
  }
};

// A library container that the arrow keys search inside.
class TTestContainer : public QWidget, public TKXComponent {
 public:
  explicit TTestContainer(QWidget* parent) : QWidget(parent) { NavigationMarks = nmNavigable; }
};

// Records the library messages a grid or sheet receives.
class MessageRecorder : public QWidget {
 public:
  struct Message {
    int type;
    std::intptr_t wParam;
    std::intptr_t lParam;
    bool operator==(const Message&) const = default;
  };

  // A type number from WM_USER to WM_USER + 200 does not prove the class, so the cast decides:
  // another event with such a number goes on to QWidget. A recorded message is answered with true
  // and handled no further here.
  bool event(QEvent* event) override {
    if (event->type() >= QEvent::Type(WM_USER) && event->type() <= QEvent::Type(WM_USER + 200)) {
      if (auto* message = dynamic_cast<TKXMessageEvent*>(event)) {
        messages.push_back({int(event->type()), message->WParam(), message->LParam()});
        return true;
      }
    }
    return QWidget::event(event);
  }

  std::vector<Message> messages;
};
