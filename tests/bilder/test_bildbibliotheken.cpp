/*
 * Draws formulas and SVG drawings as pictures of 528 x 135 pixels and judges them by their pixels.
 * Small helpers reduce a picture to a measure, such as the outline of its ink, the presence of red
 * or the longest dark run, so these checks need no stored reference pictures. Other checks compare
 * two routes to one result: cached against freshly drawn, quick word shaping against text layout,
 * own SVG labels against QSvgRenderer, raster data written against raster data read. Cache checks
 * compare buffer addresses and therefore hold on to the bitmap they compare with.
 */
#include "pictures/bildbibliotheken.h"
#include "pictures/formelsetzer.h"
#include "pictures/rasterbild.h"
#include "pictures/zeichnung.h"
#include "wclass/qt/wbitmap_qt.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Umriss aller nicht weißen Pixel
QRect tinte(const QImage& bild)
{
    // A null rectangle united with a pixel gives that pixel, so the outline starts at the first
    // ink found. An all-white picture returns the null rectangle, whose isEmpty() is true. QRect's
    // right() and bottom() name the last inked column and row, not the one after.
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

// Grey never counts as red: with equal channels a pixel would have to be above 150 and below 90 at
// once. The paler edge pixels of a red glyph don't count either, so at least one pixel of strong
// colour is needed.
bool hat_rot(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
        }
    return false;
}

// längste Folge fast schwarzer Pixel in einer Zeile: ein Bruchstrich
int laengster_strich(const QImage& bild, int* zeile = nullptr)
{
    int best = 0;
    for (int y = 0; y < bild.height(); ++y) {
        // Starts at zero in each row, so that a run can't continue from the right edge into the
        // next row.
        int lauf = 0;
        for (int x = 0; x < bild.width(); ++x) {
            lauf = qGray(bild.pixel(x, y)) < 80 ? lauf + 1 : 0;
            // Strictly greater keeps the topmost of equally long runs: for a bar two pixels thick,
            // zeile names the upper row. Without a dark pixel zeile stays as the caller set it.
            if (lauf > best) {
                best = lauf;
                if (zeile) *zeile = y;
            }
        }
    }
    return best;
}

QImage bild_von(const std::string& formeltext)
{
    return zuQImage(zeichne_formeltext(formeltext));
}

TEST(Bilddaten, jedeKennungLaesstSichZeichnen)
{
    // These failures don't end the test, so one run lists all findings with file and line and
    // still goes on to the drawing checks.
    for (const auto& f : pruefe_bilddaten())
        ADD_FAILURE() << f.datei << ":" << f.zeile << ": " << f.kennung << ": " << f.meldung;
    // Covers columns 2 to 525 and rows 2 to 132, which leaves a margin of two white pixels on each
    // side.
    const QRect innen(2, 2, 528 - 4, 135 - 4);
    for (const std::string& k : liste_bildkennungen()) {
        const QImage b = zuQImage(hole_formelbild(k));
        ASSERT_EQ(b.size(), QSize(528, 135)) << k;
        const QRect t = tinte(b);
        EXPECT_FALSE(t.isEmpty()) << k;
        EXPECT_TRUE(innen.contains(t)) << k << ": Bild reicht bis an den Rand";
        // Red marks the picture drawn for a formula that can't be parsed; it has the right size
        // and some ink, so only the colour gives it away.
        EXPECT_FALSE(hat_rot(b)) << k << ": Fehlerbild";
    }
}

class Formeltext : public testing::TestWithParam<const char*>
{
};

// Auch sehr lange oder hohe Formeln werden verkleinert, nicht abgeschnitten.
TEST_P(Formeltext, passtInsBild)
{
    const QImage b = bild_von(GetParam());
    ASSERT_EQ(b.size(), QSize(528, 135));
    const QRect t = tinte(b);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(QRect(2, 2, 524, 131).contains(t)) << GetParam();
    EXPECT_FALSE(hat_rot(b));
}

