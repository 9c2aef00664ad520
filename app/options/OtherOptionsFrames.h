#pragma once

#include "app/options/OptionsFrame.h"

// The pages whose groups belong to other parts of the program: the internet services
// ("Browser"), the user methodologies ("User metodiky") and the hidden pages of the expert's
// journal and the comparables database. They carry the group's data so that a reset of the
// page works on it.
class TFBrowserOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFBrowserOptionsFrame(QWidget* owner, QWidget* container);
};

class TFMetodikyOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFMetodikyOptionsFrame(QWidget* owner, QWidget* container);
};

class TFGroupOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFGroupOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath);
};
