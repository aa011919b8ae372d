#pragma once

#include <QString>
#include <QUrl>

// The windows of the other subsystems, opened from the main window's commands. Each
// opener creates a new instance, prepares it as its command requires, shows it modally
// and frees it when it closes; src/app implements them, so the shell never includes the
// windows themselves. An opener may throw: the command decides what the user sees.
class WindowOpeners {
public:
  virtual ~WindowOpeners() = default;
  virtual void openCreaTir() = 0;    // TfrmCreaTir, automatic game
  virtual void openCreaTirMan() = 0; // TFrmCreaTirMan, manual games
  // TfrmCreaCar after its initialFrm; false (window freed unseen) when its list of
  // automatic games is empty (CtrleCbxVide).
  virtual bool openCreaCar() = 0;
  virtual void openReedit() = 0;     // TfrmReedit
  virtual void openGestDist() = 0;   // TfrmGestDist
  virtual void openVDir() = 0;       // TfrmVDir
  virtual void openEchange() = 0;    // TfrmEchange, draw preparation
  virtual void openGstPlc() = 0;     // TfrmGstPlc, sheets of six
  virtual void openRetir() = 0;      // TfrmRetir, withdrawal
  virtual void openImpress() = 0;    // TfrmImpress, card lists
  virtual void openEditRes() = 0;    // TfrmEditRes, result lists
  virtual void openCraff() = 0;      // TFrmCraff on its list page sTabSheet1
  virtual void openTbl() = 0;        // TFrmTbl on its page sTabSheet2
  virtual void openPresntCart() = 0; // TFrmPresntCart, presentation models
  virtual void openVisual() = 0;     // TFrmVisual, card viewer
  virtual void openMsgEcr() = 0;     // TFrmMsgEcr, screen message
  virtual void openPlan() = 0;       // TfrmPlan, diagram
  virtual void openExpVx() = 0;      // TfrmExpVx, backup of one game
  virtual void openExp() = 0;        // TfrmExp, backup of the data root
  virtual void openRenom() = 0;      // TRenom, renaming
  virtual void openReprt() = 0;      // TFrmReprt, takeover
};

// The desktop's "open" action for help files and the web address; tests record it
// instead of launching anything.
class DesktopLinks {
public:
  virtual ~DesktopLinks() = default;
  // False when the desktop could not open it.
  virtual bool openUrl(const QUrl& url) = 0;
};

// QDesktopServices.
class SystemDesktopLinks : public DesktopLinks {
public:
  bool openUrl(const QUrl& url) override;
};
