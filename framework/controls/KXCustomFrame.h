#pragma once

#include "KXComponent.h"

#include "platform/rtl/text/AnsiString.h"

#include <QRect>
#include <QWidget>

class TKXDataObject;

// The base of the frames: a part of a form that works on a sub-object of its owner's data,
// named by the data path written in its Hint. Frames are made with their owner (a form or
// another frame) and placed into the owner's frame container when they load.
class TKXCustomFrame : public QWidget, public TKXComponent {
  Q_OBJECT

 public:
  explicit TKXCustomFrame(QWidget* owner);
  ~TKXCustomFrame() override;

  // To be called at the end of the derived frame's constructor: places the frame, takes its
  // data from its owner and loads its bound controls.
  virtual void Loaded();
  // Takes the owner's objects and narrows them by the data path.
  void TakeData(TKXDataObject* data, TKXDataObject* extraData);
  // Passes the notification to every frame this one holds; derived frames react to codes.
  virtual void NotifyFrame(TKXCustomFrame* sender, int code, int value);
  // Makes every bound control of the frame reload its value.
  void RefreshControls();

  QWidget* GetOwner() const { return owner_; }
  TKXDataObject* GetDataObject() const { return dataObject_; }
  TKXDataObject* GetExtraDataObject() const { return extraDataObject_; }
  const AnsiString& GetDataPath() const { return dataPath_; }
  QWidget* GetSubFrameContainer() const { return subFrameContainer_; }
  void SetSubFrameContainer(QWidget* container) { subFrameContainer_ = container; }

  // The data path below the owner's object, as written when the frame is designed; moved to
  // the data path when the frame takes its data.
  AnsiString Hint;
  // The frame's height follows its visible contents (AdjustAutoSize).
  bool AutoSize = false;

  // An auto-sized frame takes the height of its visible contents, keeping its place and width.
  void AdjustAutoSize();

 protected:
  QWidget* subFrameContainer_ = nullptr;

 private:
  void PlaceIntoOwner();
  void NarrowByPath();

  QWidget* owner_;
  TKXDataObject* dataObject_ = nullptr;
  TKXDataObject* extraDataObject_ = nullptr;
  AnsiString dataPath_;
  // Set while the frame loads: a control that asks for the data meanwhile must not load the
  // frame again.
  bool loading_ = false;
};

// A frame that may live without an owner.
class TKXFrame : public TKXCustomFrame {
  Q_OBJECT

 public:
  using TKXCustomFrame::TKXCustomFrame;
};

// A frame that always lives in a form and follows the form's mode.
class TKXMainFrame : public TKXCustomFrame {
  Q_OBJECT

 public:
  using TKXCustomFrame::TKXCustomFrame;

  void Loaded() override;
  virtual void SetFormMode(std::uint8_t mode) = 0;
};

// Calls NotifyFrame on every frame the owner holds except the sender.
void NotifyOtherFrames(QWidget* owner, TKXCustomFrame* sender, int code, int value);

// The extent of the frame's visible controls, from its top left corner; controls aligned to
// an edge widen it only along that edge.
void GetFrameControlsRect(TKXCustomFrame* frame, QRect& rect);
// Widens the extent by a control that is not a frame: an unaligned control by its right and
// bottom edges, a control aligned to an edge only along that edge, a client-aligned one not.
void WidenBy(const QWidget* control, QRect& rect);
