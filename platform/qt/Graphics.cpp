/*
 * Implements Graphics over a CDC, keeping a world matrix, a page unit and scale, a smoothing mode
 * and a stack of saved states. Every drawing call validates its arguments first. If the device
 * context holds a Grabacion, the call records a Primitiva with points in both the outer world and
 * device space. If there is a painter, the call then paints through QPainter under world times
 * page. Text is laid out once by Dispone, and the same layout serves measuring, recording and
 * painting. Failures pass through Fallo into ultimoFallo, which GetLastStatus reads and clears.
 */
#include "platform/qt/Graphics.h"

#include "platform/qt/Grabacion.h"
#include "platform/qt/Latin1.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

// With a null dc there is no painter and no recording, so drawing calls only validate. The
// painter's state is saved here and restored in the destructor, so changes made here do not remain
// on the dc after this object is gone.
Graphics::Graphics(CDC* dc) : dc(dc), pintor(dc ? dc->Pintor() : nullptr)
{
    if (pintor) {
        pintor->save();
        pintor->setRenderHint(QPainter::Antialiasing, true);
        pintor->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

Graphics::~Graphics()
{
    if (pintor)
        pintor->restore();
}

Status Graphics::Fallo(Status s)
{
    // Only failures are stored; a later success does not clear an earlier failure.
    if (s != Ok)
        ultimoFallo = s;
    return s;
}

Status Graphics::GetLastStatus()
{
    // Reading the status resets it to Ok, so each failure is reported once.
    const Status s = ultimoFallo;
    ultimoFallo = Ok;
    return s;
}

// ---- transforms ---------------------------------------------------------

Status Graphics::ResetTransform()
{
    mundo.Reset();
    return Ok;
}

Status Graphics::SetTransform(const Matrix* m)
{
    // Only non-finite matrices are refused; a singular matrix is accepted here.
    if (!m || !m->EsFinita())
        return Fallo(InvalidParameter);
    mundo = *m;
    return Ok;
}

Status Graphics::GetTransform(Matrix* m) const
{
    if (!m)
        return InvalidParameter;
    *m = mundo;
    return Ok;
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder orden)
{
    // Matrix already refuses a non-finite result and keeps its old value; Fallo only records the
    // status.
    return Fallo(mundo.Translate(dx, dy, orden));
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder orden)
{
    return Fallo(mundo.Scale(sx, sy, orden));
}

Status Graphics::RotateTransform(REAL grados, MatrixOrder orden)
{
    return Fallo(mundo.Rotate(grados, orden));
}

Status Graphics::MultiplyTransform(const Matrix* m, MatrixOrder orden)
{
    return Fallo(mundo.Multiply(m, orden));
}

Status Graphics::SetPageUnit(Unit u)
{
    // UnitWorld and values outside the enum are refused as page units.
    if (u <= UnitWorld || u > UnitMillimeter)
        return Fallo(InvalidParameter);
    unidadPagina = u;
    return Ok;
}

Status Graphics::SetPageScale(REAL escala)
{
    if (!(escala > 0) || !std::isfinite(escala))
        return Fallo(InvalidParameter);
    escalaPagina = escala;
    return Ok;
}

REAL Graphics::GetDpiX() const
{
    // Without a device context, 96 dpi is assumed.
    return dc ? static_cast<REAL>(dc->GetDeviceCaps(LOGPIXELSX)) : 96.0f;
}

REAL Graphics::GetDpiY() const
{
    return dc ? static_cast<REAL>(dc->GetDeviceCaps(LOGPIXELSY)) : 96.0f;
}

double Graphics::FactorUnidad(Unit u) const
{
    // Only the horizontal resolution is used, for both axes.
    const double ppp = GetDpiX();
    switch (u) {
    // On a printer a display unit is 1/100 inch, so at 600 dpi it is 6 device pixels; on a screen
    // it is one pixel.
    case UnitDisplay: return dc && dc->IsPrinting() ? ppp / 100.0 : 1.0;
    case UnitPoint: return ppp / 72.0;
    case UnitInch: return ppp;
    case UnitDocument: return ppp / 300.0;
    case UnitMillimeter: return ppp / 25.4;
    default: return 1.0;
    }
}

Matrix Graphics::Pagina() const
{
    // Example: millimetres with page scale 2 at 96 dpi give f = 2*96/25.4, about 7.56 device
    // pixels per world unit.
    const double f = escalaPagina * FactorUnidad(unidadPagina);
    return Matrix(static_cast<REAL>(f), 0, 0, static_cast<REAL>(f), 0, 0);
}

Matrix Graphics::ADispositivo() const
{
    // World first and page second, so device = point * mundo * pagina.
    return Matrix::Producto(mundo, Pagina());
}

Matrix Graphics::AMundoExterior() const
{
    // With no saved state, the outer world is the current world and the mapping is the identity.
    if (pila.empty())
        return Matrix();
    // The first entry is the oldest saved state: Save appends, and Restore erases from the
    // restored entry onward.
    Matrix inversa = pila.front().mundo;
    // A singular outer transform falls back to the identity.
    if (inversa.Invert() != Ok)
        return Matrix();
    // Current world, then back through the outer world's transform. Example: outer
    // translate(100,0) and current translate(110,0) give translate(10,0), so (0,0) is recorded at
    // (10,0).
    return Matrix::Producto(mundo, inversa);
}

static Matrix HaciaDispositivo(CoordinateSpace espacio, const Matrix& mundo, const Matrix& pagina)
{
    if (espacio == CoordinateSpaceWorld)
        return Matrix::Producto(mundo, pagina);
    if (espacio == CoordinateSpacePage)
        return pagina;
    // Device space maps to itself.
    return Matrix();
}

static bool EspacioValido(CoordinateSpace e)
{
    return e == CoordinateSpaceWorld || e == CoordinateSpacePage || e == CoordinateSpaceDevice;
}

Status Graphics::TransformPoints(CoordinateSpace destino, CoordinateSpace origen, PointF* puntos, int cuantos)
{
    if (!puntos || cuantos < 0 || !EspacioValido(destino) || !EspacioValido(origen))
        return Fallo(InvalidParameter);
    // To reach the destination space, the code inverts that space's map to the device. Points then
    // go from the source to the device and from there into the destination.
    Matrix desdeDispositivo = HaciaDispositivo(destino, mundo, Pagina());
    // Fails when the destination's transform is singular, for example a world scaled by zero.
    if (desdeDispositivo.Invert() != Ok)
        return Fallo(InvalidParameter);
    return Matrix::Producto(HaciaDispositivo(origen, mundo, Pagina()), desdeDispositivo)
        .TransformPoints(puntos, cuantos);
}

Status Graphics::TransformPoints(CoordinateSpace destino, CoordinateSpace origen, Point* puntos, int cuantos)
{
    if (!puntos || cuantos < 0 || !EspacioValido(destino) || !EspacioValido(origen))
        return Fallo(InvalidParameter);
    Matrix desdeDispositivo = HaciaDispositivo(destino, mundo, Pagina());
    if (desdeDispositivo.Invert() != Ok)
        return Fallo(InvalidParameter);
    return Matrix::Producto(HaciaDispositivo(origen, mundo, Pagina()), desdeDispositivo)
        .TransformPoints(puntos, cuantos);
}

GraphicsState Graphics::Save()
{
    // Ids only grow, so each Save returns a distinct handle.
    pila.push_back({siguienteEstado, mundo, unidadPagina, escalaPagina, suavizado});
    return siguienteEstado++;
}

Status Graphics::Restore(GraphicsState estado)
{
    // A state at any depth can be restored; the states saved after it are discarded too, and a
    // state cannot be restored twice.
    auto it = std::find_if(pila.begin(), pila.end(), [estado](const Estado& e) { return e.id == estado; });
    if (it == pila.end())
        return Fallo(InvalidParameter);
    mundo = it->mundo;
    unidadPagina = it->unidadPagina;
    escalaPagina = it->escalaPagina;
    suavizado = it->suavizado;
    pila.erase(it, pila.end());
    return Ok;
}

Status Graphics::SetSmoothingMode(SmoothingMode modo)
{
    if (modo < SmoothingModeDefault || modo > SmoothingModeAntiAlias)
        return Fallo(InvalidParameter);
    suavizado = modo;
    return Ok;
}

// ---- painting -------------------------------------------------------------

static QColor AQColor(const Color& c)
{
    return QColor::fromRgba(c.GetValue());
}

// The painter gets world times page, so figures are passed to it in world coordinates.
void Graphics::PreparaPintor(const Pen* pluma, const Brush* brocha) const
{
    const Matrix d = ADispositivo();
    pintor->setTransform(d.AQTransform());
    // Only AntiAlias and HighQuality smooth the edges; the other modes draw without it.
    pintor->setRenderHint(QPainter::Antialiasing,
                          suavizado == SmoothingModeAntiAlias || suavizado == SmoothingModeHighQuality);
    if (pluma) {
        Color c;
        pluma->GetColor(&c);
        QPen q(AQColor(c));
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        // The square root of the absolute determinant is the mean scale factor: scale(2,8) gives 4
        // pixels per unit.
        const double escala = std::sqrt(std::fabs(d.Determinante()));   // device pixels per world unit
        const double enPixeles = pluma->GetWidth() * escala;
        if (dc && dc->IsPrinting()) {
            // A printer's pixel is a hairline: no line on paper is thinner
            // than a quarter of a millimetre.
            const double minimo = std::max(1.0, dc->GetDeviceCaps(LOGPIXELSX) * GruesoMinimoPapel / 25.4);
            // A thinner pen is widened in world units until it reaches the minimum on paper. A
            // zero or NaN scale keeps the pen's own width, which avoids dividing by it.
            q.setWidthF(enPixeles >= minimo || !(escala > 0) ? pluma->GetWidth() : minimo / escala);
        } else if (enPixeles < 1.0) {
            // On screen, a line thinner than one pixel, including a zero-width pen, becomes a
            // one-pixel cosmetic line that ignores the transform.
            q.setCosmetic(true);
            q.setWidthF(1.0);
        } else {
            q.setWidthF(pluma->GetWidth());
        }
        switch (pluma->GetDashStyle()) {
        // Qt counts dash patterns in pen widths, so a dash is three widths long and each gap is
        // one.
        case DashStyleDash: q.setDashPattern({3, 1}); break;
        case DashStyleDot: q.setDashPattern({1, 1}); break;
        case DashStyleDashDot: q.setDashPattern({3, 1, 1, 1}); break;
        case DashStyleDashDotDot: q.setDashPattern({3, 1, 1, 1, 1, 1}); break;
        default: break;
        }
        pintor->setPen(q);
    } else {
        pintor->setPen(Qt::NoPen);
    }
    // A brush contributes only its fill colour.
    pintor->setBrush(brocha ? QBrush(AQColor(brocha->ColorRelleno())) : QBrush(Qt::NoBrush));
}

void Graphics::Graba(Primitiva& p, const Pen* pluma, const Brush* brocha) const
{
    const Matrix exterior = AMundoExterior();
    const Matrix disp = ADispositivo();
    // The device points are copied first, because the next step overwrites puntos with outer-world
    // coordinates.
    p.puntosDispositivo = p.puntos;
    disp.TransformPoints(p.puntosDispositivo.data(), static_cast<int>(p.puntos.size()));
    exterior.TransformPoints(p.puntos.data(), static_cast<int>(p.puntos.size()));
    if (pluma) {
        Color c;
        pluma->GetColor(&c);
        p.conPluma = true;
        p.colorPluma = c.GetValue();
        // The pen width is taken to outer-world units with the same mean scale factor that the
        // painter uses.
        p.anchoPluma = static_cast<REAL>(pluma->GetWidth() * std::sqrt(std::fabs(exterior.Determinante())));
        p.trazo = pluma->GetDashStyle();
    }
    if (brocha) {
        p.conBrocha = true;
        p.colorBrocha = brocha->ColorRelleno().GetValue();
    }
    // Callers reach this only when a recording exists; p is moved out and is not used afterward.
    dc->GetGrabacion()->Anade(std::move(p));
}

static bool Finitos(const PointF* puntos, int cuantos)
{
    for (int i = 0; i < cuantos; ++i)
        if (!std::isfinite(puntos[i].X) || !std::isfinite(puntos[i].Y))
            return false;
    return true;
}

Status Graphics::Clear(const Color& color)
{
    if (dc && dc->GetGrabacion()) {
        Primitiva p;
        p.tipo = Primitiva::Borrado;
        p.conBrocha = true;
        p.colorBrocha = color.GetValue();
        dc->GetGrabacion()->Anade(std::move(p));
    }
    if (pintor) {
        pintor->save();
        pintor->resetTransform();
        // Source composition replaces the pixels, alpha included, instead of blending. With the
        // transform reset, the whole device area is covered.
        pintor->setCompositionMode(QPainter::CompositionMode_Source);
        pintor->fillRect(QRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)), AQColor(color));
        pintor->restore();
    }
    return Ok;
}

