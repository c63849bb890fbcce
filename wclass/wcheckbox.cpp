/*
 * Connects a QCheckBox to the library's control events. LoadWindow must succeed first: until then
 * the casts give nullptr, setters do nothing and GetChecked returns false. Only clicked is
 * connected, so Click raises ClickEvent while SetChecked stays silent.
 */
#include "wclass/wcheckbox.h"
#include "wclass/qt/wfenster_qt.h"

#include <QCheckBox>

bool WCheckBox::LoadWindow(WForm* parent, const WVorlage& v)
{
    QWidget* k = klientflaeche(parent);
    // A second load is refused while the widget lives.
    if (!k || d_->w) return false;
    auto* c = new QCheckBox(k);
    d_->w = c;
    d_->id = v.id;
    platziere(c, v);
    SetText(v.text);
    // clicked comes after the toggle, and only from the user (mouse or space bar).
    QObject::connect(c, &QAbstractButton::clicked, [this]() { RaiseEvent(ClickEvent); });
    return true;
}

void WCheckBox::SetChecked(bool an)
{
    if (auto* c = qobject_cast<QCheckBox*>(d_->w.data())) c->setChecked(an);
}

bool WCheckBox::GetChecked() const
{
    auto* c = qobject_cast<QCheckBox*>(d_->w.data());
    return c && c->isChecked();
}

void WCheckBox::Click()
{
    if (auto* c = qobject_cast<QCheckBox*>(d_->w.data())) c->click();
}
