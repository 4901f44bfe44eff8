#pragma once
// TProgBar: a progress bar drawn entirely by the program. An optional frame around the control
// and a bar of BarColor that fills Position / Max of the length, as one smooth block or as a row
// of segments, each optionally framed, growing to the right or upwards. The splash screen shows
// how far start-up has come with one.
//
// Every setter returns early when nothing changes; otherwise it stores the value and asks for a
// later repaint, except Position, which repaints at once. No value is limited: Position may lie
// outside 0..Max, and Min is stored only. The background is the palette's window colour, which
// a child takes from its parent.

#include "Farben.h"

#include <QWidget>
#include <cstdint>

enum class TProgBarBorderStyle : std::uint8_t { sbsNone, sbsSingle, sbsLowered, sbsRaised };
enum class TBarOrientation : std::uint8_t { pbHorizontal, pbVertikal };

// The integer nearest to v, a half going to the even neighbour.
long long NearestInt(long double v);

class TProgBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(TProgBarBorderStyle BarStyle READ BarStyle WRITE SetBarStyle)
    Q_PROPERTY(TProgBarBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(std::int32_t Max READ Max WRITE SetMax)
    Q_PROPERTY(std::int32_t Min READ Min WRITE SetMin)
    Q_PROPERTY(bool mitOffset READ mitOffset WRITE SetmitOffset)
    Q_PROPERTY(TBarOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(std::int32_t Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)

public:
    // 150 x 13 pixels.
    explicit TProgBar(QWidget* parent = nullptr);

    TColor BarColor() const { return FBarColor; } // clActiveCaption
    void SetBarColor(TColor wert);
    // Frame around the bar (smooth) or around each segment.
    TProgBarBorderStyle BarStyle() const { return FBarStyle; } // sbsNone
    void SetBarStyle(TProgBarBorderStyle wert);
    // Frame around the whole control.
    TProgBarBorderStyle BorderStyle() const { return FBorderStyle; } // sbsLowered
    void SetBorderStyle(TProgBarBorderStyle wert);
    std::int32_t Max() const { return FMax; } // 100
    void SetMax(std::int32_t wert);
    std::int32_t Min() const { return FMin; } // 0
    void SetMin(std::int32_t wert);
    // One more pixel between the control's edges and the bar.
    bool mitOffset() const { return FmitOffset; } // true
    void SetmitOffset(bool wert);
    TBarOrientation Orientation() const { return FOrientation; } // pbHorizontal
    void SetOrientation(TBarOrientation wert);
    std::int32_t Position() const { return FPosition; } // 0
    void SetPosition(std::int32_t wert);
    bool Smooth() const { return FSmooth; } // false
    void SetSmooth(bool wert);

    // The picture the control paints, drawn anew from the properties.
    QImage Bild() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int Inset() const;

    void Horizontal_Zeichnen(QImage& bild) const;
    void Vertikal_Zeichnen(QImage& bild) const;
    // The filled part of a run of `strecke` pixels: NearestInt(strecke / Max * Position).
    long long Fuellung(int strecke) const;

    TColor FBarColor;
    TProgBarBorderStyle FBarStyle = TProgBarBorderStyle::sbsNone;
    TProgBarBorderStyle FBorderStyle = TProgBarBorderStyle::sbsLowered;
    std::int32_t FMax = 100;
    std::int32_t FMin = 0;
    bool FmitOffset = true;
    TBarOrientation FOrientation = TBarOrientation::pbHorizontal;
    std::int32_t FPosition = 0;
    bool FSmooth = false;
};