Status Graphics::Figura(int tipo, const Pen* pluma, const Brush* brocha, const PointF* puntos, int cuantos,
                        FillMode modo)
{
    // A filled polygon needs three points; lines, polylines and outlined polygons need two.
    const int minimo = tipo == Primitiva::PoligonoRelleno ? 3 : 2;
    // One non-finite coordinate refuses the whole call before anything is recorded or painted.
    if ((!pluma && !brocha) || !puntos || cuantos < minimo || !Finitos(puntos, cuantos))
        return Fallo(InvalidParameter);
    if (dc && dc->GetGrabacion()) {
        Primitiva p;
        p.tipo = static_cast<Primitiva::Tipo>(tipo);
        p.puntos.assign(puntos, puntos + cuantos);
        Graba(p, pluma, brocha);
    }
    if (pintor) {
        QPolygonF poligono;
        for (int i = 0; i < cuantos; ++i)
            poligono << QPointF(puntos[i].X, puntos[i].Y);
        pintor->save();
        PreparaPintor(pluma, brocha);
        // An outlined polygon goes through drawPolygon, so it is closed, with no brush set.
        if (tipo == Primitiva::Linea || tipo == Primitiva::Polilinea)
            pintor->drawPolyline(poligono);
        else
            pintor->drawPolygon(poligono, modo == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
        pintor->restore();
    }
    return Ok;
}

Status Graphics::DrawLine(const Pen* pluma, REAL x1, REAL y1, REAL x2, REAL y2)
{
    const PointF p[2] = {PointF(x1, y1), PointF(x2, y2)};
    if (!pluma)
        return Fallo(InvalidParameter);
    return Figura(Primitiva::Linea, pluma, nullptr, p, 2, FillModeAlternate);
}

Status Graphics::DrawLine(const Pen* pluma, const PointF& p1, const PointF& p2)
{
    return DrawLine(pluma, p1.X, p1.Y, p2.X, p2.Y);
}

Status Graphics::DrawLines(const Pen* pluma, const PointF* puntos, int cuantos)
{
    if (!pluma)
        return Fallo(InvalidParameter);
    return Figura(Primitiva::Polilinea, pluma, nullptr, puntos, cuantos, FillModeAlternate);
}

Status Graphics::DrawPolygon(const Pen* pluma, const PointF* puntos, int cuantos)
{
    if (!pluma)
        return Fallo(InvalidParameter);
    return Figura(Primitiva::Poligono, pluma, nullptr, puntos, cuantos, FillModeAlternate);
}

Status Graphics::FillPolygon(const Brush* brocha, const PointF* puntos, int cuantos, FillMode modo)
{
    if (!brocha)
        return Fallo(InvalidParameter);
    return Figura(Primitiva::PoligonoRelleno, nullptr, brocha, puntos, cuantos, modo);
}

// Bounding box of a rectangle's corners taken to the outer world.
static RectF CajaExterior(const RectF& r, const Matrix& exterior)
{
    // Under a rotated outer transform, the box grows: a 10 by 10 square turned 45 degrees gives a
    // box about 14.14 wide.
    PointF q[4] = {PointF(r.X, r.Y), PointF(r.X + r.Width, r.Y), PointF(r.X + r.Width, r.Y + r.Height),
                   PointF(r.X, r.Y + r.Height)};
    exterior.TransformPoints(q, 4);
    auto [xmin, xmax] = std::minmax({q[0].X, q[1].X, q[2].X, q[3].X});
    auto [ymin, ymax] = std::minmax({q[0].Y, q[1].Y, q[2].Y, q[3].Y});
    return RectF(xmin, ymin, xmax - xmin, ymax - ymin);
}

Status Graphics::Caja(int tipo, const Pen* pluma, const Brush* brocha, const RectF& r, REAL inicio, REAL barrido)
{
    const PointF esquinas[4] = {PointF(r.X, r.Y), PointF(r.X + r.Width, r.Y),
                                PointF(r.X + r.Width, r.Y + r.Height), PointF(r.X, r.Y + r.Height)};
    // The angles must be finite even for rectangles and ellipses, whose callers pass zeros.
    if ((!pluma && !brocha) || !Finitos(esquinas, 4) || !std::isfinite(inicio) || !std::isfinite(barrido))
        return Fallo(InvalidParameter);
    if (dc && dc->GetGrabacion()) {
        Primitiva p;
        p.tipo = static_cast<Primitiva::Tipo>(tipo);
        // The four corners are stored as points, so Graba also yields their device positions.
        p.puntos.assign(esquinas, esquinas + 4);
        p.anguloInicio = inicio;
        p.barrido = barrido;
        p.rect = CajaExterior(r, AMundoExterior());
        Graba(p, pluma, brocha);
    }
    if (pintor) {
        const QRectF qr(r.X, r.Y, r.Width, r.Height);
        pintor->save();
        PreparaPintor(pluma, brocha);
        switch (tipo) {
        case Primitiva::Rectangulo:
        case Primitiva::RectanguloRelleno: pintor->drawRect(qr); break;
        case Primitiva::Elipse:
        case Primitiva::ElipseRellena: pintor->drawEllipse(qr); break;
        default: {
            // Qt counts angles toward -y; GDI+ toward +y.
            QPainterPath arco;
            // Example: inicio 0 and barrido 90 become a Qt arc from 0 through -90, ending at the
            // lowest point of the ellipse, as GDI+ does.
            arco.arcMoveTo(qr, -inicio);
            arco.arcTo(qr, -inicio, -barrido);
            // Arcs are stroked only and never filled.
            pintor->setBrush(Qt::NoBrush);
            pintor->drawPath(arco);
        }
        }
        pintor->restore();
    }
    return Ok;
}

Status Graphics::DrawRectangle(const Pen* pluma, const RectF& r)
{
    return pluma ? Caja(Primitiva::Rectangulo, pluma, nullptr, r, 0, 0) : Fallo(InvalidParameter);
}

Status Graphics::DrawRectangle(const Pen* pluma, REAL x, REAL y, REAL ancho, REAL alto)
{
    return DrawRectangle(pluma, RectF(x, y, ancho, alto));
}

Status Graphics::FillRectangle(const Brush* brocha, const RectF& r)
{
    return brocha ? Caja(Primitiva::RectanguloRelleno, nullptr, brocha, r, 0, 0) : Fallo(InvalidParameter);
}

Status Graphics::FillRectangle(const Brush* brocha, REAL x, REAL y, REAL ancho, REAL alto)
{
    return FillRectangle(brocha, RectF(x, y, ancho, alto));
}

Status Graphics::DrawEllipse(const Pen* pluma, const RectF& r)
{
    return pluma ? Caja(Primitiva::Elipse, pluma, nullptr, r, 0, 0) : Fallo(InvalidParameter);
}

Status Graphics::DrawEllipse(const Pen* pluma, REAL x, REAL y, REAL ancho, REAL alto)
{
    return DrawEllipse(pluma, RectF(x, y, ancho, alto));
}

Status Graphics::FillEllipse(const Brush* brocha, const RectF& r)
{
    return brocha ? Caja(Primitiva::ElipseRellena, nullptr, brocha, r, 0, 0) : Fallo(InvalidParameter);
}

Status Graphics::FillEllipse(const Brush* brocha, REAL x, REAL y, REAL ancho, REAL alto)
{
    return FillEllipse(brocha, RectF(x, y, ancho, alto));
}

Status Graphics::DrawArc(const Pen* pluma, const RectF& r, REAL inicio, REAL barrido)
{
    return pluma ? Caja(Primitiva::Arco, pluma, nullptr, r, inicio, barrido) : Fallo(InvalidParameter);
}

Status Graphics::DrawArc(const Pen* pluma, REAL x, REAL y, REAL ancho, REAL alto, REAL inicio, REAL barrido)
{
    return DrawArc(pluma, RectF(x, y, ancho, alto), inicio, barrido);
}

// ---- strings --------------------------------------------------------------

double Graphics::TamanoEnMundo(const Font& fuente) const
{
    // A world-unit size is already in world units.
    if (fuente.GetUnit() == UnitWorld)
        return fuente.GetSize();
    // Other units are sizes on the page; the world transform still applies.
    const double pagina = escalaPagina * FactorUnidad(unidadPagina);
    // Example: 12 points at 96 dpi with a pixel page unit and scale 1 give 12*96/72 = 16 world
    // units.
    return fuente.GetSize() * FactorUnidad(fuente.GetUnit()) / pagina;
}

// Lays the lines out in a frame whose u runs along the text and v down the
// lines; for vertical text the frame is turned a quarter turn toward +y, so
// the lines run down and follow one another leftwards.
Status Graphics::Dispone(const std::string& texto, const Font* fuente, const RectF& r, const StringFormat* formato,
                         Disposicion& d) const
{
    // FontFamilyNotFound is accepted because such a font has a fallback face; only an invalid size
    // or unit is refused.
    if (!fuente || fuente->GetLastStatus() == InvalidParameter || !std::isfinite(r.X) || !std::isfinite(r.Y) ||
        !std::isfinite(r.Width) || !std::isfinite(r.Height))
        return InvalidParameter;
    const StringFormat porDefecto;
    // A null format means near alignment on both axes and no flags.
    const StringFormat& f = formato ? *formato : porDefecto;
    const bool vertical = f.GetFormatFlags() & StringFormatFlagsDirectionVertical;
    const double anchoMarco = vertical ? r.Height : r.Width;
    // Vertical text swaps the roles of width and height, because the frame is turned.
    const double altoMarco = vertical ? r.Width : r.Height;

    // Converts the reference metrics to world units: a 16-unit font gives 16/100 = 0.16.
    d.escala = TamanoEnMundo(*fuente) / Font::kPixelesReferencia;
    const QFontMetricsF m(fuente->FuenteReferencia());
    const double interlinea = m.lineSpacing() * d.escala;

    std::vector<std::string> lineas;
    size_t desde = 0;
    // Splits on '\n': empty text gives one empty line, and a trailing newline adds an empty last
    // line that counts toward the height.
    for (;;) {
        const size_t fin = texto.find('\n', desde);
        lineas.push_back(texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde));
        if (fin == std::string::npos)
            break;
        desde = fin + 1;
    }

    const double alto = interlinea * lineas.size();
    double arriba = 0;
    switch (f.GetLineAlignment()) {
    // A frame with no height, as from a point origin, aligns on the origin itself. Three 20-unit
    // lines in a 100-unit frame give arriba = 20; with no frame, -30.
    case StringAlignmentCenter: arriba = altoMarco > 0 ? (altoMarco - alto) / 2 : -alto / 2; break;
    case StringAlignmentFar: arriba = altoMarco > 0 ? altoMarco - alto : -alto; break;
    default: break;
    }
    double izquierda = 0, derecha = 0;
    d.lineas.clear();
    for (size_t i = 0; i < lineas.size(); ++i) {
        // Lines are never wrapped; each keeps its full advance width even beyond the frame.
        const double w = m.horizontalAdvance(DesdeLatin1(lineas[i])) * d.escala;
        double u = 0;
        switch (f.GetAlignment()) {
        case StringAlignmentCenter: u = anchoMarco > 0 ? (anchoMarco - w) / 2 : -w / 2; break;
        case StringAlignmentFar: u = anchoMarco > 0 ? anchoMarco - w : -w; break;
        default: break;
        }
        // Left and right track the union of all lines, which becomes the measured box.
        izquierda = i == 0 ? u : std::min(izquierda, u);
        derecha = i == 0 ? u + w : std::max(derecha, u + w);
        // The baseline is the line's top plus the ascent, in frame coordinates.
        d.lineas.push_back({lineas[i], u, arriba + i * interlinea + m.ascent() * d.escala});
    }

    if (vertical) {
        // Maps (u, v) to (r.X + r.Width - v, r.Y + u): text runs down from the rectangle's top
        // right, and each new line lies further left.
        d.marco = Matrix(0, 1, -1, 0, r.X + r.Width, r.Y);
        // In the turned frame the lines end at arriba + alto from the right edge, so the box
        // starts that far left of it.
        d.medida = RectF(static_cast<REAL>(r.X + r.Width - (arriba + alto)), static_cast<REAL>(r.Y + izquierda),
                         static_cast<REAL>(alto), static_cast<REAL>(derecha - izquierda));
    } else {
        d.marco = Matrix(1, 0, 0, 1, r.X, r.Y);
        d.medida = RectF(static_cast<REAL>(r.X + izquierda), static_cast<REAL>(r.Y + arriba),
                         static_cast<REAL>(derecha - izquierda), static_cast<REAL>(alto));
    }
    return Ok;
}

