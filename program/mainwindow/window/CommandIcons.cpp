/*
 * Matches the captions of menu items and tool buttons against a table and sets the icon-theme
 * picture that the matching row names. The theme's search paths and fallback must be set first,
 * because QIcon::fromTheme uses them when the pictures are looked up. One pass over the holders
 * sets the theme's pictures, sharing one icon among commands with the same name and mark; a second
 * pass then replaces those of two captions with the program's own. An action for which no picture
 * is found keeps what it had, so a caller can still supply another one afterwards.
 */
#include "CommandIcons.h"

#include "ToolGlyphs.h"

#include "framework/controls/images/KXImageList.h"
#include "framework/controls/images/ProgramPictures.h"
#include "framework/controls/menus/KXMainMenu.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolBar>
#include <QWidget>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A caption is compared whole and with its case, so dots, double spaces and a trailing space
// count: "Vyjmout do schránky " ends in a space because the tool button's hint does. Changing a
// caption in the menus or the tool bar without its row here loses the picture.
struct CommandIcon {
  const char* caption;  // without the accelerator's "&"
  // Doubles as the key of the picture cache, which holds it as a string_view; the text must
  // therefore outlive the call that fills the cache, as a literal does.
  const char* themeName;
  // True adds the stack's mark to the theme's picture. It is part of the cache key too, which
  // keeps the plain and the marked "edit-cut" apart.
  bool stack = false;
};

// Captions of the menus and hints of the tool buttons alike.
const CommandIcon kCommandIcons[] = {
    {"Nový"_cp, "document-new"},
    {"Nový odhad"_cp, "document-new"},
    {"Nový odhad HB"_cp, "document-new"},
    {"Nový protokol"_cp, "document-new"},
    {"Nový textový dokument"_cp, "text-x-generic"},
    {"Otevřít"_cp, "document-open"},
    {"Otevřít odhad"_cp, "document-open"},
    {"Uložit"_cp, "document-save"},
    {"Uložit odhad"_cp, "document-save"},
    {"Uložit jako ..."_cp, "document-save-as"},
    {"Import e-mailového balíčku"_cp, "mail-message-new"},
    {"Tisk ..."_cp, "document-print"},
    {"Tisk", "document-print"},
    {"Konec", "application-exit"},
    {"Výstup do RTF ..."_cp, "x-office-document"},
    {"Výstup do PDF ..."_cp, "x-office-document"},
    {"Výstup do XML ..."_cp, "x-office-document"},
    {"Otevřít externě"_cp, "document-send"},
    {"Ocenit objekt", "accessories-calculator"},
    {"Prohlédnout odhad"_cp, "document-print-preview"},
    {"Upravit odhad", "accessories-text-editor"},
    {"Odeslat odhad na iPodatelnu"_cp, "mail-send"},
    {"Export dat pro cenový index"_cp, "x-office-spreadsheet"},
    {"Odeslat protokol"_cp, "mail-send"},
    {"Odeslat odhad e-mailem (bez el. podpisu)"_cp, "mail-send"},
    {"Zpět"_cp, "edit-undo"},
    {"Opakovat", "edit-redo"},
    {"Vyjmout"_cp, "edit-cut"},
    {"Vyjmout do schránky "_cp, "edit-cut"},
    {"Kopírovat"_cp, "edit-copy"},
    {"Kopírovat do schránky"_cp, "edit-copy"},
    {"Vložit"_cp, "edit-paste"},
    {"Vložit ze schránky"_cp, "edit-paste"},
    {"Vyjmout do zásobníku ..."_cp, "edit-cut", true},
    {"Vyjmout do zásobníku"_cp, "edit-cut", true},
    {"Kopírovat do zásobníku ..."_cp, "edit-copy", true},
    {"Kopírovat do zásobníku"_cp, "edit-copy", true},
    {"Vložit ze zásobníku ..."_cp, "edit-paste", true},
    {"Vložit ze zásobníku"_cp, "edit-paste", true},
    {"Najít"_cp, "edit-find"},
    {"Najít další ..."_cp, "edit-find"},
    {"Nahradit ..."_cp, "edit-find-replace"},
    {"Obrázek ze souboru ..."_cp, "insert-image"},
    {"Symbol ...", "accessories-character-map"},
    {"Písmo ..."_cp, "preferences-desktop-font"},
    {"Odstavec ...", "format-justify-left"},
    {"Stránka ..."_cp, "document-page-setup"},
    {"Odrážky a číslování ..."_cp, "format-indent-more"},
    {"Ohraničení a stínování ..."_cp, "format-justify-fill"},
    {"Tabelátory ..."_cp, "format-indent-less"},
    {"Tabulka", "x-office-spreadsheet"},
    {"Vytvořit tabulku"_cp, "x-office-spreadsheet"},
    {"Rozdělit buňky"_cp, "format-justify-fill"},
    {"Spojit buňky"_cp, "format-justify-center"},
    {"Vložit řádek"_cp, "list-add"},
    {"Označit řádek"_cp, "edit-select-all"},
    {"Smazat řádek"_cp, "list-remove"},
    {"Vložit sloupec"_cp, "list-add"},
    {"Označit sloupec"_cp, "edit-select-all"},
    {"Smazat sloupec"_cp, "list-remove"},
    {"Styl ...", "preferences-desktop-theme"},
    {"Kontrola pravopisu", "tools-check-spelling"},
    {"Znalecký deník"_cp, "x-office-address-book"},
    {"Textový editor"_cp, "accessories-text-editor"},
    {"Editor fotografií"_cp, "image-x-generic"},
    {"Kalkulačka"_cp, "accessories-calculator"},
    {"Kalendář"_cp, "x-office-calendar"},
    {"Lexikon měst a obcí ČR"_cp, "accessories-dictionary"},
    {"Lexikon měst a obcí"_cp, "accessories-dictionary"},
    {"Editor zásobníku textů"_cp, "edit-paste", true},
    {"Zásobník textů"_cp, "edit-paste", true},
    {"Editor vybavení"_cp, "preferences-other"},
    {"Editor profilů"_cp, "document-properties"},
    {"Editor kontextových nabídek"_cp, "document-properties"},
    {"iPodatelna", "mail-send"},
    {"Změnit verzi odhadu interni/externi"_cp, "view-refresh"},
    {"Změnit odhad na protokol a zpět"_cp, "view-refresh"},
    {"Elektronická pošta"_cp, "mail-message-new"},
    {"Poslat e-mail", "mail-message-new"},
    {"Internetový prohlížeč"_cp, "web-browser"},
    {"Vzdálená pomoc"_cp, "preferences-desktop-remote-desktop"},
    {"Aktualizace programu"_cp, "system-software-update"},
    {"Aktualizovat program", "system-software-update"},
    {"Databáze dat THU ÚRS Praha"_cp, "network-server"},
    {"Databáze dat THU RTS Brno"_cp, "network-server"},
    {"Databáze  porovnatelných nemovitostí (DPN)"_cp, "network-server"},
    {"Databáze pozemků SIM"_cp, "network-server"},
    {"Databázem pozemků PM"_cp, "network-server"},
    {"Odstranit z odhadu detailní záznamy databáze Valuo"_cp, "edit-delete"},
    {"Test pro MAC", "system-run"},
    {"Error", "dialog-error"},
    {"Zaplnit paměť"_cp, "applications-system"},
    {"Nastavení"_cp, "preferences-system"},
    {"Nastavení znaleckého deníku"_cp, "preferences-system"},
    {"Rozvázat metody"_cp, "edit-clear"},
    {"Zadat certifikát"_cp, "dialog-password"},
    {"Zobrazit certifikát"_cp, "dialog-password"},
    {"Kaskáda"_cp, "window-new"},
    {"Dlaždice"_cp, "view-restore"},
    {"Uspořádat ikony"_cp, "view-sort-ascending"},
    {"Uživatelská příručka"_cp, "help-contents"},
    {"Nápověda"_cp, "help-contents"},
    {"Text vyhlášky"_cp, "accessories-dictionary"},
    {"Správa certifikátů"_cp, "security-high"},
    {"Možnosti internetu"_cp, "preferences-system-network"},
    {"Dokoupení kreditu Fluvio Report pro povodňové mapy"_cp, "web-browser"},
    {"O aplikaci Taxaro ...", "help-about"},
};

