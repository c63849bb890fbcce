/*
 * Turns calls and text commands into key presses and clicks on a real main window, then reads its
 * widgets back, singly or as JSON. fuehre_aus parses a line and calls the same methods a test can
 * call directly; those that open, choose, type or step through the history then wait for the
 * window's background work. The drivers share two file-wide variables: the message text, filled by
 * the message box hook, and the list of living windows, from which a new main window is picked
 * when a driver goes. A QApplication must exist before the first Treiber.
 */
#include "tests/driver/treiber.h"

#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "files/dateinamen.h"
#include "files/zeilenliste.h"
#include "pictures/bildbibliotheken.h"
#include "selection/formelkatalog.h"
#include "wclass/qt/wbitmap_qt.h"
#include "wclass/qt/wfenster_qt.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Shared by all drivers: a new Treiber and the command "komplettliste" both empty it.
std::string gesammelte_meldungen;
// The windows of the drivers alive, oldest first: a test may hold several and let them go in any order.
std::vector<Form1_Zalvano*> fenster_der_treiber;

std::string json_text(const std::string& s)
{
    std::string a = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            a += "\\\"";
            break;
        case '\\':
            a += "\\\\";
            break;
        case '\n':
            a += "\\n";
            break;
        case '\r':
            a += "\\r";
            break;
        case '\t':
            a += "\\t";
            break;
        default:
            if (c < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                a += b;
            } else {
                a += static_cast<char>(c);
            }
        }
    }
    return a + "\"";
}

void tippe_zeichen(QWidget* w, QChar c)
{
    // A key press, the change it makes, and the key release, as a keyboard sends them.
    const char a = c.toLatin1();
    // Printable ASCII has a key of its own in QTest. Anything else, such as "ä" or a control
    // character, is sent as the text of an unknown key.
    if (c.unicode() < 128 && a >= ' ')
        QTest::keyClick(w, a);
    else
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Accepts a number only if it fills the whole of s: for "3x" stoi stops at position 1 of 2, so it
// is refused. stoi's own exceptions for no number or an overflow also derive from std::exception,
// so fuehre_aus catches them all alike.
int zahl(const std::string& s, int min, int max)
{
    size_t pos = 0;
    const int n = std::stoi(s, &pos);
    if (pos != s.size() || n < min || n > max) throw std::invalid_argument(s);
    return n;
}

} // namespace

std::string gezeigtes_bild(const Form1_Zalvano& f)
{
    if (!f.pictb_1->GetVisible() || f.kennung_im_bild.empty()) return {};
    // Drawn afresh, not taken from the libraries' store, which would hand back the shown bitmap itself.
    const bool gleich = zuQImage(f.pictb_1->GetBitmap()) == zuQImage(zeichne_formelbild(f.kennung_im_bild));
    return gleich ? f.kennung_im_bild : std::string();
}

Treiber::Treiber()
{
    // A main window closed before (by a test as by the user) asked the program to end: until a run of the
    // loop has ended, every box's own loop would return at once. A window begins as at start.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
    schalte_wartezeiten(false);
    gesammelte_meldungen.clear();
    // The hook captures nothing and writes to the file-wide text, so it stays valid when the
    // driver that set it goes before others.
    WMessageBox::SetAbfang([](const WString& text, const WString& titel, WMessageBoxIcon) {
        gesammelte_meldungen += titel + ": " + text + "\n";
    });
    fenster_ = erzeuge_hauptfenster();
    if (!fenster_) throw std::runtime_error("Hauptfenster nicht erzeugt");
    fenster_der_treiber.push_back(fenster_);
}

Treiber::~Treiber()
{
    // Taken out first, so that back() below cannot pick the window being deleted.
    std::erase(fenster_der_treiber, fenster_);
    // Compared before the delete, while fenster_ still points to a living window.
    const bool war_hauptfenster = hauptfenster == fenster_;
    delete fenster_;
    // The main window is then the newest one left, as if it had been made last: closing it ends the loop.
    if (war_hauptfenster) hauptfenster = fenster_der_treiber.empty() ? nullptr : fenster_der_treiber.back();
    // Pending events run while the hook is still set, so a message box they open is collected and
    // does not block. The last driver then removes the hook.
    QCoreApplication::processEvents();
    if (fenster_der_treiber.empty()) WMessageBox::SetAbfang(nullptr);
}

