#pragma once
// A picture on the window: shown at its own size from the top-left corner, or stretched over the
// whole widget. An empty picture shows nothing, so whatever lies below shows through.

#include <QImage>
#include <QWidget>

class TBildfeld : public QWidget {
public:
    explicit TBildfeld(QWidget* parent, bool Stretch);

    // The picture, to be filled in place; the next paint shows it.
    QImage& Picture() { return Bild; }
    // Replaces the picture and its double (see Doppelbild.h) and repaints.
    void SetPicture(const QImage& bild, const QImage& doppelt = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Stretch;
    QImage Bild;
    QImage Doppelt;
};
