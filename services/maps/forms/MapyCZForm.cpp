/*
 * Builds the dialog that previews one or two maps round a parcel and hands them over as JPEG
 * streams. The constructor fills both panels from the request, Prepare then locates the parcel and
 * turns its coordinates into latitude and longitude, and ComposeMap fetches the tiles for one
 * panel. Prepare has to succeed before the dialog is run, because a later change of zoom or layer
 * reuses the position it stored. The images in maps_ link the steps: ComposeMap replaces them and
 * InsertIntoAttachment encodes them.
 */
#include "services/maps/forms/MapyCZForm.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXException.h"
#include "core/text/KXString.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "services/maps/AreaMapComposer.h"
#include "services/maps/DataModuleRUIAN.h"
#include "core/numbers/KrovakTransform.h"
#include "services/maps/MapTiles.h"
#include "appraisal/identification/location/ParcelMapParcels.h"
#include "platform/net/HttpsClient.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace {

constexpr int kPreviewWidth = 480;
constexpr int kPreviewHeight = 360;
// In these arrays index 0 belongs to the first map and index 1 to the second. The Items names are
// read from the request, the Options names are written to the option group on insertion.
const char* const kDefaultCaptions[2] = {"Mapa oblasti – detail"_cp, "Mapa oblasti – širší okolí"_cp};
const char* const kZoomItems[2] = {"Zoom1", "Zoom2"};
const char* const kLayerItems[2] = {"Layer1", "Layer2"};
const char* const kCaptionItems[2] = {"Popisek1", "Popisek2"};
const char* const kZoomOptions[2] = {"TPM zoom 1", "TPM zoom 2"};
const char* const kLayerOptions[2] = {"TPM layer 1", "TPM layer 2"};
const char* const kCaptionOptions[2] = {"TPM popisek 1", "TPM popisek 2"};
constexpr int kDefaultZooms[2] = {16, 13};

// A parcel number's text as the request carries it: its digits, -1 (as a DWord) when empty or
// not a number.
std::uint32_t ParcelNumberOf(const TKXString& text) {
  // Only spaces are trimmed, and a text of nothing but spaces becomes empty, so it ends as -1 like
  // a missing number.
  const std::string trimmed = [](std::string value) {
    const std::size_t first = value.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
  }(text.c_str());
  // Nine digits are the limit because 999999999 still fits 32 bits, while ten digits may not; the
  // check also keeps std::stoul from throwing. So " 123 " gives 123, and "12a" gives 4294967295,
  // which is -1 as a DWord.
  if (trimmed.empty() || trimmed.size() > 9 || trimmed.find_first_not_of("0123456789") != std::string::npos)
    return std::uint32_t(-1);
  return std::uint32_t(std::stoul(trimmed));
}

// Returns the first deed parcel whose two numbers both equal the request's, or null without deeds
// or a match. An empty subdivision text counts as -1, so it matches a request holding -1 there,
// not one holding 0.
TKXDataObject* DeedParcelOf(TKXDataObject& request, TKXDataObject* deeds) {
  if (!deeds) return nullptr;
  for (TKXDataObject* deed : titledeed::RecordsOf(deeds->GetList("Listy vlastnictvi")))
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky")))
      if (ParcelNumberOf(parcel->GetString("PCKmen")) == request.GetDword("PCKmen") &&
          ParcelNumberOf(parcel->GetString("PCPoddeleni")) == request.GetDword("PCPoddeleni"))
        return parcel;
  return nullptr;
}

// A CA file in the settings gets a curl transport made with it; otherwise the tiles go through the
// transport Https() returns.
std::shared_ptr<HttpsTransport> TileTransport(const TMapSettings& settings) {
  if (!settings.tilesCaFile.empty()) return MakeCurlTransport(settings.tilesCaFile);
  return Https();
}

// A zoom outside the limits is replaced by that map's default, 16 for the first and 13 for the
// second, not by the nearest limit.
int ClampedZoom(int zoom, int index) {
  return zoom >= kMinMapZoom && zoom <= kMaxMapZoom ? zoom : kDefaultZooms[index];
}

// The holder owns the stream and the returned pointer only borrows it, so it is valid as long as
// the holder keeps it. A null image gives null and leaves the holder as it was.
TMemoryStream* JpegStream(const QImage& map, std::unique_ptr<TMemoryStream>& holder) {
  if (map.isNull()) return nullptr;
  const AnsiString bytes = AreaMapJpeg(map);
  holder = std::make_unique<TMemoryStream>();
  holder->WriteBuffer(bytes.data(), bytes.size());
  // Writing leaves the position at the end; it goes back to 0 so that the receiver reads from the
  // first byte.
  holder->SetPosition(0);
  return holder.get();
}

}  // namespace

