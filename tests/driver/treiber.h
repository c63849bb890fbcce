#pragma once
// Drives the real main window as a user would: opens formulas from their list, clicks option, sign and
// history buttons, types into boxes and reports the panel's state as one line of JSON. Used by the driver
// program and by the end-to-end and formula tests.
#include <iosfwd>
#include <string>

class Form1_Zalvano;

// The formula id whose picture pictb_1 shows, told by the box's own pixels: "" while it is hidden or shows
// anything else (a frame of the change effect, a picture kept from before that is not the marked id's).
std::string gezeigtes_bild(const Form1_Zalvano& f);

// Opens a formula from its list as the user does, with a click on its group and a double-click on its name;
// false where the list does not hold it. What the opening hands on beside the window's thread is not waited
// for.
bool klicke_formel_auf(Form1_Zalvano& f, int gruppe, const std::string& name);

class Treiber
{
  public:
    // Work area 1280 x 1024, waits off, message boxes collected instead of shown while any driver lives. Its
    // window is the program's main window until a newer driver's is; then again when that one goes.
    Treiber();
    ~Treiber(); // closes and frees the window this driver made, whatever other drivers live
    Treiber(const Treiber&) = delete;
    Treiber& operator=(const Treiber&) = delete;

    Form1_Zalvano& fenster();

    // Runs one command line (see README.md); false with a message for an unknown command or name.
    bool fuehre_aus(const std::string& zeile, std::ostream& aus, std::string& fehler);

    bool oeffne(int gruppe, const std::string& name);
    void option(int k);
    void vorzeichen(bool plus);
    void tippe(int k, const std::string& text);
    void leere(int k);
    // Box k emptied in one step, as the history restores a box, then text typed key by key.
    void ersetze(int k, const std::string& text);
    void zurueck();
    void vor();
    void zuruecksetzen();
    // Until the saves handed on beside the window's thread are done and their results told; every command
    // above ends with it, so what follows reads the files as they were left.
    void warte();
    void einstellung(const std::string& abschnitt, const std::string& schluessel, const std::string& wert);
    // Clicks "Berechnung drucken" with the print dialog answered by a PDF file; true when it was written.
    bool drucke(const std::string& datei);

    std::string zustand_json() const;
    std::string ergebnis() const;          // text of the result box
    std::string text(int k) const;         // text of box k
    bool editierbar(int k) const;          // box k shown and not locked
    std::string beschriftung(int k) const; // caption of row k (8: result row), "" when hidden
    std::string meldungen() const;         // message boxes shown so far, one per line
    std::string bild() const;              // gezeigtes_bild of the window

  private:
    Form1_Zalvano* fenster_;
};
