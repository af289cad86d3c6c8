// The plane-frame document's creation commands: nodes, the three kinds of
// bar, rotational springs, fixed and elastic supports, special profiles and
// the repetition of a node or a bar. Each opens its dialog, and after OK
// pushes the undo snapshot, changes the model and follows the common road.
#include "frazol/FrazolDoc.h"

#include "elements/Barra2.h"
#include "elements/ResorteGiro.h"
#include "elements/Unidades.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "elements/VigaPlana.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "entities/PuntoTensiones.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/PropertySheet.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogApoyos.h"
#include "comun/ui/DialogCrearPerfil.h"
#include "comun/ui/DialogNudos.h"
#include "comun/ui/DialogRepetir.h"
#include "comun/ui/DialogResortes.h"
#include "comun/ui/PropertyPageCrearBarra.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPagePerfil.h"
#include "frazol/FrazolView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Every entry of the element's list at the node takes the order of its
// direction in ordenes (DX, DY, GZ of a plane element).
void PonOrdenesPlano(Elemento& e, const Nudo* nudo, int ordenGiro)
{
    // A zero or negative order leaves the element's orders at this node as they were, so only a
    // chosen rotation number above zero is written.
    if (ordenGiro <= 0)
        return;
    const Vec<int> gdl = e.GetGDLNudo(nudo);
    int ordenes[6] = {};
    // The loop stops at six entries, the size of the array, and every direction other than GZ gets
    // order 0. With GetGDLNudo giving {DX, DY, GZ} and ordenGiro 2, the node's orders become {0,
    // 0, 2, 0, 0, 0}.
    for (int i = 0; i < gdl.Terminos && i < 6; ++i)
        ordenes[i] = gdl[i] == GZ ? ordenGiro : 0;
    e.SetOrdenGDL(nudo, ordenes);
}

// A copied rotation order may only name a rotation the node has, or its
// next one: a node the repetition made has none yet, so its order is 0
// (a higher one would leave the node a rotation nothing holds).
void LimitaOrdenesGiro(Elemento& e, const Nudo* nudo, bool nuevo)
{
    const Vec<int> gdl = e.GetGDLNudo(nudo);
    // For a node that already existed, the cap is its present rotation count. With GetNumGDL(GZ) =
    // 2, a copied order of 3 becomes min(3, 2) = 2, its next rotation, and an order of 1 stays 1.
    // Translation orders are copied unchanged.
    const int maximo = nuevo ? 0 : nudo->GetNumGDL(GZ);
    int ordenes[6] = {};
    for (int i = 0; i < gdl.Terminos && i < 6; ++i)
        ordenes[i] = gdl[i] == GZ ? std::min(e.GetOrdenGDL(nudo, i), maximo) : e.GetOrdenGDL(nudo, i);
    e.SetOrdenGDL(nudo, ordenes);
}

}  // namespace

void CFrazolDoc::OnCrearNudo()
{
    // The dialog opens only if QuedanNumeros accepts one more number from SiguienteNudo. That same
    // number is shown as the new node's.
    if (!QuedanNumeros(SiguienteNudo, 1, "nudos"))
        return;
    CDialogCrearNudo dialogo;
    dialogo.Numero = SiguienteNudo;
    dialogo.X = 0.0f;
    dialogo.Y = 0.0f;
    if (dialogo.DoModal() != IDOK)
        return;
    // CreaNudo does the snapshot, the numbering and the refresh, and the mouse tools share it.
    CreaNudo(dialogo.X, dialogo.Y);
}

