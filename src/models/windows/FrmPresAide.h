#pragma once

#include <QDialog>
#include <QImage>

class InterfaceTexts;
class QTabWidget;

// The help of the element frame: four pages of pictures, on building a model, on the
// card-first and cells-first pages, and on pictures.
class TFrmAidePerson : public QDialog {
  Q_OBJECT
public:
  explicit TFrmAidePerson(const InterfaceTexts& texts, QWidget* parent = nullptr);
  QTabWidget* PageControl1;
};

// The picture of help page `page` (0 to 3).
QImage helpPicture(int page, const InterfaceTexts& texts);
