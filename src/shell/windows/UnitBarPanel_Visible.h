#pragma once

#include <QFrame>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

// The game-list panel of the side bar's first section: the list of games, the strip of
// three command buttons (play, delete, rename) and the list's context menu. The main
// window connects the commands; the panel only lays itself out.
class TBarPanel_Visible : public QFrame {
  Q_OBJECT
public:
  explicit TBarPanel_Visible(QWidget* parent = nullptr);

  QListWidget* ListBox1;
  QWidget* spnl1;
  QPushButton* btn1Frm; // play
  QPushButton* btn2Frm; // delete
  QPushButton* btn3Frm; // rename
  QMenu* PopupListe;
  QAction *C1, *V1, *G1, *R1, *J1;

signals:
  // A click on the strip's background, outside its buttons.
  void spnl1Clicked();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
