#pragma once
#include <QString>

#include <utility>

class AppWindowOpeners;
class QWidget;
class RecordingNotices;
class ShellServices;
class TfrmMain;

// The groups of pictures, each shown on the windows the earlier groups left behind: their games,
// settings and files. main runs them in turn.
class WindowShots {
public:
  WindowShots(ShellServices& services, RecordingNotices& notices, AppWindowOpeners& openers,
              TfrmMain& frmMain, QString folder)
      : services(services), notices(notices), openers(openers), frmMain(frmMain), folder(std::move(folder)) {}

  // ShellShots.cpp
  void shootMainWindowPages();
  void shootBackupWindows();
  void shootGuideThemesAndSmallWindows();

  // DrawShots.cpp
  void shootDrawPreparation();
  void shootDrawScreen();
  void shootResultLists();
  void shootAutomationAndPatterns();
  void shootBingoEvening();

  // PrintingShots.cpp
  void shootSampleCards();
  void shootCardEdition();
  void shootModelPreviews();
  void shootBarCodesAndStyles();
  void shootPosters();
  void shootRaffle();

  // SalesShots.cpp
  void shootSalesWindows();

  // ModelShots.cpp
  void shootModelEditor();

private:
  // Shows `window` and saves its picture as <folder>/<name>.png.
  void save(QWidget& window, const QString& name) const;
  // Makes the game file `name` the one the game lists of the next windows open on.
  void chooseGame(const QString& name) const;

  ShellServices& services;
  RecordingNotices& notices;
  AppWindowOpeners& openers;
  TfrmMain& frmMain;
  const QString folder;
};

// Opens a bingo draw with its audience screen and keeps both open until the program ends.
int showTwoScreens(ShellServices& services);
