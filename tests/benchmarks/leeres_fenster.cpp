// The floor of the start-up benchmark: an empty Qt Widgets window of the same size, linked against the
// same Qt libraries as the program, shown as the program shows its main window.
#include <QApplication>
#include <QPrinter>
#include <QSvgRenderer>
#include <QWidget>
#ifdef ZV_MIT_MULTIMEDIA
#include <QMediaPlayer>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Referenced only so that the libraries are really linked and loaded, as in the program.
    if (argc > 99) {
        QPrinter drucker;
        QSvgRenderer svg;
#ifdef ZV_MIT_MULTIMEDIA
        QMediaPlayer spieler;
#endif
    }
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    fenster.resize(1024, 768);
    fenster.show();
    return app.exec();
}
