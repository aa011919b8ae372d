#pragma once

#include <QImage>
#include <QString>

#include <xcb/xcb.h>

// What an X display's screen shows now, read straight from the server. Tests look at the screen
// many times a second; a process per picture (and its PNG) would take the cores from the program
// they watch.
class RootImage {
public:
  explicit RootImage(const QString& display);
  ~RootImage();
  RootImage(const RootImage&) = delete;
  RootImage& operator=(const RootImage&) = delete;

  // The whole screen; a null image when the server is gone or not a 24-bit one.
  QImage capture() const;

private:
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};
