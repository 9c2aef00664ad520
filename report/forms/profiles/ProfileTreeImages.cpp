/*
 * Supplies the icons of the profile tree. Template and flag pictures come from the widget style's
 * standard icons, while variant pictures are painted here, with the image number picking both the
 * colour and whether the disc is filled.
 */
#include "ProfileTreeImages.h"

#include "report/profiles/ProfileManager.h"

#include <QPainter>
#include <QStyle>

namespace {

// A disc for a chosen variant, a ring for the others, coloured by the variant's state.
QPixmap VariantDisc(const QColor& colour, bool chosen) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2));
  painter.setBrush(chosen ? QBrush(colour) : QBrush(Qt::white));
  // The pen is 2 wide, so the outline reaches 1 beyond the rectangle, from 1.5 to 14.5, and stays
  // inside the 16 pixels.
  painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  return picture;
}

}  // namespace

QIcon TemplatePicture(const QStyle* look) { return look->standardIcon(QStyle::SP_DirIcon); }

QIcon VariantPicture(int image) {
  switch (image) {
    case TProfileManager::kChosenWritableImage:
    case TProfileManager::kWritableImage:
      return QIcon(VariantDisc(QColor(0, 140, 60), image == TProfileManager::kChosenWritableImage));
    case TProfileManager::kChosenUnlockedImage:
    case TProfileManager::kUnlockedImage:
      return QIcon(VariantDisc(QColor(220, 120, 0), image == TProfileManager::kChosenUnlockedImage));
    default:
      // Numbers not named above land here too and give a grey ring.
      return QIcon(VariantDisc(QColor(90, 90, 90), image == TProfileManager::kChosenVariantImage));
  }
}

QPixmap ProfileFlagPicture(const QStyle* look, bool flag) {
  return look->standardIcon(flag ? QStyle::SP_DirHomeIcon : QStyle::SP_ComputerIcon).pixmap(16, 16);
}
