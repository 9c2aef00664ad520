#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <utility>
#include <vector>

class QLabel;
class QPlainTextEdit;

// The card of a Valuo offer on an attachment page of kind 60 (the page is the frame's record):
// the offer's address, kind, construction, state, price, areas and date, up to four of its
// pictures and its description, from the page's "DataValuo", read only.
class TFValuoLayoutFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFValuoLayoutFrame(QWidget* owner);

  // The value shown beside the caption of the item ("Adresa", "Cena", ...).
  QString ValueOf(const char* item) const;
  int PictureCount() const;
  QPlainTextEdit* Description() const { return description_; }

 private:
  void Fill();

  std::vector<std::pair<const char*, QLabel*>> values_;
  std::vector<QLabel*> pictures_;
  QPlainTextEdit* description_ = nullptr;
};

// The card frame for the page handed to the next frame of the owner.
QWidget* CreateValuoLayoutFrame(QWidget* owner);
