// The groups-of-load-cases command through the running program on the
// analysed portal example: greyed without load cases, Cancel changing
// nothing, OK replacing the model's groups by the dialog's with one undo
// step and the results kept, and undo bringing the old groups back.
#include "tests/frazol/ProgramaDePrueba.h"

#include "comun/app/EstadoDocumento.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"

#include <cstdlib>

namespace {

// The example's cases are "Peso propio y sobrecarga" and "Viento"; a group
// "Permanentes" holds the first.
class Grupos : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        // When the base SetUp has failed, Doc may not be usable, so the setup stops here instead
        // of dereferencing it.
        if (HasFatalFailure())
            return;
        const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
        // The FRAZOL_EXAMPLES environment variable overrides where the examples are read from;
        // otherwise the examples folder of the source tree is used.
        const std::string carpeta = ejemplos ? std::string(ejemplos) : std::string(FRAZOL_FUENTES) + "/examples";
        ASSERT_TRUE(Doc->OnOpenDocument(carpeta + "/portico.xml"));
        // The example is analysed before the group is added, so the OK test can check that
        // CalculoEstatico is still 1 after the groups change.
        Doc->OnCalcularEstatico();
        ASSERT_EQ(Doc->CalculoEstatico, 1);
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = "Permanentes";
        g->ListaHipotesis.push_back(H(0));
        M().ListaGrupos.push_back(std::move(g));
        // The clean state lets Cancel be checked as leaving the document unmodified and OK as
        // marking it modified.
        Doc->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        // Only the first unexpected dialog message is printed. Pendientes holds registered scripts
        // whose dialog never opened.
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        ProgramaDePrueba::TearDown();
    }

    Estructura& M() const { return *Doc->Estructura; }
    Hipotesis* H(int i) const { return M().ListaHipotesis[i].get(); }
    // With a null CCmdUI the command runs. Habilitado passes a CCmdUI instead and reads back only
    // its enabled state.
    void Comando() { ASSERT_TRUE(Doc->OnCmdMsg(ID_CREAR_GRUPOS_HIPOTESIS, CN_COMMAND, nullptr)); }
    bool Habilitado()
    {
        CCmdUI ui(ID_CREAR_GRUPOS_HIPOTESIS);
        Doc->OnCmdMsg(ID_CREAR_GRUPOS_HIPOTESIS, CN_COMMAND, &ui);
        return ui.Habilitado;
    }
    // In the dialog: the old group deleted, and a new inactive group "Viento"
    // with factors 1.5 and 0 holding the wind case.
    void Rehace(DialogoGuion& g)
    {
        // This queues the answer for the message box that the delete button is expected to show.
        Mensajes.Responde(IDYES);
        // Tree items read as the name, "(No activo)" when inactive, then the unfavourable and
        // favourable factors to two decimals.
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Permanentes - Desfavorable: 1.00 Favorable: 1.00");
        g.Pulsa(IDC_GRUPOS_BORRAR);
        // Each sub-dialog's script is registered before the button that opens it is pressed.
        Guion.Registra(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, [](DialogoGuion& s) {
            s.Escribe(IDC_GRUPO_NOMBRE, "Viento");
            s.Escribe(IDC_GRUPO_COEF_DESFAVORABLE, "1.5");
            // The favourable factor is never typed, yet the tree and the model are expected to
            // show 0.
            s.Marca(IDC_GRUPO_ACTIVO, false);
            s.Acepta();
        });
        g.Pulsa(IDC_GRUPOS_CREAR);
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Viento (No activo) - Desfavorable: 1.50 Favorable: 0.00");
        Guion.Registra(IDD_ANADIR_HIPOTESIS_EN_GRUPO, [](DialogoGuion& s) {
            s.EligeTexto(IDC_GRUPO_HIPOTESIS, "Viento");
            s.Acepta();
        });
        g.Pulsa(IDC_GRUPOS_ANADIR_HIPOTESIS);
    }

    GuionDialogos Guion;
};

}  // namespace

TEST_F(Grupos, GreyedWithoutLoadCases)
{
    EXPECT_TRUE(Habilitado());
    // The groups and the active case are cleared along with the cases so that nothing is left
    // pointing at destroyed cases.
    M().ListaGrupos.clear();
    M().ListaHipotesis.clear();
    Doc->HipotesisActiva = nullptr;
    EXPECT_FALSE(Habilitado());
}

TEST_F(Grupos, CancelLeavesTheModelsGroups)
{
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        Rehace(g);
        g.Cancela();
    });
    Comando();
    ASSERT_EQ(M().ListaGrupos.size(), 1u);
    EXPECT_EQ(M().ListaGrupos[0]->Nombre, "Permanentes");
    EXPECT_EQ(M().ListaGrupos[0]->ListaHipotesis, std::vector<Hipotesis*>{H(0)});
    // Cancel must record no undo state.
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());
}

TEST_F(Grupos, OkReplacesTheGroupsKeepsTheResultsAndUndoes)
{
    // The case pointer is taken before the command, so the check below shows that the group holds
    // the same case object and not a copy.
    Hipotesis* viento = H(1);
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        Rehace(g);
        g.Acepta();
    });
    Comando();
    ASSERT_EQ(M().ListaGrupos.size(), 1u);
    const GrupoHipotesis& g = *M().ListaGrupos[0];
    EXPECT_EQ(g.Nombre, "Viento");
    EXPECT_EQ(g.GamaDesfResist, 1.5);
    EXPECT_EQ(g.GamaFavoResist, 0.0);
    EXPECT_EQ(g.Activo, 0);
    EXPECT_EQ(g.ListaHipotesis, std::vector<Hipotesis*>{viento});
    ASSERT_EQ(Doc->ListaEstados.size(), 1u);
    EXPECT_EQ(Doc->ListaEstados.front()->Accion, "Crear grupos de hipotesis");
    EXPECT_TRUE(Doc->IsModified());
    // Replacing groups keeps the analysis results and both load cases.
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_EQ(M().ListaHipotesis.size(), 2u);

    // A single undo brings back the old group, still pointing at the original first case.
    Doc->OnDeshacer();
    ASSERT_EQ(M().ListaGrupos.size(), 1u);
    EXPECT_EQ(M().ListaGrupos[0]->Nombre, "Permanentes");
    EXPECT_EQ(M().ListaGrupos[0]->ListaHipotesis, std::vector<Hipotesis*>{H(0)});
}
