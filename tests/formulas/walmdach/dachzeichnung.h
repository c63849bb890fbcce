#pragma once
// The overview drawing of a hip roof (plan on the left, cross section on the right), read as a model of
// one roof, so that every name the drawing writes can be measured for that roof's dimensions.
//
// How the drawing is read: a label (a letter with its index) names the line nearest to it; a label beside
// a dimension line names the stretch between the ticks around it. The dimension lines of given quantities
// are the axes: between ticks they map the drawing onto the roof piecewise, so the drawing need not be to
// scale. In the plan the eaves (its outline) are named only by dimension lines; its ridge is the solid line
// that reaches no corner, each of the four faces rises from its eave to the ridge at the height H, and a
// point of the plan lies on the lowest face above it. The cross section is true to shape: a named line
// parallel to an axis there gives that axis its scale as well (the height H). An angle is that of the arc
// nearest its label, between the two lines the arc joins; in the plan, which has no arcs, the pitch of the
// face the label stands on.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Zeichnungspunkt
{
    double x = 0, y = 0;
};

struct Zeichnungslinie
{
    Zeichnungspunkt a, b;
    double breite = 1;
    bool gestrichelt = false;
    bool umriss = false; // edge of a closed outline
};

struct Zeichnungsbogen
{
    Zeichnungspunkt von, bis;
    double radius = 0;
};

struct Zeichnungsname
{
    std::string name; // letter and index: "G1", "B", "S3"
    Zeichnungspunkt mitte;
};

struct Zeichnungsinhalt
{
    std::vector<std::vector<Zeichnungspunkt>> umrisse; // corners of each closed outline
    std::vector<Zeichnungslinie> linien;
    std::vector<Zeichnungsbogen> boegen;
    std::vector<Zeichnungsname> namen;
};

// Lines, arcs and labels of an SVG drawing; fails the running test where the SVG cannot be read.
Zeichnungsinhalt lies_zeichnungsinhalt(std::string_view svg);

class Dachmodell
{
  public:
    // gegeben: the quantities the axes are made of (lengths along dimension lines, the height H).
    Dachmodell(const Zeichnungsinhalt& inhalt, const std::map<std::string, double>& gegeben);
    ~Dachmodell();

    // What the drawing makes of each label called name, one value per label: lengths in the units of the
    // given ones, angles in degrees. Empty where the drawing has no such label.
    std::vector<double> miss_laenge(const std::string& name) const;
    std::vector<double> miss_winkel(const std::string& name) const;

    const std::vector<Zeichnungsname>& namen() const;

  private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
