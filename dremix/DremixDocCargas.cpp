// The space document's load commands: nodal forces, bar loads, spring
// prestress and imposed displacements. Each opens the space form of its
// dialog on the active load case, checks what came back (asking where the
// values look wrong), and only then pushes the undo snapshot, appends the
// load to the chosen case and follows the common road.
#include "dremix/DremixDoc.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "resources/dremix/Ids.h"
#include "comun/ui/DialogCargas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

bool Pregunta(const char* texto)
{
    return AfxMessageBox(texto, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Relative precision of the values a dialog returns (single precision,
// exchanged with six significant digits): two values closer than this, in
// proportion to the largest of those compared, are taken as equal.
constexpr double Precision = 1e-5;

double MayorValor(std::initializer_list<double> valores)
{
    double mayor = 0.0;
    for (double v : valores)
        mayor = std::max(mayor, std::fabs(v));
    return mayor;
}

bool Iguales(double a, double b, double escala)
{
    return std::fabs(a - b) <= Precision * escala;
}

// The twelve end values of a shape error or prestress dialog in the order of
// a space beam's end vector: X, Y, Z, rotations X, Y, Z at node 1, then at
// node 2.
void ValoresExtremos(const CDialogCrearFuerzaError& d, double v[12])
{
    const double valores[12] = {d.X1,     d.Y1,     d.Z1,     d.GiroX1, d.GiroY1, d.GiroZ1,
                                d.X2,     d.Y2,     d.Z2,     d.GiroX2, d.GiroY2, d.GiroZ2};
    std::copy(valores, valores + 12, v);
}

// The end values packed in the order of the element's degrees of freedom:
// all twelve for a beam, the translations for a pin-jointed bar, the two
// rotations about its axis for a spring; false for any other kind.
bool Empaqueta(const std::string& tipo, const double v[12], double param[12])
{
    std::fill(param, param + 12, 0.0);
    if (tipo == "VI3EE") {
        std::copy(v, v + 12, param);
    } else if (tipo == "BA3") {
        std::copy(v, v + 3, param);
        std::copy(v + 6, v + 9, param + 3);
    } else if (tipo == "REGX" || tipo == "REGY" || tipo == "REGZ") {
        const int giro = tipo == "REGX" ? 3 : tipo == "REGY" ? 4 : 5;
        param[0] = v[giro];
        param[1] = v[6 + giro];
    } else {
        return false;
    }
    return true;
}

// End forces of a prestress in balance: the axial forces opposite, and, on a
// pin-jointed bar, no transverse force at all.
bool EnEquilibrio(const std::string& tipo, const double v[12])
{
    const double x1 = v[0], y1 = v[1], z1 = v[2], x2 = v[6], y2 = v[7], z2 = v[8];
    if (tipo == "BA3") {
        const double escala = MayorValor({x1, y1, z1, x2, y2, z2});
        return Iguales(x1, -x2, escala) && Iguales(y1, 0.0, escala) && Iguales(z1, 0.0, escala) &&
               Iguales(y2, 0.0, escala) && Iguales(z2, 0.0, escala);
    }
    return Iguales(x1, -x2, MayorValor({x1, x2}));
}

// A point at distance d from node 1 of a bar of length L lies on it; the
// ends count as inside whatever the rounding of the typed value.
bool DentroDeBarra(double d, double longitud)
{
    const double margen = Precision * longitud;
    return d >= -margen && d <= longitud + margen;
}

// Runs a shape error or prestress dialog from zero values; false when it was
// cancelled.
bool PideExtremos(CDialogCrearFuerzaError& d, CDocumentoEstructura& doc, int modo, double v[12])
{
    if (!doc.PreparaDialogoCarga(d, modo))
        return false;
    d.X1 = d.Y1 = d.Z1 = d.GiroX1 = d.GiroY1 = d.GiroZ1 = 0.0f;
    d.X2 = d.Y2 = d.Z2 = d.GiroX2 = d.GiroY2 = d.GiroZ2 = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return false;
    ValoresExtremos(d, v);
    return true;
}

}  // namespace

void CDremixDoc::CreaFuerzaNodal(int modo)
{
    CDialogCrearFuerzaNodal d(true);
    d.Estructura = Estructura.get();
    d.Hipotesis = HipotesisActiva;
    d.NudoSeleccionado = NudoSeleccionado;
    d.Modo = modo;
    d.FX = d.FY = d.FZ = d.MX = d.MY = d.MZ = 0.0f;
    d.NumeroGiroX = d.NumeroGiroY = d.NumeroGiroZ = 0;
    if (d.DoModal() != IDOK || !d.Nudo || !d.Hipotesis)
        return;
    AlmacenaEstado("crear fuerza en el nudo ", d.Nudo->ID);
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = d.Nudo;
    f->Valor[DX] = d.FX;
    f->Valor[DY] = d.FY;
    f->Valor[DZ] = d.FZ;
    // A moment only about an axis the node turns about.
    const struct {
        int gdl;
        float momento;
        int numero;
    } momentos[3] = {{GX, d.MX, d.NumeroGiroX}, {GY, d.MY, d.NumeroGiroY}, {GZ, d.MZ, d.NumeroGiroZ}};
    for (const auto& m : momentos)
        if (m.numero >= 0) {
            f->Valor[m.gdl] = m.momento;
            f->Orden[m.gdl] = m.numero;
        }
    d.Hipotesis->ListaFuerzasNodales.push_back(std::move(f));
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::CreaCargaPuntual(int modo)
{
    CDialogCrearFuerzaPuntual d(true);
    if (!PreparaDialogoCarga(d, modo))
        return;
    d.Distancia = d.Fuerza = 0.0f;
    d.EnCentro = 0;
    d.Ejes = -1;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    if (!DentroDeBarra(d.Distancia, d.Elemento->GetLongitud()) &&
        !Pregunta("La fuerza está fuera de la barra !!\nDesea crear la fuerza?"))
        return;
    AlmacenaEstado("crear fuerza en la barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, PUN, d.Direccion, {d.Fuerza, d.Distancia});
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::CreaCargaTermica(int modo)
{
    CDialogCrearFuerzaTerm d(true);
    if (!PreparaDialogoCarga(d, modo))
        return;
    d.Media = d.GradienteY = d.GradienteZ = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    // A pin-jointed bar does not bend: only the mean temperature acts.
    if (d.Elemento->GetTipo() == "BA3" && (d.GradienteY != 0.0f || d.GradienteZ != 0.0f)) {
        AfxMessageBox(Formatea("Elemento %d es de tipo barra articulada 3D\n"
                               "No soporta gradientes térmicos - Se ignoran",
                               d.Elemento->ID));
        d.GradienteY = d.GradienteZ = 0.0f;
    }
    AlmacenaEstado("crear carga termica en la barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, TER, SIN_DIRECCION, {d.Media, d.GradienteY, d.GradienteZ});
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::CreaErrorForma(int modo)
{
    CDialogCrearFuerzaError d(true);
    double v[12], param[12];
    if (!PideExtremos(d, *this, modo, v))
        return;
    if (!Empaqueta(d.Elemento->GetTipo(), v, param)) {
        AfxMessageBox("Error: tipo de elemento desconocido");
        return;
    }
    AlmacenaEstado("crear error en la viga ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, ERR, SIN_DIRECCION, param, 12);
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::CreaPretension(int modo)
{
    CDialogCrearFuerzaPret d(true);
    double v[12], param[12];
    if (!PideExtremos(d, *this, modo, v))
        return;
    const std::string tipo = d.Elemento->GetTipo();
    if ((tipo != "VI3EE" && tipo != "BA3") || !Empaqueta(tipo, v, param)) {
        AfxMessageBox(Datos.CargaIncorrecta);
        return;
    }
    if (!EnEquilibrio(tipo, v) && !Pregunta("Las fuerzas no están en equilibrio !!\nDesea crear la carga?"))
        return;
    AlmacenaEstado("crear fuerza de pretension en la barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, PRET, SIN_DIRECCION, param, 12);
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::CreaMomentoPretension(int modo)
{
    CDialogCrearMomentoMuelle d;
    if (!PreparaDialogoCarga(d, modo))
        return;
    d.Momento1 = d.Momento2 = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    if (!EsResorteGiro(*d.Elemento)) {
        AfxMessageBox(Datos.CargaIncorrecta);
        return;
    }
    if (!Iguales(d.Momento1, -d.Momento2, MayorValor({d.Momento1, d.Momento2})) &&
        !Pregunta("Los momentos no están en equilibrio !!\nDesea crear la carga?"))
        return;
    AlmacenaEstado("crear pretensión en el muelle ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, PRET, SIN_DIRECCION, {d.Momento1, d.Momento2});
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::CreaDeformacion(int modo)
{
    CDialogCrearDeformacion d(true);
    d.Estructura = Estructura.get();
    d.Hipotesis = HipotesisActiva;
    d.Ligadura = LigaduraSeleccionada;
    d.Modo = modo;
    d.Valor = 0.0f;
    d.Direccion = -1;
    d.NumeroGiroX = d.NumeroGiroY = d.NumeroGiroZ = 0;
    if (d.DoModal() != IDOK || !d.Ligadura || !d.Hipotesis || !d.Ligadura->Nudo)
        return;
    // The dialog accepts only a kind the support fixes; a displacement in
    // any other would not survive the model file.
    if (d.Direccion < DX || d.Direccion > GZ || d.Ligadura->Tipo[d.Direccion] != 1)
        return;
    AlmacenaEstado("crear deformación en el nudo ", d.Ligadura->Nudo->ID);
    AnadeDeformacion(d.Hipotesis, d.Ligadura, d.Valor, d.Direccion);
    TrasCambioModelo(PanelCargas);
}

void CDremixDoc::OnUpdateAplicarCargaViga(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaElementos.empty() && !Estructura->ListaHipotesis.empty() &&
               ElementoSeleccionado && ElementoSeleccionado->GetTipo() == "VI3EE");
}

void CDremixDoc::RegistraComandosCargas()
{
    const auto crea = [this](void (CDremixDoc::*metodo)(int)) {
        return [this, metodo](int modo) { (this->*metodo)(modo); };
    };
    const auto viga = [this](CCmdUI* ui) { OnUpdateAplicarCargaViga(ui); };
    const auto barra = [this](CCmdUI* ui) { OnUpdateCrearCargaBarra(ui); };
    RegistraCargas(
        {
            {ID_CREAR_CARGA_PUNTUAL, ID_APLICAR_CARGA_PUNTUAL, crea(&CDremixDoc::CreaCargaPuntual), viga},
            {ID_CREAR_CARGA_DISTRIBUIDA, ID_APLICAR_CARGA_DISTRIBUIDA, crea(&CDremixDoc::CreaCargaDistribuida), viga},
            {ID_CREAR_CARGA_TERMICA, ID_APLICAR_CARGA_TERMICA, crea(&CDremixDoc::CreaCargaTermica), barra},
            {ID_CREAR_ERROR_FORMA, ID_APLICAR_ERROR_FORMA, crea(&CDremixDoc::CreaErrorForma), barra},
            {ID_CREAR_PRETENSION, ID_APLICAR_PRETENSION, crea(&CDremixDoc::CreaPretension), barra},
            // The spring's own context menu is always open.
            {ID_CREAR_MOMENTO_PRETENSION, ID_APLICAR_MOMENTO_PRETENSION, crea(&CDremixDoc::CreaMomentoPretension),
             nullptr},
        },
        crea(&CDremixDoc::CreaFuerzaNodal), crea(&CDremixDoc::CreaDeformacion));
}
