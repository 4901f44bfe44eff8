#pragma once
// A raised bevel box: the highlight colour on the top and left edges, the shadow colour on the
// bottom and right ones. Three pixels high it reads as a raised line.

#include <QWidget>

class TBevel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
