#include "models/windows/FrmPresAide.h"

#include "shell/InterfaceTexts.h"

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
  for (const auto& [tip, angle] : {std::pair{a, line.angle() + 180}, std::pair{b, line.angle()}}) {
    QLineF head = QLineF::fromPolar(9, angle + 150).translated(tip);
    p.drawLine(head);
    head = QLineF::fromPolar(9, angle - 150).translated(tip);
    p.drawLine(head);
  }
  p.setPen(Qt::red);
  const QPointF middle = (a + b) / 2;
  p.drawText(QRectF(middle.x() - 110, middle.y() - 22, 220, 20), Qt::AlignCenter, label);
}

void page(QPainter& p, const QRectF& sheet, const QString& caption) {
  p.setPen(QPen(Ink, 2));
  p.setBrush(Paper);
  p.drawRect(sheet);
  p.setPen(Ink);
  p.drawText(sheet.adjusted(0, -24, 0, 0).topLeft() + QPointF(0, 16), caption);
}

void cells(QPainter& p, const QRectF& card, int across, int down, double gap, double border) {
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

QImage helpPicture(int number, bool en) {
  const auto say = [en](const char* fr, const char* e) { return QString::fromUtf8(en ? e : fr); };
  QImage image(PictureSize, QImage::Format_RGB32);
  image.fill(QColor(245, 245, 240));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font = p.font();
  font.setPixelSize(14);
  p.setFont(font);
  const QRectF sheet(40, 50, 260, 370);
  const QRectF notes(340, 50, 350, 380);
  page(p, sheet, say("Page A4", "A4 page"));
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
    text(p, notes,
         say("1. Créez un modèle : orientation, format, mode de construction et jeu.\n\n"
             "2. Ajoutez les cartes (24 au plus) et les images (5 au plus) ; chaque élément a son onglet.\n\n"
             "3. Réglez tailles, marges, couleurs et textes : l'aperçu suit chaque saisie.\n\n"
             "4. Enregistrez, puis imprimez une page de test.",
             "1. Create a model: orientation, paper, construction mode and game.\n\n"
             "2. Add the cards (24 at most) and the pictures (5 at most); each element has its tab.\n\n"
             "3. Set sizes, margins, colours and texts: the preview follows every entry.\n\n"
             "4. Save, then print a test page."));
    break;
  }
  case 1:
  case 2: {
    const QRectF card(90, 130, 190, 100);
    p.setBrush(CardFill);
    p.setPen(QPen(Ink, 1.5));
    p.drawRect(card);
    cells(p, card, 9, 3, 4, 8);
    measure(p, {sheet.left(), card.top() + 120}, {card.left(), card.top() + 120}, say("Gauche", "Left"));
    measure(p, {card.left() + 40, sheet.top()}, {card.left() + 40, card.top()}, say("Haut", "Top"));
    if (number == 1) {
      measure(p, {card.left(), card.bottom() + 40}, {card.right(), card.bottom() + 40},
              say("Longueur", "Length"));
      measure(p, {card.right() + 12, card.top()}, {card.right() + 12, card.bottom()}, QString());
      p.drawText(QPointF(card.right() - 6, card.bottom() + 16), say("Largeur", "Width"));
      text(p, notes,
           say("Carte > Cases\n\nDonnez la longueur et la largeur de la carte, et sa place sur la page. "
               "Les cases et les intervalles en sont déduits.\n\nLe plus rapide pour commencer.",
               "Card > Boxes\n\nGive the length and width of the card, and its place on the page. "
               "The boxes and the intervals follow from them.\n\nThe quickest way to begin."));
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
      const double y = detail.top() + border + 2 * h + gap + 24;
      measure(p, {detail.left(), y}, {detail.left() + border, y}, QString());
      measure(p, {detail.left() + border, detail.top() + 20}, {detail.left() + border + w, detail.top() + 20},
              say("Case", "Box"));
      measure(p, {detail.left() + border + w, y}, {detail.left() + border + w + gap, y}, QString());
      p.setPen(Qt::red);
      p.drawText(QPointF(detail.left() + 2, y + 22), say("Espacement", "Spacing"));
      p.drawText(QPointF(detail.left() + border + w - 10, y + 22), say("Intervalle", "Interval"));
      text(p, QRectF(350, 345, 340, 110),
           say("Cases > Carte : donnez la taille des cases, les intervalles entre elles et l'espacement "
               "sur les bords. La taille de la carte en est déduite. Le plus précis.",
               "Boxes > Card: give the size of the boxes, the intervals between them and the spacing "
               "on the sides. The size of the card follows from them. The most accurate way."));
    }
    break;
  }
  default: {
    const QRectF picture(120, 150, 150, 100);
    p.setBrush(QColor(250, 200, 40));
    p.setPen(QPen(Ink, 1.5));
    p.drawRect(picture);
    measure(p, {sheet.left(), picture.center().y()}, {picture.left(), picture.center().y()},
            say("Gauche", "Left"));
    measure(p, {picture.center().x(), sheet.top()}, {picture.center().x(), picture.top()},
            say("Haut", "Top"));
    measure(p, {picture.left(), picture.bottom() + 30}, {picture.right(), picture.bottom() + 30},
            say("Longueur", "Length"));
    text(
        p, notes,
        say("Images\n\nAjoutez d'abord l'image à la bibliothèque (« Ajout Image ... »), puis choisissez-la "
            "dans la liste. Donnez sa place et sa taille en millimètres : elle est imprimée sur chaque page.",
            "Pictures\n\nFirst add the picture to the library (\"Add a Picture ...\"), then choose it in the "
            "list. Give its place and size in millimetres: it is printed on every page."));
  }
  }
  return image;
}

TFrmAidePerson::TFrmAidePerson(const InterfaceTexts& texts, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmAidePerson"));
  const bool en = texts.english();
  setWindowTitle(en ? QStringLiteral("Customization help") : QStringLiteral("Aide Personnalisation"));
  PageControl1 = new QTabWidget(this);
  const char* const titles[][2] = {{"Conseil Création", "Creation advice"},
                                   {"Cartes > Cases", "Cards > Boxes"},
                                   {"Cases > Cartes", "Boxes > Cards"},
                                   {"Images", "Pictures"}};
  for (int i = 0; i < 4; ++i) {
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(helpPicture(i, en)));
    picture->setAlignment(Qt::AlignCenter);
    PageControl1->addTab(picture, QString::fromUtf8(titles[i][en ? 1 : 0]));
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
}
