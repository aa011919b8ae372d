/*
 * Draws a presentation model into a page document for the print window and for the editor's
 * sample. render takes page settings from element 1 and begins an A4 document that a guard ends on
 * every exit. It collects the visible card and picture elements in element order. Each page gets
 * one card line per card element, and the pictures are drawn after the cards.
 */
#include "models/ModelRenderer.h"

#include "models/ModelCard.h"
#include "models/PresModelStore.h"
#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"
#include "texts/ImpMain.h"

namespace models {

using namespace models::tprespers;

namespace {

// Picture holders `Image1` to `Image7`: pictures past the seventh are not drawn.
constexpr int PictureHolders = 7;

// An element's index with its geometry and look, worked out once per job.
struct CardElement {
  int element;
  ElementGeometry geometry;
  ElementLook look;
};

struct PictureElement {
  int element;
  MmRect rect;
  QImage image; // null when the picture could not be had (`ImgOkYN` "N")
};

// Ends the document on every exit from render, including the early return and a thrown
// PrintLineError.
struct DocumentGuard {
  platform::PageDocument& doc;
  ~DocumentGuard() { doc.endDoc(); }
};

bool isY(const Element& e, Field f) { return e.text(f) == QLatin1String("Y"); }

// A mode other than "1" or "2" hides the card.
bool visibleCard(const Element& e) {
  if (!isY(e, ValidePourImpressYN) || e.text(CarteOuImageCI) != QLatin1String("C")) return false;
  const QString& mode = e.text(SensCartCase1CaseCart2);
  return (mode == QLatin1String("1") && isY(e, CarteOuImageVisibleYN)) ||
         (mode == QLatin1String("2") && isY(e, CarteOuImageVisibleYNB));
}

bool visiblePicture(const Element& e) {
  return isY(e, ValidePourImpressYN) && e.text(CarteOuImageCI) == QLatin1String("I") &&
         isY(e, CarteOuImageVisibleYNI);
}

void noVisibleCard(platform::PageCanvas& canvas, const CardJob& job) {
  // Placed without display correction: the message is the same on every screen.
  const QRect box(2200, 2200, 17690 - 2200, 2700 - 2200);
  canvas.rectangle(box);
  canvas.textRect(box, InterfaceTexts::inLanguage(job.options.english).text(texts::NoVisibleCardsInModel));
}

void render(platform::PageDocument& doc, Model& model, const QStringList& Quoi, const RenderOptions& o,
            bool print, bool markers) {
  // Orientation and game type come from element 1 alone.
  const Element& first = model[1];
  const auto orientation = first.text(Orientation) == QLatin1String("Pays") ? platform::Orientation::Landscape
                                                                            : platform::Orientation::Portrait;
  doc.printer().setOrientation(orientation);
  doc.setOrientation(orientation);
  // On A4 whatever the model says ("A3" models print on A4 too), fitted onto smaller paper.
  doc.beginDocOnA4();
  // Made right after beginDocOnA4 so that each begin is paired with an endDoc.
  DocumentGuard guard{doc};

  CardJob job{o};
  const QString& kind = first.text(TypeLtBng);
  // An empty type or "LT" means loto; any other value means bingo.
  job.bingo = !kind.isEmpty() && kind != QLatin1String("LT");
  job.trim = print;
  job.barCode = print && bool(o.barCode);
  job.markers = markers;

  platform::PageCanvas& canvas = doc.canvas();
  canvas.setPenColour(Qt::black);
  canvas.setPenWidth(50);
  canvas.setFont(QStringLiteral("Arial"), 10, false);

  std::vector<CardElement> cards;
  std::vector<PictureElement> pictures;
  // An element is either a card or a picture, the card test coming first.
  for (int n = 1; n <= ElementCount; ++n) {
    const Element& e = model[n];
    if (visibleCard(e))
      cards.push_back({n, elementGeometry(e, job.bingo, o.CpnYN, job.trim), elementLook(e)});
    else if (visiblePicture(e))
      pictures.push_back({n, {}, {}});
  }
  // With no card the message stands alone, and pictures are not drawn.
  if (cards.empty()) {
    noVisibleCard(canvas, job);
    return;
  }
  job.cardElements = int(cards.size());
  // Copied out and back because fitTextFrames works on bare geometries; 210 and 297 are the A4
  // heights in mm.
  if (job.bingo && print) {
    std::vector<ElementGeometry> geometries;
    for (const CardElement& c : cards)
      geometries.push_back(c.geometry);
    fitTextFrames(geometries, orientation == platform::Orientation::Landscape ? 210 : 297);
    for (std::size_t i = 0; i < cards.size(); ++i)
      cards[i].geometry = geometries[i];
  }

  // Each picture is decoded once for the whole job and shared by every page.
  if (pictures.size() > PictureHolders) pictures.resize(PictureHolders);
  for (PictureElement& p : pictures) {
    const Element& e = model[p.element];
    p.rect.left = e.number(ImageLeftDmr);
    p.rect.top = e.number(ImageTopDmr);
    p.rect.right = p.rect.left + e.number(ImageLong);
    p.rect.bottom = p.rect.top + e.number(ImageLarg);
    // Without a name or a loader the image stays null, and drawing skips it.
    if (!e.text(NomFichierImage).isEmpty() && o.picture) p.image = o.picture(e.text(NomFichierImage));
  }

  const int k = job.cardElements;
  const QStringList samples(k, sampleCardLine(job.bingo));
  // The editor path and the sample option use one line per card element, so exactly one page.
  const QStringList& lines = o.sample || !print ? samples : Quoi;
  const int n = int(lines.size());
  // Rounds up: 4 card elements and 10 lines give 3 pages, the last filling only slots 0 and 1.
  const int pages = (n + k - 1) / k;
  const int cells = job.bingo ? 25 : 27;

  for (int page = 0; page < pages; ++page) {
    // A new page only between pages, since beginning the document opened the first.
    if (page > 0) doc.newPage();
    for (int slot = 0; slot < k; ++slot) {
      const int i = page * k + slot;
      if (i >= n) break;
      if (o.progress)
        o.progress(o.pageText + QString::number(page + 1) + QStringLiteral(" / ") + QString::number(pages) +
                       u'.',
                   i, n);
      const std::optional<LgnImpCarte> card = LgnImpCarte::parse(lines[i], cells);
      // Cards drawn before the faulty line stay on the page, and the guard still ends the
      // document.
      if (!card) throw PrintLineError(i, lines[i]);
      const CardElement& c = cards[std::size_t(slot)];
      // Only the element just before in numbering counts: with cards on elements 2, 3 and 5,
      // element 3 gets element 2's geometry and element 5 gets none.
      const CardElement* previous = slot > 0 && cards[std::size_t(slot) - 1].element == c.element - 1
                                        ? &cards[std::size_t(slot) - 1]
                                        : nullptr;
      drawCard(canvas, model[c.element], c.element, c.geometry, c.look,
               previous ? &previous->geometry : nullptr, *card, job);
    }
    for (const PictureElement& p : pictures) {
      // Drawn after the page's cards, so pictures lie over them.
      if (!p.image.isNull()) canvas.picture(p.rect.units(), p.image);
      const QString& label = model[p.element].text(SpecialOYH);
      if (markers && !label.isEmpty())
        drawMarker(canvas, label, {p.rect.left + 5, p.rect.top + 2, p.rect.left + 35, p.rect.top + 11});
    }
  }
}

} // namespace

RenderOptions RenderOptions::from(const InterfaceTexts& texts, const DataPaths& paths) {
  RenderOptions o;
  o.english = texts.english();
  o.pageText = texts.text(texts::CreatingPagePrefix);
  // The loader holds its own store by value, so it outlives this call.
  o.picture = [store = PresModelStore(texts, paths)](const QString& name) { return store.loadPicture(name); };
  return o;
}

void LancementImpressionLMI(platform::PageDocument& doc, Model& model, const QStringList& Quoi,
                            const RenderOptions& options) {
  // Print path: caller lines, trimmed choices, no markers.
  render(doc, model, Quoi, options, true, false);
}

void LancementImpressionL(platform::PageDocument& doc, Model& model, const RenderOptions& options,
                          bool markers) {
  // No lines are needed, since the non-print path always uses the sample lines.
  render(doc, model, {}, options, false, markers);
}

// For each card the room is the space down to the page's bottom edge or to the nearest card below
// that overlaps it sideways. A coupon widens the card to the left for this test. When the room
// holds the whole frame, nothing changes.
void fitTextFrames(std::vector<ElementGeometry>& cards, int pageHeight) {
  for (ElementGeometry& g : cards) {
    const int left = g.coupon ? g.CpnRct.left : g.Crt.left;
    int room = pageHeight - g.Crt.bottom;
    for (const ElementGeometry& other : cards) {
      const int otherLeft = other.coupon ? other.CpnRct.left : other.Crt.left;
      if (&other != &g && other.Crt.top >= g.Crt.bottom && otherLeft < g.Crt.right && left < other.Crt.right)
        room = std::min(room, other.Crt.top - g.Crt.bottom);
    }
    if (room >= g.CmtBnCdr.bottom - g.Crt.bottom) continue;
    // 1 mm above, between and under the two lines.
    const int line = std::max(0, (room - 3) / 2);
    g.CmtHt.top = g.Crt.bottom + 1;
    g.CmtHt.bottom = g.CmtHt.top + line;
    g.CmtBs.top = g.CmtHt.bottom + 1;
    g.CmtBs.bottom = g.CmtBs.top + line;
    // With less than 3 mm of room, the frame still reaches down to the lines.
    g.CmtBnCdr.bottom = std::max(g.CmtBs.bottom, g.Crt.bottom + room);
  }
}

// One fixed line per game, repeated for every card element of a sample.
QString sampleCardLine(bool bingo) {
  return bingo
             ? QStringLiteral(
                   "00002,02,06,10,03,12,23,22,16,30,18,31,32,ZZ,45,34,57,60,53,46,54,73,74,68,70,75")
             : QStringLiteral(
                   "EX000,03,08,00,00,00,10,25,00,00,37,34,33,00,45,44,51,00,53,00,61,00,00,71,78,84,00,00");
}

} // namespace models