TParcelaInfo LocateRequestParcel(TDataModuleRUIAN& service, TKXDataObject& request, TKXDataObject* deeds) {
  TKXDataObject* parcel = DeedParcelOf(request, deeds);
  // An id above 0 settles the parcel without a search. No matching deed parcel, or an id that is
  // not positive, leads on to the search by numbers.
  const std::int64_t id = parcel ? ParcelMapId(parcel->GetString("Id").c_str()) : 0;
  if (id > 0) return service.ParcelaInfo(id);
  const std::uint32_t kmen = request.GetDword("PCKmen");
  const std::uint32_t poddeleni = request.GetDword("PCPoddeleni");
  // Both -1 (no number) and 0 mean there is nothing to search for, so this stops before the
  // service is asked.
  if (kmen == std::uint32_t(-1) || kmen == 0) throw EKXException("Na listech vlastnictví není žádná parcela."_cp);
  const std::uint32_t numbering = parcel ? parcel->GetDword("CislovaniCode") : 0;
  // The search takes 0 for a missing subdivision: number 123 with subdivision -1 is looked up as
  // 123 and 0. A numbering code that is empty or above 2 is also passed as 0, which keeps the
  // narrowing to 8 bits from changing its value.
  const std::optional<TParcelaInfo> found =
      service.NajdiParcelu(request.GetDword("KU"), kmen, poddeleni == std::uint32_t(-1) ? 0 : poddeleni,
                           std::uint8_t(is_NaN(numbering) || numbering > 2 ? 0 : numbering));
  if (!found) throw EKXException("Služba RUIAN parcelu nenašla."_cp);
  return *found;
}

