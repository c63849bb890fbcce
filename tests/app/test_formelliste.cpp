// The complete formula list page: formulas written as MathML from the typesetter's tree, and the page as a
// real browser lays it out: every formula typeset, no typed notation left, every name in the program's order,
// every option with its row and caption, every drawing whole also in a narrow window.
#include "app/form1_zalvano.h"
#include "selection/formelkatalog.h"
#include "tests/driver/treiber.h"
#include "tools/formelliste/formel_mathml.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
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
        "timeout 240 /usr/bin/chromium --headless --no-sandbox --disable-gpu --disable-quic "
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
  r.seitenbreite = d.documentElement.scrollWidth;
  r.namen_zu_breit = [...d.querySelectorAll('.name')].filter(n => n.getBoundingClientRect().right > r.fensterbreite)
                       .map(n => n.textContent);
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
    std::cout << zu_breit.size() << " von " << r["formelzeilen"].toInt()
              << " Formeln breiter als ihre Zeile\n";
    EXPECT_LE(zu_breit.size(), 20) << QJsonDocument(zu_breit).toJson().toStdString();
}

// A long name breaks within its words rather than make a phone's page scroll sideways.
TEST(Formelliste, ImSchmalstenFensterScrolltDieSeiteNichtSeitwaerts)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/chromium"));
    const QJsonObject r = miss_im_browser(erzeuge_seite(), 320);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_GT(r["fensterbreite"].toDouble(), 280);
    EXPECT_LE(r["seitenbreite"].toDouble(), r["fensterbreite"].toDouble())
        << QJsonDocument(r["namen_zu_breit"].toArray()).toJson().toStdString();
    EXPECT_EQ(r["namen_zu_breit"].toArray().size(), 0)
        << QJsonDocument(r["namen_zu_breit"].toArray()).toJson().toStdString();
}

std::string ohne_leerraum(const QString& s)
{
    QString a = s;
    a.remove(QRegularExpression("\\s"));
    return a.toStdString();
}

// What a heading says on the page: the HTML's text with its entities resolved.
std::string html_text(std::string s)
{
    for (const auto& [entitaet, zeichen] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                            {"&gt;", ">"},
                                            {"&quot;", "\""},
                                            {"&#39;", "'"},
                                            {"&amp;", "&"}})
        for (std::size_t i = s.find(entitaet); i != std::string::npos; i = s.find(entitaet, i + 1))
            s.replace(i, entitaet.size(), zeichen);
    return s;
}

// Everything that announces what follows it: the subjects' headings, the formulas' names and the captions
// of the options and drawings ("Bild"), without blanks, as the printed text is compared.
std::set<std::string> ueberschriften(const std::string& seite)
{
    std::set<std::string> u;
    for (const Fachgruppe& g : fachgruppen())
        u.insert(ohne_leerraum(
            QString::fromStdString(std::string(g.name) + " (" + std::to_string(g.anzahl) + ")")));
    for (const std::string anfang : {"<span class=\"name\">", "<span class=o>"})
        for (std::size_t i = seite.find(anfang); i != std::string::npos; i = seite.find(anfang, i + 1)) {
            const std::size_t a = i + anfang.size();
            u.insert(
                ohne_leerraum(QString::fromStdString(html_text(seite.substr(a, seite.find('<', a) - a)))));
        }
    return u;
}

std::string verbinde(const std::vector<std::string>& teile)
{
    std::string a;
    for (const std::string& t : teile)
        a += (a.empty() ? "" : "; ") + t;
    return a;
}

struct Textblock
{
    double unten = 0;
    std::string text; // its lines from top to bottom, without blanks
};

struct Druckseite
{
    double breite = 0;
    double rechts = 0; // right edge of the rightmost word
    double hoechstes_wort = 0;
    std::vector<Textblock> bloecke;
};

// The printed text as pdftotext finds it: pages of blocks of lines of words, each with its box.
std::vector<Druckseite> lies_pdf_text(const std::string& xml)
{
    QFile datei(QString::fromStdString(xml));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << xml;
    QXmlStreamReader x(&datei);
    std::vector<Druckseite> seiten;
    std::vector<std::pair<double, QString>> zeilen; // of the current block: top, words
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const auto zahl = [&](const char* name) { return x.attributes().value(name).toDouble(); };
            if (x.name() == u"page")
                seiten.push_back({zahl("width"), 0, 0, {}});
            else if (x.name() == u"block") {
                zeilen.clear();
                seiten.back().bloecke.push_back({zahl("yMax"), {}});
            } else if (x.name() == u"line")
                zeilen.emplace_back(zahl("yMin"), QString());
            else if (x.name() == u"word") {
                seiten.back().rechts = std::max(seiten.back().rechts, zahl("xMax"));
                seiten.back().hoechstes_wort =
                    std::max(seiten.back().hoechstes_wort, zahl("yMax") - zahl("yMin"));
                zeilen.back().second += x.readElementText();
            }
        } else if (x.isEndElement() && x.name() == u"block") {
            std::stable_sort(zeilen.begin(), zeilen.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& z : zeilen)
                seiten.back().bloecke.back().text += ohne_leerraum(z.second);
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return seiten;
}