void CFrazolDoc::CreaBarra(int extremo1, int extremo2)
{
    if (!QuedanNumeros(SiguienteElemento, 1, "elementos"))
        return;
    CPropertySheet hoja("Crear barra");
    CPropertyPageCrearBarra general;
    CPropertyPagePerfil perfil;
    CPropertyPageMaterial material;
    // PreparaHoja joins the three pages into one sheet. The pages are filled afterwards, before
    // DoModal shows them.
    PreparaHoja(hoja, {&general, &perfil, &material});
    general.Numero = SiguienteElemento;
    general.Extremo1 = extremo1;
    general.Extremo2 = extremo2;
    general.Estructura = Estructura.get();
    // The bar starts with the model's betas and UsarBetaPropios 0. The bar keeps its own betas
    // only when the sheet returns that flag set.
    general.BetaXY = Estructura->BetaXY;
    general.BetaXZ = Estructura->BetaXZ;
    general.UsarBetaPropios = 0;
    PreparaPaginasBarra(perfil, material, true);
    perfil.Orientacion = Estructura->OrientacionDefecto;
    if (hoja.DoModal() != IDOK)
        return;

    // The snapshot comes before AlmacenaMateriales and AlmacenaPerfiles. Undo then also removes
    // the materials and profiles the sheet stored, even when the bar itself is refused below.
    AlmacenaEstado("crear barra ", SiguienteElemento);
    material.AlmacenaMateriales();
    perfil.AlmacenaPerfiles();
    // The sheet may have stored new materials and profiles: the model has
    // changed even when the bar is refused below.
    SetModifiedFlag(true);
    // This is checked on what the sheet returned, since the registered commands never pass the
    // pair pinned first end, rigid second end.
    if (general.Extremo1 == 0 && general.Extremo2 == 1) {
        AfxMessageBox("Barra Articulada - Empotrada no implementada\nDebe definirse como Empotrada - Articulada");
        return;
    }
    // CompruebaBarra returns the refusal text, and an empty string means the bar can be made.
    const std::string error = CompruebaBarra(general.Nudo1, general.Nudo2, perfil.Perfil);
    if (!error.empty()) {
        AfxMessageBox(error);
        return;
    }
    // AnadeBarra picks the element kind from the end types and foundation, numbers it with
    // SiguienteElemento and raises that counter.
    Elemento* e = AnadeBarra(general.Extremo1, general.Extremo2, general.FundacionElastica, general.CoefBalasto,
                             general.Nudo1, general.Nudo2, perfil.Perfil, material.Material);
    if (general.UsarBetaPropios) {
        e->BetaPropio = 1;
        e->BetaXY = general.BetaXY;
        e->BetaXZ = general.BetaXZ;
    }
    e->SetEnergiaCortante(general.EnergiaCortante);
    // The rotation orders are set only once the bar exists, because PonOrdenesPlano reads the
    // element's own degrees of freedom at each of its nodes.
    PonOrdenesPlano(*e, e->N1, general.NumeroGiro1);
    PonOrdenesPlano(*e, e->N2, general.NumeroGiro2);
    e->OrientacionPerfil = perfil.Orientacion;
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CFrazolDoc::OnCrearResorte()
{
    if (!QuedanNumeros(SiguienteElemento, 1, "elementos"))
        return;
    CDialogCrearMuelleGZ dialogo;
    dialogo.Estructura = Estructura.get();
    // The dialog starts at SiguienteElemento, but the spring takes whatever number the dialog
    // returns.
    dialogo.Numero = SiguienteElemento;
    dialogo.Rigidez = 0.0f;
    dialogo.NumeroGiro1 = dialogo.NumeroGiro2 = 0;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    AnadeResorte(std::make_unique<ResorteGZ>(), dialogo.Numero, dialogo.Nudo, dialogo.Rigidez, dialogo.NumeroGiro1,
                 dialogo.NumeroGiro2);
}

void CFrazolDoc::CreaLigadura(int modo)
{
    CDialogCrearLigadura dialogo;
    dialogo.Nudo = NudoSeleccionado;
    dialogo.Estructura = Estructura.get();
    dialogo.Modo = modo;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    Nudo* nudo = dialogo.Nudo;
    // The number of rotations the node has decides whether a rotation condition can count at all.
    const int giros = nudo->GetNumGDL(GZ);
    // A support is kept only if it fixes something. For example, on a node with no rotations, a
    // dialog with TipoX 0, TipoY 0 and TipoGiro 1 is refused and the support is ignored.
    if (!(dialogo.TipoX > 0 || dialogo.TipoY > 0 || (giros > 0 && dialogo.TipoGiro > 0))) {
        AfxMessageBox("La condición definida no impone\nninguna ligadura a la estructura.\nSe ignora.");
        return;
    }
    AnadeLigadura("crear ligadura en nudo ", nudo, [&](Ligadura& ligadura) {
        auto pon = [&](int d, int tipo, double k, int orden) {
            ligadura.Tipo[d] = tipo;
            // A stiffness is stored only for an elastic condition, and any other type keeps K at
            // 0. Translations always use order 0, and only the rotation takes the chosen
            // NumeroGiro.
            ligadura.K[d] = tipo == Elastico ? k : 0.0;
            ligadura.Orden[d] = orden;
        };
        pon(DX, dialogo.TipoX, dialogo.RigidezX, 0);
        pon(DY, dialogo.TipoY, dialogo.RigidezY, 0);
        if (giros > 0)
            pon(GZ, dialogo.TipoGiro, dialogo.RigidezGiro, dialogo.NumeroGiro);
    });
}

void CFrazolDoc::OnCrearApoyoElastico()
{
    // The dialog opens on the first node, so with no nodes there is nothing to offer.
    if (Estructura->ListaNudos.empty())
        return;
    CDialogCrearApoyoElastico dialogo;
    dialogo.Nudo = Estructura->ListaNudos.front().get();
    dialogo.Estructura = Estructura.get();
    dialogo.Modo = 0;
    if (dialogo.DoModal() != IDOK || !dialogo.Nudo)
        return;
    // The dialog is refused only when all three stiffnesses are zero.
    if (dialogo.RigidezX == 0 && dialogo.RigidezY == 0 && dialogo.RigidezGiro == 0) {
        AfxMessageBox("No se ha definido ninguna rigidez\nApoyo elástico no creado");
        return;
    }
    Nudo* nudo = dialogo.Nudo;
    AnadeLigadura("crear apoyo elástico en nudo ", nudo, [&](Ligadura& ligadura) {
        auto pon = [&](int d, double k, int orden) {
            // A zero stiffness leaves that direction as AnadeLigadura handed the support over, so
            // only the non-zero directions become elastic.
            if (k == 0)
                return;
            ligadura.Tipo[d] = Elastico;
            ligadura.K[d] = k;
            ligadura.Orden[d] = orden;
        };
        pon(DX, dialogo.RigidezX, 0);
        pon(DY, dialogo.RigidezY, 0);
        if (nudo->GetNumGDL(GZ) > 0)
            pon(GZ, dialogo.RigidezGiro, dialogo.NumeroGiro);
    });
}

void CFrazolDoc::OnCrearPerfil()
{
    CDialogCrearPerfil dialogo;
    dialogo.Titulo = "Crear perfil especial";
    dialogo.TextoAceptar = "Crear";
    dialogo.Modificacion = 0;
    // The suggested name counts on from the special family. With three special profiles it offers
    // "Perfil 4", and with no family yet it offers "Perfil 1".
    const int propios = Estructura->FamiliaEspecial ? static_cast<int>(Estructura->FamiliaEspecial->ListaPerfiles.size())
                                                    : 0;
    dialogo.Nombre = Formatea("Perfil %d", propios + 1);
    dialogo.TextoUnidades = "Unidades: " + GetNombreUnidadLongitud(Estructura->UnidadesL);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK)
        return;
    AlmacenaEstado("crear perfil " + dialogo.Nombre);
    // A zero inertia only warns, and the profile is still created.
    if (dialogo.InerciaZ == 0 || dialogo.InerciaY == 0)
        AfxMessageBox("Barra con algún momento de inercia nulo\nPosibles resultados incorrectos");
    auto perfil = std::make_unique<PerfilEstruc>(dialogo.Nombre, dialogo.Area, 0.0, dialogo.InerciaY,
                                                 dialogo.InerciaZ, dialogo.AreaCortante, 0.0);
    perfil->SetCodigo(dialogo.Nombre);
    for (const auto& p : dialogo.Puntos)
        perfil->ListaPuntos.push_back(std::make_unique<PuntoTensiones>(*p));
    perfil->TipoSeccionPandeoCT = dialogo.TipoPandeo;
    if (!Estructura->FamiliaEspecial)
        Estructura->FamiliaEspecial = std::make_unique<FamiliaPerfilEstruc>("Especial");
    // The raw pointers are taken before the move, and the family's list then owns the profile that
    // becomes the model's default, with the special family as the default family.
    Estructura->PerfilDefecto = perfil.get();
    Estructura->FamiliaPerfilDefecto = Estructura->FamiliaEspecial.get();
    Estructura->FamiliaEspecial->ListaPerfiles.push_back(std::move(perfil));
    SetModifiedFlag(true);
    // The panel is refreshed only when a plane view is found.
    if (CFrazolView* vista = VistaPlana())
        vista->UpdatePanelPerfil();
}

