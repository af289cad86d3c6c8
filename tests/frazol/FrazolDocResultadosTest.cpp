// The results commands that show node and element results, the critical load
// factor, the energy, the list of combinations and the weight, run from the
// program's menus: when each is enabled, what its dialog is given (model,
// active case, selected object, locked or not), its refusals and messages,
// and that the combinations never outlive their dialog.
#include "tests/frazol/ProgramaDePrueba.h"

#include "elements/Carga.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogEnergia.h"
#include "comun/ui/DialogResultadosElemento.h"
#include "comun/ui/DialogResultadosNudo.h"
#include "comun/ui/DialogVerCombinaciones.h"

#include <stdexcept>

namespace {

// A cantilever of two beams, 1 (0,0) fixed - 2 (200,0) - 3 (400,0), a free
// node 4, two load cases; EA, EI of an IPE 100 in kg and cm.
class ResultadosDocumento : public ProgramaDePrueba {
protected:
    // SetUp places nodes 1 to 4 along X at 0, 200, 400 and 600 cm, joins only nodes 1-2 and 2-3
    // with beams, clamps node 1 and adds two cases that load node 3.
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        for (auto [id, x] : {std::pair{1, 0.0}, {2, 200.0}, {3, 400.0}, {4, 600.0}})
            N(id, x, 0.0);
        Acero.Nombre = "S275";
        Acero.E = 2.1e6;
        Acero.G = 8.1e5;
        Acero.PesoEspecifico = 0.00785;
        // The second argument, 10.3, is the area that the weight test multiplies: 10.3 x 0.00785 x
        // 400 = 32.342 kg.
        Perfil = std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 5.1, 0.0);
        E->ListaElementos.push_back(std::make_unique<Viga2>(1, Nd(1), Nd(2), Perfil.get(), &Acero));
        E->ListaElementos.push_back(std::make_unique<Viga2>(2, Nd(2), Nd(3), Perfil.get(), &Acero));
        auto apoyo = std::make_unique<Ligadura>();
        apoyo->Nudo = Nd(1);
        // Fixing DX, DY and GZ clamps node 1, so the support carries a moment MZ as well as the
        // forces; the reactions test checks that moment.
        apoyo->Tipo[DX] = apoyo->Tipo[DY] = apoyo->Tipo[GZ] = Fijo;
        E->ListaLigaduras.push_back(std::move(apoyo));
        // Case id k pushes node 3 by -100 x k in DY. H(0), "Viento" (id 1), carries 100 kg down,
        // and H(1), "Nieve" (id 2), carries 200 kg down, which are the loads the expected results
        // are worked from.
        for (auto [id, nombre] : {std::pair{1, "Viento"}, {2, "Nieve"}}) {
            auto h = std::make_unique<Hipotesis>(id, nombre);
            auto f = std::make_unique<FuerzaNodal>();
            f->Nudo = Nd(3);
            f->Valor[DY] = -100.0 * id;
            h->ListaFuerzasNodales.push_back(std::move(f));
            E->ListaHipotesis.push_back(std::move(h));
        }
    }

    void TearDown() override
    {
        // On failure the message shows the first entry of Inesperados; the check on Pendientes
        // fails if any registered handler was never used.
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        ProgramaDePrueba::TearDown();
    }

    // The solve runs on the model directly, so the document's flag and active case are set by hand
    // to the state a static analysis leaves. ASSERT_TRUE only returns from this helper, so a
    // caller goes on even after a failed solve.
    void Calcula()
    {
        E->DefineGDL();
        ASSERT_TRUE(E->CalculaEstatico());
        Doc->CalculoEstatico = 1;
        Doc->HipotesisActiva = H(1);
    }
    Nudo* Nd(int id) const { return E->BuscaNudo(id); }
    // H takes a position in the list, not an ID: H(0) is id 1 and H(1) is id 2.
    Hipotesis* H(int i) const { return E->ListaHipotesis[i].get(); }
    bool Habilitado(int id) { return Marco->EstadoComando(id).Habilitado; }
    // The group holds raw pointers to cases that E->ListaHipotesis still owns. The returned
    // pointer is the group now owned by E->ListaGrupos, and callers use it to change the group, as
    // with Activo.
    GrupoHipotesis* Grupo(const char* nombre, std::vector<Hipotesis*> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->ListaHipotesis = std::move(casos);
        return E->ListaGrupos.emplace_back(std::move(g)).get();
    }

    ::Material Acero;
    std::unique_ptr<PerfilEstruc> Perfil;
    GuionDialogos Guion;
};

}  // namespace

