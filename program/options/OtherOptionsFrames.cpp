/*
 * Builds option pages whose controls are bound by reference to items of the page's group. The
 * internet services and methodology pages lay out their rows with TPageLayout and end with Finish,
 * which sizes the frame and loads the controls. The group page adds no controls and loads
 * directly. Both methodology pictures share one set of handlers for conversion, resolution and
 * editing.
 */
#include "program/options/OtherOptionsFrames.h"

#include "program/options/PageLayout.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "report/forms/photos/PhotoEditorEvents.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <string_view>

TFBrowserOptionsFrame::TFBrowserOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FBrowserOptionsFrame1", "Browser") {
  TPageLayout page(this, 260, 600);
  page.Check("KXCheckBox1", "Nacitat nazvy", "Načítat názvy katastrálních území a obcí"_cp);
  // Each row holds the user name's control and reference, the password's control and reference,
  // and the section heading.
  const char* const accounts[][5] = {
      {"KXStringEdit1", "KN Username", "KXStringEdit2", "KN Password", "Nahlížení do katastru nemovitostí"_cp},
      {"KXStringEdit3", "WSDP Username", "KXStringEdit4", "WSDP Password", "Dálkový přístup ke katastru (WSDP)"_cp},
      {"KXStringEdit5", "Valuo Username", "KXStringEdit6", "Valuo Password", "Valuo"},
  };
  for (const auto& account : accounts) {
    page.Section(account[4]);
    page.Text(account[0], account[1], "Uživatelské jméno:"_cp, 240);
    page.Text(account[2], account[3], "Heslo:", 240)->SetMaskPassword(true);
    // The string_view makes this a comparison of characters; two plain pointers would compare
    // addresses. The key's row thus lands inside the WSDP section, right below its password.
    if (account[1] == std::string_view("WSDP Username"))
      page.Text("KXStringEdit9", "KN REST APIKey", "Klíč rozhraní REST API KN:"_cp, 300)->SetMaskPassword(true);
  }
  page.Section("MyFluvio");
  page.Text("KXStringEdit7", "MyFluvio APIKey", "Přístupový klíč:"_cp, 300)->SetMaskPassword(true);
  page.Section("České stavební standardy - online cenové ukazatele"_cp);
  page.Text("KXStringEdit8", "Cenove ukazatele server", "Adresa serveru:"_cp, 300);
  Finish(page, 620);
}

namespace {

constexpr int kMethodologyPictureWidth = 200;
constexpr int kMethodologyPictureHeight = 168;
constexpr int kMethodologyPageWidth = 440;

void SetMethodologyFont(QWidget* widget) {
  QFont font = widget->font();
  font.setFamily("Calibri");
  widget->setFont(font);
}

}  // namespace

