#pragma once
// What each group of window pictures needs: the services, the recorded messages, the main window
// and the folder the pictures go to. Each group is a function of its own, run by main in turn.
#include <QString>

class AppWindowOpeners;
class QWidget;
class RecordingNotices;
class ShellServices;
class TfrmMain;

struct ShotSession {
  ShellServices& services;
  RecordingNotices& notices;
  AppWindowOpeners& openers;
  TfrmMain& frmMain;
  QString folder;
  // Shows `window` and saves its picture as <folder>/<name>.png.
  void save(QWidget& window, const QString& name) const;
};

// ShellShots.cpp
void shootMainWindowPages(const ShotSession& session);
void shootBackupWindows(const ShotSession& session);
void shootGuideThemesAndSmallWindows(const ShotSession& session);

// DrawShots.cpp
void shootDrawPreparation(const ShotSession& session);
void shootDrawScreen(const ShotSession& session);
void shootResultLists(const ShotSession& session);
void shootAutomationAndPatterns(const ShotSession& session);
void shootBingoEvening(const ShotSession& session);

// PrintingShots.cpp
void shootSampleCards(const ShotSession& session);
void shootCardEdition(const ShotSession& session);
void shootModelPreviews(const ShotSession& session);
void shootBarCodesAndStyles(const ShotSession& session);
void shootPosters(const ShotSession& session);
void shootRaffle(const ShotSession& session);

// SalesShots.cpp
void shootSalesWindows(const ShotSession& session);

// ModelShots.cpp
void shootModelEditor(const ShotSession& session);
// Opens a bingo draw with its audience screen and keeps both open until the program ends.
int showTwoScreens(ShellServices& services);