// The long sum strains the width and the nested fractions the height; the others bring in scripts,
// roots, Greek letters and quoted text with an umlaut.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, Formeltext,
    testing::Values("A = pi * r^2", "x_1,2 = -p/2 +- sqrt((p/2)^2 - q)", "alpha = arcsin(a / c)",
                    "V = root(3)(a)", "a",
                    "E = m * c^2 + 1/2 * m * v^2 + m * g * h + 1/2 * J * omega^2 + p * V + "
                    "k * T * ln(Omega) + q * U",
                    "a = (((((b/c)/(d/e))/((f/g)/(h/i)))/(j/k))/(l/m))/n",
                    "x = root(n)(((a^2 + b^2)/(c^2 - d^2))^(1/2) / sqrt(e^(-lambda t)))",
                    "\"Lösung\": x = -b/(2a) +- sqrt(b^2 - 4 a c)/(2a)"));

TEST(Formelbild, bruchWirdGestapelt)
{
    int zeile = 0;
    const QImage b = bild_von("x / y");
    // Has to run before the position checks, because it stores the row of the fraction bar in
    // zeile.
    const int strich = laengster_strich(b, &zeile);
    EXPECT_GE(strich, 15);
    const QRect t = tinte(b);
    // The ink must reach more than ten rows beyond the bar on both sides: with the bar in row 67,
    // it has to start at row 56 or higher and end at row 78 or lower.
    EXPECT_LT(t.top(), zeile - 10);    // Zähler darüber
    EXPECT_GT(t.bottom(), zeile + 10); // Nenner darunter
    // The product has no bar, so its longest dark run lies within a glyph. A bar of 20 pixels
    // allows it at most 9.
    EXPECT_LT(laengster_strich(bild_von("x * y")), strich / 2);
}

TEST(Formelbild, kleineFormelnInGleicherGroesse)
{
    // gleiche Schrift für alle Bilder: ein einzelnes x ist in zwei kurzen Formeln gleich hoch
    EXPECT_EQ(tinte(bild_von("x")).height(), tinte(bild_von("x = x")).height());
    // lange Produkte werden kleiner gesetzt, lange Summen auf mehrere Zeilen umbrochen
    const int kurz = tinte(bild_von("x = a + b")).height();
    // Ink height stands in for the font size. The product contains letters with descenders, such
    // as g and q, which the short formula lacks, and must still come out lower.
    EXPECT_LT(tinte(bild_von("x = a*b*c*d*e*f*g*h*i*j*k*l*m*n*o*p*q*r*s*t*u*v")).height(), kurz);
    EXPECT_GT(
        tinte(bild_von("x = a + b + c + d + e + f + g + h + i + j + k + l + m + n + o + p + q + r + s + t"))
            .height(),
        kurz * 2);
}

TEST(Formelbild, wurzelUndKlammernWachsenMitDemInhalt)
{
    // The outline takes in sign and content together; the same 15 pixels of growth are asked of
    // the root and of the parentheses.
    EXPECT_GT(tinte(bild_von("sqrt(a/b)")).height(), tinte(bild_von("sqrt(a)")).height() + 15);
    EXPECT_GT(tinte(bild_von("(a/b)")).height(), tinte(bild_von("(a)")).height() + 15);
}

TEST(Formelbild, formelfehlerIstRotUndNenntDieKennung)
{
    // The closing parenthesis is missing, so parsing fails, yet the result must be a picture of
    // the usual size.
    const QImage fehler = zuQImage(zeichne_formeltext("a = (b", "m_1_1"));
    ASSERT_EQ(fehler.size(), QSize(528, 135));
    EXPECT_TRUE(hat_rot(fehler));
    // Both calls fail on the same text and differ only in the ID, so the pictures can differ only
    // if the ID has an effect on the drawing.
    EXPECT_NE(fehler, zuQImage(zeichne_formeltext("a = (b", "m_1_2")));
    EXPECT_FALSE(hat_rot(bild_von("a = (b)")));
}

