/*
 * Reads what the root window of an X display's first screen shows into a QImage, over one XCB
 * connection held for the object's life. The constructor connects and takes the root; capture asks
 * its geometry, refuses any depth but 24, fetches the whole window as a Z-pixmap and copies it row
 * by row into an RGB32 image.
 */
#include "RootImage.h"

#include <cstdlib>
#include <cstring>
#include <memory>

RootImage::RootImage(const QString& display) {
  connection_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
  // root_ stays 0 on a failed connection; capture checks the error first, so it is never used
  // then.
  if (!xcb_connection_has_error(connection_))
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

RootImage::~RootImage() { xcb_disconnect(connection_); }

QImage RootImage::capture() const {
  if (xcb_connection_has_error(connection_)) return {};
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
      xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr), &free);
  if (!geometry || geometry->depth != 24) return {};
  const int width = geometry->width, height = geometry->height;
  const std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image(
      xcb_get_image_reply(
          connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, width, height, ~0u),
          nullptr),
      &free);
  // Depth 24 travels as 32 bits a pixel, rows unpadded, in the server's order: ours (Xvfb here).
  const qsizetype rowBytes = qsizetype(width) * 4;
  // For 1024x768 the data must be exactly 4096 * 768 bytes; any other length gives a null image
  // rather than a skewed copy.
  if (!image || xcb_get_image_data_length(image.get()) != rowBytes * height) return {};
  QImage picture(width, height, QImage::Format_RGB32);
  const uint8_t* data = xcb_get_image_data(image.get());
  for (int y = 0; y < height; ++y)
    memcpy(picture.scanLine(y), data + rowBytes * y, rowBytes);
  return picture;
}
