/*
 * Draws the customisation help as pictures in code and shows them in four tabs. `helpPicture`
 * paints a 720 by 460 image with an A4 sheet on the left and notes on the right. By number, it
 * then draws two cards of cells (0), the card-first measures (1), an enlarged corner for cells
 * first (2), or a picture's measures (any other). The helpers draw arrows, the sheet, cell grids
 * and wrapped notes, each setting its own pen.
 */
#include "models/windows/FrmPresAide.h"

#include "shell/InterfaceTexts.h"
#include "texts/AAFrameCartePresB.h"
#include "texts/FrmPresAide.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr QSize PictureSize(720, 460);
const QColor Ink(40, 60, 110);
const QColor Paper(255, 255, 255);
const QColor CardFill(255, 244, 214);
const QColor CellFill(214, 228, 250);

// A measure: a line with arrow heads from `a` to `b`, labelled at its middle.
void measure(QPainter& p, QPointF a, QPointF b, const QString& label) {
  p.setPen(QPen(Qt::red, 1.5));
  p.drawLine(a, b);
  const QLineF line(a, b);
  // At each end the head points outwards. `angle` runs from a to b, so at a it is turned by 180,
  // and the two 9-pixel strokes leave the tip at 150 degrees either side of that direction.
  for (const auto& [tip, angle] : {std::pair{a, line.angle() + 180}, std::pair{b, line.angle()}}) {
    QLineF head = QLineF::fromPolar(9, angle + 150).translated(tip);
    p.drawLine(head);
    head = QLineF::fromPolar(9, angle - 150).translated(tip);
    p.drawLine(head);
  }
  p.setPen(Qt::red);
  const QPointF middle = (a + b) / 2;
  // The label sits in a 220 by 20 box whose bottom is 2 pixels above the line's middle; an empty
  // label draws nothing.
  p.drawText(QRectF(middle.x() - 110, middle.y() - 22, 220, 20), Qt::AlignCenter, label);
}

void page(QPainter& p, const QRectF& sheet, const QString& caption) {
  p.setPen(QPen(Ink, 2));
  p.setBrush(Paper);
  p.drawRect(sheet);
  p.setPen(Ink);
  // The caption's baseline lands 8 pixels above the sheet: 24 up, then 16 down.
  p.drawText(sheet.adjusted(0, -24, 0, 0).topLeft() + QPointF(0, 16), caption);
}

void cells(QPainter& p, const QRectF& card, int across, int down, double gap, double border) {
  // Cell size is what remains after both borders and the gaps between cells. A card 220 wide with
  // border 6, gap 3 and 9 across gives (220 - 12 - 24) / 9, about 20.4.
  const double w = (card.width() - 2 * border - (across - 1) * gap) / across;
  const double h = (card.height() - 2 * border - (down - 1) * gap) / down;
  p.setPen(QPen(Ink, 1));
  p.setBrush(CellFill);
  for (int c = 0; c < across; ++c)
    for (int r = 0; r < down; ++r)
      p.drawRect(QRectF(card.left() + border + c * (w + gap), card.top() + border + r * (h + gap), w, h));
}

void text(QPainter& p, const QRectF& box, const QString& body) {
  p.setPen(Qt::black);
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
}
} // namespace

