/*
 * Shows the largest stress along a chosen bar for a chosen load case and the section point where
 * it occurs, then the stresses at that same place for every other case. It also draws the section
 * with its numbered stress points. CDialogTensiones fills both combos on open, and any change in
 * either one reruns CalculaTensiones, which blanks every text before filling what the model gives.
 * The space forms reuse this flow through virtual hooks: which bars are listed, the list columns,
 * which points dialog opens, and their own CalculaTensiones with two shear stresses.
 * CDialogPuntosTensiones turns the profile's section type and orientation into a picture number in
 * EligeImagen, and OnPaint draws that number's outline and points, laid out in a unit square.
 */
#include "comun/ui/DialogTensiones.h"

#include "elements/Elemento.h"
#include "elements/Esfuerzo.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <QPainter>

#include <cmath>
#include <vector>

// Gives an empty name when there is no profile; the turned note is added only when
// OrientacionPerfil is exactly 1.
std::string TextoPerfilBarra(const Elemento& barra)
{
    std::string texto = barra.Perfil ? barra.Perfil->Nombre : std::string();
    if (barra.OrientacionPerfil == 1)
        texto += " - Girado 90º";
    return texto;
}

// For example, with fd 2600 the strength part reads "  Resist. cálculo: 2600.0".
std::string TextoMaterialBarra(const Elemento& barra, double fd)
{
    return (barra.Material ? barra.Material->Nombre : std::string()) + Formatea("  Resist. cálculo: %.1f", fd);
}

// --- CDialogPuntosTensiones ---

CDialogPuntosTensiones::CDialogPuntosTensiones(CWnd* padre) : CDialogPuntosTensiones(IDD_PUNTOS_TENSIONES, padre) {}

CDialogPuntosTensiones::CDialogPuntosTensiones(int idPlantilla, CWnd* padre) : CDialog(idPlantilla, padre) {}

void CDialogPuntosTensiones::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PT_DESCRIPCION, Descripcion);
}

void CDialogPuntosTensiones::EligeImagen()
{
    // Each row holds the picture for one section type (1 to 5) unturned and turned, and whether a
    // turned profile gets the orientation note. Row 4 uses the same picture both ways and never
    // gets the note. For example, type 2 turned gives 254 with the note.
    struct Fila { int Normal, GiradoImg; bool Linea; };
    static const Fila tabla[] = {{249, 253, true}, {250, 254, true}, {251, 255, true}, {256, 256, false},
                                 {252, 320, true}};
    Descripcion = "Perfil: " + NombrePerfil;
    // Any type outside 1..5, 0 included, replaces the description and gets the generic picture.
    if (TipoSeccion < 1 || TipoSeccion > 5) {
        Descripcion = "Perfil genérico: " + NombrePerfil;
        Imagen = 321;
        return;
    }
    const Fila& f = tabla[TipoSeccion - 1];
    Imagen = Girado ? f.GiradoImg : f.Normal;
    if (Girado && f.Linea)
        Descripcion += "\r\nOrientación girada (Inercia mínima)";
}

bool CDialogPuntosTensiones::OnInitDialog()
{
    EligeImagen();
    CDialog::OnInitDialog();
    return true;
}

