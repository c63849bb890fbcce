#pragma once
// Reads a formula picture's tree as mathematics: the values of named quantities are put in for their
// symbols and each side of its equations is worked out, so that a test can hold the picture against what
// the calculation computed.
#include "pictures/formelsatz.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One spelling for a quantity's symbol, whether it comes from a row caption ("l o", "Am", "ρ" + "w,max")
// or from a picture (l_0, A_m, rho_{w,max}): no blanks, braces, quotes or index marks, 0 as o, and one
// glyph for each Greek letter that has two (µ μ, ϕ φ, ϑ θ, ϵ ε).
std::string normiere_symbol(std::string_view text);

// The symbol a picture node stands for, normalised; "" for a node that is no quantity's name.
std::string symbol_von(const Knoten& k);

struct Seitenwert
{
    std::vector<double> werte; // one value, or two for a ± (either may be the one computed)
    std::string fehlt;         // the first symbol without a value; werte is empty then
};

// Works out a side of an equation. Quantities come from `werte` (normalised symbols); π and e are the
// constants; angles of sin, cos, tan, cot and of their inverses are in degrees when `grad` is set.
Seitenwert rechne_seite(const Knoten& k, const std::map<std::string, double>& werte, bool grad);

// The sides of each equation of a picture ("a = b = c" has three; "x_1 = …; x_2 = …" are two equations).
// Empty when the picture is not made of equations.
std::vector<std::vector<const Knoten*>> gleichungen(const Knoten& baum);

// The limit of a side at a value of one of its quantities where the side itself has none there (0 / 0):
// `werte_bei` works the side out with that quantity at another value (no values where it has none). Below
// and above `wert`, by relative steps of 1e-5 and 1e-7 (absolute at 0), the side must give finite values
// that all agree closely; the limit is the mean of the nearer two, one value for each of the side's. A
// value without such a limit (a pole, a jump, a value on one side only, and a limit of 0, which the values
// near it cannot tell from a pole at a small scale) is nan: as the leading coefficient of a quadratic goes
// to 0, one root of its ± has a limit, the other a pole. nullopt where no value has a limit.
std::optional<std::vector<double>> grenzwert(const std::function<std::vector<double>(double)>& werte_bei,
                                             double wert);
