// The picture of the positive senses of the six internal forces of a bar in
// its local axes (space program), stretched over the frame that the template
// keeps for it.
#pragma once

#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"

#include <memory>

class QSvgRenderer;

class CDialogSentidosEsfuerzos : public CDialog {
public:
    CDialogSentidosEsfuerzos();
    ~CDialogSentidosEsfuerzos() override;

    // Where the picture was drawn from.
    static const char* const RutaImagen;

    CStatic Marco;
    std::unique_ptr<QSvgRenderer> Imagen;   // the picture, empty when it could not be read
    // The frame's rectangle in the dialog's client coordinates.
    int Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0;

    bool OnInitDialog() override;
    void OnPaint(QPainter& pintor) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