namespace {

// A picture of the section in a square of side 1 centred on the origin, y up:
// its outline (filled polygons; a tube is a ring) and its stress points.
struct PuntoDibujo { double Y, Z; int Numero; const char* Etiqueta = nullptr; };
struct Dibujo {
    // Polygons in section coordinates, with the section's z in x and its y in y, as Rect builds
    // them.
    std::vector<QPolygonF> Partes;
    // A tube is drawn as a thick circle of radius 0.33 instead of polygons.
    bool Tubo = false;
    std::vector<PuntoDibujo> Puntos;
};

// The two corners may come in any order, because the polygon runs through the four corners of the
// rectangle they span.
QPolygonF Rect(double z0, double y0, double z1, double y1)
{
    return QPolygonF(QRectF(QPointF(z0, y0), QPointF(z1, y1)));
}

// Turns a picture number from EligeImagen into an outline and points in the plane program's
// numbering. Each point is given as Y, Z and its number, and several marks may share one number.
Dibujo DibujoSeccion(int imagen)
{
    Dibujo d;
    switch (imagen) {
    case 249:   // I, web vertical
        d.Partes = {Rect(-0.25, 0.35, 0.25, 0.28), Rect(-0.03, 0.28, 0.03, -0.28), Rect(-0.25, -0.28, 0.25, -0.35)};
        // The points are 0 at the centre, 1 at the top fibre (y 0.35) and 2 at the bottom one.
        d.Puntos = {{0, 0, 0}, {0.35, 0, 1}, {-0.35, 0, 2}};
        break;
    case 253:   // I turned: flanges vertical
        d.Partes = {Rect(-0.35, 0.25, -0.28, -0.25), Rect(-0.28, 0.03, 0.28, -0.03), Rect(0.28, 0.25, 0.35, -0.25)};
        d.Puntos = {{0, 0, 0}, {0, -0.35, 1}, {0, 0.35, 1}, {0.25, -0.32, 2}, {0.25, 0.32, 2},
                    {-0.25, -0.32, 3}, {-0.25, 0.32, 3}};
        break;
    case 250:   // channel, web on +Z (left), flanges towards -Z
        d.Partes = {Rect(0.2, 0.35, 0.26, -0.35), Rect(-0.15, 0.35, 0.2, 0.29), Rect(-0.15, -0.29, 0.2, -0.35)};
        d.Puntos = {{0, 0.26, 0}, {0.35, 0.26, 1}, {-0.35, 0.26, 2}};
        break;
    case 254:   // channel turned: web at the bottom, flanges up
        d.Partes = {Rect(-0.35, -0.2, 0.35, -0.26), Rect(-0.35, 0.15, -0.29, -0.2), Rect(0.29, 0.15, 0.35, -0.2)};
        d.Puntos = {{-0.26, 0, 0}, {-0.26, -0.35, 1}, {-0.26, 0.35, 1}, {0, -0.35, 2}, {0, 0.35, 2},
                    {0.15, -0.32, 3}, {0.15, 0.32, 3}};
        break;
    case 251:   // rectangular hollow, taller than wide
    case 255: { // wider than tall
        // Here a is the half-width along z and b the half-height along y: 251 gives 0.22 by 0.35,
        // and 255 swaps them.
        const double a = imagen == 251 ? 0.22 : 0.35, b = imagen == 251 ? 0.35 : 0.22;
        // Four walls, each 0.05 thick: top, bottom, left and right.
        d.Partes = {Rect(-a, b, a, b - 0.05), Rect(-a, -b + 0.05, a, -b), Rect(-a, b, -a + 0.05, -b),
                    Rect(a - 0.05, b, a, -b)};
        d.Puntos = {{0, -a, 0}, {0, a, 0}, {b, -a, 1}, {b, 0, 1}, {b, a, 1}, {-b, -a, 2}, {-b, 0, 2}, {-b, a, 2}};
        break;
    }
    case 256:   // circular tube
        d.Tubo = true;
        d.Puntos = {{0, -0.33, 0}, {0, 0.33, 0}, {0.33, 0, 1}, {-0.33, 0, 2}};
        break;
    case 252:   // solid rectangle, taller than wide
    case 320: { // wider than tall
        const double a = imagen == 252 ? 0.2 : 0.35, b = imagen == 252 ? 0.35 : 0.2;
        d.Partes = {Rect(-a, b, a, -b)};
        d.Puntos = {{0, 0, 0}, {b, 0, 1}, {-b, 0, 2}};
        break;
    }
    // Any number not listed, the generic 321 included, gets a plain rectangle and no points.
    default:    // 321: a solid rectangle with the axes, no point
        d.Partes = {Rect(-0.25, 0.3, 0.25, -0.3)};
        break;
    }
    return d;
}

// The space program's pictures: the points of the space stress routine.
Dibujo DibujoSeccionEspacio(int imagen)
{
    Dibujo d;
    switch (imagen) {
    case 248:   // I, web vertical
        d.Partes = {Rect(-0.25, 0.35, 0.25, 0.28), Rect(-0.03, 0.28, 0.03, -0.28), Rect(-0.25, -0.28, 0.25, -0.35)};
        d.Puntos = {{0, 0, 0}, {0.35, 0, 1}, {-0.35, 0, 2}, {0.35, -0.25, 3}, {-0.35, -0.25, 4},
                    {0.35, 0.25, 5}, {-0.35, 0.25, 6}};
        break;
    case 250:   // channel, web on +Z (left), flanges towards -Z
        d.Partes = {Rect(0.2, 0.35, 0.26, -0.35), Rect(-0.15, 0.35, 0.2, 0.29), Rect(-0.15, -0.29, 0.2, -0.35)};
        d.Puntos = {{0, 0.26, 0}, {0.35, 0.26, 1}, {-0.35, 0.26, 2}, {0.35, -0.15, 3}, {-0.35, -0.15, 4},
                    {0.35, 0, 5}, {-0.35, 0, 6}};
        break;
    case 251: { // rectangular hollow section
        const double a = 0.22, b = 0.35;
        d.Partes = {Rect(-a, b, a, b - 0.05), Rect(-a, -b + 0.05, a, -b), Rect(-a, b, -a + 0.05, -b),
                    Rect(a - 0.05, b, a, -b)};
        d.Puntos = {{0, -a, 0}, {b, -a, 1}, {-b, -a, 2}, {b, 0, 3}, {-b, 0, 4}, {0, a, 5}, {b, a, 6}, {-b, a, 7}};
        break;
    }
    case 256: { // circular tube: three points at 45 degrees with their labels
        d.Tubo = true;
        // c = 0.33·√0.5 ≈ 0.233 puts each point on the ring at 45°, since c² + c² = 0.33².
        const double c = 0.33 * std::sqrt(0.5);
        d.Puntos = {{c, -c, 0, "N"}, {c, c, 1, "N-M"}, {-c, -c, 2, "N+M"}};
        break;
    }
    case 252: { // solid rectangle
        const double a = 0.2, b = 0.35;
        d.Partes = {Rect(-a, b, a, -b)};
        d.Puntos = {{0, 0, 0}, {b, -a, 1}, {-b, -a, 2}, {b, a, 3}, {-b, a, 4}};
        break;
    }
    // Any number not listed, the generic 320 included, gets a plain rectangle. DibujoSeccion, by
    // contrast, draws 320 as a wide solid rectangle.
    default:    // 320: a solid rectangle with the axes, no point
        d.Partes = {Rect(-0.25, 0.3, 0.25, -0.3)};
        break;
    }
    return d;
}

}  // namespace

