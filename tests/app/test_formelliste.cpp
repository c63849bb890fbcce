// The complete formula list page: formulas written as MathML from the typesetter's tree, and the page as a
// real browser lays it out: every formula typeset, no typed notation left, every name in the program's order,
// every option with its row and caption, every drawing whole also in a narrow window.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"
#include "tools/formelliste/formel_mathml.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string lies_datei(const std::string& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

std::string mathml(const char* formeltext)
{
    const Zerlegung z = zerlege_formel(formeltext);
    EXPECT_TRUE(z.ok) << formeltext << ": " << z.fehler;
    return schreibe_mathml(z.baum);
}

struct MathmlFall
{
    const char* formeltext;
    const char* mathml; // inside <math display=block>
};

TEST(FormelMathml, JederKnotenWirdSeinElement)
{
    // clang-format off
    const MathmlFall faelle[] = {
        {"P = G * p / 100",
         "<mrow><mi>P</mi><mo>=</mo>"
         "<mrow><mi>G</mi><mo>·</mo><mfrac><mi>p</mi><mn>100</mn></mfrac></mrow></mrow>"},
        {"c = sqrt(a^2 + b^2)",
         "<mrow><mi>c</mi><mo>=</mo><msqrt><mrow>"
         "<msup><mi>a</mi><mn>2</mn></msup><mo>+</mo><msup><mi>b</mi><mn>2</mn></msup>"
         "</mrow></msqrt></mrow>"},
        {"root(n)(a)",
         "<mroot><mi>a</mi><mi>n</mi></mroot>"},
        {"vartheta_\"M\"",
         "<msub><mi mathvariant=\"normal\">ϑ</mi><mtext>M</mtext></msub>"},
        {"x_1^2",
         "<msubsup><mi>x</mi><mn>1</mn><mn>2</mn></msubsup>"},
        {"Delta l / l_0",
         "<mfrac><mrow><mi mathvariant=\"normal\">Δ</mi><mi>l</mi></mrow>"
         "<msub><mi>l</mi><mn>0</mn></msub></mfrac>"},
        {"A'B'",
         "<mrow><mrow><mi>A</mi><mo lspace=\"0\" rspace=\"0\">′</mo></mrow>"
         "<mrow><mi>B</mi><mo lspace=\"0\" rspace=\"0\">′</mo></mrow></mrow>"},
        {"\"pH\" = -lg[\"H₃O⁺\"]",
         "<mrow><mtext>pH</mtext><mo>=</mo><mrow><mo form=\"prefix\">−</mo>"
         "<mrow><mi>lg</mi><mo>\u2061</mo><mrow><mo>[</mo><mtext>H₃O⁺</mtext><mo>]</mo></mrow></mrow>"
         "</mrow></mrow>"},
        {"sin(alpha)",
         "<mrow><mi>sin</mi><mo>\u2061</mo><mspace width=\"0.17em\"/>"
         "<mi mathvariant=\"normal\">α</mi></mrow>"},
        {"v_max = s / t",
         "<mrow><msub><mi>v</mi><mi class=\"k\">max</mi></msub><mo>=</mo>"
         "<mfrac><mi>s</mi><mi>t</mi></mfrac></mrow>"},
        {"H_3 O^+",
         "<mrow><msub><mi>H</mi><mn>3</mn></msub><mspace width=\"0.1em\"/>"
         "<msup><mi>O</mi><mo>+</mo></msup></mrow>"},
        {"abs(x) < 1",
         "<mrow><mrow><mo fence=\"true\" form=\"prefix\">|</mo><mi>x</mi>"
         "<mo fence=\"true\" form=\"postfix\">|</mo></mrow><mo>&lt;</mo><mn>1</mn></mrow>"},
        {"m = 5 \"kg\"",
         "<mrow><mi>m</mi><mo>=</mo>"
         "<mrow><mn>5</mn><mspace width=\"0.25em\"/><mtext>kg</mtext></mrow></mrow>"},
        {"x_1, x_2",
         "<mrow><msub><mi>x</mi><mn>1</mn></msub><mo separator=\"true\">,</mo><mspace width=\"0.25em\"/>"
         "<msub><mi>x</mi><mn>2</mn></msub></mrow>"},
        {"bar(x)",
         "<mover accent=\"true\"><mi>x</mi><mo stretchy=\"true\">\u203E</mo></mover>"},
    };
    // clang-format on
    for (const MathmlFall& f : faelle)
        EXPECT_EQ(mathml(f.formeltext), std::string("<math display=block>") + f.mathml + "</math>")
            << f.formeltext;
}