TEST(Bildbibliotheken, unbekannteKennungZeigtPlatzhalter)
{
    // Ensures that the ID really is absent from the data; otherwise the checks below would look at
    // an ordinary formula.
    ASSERT_FALSE(gibt_es_bild("m_9999_1"));
    const QImage b = zuQImage(dll_zv().setze_formel("m_9999_1"));
    ASSERT_EQ(b.size(), QSize(528, 135));
    EXPECT_FALSE(tinte(b).isEmpty());
    // The missing red tells an unknown ID apart from a formula with an error.
    EXPECT_FALSE(hat_rot(b));
    // der Platzhalter nennt die Kennung
    EXPECT_NE(b, zuQImage(dll_zv().setze_formel("m_9999_2")));
    // An empty ID has to give a picture too, not a null image.
    EXPECT_FALSE(zuQImage(dll_zv().setze_formel("")).isNull());
}

TEST(Bildbibliotheken, zwischenspeicherLiefertDasselbeBild)
{
    const WBitmap erstes = dll_zv().setze_formel("m_3_1");
    const WBitmap zweites = dll_zv().setze_formel("m_3_1");
    // Compares addresses, not pixels: a second drawing would have the same pixels but lie in
    // another buffer. Both bitmaps are still held here, so neither address can have been given to
    // new data.
    EXPECT_EQ(erstes.daten.get(), zweites.daten.get());
    // alle drei Bibliotheken teilen den Speicher
    EXPECT_EQ(dll_zv_e().setze_formel("m_3_1").daten.get(), erstes.daten.get());
    EXPECT_EQ(dll_zv_b().setze_formel("m_3_1").daten.get(), erstes.daten.get());
    // Sharing alone would also hold for a wrong picture, so the content is compared with a fresh
    // drawing of the formula text belonging to m_3_1.
    EXPECT_EQ(zuQImage(erstes), zuQImage(zeichne_formeltext("P = G * p / 100")));
}

TEST(Bildbibliotheken, zeichnungWirdGerendert)
{
    const QImage b = zuQImage(dll_zv().setze_formel("m_48_bild"));
    ASSERT_EQ(b.size(), QSize(528, 135));
    const QRect t = tinte(b);
    EXPECT_GT(t.width(), 200); // das Dreieck, nicht nur ein Text
    EXPECT_GT(t.height(), 90);
}

} // namespace

