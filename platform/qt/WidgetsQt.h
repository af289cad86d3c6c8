// Qt widgets the layer builds for controls that Qt has no direct match for:
// the up-down button pair with its buddy, the drop-down list as wide as its
// items, and the colour button with its palette.
#pragma once

#include "platform/qt/ColorRef.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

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

// A drop-down list whose list, when it opens, is as wide as its longest
// item (Qt would cut the items at the box's own width).
class ComboLista : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;
};

class BotonColor : public QPushButton {
public:
    explicit BotonColor(QWidget* padre);
    void PonColor(COLORREF color);
    COLORREF Color = 0;
    // The palette's optional entries and its number of columns.
    bool Automatico = false;
    QString TextoAutomatico;
    COLORREF ColorAutomatico = 0;
    bool Otros = false;
    QString TextoOtros;
    int Columnas = 10;
};

// The palette a colour button drops: an optional "automatic" entry at the
// top, the grid of standard colours, an optional entry for the full colour
// dialog at the bottom. A click on an entry closes it with its answer.
class PaletaColores : public QDialog {
public:
    enum Respuesta { Ninguna, Color, Automatico, Otros };
    explicit PaletaColores(BotonColor& boton);
    Respuesta Elegida = Ninguna;
    COLORREF ColorElegido = 0;
    // The standard colours of the grid, in reading order.
    static const std::vector<COLORREF>& ColoresEstandar();

private:
    void Responde(Respuesta respuesta, COLORREF color = 0);
};