void CDialogPuntosTensiones::OnPaint(QPainter& pintor)
{
    const QWidget* marco = BuscaControl(IDC_PT_MARCO);
    // Nothing is drawn without the frame control.
    if (!marco)
        return;
    const QRectF r = marco->geometry();
    // For example, a 200 by 150 frame gives a side of 150, so the unit square's half-extent of 0.5
    // reaches 75 pixels each way from the centre.
    const double lado = std::min(r.width(), r.height());
    // Section coordinates (z to the left, y up) to pixels.
    auto px = [&](double y, double z) { return QPointF(r.center().x() - z * lado, r.center().y() - y * lado); };
    pintor.save();
    pintor.fillRect(r, Qt::white);
    pintor.setRenderHint(QPainter::Antialiasing);
    const Dibujo d = PinturasEspacio ? DibujoSeccionEspacio(Imagen) : DibujoSeccion(Imagen);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(QColor(192, 192, 192));
    for (const QPolygonF& parte : d.Partes) {
        QPolygonF p;
        // Rect stored z in x, so each vertex is passed back as (y, z).
        for (const QPointF& q : parte)
            p << px(q.y(), q.x());
        pintor.drawPolygon(p);
    }
    if (d.Tubo) {
        pintor.setBrush(Qt::NoBrush);
        // A pen 5% of the side wide makes the tube's wall.
        pintor.setPen(QPen(Qt::black, lado * 0.05));
        pintor.drawEllipse(r.center(), lado * 0.33, lado * 0.33);
    }
    // Local axes: Y up, Z to the left.
    const QColor azul(0, 0, 128);
    // The Y axis is green in the space pictures and blue otherwise; the Z axis is always blue.
    pintor.setPen(QPen(PinturasEspacio ? QColor(0, 128, 0) : azul, 1.5));
    pintor.drawLine(px(-0.45, 0), px(0.45, 0));
    pintor.drawText(px(0.45, -0.05), "YL");
    pintor.setPen(QPen(azul, 1.5));
    pintor.drawLine(px(0, -0.45), px(0, 0.45));
    pintor.drawText(px(-0.08, 0.48), "ZL");
    pintor.setPen(Qt::red);
    pintor.setBrush(Qt::red);
    for (const PuntoDibujo& p : d.Puntos) {
        const QPointF c = px(p.Y, p.Z);
        // A 4 by 4 pixel marker centred on the point, with its number to the upper right.
        pintor.drawRect(QRectF(c.x() - 2, c.y() - 2, 4, 4));
        pintor.drawText(c + QPointF(4, -3), QString::number(p.Numero));
        if (p.Etiqueta) {
            // Beside the point, outwards from the section.
            const QString texto = QString::fromLatin1(p.Etiqueta);
            const double ancho = pintor.fontMetrics().horizontalAdvance(texto);
            // A label goes to the left of a point with positive z, ending 6 pixels short of it,
            // and otherwise 16 pixels to the right. It goes above a point with positive y and
            // below otherwise.
            const QPointF desvio(p.Z > 0 ? -ancho - 6 : 16, p.Y > 0 ? -10 : 18);
            pintor.drawText(c + desvio, texto);
        }
    }
    // Undoes the pen, brush and render hint so other painting is not affected.
    pintor.restore();
}

