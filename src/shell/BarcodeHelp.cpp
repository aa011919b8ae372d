#include "shell/BarcodeHelp.h"

#include <QStringList>

QString AideCodeBarre(bool english) {
  const QString rule = english ? QString(49, u'-') + u' ' + QString(22, u'-') : QString(71, u'-');
  const QStringList lines =
      english ? QStringList{
                    QStringLiteral("If you have a barcode reader "),
                    QStringLiteral("(reader to be plugged into a USB socket on your pc and compatible with EAN13 barcodes)"),
                    rule,
                    QStringLiteral("This can be used to select (put into play) the cards before the draw."),
                    QStringLiteral("Or also when managing a card distribution."),
                    QStringLiteral("Barcodes are to be printed when creating game cards."),
                    QStringLiteral("These can also be set up when re-editing cards."),
                    QStringLiteral("Only custom styles can contain barcodes (styles to be adapted if necessary)..."),
                    QStringLiteral("For practical reasons, the presentation of the barcode and its number cannot be "
                                   "modified."),
                    rule,
                    QStringLiteral("The type of barcode used is EAN13 - 12 digits are used to identify a card: "),
                    QStringLiteral("EAN13 is recognized by most readers (it must first be configured for this type of "
                                   "card)."),
                    QStringLiteral("To do this, use the reader's instructions - choose EAN13."),
                    QStringLiteral("The first 7 digits are used to identify the card game (series)."),
                    QStringLiteral("The last 5 digits are used to identify a card in a game."),
                    rule,
                    QStringLiteral("Caution: When using player: "),
                    QStringLiteral("The selection is done card by card - one scanned card = one selection or card "
                                   "movement. "),
                    QStringLiteral("Avoid using the 'Ranges - series or from N° to N° ...' input fields at the same "
                                   "time to avoid any confusion. "),
                    QStringLiteral("The barcode functions can be deactivated: Main screen then tab 'Links - "
                                   "Options'..."),
                }
              : QStringList{
                    QStringLiteral("Si vous disposez d'un lecteur code-barres "),
                    QStringLiteral("(lecteur à brancher sur une prise USB de votre pc et compatible code-barres "
                                   "EAN13)"),
                    rule,
                    QStringLiteral("Celui-ci pourra servir à la sélection (mise en jeu) des cartes avant le tirage."),
                    QStringLiteral("Ou aussi lors de la gestion d'une distribution de cartes."),
                    QStringLiteral("Les codes barres sont à imprimer lors de la création des cartes de jeu."),
                    QStringLiteral("Ces derniers peuvent aussi être mis en place lors d'une réedition de cartes."),
                    QStringLiteral("Seuls les styles personnalisés peuvent contenir des codes barres (styles à "
                                   "adapter si nécessaire)..."),
                    QStringLiteral("Pour des raisons pratiques, la présentation du code-barres et de son numéro "
                                   "n'est pas modifiable."),
                    rule,
                    QStringLiteral("Le type de code-barres utilisé est l'EAN13 - 12 chiffres sont utilisés pour "
                                   "identifier une carte : "),
                    QStringLiteral("EAN13 est reconnu par la plupart des lecteurs (celui-ci devra préalablement être "
                                   "paramétré pour ce type de carte)."),
                    QStringLiteral("Pour cela utiliser le mode d'emploi du lecteur - choisir EAN13."),
                    QStringLiteral("Les 7 premiers chiffres servent à identifier le jeu (la série) de carte."),
                    QStringLiteral("Les 5 derniers chiffres servent à identifier une carte dans un jeu."),
                    rule,
                    QStringLiteral("Précaution: Lors de l'utilisation du lecteur: "),
                    QStringLiteral("La sélection se fait carte par carte - une carte scannée = une sélection ou un "
                                   "mouvement de carte. "),
                    QStringLiteral("Eviter d'utiliser en même temps les zones de saisie 'Plages - séries ou du N° au "
                                   "N° ...' pour éviter toute confusion. "),
                    QStringLiteral("Les fonctions code-barres peuvent être désactivées: Ecran principal puis onglet "
                                   "'Liens - Options'..."),
                };
  return lines.join(QStringLiteral("\r\n"));
}