namespace {

TEST(Bildbibliotheken, zwischenspeicherHaeltNurDieLetztenBilder)
{
    const std::vector<std::string> k = liste_bildkennungen();
    const std::size_t n = formelbilder_im_speicher;
    // The test fetches k[0] to k[n], which is one picture more than the cache keeps. With n = 3
    // that is four pictures, and k[0] has to make way for k[3].
    ASSERT_GT(k.size(), n + 1);
    const WBitmap erstes = hole_formelbild(k[0]);
    std::vector<WBitmap> danach;
    for (std::size_t i = 1; i <= n; ++i)
        danach.push_back(hole_formelbild(k[i]));
    // die zuletzt geholten kommen ohne neues Zeichnen
    for (std::size_t i = 2; i <= n; ++i)
        EXPECT_EQ(hole_formelbild(k[i]).daten.get(), danach[i - 1].daten.get()) << k[i];
    // das älteste ist aufgegeben und wird gleich neu gezeichnet
    const WBitmap wieder = hole_formelbild(k[0]);
    // Holding erstes keeps its buffer alive, so the redrawn picture can't land at the same address
    // by chance. Different addresses therefore prove a new drawing, and the next check proves that
    // it looks the same.
    EXPECT_NE(wieder.daten.get(), erstes.daten.get());
    EXPECT_EQ(zuQImage(wieder), zuQImage(erstes));
}

// Einfache Wörter formt die Schrift selbst, alle anderen der Textsatz: beides muss dieselben Glyphen an
// dieselben Stellen legen, aufrecht und kursiv. Ligaturen, Ersatzschrift und Zusammensetzungen stehen
// mit in der Tabelle: für sie muss der Weg zum Textsatz führen.
class Wortformung : public testing::TestWithParam<const char*>
{
};

TEST_P(Wortformung, gleichWieDerTextsatz)
{
    const QString wort = QString::fromUtf8(GetParam());
    // The last argument of forme_wort forces the text layout; with false the function may take the
    // quick way when the word allows it.
    for (const bool kursiv : {false, true}) {
        const Wortform schnell = forme_wort(wort, kursiv, false);
        const Wortform textsatz = forme_wort(wort, kursiv, true);
        // Has to stop the test on a mismatch, because the loop reads both lists with one index.
        ASSERT_EQ(schnell.glyphen.size(), textsatz.glyphen.size()) << GetParam() << " kursiv " << kursiv;
        EXPECT_NEAR(schnell.vorschub, textsatz.vorschub, 0.01) << GetParam() << " kursiv " << kursiv;
        for (std::size_t i = 0; i < schnell.glyphen.size(); ++i) {
            EXPECT_EQ(schnell.glyphen[i].first, textsatz.glyphen[i].first) << GetParam() << " Glyphe " << i;
            EXPECT_NEAR(schnell.glyphen[i].second.x(), textsatz.glyphen[i].second.x(), 0.01) << GetParam();
            EXPECT_NEAR(schnell.glyphen[i].second.y(), textsatz.glyphen[i].second.y(), 0.01) << GetParam();
        }
    }
}

// AV, To and Wa are typical kerning pairs, fi and ffl typical ligatures. The last entry is a y
// followed by a combining circumflex, so two code points have to form one letter.
INSTANTIATE_TEST_SUITE_P(Woerter, Wortformung,
                         testing::Values("x", "AW", "1,2", "36000", "ln", "arcsin", "AV", "To", "Wa",
                                         "\u03b1", "\u0394", "\u2212", "\u00b1", "\u00b7", "m/s", "Ohm",
                                         "Lösung", "ŷ", "fi", "ffl", "Kraft", "\u21cc", "\u221e", "y\u0302"));

// Die Leinwand wird für die nächste Formel wiederverwendet: ein Bild, das jemand noch hält, bleibt.
TEST(Formelbild, gehaltenesBildBleibtBeimNaechstenZeichnen)
{
    const QImage erstes = setze_formelbaum(zerlege_formel("x = a + b").baum);
    // copy() duplicates the pixels. A plain assignment would share the buffer with erstes and
    // change along with it, so the comparison below would prove nothing.
    const QImage kopie = erstes.copy();
    const QImage zweites = setze_formelbaum(zerlege_formel("y = sqrt(c/d)").baum);
    EXPECT_EQ(erstes, kopie);
    EXPECT_NE(erstes, zweites);
}

TEST(Bildbibliotheken, schwarzAufWeissLiegtIn8Bit)
{
    for (const char* k : {"m_3_1", "m_48_bild"}) {
        const QImage b = zuQImage(hole_formelbild(k));
        EXPECT_EQ(b.format(), QImage::Format_Grayscale8) << k;
        // One byte per pixel makes 71280 bytes, and rows of 528 bytes need no padding to a
        // multiple of four. Four bytes per pixel would make 285120.
        EXPECT_LE(b.sizeInBytes(), 528 * 135) << k;
    }
    // Farbe bleibt Farbe, auch ein einzelner Punkt in der letzten Zeile
    for (const QRgb farbe : {qRgb(200, 0, 0), qRgb(0, 0, 1), qRgb(7, 7, 8)}) {
        QImage bunt = setze_formelbaum(zerlege_formel("x = a + b").baum);
        ASSERT_EQ(bunt.format(), QImage::Format_RGB32);
        // The last pixel is the one a scan that stops early would miss. Two of the colours differ
        // from grey by a single step in blue, so nearly equal channels must not pass as grey.
        bunt.setPixel(bunt.width() - 1, bunt.height() - 1, farbe);
        const QImage verdichtet = verdichte_formelbild(bunt);
        EXPECT_EQ(verdichtet.format(), QImage::Format_RGB32) << farbe;
        EXPECT_EQ(verdichtet, bunt) << farbe;
    }
}

// Gives the reference picture: QSvgRenderer alone draws the SVG onto a white ground of the usual
// size.
QImage mit_qtsvg(const std::string& svg)
{
    QSvgRenderer r(QByteArray::fromStdString(svg));
    QImage bild(528, 135, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and tinte would count whatever isn't white as ink.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    r.setAspectRatioMode(Qt::KeepAspectRatio);
    r.render(&p, QRectF(0, 0, 528, 135));
    return bild;
}

// The viewBox equals the size in pixels, so one SVG unit is one pixel and x="40" means column 40.
// The content is inserted unchanged and has to be well-formed XML itself.
std::string svg_mit(const std::string& inhalt)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"528\" "
           "height=\"135\" viewBox=\"0 0 528 135\">" +
           inhalt + "</svg>";
}

class Beschriftung : public testing::TestWithParam<const char*>
{
};

// Die Zeichnung setzt ihre Beschriftungen selbst: sie stehen, wo QSvgRenderer sie hinsetzte.
TEST_P(Beschriftung, stehtWieBeiQtSvg)
{
    const std::string svg = svg_mit(GetParam());
    const QRect eigen = tinte(Zeichnung(svg).zeichne(QSize(528, 135)));
    const QRect qt = tinte(mit_qtsvg(svg));
    ASSERT_FALSE(qt.isEmpty());
    // Edges may differ by one pixel, because tinte counts even the faintest edge pixel as ink.
    EXPECT_LE(std::abs(eigen.left() - qt.left()), 1) << GetParam();
    EXPECT_LE(std::abs(eigen.right() - qt.right()), 1) << GetParam();
    EXPECT_LE(std::abs(eigen.top() - qt.top()), 1) << GetParam();
    EXPECT_LE(std::abs(eigen.bottom() - qt.bottom()), 1) << GetParam();
}

// Covers the three text anchors, attributes inherited from a group, surplus spaces and a nested
// transform. In the last case x becomes 26.4 + 0.9 * 264 = 264 and y becomes 6.75 + 0.9 * 140 =
// 132.75.
INSTANTIATE_TEST_SUITE_P(
    Angaben, Beschriftung,
    testing::Values(
        "<text x=\"40\" y=\"60\" font-family=\"DejaVu Serif\" font-size=\"19\">Fläche</text>",
        "<text x=\"264\" y=\"60\" font-family=\"DejaVu Serif\" font-style=\"italic\" font-size=\"15\" "
        "text-anchor=\"middle\" fill=\"#000000\">h</text>",
        "<text x=\"500\" y=\"120\" font-family=\"DejaVu Sans\" font-size=\"9\" text-anchor=\"end\">B2</text>",
        "<g font-family=\"DejaVu Serif\" font-size=\"17\" fill=\"#000000\" stroke=\"none\">"
        "<text x=\"100\" y=\"30\">  a  b </text></g>",
        "<g transform=\"translate(26.4,6.75) scale(0.9)\"><text x=\"264\" y=\"140\" font-family=\"DejaVu "
        "Serif\" "
        "font-style=\"italic\" font-size=\"19\" text-anchor=\"middle\">a</text></g>"));

TEST(Zeichnung, tiefgestelltesStueckSitztTiefer)
{
    const auto bild = [](const char* dy) {
        return tinte(Zeichnung(svg_mit(std::string("<text x=\"100\" y=\"60\" font-family=\"DejaVu Serif\" "
                                                   "font-size=\"18\">h<tspan font-size=\"12\" dy=\"") +
                                       dy + "\">a</tspan></text>"))
                         .zeichne(QSize(528, 135)));
    };
    // Only dy differs between the two drawings. At one unit per pixel, the small a must move the
    // lower edge of the ink down by exactly 4 rows.
    EXPECT_EQ(bild("4").bottom(), bild("0").bottom() + 4);
}

TEST(Zeichnung, unbekannteAngabeZeichnetQtSvg)
{
    // Was die Zeichnung nicht kennt, überlässt sie QSvgRenderer ganz: nichts fehlt, nichts steht falsch.
    for (const char* inhalt :
         {"<text x=\"40\" y=\"60\" font-size=\"19\" letter-spacing=\"3\">abc</text>",
          "<g stroke=\"#000000\"><text x=\"40\" y=\"60\" font-size=\"19\">abc</text></g>",
          "<text x=\"40\" y=\"60\" font-size=\"19\" transform=\"rotate(10)\">abc</text>"}) {
        const std::string svg = svg_mit(inhalt);
        // Demands identical pixels, without the tolerance used for labels, since QSvgRenderer is
        // to draw both pictures.
        EXPECT_EQ(Zeichnung(svg).zeichne(QSize(528, 135)), mit_qtsvg(svg)) << inhalt;
    }
    EXPECT_FALSE(Zeichnung("<svg><text>").gueltig());
}

} // namespace

