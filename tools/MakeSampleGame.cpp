// Writes the sample game, compressed, for the program to carry:
//   make_sample_game <Eng|Frc> <output file>
#include "games/SampleGame.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sample_game <Eng|Frc> <output file>\n");
    return 2;
  }
  const bool english = QByteArray(argv[1]) == "Eng";
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(qCompress(games::samplegame::build(english), 9)) < 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
