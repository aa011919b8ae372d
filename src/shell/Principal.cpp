#include "shell/Principal.h"

#include "platform/Notices.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"

TfrmMain::TfrmMain(ShellServices& services, QWidget* parent) : QMainWindow(parent), services_(services) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(platform::applicationTitle());
  resize(1200, 800);
  // The dialog texts of the interface language replace those of the desktop language.
  ChargeFichLngInterface(services_.Langue);
}