// The page, made by the build's own tool in the test's directory.
std::string erzeuge_seite()
{
    EXPECT_EQ(std::system((std::string(ZV_FORMELLISTE) + " liste.html 2>werkzeug.log").c_str()), 0)
        << lies_datei("werkzeug.log");
    return lies_datei("liste.html");
}

std::size_t zaehle(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

TEST(Formelliste, JedeZeichnungStehtNurEinmalAufDerSeite)
{
    const std::string seite = erzeuge_seite();
    EXPECT_EQ(seite.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(seite.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(seite.find("</html>"), std::string::npos);
    // "Vierecke Trapez - Umfang" shows the drawing of "Vierecke Trapez" again: referred to, not repeated
    EXPECT_EQ(zaehle(seite, "id=\"zeichnung-m_74_bild\""), 1u);
    EXPECT_GE(zaehle(seite, "<use href=\"#zeichnung-m_74_bild\"/>"), 1u);
    EXPECT_EQ(seite.find("<?xml"), std::string::npos);
}

// Runs headless Chromium on a page; false when it cannot be run.
bool chromium(const std::string& argumente, const std::string& ausgabe)
{
    const std::filesystem::path profil = std::filesystem::absolute("chromium-profil");
    std::filesystem::remove_all(profil);
    std::filesystem::create_directories(profil);
    const std::string aufruf =
        "timeout 90 /usr/bin/chromium --headless --no-sandbox --disable-gpu --disable-quic "
        "--no-first-run --disable-background-networking --disable-component-update --disable-dev-shm-usage "
        "--disable-sync --user-data-dir=" +
        profil.string() + " " + argumente + " >" + ausgabe + " 2>chromium.log";
    return std::system(aufruf.c_str()) == 0;
}

std::string datei_url(const std::string& datei)
{
    return "file://" + std::filesystem::absolute(datei).string();
}

// Measures the page as the browser lays it out and writes the findings into the dumped DOM, base64 so
// that they arrive unchanged. The page lies in a frame of the wanted width: the headless window is never
// narrower than 500 pixels.
constexpr const char* messung = R"(<script>
addEventListener('load', () => {
  const d = document.getElementById('seite').contentDocument;
  const r = {};
  const formeln = [...d.querySelectorAll('math')];
  r.formeln = formeln.length;
  r.ohne_groesse = formeln.filter(m => { const b = m.getBoundingClientRect(); return !(b.width > 0 && b.height > 0); }).length;
  const brueche = [...d.querySelectorAll('mfrac')];
  r.brueche = brueche.length;
  r.brueche_nicht_gestapelt = brueche.filter(b => b.children[0].getBoundingClientRect().bottom >
                                                  b.children[1].getBoundingClientRect().top + 0.5).length;
  r.gruppen = [...d.querySelectorAll('section')].map(s => ({
    titel: s.querySelector('h2').firstChild.textContent.trim(),
    namen: [...s.querySelectorAll('ol > li > .name')].map(n => n.textContent),
    zeilen: [...s.querySelectorAll('ol > li')].map(li => [...li.querySelectorAll(':scope > .f, :scope > .z')].map(
      z => (z.querySelector(':scope > .o') || {}).textContent || ''))}));
  r.zeichnungen_ohne_beschriftung = [...d.querySelectorAll('li > .z')].filter(z => !z.querySelector(':scope > .o'))
                                      .map(z => z.closest('li').querySelector('.name').textContent);
  r.operatoren = {};
  for (const m of d.querySelectorAll('mo')) r.operatoren[m.textContent] = (r.operatoren[m.textContent] || 0) + 1;
  r.fensterbreite = d.documentElement.clientWidth;
  r.zeichnungen = [...d.querySelectorAll('li > .z > svg')].map(s => {
    const b = s.getBoundingClientRect();
    const teile = [...s.children].map(t => t.getBoundingClientRect()).filter(t => t.width > 0 || t.height > 0);
    const ueber = teile.length === 0 ? 0 : Math.max(...teile.map(t => Math.max(b.left - t.left, t.right - b.right,
                                                                          b.top - t.top, t.bottom - b.bottom)));
    return {name: s.closest('li').querySelector('.name').textContent, viewbox: s.getAttribute('viewBox') || '',
            links: b.left, rechts: b.right, breite: s.clientWidth, hoehe: s.clientHeight, ueberstand: ueber};
  });
  // a formula wider than its row gets a scroll bar of its own
  r.formelzeilen = d.querySelectorAll('li > .f').length;
  r.zu_breite_formeln = [...d.querySelectorAll('li > .f')].filter(f => f.scrollWidth > f.clientWidth).map(f =>
    f.closest('li').querySelector('.name').textContent + ' ' + ((f.querySelector(':scope > .o') || {}).textContent || ''));
  r.ohne_formel = [...d.querySelectorAll('ol > li')].filter(li => !li.querySelector('math, svg'))
                    .map(li => li.querySelector('.name').textContent);
  r.zeichnungen_ohne_groesse = [...d.querySelectorAll('li svg')].filter(s => {
    const b = s.getBoundingClientRect(); return !(b.width > 0 && b.height > 0); }).length;
  r.verweise = [...d.querySelectorAll('nav a')].filter(a => d.querySelector(a.getAttribute('href')))
                 .map(a => a.textContent);
  const ids = [...d.querySelectorAll('[id]')].map(e => e.id);
  r.doppelte_ids = ids.filter((id, i) => ids.indexOf(id) !== i);
  r.text = d.body.innerText;
  const aus = document.createElement('pre');
  aus.id = 'befund';
  const bytes = new TextEncoder().encode(JSON.stringify(r));
  let binaer = '';
  for (let i = 0; i < bytes.length; i += 8192)
    binaer += String.fromCharCode(...bytes.subarray(i, i + 8192));
  aus.textContent = btoa(binaer);
  document.body.appendChild(aus);
});
</script>
)";

QJsonObject miss_im_browser(const std::string& seite, int fensterbreite = 1100)
{
    std::ofstream("pruefung.html", std::ios::binary)
        << "<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\"></head>\n<body style=\"margin:0\">\n"
        << "<iframe id=\"seite\" style=\"border:0;width:" << fensterbreite << "px;height:1400px\" srcdoc=\""
        << maskiere_html(seite) << "\"></iframe>\n"
        << messung << "</body>\n</html>\n";
    if (!chromium("--window-size=1100,1400 --dump-dom " + datei_url("pruefung.html"), "dom.html")) {
        ADD_FAILURE() << "chromium lief nicht: " << lies_datei("chromium.log");
        return {};
    }
    const std::string dom = lies_datei("dom.html");
    const std::string anfang = "<pre id=\"befund\">";
    const std::size_t a = dom.find(anfang);
    if (a == std::string::npos) {
        ADD_FAILURE() << "kein Befund im DOM: " << dom.substr(0, 300);
        return {};
    }
    const std::size_t b = dom.find("</pre>", a);
    const QByteArray json = QByteArray::fromBase64(
        QByteArray::fromStdString(dom.substr(a + anfang.size(), b - a - anfang.size())));
    return QJsonDocument::fromJson(json).object();
}

TEST(Formelliste, ImBrowserJedeFormelGesetztKeineRohschreibweiseAlleNamenInListenfolge)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/chromium"))
        << "Chromium fehlt: scripts/abhaengigkeiten.sh installiert das Paket chromium";
    const std::string seite = erzeuge_seite();
    ASSERT_FALSE(seite.empty());

    // the top of the page to look at, in the test's directory
    const std::string bild = std::filesystem::absolute("formelliste_oben.png").string();
    EXPECT_TRUE(
        chromium("--window-size=1100,1400 --screenshot=" + bild + " " + datei_url("liste.html"), "bild.log"))
        << lies_datei("chromium.log");
    EXPECT_GT(std::filesystem::exists(bild) ? std::filesystem::file_size(bild) : 0, 10000u);
    std::cout << "Bildschirmfoto: " << bild << "\n";

    const QJsonObject r = miss_im_browser(seite);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_GT(r["formeln"].toInt(), 1000);
    EXPECT_EQ(r["ohne_groesse"].toInt(), 0);
    EXPECT_GT(r["brueche"].toInt(), 500);
    EXPECT_EQ(r["brueche_nicht_gestapelt"].toInt(), 0) << "Brüche nicht als MathML gesetzt";
    EXPECT_EQ(r["zeichnungen_ohne_groesse"].toInt(), 0);
    EXPECT_EQ(r["doppelte_ids"].toArray().size(), 0)
        << QJsonDocument(r["doppelte_ids"].toArray()).toJson().toStdString();
    EXPECT_EQ(r["ohne_formel"].toArray().size(), 0)
        << QJsonDocument(r["ohne_formel"].toArray()).toJson().toStdString();

    const std::string text = r["text"].toString().toStdString();
    for (const char* roh : {"sqrt(", "alpha", "vartheta", "^", "_\""})
        EXPECT_EQ(text.find(roh), std::string::npos) << roh;
    // the signs the typesetter draws; a typed operator such as "+-" left as it is would be none of them
    const std::set<std::string> zeichen = {"+", "−", "±", "∓", "·", "×", ":",      "=",     "<", ">",
                                           "≤", "≥", "≠", "≈", "→", "⇌", "!",      "′",     "°", "(",
                                           ")", "[", "]", "|", ",", ";", "\u2061", "\u203E"};
    const QJsonObject operatoren = r["operatoren"].toObject();
    EXPECT_GT(operatoren.size(), 10);
    for (auto o = operatoren.begin(); o != operatoren.end(); ++o)
        EXPECT_TRUE(zeichen.count(o.key().toStdString()))
            << "<mo>" << o.key().toStdString() << "</mo> (" << o.value().toInt() << " mal)";

    // the six subjects in the program's order, each list as the program's list shows it, all reachable from
    // the table of contents
    const QJsonArray gruppen = r["gruppen"].toArray();
    ASSERT_EQ(gruppen.size(), static_cast<qsizetype>(fachgruppen().size()));
    EXPECT_EQ(r["verweise"].toArray().size(), gruppen.size());
    Treiber t;
    std::size_t namen = 0;
    for (const Fachgruppe& g : fachgruppen()) {
        const QJsonObject gruppe = gruppen[g.nummer - 1].toObject();
        EXPECT_EQ(gruppe["titel"].toString().toStdString(), g.name);
        std::vector<std::string> im_browser, im_programm;
        for (const QJsonValue& n : gruppe["namen"].toArray())
            im_browser.push_back(n.toString().toStdString());
        WListBox* liste = t.fenster().fachliste(g.nummer);
        for (int i = 0; i < liste->GetCount(); ++i)
            im_programm.push_back(liste->GetString(i));
        EXPECT_EQ(im_browser, im_programm) << g.name;
        namen += im_browser.size();
    }
    EXPECT_EQ(namen, alle_eintraege().size());
    EXPECT_EQ(namen, 616u);
}

std::string ohne_blanks(std::string s)
{
    std::erase(s, ' ');
    return s;
}

// The options as the program's window shows them after the formula is opened from its list.
std::vector<std::string> optionen_im_programm(Treiber& t, int gruppe, const std::string& name)
{
    std::vector<std::string> optionen;
    if (!t.oeffne(gruppe, name)) return optionen;
    const QJsonObject zustand = QJsonDocument::fromJson(QByteArray::fromStdString(t.zustand_json())).object();
    for (const QJsonValue& o : zustand["optionen"].toArray())
        optionen.push_back(ohne_blanks(o.toString().toStdString()));
    return optionen;
}

TEST(Formelliste, ImBrowserHatJedeOptionIhreZeileMitIhrerBeschriftung)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/chromium"));
    const QJsonObject r = miss_im_browser(erzeuge_seite());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r["zeichnungen_ohne_beschriftung"].toArray().size(), 0)
        << QJsonDocument(r["zeichnungen_ohne_beschriftung"].toArray()).toJson().toStdString();

    // one row per option, in the order of the option buttons, even where two options show the same picture
    // ("Vorschub Gewindetrieb" shows for "nach P" the picture of "nach n"); a formula without options has
    // rows without a caption
    const QJsonArray gruppen = r["gruppen"].toArray();
    ASSERT_EQ(gruppen.size(), static_cast<qsizetype>(fachgruppen().size()));
    Treiber t;
    std::size_t mit_optionen = 0;
    for (const Fachgruppe& g : fachgruppen()) {
        const QJsonObject gruppe = gruppen[g.nummer - 1].toObject();
        const QJsonArray namen = gruppe["namen"].toArray(), zeilen = gruppe["zeilen"].toArray();
        ASSERT_EQ(namen.size(), zeilen.size());
        for (qsizetype i = 0; i < namen.size(); ++i) {
            const std::string name = namen[i].toString().toStdString();
            std::vector<std::string> auf_der_seite;
            for (const QJsonValue& z : zeilen[i].toArray())
                auf_der_seite.push_back(ohne_blanks(z.toString().toStdString()));
            std::vector<std::string> erwartet = optionen_im_programm(t, g.nummer, name);
            if (erwartet.empty())
                erwartet.assign(auf_der_seite.size(), "");
            else
                ++mit_optionen;
            EXPECT_EQ(auf_der_seite, erwartet) << name;
        }
    }
    EXPECT_GT(mit_optionen, 500u);
}