TEST_F(ResultadosDocumento, EnabledOnlyWithWhatEachNeeds)
{
    const int resultados[] = {ID_DEFORMACIONES_NUDO, ID_DEFORMACIONES_NUDO_SELECCIONADO, ID_ESFUERZOS_BARRA,
                              ID_ESFUERZOS_BARRA_SELECCIONADA, ID_REACCIONES, ID_DEFORMACIONES_BARRA,
                              ID_DEFORMACIONES_BARRA_SELECCIONADA, ID_ENERGIA};
    // With an active case but no static analysis, every results command is off. The weight needs
    // only elements, so it is already on.
    Doc->HipotesisActiva = H(0);
    for (int id : resultados)
        EXPECT_FALSE(Habilitado(id)) << id;
    EXPECT_FALSE(Habilitado(ID_VER_COMBINACIONES));
    EXPECT_TRUE(Habilitado(ID_PESO_ESTRUCTURA));

    // A static analysis without an active case still leaves the results disabled; each of the two
    // is needed.
    Doc->CalculoEstatico = 1;
    Doc->HipotesisActiva = nullptr;
    for (int id : resultados)
        EXPECT_FALSE(Habilitado(id)) << id;
    Doc->HipotesisActiva = H(0);
    for (int id : resultados)
        EXPECT_TRUE(Habilitado(id)) << id;

    // The reactions of the selected node need a support on it.
    Doc->NudoSeleccionado = Nd(2);
    // Node 2 has no Ligadura, while node 1 carries the clamp.
    EXPECT_FALSE(Habilitado(ID_REACCIONES_NUDO_SELECCIONADO));
    Doc->NudoSeleccionado = Nd(1);
    EXPECT_TRUE(Habilitado(ID_REACCIONES_NUDO_SELECCIONADO));

    // The critical load factor: both analyses and an active case.
    EXPECT_FALSE(Habilitado(ID_CARGA_PANDEO));
    Doc->CalculoEstabilidad = 1;
    EXPECT_TRUE(Habilitado(ID_CARGA_PANDEO));
    Doc->HipotesisActiva = nullptr;
    EXPECT_FALSE(Habilitado(ID_CARGA_PANDEO));

    // One group is enough to enable the combinations; its Activo flag is left as the constructor
    // set it.
    Grupo("G", {H(0)});
    EXPECT_TRUE(Habilitado(ID_VER_COMBINACIONES));
    // Once the element list is emptied, the weight is disabled even though Perfil and Acero
    // remain.
    E->ListaElementos.clear();
    EXPECT_FALSE(Habilitado(ID_PESO_ESTRUCTURA));
}

TEST_F(ResultadosDocumento, ContextCommandsLockTheSelectedObject)
{
    Calcula();
    // The beam and the node are selected before the commands run, since the "selected" variants
    // take their object from the document.
    Doc->ElementoSeleccionado = E->ListaElementos[1].get();
    Doc->NudoSeleccionado = Nd(3);
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogEsfuElem>();
        EXPECT_EQ(d.Estructura, E);
        EXPECT_EQ(d.Hipotesis, H(1));
        EXPECT_EQ(g.Lee(IDC_RES_ELEMENTO), E->ListaElementos[1]->GetDescripcion());
        EXPECT_FALSE(g.Habilitado(IDC_RES_ELEMENTO));
        // The second beam: constant shear 200 kg, M from -40000 to 0.
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MIN), "-40000");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ESFUERZOS_BARRA_SELECCIONADA));
    Guion.Registra(IDD_DEFOR_ELEM, [&](DialogoGuion& g) {
        // The same dialog opened from the main menu's command leaves the element choice open.
        EXPECT_TRUE(g.Habilitado(IDC_RES_ELEMENTO));   // the main menu's form is free
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_DEFORMACIONES_BARRA));
    Guion.Registra(IDD_DEFOR_NUDO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Como<CDialogDeforNudo>().NudoActual, Nd(3));
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO));
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_DEFORMACIONES_NUDO_SELECCIONADO));
    // None of the three commands shows a message box.
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(ResultadosDocumento, ReactionsOfASelectedNodeWithoutSupportAreRefused)
{
    Calcula();
    Doc->NudoSeleccionado = Nd(2);
    // The handler is called directly rather than through the frame, so its own refusal is tested
    // even though the menu entry would be disabled.
    Doc->OnReaccionesNudoSeleccionado();
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Nudo sin ligaduras\nNo tiene reacciones"});
    // The main menu opens on the first supported node instead.
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogReacNudo>();
        EXPECT_EQ(d.NudoActual, Nd(1));
        EXPECT_TRUE(g.Habilitado(IDC_RES_NUDO));
        // Tip load 200 kg down at 400 cm: FY = 200, MZ = 200 x 400.
        EXPECT_FLOAT_EQ(d.FY, 200.0f);
        EXPECT_FLOAT_EQ(d.MZ, 80000.0f);
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_REACCIONES));
    Doc->NudoSeleccionado = Nd(1);
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO));
        g.Cancela();
    });
    // Once node 1 is selected the command is enabled, and its dialog locks the node choice.
    EXPECT_TRUE(Marco->EjecutaComando(ID_REACCIONES_NUDO_SELECCIONADO));
}

