// The Qt style of a look, wrapped so that what it draws stands out from what
// lies under it whatever the palette: the arrows of tree branches and menus
// take the colour of the text of those views, which lie on the base colour
// and not on the window face, and toolbar pictures get a light outline when
// the toolbar is dark.
#pragma once

#include <QProxyStyle>

class EstiloLegible : public QProxyStyle {
    Q_OBJECT
public:
    // Takes ownership of base.
    explicit EstiloLegible(QStyle* base);

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* widget = nullptr) const override;
};
