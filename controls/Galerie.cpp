// A window that shows the 3D label and the 3D panel in each text style, edge style and picture
// mode side by side, so that anyone can look at them. Not part of the game.
//   tavelin_controls_galerie               shows the window
//   tavelin_controls_galerie --save a.png  writes a picture of it and ends

#include "Label3D.h"
#include "Panel3D.h"
#include "Schriften.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rand = 10;
constexpr int Spalte = 150;

QFont Schrift(const char* familie, int pixel, bool fett = false)
{
    QFont font(QString::fromLatin1(familie));
    font.setPixelSize(pixel);
    font.setBold(fett);
    return font;
}

// A small landscape drawn here: sky, sun, hills; its bottom-left pixel is the plain ground colour.
QImage Beispielbild(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient himmel(0, 0, 0, groesse.height());
    himmel.setColorAt(0, QColor(40, 90, 170));
    himmel.setColorAt(1, QColor(170, 210, 240));
    p.fillRect(bild.rect(), himmel);
    QRadialGradient sonne(groesse.width() * 0.75, groesse.height() * 0.3, groesse.height() * 0.2);
    sonne.setColorAt(0, QColor(255, 240, 150));
    sonne.setColorAt(1, QColor(250, 180, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(sonne);
    p.drawEllipse(QPointF(groesse.width() * 0.75, groesse.height() * 0.3), groesse.height() * 0.2,
                  groesse.height() * 0.2);
    p.setBrush(QColor(60, 140, 60));
    p.drawEllipse(QRectF(-groesse.width() * 0.2, groesse.height() * 0.6, groesse.width() * 0.9, groesse.height()));
    p.setBrush(QColor(40, 110, 50));
    p.drawEllipse(QRectF(groesse.width() * 0.4, groesse.height() * 0.7, groesse.width(), groesse.height()));
    p.fillRect(0, groesse.height() - 4, groesse.width(), 4, QColor(40, 110, 50));
    return bild;
}

// Places widgets left to right in rows under a heading.
class TReihen {
public:
    explicit TReihen(QWidget* galerie) : Galerie(galerie) {}

    void Ueberschrift(const QString& text)
    {
        auto* label = new TLabel3D(Galerie);
        label->setFont(Schrift("Arial", 14, true));
        label->SetCaption(text);
        label->move(Rand, Y);
        Y += label->height() + 4;
    }

    template <typename T>
    T* Neu(int breite = Spalte)
    {
        auto* widget = new T(Galerie);
        widget->move(X, Y);
        X += breite;
        Hoehe = qMax(Hoehe, widget->height());
        return widget;
    }

    void Umbruch()
    {
        Y += Hoehe + 12;
        X = Rand;
        Hoehe = 0;
    }

    void Hoehe_Beachten(QWidget* widget) { Hoehe = qMax(Hoehe, widget->height()); }
    int Unten() const { return Y; }

private:
    QWidget* Galerie;
    int X = Rand;
    int Y = Rand;
    int Hoehe = 0;
};

void Textstile_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift("TLabel3D: TextStyle");
    const struct {
        const char* Titel;
        TTextStyle Stil;
        bool Fuellen;
        bool Aktiv;
    } stile[] = {{"taNone", TTextStyle::taNone, true, true},       {"taShadow 3", TTextStyle::taShadow, true, true},
                 {"ohne Fill", TTextStyle::taShadow, false, true}, {"taOuter", TTextStyle::taOuter, true, true},
                 {"taInner", TTextStyle::taInner, true, true},     {"&Deaktiviert", TTextStyle::taOuter, true, false}};
    for (const auto& stil : stile) {
        auto* label = reihen.Neu<TLabel3D>();
        label->setFont(Schrift("Arial", 22, true));
        label->SetFontColor(stil.Stil == TTextStyle::taInner ? clBtnFace : clBlue);
        label->SetTextShadowWidth(3);
        label->SetTextShadowFill(stil.Fuellen);
        label->SetTextStyle(stil.Stil);
        label->setEnabled(stil.Aktiv);
        label->SetCaption(stil.Titel);
        reihen.Hoehe_Beachten(label);
    }
    reihen.Umbruch();
}

void Randstile_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift("TLabel3D: BorderStyle");
    const char* namen[] = {"sbsNone", "sbsSingle", "sbsFlat", "sbsLowered", "sbsRaised", "sbsFrame", "sbsInFrame", "sbsBorder"};
    for (int i = 0; i < 8; ++i) {
        auto* label = reihen.Neu<TLabel3D>(110);
        label->SetAutoSize(false);
        label->resize(100, 28);
        label->setFont(Schrift("MS Sans Serif", 13));
        label->SetBorderStyle(TLabelBorderStyle(i));
        label->SetLayout(TTextLayout::tlCenter);
        label->SetAlignment(TAlignment::taCenter);
        label->SetCaption(QString::fromLatin1(namen[i]));
        reihen.Hoehe_Beachten(label);
    }
    reihen.Umbruch();
}

void Skalierung_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift("TLabel3D: TextScale, Layout, WordWrap");
    const QSize groessen[] = {{60, 24}, {120, 40}, {200, 60}};
    for (QSize groesse : groessen) {
        auto* label = reihen.Neu<TLabel3D>(groesse.width() + 10);
        label->SetAutoSize(false);
        label->resize(groesse);
        label->setFont(Schrift("Arial Rounded MT Bold", 10));
        label->SetBorderStyle(TLabelBorderStyle::sbsLowered);
        label->SetTextStyle(TTextStyle::taShadow);
        label->SetTextScale(true);
        label->SetCaption("Punkte");
        reihen.Hoehe_Beachten(label);
    }
    auto* umbruch = reihen.Neu<TLabel3D>(170);
    umbruch->SetAutoSize(false);
    umbruch->resize(160, 60);
    umbruch->setFont(Schrift("Arial", 12));
    umbruch->SetBorderStyle(TLabelBorderStyle::sbsSingle);
    umbruch->SetWordWrap(true);
    umbruch->SetLayout(TTextLayout::tlBottom);
    umbruch->SetText({"Zeilen brechen an Wortgrenzen um, unten ausgerichtet."});
    reihen.Hoehe_Beachten(umbruch);
    reihen.Umbruch();
}