TEST_F(ResultadosDocumento, EnergyUnitsBucklingFactorAndWeight)
{
    Calcula();
    // The unit codes 1 and 1 are shown as "kg x cm", the fixture's units.
    E->UnidadesF = 1;
    E->UnidadesL = 1;
    Guion.Registra(IDD_ENERGIA, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_ENERGIA_UNIDADES), "Unidades: kg x cm");
        EXPECT_EQ(g.Como<CDialogEnergia>().Hipotesis, H(1));
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ENERGIA));

    Doc->CalculoEstabilidad = 1;
    // The dialog shows 6.25, the value of H(1), which is the case Calcula made active.
    H(0)->CargaCritica = 12.5;
    H(1)->CargaCritica = 6.25;
    Guion.Registra(IDD_CARGA_PANDEO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_CARGA_CRITICA), "6.25");
        g.Pulsa(IDOK);
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_CARGA_PANDEO));

    // A x gamma x L = 10.3 x 0.00785 x 400 = 32.342 kg.
    Mensajes.Limpia();
    EXPECT_TRUE(Marco->EjecutaComando(ID_PESO_ESTRUCTURA));
    // The weight is reported as exactly one message, with the information icon.
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "Peso de la estructura: 32.342 kg");
    EXPECT_EQ(Mensajes.Mensajes[0].Icono(), static_cast<unsigned>(MB_ICONINFORMATION));
}

TEST_F(ResultadosDocumento, CombinationsLiveOnlyWhileTheirDialogIsOpen)
{
    // An inactive group alone gives no combination.
    Grupo("Inactivo", {H(0)})->Activo = 0;
    EXPECT_TRUE(Marco->EjecutaComando(ID_VER_COMBINACIONES));
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"No existe ninguna combinación de hipótesis posible.\n"
                                                          "Para poder ver las combinaciones de hipótesis\n"
                                                          "se debe definir al menos un grupo\n"
                                                          "de hipótesis de carga activo."});
    // The refused view leaves no combinations built.
    EXPECT_TRUE(E->ListaCombinaciones.empty());

    // Twelve combinations: the list sorts its items by text, and opens on
    // combination 0.
    std::vector<Hipotesis*> casos;
    // The twelve new cases take ids 10 to 21 and names C0 to C11. The inactive group made above
    // still exists and adds nothing to the count.
    for (int k = 0; k < 12; ++k)
        casos.push_back(E->ListaHipotesis.emplace_back(std::make_unique<Hipotesis>(10 + k, Formatea("C%d", k))).get());
    Grupo("Doce", casos);
    Guion.Registra(IDD_VER_COMBINACIONES, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogVerCombinaciones>();
        EXPECT_EQ(d.NumeroCombinaciones, 12);
        EXPECT_EQ(E->ListaCombinaciones.size(), 12u);
        // Sorted as text, the items run "...0", "...1", "...10", "...11", "...2", so index 2 holds
        // combination 10.
        EXPECT_EQ(d.ComboCombinacion.GetLBText(2), "Combinación de hipótesis 10");
        EXPECT_EQ(g.Lee(IDC_VERCOMB_COMBINACION), "Combinación de hipótesis 0");
        EXPECT_EQ(d.Lista.GetItemText(0, 0), "C0");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_VER_COMBINACIONES));
    // The combinations built for the dialog are gone once Cancel closes it.
    EXPECT_TRUE(E->ListaCombinaciones.empty());

    // Deleted also when the dialog ends by an exception.
    Guion.Registra(IDD_VER_COMBINACIONES, [&](DialogoGuion&) { throw std::runtime_error("fallo"); });
    // Calling the handler directly lets the handler's exception reach EXPECT_THROW; the check
    // after it shows that the list was emptied on that path too.
    EXPECT_THROW(Doc->OnVerCombinaciones(), std::runtime_error);
    EXPECT_TRUE(E->ListaCombinaciones.empty());
}
