#pragma once

#include "shell/FileCopy.h"

#include <QDialog>

class QProgressBar;
class QPushButton;

// The progress window of one file copy: a gauge and a Cancel button. It copies a block
// at each turn of the event loop, so the button stays alive, and closes by itself.
class TFileProg : public QDialog {
  Q_OBJECT
public:
  explicit TFileProg(shell::FileCopyJob& job, QWidget* parent = nullptr);

  QProgressBar* Gauge1; // 0 to 100
  QPushButton* Button1; // "Annuler": sets fCancel
  bool fCancel = false;

  void reject() override { fCancel = true; } // Escape and the close box cancel too

private:
  void copyBlock();
  shell::FileCopyJob& job_;
};

// The copier of the windows: each copy shows its own progress window until it ends.
class TFileCopy : public shell::FileCopier {
public:
  explicit TFileCopy(QWidget* owner = nullptr) : owner_(owner) {}
  QString FileSource;
  QString FileDestination;

  shell::CopyResult CopyFile(const QString& source, const QString& destination) override;
  // Copies FileSource to FileDestination.
  shell::CopyResult CopyFile() { return CopyFile(FileSource, FileDestination); }

private:
  QWidget* owner_;
};