// The stack's mark: three lines on a tile in the lower right corner.
QIcon WithStackMark(const QIcon& base) {
  // Stays a null icon when the base yields no pixmap at any of the sizes; the caller then leaves
  // the action's icon alone.
  QIcon marked;
  for (const int size : {16, 22, 24, 32, 48}) {
    // The pixmap is a copy, so painting on it does not alter the base icon, which unmarked
    // commands may show.
    QPixmap picture = base.pixmap(size, size);
    if (picture.isNull()) continue;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tile takes a quarter of the picture's area: at size 16 it is 8 wide and starts at (8,
    // 8).
    const qreal tile = size * 0.5;
    const QRectF corner(size - tile, size - tile, tile, tile);
    painter.setPen(QPen(QColor(30, 50, 95), 1));
    painter.setBrush(QColor(200, 214, 236));
    // Drawn half a pixel inside the tile, so that the outline, one pixel wide, is not cut off at
    // the picture's edge.
    painter.drawRoundedRect(corner.adjusted(0.5, 0.5, -0.5, -0.5), tile / 5, tile / 5);
    // The lines thicken with the picture but never fall below one pixel: 1 at size 16, 1.5 at 24,
    // 3 at 48.
    painter.setPen(QPen(QColor(30, 50, 95), qMax(1.0, size / 16.0)));
    // Dividing by four leaves equal gaps above, between and below the three lines: at size 16 they
    // lie at y = 10, 12 and 14 in a tile reaching from 8 to 16.
    for (int line = 1; line <= 3; ++line) {
      const qreal y = corner.top() + corner.height() * line / 4.0;
      painter.drawLine(QPointF(corner.left() + tile * 0.22, y), QPointF(corner.right() - tile * 0.22, y));
    }
    // Ends the painting before the icon takes the pixmap, which must not have an active painter
    // when it is shared.
    painter.end();
    marked.addPixmap(picture);
  }
  return marked;
}

