#pragma once

#include <QByteArray>

// A BMP header announcing 12000 x 12000 pixels, with no pixels behind it: a picture too large to
// open, refused from its header alone.
inline QByteArray hugeBmpHeader() {
  QByteArray bmp(54, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  const auto put32 = [&bmp](int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
      bmp[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, 12000);
  put32(22, 12000);
  bmp[26] = 1;
  bmp[28] = 24;
  return bmp;
}
