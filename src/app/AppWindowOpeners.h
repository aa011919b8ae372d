#pragma once

#include "draw/DrawFeed.h"
#include "draw/DrawScreens.h"
#include "shell/WindowOpeners.h"

#include <QString>

class QWidget;
class ShellServices;

// The kind of a game file for its export and import: its header's `Tel`, "Z" when the
// header cannot be read, empty when the file is missing or its record 0 is no header.
QString gameKind(const QString& path);

// Opens the other subsystems' windows for the main window. A window whose subsystem is
// not part of the program yet opens as an empty dialog titled with its class name.
class AppWindowOpeners : public WindowOpeners, public draw::DrawScreens {
public:
  AppWindowOpeners(ShellServices& services, QWidget* owner) : services_(services), owner_(owner) {}

  void openCreaTir() override;
  void openCreaTirMan() override;
  bool openCreaCar() override;
  void openReedit() override;
  void openGestDist() override;
  void openVDir() override;
  void openEchange() override;
  void openGstPlc() override;
  void openRetir() override;
  void openImpress() override;
  void openEditRes() override;
  void openCraff() override;
  void openTbl() override;
  void openPresntCart() override;
  void openVisual() override;
  void openMsgEcr() override;
  void openPlan() override;
  void openExpVx() override;
  void openExp() override;
  void openRenom() override;
  void openReprt() override;

  // The 90-ball and 75-ball draw screens.
  void showDraw(const draw::DrawStart& start) override;

  // What each audience screen follows: the draw screen of its game feeds it.
  draw::DrawFeed& audienceFeed(int ballCount) { return ballCount == 75 ? audience75_ : audience90_; }

  void setOwner(QWidget* owner) { owner_ = owner; }

private:
  ShellServices& services_;
  QWidget* owner_;
  draw::DrawFeed audience90_, audience75_;
};