// Removes each "&", wherever it stands, and converts to the code page the table's captions are
// written in: "Uložit j&ako ..." becomes "Uložit jako ...".
std::string WithoutAccelerator(const QString& text) {
  QString plain = text;
  plain.remove('&');
  return QStringToAnsi(plain);
}

// Tries the action's text against the whole table before its tool tip, so the text wins when both
// would match. Within one pass the first row with the caption is taken.
const CommandIcon* IconOf(const QAction& action) {
  for (const std::string& caption : {WithoutAccelerator(action.text()), WithoutAccelerator(action.toolTip())})
    for (const CommandIcon& command : kCommandIcons)
      if (caption == command.caption) return &command;
  // Null means that no row names the command; the caller may still have a picture for it.
  return nullptr;
}

}  // namespace

void UseDesktopIconTheme() {
  // Without a desktop's platform (the offscreen one) Qt looks for themes in its resources only.
  QStringList folders = QIcon::themeSearchPaths();
  // Appends the "icons" folders that exist in the system's data locations behind the paths Qt
  // already has, so that Qt's own are searched first and no folder twice.
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
    if (!folders.contains(folder)) folders << folder;
  QIcon::setThemeSearchPaths(folders);
  // Serves the single names that the current theme lacks; the lines below deal with there being no
  // usable theme at all.
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
  // "hicolor" is the common base that themes fall back on, not a theme chosen for the desktop, so
  // it counts as none here.
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

void GiveCommandsIcons(const QList<QWidget*>& holders) {
  // The menus and the tool bar show the same commands: each picture is made once, the
  // stack's marked ones (drawn at five sizes) above all.
  std::map<std::pair<std::string_view, bool>, QIcon> themedPictures;
  // This pass must come before the one for the program's own pictures, which overwrites two of the
  // icons set here.
  for (QWidget* holder : holders) {
    // Each guide of the help menu opens a document.
    const auto* menu = qobject_cast<QMenu*>(holder);
    // A tool bar is no QMenu, so the cast gives null and this stays false for it.
    const bool guides = menu && WithoutAccelerator(menu->title()) == "Návody"_cp;
    for (QAction* action : holder->actions()) {
      // An action that opens a submenu is skipped, and its items are not visited from here: a
      // submenu's items get pictures only if the submenu is itself among the holders.
      if (action->isSeparator() || action->menu()) continue;
      const CommandIcon* command = IconOf(*action);
      // A row for guides, whose titles the table does not know. The row lives for one turn of the
      // loop only, but the cache keeps a view of its literal, not of the row.
      const CommandIcon guide{"", "x-office-document"};
      if (!command && guides) command = &guide;
      if (!command) continue;
      // The picture is looked up on the first use of a key only. "Kopírovat" and "Kopírovat do
      // schránky" share {"edit-copy", false}, while "Kopírovat do zásobníku" has {"edit-copy",
      // true}. A name the theme lacks stays in the map as a null icon and is not looked up again.
      const auto [picture, fresh] = themedPictures.try_emplace({command->themeName, command->stack});
      if (fresh) {
        const QIcon themed = QIcon::fromTheme(QString::fromLatin1(command->themeName));
        if (!themed.isNull()) picture->second = command->stack ? WithStackMark(themed) : themed;
      }
      // Setting a null icon would wipe out a picture the action already has.
      if (!picture->second.isNull()) action->setIcon(picture->second);
    }
  }
  // A new appraisal and a new protocol show the program's own pictures of the two.
  std::map<std::string_view, QIcon> ownPictures;
  for (QWidget* holder : holders)
    for (QAction* action : holder->actions()) {
      // Only the text is compared here, not the tool tip, and again as a whole: "Nový odhad HB"
      // keeps the theme's picture.
      const std::string caption = WithoutAccelerator(action->text());
      const char* own = caption == "Nový odhad"_cp ? "Posudek" : caption == "Nový protokol"_cp ? "Protokol" : nullptr;
      if (!own) continue;
      const auto [picture, fresh] = ownPictures.try_emplace(own);
      if (fresh) {
        const QIcon made = ProgramPicture(own);
        // An icon can report no fixed sizes and still draw itself on demand, so a trial pixmap
        // decides before the picture counts as missing.
        if (!made.availableSizes().isEmpty() || !made.pixmap(24, 24).isNull()) picture->second = made;
      }
      if (!picture->second.isNull()) action->setIcon(picture->second);
    }
}

void ShowMenuPictures(TKXMainMenu& menu) {
  // Static because the menu is given its address and goes on using it after this call. No pictures
  // are put in here; the list supplies the size of 16 by 16.
  static TCustomImageList pictureSize(16, 16);
  menu.Images = &pictureSize;
  // Comes after the image list is set, so that the items are updated with the list in place.
  menu.UpdateItemsEvent(nullptr);
}
