// The space document's commands on nodes, supports and springs, and the
// repetition of nodes and bars. Each opens the space form of its dialog,
// refuses what would change nothing or break the model before the undo
// snapshot, then changes the model and follows the common road.
#include "dremix/DremixDoc.h"

#include "elements/Barra3.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixView.h"
#include "comun/ui/DialogApoyos.h"
#include "comun/ui/DialogNudos.h"
#include "comun/ui/DialogRepetir.h"
#include "comun/ui/DialogResortes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

bool EsResorte(const Elemento& e)
{
    return e.Tipo == TipoREGX || e.Tipo == TipoREGY || e.Tipo == TipoREGZ;
}

// Appends a node numbered SiguienteNudo, raising the counter; it has no
// degree of freedom until the road renumbers.
Nudo* AnadeNudo(CDremixDoc& doc, double x, double y, double z)
{
    auto nudo = std::make_unique<Nudo>(doc.SiguienteNudo, x, y, z);
    CDocumentoEstructura::Avanza(doc.SiguienteNudo);
    nudo->BorraNumeracion();
    Nudo* n = nudo.get();
    doc.Estructura->ListaNudos.push_back(std::move(nudo));
    return n;
}

// A copied rotation order may only name a rotation about its axis that the
// node has, or its next one; a node the repetition made has none yet, so
// its orders are 0 (a higher one would leave the node a rotation that
// nothing holds).
void LimitaOrdenesGiro(Elemento& e, const Nudo* nudo)
{
    const Vec<int> gdl = e.GetGDLNudo(nudo);
    int ordenes[6] = {};
    for (int i = 0; i < gdl.Terminos && i < 6; ++i) {
        const int orden = e.GetOrdenGDL(nudo, i);
        ordenes[i] = gdl[i] >= GX ? std::min(orden, nudo->GetNumGDL(gdl[i])) : orden;
    }
    e.SetOrdenGDL(nudo, ordenes);
}

// Replica i of a point: the point plus i translations, in single precision.
std::array<float, 3> Replica(const Nudo& n, int i, float tx, float ty, float tz)
{
    const float f = static_cast<float>(i);
    return {f * tx + static_cast<float>(n.X), f * ty + static_cast<float>(n.Y), f * tz + static_cast<float>(n.Z)};
}

}  // namespace

void CDremixDoc::OnCrearNudo()
{
    if (!QuedanNumeros(SiguienteNudo, 1, "nudos"))
        return;
    CDialogCrearNudo dialogo(true);
    dialogo.Numero = SiguienteNudo;
    dialogo.X = dialogo.Y = dialogo.Z = 0.0f;
    if (dialogo.DoModal() != IDOK)
        return;
    AlmacenaEstado("crear nudo ", SiguienteNudo);
    AnadeNudo(*this, dialogo.X, dialogo.Y, dialogo.Z);
    if (CDremixView* vista = VistaEspacial())
        vista->CalculaCentroGiro();
    TrasCambioModelo(PanelNudos);
}

void CDremixDoc::EditaNudo(int modo)
{
    if (modo == 1 && !NudoSeleccionado)
        return;
    CDialogEditarNudos dialogo(true);
    dialogo.Estructura = Estructura.get();
    dialogo.NudoSeleccionado = NudoSeleccionado;
    dialogo.Nudo = nullptr;
    dialogo.Modo = modo;
    dialogo.X = dialogo.Y = dialogo.Z = 0.0f;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    // "Cerrar" is the dialog's only way out: closing it without a change
    // changes nothing.
    const float nuevas[3] = {dialogo.X, dialogo.Y, dialogo.Z};
    MueveNudo(dialogo.Nudo, nuevas, 3);
}

void CDremixDoc::OnCrearResorte()
{
    if (!QuedanNumeros(SiguienteElemento, 1, "elementos"))
        return;
    CDialogCrearMuelleGiro dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.Numero = SiguienteElemento;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    std::unique_ptr<Elemento> resorte;
    if (dialogo.Eje == 0)
        resorte = std::make_unique<ResorteGX>();
    else if (dialogo.Eje == 1)
        resorte = std::make_unique<ResorteGY>();
    else
        resorte = std::make_unique<ResorteGZ>();
    AnadeResorte(std::move(resorte), dialogo.Numero, dialogo.Nudo, dialogo.Rigidez, dialogo.NumeroGiro1,
                 dialogo.NumeroGiro2);
}