Form1_Zalvano& Treiber::fenster()
{
    return *fenster_;
}

bool klicke_formel_auf(Form1_Zalvano& f, int gruppe, const std::string& name)
{
    WCommandButton* knoepfe[6] = {f.cb_mathematik, f.cb_physik,   f.cb_chemie,
                                  f.cb_informatik, f.cb_biologie, f.cb_beruf};
    if (gruppe < 1 || gruppe > 6) return false;
    knoepfe[gruppe - 1]->Click();
    WListBox* liste = f.fachliste(gruppe);
    int index = -1;
    // The first entry with this name wins; setting index ends the loop.
    for (int i = 0; i < liste->GetCount() && index < 0; ++i)
        if (liste->GetString(i) == name) index = i;
    if (index < 0) return false;
    auto* ansicht = qobject_cast<QAbstractItemView*>(qwidget(*liste));
    const QModelIndex m = ansicht->model()->index(index, 0);
    // visualRect gives viewport coordinates, so a row scrolled out of view would put the click
    // outside the viewport.
    ansicht->scrollTo(m);
    const QPoint p = ansicht->visualRect(m).center();
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(ansicht->viewport(), Qt::LeftButton, {}, p);
    return true;
}

bool Treiber::oeffne(int gruppe, const std::string& name)
{
    const bool gefunden = klicke_formel_auf(fenster(), gruppe, name);
    if (gefunden) warte();
    return gefunden;
}

void Treiber::option(int k)
{
    // Without a button for k nothing is clicked, but the wait still happens.
    if (WOptionButton* b = fenster().optionsbutton(k)) b->Click();
    warte();
}

void Treiber::vorzeichen(bool plus)
{
    (plus ? fenster().optb_vorzeichen_plus : fenster().optb_vorzeichen_minus)->Click();
    warte();
}

void Treiber::tippe(int k, const std::string& text)
{
    WTextBox* box = fenster().parameterbox(k);
    if (!box) return;
    QWidget* w = qwidget(*box);
    // The caret goes to the end first, so the text is appended to what the box holds. Use ersetze
    // to replace it.
    QTest::keyClick(w, Qt::Key_End);
    // Goes through UTF-16 units, so a character beyond U+FFFF arrives as two key events.
    for (QChar c : QString::fromUtf8(text.c_str()))
        tippe_zeichen(w, c);
    warte();
}

void Treiber::leere(int k)
{
    WTextBox* box = fenster().parameterbox(k);
    if (!box) return;
    // Backspace from the end, key by key: every release recalculates and puts the caret back at the end,
    // so a selection made with the keyboard would not last.
    QWidget* w = qwidget(*box);
    QTest::keyClick(w, Qt::Key_End);
    // The count is taken once, before the first Backspace.
    for (int n = zeichenzahl(box->GetText()); n > 0; --n)
        QTest::keyClick(w, Qt::Key_Backspace);
    warte();
}

void Treiber::ersetze(int k, const std::string& text)
{
    WTextBox* box = fenster().parameterbox(k);
    if (!box) return;
    box->SetText("");
    // The form is told explicitly about the emptied box before the first key of the new text
    // arrives.
    fenster().pruefe_parameter_box(k, nullptr);
    tippe(k, text);
}

void Treiber::zurueck()
{
    fenster().cb_zurueck->Click();
    warte();
}
void Treiber::vor()
{
    fenster().cb_vor->Click();
    warte();
}
void Treiber::zuruecksetzen()
{
    fenster().cb_reset->Click();
    warte();
}

void Treiber::warte()
{
    fenster().warte_auf_hintergrund();
}

void Treiber::einstellung(const std::string& abschnitt, const std::string& schluessel,
                          const std::string& wert)
{
    // Writes to the settings file directly, past the window, and does not wait. With "A", "b" and
    // "3" the section is "[A]" and the line "b=3".
    schreibe_ini_wert(datei_einstellungen, "[" + abschnitt + "]", schluessel + "=" + wert);
}