// --- CDialogTensiones ---

CDialogTensiones::CDialogTensiones() : CDialogTensiones(IDD_TENSIONES, IDC_TEN_VER_PUNTOS) {}

CDialogTensiones::CDialogTensiones(int idPlantilla, int idVerPuntos) : CDialog(idPlantilla)
{
    // Changing either combo reruns the whole calculation.
    Conecta(CBN_SELCHANGE, IDC_TEN_BARRA, [this] { OnChangeBarra(); });
    Conecta(CBN_SELCHANGE, IDC_TEN_HIPOTESIS, [this] { OnChangeBarra(); });
    // The points button's id comes from the form, so the space template can use its own.
    Conecta(BN_CLICKED, idVerPuntos, [this] { OnVerPuntos(); });
}

void CDialogTensiones::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEN_LISTA, Lista);
    DDX_Control(pDX, IDC_TEN_HIPOTESIS, ComboHipotesis);
    DDX_Control(pDX, IDC_TEN_BARRA, ComboBarra);
    DDX_Text(pDX, IDC_TEN_PERFIL, TextoPerfil);
    DDX_Text(pDX, IDC_TEN_MATERIAL, TextoMaterial);
    DDX_Text(pDX, IDC_TEN_X, TextoX);
    DDX_Text(pDX, IDC_TEN_PUNTO, TextoPunto);
    DDX_Text(pDX, IDC_TEN_SIGMA, TextoSigma);
    DDX_Text(pDX, IDC_TEN_TAU, TextoTau);
    DDX_Text(pDX, IDC_TEN_VON_MISES, TextoVonMises);
    DDX_Text(pDX, IDC_TEN_ESBELTEZ, TextoEsbeltez);
    DDX_Text(pDX, IDC_TEN_RESISTENCIA, TextoResistencia);
}

bool CDialogTensiones::BarraListada(const ::Elemento& elemento) const
{
    // The plane form lists every element except those of type TipoREGZ.
    return elemento.GetTipo() != TipoREGZ;
}

void CDialogTensiones::InsertaColumnas()
{
    Lista.InsertColumn(0, "Hipótesis", LVCFMT_LEFT, 170);
    Lista.InsertColumn(1, "Tracción", LVCFMT_CENTER, 80);
    Lista.InsertColumn(2, "Cortante", LVCFMT_CENTER, 80);
    Lista.InsertColumn(3, " ", LVCFMT_CENTER, 80);
}

std::unique_ptr<CDialogPuntosTensiones> CDialogTensiones::NuevoDialogoPuntos()
{
    // Hook: the space form returns its own points dialog, which OnVerPuntos then fills and shows.
    return std::make_unique<CDialogPuntosTensiones>(this);
}