void CDremixDoc::EditaResorte(int modo)
{
    // From the spring's context menu the dialog is locked on the selected
    // spring: never on another element.
    if (modo == 1 && (!ElementoSeleccionado || !EsResorte(*ElementoSeleccionado)))
        return;
    CDialogEditarResortesGiro dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.ElementoSeleccionado = ElementoSeleccionado;
    dialogo.Elemento = nullptr;
    dialogo.Nudo = nullptr;
    dialogo.Modo = modo;
    dialogo.Rigidez = 0.0f;
    if (dialogo.DoModal() != IDOK || !dialogo.Elemento || !dialogo.Nudo)
        return;
    Elemento* resorte = dialogo.Elemento;
    AlmacenaEstado("editar resorte ", resorte->ID);
    resorte->N1 = dialogo.Nudo;
    resorte->Rigidez = dialogo.Rigidez;
    const int ordenes[6] = {dialogo.NumeroGiro1, dialogo.NumeroGiro2, 0, 0, 0, 0};
    resorte->SetOrdenGDL(dialogo.Nudo, ordenes);
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CDremixDoc::CreaLigadura(int modo)
{
    CDialogCrearLigadura dialogo(true);
    dialogo.Nudo = NudoSeleccionado;
    dialogo.Estructura = Estructura.get();
    dialogo.Modo = modo;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    Nudo* nudo = dialogo.Nudo;
    // The displacements are written whatever the node has now, so that a
    // support may come before the node's bars; a rotation only where the
    // node carries one of its kind, since its number names one of them.
    struct Condicion {
        int Direccion, Tipo;
        float Rigidez;
        int Orden;
    };
    const Condicion condiciones[6] = {
        {DX, dialogo.TipoX, dialogo.RigidezX, 0},
        {DY, dialogo.TipoY, dialogo.RigidezY, 0},
        {DZ, dialogo.TipoZ, dialogo.RigidezZ, 0},
        {GX, dialogo.TipoGiroX, dialogo.RigidezGiroX, dialogo.NumeroGiroX},
        {GY, dialogo.TipoGiroY, dialogo.RigidezGiroY, dialogo.NumeroGiroY},
        {GZ, dialogo.TipoGiroZ, dialogo.RigidezGiroZ, dialogo.NumeroGiroZ},
    };
    auto escrita = [nudo](const Condicion& c) { return c.Direccion < GX || nudo->GetNumGDL(c.Direccion) > 0; };
    auto actua = [&](const Condicion& c) { return escrita(c) && c.Tipo > 0; };
    if (std::none_of(std::begin(condiciones), std::end(condiciones), actua)) {
        AfxMessageBox("La condición definida no impone\nninguna ligadura a la estructura.\nSe ignora.");
        return;
    }
    AnadeLigadura("crear ligadura en nudo ", nudo, [&](Ligadura& ligadura) {
        for (const Condicion& c : condiciones) {
            if (!escrita(c))
                continue;
            ligadura.Tipo[c.Direccion] = c.Tipo;
            ligadura.K[c.Direccion] = c.Tipo == Elastico ? c.Rigidez : 0.0;
            ligadura.Orden[c.Direccion] = c.Orden;
        }
    });
}

void CDremixDoc::OnCrearApoyoElastico()
{
    if (Estructura->ListaNudos.empty())
        return;
    CDialogCrearApoyoElastico dialogo(true);
    dialogo.Nudo = Estructura->ListaNudos.front().get();
    dialogo.Estructura = Estructura.get();
    dialogo.Modo = 0;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    Nudo* nudo = dialogo.Nudo;
    // The three displacements are elastic whatever their stiffness (0 adds
    // nothing); each rotation kind the node carries likewise, on its number.
    struct Resorte {
        int Direccion;
        float Rigidez;
        int Orden;
    };
    const Resorte resortes[6] = {
        {DX, dialogo.RigidezX, 0},
        {DY, dialogo.RigidezY, 0},
        {DZ, dialogo.RigidezZ, 0},
        {GX, dialogo.RigidezGiroX, dialogo.NumeroGiroX},
        {GY, dialogo.RigidezGiroY, dialogo.NumeroGiroY},
        {GZ, dialogo.RigidezGiroZ, dialogo.NumeroGiroZ},
    };
    AnadeLigadura("crear apoyo elástico en nudo ", nudo, [&](Ligadura& ligadura) {
        for (const Resorte& r : resortes) {
            if (r.Direccion >= GX && nudo->GetNumGDL(r.Direccion) < 1)
                continue;
            ligadura.Tipo[r.Direccion] = Elastico;
            ligadura.K[r.Direccion] = r.Rigidez;
            ligadura.Orden[r.Direccion] = r.Orden;
        }
    });
}

void CDremixDoc::OnRepetirNudo()
{
    CDialogRepetirNudo dialogo(true);
    dialogo.Estructura = Estructura.get();
    dialogo.Nudo = nullptr;
    dialogo.NudoSeleccionado = NudoSeleccionado;
    dialogo.Modo = 0;
    if (dialogo.DoModal() != IDOK || dialogo.NumeroReplicas <= 0 || !dialogo.Nudo)
        return;
    if (!QuedanNumeros(SiguienteNudo, dialogo.NumeroReplicas, "nudos"))
        return;
    const Nudo& base = *dialogo.Nudo;
    AlmacenaEstado("repetir nudo ", base.ID);
    for (int i = 1; i <= dialogo.NumeroReplicas; ++i) {
        const auto p = Replica(base, i, dialogo.TraslacionX, dialogo.TraslacionY, dialogo.TraslacionZ);
        AnadeNudo(*this, p[0], p[1], p[2]);
    }
    TrasCambioModelo(PanelNudos);
}

void CDremixDoc::OnRepetirBarra()
{
    // The space form lists pin-jointed bars and beams only: springs about
    // any axis are never repeated.
    CDialogRepetirBarra dialogo(true);
    dialogo.Estructura = Estructura.get();
    dialogo.ElementoSeleccionado = ElementoSeleccionado;
    dialogo.Modo = 0;
    if (dialogo.DoModal() != IDOK || dialogo.NumeroReplicas <= 0 || !dialogo.Elemento)
        return;
    // Each replica may need two new nodes.
    if (!QuedanNumeros(SiguienteElemento, dialogo.NumeroReplicas, "elementos") ||
        !QuedanNumeros(SiguienteNudo, 2 * std::min(dialogo.NumeroReplicas, 1 << 29), "nudos"))
        return;
    Elemento* modelo = dialogo.Elemento;
    if (!CDialogRepetirBarra::Repetible(*modelo, true) || !modelo->N1 || !modelo->N2)
        return;
    const double t = 0.05 * modelo->GetLongitud();
    auto extremos = [&](int i) {
        return std::array<std::array<float, 3>, 2>{
            Replica(*modelo->N1, i, dialogo.TraslacionX1, dialogo.TraslacionY1, dialogo.TraslacionZ1),
            Replica(*modelo->N2, i, dialogo.TraslacionX2, dialogo.TraslacionY2, dialogo.TraslacionZ2)};
    };
    // A dry run of the joining below, nodes of earlier replicas included:
    // when both ends of a replica would land on one node nothing is repeated.
    {
        std::vector<std::array<double, 3>> puntos;
        for (const auto& n : Estructura->ListaNudos)
            puntos.push_back({n->X, n->Y, n->Z});
        auto une = [&](const std::array<float, 3>& p) {
            for (std::size_t k = 0; k < puntos.size(); ++k) {
                const double dx = p[0] - puntos[k][0], dy = p[1] - puntos[k][1], dz = p[2] - puntos[k][2];
                if (std::sqrt(dx * dx + dy * dy + dz * dz) < t)
                    return k;
            }
            puntos.push_back({p[0], p[1], p[2]});
            return puntos.size() - 1;
        };
        for (int i = 1; i <= dialogo.NumeroReplicas; ++i) {
            const auto p = extremos(i);
            const std::size_t a = une(p[0]);
            if (une(p[1]) == a) {
                AfxMessageBox(Formatea("Los dos extremos de la réplica %d caerían en el mismo nudo\n"
                                       "Barra no repetida", i), MB_OK | MB_ICONWARNING);
                return;
            }
        }
    }
    AlmacenaEstado("repetir barra ", modelo->ID);
    auto nudo = [&](const std::array<float, 3>& p) {
        Nudo* n = Estructura->BuscaNudoCercano(t, p[0], p[1], p[2]);
        return n ? n : AnadeNudo(*this, p[0], p[1], p[2]);
    };
    for (int i = 1; i <= dialogo.NumeroReplicas; ++i) {
        std::unique_ptr<Elemento> e;
        if (modelo->Tipo == TipoBA3)
            e = std::make_unique<Barra3>();
        else
            e = std::make_unique<Viga3>();
        e->CopiaPropiedades(*modelo);
        e->ID = SiguienteElemento;
        const auto p = extremos(i);
        e->N1 = nudo(p[0]);
        e->N2 = nudo(p[1]);
        LimitaOrdenesGiro(*e, e->N1);
        LimitaOrdenesGiro(*e, e->N2);
        Estructura->ListaElementos.push_back(std::move(e));
        Avanza(SiguienteElemento);
    }
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CDremixDoc::OnUpdateEditarResortes(CCmdUI* ui)
{
    ui->Enable(std::any_of(Estructura->ListaElementos.begin(), Estructura->ListaElementos.end(),
                           [](const auto& e) { return EsResorte(*e); }));
}

void CDremixDoc::RegistraComandosNudos()
{
    auto siempre = [](CCmdUI* ui) { ui->Enable(true); };
    auto hayNudos = [this](CCmdUI* ui) { ui->Enable(!Estructura->ListaNudos.empty()); };
    auto dosNudos = [this](CCmdUI* ui) { ui->Enable(Estructura->ListaNudos.size() > 1); };
    auto hayBarras = [this](CCmdUI* ui) {
        ui->Enable(std::any_of(Estructura->ListaElementos.begin(), Estructura->ListaElementos.end(),
                               [](const auto& e) { return CDialogRepetirBarra::Repetible(*e, true); }));
    };

    OnCommand(ID_CREAR_NUDO, this, &CDremixDoc::OnCrearNudo);
    OnUpdateCommandUI(ID_CREAR_NUDO, siempre);
    OnCommand(ID_EDITAR_NUDOS, [this] { EditaNudo(0); });
    OnCommand(ID_EDITAR_NUDO_SELECCIONADO, [this] { EditaNudo(1); });
    OnCommand(ID_CREAR_RESORTE, this, &CDremixDoc::OnCrearResorte);
    OnCommand(ID_CREAR_LIGADURA, [this] { CreaLigadura(0); });
    OnCommand(ID_APLICAR_LIGADURA, [this] { CreaLigadura(1); });
    OnCommand(ID_CREAR_APOYO_ELASTICO, this, &CDremixDoc::OnCrearApoyoElastico);
    OnCommand(ID_REPETIR_NUDO, this, &CDremixDoc::OnRepetirNudo);
    for (int id : {ID_EDITAR_NUDOS, ID_EDITAR_NUDO_SELECCIONADO, ID_CREAR_RESORTE, ID_CREAR_LIGADURA,
                   ID_APLICAR_LIGADURA, ID_CREAR_APOYO_ELASTICO, ID_REPETIR_NUDO})
        OnUpdateCommandUI(id, hayNudos);
    OnCommand(ID_REPETIR_BARRA, this, &CDremixDoc::OnRepetirBarra);
    OnUpdateCommandUI(ID_REPETIR_BARRA, hayBarras);
    OnCommand(ID_EDITAR_RESORTES, [this] { EditaResorte(0); });
    OnUpdateCommandUI(ID_EDITAR_RESORTES, this, &CDremixDoc::OnUpdateEditarResortes);
    OnCommand(ID_EDITAR_RESORTE_SELECCIONADO, [this] { EditaResorte(1); });
    OnUpdateCommandUI(ID_EDITAR_RESORTE_SELECCIONADO, siempre);

    // The view's creation tools: a bar needs two nodes, a support one. The
    // view asks the document before it checks the tool in use.
    for (int id : {ID_MODO_BARRA_ARTICULADA, ID_MODO_BARRA_EMPOTRADA})
        OnUpdateCommandUI(id, dosNudos);
    for (int id : {ID_MODO_APOYO, ID_MODO_EMPOTRAMIENTO, ID_MODO_ARTICULACION_X, ID_MODO_ARTICULACION_Y,
                   ID_MODO_ARTICULACION_Z})
        OnUpdateCommandUI(id, hayNudos);
}