// Jede Zeichnung wird beim Bauen gerastert: das gezeigte Bild ist das der Zeichnung aus ihrem SVG, in
// Bildgröße; höchstens die Kantenglättung der Beschriftungen darf um ein paar Stufen abweichen.
TEST(Zeichnung, gezeigtesBildIstDasGerasterteSvg)
{
    int zeichnungen = 0;
    for (const std::string& kennung : liste_bildkennungen()) {
        const auto svg = lies_zeichnung(kennung);
        // IDs without a drawing have only a formula text and are passed over; the count at the end
        // makes sure that some drawings were compared.
        if (!svg) continue;
        ++zeichnungen;
        const QImage gezeigt = zuQImage(zeichne_formelbild(kennung)).convertToFormat(QImage::Format_RGB32);
        const QImage frisch = Zeichnung(*svg).zeichne(QSize(528, 135));
        ASSERT_EQ(gezeigt.size(), frisch.size()) << kennung;
        int groesste = 0;
        for (int y = 0; y < frisch.height(); ++y)
            for (int x = 0; x < frisch.width(); ++x)
                groesste =
                    std::max(groesste, std::abs(qGray(gezeigt.pixel(x, y)) - qGray(frisch.pixel(x, y))));
        // Grey values may differ by up to 32 of 255 levels, so 200 against 230 passes and 200
        // against 240 fails. The outline of the ink gets no such leeway.
        EXPECT_LE(groesste, 32) << kennung;
        EXPECT_EQ(tinte(gezeigt), tinte(frisch)) << kennung;
    }
    EXPECT_GT(zeichnungen, 0);
}