TFMapyCZ::TFMapyCZ(TDataModuleRUIAN& service, TKXDataObject& request, TKXDataObject* deeds,
                   TAreaMapsReceiver receiver, QWidget* parent)
    : QDialog(parent),
      service_(service),
      request_(request),
      deeds_(deeds),
      receiver_(std::move(receiver)),
      tiles_(TileTransport(service.Settings())),
      twoMaps_(request.GetByte("Druh TM") != 0) {
  setWindowTitle(QStringLiteral("Mapa oblasti"));
  auto* maps = new QHBoxLayout;
  // The second panel is built even for a single map, since InsertIntoAttachment reads both caption
  // fields; BuildMapPanel merely hides it. It relies on request_ and twoMaps_, which the
  // initialiser list has already set.
  for (int index = 0; index < 2; ++index) maps->addWidget(BuildMapPanel(index));
  ButtonVlozit = new QPushButton(QStringLiteral("Vložit do přílohy"));
  ButtonZavrit = new QPushButton(QStringLiteral("Zavřít"));
  connect(ButtonVlozit, &QPushButton::clicked, this, &TFMapyCZ::InsertIntoAttachment);
  connect(ButtonZavrit, &QPushButton::clicked, this, &TFMapyCZ::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonVlozit);
  buttons->addWidget(ButtonZavrit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(maps);
  layout->addLayout(buttons);
}

TFMapyCZ::~TFMapyCZ() = default;

QWidget* TFMapyCZ::BuildMapPanel(int index) {
  auto* panel = new QGroupBox(index == 0 ? QStringLiteral("Mapa 1") : QStringLiteral("Mapa 2"));
  EditPopisek[index] = new QLineEdit;
  KeepWithin(EditPopisek[index]);
  const TKXString caption = request_.GetString(kCaptionItems[index]);
  EditPopisek[index]->setText(AnsiToQString(caption.IsEmpty() ? AnsiString(kDefaultCaptions[index]) : caption.c_str()));
  SpinZoom[index] = new QSpinBox;
  SpinZoom[index]->setRange(kMinMapZoom, kMaxMapZoom);
  SpinZoom[index]->setValue(ClampedZoom(request_.GetByte(kZoomItems[index]), index));
  ComboVrstva[index] = new QComboBox;
  // The order of the items matters: ComposeMap uses the current index to pick the tile template
  // and the attribution.
  ComboVrstva[index]->addItems({QStringLiteral("Základní mapa"), QStringLiteral("Letecká mapa")});
  // A stored layer other than 1 selects the first item, so an empty or unknown value is harmless
  // here.
  ComboVrstva[index]->setCurrentIndex(request_.GetDword(kLayerItems[index]) == 1 ? 1 : 0);
  LabelMapa[index] = new QLabel;
  LabelMapa[index]->setFixedSize(kPreviewWidth, kPreviewHeight);
  LabelMapa[index]->setAlignment(Qt::AlignCenter);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(new QLabel(QStringLiteral("Popisek:")), 0, 0);
  grid->addWidget(EditPopisek[index], 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Přiblížení:")), 1, 0);
  grid->addWidget(SpinZoom[index], 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Vrstva:")), 1, 2);
  grid->addWidget(ComboVrstva[index], 1, 3);
  grid->addWidget(LabelMapa[index], 2, 0, 1, 4);
  // The signals are connected after the initial values are set. Connected earlier, filling the
  // controls could start Recompose before Prepare has found the position.
  connect(SpinZoom[index], &QSpinBox::valueChanged, this, [this, index] { Recompose(index); });
  connect(ComboVrstva[index], &QComboBox::currentIndexChanged, this, [this, index] { Recompose(index); });
  if (index == 1 && !twoMaps_) panel->hide();
  return panel;
}

bool TFMapyCZ::Prepare() {
  try {
    const TParcelaInfo parcel = LocateRequestParcel(service_, request_, deeds_);
    // A zero in either coordinate is taken as a missing definition point.
    if (parcel.JTSKX == 0 || parcel.JTSKY == 0) throw EKXException("Parcela nemá definiční bod."_cp);
    // The coordinates come in hundredths, so 74312345 becomes 743123.45, and Y is passed before X.
    // A NaN latitude afterwards is reported to the user like a missing point.
    KrovakTransform(parcel.JTSKY * 0.01, parcel.JTSKX * 0.01, latitude_, longitude_);
    if (std::isnan(latitude_)) throw EKXException("Parcela nemá definiční bod."_cp);
    // With one map the second image stays null. An exception in either map ends the preparation,
    // so the caller gets false even if the first map was made.
    for (int index = 0; index < (twoMaps_ ? 2 : 1); ++index) ComposeMap(index);
    return true;
  } catch (const EKXException& failure) {
    ShowMessageBox(failure.Message(), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
}

void TFMapyCZ::ComposeMap(int index) {
  const int layer = ComboVrstva[index]->currentIndex();
  const TMapSettings& settings = service_.Settings();
  // The old image and preview go first, so that if composing throws, the panel is left empty and
  // not with a picture that contradicts its zoom and layer.
  maps_[index] = QImage();
  LabelMapa[index]->clear();
  maps_[index] = ComposeAreaMap(*tiles_, {settings.tileTemplates[layer], settings.attributions[layer]}, latitude_,
                                longitude_, SpinZoom[index]->value());
  // Only the preview is scaled down; maps_ keeps the composed size for the attachment.
  LabelMapa[index]->setPixmap(QPixmap::fromImage(
      maps_[index].scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Runs as a slot of the zoom and layer controls, so the exception is caught here: Qt does not
// support exceptions passing through its signal delivery.
void TFMapyCZ::Recompose(int index) {
  try {
    ComposeMap(index);
  } catch (const EKXException& failure) {
    ShowMessageBox(failure.Message(), "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  }
}

void TFMapyCZ::InsertIntoAttachment() {
  // These own the streams until the method returns, so the pointers given to the receiver are
  // valid only during its call.
  std::unique_ptr<TMemoryStream> first;
  std::unique_ptr<TMemoryStream> second;
  TMemoryStream* firstPicture = JpegStream(maps_[0], first);
  TMemoryStream* secondPicture = twoMaps_ ? JpegStream(maps_[1], second) : nullptr;
  // Without a first map nothing is stored or handed over and the dialog stays open, so the user
  // can try another zoom or layer.
  if (!firstPicture) return;
  AnsiString captions[2];
  for (int index = 0; index < 2; ++index) captions[index] = QStringToAnsi(EditPopisek[index]->text());
  // When the option group is not available the settings are not remembered, but the maps are still
  // handed over. With one map the second map's options keep their former values.
  if (TKXDataObject* options = OptionGroup(ogBrowser))
    for (int index = 0; index < (twoMaps_ ? 2 : 1); ++index) {
      options->SetByte(kZoomOptions[index], std::uint8_t(SpinZoom[index]->value()));
      options->SetDword(kLayerOptions[index], std::uint32_t(ComboVrstva[index]->currentIndex()));
      options->SetString(kCaptionOptions[index], captions[index].c_str());
    }
  if (receiver_) receiver_(captions[0], twoMaps_ ? captions[1] : AnsiString(), firstPicture, secondPicture);
  accept();
}
