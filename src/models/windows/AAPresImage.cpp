/*
 * Lets the user browse, add and delete pictures of the models' picture library, with a zoomable
 * preview. Every library step builds a fresh `PictureLibrary` over the model store. Choosing a
 * listed name loads that file for viewing only. Opening a file from disk keeps its library name in
 * `PresNomImg`, its target path in `FFileName` and its pixels in `shown_`, and only then can
 * `BtnAjoutListeClick` write it and accept. The zoom rescales a copy for display and never touches
 * `shown_`.
 */
#include "models/windows/AAPresImage.h"

#include "models/PictureLibrary.h"
#include "models/PresModelStore.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/windows/ChoiceOnly.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/AAPresImage.h"
#include "texts/Common.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {
models::PictureLibrary libraryOf(const ShellServices& services) {
  return models::PictureLibrary(models::PresModelStore(services, services));
}
} // namespace

TFrmChxImage::TFrmChxImage(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmChxImage"));
  // The filter joins the library's masks with spaces: masks *.jpg and *.png give the caption
  // followed by (*.jpg *.png). The dialog starts in the user's documents folder, titled with the
  // open button's caption.
  choosePicture = [this] {
    QString filter;
    for (const QString& mask : models::PictureLibrary::masks())
      filter += mask + u' ';
    return QFileDialog::getOpenFileName(this, BtnAjoutImage->text(), platform::userDocumentsFolder(),
                                        services_.text(texts::PicturesFileFilter) + QStringLiteral(" (") +
                                            filter.trimmed() + u')');
  };
  Gbx1 = new QGroupBox(this);
  CbxListeImage = new QComboBox(Gbx1);
  CbxListeImage->setMinimumWidth(260);
  refuseTyping(CbxListeImage);
  BtnSuppImageListe = new QPushButton(Gbx1);
  BtnSuppImageListe->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  BtnSuppImageListe->setToolTip(services_.text(texts::DeletePictureHint));
  auto* list = new QHBoxLayout(Gbx1);
  list->addWidget(CbxListeImage, 1);
  list->addWidget(BtnSuppImageListe);

  // No parent here: `setWidget` hands the label to the scroll area. The resizable area keeps a
  // small picture centred and shows scroll bars for one larger than the view.
  ImageView = new QLabel;
  ImageView->setAlignment(Qt::AlignCenter);
  ImageScrollBox = new QScrollArea(this);
  ImageScrollBox->setWidget(ImageView);
  ImageScrollBox->setWidgetResizable(true);
  ImageScrollBox->setMinimumSize(480, 340);
  ImageScrollBox->setBackgroundRole(QPalette::Dark);

  BtnAjoutImage = new QPushButton(this);
  Gbx2 = new QGroupBox(this);
  LblZoom = new QLabel(Gbx2);
  ZoomEdit = new QSpinBox(Gbx2);
  ZoomEdit->setRange(5, 200);
  ZoomEdit->setSuffix(QStringLiteral(" %"));
  ZoomEdit->setValue(100);
  auto* zoom = new QHBoxLayout(Gbx2);
  zoom->addWidget(LblZoom);
  zoom->addWidget(ZoomEdit);
  BtnAjoutListe = new QPushButton(this);

  auto* side = new QVBoxLayout;
  side->addWidget(BtnAjoutImage);
  side->addWidget(Gbx2);
  side->addStretch();
  side->addWidget(BtnAjoutListe);
  auto* body = new QHBoxLayout;
  body->addWidget(ImageScrollBox, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Gbx1);
  layout->addLayout(body, 1);

  connect(CbxListeImage, &QComboBox::textActivated, this, &TFrmChxImage::CbxListeImageChange);
  connect(BtnSuppImageListe, &QPushButton::clicked, this, &TFrmChxImage::BtnSuppImageListeClick);
  connect(BtnAjoutImage, &QPushButton::clicked, this, &TFrmChxImage::OpenMenuClick);
  connect(BtnAjoutListe, &QPushButton::clicked, this, &TFrmChxImage::BtnAjoutListeClick);
  connect(ZoomEdit, &QSpinBox::valueChanged, this, [this] { applyZoom(); });
}

QString TFrmChxImage::unreadable() const { return services_.text(texts::PictureUnreadableCheckFile); }

void TFrmChxImage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows asked for by the program, such as `exec`, refresh the list and captions; a show
  // from the window system, as on restoring from minimised, does not.
  if (!event->spontaneous()) FormShow();
}

