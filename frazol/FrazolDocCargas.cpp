// The plane-frame document's load commands: a force at a node, the loads on a
// bar (the distributed one is the shared document's) or a rotational spring and the imposed displacement of a support. Each
// opens its dialog on the active load case, checks what came back, and only
// then pushes the undo snapshot, appends the load to the chosen case and
// follows the common road.
#include "frazol/FrazolDoc.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogCargas.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool Pregunta(const char* texto)
{
    return AfxMessageBox(texto, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The six end values (x, y, rotation at each end, in the bar's local axes)
// packed in the order of the element's degrees of freedom; false for a kind
// that takes none.
bool EmpaquetaExtremos(const Elemento& e, const float v[6], double param[12])
{
    const std::string tipo = e.GetTipo();
    if (tipo == "VI2EE") {
        for (int i = 0; i < 6; ++i)
            param[i] = v[i];
    } else if (tipo == "BA2") {
        const int orden[4] = {0, 1, 3, 4};
        for (int i = 0; i < 4; ++i)
            param[i] = v[orden[i]];
    } else if (tipo == "VI2EA") {
        for (int i = 0; i < 5; ++i)
            param[i] = v[i];
    } else {
        return false;
    }
    return true;
}

// Whether end forces of a bar of length L balance: the axial and transverse
// forces exactly as typed, the moments within 0.1.
bool EnEquilibrio(const std::string& tipo, const float f[6], double longitud)
{
    if (tipo == "BA2")
        return f[0] == -f[3] && f[1] == 0.0f && f[4] == 0.0f;
    const double giro2 = tipo == "VI2EA" ? 0.0 : f[5];
    return f[0] == -f[3] && f[1] == -f[4] && std::fabs(f[4] * longitud + f[2] + giro2) < 0.1;
}

bool DentroDeBarra(float distancia, double longitud)
{
    return distancia >= 0.0f && distancia <= longitud;
}

}  // namespace

// Runs a lack-of-fit or pretension dialog (end values from zero): the six
// values as typed and the parameters packed for the bar's kind; false when
// cancelled, or, with the message, when the bar's kind takes no such load.
static bool PideExtremos(CDialogCrearFuerzaError& d, CDocumentoEstructura& doc, int modo, float v[6],
                         double param[12])
{
    if (!doc.PreparaDialogoCarga(d, modo))
        return false;
    d.X1 = d.Y1 = d.GiroZ1 = d.X2 = d.Y2 = d.GiroZ2 = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return false;
    const float valores[6] = {d.X1, d.Y1, d.GiroZ1, d.X2, d.Y2, d.GiroZ2};
    std::copy(valores, valores + 6, v);
    if (!EmpaquetaExtremos(*d.Elemento, v, param)) {
        AfxMessageBox(doc.Datos.CargaIncorrecta);
        return false;
    }
    return true;
}

void CFrazolDoc::CreaFuerzaNodal(int modo)
{
    CDialogCrearFuerzaNodal d;
    d.Estructura = Estructura.get();
    d.Hipotesis = HipotesisActiva;
    d.NudoSeleccionado = NudoSeleccionado;
    d.Modo = modo;
    if (d.DoModal() != IDOK || !d.Nudo || !d.Hipotesis)
        return;
    AlmacenaEstado("crear fuerza en nudo ", d.Nudo->ID);
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = d.Nudo;
    f->Valor[DX] = d.FX;
    f->Valor[DY] = d.FY;
    if (d.NumeroGiro >= 0) {
        f->Valor[GZ] = d.MZ;
        f->Orden[GZ] = d.NumeroGiro;
    }
    d.Hipotesis->ListaFuerzasNodales.push_back(std::move(f));
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaCargaPuntual(int modo)
{
    CDialogCrearFuerzaPuntual d;
    if (!PreparaDialogoCarga(d, modo))
        return;
    d.Distancia = d.Fuerza = 0.0f;
    d.Ejes = -1;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    if (!DentroDeBarra(d.Distancia, d.Elemento->GetLongitud()) &&
        !Pregunta("La fuerza está fuera de la barra !!\nDesea crear la fuerza?"))
        return;
    AlmacenaEstado("crear fuerza en barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, PUN, d.Direccion, {d.Fuerza, d.Distancia});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaMomentoPuntual(int modo)
{
    CDialogCrearMomentoBarra d;
    if (!PreparaDialogoCarga(d, modo))
        return;
    d.Distancia = d.Momento = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    if (!DentroDeBarra(d.Distancia, d.Elemento->GetLongitud()) &&
        !Pregunta("El momento está fuera de la barra !!\nDesea crear el momento?"))
        return;
    AlmacenaEstado("crear momento en barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, MOM, SIN_DIRECCION, {d.Momento, d.Distancia});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaCargaTermica(int modo)
{
    CDialogCrearFuerzaTerm d;
    if (!PreparaDialogoCarga(d, modo)) {
        ElementoSeleccionado = nullptr;
        return;
    }
    d.GradienteY = d.Media = 0.0f;
    const bool aceptado = d.DoModal() == IDOK && d.Elemento && d.Hipotesis;
    ElementoSeleccionado = nullptr;
    if (!aceptado)
        return;
    AlmacenaEstado("crear carga termica en barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, TER, SIN_DIRECCION, {d.Media, d.GradienteY, 0.0});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaErrorForma(int modo)
{
    CDialogCrearFuerzaError d;
    float v[6];
    double param[12] = {};
    if (!PideExtremos(d, *this, modo, v, param))
        return;
    AlmacenaEstado("crear error en viga ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, ERR, SIN_DIRECCION, {param[0], param[1], param[2], param[3], param[4], param[5]});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaPretension(int modo)
{
    CDialogCrearFuerzaPret d;
    float v[6];
    double param[12] = {};
    if (!PideExtremos(d, *this, modo, v, param))
        return;
    if (!EnEquilibrio(d.Elemento->GetTipo(), v, d.Elemento->GetLongitud()) &&
        !Pregunta("Las fuerzas no están en equilibrio !!\nDesea crear la carga?"))
        return;
    AlmacenaEstado("crear pretension en viga ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, PRET, SIN_DIRECCION, {param[0], param[1], param[2], param[3], param[4], param[5]});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaMomentoPretension(int modo)
{
    CDialogCrearMomentoPretResorteGZ d;
    if (!PreparaDialogoCarga(d, modo))
        return;
    d.Momento1 = d.Momento2 = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis || d.Elemento->GetTipo() != "REGZ")
        return;
    if (d.Momento1 != -d.Momento2 && !Pregunta("Los momentos no están en equilibrio !!\nDesea crear la pretensión?"))
        return;
    AlmacenaEstado("crear pretensión en resorte ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, PRET, SIN_DIRECCION, {d.Momento1, d.Momento2});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaDeformacion(int modo)
{
    CDialogCrearDeformacion d;
    d.Estructura = Estructura.get();
    d.Hipotesis = HipotesisActiva;
    d.Ligadura = LigaduraSeleccionada;
    d.Modo = modo;
    d.Valor = 0.0f;
    d.Direccion = -1;
    d.NumeroGiro = 0;
    if (d.DoModal() != IDOK || !d.Ligadura || !d.Hipotesis || !d.Ligadura->Nudo)
        return;
    static const int gdl[3] = {DX, DY, GZ};
    if (d.Direccion < 0 || d.Direccion > 2)
        return;
    AlmacenaEstado("crear deformación en nudo ", d.Ligadura->Nudo->ID);
    AnadeDeformacion(d.Hipotesis, d.Ligadura, d.Valor, gdl[d.Direccion]);
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::RegistraComandosCargas()
{
    const auto crea = [this](void (CFrazolDoc::*metodo)(int)) {
        return [this, metodo](int modo) { (this->*metodo)(modo); };
    };
    const auto barra = [this](CCmdUI* ui) { OnUpdateCrearCargaBarra(ui); };
    RegistraCargas(
        {
            {ID_CREAR_CARGA_PUNTUAL, ID_APLICAR_CARGA_PUNTUAL, crea(&CFrazolDoc::CreaCargaPuntual), barra},
            {ID_CREAR_CARGA_DISTRIBUIDA, ID_APLICAR_CARGA_DISTRIBUIDA, crea(&CFrazolDoc::CreaCargaDistribuida), barra},
            {ID_CREAR_MOMENTO_PUNTUAL, ID_APLICAR_MOMENTO_PUNTUAL, crea(&CFrazolDoc::CreaMomentoPuntual), barra},
            {ID_CREAR_CARGA_TERMICA, ID_APLICAR_CARGA_TERMICA, crea(&CFrazolDoc::CreaCargaTermica), barra},
            {ID_CREAR_ERROR_FORMA, ID_APLICAR_ERROR_FORMA, crea(&CFrazolDoc::CreaErrorForma), barra},
            {ID_CREAR_PRETENSION, ID_APLICAR_PRETENSION, crea(&CFrazolDoc::CreaPretension), barra},
            // The spring's own context menu is always open.
            {ID_CREAR_MOMENTO_PRETENSION, ID_APLICAR_MOMENTO_PRETENSION, crea(&CFrazolDoc::CreaMomentoPretension),
             nullptr},
        },
        crea(&CFrazolDoc::CreaFuerzaNodal), crea(&CFrazolDoc::CreaDeformacion));
}
