#pragma once

#include <QIcon>
#include <QPixmap>

class QStyle;

// The pictures of the profile manager: a template node, a variant node by its image number
// (chosen or not; plain, unlocked or writable) and the profile's flag.
QIcon TemplatePicture(const QStyle* look);
QIcon VariantPicture(int image);
QPixmap ProfileFlagPicture(const QStyle* look, bool flag);
