// Schreibt jedes Formelbild als PNG in einen Ordner, um alle auf einen Blick anzusehen.
//   zalvano-galerie <ordner>                     alle Kennungen der Bilddaten: <kennung>.png
//   zalvano-galerie <ordner> -t <formeltext>...  nur die Texte: text_1.png, text_2.png, ...
#include "pictures/bildbibliotheken.h"
#include "wclass/qt/wbitmap_qt.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: zalvano-galerie <ordner> [-t <formeltext>...]\n");
        return 2;
    }
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "Ordner %s lässt sich nicht anlegen\n", argv[1]);
        return 1;
    }
    int fehler = 0;
    const auto schreibe = [&](const WBitmap& b, const QString& name) {
        if (!zuQImage(b).save(QDir(ordner).filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(name));
            ++fehler;
        }
    };
    if (argc > 2 && std::string(argv[2]) == "-t") {
        for (int i = 3; i < argc; ++i)
            schreibe(zeichne_formeltext(argv[i], "text_" + std::to_string(i - 2)),
                     QStringLiteral("text_%1").arg(i - 2));
        return fehler == 0 ? 0 : 1;
    }
    for (const Bilddatenfehler& f : pruefe_bilddaten())
        std::fprintf(stderr, "%s:%d: %s: %s\n", f.datei.c_str(), f.zeile, f.kennung.c_str(),
                     f.meldung.c_str());
    const auto kennungen = liste_bildkennungen();
    for (const std::string& k : kennungen)
        schreibe(hole_formelbild(k), QString::fromStdString(k));
    std::printf("%zu Bilder nach %s\n", kennungen.size(), argv[1]);
    return fehler == 0 ? 0 : 1;
}
