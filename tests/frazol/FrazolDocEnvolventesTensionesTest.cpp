// The results commands for envelopes, bar stiffness and forces, stresses and
// combined stresses, run from the program's menus: when each is enabled, what
// each hands its dialog, the message when no combination exists, and that
// only a change of the envelope cases marks the document modified.
#include "tests/frazol/ProgramaDePrueba.h"

#include "elements/Viga2.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/PropertySheet.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogEnvolvente.h"
#include "comun/ui/DialogTensiones.h"
#include "comun/ui/DialogTensionesCombinadas.h"
#include "comun/ui/PropertyPageRigidezFuerzas.h"

namespace {

// Builds two bars on the same pair of nodes, sharing one profile and material, and two cases with
// no loads. Each test then sets the results flag, the active case and the groups it needs.
class EnvolventesTensionesDocumento : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        // The bars are given raw pointers to the profile and the material, so the fixture holds
        // both for the whole test.
        Perfil = std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 0.0, 0.0);
        Acero.E = 2.1e6;
        Nudo* a = N(1, 0.0, 0.0);
        Nudo* b = N(2, 300.0, 0.0);
        E->ListaElementos.push_back(std::make_unique<Viga2>(1, a, b, Perfil.get(), &Acero));
        E->ListaElementos.push_back(std::make_unique<Viga2>(2, a, b, Perfil.get(), &Acero));
        E->DefineGDL();
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Viento"));
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(2, "Nieve"));
    }

    void TearDown() override
    {
        // Fails if a dialog opened without a scripted handler, or if a scripted handler never ran.
        // The first unexpected one is named, and the index is read only when the list is
        // non-empty.
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        ProgramaDePrueba::TearDown();
    }

    // Passes a CCmdUI so the document reports whether the command is enabled through
    // ui.Habilitado; the tests pass nullptr instead to run a command.
    bool Habilitado(int id)
    {
        CCmdUI ui(id);
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    }

    // The structure takes ownership of the new group. The returned pointer stays valid while the
    // group is in ListaGrupos.
    GrupoHipotesis* Grupo(std::vector<Hipotesis*> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->ListaHipotesis = std::move(casos);
        E->ListaGrupos.push_back(std::move(g));
        return E->ListaGrupos.back().get();
    }

    // Zero-based: H(0) is case 1 "Viento" and H(1) is case 2 "Nieve".
    Hipotesis* H(int i) const { return E->ListaHipotesis[static_cast<std::size_t>(i)].get(); }

    std::unique_ptr<PerfilEstruc> Perfil;
    Material Acero;
    // Each Registra queues a handler for one dialog id, and the handler runs when that dialog
    // opens.
    GuionDialogos Guion;
};

TEST_F(EnvolventesTensionesDocumento, EachCommandIsEnabledByItsCondition)
{
    // These three need both results and an active case. They are checked with neither, then with
    // results only, then with both.
    const int resultados[] = {ID_ENVOLVENTES, ID_TENSIONES_BARRA, ID_TENSIONES_BARRA_SELECCIONADA};
    for (int id : resultados)
        EXPECT_FALSE(Habilitado(id)) << id;
    Doc->CalculoEstatico = 1;
    for (int id : resultados)
        EXPECT_FALSE(Habilitado(id)) << id;   // no active case
    Doc->HipotesisActiva = H(1);
    for (int id : resultados)
        EXPECT_TRUE(Habilitado(id)) << id;

    // Combined stresses need a group rather than an active case; results are still on at this
    // point.
    EXPECT_FALSE(Habilitado(ID_TENSIONES_COMBINADAS));   // no group
    Grupo({H(0)});
    EXPECT_TRUE(Habilitado(ID_TENSIONES_COMBINADAS));
    Doc->CalculoEstatico = 0;
    EXPECT_FALSE(Habilitado(ID_TENSIONES_COMBINADAS));

    EXPECT_TRUE(Habilitado(ID_RIGIDEZ_FUERZAS));
    // Bar stiffness and forces stay enabled with CalculoEstatico at 0 and turn off only once no
    // element remains.
    E->ListaElementos.clear();
    EXPECT_FALSE(Habilitado(ID_RIGIDEZ_FUERZAS));
}

TEST_F(EnvolventesTensionesDocumento, StressesOpenOnTheSelectedBarAndActiveCase)
{
    Doc->ElementoSeleccionado = E->ListaElementos[1].get();
    Doc->HipotesisActiva = H(1);
    // Mode 0 comes from the general command and mode 1 from the selected-bar one. Both open on the
    // selected bar and the active case, but the bar combo is enabled only in mode 0.
    for (int modo : {0, 1}) {
        Guion.Registra(IDD_TENSIONES, [this, modo](DialogoGuion& d) {
            auto& t = d.Como<CDialogTensiones>();
            EXPECT_EQ(t.Estructura, E);
            EXPECT_EQ(t.Elemento, E->ListaElementos[1].get());
            EXPECT_EQ(t.Hipotesis, H(1));
            EXPECT_EQ(t.Modo, modo);
            EXPECT_EQ(d.Habilitado(IDC_TEN_BARRA), modo == 0);
            d.Cancela();
        });
        Doc->OnCmdMsg(modo == 0 ? ID_TENSIONES_BARRA : ID_TENSIONES_BARRA_SELECCIONADA, CN_COMMAND, nullptr);
    }
}

