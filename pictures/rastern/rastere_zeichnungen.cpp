// Rastert beim Bauen jede Zeichnung einmal in der Größe, in der sie gezeigt wird, und schreibt sie in der
// kompakten Form, die das Programm einbindet (rasterbild.h): so zerlegt das Programm kein SVG und richtet
// keine Schrift ein, bevor es eine Zeichnung zeigt.
//   zv_rastere_zeichnungen <zielordner> <kennung>.svg...   schreibt <zielordner>/<kennung>.raster
#include "pictures/formelsetzer.h"
#include "pictures/rasterbild.h"
#include "pictures/zeichnung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: zv_rastere_zeichnungen <zielordner> <kennung>.svg...\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Ordner %s lässt sich nicht anlegen\n", argv[1]);
        return 1;
    }
    int fehler = 0;
    for (int i = 2; i < argc; ++i) {
        QFile svg(QString::fromLocal8Bit(argv[i]));
        if (!svg.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: nicht lesbar\n", argv[i]);
            ++fehler;
            continue;
        }
        const QByteArray inhalt = svg.readAll();
        const Zeichnung z(std::string_view(inhalt.constData(), static_cast<std::size_t>(inhalt.size())));
        // Ein ungültiges SVG bekommt leere Daten: das Programm zeigt dafür sein Fehlerbild.
        const QByteArray daten =
            z.gueltig() ? schreibe_rasterbild(z.zeichne(QSize(formelbild_breite, formelbild_hoehe)))
                        : QByteArray();
        QSaveFile aus(
            ziel.filePath(QFileInfo(svg.fileName()).completeBaseName() + QStringLiteral(".raster")));
        if (!aus.open(QIODevice::WriteOnly) || aus.write(daten) != daten.size() || !aus.commit()) {
            std::fprintf(stderr, "%s: nicht geschrieben\n", qPrintable(aus.fileName()));
            ++fehler;
        }
    }
    return fehler == 0 ? 0 : 1;
}