void CFrazolDoc::OnRepetirNudo()
{
    CDialogRepetirNudo dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.Nudo = nullptr;
    dialogo.NudoSeleccionado = NudoSeleccionado;
    dialogo.Modo = 0;
    if (dialogo.DoModal() != IDOK || dialogo.NumeroReplicas <= 0 || !dialogo.Nudo)
        return;
    // Room is checked for every replica at once, so either all nodes are made or none.
    if (!QuedanNumeros(SiguienteNudo, dialogo.NumeroReplicas, "nudos"))
        return;
    const float x0 = static_cast<float>(dialogo.Nudo->X);
    const float y0 = static_cast<float>(dialogo.Nudo->Y);
    // Replica i stands at the base node plus i times the translation. Base (0, 0), translation
    // (100, 0) and 3 replicas give (100, 0), (200, 0) and (300, 0), and the base node itself is
    // not copied.
    auto punto = [&](int i, float* x, float* y) {
        *x = static_cast<float>(i) * dialogo.TraslacionX + x0;
        *y = static_cast<float>(i) * dialogo.TraslacionY + y0;
    };
    AlmacenaEstado("repetir nudo ", dialogo.Nudo->ID);
    for (int i = 1; i <= dialogo.NumeroReplicas; ++i) {
        float x, y;
        punto(i, &x, &y);
        // AnadeNudo appends without looking for a node already at the point, so a replica can land
        // on an existing node.
        AnadeNudo(x, y);
    }
    TrasCambioModelo(PanelNudos);
}

