#pragma once
// Private side of the window classes: which Qt widget stands behind a WWindow.
#include "wclass/wfenster.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <optional>

class QMainWindow;

struct WFensterDaten
{
    QPointer<QWidget> w;
    WWindow* besitzer = nullptr;
    int id = 0;
    WString name;
    WString schrift;
    WString text; // for labels: the Latin code text of a Symbol label
    WString tooltip;
    WColor hinter{255, 255, 255};
    WColor vorder{0, 0, 0};
    bool symbolschrift = false;
    bool autosize = false;
    // A hidden control lays out no text: its font and its automatic size wait until it is shown or
    // measured (loading a face costs more than making the control).
    std::optional<QFont> schrift_offen;
    bool groesse_offen = false;
    int textlimit = 0;
    int icon = 0;
    WBitmap bitmap;
    // forms
    QPointer<QWidget> klient; // client area that holds the controls
    int optionsgruppen = 0;   // counter for option-button groups
    WMenu* menue = nullptr;
    QObject* beschleuniger = nullptr;
    bool im_abbau = false; // DestroyEvent runs
};

// Widget of a window (nullptr when it has none).
inline QWidget* qwidget(const WWindow& f)
{
    return f.daten() ? f.daten()->w.data() : nullptr;
}

// The form whose window w is (nullptr once the form destroyed it or its object went).
WForm* form_hinter(QWidget* w);
// The client area of a form, where its controls live (nullptr when it has none).
QWidget* klientflaeche(WForm* parent);
// A control at its template's place, shown and enabled as the template says.
void platziere(QWidget* w, const WVorlage& v);
// Whether a control was hidden by the program (not merely inside a window not yet shown).
bool ist_versteckt(const QWidget* w);
// Gives a control the font and size that wait for it (see WFensterDaten::schrift_offen).
void vollende_darstellung(WFensterDaten& d);

// Font from a description of the class library; sets *symbol for the "Symbol" face.
QFont zuQFont(const WString& beschreibung, bool* symbol = nullptr);
QString zuQString(const WString& s);
WString vonQString(const QString& s);
// The Greek display of a text in the Symbol font.
QString symbolanzeige(const WString& text);
// Pixmap of an icon resource (100 window, 101 filled, 102 empty, 103 blank).
QPixmap iconbild(int ressource);
