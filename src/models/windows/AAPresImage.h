#pragma once

#include <QDialog>
#include <QImage>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class ShellServices;

// The picture library dialog: lists the library, shows a picture at a zoom, adds a
// picture taken anywhere on disk as a JPEG file, and deletes a picture to the trash.
class TFrmChxImage : public QDialog {
  Q_OBJECT
public:
  explicit TFrmChxImage(ShellServices& services, QWidget* parent = nullptr);

  QGroupBox *Gbx1, *Gbx2;
  QComboBox* CbxListeImage;
  QPushButton *BtnSuppImageListe, *BtnAjoutImage, *BtnAjoutListe;
  QScrollArea* ImageScrollBox;
  QLabel* ImageView;
  QLabel* LblZoom;
  QSpinBox* ZoomEdit;

  // The picture file chosen on disk; empty when cancelled. Tests answer it.
  std::function<QString()> choosePicture;

  void FormShow();
  void CbxListeImageChange(const QString& name);
  void OpenMenuClick();
  void BtnAjoutListeClick();
  void BtnSuppImageListeClick();

  QString PresNomImg; // library name of the picture opened from disk; empty when refused
  QString FFileName;  // the picture shown, or the one to write

protected:
  void showEvent(QShowEvent* event) override;

private:
  void fillList();
  void showPicture(const QImage& image);
  void applyZoom();
  // The message for a picture that cannot be read or written.
  QString unreadable() const;
  ShellServices& services_;
  QImage shown_;
};
