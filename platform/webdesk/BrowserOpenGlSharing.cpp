#include "platform/webdesk/BrowserOpenGlSharing.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own way of installing the context that every later context shares, as Qt WebEngine
// uses it; not in a public header.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

QOpenGLContext* browserShareContext = nullptr;

// Given back with the application, as Qt gives back a context it made itself.
void ReleaseBrowserShareContext() {
  if (QOpenGLContext::globalShareContext() == browserShareContext) qt_gl_set_global_share_context(nullptr);
  delete browserShareContext;
  browserShareContext = nullptr;
}

}  // namespace

void ShareOpenGlContextsBeforeTheBrowserLoads() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QOpenGLContext::globalShareContext()) return;
  browserShareContext = new QOpenGLContext;
  browserShareContext->setFormat(QSurfaceFormat::defaultFormat());
  browserShareContext->create();
  qt_gl_set_global_share_context(browserShareContext);
  qAddPostRoutine(ReleaseBrowserShareContext);
}
