#pragma once

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class ShellServices;

// The backup of the whole data root into a chosen folder, and the restore of a backup.
class TfrmExp : public QDialog {
  Q_OBJECT
public:
  explicit TfrmExp(ShellServices& services, QWidget* parent = nullptr);

  QGroupBox *sGroupBox1, *sGroupBox2, *sGroupBox3, *sGroupBox4;
  QLabel* LblCheminSauvgFrm; // the backup folder
  QLabel* LblLocaRestaur;    // the archive to restore
  QPushButton *BtnParcourirSvg, *BtnLanctSauvg, *BtnParcourirRestaur, *BtnLanctRestaur;

  // The desktop's pickers; tests answer them. Empty when cancelled.
  std::function<QString(const QString& title)> chooseFolder;
  std::function<QString()> chooseFile;

  void FormShow();
  void BtnParcourirSvgClick();
  void BtnLanctSauvgClick();
  void BtnParcourirRestaurClick();
  void BtnLanctRestaurClick();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void MajCaptionNv();
  void SauvRegistreFichSauvegarde(const QString& LocaS);
  ShellServices& services_;
};