void CFrazolDoc::OnRepetirBarra()
{
    CDialogRepetirBarra dialogo;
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
    // Two points closer than 5% of the model bar's length count as one node. For a bar of length
    // 400, ends within 20 of a node join it.
    const double t = 0.05 * modelo->GetLongitud();
    const float x1 = static_cast<float>(modelo->N1->X), y1 = static_cast<float>(modelo->N1->Y);
    const float x2 = static_cast<float>(modelo->N2->X), y2 = static_cast<float>(modelo->N2->Y);
    struct Extremos {
        float X1, Y1, X2, Y2;
    };
    auto extremos = [&](int i) {
        const float f = static_cast<float>(i);
        return Extremos{f * dialogo.TraslacionX1 + x1, f * dialogo.TraslacionY1 + y1,
                        f * dialogo.TraslacionX2 + x2, f * dialogo.TraslacionY2 + y2};
    };
    // A dry run of the joining below, nodes of earlier replicas included:
    // when both ends of a replica would land on one node nothing is repeated.
    {
        // The dry run starts from the existing node positions, and each unmatched point is
        // appended so that later replicas can join it, as AnadeNudo does below.
        std::vector<std::pair<double, double>> puntos;
        for (const auto& n : Estructura->ListaNudos)
            puntos.emplace_back(n->X, n->Y);
        auto une = [&](float x, float y) {
            for (std::size_t k = 0; k < puntos.size(); ++k) {
                const double dx = x - puntos[k].first, dy = y - puntos[k].second;
                if (std::sqrt(dx * dx + dy * dy) < t)
                    return k;
            }
            puntos.emplace_back(x, y);
            return puntos.size() - 1;
        };
        for (int i = 1; i <= dialogo.NumeroReplicas; ++i) {
            const Extremos p = extremos(i);
            const std::size_t a = une(p.X1, p.Y1);
            if (une(p.X2, p.Y2) == a) {
                AfxMessageBox(Formatea("Los dos extremos de la réplica %d caerían en el mismo nudo\n"
                                       "Barra no repetida", i), MB_OK | MB_ICONWARNING);
                return;
            }
        }
    }
    // Only bars of the three kinds are repeated. Any other kind returns here silently, after the
    // dry run and before the snapshot.
    if (modelo->Tipo != TipoBA2 && modelo->Tipo != TipoVI2EE && modelo->Tipo != TipoVI2EA)
        return;
    AlmacenaEstado("repetir barra ", modelo->ID);
    // The end's node; nuevo tells whether the repetition made it.
    auto nudo = [&](float x, float y, bool* nuevo) {
        // An end within t of an existing node reuses that node, and otherwise a new node is
        // numbered from SiguienteNudo.
        Nudo* n = Estructura->BuscaNudoCercano(x, y, t);
        *nuevo = !n;
        return n ? n : AnadeNudo(x, y);
    };
    for (int i = 1; i <= dialogo.NumeroReplicas; ++i) {
        std::unique_ptr<Elemento> e;
        if (modelo->Tipo == TipoBA2)
            e = std::make_unique<Barra2>();
        else if (modelo->Tipo == TipoVI2EE) {
            e = std::make_unique<Viga2>();
            e->BetaXY = e->BetaXZ = 0.5;
        } else {
            e = std::make_unique<Viga2EA>();
            e->BetaXY = 0.7;
            e->BetaXZ = 0.5;
        }
        e->CopiaPropiedades(*modelo);
        e->ID = SiguienteElemento;
        const Extremos p = extremos(i);
        bool nuevo1 = false, nuevo2 = false;
        e->N1 = nudo(p.X1, p.Y1, &nuevo1);
        e->N2 = nudo(p.X2, p.Y2, &nuevo2);
        // The orders are capped only after N1 and N2 are set, since LimitaOrdenesGiro reads the
        // element's degrees of freedom at those nodes.
        LimitaOrdenesGiro(*e, e->N1, nuevo1);
        LimitaOrdenesGiro(*e, e->N2, nuevo2);
        Estructura->ListaElementos.push_back(std::move(e));
        // The counter is raised per replica, so each copy gets its own number.
        Avanza(SiguienteElemento);
    }
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

void CFrazolDoc::OnUpdateCrearBarra(CCmdUI* ui)
{
    // A bar needs two distinct nodes, so the command is enabled only from two nodes upward.
    ui->Enable(Estructura->ListaNudos.size() > 1);
}

void CFrazolDoc::OnUpdateHayNudos(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaNudos.empty());
}

