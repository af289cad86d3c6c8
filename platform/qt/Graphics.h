// Graphics with the GDI+ meaning, over a device context (CDC): a world
// transform (translate, scale, rotate, prepended or appended), a page unit
// and scale, states saved and restored, lines, polylines, polygons,
// rectangles, ellipses, arcs and strings measured and drawn with fonts in
// world units and string formats. Device = world x world transform x page
// transform. Pen widths are world units; a pen thinner than one device pixel
// is drawn one pixel wide, and on a printer none is thinner than
// GruesoMinimoPapel millimetres. Every call returns its status and a failing one
// also leaves it for GetLastStatus; drawing goes on.
#pragma once

#include "platform/qt/CDC.h"
#include "platform/qt/GdiplusBase.h"
#include "platform/qt/GdiplusMatrix.h"
#include "platform/qt/GdiplusObjetos.h"

#include <string>
#include <vector>

class QPainter;
struct Primitiva;

namespace Gdiplus {

using GraphicsState = unsigned int;

// The thinnest line on paper, millimetres.
constexpr double GruesoMinimoPapel = 0.25;

class Graphics {
public:
    explicit Graphics(CDC* dc);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    CDC* GetHDC() const { return dc; }
    void ReleaseHDC(CDC*) {}
    Status GetLastStatus();   // the last failure, then Ok again

    // World transform.
    Status ResetTransform();
    Status SetTransform(const Matrix* m);
    Status GetTransform(Matrix* m) const;
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder orden = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder orden = MatrixOrderPrepend);
    Status RotateTransform(REAL grados, MatrixOrder orden = MatrixOrderPrepend);
    Status MultiplyTransform(const Matrix* m, MatrixOrder orden = MatrixOrderPrepend);

    // Page transform: UnitDisplay (the default) is a pixel on a screen and
    // 1/100 inch on a printer; UnitWorld is refused.
    Status SetPageUnit(Unit u);
    Unit GetPageUnit() const { return unidadPagina; }
    Status SetPageScale(REAL escala);
    REAL GetPageScale() const { return escalaPagina; }
    REAL GetDpiX() const;
    REAL GetDpiY() const;

    Status TransformPoints(CoordinateSpace destino, CoordinateSpace origen, PointF* puntos, int cuantos);
    Status TransformPoints(CoordinateSpace destino, CoordinateSpace origen, Point* puntos, int cuantos);

    // Save keeps transform, page unit and scale and smoothing; restoring a
    // state also discards every state saved after it.
    GraphicsState Save();
    Status Restore(GraphicsState estado);

    Status SetSmoothingMode(SmoothingMode modo);
    SmoothingMode GetSmoothingMode() const { return suavizado; }

    Status Clear(const Color& color);

    Status DrawLine(const Pen* pluma, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pluma, const PointF& p1, const PointF& p2);
    Status DrawLines(const Pen* pluma, const PointF* puntos, int cuantos);   // open polyline
    Status DrawPolygon(const Pen* pluma, const PointF* puntos, int cuantos);   // closed
    Status FillPolygon(const Brush* brocha, const PointF* puntos, int cuantos, FillMode modo = FillModeAlternate);
    Status DrawRectangle(const Pen* pluma, REAL x, REAL y, REAL ancho, REAL alto);
    Status DrawRectangle(const Pen* pluma, const RectF& r);
    Status FillRectangle(const Brush* brocha, REAL x, REAL y, REAL ancho, REAL alto);
    Status FillRectangle(const Brush* brocha, const RectF& r);
    Status DrawEllipse(const Pen* pluma, REAL x, REAL y, REAL ancho, REAL alto);
    Status DrawEllipse(const Pen* pluma, const RectF& r);
    Status FillEllipse(const Brush* brocha, REAL x, REAL y, REAL ancho, REAL alto);
    Status FillEllipse(const Brush* brocha, const RectF& r);
    // Angles in degrees from the x axis toward the y axis, as GDI+.
    Status DrawArc(const Pen* pluma, const RectF& r, REAL inicio, REAL barrido);
    Status DrawArc(const Pen* pluma, REAL x, REAL y, REAL ancho, REAL alto, REAL inicio, REAL barrido);

    // Strings (ISO-8859-1, lines split at '\n'). A layout rectangle of zero
    // width or height is not a bound: the alignments then place the text
    // about its corner (near: starts there, centre: centred, far: ends there).
    // Text coordinates run x right and y down in the current world.
    Status DrawString(const std::string& texto, const Font* fuente, const RectF& disposicion,
                      const StringFormat* formato, const Brush* brocha);
    Status DrawString(const std::string& texto, const Font* fuente, const PointF& origen,
                      const StringFormat* formato, const Brush* brocha);
    Status MeasureString(const std::string& texto, const Font* fuente, const RectF& disposicion,
                         const StringFormat* formato, RectF* medida);
    Status MeasureString(const std::string& texto, const Font* fuente, const PointF& origen,
                         const StringFormat* formato, RectF* medida);

private:
    struct Estado {
        GraphicsState id;
        Matrix mundo;
        Unit unidadPagina;
        REAL escalaPagina;
        SmoothingMode suavizado;
    };
    struct LineaDispuesta {
        std::string texto;
        double u, base;   // frame position of the line's start on its baseline
    };
    struct Disposicion {
        std::vector<LineaDispuesta> lineas;
        Matrix marco;       // layout frame to current world
        double escala = 1;  // reference font pixels to world units
        RectF medida;       // in the current world
    };

    Status Fallo(Status s);
    double FactorUnidad(Unit u) const;   // device pixels per unit
    Matrix Pagina() const;
    Matrix ADispositivo() const;   // world to device
    Matrix AMundoExterior() const;   // current world to the recording's outer world
    double TamanoEnMundo(const Font& fuente) const;
    Status Dispone(const std::string& texto, const Font* fuente, const RectF& disposicion,
                   const StringFormat* formato, Disposicion& d) const;
    void PreparaPintor(const Pen* pluma, const Brush* brocha) const;
    void Graba(Primitiva& p, const Pen* pluma, const Brush* brocha) const;
    Status Figura(int tipoPrimitiva, const Pen* pluma, const Brush* brocha, const PointF* puntos, int cuantos,
                  FillMode modo);
    Status Caja(int tipoPrimitiva, const Pen* pluma, const Brush* brocha, const RectF& r, REAL inicio,
                REAL barrido);

    CDC* dc;
    QPainter* pintor;
    Matrix mundo;
    Unit unidadPagina = UnitDisplay;
    REAL escalaPagina = 1;
    SmoothingMode suavizado = SmoothingModeAntiAlias;
    std::vector<Estado> pila;
    GraphicsState siguienteEstado = 1;
    Status ultimoFallo = Ok;
};

}  // namespace Gdiplus
