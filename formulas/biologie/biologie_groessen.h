#pragma once
// Größen, die mehrere Biologie-Gruppen beschriften (Biochemie, Wasserhaushalt, Humanbiologie, Ökologie,
// Populationsbiologie), und das Beschriften eines Zeilenblocks auf jedem Lauf.
#include "framework/formel.h"

#include <initializer_list>
#include <utility>

namespace BiologieGroessen {

namespace T = Texttabelle;

// Fotosynthese
inline constexpr Groesse brutto_primaerproduktion{"Pb - Brutto Primärproduktion", T::einheit_kilogramm};
inline constexpr Groesse verlust_atmung{"R - Stoffverlust durch Atmung", T::einheit_kilogramm};

// Diffusion und Osmose
inline constexpr Groesse stoffmenge{"n - Stoffmenge", T::einheit_mol};
inline constexpr Groesse diffusionszeit{"t - Diffusionszeit", T::einheit_sekunde};
inline constexpr Groesse durchtrittsflaeche{"A - Durchtrittsfläche", T::einheit_quadratmeter};
inline constexpr Groesse diffusionsweg{"x - Diffusionsweg", T::einheit_meter};
inline constexpr Groesse osmotischer_druck{"O - osmotischer Druck", T::einheit_pascal};
inline constexpr const char* gaskonstante_text = "R - universelle Gaskonstante";
inline constexpr double gaskonstante = 8.31451;

// Wasserhaushalt
inline constexpr Groesse trockengewicht{"TG - Trockengewicht", T::einheit_kilogramm};
inline constexpr Groesse frischgewicht{"FG - Frischgewicht", T::einheit_kilogramm};
inline constexpr Groesse wassergehalt{"WG - Wassergehalt", T::einheit_kilogramm};

// Humanbiologie
inline constexpr Groesse koerpermasse{"mK - Körpermasse", T::einheit_kilogramm};

// Qualität des Wassers: die Sauerstoffgehalte tragen ein Beta (Symbol-Font "b") vor dem Text, in Zeile und
// Option
inline constexpr const char* beta_symbol = "b";
inline constexpr Groesse volumen_wasserprobe{"V - Volumen der Wasserprobe", T::einheit_milliliter};
inline constexpr Groesse sauerstoff_gemessen{" (O²) - gemessener Sauerstoffgehalt der Frischprobe", "",
                                             beta_symbol};
inline constexpr Groesse sauerstoff_saettigungswert{" (O²)S - theoretischer Sauerstoffsättigungswert", "",
                                                    beta_symbol};

// Populationsbiologie
inline constexpr Groesse geburtenrate{"GR - Geburtenrate pro Jahr"};
inline constexpr Groesse sterberate{"SR - Sterberate pro Jahr"};
inline constexpr Groesse zuwachsrate{"r - Zuwachsrate"};
inline constexpr Groesse ausgangszahl_bakterien{"No - Ausgangszahl der Bakterien"};

// Captions written on every run, whatever the labels flag says.
inline void beschrifte_jedesmal(Rechnung& r, std::initializer_list<std::pair<int, Groesse>> zeilen)
{
    for (const auto& [zeile, g] : zeilen)
        r.beschrifte_groesse(zeile, g);
}

} // namespace BiologieGroessen
