#pragma once

#include "appraisal/identification/location/ParcelaInfo.h"
#include "platform/rtl/text/AnsiString.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class HttpsTransport;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDataModuleRUIAN;
class TKXDataObject;
class TMemoryStream;

// What "Vložit do přílohy" hands over: the two captions and the two JPEG pictures (the second
// null with one map).
using TAreaMapsReceiver = std::function<void(const AnsiString& firstCaption, const AnsiString& secondCaption,
                                             TMemoryStream* firstPicture, TMemoryStream* secondPicture)>;

// "Mapa oblasti": one or two maps ("Druh TM" 0 gives one) of the request's parcel, each with its
// caption, zoom and layer, made from the deployment's tiles round the parcel's definition point.
class TFMapyCZ : public QDialog {
  Q_OBJECT

 public:
  // The request ("DC_GETMAP_DATA") and the title-deed data stay the caller's.
  TFMapyCZ(TDataModuleRUIAN& service, TKXDataObject& request, TKXDataObject* deeds, TAreaMapsReceiver receiver,
           QWidget* parent = nullptr);
  ~TFMapyCZ() override;

  // Finds the parcel's position and makes the maps; false with the message shown when that
  // failed (the form is then not to be shown).
  bool Prepare();

  bool TwoMaps() const { return twoMaps_; }
  const QImage& Map(int index) const { return maps_[index]; }
  // "Vložit do přílohy": the receiver gets the maps, option group 14 keeps zoom, layer and
  // caption.
  void InsertIntoAttachment();

  QLineEdit* EditPopisek[2];
  QSpinBox* SpinZoom[2];
  QComboBox* ComboVrstva[2];
  QLabel* LabelMapa[2];
  QPushButton* ButtonVlozit;
  QPushButton* ButtonZavrit;

 private:
  QWidget* BuildMapPanel(int index);
  // Makes the map anew after a change of its zoom or layer; a failure shows its message.
  void Recompose(int index);
  void ComposeMap(int index);

  TDataModuleRUIAN& service_;
  TKXDataObject& request_;
  TKXDataObject* deeds_;
  TAreaMapsReceiver receiver_;
  std::shared_ptr<HttpsTransport> tiles_;
  bool twoMaps_ = true;
  double latitude_ = 0;
  double longitude_ = 0;
  QImage maps_[2];
};

// The parcel of the request from the title-deed data: its "Id" when a deed parcel has the
// request's numbers, otherwise the service's search in the request's area; raises EKXException
// with the text for the user.
TParcelaInfo LocateRequestParcel(TDataModuleRUIAN& service, TKXDataObject& request, TKXDataObject* deeds);