bool CDialogTensiones::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, Hipotesis);
    ComboBarra.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (BarraListada(*e))
                AnadeObjeto(ComboBarra, e->GetDescripcion(), e.get());
    // The bar combo is disabled only when Modo is nonzero and EligeObjeto reports the given
    // Elemento as chosen.
    if (EligeObjeto(ComboBarra, Elemento) && Modo)
        ComboBarra.EnableWindow(false);
    // The columns must exist before CalculaTensiones writes into columns 1 to 3.
    InsertaColumnas();
    CalculaTensiones();
    return true;
}

void CDialogTensiones::OnChangeBarra()
{
    CalculaTensiones();
}

void CDialogTensiones::PoneEsbeltez(const ::Elemento& barra, const Esfuerzo& esf, double lambda, double chi)
{
    // The slenderness line is written only for a negative axial force, that is compression.
    // Otherwise it stays blank from the clearing in CalculaTensiones. Above the limit, lambda is
    // shown against EsbeltezMaxima; within it, lambda is shown with chi.
    if (barra.GetAxil(&esf) < 0.0)
        TextoEsbeltez = SuperaEsbeltez(lambda)
                            ? Formatea("Esbeltez: %.2f superior a la máxima (%.2f)", lambda, EsbeltezMaxima)
                            : Formatea("Esbeltez: %.2f   Coef. reducción por pandeo: %.2f", lambda, chi);
}

void CDialogTensiones::CalculaTensiones()
{
    ::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    Lista.DeleteAllItems();
    // Every text is blanked first, so a bar or case without data shows empty fields instead of the
    // previous bar's values.
    TextoSigma = TextoTau = TextoVonMises = TextoX = TextoPunto = " ";
    TextoResistencia = TextoEsbeltez = " ";
    TextoPerfil = TextoMaterial = " ";
    // Without a case, a bar, its material or the model, only the blank fields are shown.
    if (!h || !barra || !barra->Material || !Estructura) {
        UpdateData(false);
        return;
    }
    const double fd = barra->Material->ResistenciaCalculo();
    TextoPerfil = TextoPerfilBarra(*barra);
    TextoMaterial = TextoMaterialBarra(*barra, fd);
    double chi = 1.0, lambda = 0.0;
    // chi and lambda feed both the stress routine and the slenderness line.
    barra->CalculaCoeficientesPandeo(Estructura, &chi, &lambda);

    // A bar without its result record in the case has nothing to show.
    const Esfuerzo* esf = h->BuscaEsfuerzo(barra);
    if (!esf) {
        UpdateData(false);
        return;
    }
    double x = 0.0, sigma = 0.0, tau = 0.0;
    int punto = 0, puntoTension = -1;
    // Finds the worst place along the bar: its position x, the section point (punto, puntoTension)
    // and sigma and tau there. A puntoTension below zero means the section has no stress point.
    barra->CalculaTensionMaxima(esf, &x, &punto, &sigma, &tau, &puntoTension, chi);
    if (puntoTension < 0) {
        TextoResistencia = "No hay puntos para cálculo de tensiones";
    } else {
        // Comparison stress sqrt(σ² + 3τ²): for σ 120 and τ 50 it is sqrt(14400 + 7500) ≈ 148.0.
        const double s = std::sqrt(sigma * sigma + 3.0 * tau * tau);
        TextoSigma = Formatea("%.2f", sigma);
        TextoTau = Formatea("%.2f", tau);
        TextoVonMises = Formatea("%.2f", s);
        TextoX = Formatea("%.2f", x);
        TextoPunto = Formatea("%1d", puntoTension);
        // The warning shows only when the stress is strictly above fd; a stress equal to fd
        // passes.
        if (s > fd)
            TextoResistencia = Formatea("Se supera la resistencia de cálculo del material (%.0f)", fd);
    }
    PoneEsbeltez(*barra, *esf, lambda, chi);

    if (puntoTension < 0) {
        Lista.InsertItem(0, "No hay puntos de cálculo");
    } else {
        int fila = 0;
        // Other cases are evaluated at the same place and point found for the chosen case, so
        // their rows compare cases at one spot. Cases without a record for this bar are skipped,
        // and rows are numbered consecutively, so skipped cases leave no gaps.
        for (const auto& otra : Estructura->ListaHipotesis) {
            if (otra.get() == h)
                continue;
            const Esfuerzo* e = otra->BuscaEsfuerzo(barra);
            if (!e)
                continue;
            double so = 0.0, to = 0.0;
            barra->CalculaTensionesPunto(e, punto, puntoTension, &so, &to, chi);
            Lista.InsertItem(fila, otra->Nombre);
            Lista.SetItemText(fila, 1, Formatea("%.2f", so));
            Lista.SetItemText(fila, 2, Formatea("%.2f", to));
            // Column 3 flags a row whose comparison stress is above fd.
            Lista.SetItemText(fila, 3, std::sqrt(so * so + 3.0 * to * to) > fd ? " > admisible" : "");
            ++fila;
        }
    }
    UpdateData(false);
}