TEST_F(EnvolventesTensionesDocumento, TheBarSheetStartsOnTheFirstBarAndTheFirstCase)
{
    Doc->ElementoSeleccionado = E->ListaElementos[1].get();
    // Although bar 2 is selected, the sheet opens on the first bar and the first case, with its
    // two pages linked to each other. Accepting it leaves the document unmodified.
    Guion.RegistraHoja("Propiedades de las barras", [this](HojaGuion& h) {
        ASSERT_EQ(h.Hoja.GetPageCount(), 2);
        auto* rigidez = dynamic_cast<CPropertyPageRigidezElementos*>(h.Hoja.GetPage(0));
        auto* fuerzas = dynamic_cast<CPropertyPageFuerzasElementos*>(h.Hoja.GetPage(1));
        ASSERT_TRUE(rigidez && fuerzas);
        EXPECT_EQ(rigidez->Elemento, E->ListaElementos[0].get());
        EXPECT_EQ(fuerzas->Hipotesis, H(0));
        EXPECT_EQ(rigidez->OtraPagina, fuerzas);
        EXPECT_EQ(fuerzas->OtraPagina, rigidez);
        EXPECT_TRUE(h.Hoja.m_psh.dwFlags & PSH_NOAPPLYNOW);
        h.Acepta();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_RIGIDEZ_FUERZAS));
    EXPECT_FALSE(Doc->IsModified());
}

TEST_F(EnvolventesTensionesDocumento, OnlyAChangeOfTheEnvelopeCasesMarksTheDocumentModified)
{
    Doc->CalculoEstatico = 1;
    Doc->HipotesisActiva = H(0);
    // The envelope dialog opens with no bar in mode 0, and cancelling it changes nothing.
    Guion.Registra(IDD_ENVOLVENTE, [this](DialogoGuion& d) {
        auto& env = d.Como<CDialogEnvolvente>();
        EXPECT_EQ(env.Estructura, E);
        EXPECT_EQ(env.Elemento, nullptr);
        EXPECT_EQ(env.Modo, 0);
        d.Cancela();
    });
    Doc->OnCmdMsg(ID_ENVOLVENTES, CN_COMMAND, nullptr);
    EXPECT_FALSE(Doc->IsModified());

    // Opens the case list from the envelope dialog, clicks the check of row 1 (case 2) and accepts
    // the list. The outer cancel does not undo this: the document is marked modified.
    Guion.Registra(IDD_ENVOLVENTE, [](DialogoGuion& d) {
        d.Pulsa(IDC_ENV_HIPOTESIS);
        d.Cancela();
    });
    Guion.Registra(IDD_HIPOTESIS_EN_ENVOLVENTE, [](DialogoGuion& d) {
        d.PulsaFila(IDC_HEE_LISTA, 1, true);
        d.Acepta();
    });
    // Counted before the command to show that it pushes no undo state.
    const std::size_t estados = Doc->ListaEstados.size();
    Doc->OnCmdMsg(ID_ENVOLVENTES, CN_COMMAND, nullptr);
    EXPECT_TRUE(Doc->IsModified());
    EXPECT_EQ(H(1)->EnEvolvente, 0);
    EXPECT_EQ(Doc->ListaEstados.size(), estados);   // no undo step
    EXPECT_EQ(Doc->CalculoEstatico, 1);             // the results stand
}

TEST_F(EnvolventesTensionesDocumento, CombinedStressesNeedACombinationAndDeleteThemAfterwards)
{
    Doc->CalculoEstatico = 1;
    GrupoHipotesis* g = Grupo({H(0), H(1)});
    // With the only group inactive no combination can be made, so one message appears and no
    // dialog opens.
    g->Activo = 0;
    Doc->OnCmdMsg(ID_TENSIONES_COMBINADAS, CN_COMMAND, nullptr);
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto,
              "No existe ninguna combinación de hipótesis posible.\nPara poder obtener tensiones combinadas\n"
              "se debe definir al menos un grupo\nde hipótesis de carga activo.");

    g->Activo = 1;
    Guion.Registra(IDD_TENSIONES_COMBINADAS, [this](DialogoGuion& d) {
        auto& t = d.Como<CDialogTensionesCombinadas>();
        EXPECT_EQ(t.Estructura, E);
        EXPECT_EQ(t.Elemento, nullptr);
        EXPECT_EQ(t.Modo, 0);
        // One group of two cases yields two combinations while the dialog is open. They are
        // deleted once the command returns, and no further message is added.
        EXPECT_EQ(E->ListaCombinaciones.size(), 2u);
        EXPECT_EQ(t.ComboCombinacion.GetCount(), 2);
        d.Cancela();
    });
    Doc->OnCmdMsg(ID_TENSIONES_COMBINADAS, CN_COMMAND, nullptr);
    EXPECT_TRUE(E->ListaCombinaciones.empty());
    EXPECT_EQ(Mensajes.Mensajes.size(), 1u);
}

}  // namespace
