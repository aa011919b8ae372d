#pragma once

#include "draw/DrawFeed.h"
#include "draw/DrawScreens.h"
#include "shell/WindowOpeners.h"

class QWidget;
class ShellServices;

// Opens the other subsystems' windows for the main window. A window whose subsystem is
// not part of the program yet opens as an empty dialog titled with its class name.
class AppWindowOpeners : public WindowOpeners, public draw::DrawScreens {
public:
  AppWindowOpeners(ShellServices& services, QWidget* owner) : services_(services), owner_(owner) {}

  void openCreaTir() override;
  void openCreaTirMan() override;
  bool openCreaCar() override {
    placeholder("TfrmCreaCar");
    return true;
  }
  void openReedit() override { placeholder("TfrmReedit"); }
  void openGestDist() override { placeholder("TfrmGestDist"); }
  void openVDir() override { placeholder("TfrmVDir"); }
  void openEchange() override;
  void openGstPlc() override { placeholder("TfrmGstPlc"); }
  void openRetir() override { placeholder("TfrmRetir"); }
  void openImpress() override { placeholder("TfrmImpress"); }
  void openEditRes() override;
  void openCraff() override { placeholder("TFrmCraff"); }
  void openTbl() override { placeholder("TFrmTbl"); }
  void openPresntCart() override { placeholder("TFrmPresntCart"); }
  void openVisual() override { placeholder("TFrmVisual"); }
  void openMsgEcr() override { placeholder("TFrmMsgEcr"); }
  void openPlan() override { placeholder("TfrmPlan"); }
  void openExpVx() override { placeholder("TfrmExpVx"); }
  void openExp() override { placeholder("TfrmExp"); }
  void openRenom() override { placeholder("TRenom"); }
  void openReprt() override { placeholder("TFrmReprt"); }

  // The 90-ball and 75-ball draw screens.
  void showDraw(const draw::DrawStart& start) override;

  // What each audience screen follows: the draw screen of its game feeds it.
  draw::DrawFeed& audienceFeed(int ballCount) { return ballCount == 75 ? audience75_ : audience90_; }

  void setOwner(QWidget* owner) { owner_ = owner; }

private:
  // New instance, shown modally, freed when it closes.
  void placeholder(const char* className);
  ShellServices& services_;
  QWidget* owner_;
  draw::DrawFeed audience90_, audience75_;
};