void CDialogTensiones::OnVerPuntos()
{
    const ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    // Does nothing for no bar or a bar without a profile.
    if (!barra || !barra->Perfil)
        return;
    std::unique_ptr<CDialogPuntosTensiones> dialogo = NuevoDialogoPuntos();
    dialogo->TipoSeccion = barra->Perfil->TipoSeccion;
    dialogo->Girado = barra->OrientacionPerfil;
    dialogo->NombrePerfil = barra->Perfil->Nombre;
    // The dialog is shown modally and destroyed when this method returns.
    dialogo->DoModal();
}

// --- Space forms ---

bool EsBarraEspacial(const Elemento& elemento)
{
    const std::string tipo = elemento.GetTipo();
    // Only these two element types are space bars.
    return tipo == TipoVI3EE || tipo == TipoBA3;
}

CDialogPuntosTensionesEspacio::CDialogPuntosTensionesEspacio(CWnd* padre)
    : CDialogPuntosTensiones(IDD_PUNTOS_TENSIONES_ESPACIO, padre)
{
    // Makes OnPaint use the space pictures and the green Y axis.
    PinturasEspacio = true;
}

void CDialogPuntosTensionesEspacio::EligeImagen()
{
    // The space stress routine does not turn the section, so a turned
    // profile shows the same points as an unturned one.
    static const int tabla[] = {248, 250, 251, 256, 252};
    // Types outside 1..5 get the generic picture 320; the description is set in either case.
    if (TipoSeccion < 1 || TipoSeccion > 5) {
        Descripcion = "Perfil genérico: " + NombrePerfil;
        Imagen = 320;
        return;
    }
    Descripcion = "Perfil: " + NombrePerfil;
    Imagen = tabla[TipoSeccion - 1];
}

CDialogTensionesEspacio::CDialogTensionesEspacio() : CDialogTensiones(IDD_TENSIONES_ESPACIO, IDC_TE_VER_PUNTOS) {}

void CDialogTensionesEspacio::DoDataExchange(CDataExchange* pDX)
{
    // Binds the space template's own controls; the two combos keep the plane ids.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TE_LISTA, Lista);
    DDX_Control(pDX, IDC_TEN_HIPOTESIS, ComboHipotesis);
    DDX_Control(pDX, IDC_TEN_BARRA, ComboBarra);
    DDX_Text(pDX, IDC_TE_SIGMA, TextoSigma);
    DDX_Text(pDX, IDC_TE_TAU_Y, TextoTau);
    DDX_Text(pDX, IDC_TE_TAU_Z, TextoTauZ);
    DDX_Text(pDX, IDC_TE_VON_MISES, TextoVonMises);
    DDX_Text(pDX, IDC_TE_X, TextoX);
    DDX_Text(pDX, IDC_TE_PUNTO, TextoPunto);
    DDX_Text(pDX, IDC_TE_RESISTENCIA, TextoResistencia);
    DDX_Text(pDX, IDC_TE_ESBELTEZ, TextoEsbeltez);
    DDX_Text(pDX, IDC_TE_PERFIL, TextoPerfil);
    DDX_Text(pDX, IDC_TE_MATERIAL, TextoMaterial);
}

bool CDialogTensionesEspacio::BarraListada(const ::Elemento& elemento) const
{
    // The space form lists only the bars that EsBarraEspacial accepts.
    return EsBarraEspacial(elemento);
}