TEST(Rasterbild, liestWasEsSchreibt)
{
    QImage grau(528, 135, QImage::Format_RGB32);
    grau.fill(Qt::white);
    // The temporary painter ends with this statement, so the picture is complete before it is
    // written.
    QPainter(&grau).fillRect(10, 20, 30, 40, QColor(90, 90, 90));
    const QImage gelesen = lies_rasterbild(schreibe_rasterbild(grau));
    EXPECT_EQ(gelesen.format(), QImage::Format_Grayscale8); // schwarz auf weiß: 8 Bit
    // QImage compares the format as well, so the 8-bit picture has to be converted back before it
    // can equal the original.
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), grau);

    QImage bunt = grau;
    // Writing detaches bunt from grau, which stays free of colour for the check further down. One
    // red pixel is enough to rule out 8-bit grey, so this picture must come back equal without
    // conversion.
    bunt.setPixel(3, 4, qRgb(200, 0, 0));
    EXPECT_EQ(lies_rasterbild(schreibe_rasterbild(bunt)), bunt);

    // Three kinds of unusable input: nothing at all, bytes that aren't compressed data, and
    // properly compressed data that is far too short.
    for (const QByteArray& kaputt :
         {QByteArray(), QByteArray("kein Bild"), qCompress(QByteArray("\x01\x10\x00"))})
        EXPECT_TRUE(lies_rasterbild(kaputt).isNull());
    // Maße, zu denen die Zeilen nicht passen
    QByteArray roh = qUncompress(schreibe_rasterbild(grau));
    // Drops one byte and compresses again, so that unpacking succeeds and only the comparison of
    // dimensions and data length can reject the picture.
    roh.chop(1);
    EXPECT_TRUE(lies_rasterbild(qCompress(roh)).isNull());
}