void CFrazolDoc::OnUpdateHayBarras(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaElementos.empty());
}

void CFrazolDoc::RegistraComandosCreacion()
{
    auto siempre = [](CCmdUI* ui) { ui->Enable(true); };
    OnCommand(ID_CREAR_NUDO, this, &CFrazolDoc::OnCrearNudo);
    OnUpdateCommandUI(ID_CREAR_NUDO, siempre);
    // The arguments are the end types of the two ends: (1, 1) is rigid at both ends, (0, 0) is
    // pinned at both, and (1, 0) is rigid then pinned.
    OnCommand(ID_CREAR_VIGA_EMPOTRADA, [this] { CreaBarra(1, 1); });
    OnCommand(ID_CREAR_BARRA_ARTICULADA, [this] { CreaBarra(0, 0); });
    OnCommand(ID_CREAR_VIGA_EMPOTRADA_ARTICULADA, [this] { CreaBarra(1, 0); });
    for (int id : {ID_CREAR_VIGA_EMPOTRADA, ID_CREAR_BARRA_ARTICULADA, ID_CREAR_VIGA_EMPOTRADA_ARTICULADA})
        OnUpdateCommandUI(id, this, &CFrazolDoc::OnUpdateCrearBarra);
    OnCommand(ID_CREAR_RESORTE, this, &CFrazolDoc::OnCrearResorte);
    OnCommand(ID_CREAR_LIGADURA, [this] { CreaLigadura(0); });
    OnCommand(ID_APLICAR_LIGADURA, [this] { CreaLigadura(1); });
    OnCommand(ID_CREAR_APOYO_ELASTICO, this, &CFrazolDoc::OnCrearApoyoElastico);
    // Springs, supports and elastic supports all need a node to stand on.
    for (int id : {ID_CREAR_RESORTE, ID_CREAR_LIGADURA, ID_APLICAR_LIGADURA, ID_CREAR_APOYO_ELASTICO})
        OnUpdateCommandUI(id, this, &CFrazolDoc::OnUpdateHayNudos);
    OnCommand(ID_CREAR_PERFIL, this, &CFrazolDoc::OnCrearPerfil);
    OnUpdateCommandUI(ID_CREAR_PERFIL, siempre);
    OnCommand(ID_REPETIR_NUDO, this, &CFrazolDoc::OnRepetirNudo);
    OnUpdateCommandUI(ID_REPETIR_NUDO, this, &CFrazolDoc::OnUpdateHayNudos);
    OnCommand(ID_REPETIR_BARRA, this, &CFrazolDoc::OnRepetirBarra);
    OnUpdateCommandUI(ID_REPETIR_BARRA, this, &CFrazolDoc::OnUpdateHayBarras);
}