void CDialogTensionesEspacio::InsertaColumnas()
{
    // Wide enough for stresses in kg/m2.
    Lista.InsertColumn(0, "Hipótesis", LVCFMT_LEFT, 145);
    Lista.InsertColumn(1, "Tracción", LVCFMT_CENTER, 90);
    Lista.InsertColumn(2, "Cortante Y", LVCFMT_CENTER, 80);
    Lista.InsertColumn(3, "Cortante Z", LVCFMT_CENTER, 80);
    Lista.InsertColumn(4, " ", LVCFMT_CENTER, 60);
}

std::unique_ptr<CDialogPuntosTensiones> CDialogTensionesEspacio::NuevoDialogoPuntos()
{
    // OnVerPuntos then opens the space points dialog with its own pictures and numbering.
    return std::make_unique<CDialogPuntosTensionesEspacio>(this);
}

void CDialogTensionesEspacio::CalculaTensiones()
{
    ::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    Lista.DeleteAllItems();
    TextoSigma = TextoTau = TextoTauZ = TextoVonMises = TextoX = TextoPunto = " ";
    TextoResistencia = TextoEsbeltez = " ";
    TextoPerfil = TextoMaterial = " ";
    if (!h || !barra || !barra->Material || !Estructura) {
        UpdateData(false);
        return;
    }
    const double fd = barra->Material->ResistenciaCalculo();
    // Unlike the plane form, the texts are the bare profile and material names, without the turned
    // note or the strength.
    TextoPerfil = barra->Perfil ? barra->Perfil->Nombre : std::string(" ");
    TextoMaterial = barra->Material->Nombre;
    double chi = 1.0, lambda = 0.0;
    barra->CalculaCoeficientesPandeo(Estructura, &chi, &lambda);

    const Esfuerzo* esf = h->BuscaEsfuerzo(barra);
    if (!esf) {
        UpdateData(false);
        return;
    }
    // sqrt(σ² + 3τy² + 3τz²): for σ 100, τy 30 and τz 40 it is sqrt(10000 + 2700 + 4800) ≈ 132.3.
    auto comparacion = [](double s, double ty, double tz) { return std::sqrt(s * s + 3.0 * ty * ty + 3.0 * tz * tz); };
    double x = 0.0, sigma = 0.0, tauY = 0.0, tauZ = 0.0;
    int punto = 0, puntoTension = -1;
    // Same as the plane routine, but the shear is split into its Y and Z parts.
    barra->CalculaTensionMaxima(esf, &x, &punto, &sigma, &tauY, &tauZ, &puntoTension, chi);
    if (puntoTension < 0) {
        TextoResistencia = "No hay puntos para cálculo de tensiones";
    } else {
        const double s = comparacion(sigma, tauY, tauZ);
        TextoSigma = Formatea("%.2f", sigma);
        TextoTau = Formatea("%.2f", tauY);
        TextoTauZ = Formatea("%.2f", tauZ);
        TextoVonMises = Formatea("%.2f", s);
        TextoX = Formatea("%.2f", x);
        TextoPunto = Formatea("%1d", puntoTension);
        if (s > fd)
            TextoResistencia = Formatea("Se supera la tensión máxima en el material (%.0f)", fd);
    }
    PoneEsbeltez(*barra, *esf, lambda, chi);

    if (puntoTension < 0) {
        Lista.InsertItem(0, "No hay puntos de cálculo");
    } else {
        int fila = 0;
        for (const auto& otra : Estructura->ListaHipotesis) {
            if (otra.get() == h)
                continue;
            const Esfuerzo* e = otra->BuscaEsfuerzo(barra);
            if (!e)
                continue;
            double so = 0.0, tyo = 0.0, tzo = 0.0;
            // A case whose stresses at this point cannot be computed is left out of the list
            // without using a row.
            if (!barra->CalculaTensionesPunto(e, punto, puntoTension, &so, &tyo, &tzo, chi))
                continue;
            Lista.InsertItem(fila, otra->Nombre);
            Lista.SetItemText(fila, 1, Formatea("%.2f", so));
            Lista.SetItemText(fila, 2, Formatea("%.2f", tyo));
            Lista.SetItemText(fila, 3, Formatea("%.2f", tzo));
            // Column 4 flags a row whose comparison stress is above fd.
            Lista.SetItemText(fila, 4, comparacion(so, tyo, tzo) > fd ? " > admisible" : "");
            ++fila;
        }
    }
    UpdateData(false);
}
