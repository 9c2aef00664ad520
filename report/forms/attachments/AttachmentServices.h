#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
class TKXDataObject;
class TMemoryStream;
class TPdfPages;

// What the attachment window needs of other parts of the program, installed by the program at
// start-up: the services' blocking, the cadastre browser, the map form and the comparable cards
// of the market databases. Until a part is installed, its buttons show the missing-feature
// notice and a card page stays an empty tab.

// The cadastre browser's result: the description, a second text and the picture.
using TCadastralMapReceiver =
    std::function<void(const AnsiString& description, const AnsiString& secondText, TMemoryStream* picture)>;
// The map form's result: two descriptions and two pictures (the second may be missing).
using TAreaMapReceiver = std::function<void(const AnsiString& firstDescription, const AnsiString& secondDescription,
                                            TMemoryStream* firstPicture, TMemoryStream* secondPicture)>;

class TAttachmentServices {
 public:
  virtual ~TAttachmentServices() = default;
  // The blocking of the cadastre (KN) and map (MAPY) services: shows the service's notice and
  // answers whether it may be used.
  virtual bool MayUseCadastre() { return true; }
  virtual bool MayUseMaps() { return true; }
  // Opens the cadastre browser modally in its map-copy mode for the cadastral area with the
  // title-deed data; false when the browser is not part of this installation.
  virtual bool OpenCadastralMapCopy(std::uint32_t, TKXDataObject*, const TCadastralMapReceiver&) { return false; }
  // Opens the map form modally with the request and the title-deed data; false without it.
  virtual bool OpenAreaMaps(TKXDataObject&, TKXDataObject*, const TAreaMapReceiver&) { return false; }
  // The card frame of a comparable page (kind 60, or 61 for a building or for land), made with
  // the owner for the page handed to it as the next frame's; null without the cards.
  virtual QWidget* MakeComparableCard(std::uint8_t, bool, QWidget*) { return nullptr; }
};

// Installs the services (null: none) and answers those it replaces.
TAttachmentServices* InstallAttachmentServices(TAttachmentServices* services);
TAttachmentServices& AttachmentServices();

// The dialogs of the attachment window, replaced by tests.
// The pictures chosen for bulk insertion, in the dialog's order; none when cancelled.
using TPictureFilesChooser = std::function<std::vector<AnsiString>()>;
TPictureFilesChooser SetPictureFilesChooser(TPictureFilesChooser chooser);
std::vector<AnsiString> ChoosePictureFiles();
// The pages of the PDF document chosen for conversion (0-based, in order); none when cancelled.
using TPdfPageChooser = std::function<std::vector<int>(const TPdfPages& pages)>;
TPdfPageChooser SetPdfPageChooser(TPdfPageChooser chooser);
std::vector<int> ChoosePdfPages(const TPdfPages& pages);