// A printed scroll bar: a band at least three pixel rows high, each row with a run of one and the same
// mid grey a seventh of the page wide. Text, rules and the drawings' light fills make no such band.
bool hat_bildlaufleiste(const std::string& pgm)
{
    std::ifstream ein(pgm, std::ios::binary);
    std::string kennung;
    int breite = 0, hoehe = 0, hoechstwert = 0;
    ein >> kennung >> breite >> hoehe >> hoechstwert;
    ein.get();
    std::vector<unsigned char> punkte(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    ein.read(reinterpret_cast<char*>(punkte.data()), static_cast<std::streamsize>(punkte.size()));
    EXPECT_TRUE(kennung == "P5" && ein) << pgm;
    int band = 0;
    for (int y = 0; y < hoehe; ++y) {
        const unsigned char* zeile =
            punkte.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite);
        int lauf = 0, laengster = 0;
        for (int x = 0; x < breite; ++x) {
            const bool grau = zeile[x] >= 100 && zeile[x] <= 200;
            lauf = grau && x > 0 && zeile[x] == zeile[x - 1] ? lauf + 1 : (grau ? 1 : 0);
            laengster = std::max(laengster, lauf);
        }
        band = laengster >= breite / 7 ? band + 1 : 0;
        if (band >= 3) return true;
    }
    return false;
}

// The list printed as a browser prints it, on the paper the printer dialog gives (the page itself leaves
// the size to the printer): A4, and A5, where more formulas are too wide for their row. The PDF is checked,
// not the page: its text with pdftotext -bbox-layout, for what ends each page, for text past the right
// margin and for the size of the text, its pages rendered for printed scroll bars. The last block of text on
// a page (the one reaching lowest) must neither end in a heading, a name or a caption nor be the beginning
// of one: that one's formulas or drawing, or its rest, would begin on the next page. Headings are compared
// by their text without blanks; the formulas' letters are printed as mathematical italics and never match.
class Gedruckt : public testing::TestWithParam<const char*>
{
};

TEST_P(Gedruckt, NichtsAbgeschnittenNichtsVerkleinertUndKeineUeberschriftAllein)
{
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/chromium"));
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/pdftotext") && std::filesystem::exists("/usr/bin/pdftoppm"))
        << "poppler-utils fehlt: scripts/abhaengigkeiten.sh installiert es";
    std::string seite = erzeuge_seite();
    const std::set<std::string> kopf = ueberschriften(seite);
    EXPECT_GT(kopf.size(), 700u);
    EXPECT_TRUE(kopf.count("Bild"));
    const std::size_t stilende = seite.find("</style>");
    ASSERT_NE(stilende, std::string::npos);
    // margins of a known width, so that text past them shows
    const double rand = 15 * 72 / 25.4;
    seite.insert(stilende, std::string("@page{size:") + GetParam() + ";margin:15mm}");
    std::ofstream("druck.html", std::ios::binary) << seite;
    const std::string pdf = std::filesystem::absolute("liste.pdf").string();
    ASSERT_TRUE(
        chromium("--no-pdf-header-footer --print-to-pdf=" + pdf + " " + datei_url("druck.html"), "druck.log"))
        << lies_datei("chromium.log");
    ASSERT_EQ(std::system(("pdftotext -bbox-layout " + pdf + " liste.xml").c_str()), 0);
    const std::vector<Druckseite> seiten = lies_pdf_text("liste.xml");
    ASSERT_GT(seiten.size(), 100u);
    std::cout << seiten.size() << " Seiten gedruckt: " << pdf << "\n";

    // The page's title is set at 24 pt, and a word's box is at least as high as its font: a browser that
    // shrinks the whole page to fit a formula on the paper prints it smaller.
    EXPECT_GE(seiten.front().hoechstes_wort, 24.0);

    std::vector<std::string> allein, zu_breit;
    for (std::size_t n = 0; n < seiten.size(); ++n) {
        const Druckseite& s = seiten[n];
        ASSERT_FALSE(s.bloecke.empty()) << "Seite " << n + 1 << " ohne Text";
        if (s.rechts > s.breite - rand + 1) zu_breit.push_back("Seite " + std::to_string(n + 1));
        if (n + 1 == seiten.size()) break;
        const Textblock& letzter =
            *std::max_element(s.bloecke.begin(), s.bloecke.end(),
                              [](const Textblock& a, const Textblock& b) { return a.unten < b.unten; });
        for (const std::string& k : kopf)
            if (letzter.text.ends_with(k) || (letzter.text.size() >= 4 && k.starts_with(letzter.text))) {
                allein.push_back("Seite " + std::to_string(n + 1) + ": " + k);
                break;
            }
    }
    EXPECT_EQ(allein.size(), 0u) << allein.size()
                                 << " Seiten enden mit einer Überschrift: " << verbinde(allein);
    EXPECT_EQ(zu_breit.size(), 0u) << "Text über den rechten Rand auf " << verbinde(zu_breit);

    ASSERT_EQ(std::system(("pdftoppm -r 72 -gray " + pdf + " druckbild").c_str()), 0);
    std::vector<std::string> bilder, mit_leiste;
    for (const auto& d : std::filesystem::directory_iterator("."))
        if (d.path().filename().string().starts_with("druckbild-")) bilder.push_back(d.path().string());
    std::sort(bilder.begin(), bilder.end());
    EXPECT_EQ(bilder.size(), seiten.size());
    for (std::size_t n = 0; n < bilder.size(); ++n)
        if (hat_bildlaufleiste(bilder[n])) mit_leiste.push_back("Seite " + std::to_string(n + 1));
    EXPECT_EQ(mit_leiste.size(), 0u) << "Bildlaufleiste gedruckt auf " << verbinde(mit_leiste);
}

INSTANTIATE_TEST_SUITE_P(Formelliste, Gedruckt, testing::Values("A4", "A5"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

} // namespace