bool Treiber::drucke(const std::string& datei)
{
    // A file left from before must not pass for this print.
    std::error_code ec;
    if (std::filesystem::is_regular_file(datei, ec)) std::filesystem::remove(datei, ec);
    // Must be set before the click, which brings up the dialog, and is reset afterwards so that a
    // later print is not answered with this file.
    WPrintDialog::SetPdfZiel(datei);
    fenster().cb_drucken->Click();
    WPrintDialog::SetPdfZiel("");
    // On an error file_size returns the largest value, which is above 0, so ec must be tested too,
    // and after the call.
    return std::filesystem::file_size(datei, ec) > 0 && !ec;
}

std::string Treiber::ergebnis() const
{
    return fenster_->textb_ergebnis->GetText();
}
std::string Treiber::text(int k) const
{
    // Needs a k that has a box; editierbar and beschriftung also accept one that has none.
    return fenster_->parameterbox(k)->GetText();
}

bool Treiber::editierbar(int k) const
{
    const WTextBox* b = fenster_->parameterbox(k);
    return b && b->GetVisible() && !b->GetReadOnly();
}

std::string Treiber::beschriftung(int k) const
{
    WLabel* l = fenster_->parameterlabel(k);
    return l && l->GetVisible() ? l->GetText() : std::string();
}
std::string Treiber::meldungen() const
{
    return gesammelte_meldungen;
}
std::string Treiber::bild() const
{
    return gezeigtes_bild(*fenster_);
}

// Builds one line of JSON from what the widgets show now. A hidden caption or text becomes null
// without quotes, a hidden symbol an empty string. The picture is drawn again for comparison on
// each call.
std::string Treiber::zustand_json() const
{
    const Form1_Zalvano& f = *fenster_;
    std::ostringstream j;
    j << "{\"formel\":" << json_text(f.formelname) << ",\"gruppe\":" << f.fachgruppe
      << ",\"option\":" << f.gewaehlte_option << ",\"optionen\":[";
    // The first visible option need not be number 1, so the comma depends on this flag and not on
    // k. Hidden options are left out: with 1 and 3 visible the array has two entries, and a
    // position in it is not an option number.
    bool erste = true;
    for (int k = 1; k <= 15; ++k) {
        if (!f.optionsbutton(k)->GetVisible()) continue;
        j << (erste ? "" : ",") << json_text(f.optionsbeschriftung(k));
        erste = false;
    }
    j << "],\"zeilen\":[";
    for (int k = 1; k <= 7; ++k) {
        WLabel* l = f.parameterlabel(k);
        WTextBox* b = f.parameterbox(k);
        WLabel* s = f.symbollabel(k);
        // All seven rows are written, hidden or not, so here k alone decides the comma.
        j << (k > 1 ? "," : "") << "{\"zeile\":" << k
          << ",\"beschriftung\":" << (l->GetVisible() ? json_text(l->GetText()) : "null")
          << ",\"symbol\":" << json_text(s->GetVisible() ? s->GetDisplayText() : "")
          << ",\"text\":" << (b->GetVisible() ? json_text(b->GetText()) : "null")
          << ",\"icon\":" << f.parametericon(k)->GetIcon()
          << ",\"schreibgeschuetzt\":" << (b->GetReadOnly() ? "true" : "false") << "}";
    }
    j << "],\"ergebnis\":{\"beschriftung\":"
      << (f.label_ergebnis_2->GetVisible() ? json_text(f.label_ergebnis_2->GetText()) : "null")
      << ",\"symbol\":"
      << json_text(f.label_symbol_ergebnis->GetVisible() ? f.label_symbol_ergebnis->GetDisplayText() : "")
      << ",\"text\":" << (f.textb_ergebnis->GetVisible() ? json_text(f.textb_ergebnis->GetText()) : "null")
      << "},\"bild\":" << json_text(gezeigtes_bild(f)) << "}";
    return j.str();
}

