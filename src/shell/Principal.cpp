#include "shell/Principal.h"

#include "platform/Notices.h"
#include "shell/Services.h"

TfrmMain::TfrmMain(ShellServices& services, QWidget* parent) : QMainWindow(parent), services_(services) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(platform::applicationTitle());
  resize(1200, 800);
}
