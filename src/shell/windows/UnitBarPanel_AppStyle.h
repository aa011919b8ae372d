#pragma once

#include "shell/RecentGames.h"

#include <QFrame>

#include <array>

class QPushButton;

// The recent-games panel of the side bar's second section: one button per slot (newest
// first) and the erase button. A slot's button shows its caption and carries the game's
// file name as its hint; the main window handles the clicks.
class TBarPanel_AppStyle : public QFrame {
  Q_OBJECT
public:
  explicit TBarPanel_AppStyle(QWidget* parent = nullptr);

  std::array<QPushButton*, shell::recent::kSlots> SpBtnZlbl;
  QPushButton* SpBtnRemZero;

  // EquivalenceRecentMaj: button n takes the caption and hint of slot n.
  void EquivalenceRecentMaj(const shell::recent::Slots& entries);

signals:
  void slotClicked(int slot);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void elideCaptions();
  std::array<QString, shell::recent::kSlots> captions_;
};
