#pragma once

#include <QMainWindow>

class ShellServices;

// The main window, the hub from which every other window is opened.
class TfrmMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfrmMain(ShellServices& services, QWidget* parent = nullptr);

private:
  ShellServices& services_;
};
