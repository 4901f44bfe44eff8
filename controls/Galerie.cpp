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

using namespace Qt::StringLiterals;

namespace {

// Rand is the window margin and the start of every row; Spalte is the default step a widget takes
// to the right, and the window is seven of them plus two margins wide.
constexpr int Rand = 10;
constexpr int Spalte = 150;

// A small landscape drawn here: sky, sun, hills; its bottom-left pixel is the plain ground colour.
QImage Beispielbild(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient himmel(0, 0, 0, groesse.height());
    himmel.setColorAt(0, QColor(40, 90, 170));
    himmel.setColorAt(1, QColor(170, 210, 240));
    p.fillRect(bild.rect(), himmel);
    // The gradient's radius matches the drawn disc, a fifth of the height: at 70x45 the sun sits
    // at (52.5, 13.5) with radius 9.
    QRadialGradient sonne(groesse.width() * 0.75, groesse.height() * 0.3, groesse.height() * 0.2);
    sonne.setColorAt(0, QColor(255, 240, 150));
    sonne.setColorAt(1, QColor(250, 180, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(sonne);
    p.drawEllipse(QPointF(groesse.width() * 0.75, groesse.height() * 0.3), groesse.height() * 0.2,
                  groesse.height() * 0.2);
    p.setBrush(QColor(60, 140, 60));
    // Both hills start partly outside the picture and reach below it, so only their curved tops
    // show.
    p.drawEllipse(QRectF(-groesse.width() * 0.2, groesse.height() * 0.6, groesse.width() * 0.9, groesse.height()));
    p.setBrush(QColor(40, 110, 50));
    p.drawEllipse(QRectF(groesse.width() * 0.4, groesse.height() * 0.7, groesse.width(), groesse.height()));
    // Painted last, the 4-pixel strip gives the bottom rows, the bottom-left pixel included, the
    // darker hill colour whatever the ellipses left there.
    p.fillRect(0, groesse.height() - 4, groesse.width(), 4, QColor(40, 110, 50));
    return bild;
}

// Places widgets left to right in rows under a heading.
class TReihen {
public:
    // The widgets are made with the gallery as parent, which owns them; TReihen keeps only the
    // position of the next widget.
    explicit TReihen(QWidget* galerie) : Galerie(galerie) {}

    // Puts the heading at the left margin and moves Y below it; it leaves X and Hoehe alone, so it
    // is called at the start of a section, after Umbruch.
    void Ueberschrift(const QString& text)
    {
        auto* label = new TLabel3D(Galerie);
        label->setFont(Schrift(u"Arial"_s, 14, true));
        label->SetCaption(text);
        label->move(Rand, Y);
        Y += label->height() + 4;
    }

    // Moves X on by breite, not by the widget's width, and records the height the widget has when
    // made; callers that resize or caption it afterwards report it again through Hoehe_Beachten.
    template <typename T>
    T* Neu(int breite = Spalte)
    {
        auto* widget = new T(Galerie);
        widget->move(X, Y);
        X += breite;
        Hoehe = qMax(Hoehe, widget->height());
        return widget;
    }

    // The next row starts 12 pixels below the tallest widget: a row at Y 40 whose tallest widget
    // is 100 high puts the next row at 152.
    void Umbruch()
    {
        Y += Hoehe + 12;
        X = Rand;
        Hoehe = 0;
    }

    void Hoehe_Beachten(QWidget* widget) { Hoehe = qMax(Hoehe, widget->height()); }
    // After the last Umbruch this is the bottom of the last row plus the gap, used as the window
    // height.
    int Unten() const { return Y; }

private:
    QWidget* Galerie;
    int X = Rand;
    int Y = Rand;
    // The tallest height seen in the current row; zero at the start of each row.
    int Hoehe = 0;
};

void Textstile_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift(u"TLabel3D: TextStyle"_s);
    const struct {
        QString Titel;
        TTextStyle Stil;
        bool Fuellen;
        bool Aktiv;
    } stile[] = {
        {u"taNone"_s, TTextStyle::taNone, true, true},       {u"taShadow 3"_s, TTextStyle::taShadow, true, true},
        {u"ohne Fill"_s, TTextStyle::taShadow, false, true}, {u"taOuter"_s, TTextStyle::taOuter, true, true},
        {u"taInner"_s, TTextStyle::taInner, true, true},     {u"&Deaktiviert"_s, TTextStyle::taOuter, true, false}};
    for (const auto& stil : stile) {
        auto* label = reihen.Neu<TLabel3D>();
        label->setFont(Schrift(u"Arial"_s, 22, true));
        // The inner style is drawn in the button-face colour, the same as the window background
        // set in main; every other style is blue.
        label->SetFontColor(stil.Stil == TTextStyle::taInner ? clBtnFace : clBlue);
        label->SetTextShadowWidth(3);
        label->SetTextShadowFill(stil.Fuellen);
        label->SetTextStyle(stil.Stil);
        label->setEnabled(stil.Aktiv);
        label->SetCaption(stil.Titel);
        // Taken again once font and caption are set, since these can change the label's size.
        reihen.Hoehe_Beachten(label);
    }
    reihen.Umbruch();
}

void Randstile_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift(u"TLabel3D: BorderStyle"_s);
    const QString namen[] = {u"sbsNone"_s,   u"sbsSingle"_s, u"sbsFlat"_s,    u"sbsLowered"_s,
                             u"sbsRaised"_s, u"sbsFrame"_s,  u"sbsInFrame"_s, u"sbsBorder"_s};
    // Caption names[i] describes style TLabelBorderStyle(i) only while the list keeps the enum's
    // order.
    for (int i = 0; i < 8; ++i) {
        auto* label = reihen.Neu<TLabel3D>(110);
        // Auto size goes off before the fixed 100x28 size; with a step of 110 that leaves 10
        // pixels between labels.
        label->SetAutoSize(false);
        label->resize(100, 28);
        label->setFont(Schrift(u"MS Sans Serif"_s, 13));
        label->SetBorderStyle(TLabelBorderStyle(i));
        label->SetLayout(TTextLayout::tlCenter);
        label->SetAlignment(TAlignment::taCenter);
        label->SetCaption(namen[i]);
        reihen.Hoehe_Beachten(label);
    }
    reihen.Umbruch();
}

void Skalierung_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift(u"TLabel3D: TextScale, Layout, WordWrap"_s);
    const QSize groessen[] = {{60, 24}, {120, 40}, {200, 60}};
    // One caption at three box sizes; each step is the width plus 10, so the three take 70, 130
    // and 210 pixels.
    for (QSize groesse : groessen) {
        auto* label = reihen.Neu<TLabel3D>(groesse.width() + 10);
        label->SetAutoSize(false);
        label->resize(groesse);
        label->setFont(Schrift(u"Arial Rounded MT Bold"_s, 10));
        label->SetBorderStyle(TLabelBorderStyle::sbsLowered);
        label->SetTextStyle(TTextStyle::taShadow);
        label->SetTextScale(true);
        label->SetCaption(u"Punkte"_s);
        reihen.Hoehe_Beachten(label);
    }
    auto* umbruch = reihen.Neu<TLabel3D>(170);
    umbruch->SetAutoSize(false);
    umbruch->resize(160, 60);
    umbruch->setFont(Schrift(u"Arial"_s, 12));
    umbruch->SetBorderStyle(TLabelBorderStyle::sbsSingle);
    umbruch->SetWordWrap(true);
    umbruch->SetLayout(TTextLayout::tlBottom);
    umbruch->SetText({u"Zeilen brechen an Wortgrenzen um, unten ausgerichtet."_s});
    reihen.Hoehe_Beachten(umbruch);
    reihen.Umbruch();
}