void TFrmChxImage::FormShow() {
  fillList();
  const Caption captions[] = {{Gbx1, texts::PictureList},
                              {BtnAjoutImage, texts::OpenPictureButton},
                              {Gbx2, texts::PictureZoomGroup},
                              {LblZoom, texts::PictureZoomLabel},
                              {BtnAjoutListe, texts::AddPictureToList}};
  applyCaptions(services_, captions);
  setWindowTitle(services_.text(texts::AddPictureTitle));
  BtnAjoutListe->setEnabled(true);
}

void TFrmChxImage::fillList() {
  CbxListeImage->clear();
  CbxListeImage->addItems(libraryOf(services_).names(services_.text(texts::RestartApplication)));
  // No name stays selected, and `textActivated` fires only on a user's choice, so nothing loads
  // until a name is picked.
  CbxListeImage->setCurrentIndex(-1);
}

void TFrmChxImage::showPicture(const QImage& image) {
  shown_ = image;
  // If the zoom was not at 100, `setValue` already redraws through its signal. When it was, no
  // signal comes, so this call is what shows the new picture.
  ZoomEdit->setValue(100);
  applyZoom();
}

void TFrmChxImage::applyZoom() {
  // A null picture, such as one that failed to load, leaves the view empty.
  if (shown_.isNull()) {
    ImageView->clear();
    return;
  }
  // Both sides are scaled: 800 by 600 at 50 gives 400 by 300. A tiny picture can round to zero at
  // 5 per cent, so the box is held to at least 1 by 1, and the copy fits inside it with its
  // proportions kept.
  const QSize size = shown_.size() * ZoomEdit->value() / 100;
  ImageView->setPixmap(QPixmap::fromImage(
      shown_.scaled(size.expandedTo({1, 1}), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFrmChxImage::CbxListeImageChange(const QString& name) {
  // A listed picture is already in the library, so adding is disabled while it is shown.
  BtnAjoutListe->setEnabled(false);
  const models::PictureLibrary library = libraryOf(services_);
  FFileName = library.folder() + name.trimmed();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const platform::Picture picture = platform::loadPicture(FFileName);
  QGuiApplication::restoreOverrideCursor();
  showPicture(picture.image);
}

void TFrmChxImage::OpenMenuClick() {
  // Cleared first so that a cancelled or refused open leaves nothing to add; the add button then
  // reports the operation as cancelled.
  PresNomImg.clear();
  const QString path = choosePicture();
  if (path.isEmpty()) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const models::PictureLibrary::Opened opened = libraryOf(services_).open(path);
  QGuiApplication::restoreOverrideCursor();
  using Refusal = models::PictureLibrary::Refusal;
  // Each refusal shows its message and returns without changing the shown picture or `FFileName`.
  switch (opened.refusal) {
  case Refusal::AlreadyThere:
    platform::notices().showMessage(services_.text(texts::PictureAlreadyInList));
    return;
  case Refusal::TooLarge:
    platform::notices().showMessage(services_.text(texts::PictureFileSizeLimits));
    return;
  case Refusal::Unreadable: platform::notices().showMessage(unreadable()); return;
  case Refusal::None: break;
  }
  PresNomImg = opened.name;
  FFileName = libraryOf(services_).folder() + opened.name;
  showPicture(opened.image);
  platform::notices().showMessage(services_.text(texts::PictureShownHowToAdd).arg(opened.name));
  BtnAjoutListe->setEnabled(true);
}

void TFrmChxImage::BtnAjoutListeClick() {
  // An empty path means no picture was chosen in this dialog yet. A path with an empty
  // `PresNomImg` means a listed picture, or a cancelled or refused open.
  if (FFileName.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::StartWithOpenPicture));
    return;
  }
  if (PresNomImg.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::PictureOperationCancelled));
    return;
  }
  // The picture keeps the pixels it was loaded with: the zoom only shows it.
  if (!libraryOf(services_).add(PresNomImg, shown_)) {
    platform::notices().showMessage(unreadable());
    return;
  }
  platform::notices().showMessage(services_.text(texts::PictureAddedToList));
  accept();
}

void TFrmChxImage::BtnSuppImageListeClick() {
  const QString name = CbxListeImage->currentText().trimmed();
  if (name.isEmpty()) {
    platform::notices().showMessage(services_.text(texts::SelectPictureInList));
    return;
  }
  platform::notices().showMessage(services_.text(texts::PictureMayBeUsedWarning));
  if (platform::notices().messageBox(services_.text(texts::DeletePictureQuestion),
                                     platform::applicationTitle(), platform::NoticeIcon::None,
                                     platform::NoticeButtons::YesNo) != platform::mrYes)
    return;
  libraryOf(services_).remove(name);
  fillList();
}
