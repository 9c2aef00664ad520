#pragma once

#include <QPixmap>

class QString;

// The pictures of the status bar's layout and field-view switches, by their resource names
// ("PAGELAYOUT1" to "PAGELAYOUT3", "FIELDSNAME", "FIELDSMERGED"); a null picture for another
// name.
QPixmap LayoutSwitchPicture(const QString& resource);