TPanel3D* Bilderpanel(TReihen& reihen, const QString& titel, const std::function<void(TPanel3D&)>& einstellen)
{
    auto* panel = reihen.Neu<TPanel3D>(Spalte);
    panel->resize(140, 100);
    panel->SetBevelInner(TPanelBevel::bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    panel->setFont(Schrift("Arial", 12, true));
    panel->SetFontColor(clWhite);
    panel->SetTextShadowColor(clBlack);
    panel->SetAlignmentVert(TAlignmentVert::taBottomJustify);
    panel->SetText({titel});
    einstellen(*panel);
    reihen.Hoehe_Beachten(panel);
    return panel;
}

void Bildmodi_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift("TPanel3D: Bild");
    const QImage bild = Beispielbild({70, 45});
    const auto mitBild = [&](std::function<void(TPanel3D&)> mehr) {
        return [&bild, mehr](TPanel3D& p) {
            p.SetPicture(bild);
            mehr(p);
        };
    };
    Bilderpanel(reihen, "links oben", mitBild([](TPanel3D&) {}));
    Bilderpanel(reihen, "rechts unten", mitBild([](TPanel3D& p) {
                    p.SetPictureAlignmentHorz(TAlignment::taRightJustify);
                    p.SetPictureAlignmentVert(TAlignmentVert::taBottomJustify);
                    p.SetAlignmentVert(TAlignmentVert::taTopJustify);
                }));
    Bilderpanel(reihen, "Center", mitBild([](TPanel3D& p) { p.SetPictureCenter(true); }));
    Bilderpanel(reihen, "Stretch", mitBild([](TPanel3D& p) { p.SetPictureStretch(true); }));
    Bilderpanel(reihen, "Dock", mitBild([](TPanel3D& p) { p.SetPictureDock(true); }));
    Bilderpanel(reihen, "All", mitBild([](TPanel3D& p) {
                    p.SetPictureAll(true);
                    p.SetPictureStretch(true);
                }));
    Bilderpanel(reihen, "Transparent", mitBild([](TPanel3D& p) {
                    p.SetPictureStretch(true);
                    p.SetPictureTransparent(true);
                }));
    reihen.Umbruch();
}

void Textzeilen_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift("TPanel3D: Textzeilen");
    const struct {
        const char* Titel;
        TTextStyle Stil;
        bool Umriss;
        bool Skalieren;
        TBorderStyle Rand;
    } faelle[] = {{"taShadow", TTextStyle::taShadow, false, false, TBorderStyle::bsNone},
                  {"taOuter", TTextStyle::taOuter, false, false, TBorderStyle::bsNone},
                  {"taInner", TTextStyle::taInner, false, false, TBorderStyle::bsNone},
                  {"Outline", TTextStyle::taShadow, true, false, TBorderStyle::bsNone},
                  {"TextScale, bsSingle", TTextStyle::taShadow, false, true, TBorderStyle::bsSingle}};
    for (const auto& fall : faelle) {
        auto* panel = reihen.Neu<TPanel3D>(Spalte + 30);
        panel->resize(170, 90);
        panel->SetBevelOuter(TPanelBevel::bvLowered);
        panel->setFont(Schrift("Arial", 16, true));
        panel->SetFontColor(fall.Stil == TTextStyle::taInner ? clBtnFace : clBlue);
        panel->SetTextStyle(fall.Stil);
        panel->SetTextShadowWidth(2);
        panel->SetTextOutline(fall.Umriss);
        panel->SetTextOutlineColor(clRed);
        panel->SetTextScale(fall.Skalieren);
        panel->SetBorderStyle(fall.Rand);
        panel->SetTextAbstand(4);
        panel->SetText({fall.Titel, "Tavelin", "zweite\tZeile"});
        reihen.Hoehe_Beachten(panel);
    }
    reihen.Umbruch();
}

void Galerie_Fuellen(QWidget& galerie)
{
    TReihen reihen(&galerie);
    Textstile_Zeigen(reihen);
    Randstile_Zeigen(reihen);
    Skalierung_Zeigen(reihen);
    Bildmodi_Zeigen(reihen);
    Textzeilen_Zeigen(reihen);
    galerie.resize(7 * Spalte + 2 * Rand, reihen.Unten());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Schriften_Einrichten();
    QWidget galerie;
    galerie.setWindowTitle(QStringLiteral("Tavelin – Steuerelemente"));
    QPalette palette = galerie.palette();
    palette.setColor(QPalette::Window, Farbe_Zu_QColor(clBtnFace));
    galerie.setPalette(palette);
    galerie.setAutoFillBackground(true);
    Galerie_Fuellen(galerie);
    const QStringList argumente = app.arguments();
    const qsizetype speichern = argumente.indexOf(QStringLiteral("--save"));
    if (speichern >= 0) {
        if (speichern + 1 >= argumente.size() || !galerie.grab().save(argumente[speichern + 1])) {
            std::fprintf(stderr, "Das Bild konnte nicht gespeichert werden.\n");
            return 1;
        }
        return 0;
    }
    galerie.show();
    return app.exec();
}