QImage helpPicture(int number, const InterfaceTexts& texts) {
  QImage image(PictureSize, QImage::Format_RGB32);
  image.fill(QColor(245, 245, 240));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = p.font();
  font.setPixelSize(14);
  p.setFont(font);
  const QRectF sheet(40, 50, 260, 370);
  const QRectF notes(340, 50, 350, 380);
  page(p, sheet, texts.text(texts::ModelHelpA4Page));
  switch (number) {
  case 0: {
    for (int i = 0; i < 2; ++i) {
      const QRectF card(60, 80 + i * 120, 220, 90);
      p.setBrush(CardFill);
      p.setPen(QPen(Ink, 1.5));
      p.drawRect(card);
      cells(p, card, 9, 3, 3, 6);
    }
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(150, 330, 110, 70));
    text(p, notes, texts.text(texts::HelpModelCreationSteps));
    break;
  }
  case 1:
  case 2: {
    const QRectF card(90, 130, 190, 100);
    p.setBrush(CardFill);
    p.setPen(QPen(Ink, 1.5));
    p.drawRect(card);
    cells(p, card, 9, 3, 4, 8);
    // The left measure runs at 250, 20 below the card's bottom at 230, and the top measure 40
    // inside its left edge, so neither crosses the cells.
    measure(p, {sheet.left(), card.top() + 120}, {card.left(), card.top() + 120},
            texts.text(texts::ElementLeft));
    measure(p, {card.left() + 40, sheet.top()}, {card.left() + 40, card.top()},
            texts.text(texts::ElementTop));
    if (number == 1) {
      measure(p, {card.left(), card.bottom() + 40}, {card.right(), card.bottom() + 40},
              texts.text(texts::ElementLength));
      // The width arrow has no label of its own; its caption is drawn just below the card's bottom
      // right corner instead.
      measure(p, {card.right() + 12, card.top()}, {card.right() + 12, card.bottom()}, QString());
      p.drawText(QPointF(card.right() - 6, card.bottom() + 16), texts.text(texts::ElementWidth));
      text(p, notes, texts.text(texts::HelpCardToBoxes));
    } else {
      // A corner of the card, enlarged.
      const QRectF detail(350, 70, 330, 190);
      p.setBrush(CardFill);
      p.setPen(QPen(Ink, 1.5));
      p.drawRect(detail);
      const double border = 36, gap = 26, w = 70, h = 50;
      p.setBrush(CellFill);
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
          p.drawRect(
              QRectF(detail.left() + border + c * (w + gap), detail.top() + border + r * (h + gap), w, h));
      // The measures run 24 below the second row of cells: 70 + 36 + 100 + 26 + 24 = 256, while
      // that row ends at 232.
      const double y = detail.top() + border + 2 * h + gap + 24;
      measure(p, {detail.left(), y}, {detail.left() + border, y}, QString());
      measure(p, {detail.left() + border, detail.top() + 20}, {detail.left() + border + w, detail.top() + 20},
              texts.text(texts::ModelHelpBox));
      measure(p, {detail.left() + border + w, y}, {detail.left() + border + w + gap, y}, QString());
      p.setPen(Qt::red);
      p.drawText(QPointF(detail.left() + 2, y + 22), texts.text(texts::ModelHelpSpacing));
      p.drawText(QPointF(detail.left() + border + w - 10, y + 22), texts.text(texts::ModelHelpInterval));
      // The enlarged corner takes the top of the notes area, so the notes start lower, at 345.
      text(p, QRectF(350, 345, 340, 110), texts.text(texts::HelpBoxesToCard));
    }
    break;
  }
  default: {
    const QRectF picture(120, 150, 150, 100);
    p.setBrush(QColor(250, 200, 40));
    p.setPen(QPen(Ink, 1.5));
    p.drawRect(picture);
    measure(p, {sheet.left(), picture.center().y()}, {picture.left(), picture.center().y()},
            texts.text(texts::ElementLeft));
    measure(p, {picture.center().x(), sheet.top()}, {picture.center().x(), picture.top()},
            texts.text(texts::ElementTop));
    measure(p, {picture.left(), picture.bottom() + 30}, {picture.right(), picture.bottom() + 30},
            texts.text(texts::ElementLength));
    text(p, notes, texts.text(texts::HelpModelPictures));
  }
  }
  return image;
}

TFrmAidePerson::TFrmAidePerson(const InterfaceTexts& texts, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAidePerson"));
  setWindowTitle(texts.text(texts::CustomisationHelpTitle));
  PageControl1 = new QTabWidget(this);
  const TextId titles[] = {texts::CreationAdviceTab, texts::CardsToBoxesTab, texts::BoxesToCardsTab,
                           texts::ModelHelpPicturesTab};
  // Tab index equals picture number, so the titles follow `helpPicture`'s cases and index 3 falls
  // to the picture case.
  for (int i = 0; i < 4; ++i) {
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(helpPicture(i, texts)));
    picture->setAlignment(Qt::AlignCenter);
    PageControl1->addTab(picture, texts.text(titles[i]));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
}
