// zalvano-formelliste DATEI: writes the complete formula list as an HTML page. Run by the build; the page
// is installed beside the program. The names come in the order of the program's own lists, and each
// formula is opened with each of its options in the real (hidden) main window, so the page shows the
// pictures the program shows: formulas as MathML from the typesetter's parse tree, drawings as inline SVG.
#include "app/anwendung.h"
#include "app/form1_zalvano.h"
#include "dispatch/formelaufruf.h"
#include "pictures/bilddaten.h"
#include "pictures/formelsatz.h"
#include "selection/formelkatalog.h"
#include "tools/formelliste/formel_mathml.h"
#include "wclass/wplattform.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Bild
{
    std::string kennung;
    std::string option; // caption of the option that shows it
};

struct Formelseite
{
    const Katalogeintrag* eintrag = nullptr;
    std::vector<Bild> bilder;      // one per option, in the order of the options
    std::string eingabe, ergebnis; // row captions of a formula without options
};

// Each option as a recalculation runs it, without drawing the picture: only its id is wanted. Options
// that show the same picture get a row each, so that no option is missing from the page.
Formelseite oeffne(Form1_Zalvano& f, const Katalogeintrag& e)
{
    Formelseite s{&e, {}, {}, {}};
    if (!e.funktion) return s;
    for (int k = 1; k <= 15; ++k) {
        if (k > 1 && !f.optionsbutton(k)->GetVisible()) break;
        f.formelname = e.name;
        f.fachgruppe = e.gruppe;
        f.gewaehlte_option = k;
        f.flag_zeilen_neu = true;
        f.flag_optionen_neu = k == 1;
        f.flag_bild_neu = false;
        f.letzte_kennung.clear();
        rufe_formel_auf(f, e.gruppe, e.name);
        if (!f.letzte_kennung.empty()) s.bilder.push_back({f.letzte_kennung, f.optionsbeschriftung(k)});
        if (k == 1 && !f.optionsbutton(1)->GetVisible()) {
            s.eingabe = ohne_fuellblanks(f.parameterlabel(1)->GetText());
            s.ergebnis = ohne_fuellblanks(f.label_ergebnis_2->GetText());
            break;
        }
    }
    return s;
}

// A drawing is written out once; where it comes again, the page refers to the first.
class Zeichnungen
{
  public:
    std::string schreibe(const std::string& kennung, const std::string& svg, const std::string& name)
    {
        const std::size_t anfang = svg.find("<svg");
        if (anfang == std::string::npos) return {};
        const std::string id = "zeichnung-" + kennung;
        std::string kopf = " role=\"img\" aria-label=\"" + maskiere_html(name) + "\"";
        if (geschrieben_.insert(kennung).second) {
            std::string text = svg.substr(anfang);
            text.insert(4, " id=\"" + id + "\"" + kopf);
            while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                text.pop_back();
            return text;
        }
        // without the viewBox a narrow page would show only a cut of the drawing, enlarged
        const std::string breite = attribut(svg, "width", "528"), hoehe = attribut(svg, "height", "135");
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + breite + "\" height=\"" + hoehe +
               "\" viewBox=\"" + attribut(svg, "viewBox", "0 0 " + breite + " " + hoehe) + "\"" + kopf +
               "><use href=\"#" + id + "\"/></svg>";
    }

  private:
    // An attribute of the root element, as written there.
    static std::string attribut(const std::string& svg, const std::string& name, const std::string& sonst)
    {
        const std::size_t wurzel = svg.find("<svg");
        const std::size_t ende = svg.find('>', wurzel);
        const std::size_t a = svg.find(" " + name + "=\"", wurzel);
        if (a == std::string::npos || a > ende) return sonst;
        const std::size_t wert = a + name.size() + 3;
        return svg.substr(wert, svg.find('"', wert) - wert);
    }

    std::set<std::string> geschrieben_;
};

