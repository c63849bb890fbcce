#pragma once
// Writes a formula's parse tree (pictures/formelsatz.h) as MathML, so that a browser typesets it as the
// pictures do: fraction bars, roots, scripts, upright Greek letters, functions and quoted text.
#include "pictures/formelsatz.h"

#include <string>
#include <string_view>

// <math display=block>…</math>; every text is escaped for HTML.
std::string schreibe_mathml(const Knoten& baum);

// & < > " as HTML writes them, in text and in quoted attributes.
std::string maskiere_html(std::string_view text);
