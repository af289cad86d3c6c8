// Qt widgets the layer builds for controls that Qt has no direct match for:
// the up-down button pair with its buddy, and the colour button.
#pragma once

#include "platform/qt/ColorRef.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

class BotonesSpin : public QWidget {
public:
    explicit BotonesSpin(QWidget* padre);

    int Minimo = 0, Maximo = 100, Posicion = 0;
    QPointer<QWidget> Buddy;
    // Attaches the buddy, whose Up and Down keys then act as the arrows.
    void PonBuddy(QWidget* buddy);
    // Called with the position before the move and the delta, as UDN_DELTAPOS.
    std::function<void(int posicion, int delta)> AlGirar;

    int Lee() const;              // the buddy's integer, or the position
    void Pon(int posicion);       // clamps, keeps and writes into the buddy
    void Gira(int delta);         // a click: +1 up, -1 down
    int Limita(int posicion) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

class BotonColor : public QPushButton {
public:
    explicit BotonColor(QWidget* padre);
    void PonColor(COLORREF color);
    COLORREF Color = 0;
};