std::string beschriftung(const std::string& option)
{
    return option.empty() ? std::string() : "<span class=o>" + maskiere_html(option) + "</span>";
}

// On a narrow page (a phone) a caption beside its formula would take a third of the row: there it stands
// above, the page's margins shrink and formulas take the size of the text, so that nearly all fit their row.
// A few names hold words longer than a phone's line: they break anywhere rather than widen the page.
// Paper has no scroll bars: there the caption stands above as well, a formula still wider than its row is
// set smaller until it fits (its width in em comes from the script below), and a name, a caption, a
// heading never stays alone at the foot of a page, nor is a formula or a drawing split across two.
constexpr const char* stil =
    R"(body{font-family:"DejaVu Sans",sans-serif;margin:2em;max-width:62em;color:#222}
h1{color:#1e5aa0}h2{border-bottom:2px solid #1e5aa0;margin-top:2em}
nav ul{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:.4em 1.6em}
ol.formeln{padding-left:2.2em}ol.formeln>li{margin:.9em 0;padding-bottom:.5em;border-bottom:1px solid #eee}
.name{font-weight:bold;overflow-wrap:anywhere}.anzahl{color:#777;font-size:90%;font-weight:normal}
.f{display:flex;align-items:center;gap:1em;margin:0 0 0 1em;padding:.2em 0;overflow-x:auto;overflow-y:hidden}
.o{color:#777;font-size:85%;min-width:7em}
math{font-family:"DejaVu Math TeX Gyre","STIX Two Math","Latin Modern Math",math;font-size:125%}
math .k{font-style:italic}
.z{display:flex;flex-wrap:wrap;align-items:center;gap:.2em 1em;margin:0 0 0 1em;padding:.2em 0}
.z svg{box-sizing:border-box;min-width:0;max-width:100%;height:auto;border:1px solid #ddd}
.umrechnung{margin:.2em 0 .2em 1em;color:#444}
@media (max-width:40em){body{margin:1em .5em}ol.formeln{padding-left:2em}
.f{flex-direction:column;align-items:flex-start;gap:0}math{font-size:100%}}
@media print{h1,h2,.name,.o{break-after:avoid}.name{display:block}.name,.f,.z{break-inside:avoid}
.f{flex-direction:column;align-items:flex-start;gap:0;overflow:visible;container-type:inline-size}
.f>math{font-size:min(125%,100cqi / var(--breite,1))}}
)";

// Measured when printing begins, while the page is still laid out for the screen, where no formula is
// narrowed: a formula's width scales with its font size, so its width in em tells the print rules the size
// at which it fills its row. All widths are read before any is written, so that the page is laid out once.
constexpr const char* skript = R"(<script>
addEventListener('beforeprint',()=>{const f=[...document.querySelectorAll('.f>math')];
const b=f.map(m=>m.getBoundingClientRect().width/parseFloat(getComputedStyle(m).fontSize));
f.forEach((m,i)=>{if(b[i]>0)m.style.setProperty('--breite',(b[i]*1.01).toFixed(3))})})
</script>
)";

bool schreibe_seite(const std::string& datei, const std::vector<std::vector<Formelseite>>& gruppen)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>Zalvano - alle Formeln</title>\n<style>\n"
        << stil << "</style>\n</head>\n<body>\n<h1>Zalvano 1.0 - alle Formeln</h1>\n<p class=\"anzahl\">"
        << alle_eintraege().size() << " Formeln in sechs Fachgebieten</p>\n<nav>\n<ul>\n";
    for (const Fachgruppe& g : fachgruppen())
        aus << "<li><a href=\"#gruppe" << g.nummer << "\">" << maskiere_html(g.name)
            << "</a> <span class=\"anzahl\">(" << g.anzahl << ")</span></li>\n";
    aus << "</ul>\n</nav>\n";
    Zeichnungen zeichnungen;
    bool gut = true;
    for (const Fachgruppe& g : fachgruppen()) {
        aus << "<section id=\"gruppe" << g.nummer << "\">\n<h2>" << maskiere_html(g.name)
            << " <span class=\"anzahl\">(" << g.anzahl << ")</span></h2>\n<ol class=\"formeln\">\n";
        for (const Formelseite& s : gruppen[static_cast<std::size_t>(g.nummer - 1)]) {
            const std::string name = s.eintrag->name;
            // a formula may stand in two lists, and in one under two names: the place in the list is the key
            aus << "<li id=\"formel-" << g.nummer << "-" << s.eintrag->position << "\"><span class=\"name\">"
                << maskiere_html(name) << "</span>\n";
            for (const Bild& b : s.bilder) {
                if (const auto svg = lies_zeichnung(b.kennung)) {
                    aus << "<div class=z>" << beschriftung(b.option)
                        << zeichnungen.schreibe(b.kennung, *svg, name) << "</div>\n";
                    continue;
                }
                const auto text = lies_formeltext(b.kennung);
                const Zerlegung z = text ? zerlege_formel(*text) : Zerlegung{};
                if (!z.ok) {
                    std::cerr << name << ": Bild " << b.kennung << " nicht lesbar: " << z.fehler << "\n";
                    gut = false;
                    continue;
                }
                aus << "<div class=f>" << beschriftung(b.option) << schreibe_mathml(z.baum) << "</div>\n";
            }
            if (!s.eingabe.empty())
                aus << "<p class=\"umrechnung\">Rechnet " << maskiere_html(s.eingabe) << " in "
                    << maskiere_html(s.ergebnis) << " um.</p>\n";
            aus << "</li>\n";
        }
        aus << "</ol>\n</section>\n";
    }
    aus << skript << "</body>\n</html>\n";
    aus.close();
    return gut && aus.good();
}

// The window keeps its settings and history in the current directory: those of this run go to a
// directory of its own, so the build's directory stays clean.
struct Arbeitsverzeichnis
{
    std::filesystem::path pfad, vorher = std::filesystem::current_path();
    Arbeitsverzeichnis()
    {
        std::string vorlage =
            (std::filesystem::temp_directory_path() / "zalvano-formelliste-XXXXXX").string();
        if (mkdtemp(vorlage.data())) {
            pfad = vorlage;
            std::filesystem::current_path(pfad);
        }
    }
    ~Arbeitsverzeichnis()
    {
        std::error_code ec;
        std::filesystem::current_path(vorher, ec);
        if (!pfad.empty()) std::filesystem::remove_all(pfad, ec);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: zalvano-formelliste DATEI\n";
        return 2;
    }
    const std::string datei = std::filesystem::absolute(argv[1]).string();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<std::vector<Formelseite>> gruppen(fachgruppen().size());
    {
        Arbeitsverzeichnis verzeichnis;
        QApplication app(argc, argv);
        // The offscreen screen is smaller than the window asks for; the window is never shown anyway.
        setze_arbeitsbereich_fuer_tests(WArbeitsbereich{0, 0, 1280, 1024});
        schalte_wartezeiten(false);
        WMessageBox::SetAbfang([](const WString& text, const WString& titel, WMessageBoxIcon) {
            std::cerr << titel << ": " << text << "\n";
        });
        Form1_Zalvano* f = erzeuge_hauptfenster();
        if (!f) {
            std::cerr << "Hauptfenster nicht erzeugt\n";
            return 1;
        }
        for (const Fachgruppe& g : fachgruppen()) {
            WListBox* liste = f->fachliste(g.nummer);
            for (int i = 0; i < liste->GetCount(); ++i) {
                const Katalogeintrag* e = finde_eintrag(g.nummer, liste->GetString(i));
                if (e) gruppen[static_cast<std::size_t>(g.nummer - 1)].push_back(oeffne(*f, *e));
            }
        }
        loesche_hauptfenster();
        WMessageBox::SetAbfang(nullptr);
    }
    return schreibe_seite(datei, gruppen) ? 0 : 1;
}
