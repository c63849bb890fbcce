#include "wclass/qt/wstil_qt.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <optional>

namespace {

// An icon of the base style made only when it is first drawn or measured. The menu bar asks for its
// overflow arrow when it is made; loading that picture looks up every image format plug-in, and the arrow
// shows only when the menu does not fit.
class SpaetesIcon : public QIconEngine
{
  public:
    SpaetesIcon(QStyle* stil, QStyle::StandardPixmap art) : stil_(stil), art_(art) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override
    {
        echt().paint(p, r, Qt::AlignCenter, m, s);
    }
    QPixmap pixmap(const QSize& g, QIcon::Mode m, QIcon::State s) override { return echt().pixmap(g, m, s); }
    QPixmap scaledPixmap(const QSize& g, QIcon::Mode m, QIcon::State s, qreal skala) override
    {
        return echt().pixmap(g, skala, m, s);
    }
    QSize actualSize(const QSize& g, QIcon::Mode m, QIcon::State s) override
    {
        return echt().actualSize(g, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override
    {
        return echt().availableSizes(m, s);
    }
    bool isNull() override { return echt().isNull(); }
    QString key() const override { return QStringLiteral("SpaetesIcon"); }
    QIconEngine* clone() const override
    {
        auto* kopie = new SpaetesIcon(stil_, art_);
        kopie->icon_ = icon_;
        return kopie;
    }

  private:
    const QIcon& echt()
    {
        if (!icon_) icon_ = stil_ ? stil_->standardIcon(art_) : QIcon();
        return *icon_;
    }

    QPointer<QStyle> stil_;
    QStyle::StandardPixmap art_;
    std::optional<QIcon> icon_;
};

// The platform's own style; only the overflow arrows of menu and tool bars are made when needed.
class Anwendungsstil : public QProxyStyle
{
  public:
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override
    {
        if (!option &&
            (art == SP_ToolBarHorizontalExtensionButton || art == SP_ToolBarVerticalExtensionButton))
            return QIcon(new SpaetesIcon(baseStyle(), art));
        return QProxyStyle::standardIcon(art, option, widget);
    }
};

} // namespace

void richte_anwendungsstil_ein()
{
    if (!qApp || dynamic_cast<Anwendungsstil*>(QApplication::style())) return;
    QApplication::setStyle(new Anwendungsstil);
}
