#include "platform/Application.h"
#include "shell/Principal.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  TfrmMain frmMain;
  frmMain.show();
  return app.exec();
}