Status Graphics::MeasureString(const std::string& texto, const Font* fuente, const RectF& disposicion,
                               const StringFormat* formato, RectF* medida)
{
    // A null output is refused before any layout work.
    if (!medida)
        return Fallo(InvalidParameter);
    Disposicion d;
    const Status s = Dispone(texto, fuente, disposicion, formato, d);
    if (s != Ok)
        return Fallo(s);
    *medida = d.medida;
    return Ok;
}

Status Graphics::MeasureString(const std::string& texto, const Font* fuente, const PointF& origen,
                               const StringFormat* formato, RectF* medida)
{
    // A point becomes a frame with no size, so alignment is relative to that point.
    return MeasureString(texto, fuente, RectF(origen.X, origen.Y, 0, 0), formato, medida);
}

Status Graphics::DrawString(const std::string& texto, const Font* fuente, const RectF& disposicion,
                            const StringFormat* formato, const Brush* brocha)
{
    if (!brocha)
        return Fallo(InvalidParameter);
    Disposicion d;
    const Status s = Dispone(texto, fuente, disposicion, formato, d);
    if (s != Ok)
        return Fallo(s);
    // Empty text is still validated, but nothing is recorded or painted.
    if (texto.empty())
        return Ok;

    if (dc && dc->GetGrabacion()) {
        const Matrix exterior = AMundoExterior();
        Primitiva p;
        p.tipo = Primitiva::Texto;
        // The anchor is the layout rectangle's origin; Graba takes it to the outer world and to
        // the device.
        p.puntos = {PointF(disposicion.X, disposicion.Y)};
        p.rect = CajaExterior(d.medida, exterior);
        p.texto = texto;
        p.familia = fuente->NombreFamilia();
        PointF direccion(1, 0);
        // The frame's u axis is taken through the frame and then the outer world, as a vector, so
        // translation is ignored. Vertical text with no rotation gives (0,1), which is 90 degrees.
        Matrix::Producto(d.marco, exterior).TransformVectors(&direccion);
        p.anguloTexto = static_cast<REAL>(std::atan2(direccion.Y, direccion.X) * 180.0 / M_PI);
        // The em size is scaled into the outer world by the mean factor of the outer mapping.
        p.tamanoLetra = static_cast<REAL>(TamanoEnMundo(*fuente) * std::sqrt(std::fabs(exterior.Determinante())));
        const StringFormat porDefecto;
        const StringFormat& f = formato ? *formato : porDefecto;
        p.alineacion = f.GetAlignment();
        p.alineacionLinea = f.GetLineAlignment();
        p.vertical = f.GetFormatFlags() & StringFormatFlagsDirectionVertical;
        Graba(p, nullptr, brocha);
    }
    if (pintor) {
        const QTransform marcoADispositivo = Matrix::Producto(d.marco, ADispositivo()).AQTransform();
        pintor->save();
        pintor->setRenderHint(QPainter::Antialiasing,
                              suavizado == SmoothingModeAntiAlias || suavizado == SmoothingModeHighQuality);
        pintor->setFont(fuente->FuenteReferencia());
        // QPainter draws text with its pen, so the brush colour is set as the pen.
        pintor->setPen(AQColor(brocha->ColorRelleno()));
        for (const LineaDispuesta& l : d.lineas) {
            // In QTransform's order, the reference glyphs are first scaled to world size, then
            // moved to the line's (u, base), and then passed through the frame and the device
            // transform.
            QTransform t = QTransform::fromScale(d.escala, d.escala) * QTransform::fromTranslate(l.u, l.base) *
                           marcoADispositivo;
            pintor->setTransform(t);
            pintor->drawText(QPointF(0, 0), DesdeLatin1(l.texto));
        }
        pintor->restore();
    }
    return Ok;
}

Status Graphics::DrawString(const std::string& texto, const Font* fuente, const PointF& origen,
                            const StringFormat* formato, const Brush* brocha)
{
    return DrawString(texto, fuente, RectF(origen.X, origen.Y, 0, 0), formato, brocha);
}

}  // namespace Gdiplus