// Gives every picture panel the same look, text at the bottom in white with a black shadow, then
// lets einstellen change it, so a case can override these, as "rechts unten" moves the text to the
// top.
TPanel3D* Bilderpanel(TReihen& reihen, const QString& titel, const std::function<void(TPanel3D&)>& einstellen)
{
    auto* panel = reihen.Neu<TPanel3D>(Spalte);
    panel->resize(140, 100);
    panel->SetBevelInner(TPanelBevel::bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    panel->setFont(Schrift(u"Arial"_s, 12, true));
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
    reihen.Ueberschrift(u"TPanel3D: Bild"_s);
    // The picture is smaller than the 140x100 panels, so the alignment, centre, stretch and dock
    // cases differ visibly.
    const QImage bild = Beispielbild({70, 45});
    // Each case gets the picture before its own settings; the inner lambda holds bild by reference
    // and copies mehr, and is called inside Bilderpanel while bild still exists.
    const auto mitBild = [&](std::function<void(TPanel3D&)> mehr) {
        return [&bild, mehr](TPanel3D& p) {
            p.SetPicture(bild);
            mehr(p);
        };
    };
    Bilderpanel(reihen, u"links oben"_s, mitBild([](TPanel3D&) {}));
    Bilderpanel(reihen, u"rechts unten"_s, mitBild([](TPanel3D& p) {
                    p.SetPictureAlignmentHorz(TAlignment::taRightJustify);
                    p.SetPictureAlignmentVert(TAlignmentVert::taBottomJustify);
                    p.SetAlignmentVert(TAlignmentVert::taTopJustify);
                }));
    Bilderpanel(reihen, u"Center"_s, mitBild([](TPanel3D& p) { p.SetPictureCenter(true); }));
    Bilderpanel(reihen, u"Stretch"_s, mitBild([](TPanel3D& p) { p.SetPictureStretch(true); }));
    Bilderpanel(reihen, u"Dock"_s, mitBild([](TPanel3D& p) { p.SetPictureDock(true); }));
    Bilderpanel(reihen, u"All"_s, mitBild([](TPanel3D& p) {
                    p.SetPictureAll(true);
                    p.SetPictureStretch(true);
                }));
    Bilderpanel(reihen, u"Transparent"_s, mitBild([](TPanel3D& p) {
                    p.SetPictureStretch(true);
                    p.SetPictureTransparent(true);
                }));
    reihen.Umbruch();
}

void Textzeilen_Zeigen(TReihen& reihen)
{
    reihen.Ueberschrift(u"TPanel3D: Textzeilen"_s);
    const struct {
        QString Titel;
        TTextStyle Stil;
        bool Umriss;
        bool Skalieren;
        TBorderStyle Rand;
    } faelle[] = {{u"taShadow"_s, TTextStyle::taShadow, false, false, TBorderStyle::bsNone},
                  {u"taOuter"_s, TTextStyle::taOuter, false, false, TBorderStyle::bsNone},
                  {u"taInner"_s, TTextStyle::taInner, false, false, TBorderStyle::bsNone},
                  {u"Outline"_s, TTextStyle::taShadow, true, false, TBorderStyle::bsNone},
                  {u"TextScale, bsSingle"_s, TTextStyle::taShadow, false, true, TBorderStyle::bsSingle}};
    for (const auto& fall : faelle) {
        // Each panel is 170 wide and steps 180, leaving 10 pixels between them.
        auto* panel = reihen.Neu<TPanel3D>(Spalte + 30);
        panel->resize(170, 90);
        panel->SetBevelOuter(TPanelBevel::bvLowered);
        panel->setFont(Schrift(u"Arial"_s, 16, true));
        panel->SetFontColor(fall.Stil == TTextStyle::taInner ? clBtnFace : clBlue);
        panel->SetTextStyle(fall.Stil);
        panel->SetTextShadowWidth(2);
        panel->SetTextOutline(fall.Umriss);
        panel->SetTextOutlineColor(clRed);
        panel->SetTextScale(fall.Skalieren);
        panel->SetBorderStyle(fall.Rand);
        panel->SetTextAbstand(4);
        // Three lines per panel, the last with a tab inside it.
        panel->SetText({fall.Titel, u"Tavelin"_s, u"zweite\tZeile"_s});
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
    // Seven columns plus both margins, 7 * 150 + 20 = 1070, fits the widest row: seven picture
    // panels from x 10 ending at 1060.
    galerie.resize(7 * Spalte + 2 * Rand, reihen.Unten());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Called before any widget is made, since the controls ask for their fonts through Schrift.
    Schriften_Einrichten();
    QWidget galerie;
    galerie.setWindowTitle(u"Tavelin – Steuerelemente"_s);
    QPalette palette = galerie.palette();
    palette.setColor(QPalette::Window, Farbe_Zu_QColor(clBtnFace));
    galerie.setPalette(palette);
    // Without auto fill the palette's window colour would not be painted behind the controls, in
    // the window or in the saved picture.
    galerie.setAutoFillBackground(true);
    Galerie_Fuellen(galerie);
    const QStringList argumente = app.arguments();
    // "--save" must be followed by a path; a missing path or a failed save prints a message and
    // returns 1, a written picture returns 0 without showing the window.
    const qsizetype speichern = argumente.indexOf(u"--save"_s);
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