// Splits the line at its first blank into command and rest, and teile splits the rest once more.
// "tippe 2 3,5 m" gives "tippe", then "2" and "3,5 m", so names and texts may contain blanks.
// Output goes to aus; fehler is set when the result is false.
bool Treiber::fuehre_aus(const std::string& zeile, std::ostream& aus, std::string& fehler)
{
    const size_t leer = zeile.find(' ');
    const std::string befehl = zeile.substr(0, leer);
    const std::string rest = leer == std::string::npos ? "" : zeile.substr(leer + 1);
    auto teile = [&](std::string& erstes, std::string& danach) {
        const size_t p = rest.find(' ');
        erstes = rest.substr(0, p);
        danach = p == std::string::npos ? "" : rest.substr(p + 1);
    };
    try {
        if (befehl == "oeffne") {
            std::string g, name;
            teile(g, name);
            const int gruppe = zahl(g, 1, 6);
            // Looked up before any click, so an unknown name gets its own message and leaves the
            // window as it was.
            if (!finde_eintrag(gruppe, name)) {
                fehler = "unbekannte Formel in Gruppe " + g + ": " + name;
                return false;
            }
            oeffne(gruppe, name);
        } else if (befehl == "option") {
            option(zahl(rest, 1, 15));
        } else if (befehl == "vorzeichen" && (rest == "plus" || rest == "minus")) {
            vorzeichen(rest == "plus");
        } else if (befehl == "tippe") {
            std::string k, text;
            teile(k, text);
            tippe(zahl(k, 1, 7), text);
        } else if (befehl == "leere") {
            leere(zahl(rest, 1, 7));
        } else if (befehl == "zurueck" && rest.empty()) {
            zurueck();
        } else if (befehl == "vor" && rest.empty()) {
            vor();
        } else if (befehl == "zuruecksetzen" && rest.empty()) {
            zuruecksetzen();
        } else if (befehl == "einstellung") {
            std::istringstream e(rest);
            std::string a, s, w;
            if (!(e >> a >> s)) throw std::invalid_argument(rest);
            // The value is the remainder of the line, blanks inside it included; it stays empty if
            // nothing follows the key.
            std::getline(e >> std::ws, w);
            einstellung(a, s, w);
        } else if (befehl == "drucke" && !rest.empty()) {
            if (!drucke(rest)) {
                fehler = "nicht gedruckt: " + rest;
                return false;
            }
        } else if (befehl == "zeige" && rest.empty()) {
            // endl flushes, so a program reading through a pipe gets the answer before it sends
            // the next command.
            aus << zustand_json() << std::endl;
        } else if (befehl == "komplettliste" && rest.empty()) {
            std::string geoeffnet;
            // Catches what the menu item would open and reports it as started. The lambda refers
            // to the local geoeffnet, so the hook must be removed before this block ends.
            setze_start_abfang([&](const WString& was) { return geoeffnet = was, true; });
            // Emptied so that the answer holds just the messages of this click.
            gesammelte_meldungen.clear();
            fenster().menue_komplettliste->Click();
            setze_start_abfang(nullptr);
            aus << "{\"geoeffnet\":" << json_text(geoeffnet) << ",\"meldungen\":" << json_text(meldungen())
                << "}" << std::endl;
        } else if (befehl == "ton" && rest.empty()) {
            aus << "{\"ton\":" << (fenster().mediapl_1->Play("camera.wav") ? "true" : "false") << "}"
                << std::endl;
        } else if (befehl == "beende" && rest.empty()) {
            fenster().menue_beenden->Click();
            QCoreApplication::processEvents();
        } else {
            // Known commands in the wrong form end here too, such as "vor 2" or "vorzeichen x",
            // because their tests include the rest. A number out of range throws instead and is
            // reported below.
            fehler = "unbekannter Befehl: " + zeile;
            return false;
        }
    } catch (const std::exception&) {
        // Any standard exception lands here, including one thrown by the window during a command,
        // not just bad numbers.
        fehler = "ungültige Angabe: " + zeile;
        return false;
    }
    // Events the command left in the queue are handled before the caller sends the next line.
    QCoreApplication::processEvents();
    return true;
}