TEST(Formelliste, ImSchmalenFensterPasstJedeZeichnungGanzUndUnverzerrt)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/chromium"));
    const QJsonObject r = miss_im_browser(erzeuge_seite(), 420);
    ASSERT_FALSE(r.isEmpty());
    const double fenster = r["fensterbreite"].toDouble();
    EXPECT_GT(fenster, 380);
    EXPECT_LE(fenster, 420);
    const QJsonArray zeichnungen = r["zeichnungen"].toArray();
    EXPECT_GT(zeichnungen.size(), 150);
    for (const QJsonValue& w : zeichnungen) {
        const QJsonObject z = w.toObject();
        const std::string name = z["name"].toString().toStdString();
        // only with a viewBox does the drawing shrink with its box instead of being cut
        std::istringstream viewbox(z["viewbox"].toString().toStdString());
        double x = 0, y = 0, vb_breite = 0, vb_hoehe = 0;
        viewbox >> x >> y >> vb_breite >> vb_hoehe;
        EXPECT_TRUE(viewbox && vb_breite > 0 && vb_hoehe > 0)
            << name << ": viewBox \"" << viewbox.str() << "\"";
        EXPECT_GE(z["links"].toDouble(), 0) << name;
        EXPECT_LE(z["rechts"].toDouble(), fenster) << name;
        // what it draws lies within its box, not cut off at its edge
        EXPECT_LE(z["ueberstand"].toDouble(), 1.0) << name;
        const double breite = z["breite"].toDouble(), hoehe = z["hoehe"].toDouble();
        ASSERT_GT(hoehe, 0) << name;
        if (vb_hoehe > 0) {
            EXPECT_NEAR((breite / hoehe) / (vb_breite / vb_hoehe), 1.0, 0.02)
                << name << ": " << breite << " x " << hoehe << " gezeigt, viewBox " << viewbox.str();
        }
    }
}

// On a narrow page the caption stands above its formula, so that nearly every formula fits its row; only a
// few long ones still need a scroll bar of their own.
TEST(Formelliste, ImSchmalenFensterPasstFastJedeFormelInIhreZeile)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/chromium"));
    const QJsonObject r = miss_im_browser(erzeuge_seite(), 420);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_GT(r["formelzeilen"].toInt(), 2000);
    const QJsonArray zu_breit = r["zu_breite_formeln"].toArray();
    std::cout << zu_breit.size() << " von " << r["formelzeilen"].toInt() << " Formeln breiter als ihre Zeile\n";
    EXPECT_LE(zu_breit.size(), 20) << QJsonDocument(zu_breit).toJson().toStdString();
}

} // namespace
