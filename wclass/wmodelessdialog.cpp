#include "wclass/wmodelessdialog.h"
#include "wclass/qt/wfenster_qt.h"
#include "wclass/wplattform.h"

#include <algorithm>

bool WModelessDialog::LoadWindow(WForm* owner, const WVorlage& vorlage)
{
    if (IsValid()) return false;
    owner_ = owner;
    if (!WForm::LoadWindow(owner, vorlage)) return false;
    // A dialog frame: the controls sit at fixed places, so the size is fixed too.
    if (QWidget* w = qwidget(*this)) w->setFixedSize(w->size());
    return true;
}

void WModelessDialog::CenterWindow()
{
    if (!IsValid()) return;
    if (!owner_ || !owner_->IsValid()) {
        WForm::CenterWindow();
        return;
    }
    const WRect o = owner_->GetRectangle();
    WRect r = GetRectangle();
    const WArbeitsbereich a = lies_arbeitsbereich();
    r.left = o.left + (o.width - r.width) / 2;
    r.top = o.top + (o.height - r.height) / 2;
    // Right and bottom edge first, so a window larger than the work area keeps its top left corner visible.
    r.left = std::max(a.left, std::min(r.left, a.right - r.width));
    r.top = std::max(a.top, std::min(r.top, a.bottom - r.height));
    SetRectangle(r);
}

void WModelessDialog::SetTabOrder(const std::vector<WWindow*>& reihenfolge)
{
    QWidget* vorher = nullptr;
    for (WWindow* f : reihenfolge) {
        QWidget* w = f ? qwidget(*f) : nullptr;
        if (!w) continue;
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}
