#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ShellServices;

// Renaming a game: pick a game, type its new name, "Validate". However it closes, the
// main window's game list is rebuilt and the new name offered to the recent games.
class TRenom : public QDialog {
  Q_OBJECT
public:
  explicit TRenom(ShellServices& services, QWidget* parent = nullptr);

  QLabel *Label1, *Label2;
  QComboBox* CbxAncienNom;  // the games, without ".dat"; pick only
  QLineEdit* EdtNouveauNom; // at most 60 characters
  QPushButton* BtnValidNom;

  void FormShow();
  void BtnValidNomClick();
  void FormClose();
  void CreationListeCarteCbx();
  void MajCaptionNv();

protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

private:
  // The games, the stored current one chosen; false, once said so, when the games folder is gone.
  bool listGames();
  // The stored current game, or the first when it is negative or beyond the list.
  void selectionneJeuMemorise();
  ShellServices& services_;
};
