#pragma once

#include "program/options/OptionsFrame.h"

// The page "Znalecký deník" of the options: what saving an appraisal does with the expert's
// journal and the client database (the group "Znalecky denik").
class TFZDOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFZDOptionsFrame(QWidget* owner, QWidget* container);
};
