/*
 * Keeps a list of the modal dialogs now running and a list of windows whose close or destroy
 * request has to wait for them. A Dialoglauf enters itself when constructed and leaves when
 * destroyed, and leaving replays the requests of windows that no longer hold a running dialog.
 * Other functions end runs early, by window or by owner. Both lists are shared without a lock, so
 * all of this belongs on one thread.
 */
#include "wclass/qt/wdialoglauf_qt.h"
#include "wclass/qt/wfenster_qt.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// Never destroyed: exit() may tear down while a box is still inside exec further up the stack.
std::vector<Dialoglauf*>& laeufe()
{
    static auto* l = new std::vector<Dialoglauf*>;
    return *l;
}

struct Wartend
{
    QPointer<QWidget> fenster;
    bool schliessen = false;
    bool zerstoeren = false;
};

std::vector<Wartend>& wartende()
{
    static auto* w = new std::vector<Wartend>;
    return *w;
}

// The search starts at the parent, so a window does not lie in itself; a null o gives false.
bool liegt_in(const QObject* o, const QWidget* fenster)
{
    for (const QObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (p == fenster) return true;
    return false;
}

// One entry per window, so repeated requests merge into its flags. The reference holds only until
// the next call, which may erase or grow the vector.
Wartend& wartend(QWidget* fenster)
{
    auto& w = wartende();
    std::erase_if(w, [](const Wartend& a) { return a.fenster.isNull(); });
    for (Wartend& a : w)
        if (a.fenster == fenster) return a;
    return w.emplace_back(Wartend{fenster});
}

void mache_wartende_anfragen_erneut()
{
    std::vector<Wartend> jetzt;
    // With dialogs A and B open in one window, the end of A keeps the entry; the end of B releases
    // it.
    std::erase_if(wartende(), [&](const Wartend& a) {
        if (a.fenster.isNull()) return true;
        if (haelt_laufenden_dialog(a.fenster)) return false;
        jetzt.push_back(a);
        return true;
    });
    // From the event loop, after the call that ran the dialog has returned to its caller, which still
    // expects its window. The close first: its handler may do more than destroy the window.
    for (const Wartend& a : jetzt) {
        QWidget* f = a.fenster;
        if (a.schliessen) QCoreApplication::postEvent(f, new QCloseEvent);
        if (a.zerstoeren)
            QMetaObject::invokeMethod(
                f,
                [f] {
                    // Runs with f as context, so Qt drops the call if the close handler has
                    // already deleted the window.
                    if (WForm* form = form_hinter(f)) form->Destroy();
                },
                Qt::QueuedConnection);
    }
}

} // namespace

Dialoglauf::Dialoglauf(WForm* b, QDialog* d, Art a) : besitzer(b), dialog(d), art(a)
{
    laeufe().push_back(this);
    if (d) fertig_ = QObject::connect(d, &QDialog::finished, d, [this](int) { beendet_ = true; });
}

Dialoglauf::~Dialoglauf()
{
    QObject::disconnect(fertig_);
    // Has to precede the replay, or this run would still count as holding its window.
    std::erase(laeufe(), this);
    mache_wartende_anfragen_erneut();
}

void Dialoglauf::beende()
{
    if (beendet_) return;
    // Set before done(), whose finished signal can lead back here.
    beendet_ = true;
    if (dialog) dialog->done(QDialog::Rejected);
}

bool haelt_laufenden_dialog(const QWidget* fenster)
{
    return fenster && std::any_of(laeufe().begin(), laeufe().end(),
                                  [&](const Dialoglauf* l) { return liegt_in(l->dialog, fenster); });
}

void merke_wartendes_schliessen(QWidget* fenster)
{
    wartend(fenster).schliessen = true;
}

void merke_wartendes_zerstoeren(QWidget* fenster)
{
    wartend(fenster).zerstoeren = true;
}

void loese_dialoge_aus(QWidget* fenster)
{
    const std::vector<Dialoglauf*> alle = laeufe(); // ending one may end or start others
    for (Dialoglauf* l : alle) {
        // Ending an earlier run may have destroyed this one, so the copied pointer is compared
        // with the live list before it is dereferenced.
        if (std::find(laeufe().begin(), laeufe().end(), l) == laeufe().end()) continue;
        if (!liegt_in(l->dialog, fenster)) continue;
        l->beende();
        // Without a parent the dialog is not deleted along with fenster while its run is still
        // unwinding.
        if (l->dialog) l->dialog->setParent(nullptr);
    }
}

void vergiss_besitzer(const WForm* besitzer)
{
    for (Dialoglauf* l : laeufe())
        if (l->besitzer == besitzer) l->besitzer = nullptr;
}

bool laeuft_meldung(const WForm* besitzer)
{
    return std::any_of(laeufe().begin(), laeufe().end(), [&](const Dialoglauf* l) {
        return l->art == Dialoglauf::Art::meldung && l->besitzer == besitzer && l->dialog && !l->beendet();
    });
}

void beende_meldungen(const WForm* besitzer)
{
    const std::vector<Dialoglauf*> alle = laeufe();
    for (Dialoglauf* l : alle) {
        if (std::find(laeufe().begin(), laeufe().end(), l) == laeufe().end()) continue;
        if (l->art == Dialoglauf::Art::meldung && l->besitzer == besitzer) l->beende();
    }
}
