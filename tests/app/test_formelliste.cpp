// The complete formula list page: formulas written as MathML from the typesetter's tree, and the page as a
// real browser lays it out: every formula typeset, no typed notation left, every name in the program's order.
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

// Measures the page as the browser lays it out and writes the findings into the page, base64 so that the
// dumped DOM carries them unchanged.
constexpr const char* messung = R"(<script>
(function () {
  const r = {};
  const formeln = [...document.querySelectorAll('math')];
  r.formeln = formeln.length;
  r.ohne_groesse = formeln.filter(m => { const b = m.getBoundingClientRect(); return !(b.width > 0 && b.height > 0); }).length;
  const brueche = [...document.querySelectorAll('mfrac')];
  r.brueche = brueche.length;
  r.brueche_nicht_gestapelt = brueche.filter(b => b.children[0].getBoundingClientRect().bottom >
                                                  b.children[1].getBoundingClientRect().top + 0.5).length;
  r.gruppen = [...document.querySelectorAll('section')].map(s => ({
    titel: s.querySelector('h2').firstChild.textContent.trim(),
    namen: [...s.querySelectorAll('ol > li > .name')].map(n => n.textContent)}));
  r.ohne_formel = [...document.querySelectorAll('ol > li')].filter(li => !li.querySelector('math, svg'))
                    .map(li => li.querySelector('.name').textContent);
  r.zeichnungen_ohne_groesse = [...document.querySelectorAll('li svg')].filter(s => {
    const b = s.getBoundingClientRect(); return !(b.width > 0 && b.height > 0); }).length;
  r.verweise = [...document.querySelectorAll('nav a')].filter(a => document.querySelector(a.getAttribute('href')))
                 .map(a => a.textContent);
  const ids = [...document.querySelectorAll('[id]')].map(e => e.id);
  r.doppelte_ids = ids.filter((id, i) => ids.indexOf(id) !== i);
  r.text = document.body.innerText;
  const aus = document.createElement('pre');
  aus.id = 'befund';
  const bytes = new TextEncoder().encode(JSON.stringify(r));
  let binaer = '';
  for (let i = 0; i < bytes.length; i += 8192)
    binaer += String.fromCharCode(...bytes.subarray(i, i + 8192));
  aus.textContent = btoa(binaer);
  document.body.appendChild(aus);
})();
</script>
)";

QJsonObject miss_im_browser(const std::string& seite)
{
    std::string geprueft = seite;
    const std::size_t ende = geprueft.rfind("</body>");
    if (ende == std::string::npos) return {};
    geprueft.insert(ende, messung);
    std::ofstream("pruefung.html", std::ios::binary) << geprueft;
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

    // the top of the page, kept as the build's artefact to look at
    const std::string bild = std::string(ZV_BAU) + "/tests/app/formelliste_oben.png";
    std::filesystem::remove(bild);
    EXPECT_TRUE(
        chromium("--window-size=1100,1400 --screenshot=" + bild + " " + datei_url("liste.html"), "bild.log"))
        << lies_datei("chromium.log");
    EXPECT_GT(std::filesystem::exists(bild) ? std::filesystem::file_size(bild) : 0, 10000u);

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

} // namespace
