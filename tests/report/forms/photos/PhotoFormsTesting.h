#pragma once

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/image/KXImageScrollBox.h"
#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <string>

// Clicks the library button of the name inside the widget.
inline void ClickPhotoButton(QWidget& owner, const char* name) {
  auto* button = owner.findChild<TKXButton*>(QString::fromLatin1(name));
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isEnabled()) << name;
  button->Click();
}

// Drags the mouse over the view's surface from one point to another (view pixels).
inline void DragOnView(TKXImageScrollBox& view, QPoint from, QPoint to) {
  QWidget* surface = view.widget();
  QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(surface, (from + to) / 2);
  QTest::mouseMove(surface, to);
  QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, to);
}

inline QImage PlainPhoto(int width, int height, QRgb colour) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// The picture as the bytes of the format ("PNG", "JPG").
inline std::string PhotoBytes(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes.toStdString();
}

inline void FillFileItem(TKXFile& file, const char* name, const std::string& bytes) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  file.ChangeName(name);
  file.SetStream(&stream);
}

inline std::string FileItemBytes(TKXFile& file) {
  TMemoryStream* stream = file.GetFile();
  return stream ? std::string(static_cast<const char*>(stream->Memory()), std::size_t(stream->GetSize())) : std::string();
}
