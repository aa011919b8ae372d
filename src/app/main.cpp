#include "platform/Application.h"
#include "platform/Paths.h"
#include "shell/MsgLang.h"
#include "shell/Principal.h"
#include "shell/Services.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  InitialiseMsgLang();
  ShellServices services(QStringLiteral(PELLANDRA_LANGUAGE), QStringLiteral(PELLANDRA_EDITION),
                         platform::localAppDataFolder());
  TfrmMain frmMain(services);
  frmMain.show();
  return app.exec();
}
