#include "shell/Principal.h"

#include "platform/Notices.h"

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(platform::applicationTitle());
  resize(1200, 800);
}