TFMetodikyOptionsFrame::TFMetodikyOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FMetodikyOptionsFrame1", "User metodiky") {
  MainPanel = new TKXPanel(this);
  MainPanel->setObjectName("MainPanel");
  MainPanel->SetBevelOuter(bvNone);
  KXPanel1 = new TKXPanel(MainPanel);
  KXPanel1->setObjectName("KXPanel1");
  KXPanel1->SetBevelInner(bvRaised);
  KXPanel1->SetBevelOuter(bvLowered);
  // The rows go on the inner panel, so page.Y() counts from that panel's top and not from the
  // frame's.
  TPageLayout page(KXPanel1, 130, kMethodologyPageWidth);
  page.Section("Nastavení uživatelsky definované metodiky"_cp);
  KXStringEdit1 = page.Text("KXStringEdit1", "Metodiky.#0.Nazev", "Název metodiky:"_cp, 300);
  // The next row replaces LastCaption, so each caption gets its font before another row is added.
  SetMethodologyFont(page.LastCaption());
  KXStringEdit2 = page.Text("KXStringEdit2", "Metodiky.#0.Email", "Elektronická adresa:"_cp, 300);
  SetMethodologyFont(page.LastCaption());
  for (TKXStringEdit* edit : {KXStringEdit1, KXStringEdit2}) SetMethodologyFont(edit);
  // The pictures stand side by side, which the row layout does not offer, so they are placed by
  // hand below the last row; the second starts at 8 + 200 + 24 = 232.
  const int top = page.Y() + 4;
  KXImage1 = MethodologyPicture("KXImage1", "Metodiky.#0.Logo", "Logo metodiky:", 8, top, 125);
  KXImage2 = MethodologyPicture("KXImage2", "Metodiky.#0.Podpis", "Podpis, razítko:"_cp,
                                8 + kMethodologyPictureWidth + 24, top, 41);
  // Measured from the placed picture, since fitting its buttons can make it higher than the 168
  // asked for.
  const int innerHeight = KXImage1->geometry().bottom() + 10;
  // QRect::right() is the last pixel inside: a second picture 200 wide ends at 431, which gives
  // 441. The panel then takes the larger 440 + 16 = 456, and the main panel 472.
  const int innerWidth = KXImage2->geometry().right() + 10;
  // The panel of the settings stands within a border of 8 on every side.
  KXPanel1->setGeometry(8, 8, std::max(innerWidth, kMethodologyPageWidth + 16), innerHeight);
  MainPanel->setGeometry(0, 0, KXPanel1->width() + 16, innerHeight + 16);
  // Finish takes the frame's height from page.Y(), which knows nothing of the pictures or the
  // outer border. Skip brings it to the main panel's height: for a panel 416 high, Y becomes 416
  // and the frame 424 high.
  page.Skip(MainPanel->height() - page.Y());
  Finish(page, MainPanel->width());
}

// Puts a caption with its picture below it on KXPanel1, which must exist by then; left and top are
// relative to that panel. The two lines take DefaultControlHeight + 2 before the picture starts.
TKXImage* TFMetodikyOptionsFrame::MethodologyPicture(const char* name, const char* reference, const char* caption,
                                                     int left, int top, int minimumHeight) {
  auto* label = new TKXLabel(KXPanel1);
  label->setObjectName(QString(name) + "Caption");
  label->SetText(caption);
  label->setGeometry(left, top, kMethodologyPictureWidth, DefaultControlHeight);
  auto* picture = new TKXImage(KXPanel1);
  picture->setObjectName(name);
  picture->Reference = reference;
  picture->move(left, top + DefaultControlHeight + 2);
  picture->ResizeShowingEveryButton(kMethodologyPictureWidth, kMethodologyPictureHeight);
  picture->setMinimumHeight(minimumHeight);
  // The handlers serve both pictures; the sender tells which one is meant.
  picture->OnConvert = [this](TPicture& converted, AnsiString& newName, TKXImage* sender) {
    KXImage1Convert(converted, newName, sender);
  };
  picture->OnGetPictureMatrix = [this](TKXImage* sender, TPictureMatrix& matrix) {
    KXImage1GetPictureMatrix(sender, matrix);
  };
  picture->OnImageEdit = [this](TKXWinControl* sender) { KXImage1ImageEdit(sender); };
  return picture;
}

void TFMetodikyOptionsFrame::KXImage1Convert(TPicture& picture, AnsiString& newName, TKXImage* sender) {
  ConvertImageToJpeg(picture, newName, sender);
}

void TFMetodikyOptionsFrame::KXImage1GetPictureMatrix(TKXImage*, TPictureMatrix& matrix) {
  // Read at each request instead of being kept, so the page holds no resolution of its own.
  matrix.Resolution = OptionGroup(ogProgram)->GetWord("DPI");
}

void TFMetodikyOptionsFrame::KXImage1ImageEdit(TKXWinControl* sender) {
  if (!GetDataObject()) Loaded();
  // The data object is asked for again, because the call to Loaded may have just supplied it.
  EditImageInFotoEditor(GetDataObject(), sender);
}

TFGroupOptionsFrame::TFGroupOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath)
    : TOptionsFrame(owner, container, name, dataPath) {
  // There are no rows to measure, so the size is fixed and Loaded is called here in place of
  // Finish.
  resize(600, 40);
  Loaded();
}
