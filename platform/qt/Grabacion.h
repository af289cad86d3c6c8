// Recording target: a device that lists what is drawn on it, so tests can
// assert geometry instead of pixels. Coordinates are those of the outer
// world: the world transform in force when the first graphics state was
// saved (or the current one when none is saved). A text drawn between Save
// and Restore under its own transform is thus recorded where it lands in the
// caller's world, with its size and angle there. Pixels set through the
// device context are in device coordinates.
#pragma once

#include "platform/qt/GdiplusBase.h"

#include <string>
#include <vector>

struct Primitiva {
    enum Tipo {
        Linea,
        Polilinea,
        Poligono,
        PoligonoRelleno,
        Rectangulo,
        RectanguloRelleno,
        Elipse,
        ElipseRellena,
        Arco,
        Texto,
        Pixel,
        Borrado
    };
    Tipo tipo = Linea;
    std::vector<Gdiplus::PointF> puntos;              // outer world; a text's anchor
    std::vector<Gdiplus::PointF> puntosDispositivo;   // the same points on the device
    Gdiplus::RectF rect;   // rectangles, ellipses, arcs, a text's measured box: bounding box in the outer world
    Gdiplus::REAL anguloInicio = 0, barrido = 0;   // arcs, degrees as given

    bool conPluma = false;
    Gdiplus::ARGB colorPluma = 0;
    Gdiplus::REAL anchoPluma = 0;   // outer-world units
    Gdiplus::DashStyle trazo = Gdiplus::DashStyleSolid;

    bool conBrocha = false;
    Gdiplus::ARGB colorBrocha = 0;

    std::string texto;     // ISO-8859-1, as given
    std::string familia;   // face used
    Gdiplus::REAL tamanoLetra = 0;   // em size in outer-world units
    Gdiplus::REAL anguloTexto = 0;   // degrees, direction of the text's baseline in the outer world
    Gdiplus::StringAlignment alineacion = Gdiplus::StringAlignmentNear;
    Gdiplus::StringAlignment alineacionLinea = Gdiplus::StringAlignmentNear;
    bool vertical = false;
};

class Grabacion {
public:
    void Anade(Primitiva p) { lista.push_back(std::move(p)); }
    const std::vector<Primitiva>& Primitivas() const { return lista; }
    std::vector<const Primitiva*> DeTipo(Primitiva::Tipo tipo) const;
    void Vacia() { lista.clear(); }

private:
    std::vector<Primitiva> lista;
};
