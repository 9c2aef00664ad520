#pragma once

#include <QStringList>

// The captions of a menu with accelerator keys of their own: each caption gets an "&" before
// its first letter or digit that no caption before it took (case ignored); a caption that
// has an "&" already, or none left to take, stays as it is.
QStringList WithAccelerators(const QStringList& captions);
