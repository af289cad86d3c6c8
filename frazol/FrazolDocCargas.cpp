// The plane-frame document's load commands: a force at a node, the loads on a
// bar or a rotational spring and the imposed displacement of a support. Each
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

constexpr const char* CargaIncorrecta = "Carga sobre un elemento incorrecto !\nIgnorada";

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
static bool PideExtremos(CDialogCrearFuerzaError& d, Estructura* estructura, Hipotesis* activa,
                         Elemento* seleccionado, int modo, float v[6], double param[12])
{
    if (!CDocumentoEstructura::PreparaDialogoElemento(d, estructura, activa, seleccionado, modo, CargaIncorrecta))
        return false;
    d.X1 = d.Y1 = d.GiroZ1 = d.X2 = d.Y2 = d.GiroZ2 = 0.0f;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return false;
    const float valores[6] = {d.X1, d.Y1, d.GiroZ1, d.X2, d.Y2, d.GiroZ2};
    std::copy(valores, valores + 6, v);
    if (!EmpaquetaExtremos(*d.Elemento, v, param)) {
        AfxMessageBox(CargaIncorrecta);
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
    if (!PreparaDialogoElemento(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, CargaIncorrecta))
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
    if (!PreparaDialogoElemento(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, CargaIncorrecta))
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

void CFrazolDoc::CreaCargaDistribuida(int modo)
{
    CDialogCrearFuerzaDist d;
    if (!PreparaDialogoElemento(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, CargaIncorrecta))
        return;
    d.Q1 = d.Q2 = 0.0f;
    d.Ejes = -1;
    d.CargaUniforme = 0;
    if (d.DoModal() != IDOK || !d.Elemento || !d.Hipotesis)
        return;
    AlmacenaEstado("crear carga distribuida en barra ", d.Elemento->ID);
    AnadeCarga(d.Hipotesis, d.Elemento, d.CargaUniforme ? UNI : TRA, d.Direccion, {d.Q1, d.Q2});
    TrasCambioModelo(PanelCargas);
}

void CFrazolDoc::CreaCargaTermica(int modo)
{
    CDialogCrearFuerzaTerm d;
    if (!PreparaDialogoElemento(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, CargaIncorrecta)) {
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
    if (!PideExtremos(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, v, param))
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
    if (!PideExtremos(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, v, param))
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
    if (!PreparaDialogoElemento(d, Estructura.get(), HipotesisActiva, ElementoSeleccionado, modo, CargaIncorrecta))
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
    CDocumentoEstructura* comun = this;
    const struct {
        int menu, contexto;
        void (CFrazolDoc::*crea)(int);
    } cargasBarra[] = {
        {ID_CREAR_CARGA_PUNTUAL, ID_APLICAR_CARGA_PUNTUAL, &CFrazolDoc::CreaCargaPuntual},
        {ID_CREAR_CARGA_DISTRIBUIDA, ID_APLICAR_CARGA_DISTRIBUIDA, &CFrazolDoc::CreaCargaDistribuida},
        {ID_CREAR_MOMENTO_PUNTUAL, ID_APLICAR_MOMENTO_PUNTUAL, &CFrazolDoc::CreaMomentoPuntual},
        {ID_CREAR_CARGA_TERMICA, ID_APLICAR_CARGA_TERMICA, &CFrazolDoc::CreaCargaTermica},
        {ID_CREAR_ERROR_FORMA, ID_APLICAR_ERROR_FORMA, &CFrazolDoc::CreaErrorForma},
        {ID_CREAR_PRETENSION, ID_APLICAR_PRETENSION, &CFrazolDoc::CreaPretension},
        {ID_CREAR_MOMENTO_PRETENSION, ID_APLICAR_MOMENTO_PRETENSION, &CFrazolDoc::CreaMomentoPretension},
    };
    for (const auto& c : cargasBarra) {
        auto crea = c.crea;
        OnCommand(c.menu, [this, crea] { (this->*crea)(0); });
        OnCommand(c.contexto, [this, crea] { (this->*crea)(1); });
        OnUpdateCommandUI(c.menu, comun, &CDocumentoEstructura::OnUpdateCrearCargaBarra);
        if (c.contexto != ID_APLICAR_MOMENTO_PRETENSION)
            OnUpdateCommandUI(c.contexto, comun, &CDocumentoEstructura::OnUpdateCrearCargaBarra);
    }
    OnUpdateCommandUI(ID_APLICAR_MOMENTO_PRETENSION, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(ID_CREAR_FUERZA_NODAL, [this] { CreaFuerzaNodal(0); });
    OnCommand(ID_APLICAR_FUERZA_NODAL, [this] { CreaFuerzaNodal(1); });
    for (int id : {ID_CREAR_FUERZA_NODAL, ID_APLICAR_FUERZA_NODAL})
        OnUpdateCommandUI(id, comun, &CDocumentoEstructura::OnUpdateCrearFuerzaNodal);
    OnCommand(ID_CREAR_DEFORMACION, [this] { CreaDeformacion(0); });
    OnCommand(ID_IMPONER_DEFORMACION, [this] { CreaDeformacion(1); });
    for (int id : {ID_CREAR_DEFORMACION, ID_IMPONER_DEFORMACION})
        OnUpdateCommandUI(id, comun, &CDocumentoEstructura::OnUpdateCrearDeformacion);
}
