// The deletion commands of the plane-frame document through the running
// program: the question and its No, the guards against deleting what is
// still referenced (greyed and refused, with no undo step), the selection
// cleared, the panes rebuilt, the undo text, and undo bringing the object back.
#include "tests/frazol/ProgramaDePrueba.h"

#include "comun/app/EstadoDocumento.h"

#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/DeforImp.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"

#include <functional>

namespace {

// 1 (0,0) -bar 1- 2 (300,0) -bar 2- 3 (600,0); 4 (900,0) joined to nothing;
// a support at 1; case "Peso" with a load on bar 2 and a force at 3, case
// "Viento" empty.
class Borrado : public ProgramaDePrueba {
protected:
    // Builds the model in the order the later checks rely on. First come the nodes and bars, then
    // the support, the two cases, and the load and force of "Peso". After that the degrees of
    // freedom, the counters and the panes are refreshed. The flags are set last: the modified flag
    // is cleared so that IsModified only reports what a command did, and CalculoEstatico is set to
    // 1 so that each deletion can be seen resetting it to 0.
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        // Node i sits at x = 300·(i−1), so node 4 lands at 900, which is the "X=900.00" the node
        // dialog shows.
        for (int i = 1; i <= 4; ++i)
            N(i, 300.0 * (i - 1), 0.0);
        // Bar i joins nodes i and i+1, so node 4 ends no bar and is the only node the menu can
        // offer.
        for (int i = 1; i <= 2; ++i)
            E->ListaElementos.push_back(std::make_unique<Viga2>(i, Nd(i), Nd(i + 1), E->PerfilDefecto,
                                                                E->MaterialDefecto));
        auto l = std::make_unique<Ligadura>();
        l->Nudo = Nd(1);
        l->Tipo[DX] = l->Tipo[DY] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
        for (auto [id, nombre] : {std::pair{1, "Peso"}, {2, "Viento"}})
            E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(id, nombre));
        auto c = std::make_unique<Carga>();
        // ListaElementos[1] is bar 2. This load keeps bar 2 in use until the load itself is
        // deleted.
        c->Elemento = E->ListaElementos[1].get();
        c->Tipo = 2;
        c->Dir = 1;
        c->Param[0] = -5.0;
        E->ListaHipotesis[0]->ListaCargas.push_back(std::move(c));
        auto f = std::make_unique<FuerzaNodal>();
        // This force keeps node 3 in use in case "Peso", on top of bar 2.
        f->Nudo = Nd(3);
        f->Valor[1] = -100.0;
        E->ListaHipotesis[0]->ListaFuerzasNodales.push_back(std::move(f));
        E->DefineGDL();
        // "Peso" is the active case, so the case dialogs open on it.
        Doc->HipotesisActiva = E->ListaHipotesis[0].get();
        Doc->ActualizaContadores();
        Marco->ActualizaPaneles(Doc, false);
        // Cleared after the panes are rebuilt, so the modified flag only reflects later commands.
        Doc->SetModifiedFlag(false);
        Doc->CalculoEstatico = 1;
    }

    Estructura& M() const { return *Doc->Estructura; }
    // The tests rely on this giving nullptr once the node is gone.
    Nudo* Nd(int id) const { return Doc->Estructura->BuscaNudo(id); }
    Hipotesis* H(int i) const { return M().ListaHipotesis[i].get(); }
    // The ASSERT only returns from this helper, not from the calling test. It fails when OnCmdMsg
    // reports the command as not handled.
    void Comando(int id) { ASSERT_TRUE(Doc->OnCmdMsg(id, CN_COMMAND, nullptr)); }
    // Passing a CCmdUI makes OnCmdMsg run the update handler instead of the command. The result is
    // whether that handler left the command enabled.
    bool Habilitado(int id)
    {
        CCmdUI ui(id);
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    }
    // The front of ListaEstados is the newest step: after a material and then a profile are
    // deleted, [0] is the profile. With no steps this gives an empty string.
    std::string UltimoDeshacer() const
    {
        return Doc->ListaEstados.empty() ? std::string() : Doc->ListaEstados.front()->Accion;
    }
    // The selection pointing at everything, to be cleared by a deletion.
    void SeleccionaTodo()
    {
        Doc->NudoSeleccionado = Nd(4);
        Doc->ElementoSeleccionado = M().ListaElementos[0].get();
        Doc->LigaduraSeleccionada = M().ListaLigaduras[0].get();
        Doc->HipotesisCargaSeleccionada = H(0);
        Doc->CargaSeleccionada = H(0)->ListaCargas[0].get();
    }
    // Also checks the force and imposed-displacement selections, which SeleccionaTodo leaves
    // untouched.
    void SeleccionVacia() const
    {
        EXPECT_EQ(Doc->NudoSeleccionado, nullptr);
        EXPECT_EQ(Doc->ElementoSeleccionado, nullptr);
        EXPECT_EQ(Doc->LigaduraSeleccionada, nullptr);
        EXPECT_EQ(Doc->HipotesisCargaSeleccionada, nullptr);
        EXPECT_EQ(Doc->CargaSeleccionada, nullptr);
        EXPECT_EQ(Doc->FuerzaNodalSeleccionada, nullptr);
        EXPECT_EQ(Doc->DeforImpSeleccionada, nullptr);
    }

    // Each Registra scripts one opening of a dialog, so a dialog that opens twice is registered
    // twice.
    GuionDialogos Guion;
};

}  // namespace

TEST_F(Borrado, MenuNodeNoThenYesThenUndo)
{
    // Node 4 is the only free node, and the dialog shows it preselected with its coordinates.
    auto elige = [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BORRAR_NUDO), "4 - X=900.00 Y= 0.00");
        g.Acepta();
    };
    Guion.Registra(IDD_BORRAR_NUDO, elige);
    Mensajes.Responde(IDNO);
    Comando(ID_BORRAR_NUDO);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar el nudo 4 ?"});
    EXPECT_NE(Nd(4), nullptr);
    // Answering No leaves no undo step and the document unmodified.
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());

    // Everything is selected first, so the Yes run can be checked for clearing the selection.
    SeleccionaTodo();
    Guion.Registra(IDD_BORRAR_NUDO, elige);
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_NUDO);
    EXPECT_EQ(Nd(4), nullptr);
    EXPECT_EQ(M().ListaNudos.size(), 3u);
    EXPECT_EQ(UltimoDeshacer(), "borrar nudo 4");
    EXPECT_TRUE(Doc->IsModified());
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    // The node pane is rebuilt from the three remaining nodes.
    EXPECT_EQ(Marco->PaneNudos.Arbol.GetCount(), 3u);
    SeleccionVacia();

    // Undo brings the node back with its coordinate, not just an empty slot.
    Doc->OnDeshacer();
    ASSERT_NE(Nd(4), nullptr);
    EXPECT_EQ(Nd(4)->X, 900.0);
}

TEST_F(Borrado, MenuElementAndSupportOfferOnlyWhatIsFree)
{
    // Bar 2 carries a load: only bar 1 is offered.
    Guion.Registra(IDD_BORRAR_ELEMENTO, [&](DialogoGuion& g) { g.Acepta(); });
    // Read before the command, while ListaElementos[0] is still bar 1.
    const std::string descripcion = M().ListaElementos[0]->GetDescripcion();
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_ELEMENTO);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar el elemento:\n" + descripcion});
    // Bar 2 remains, which shows the dialog offered only bar 1, the unloaded one.
    ASSERT_EQ(M().ListaElementos.size(), 1u);
    EXPECT_EQ(M().ListaElementos[0]->ID, 2);
    EXPECT_EQ(UltimoDeshacer(), "borrar elemento 1");
    EXPECT_EQ(Marco->PaneElementos.Arbol.GetCount(), 1u);

    Mensajes.Limpia();
    // The true form of the text is the one the menu question uses. The context question uses the
    // false form.
    const std::string texto = M().ListaLigaduras[0]->GetTexto(true);
    Guion.Registra(IDD_BORRAR_LIGADURA, [&](DialogoGuion& g) { g.Acepta(); });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_LIGADURA);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar la ligadura\n" + texto});
    EXPECT_TRUE(M().ListaLigaduras.empty());
    EXPECT_EQ(UltimoDeshacer(), "borrar ligadura en nudo 1");
    // With no supports left, the menu deletion is greyed.
    EXPECT_FALSE(Habilitado(ID_BORRAR_LIGADURA));

    // One undo reverses only the newest step, the support. Bar 1's deletion is older, so the
    // element count stays at 1.
    Doc->OnDeshacer();
    EXPECT_EQ(M().ListaLigaduras.size(), 1u);
    EXPECT_EQ(M().ListaElementos.size(), 1u);
}

TEST_F(Borrado, ContextDeletionsNeedASelectedObjectThatNothingUses)
{
    struct Caso {
        int Id;
        std::function<void()> Selecciona;
        std::string Pregunta;
        std::string Rechazo;     // empty: deleted
    };
    // Nothing selected: every context deletion of an object is greyed.
    for (int id : {ID_BORRAR_NUDO_SELECCIONADO, ID_BORRAR_ELEMENTO_SELECCIONADO, ID_BORRAR_LIGADURA_SELECCIONADA})
        EXPECT_FALSE(Habilitado(id)) << id;
    // Taken before the support is deleted, to build the expected question.
    const std::string apoyo = M().ListaLigaduras[0]->GetTexto(false);
    // The refused cases come first, while node 3 and bar 2 are still used. Then node 4, bar 1 and
    // the support are deleted in turn.
    const Caso casos[] = {
        {ID_BORRAR_NUDO_SELECCIONADO, [&] { Doc->NudoSeleccionado = Nd(3); }, "Desea borrar el nudo 3 ?",
         "Intento de borrar un nudo usado"},
        {ID_BORRAR_ELEMENTO_SELECCIONADO, [&] { Doc->ElementoSeleccionado = M().ListaElementos[1].get(); },
         "Desea borrar la barra 2 ?", "Intento de borrar un elemento usado"},
        {ID_BORRAR_NUDO_SELECCIONADO, [&] { Doc->NudoSeleccionado = Nd(4); }, "Desea borrar el nudo 4 ?", ""},
        {ID_BORRAR_ELEMENTO_SELECCIONADO, [&] { Doc->ElementoSeleccionado = M().ListaElementos[0].get(); },
         "Desea borrar la barra 1 ?", ""},
        {ID_BORRAR_LIGADURA_SELECCIONADA, [&] { Doc->LigaduraSeleccionada = M().ListaLigaduras[0].get(); },
         "Desea borrar la ligadura ?\n" + apoyo, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Pregunta);
        Mensajes.Limpia();
        c.Selecciona();
        // A used object greys the command, yet the command below is still run to see the handler's
        // own check.
        EXPECT_EQ(Habilitado(c.Id), c.Rechazo.empty());
        const size_t pasos = Doc->ListaEstados.size();
        // No: nothing happens.
        Mensajes.Responde(IDNO);
        // No is answered first: the question appears, and the undo list must not grow.
        Comando(c.Id);
        EXPECT_EQ(Doc->ListaEstados.size(), pasos);
        Mensajes.Responde(IDYES);
        Comando(c.Id);
        if (c.Rechazo.empty()) {
            // Two questions, one for each answer.
            EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{c.Pregunta, c.Pregunta}));
            EXPECT_EQ(Doc->ListaEstados.size(), pasos + 1);
            SeleccionVacia();
        } else {
            // The handler checks again, and refuses before any undo step.
            EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{c.Pregunta, c.Pregunta, c.Rechazo}));
            EXPECT_EQ(Doc->ListaEstados.size(), pasos);
            // A refusal keeps the selection. It is cleared by hand so each case starts with only
            // its own object selected.
            Doc->NudoSeleccionado = nullptr;
            Doc->ElementoSeleccionado = nullptr;
        }
    }
    // Node 4, bar 1 and the support are gone: three nodes, one bar, no supports. The panes show
    // the same counts.
    EXPECT_EQ(M().ListaNudos.size(), 3u);
    EXPECT_EQ(M().ListaElementos.size(), 1u);
    EXPECT_TRUE(M().ListaLigaduras.empty());
    EXPECT_EQ(Marco->PaneNudos.Arbol.GetCount(), 3u);
    EXPECT_EQ(Marco->PaneElementos.Arbol.GetCount(), 1u);
    EXPECT_EQ(Marco->PaneLigaduras.Arbol.GetCount(), 0u);
    // The newest step is the support, the last successful case.
    EXPECT_EQ(UltimoDeshacer(), "borrar ligadura en nudo 1");
}

TEST_F(Borrado, LoadCasesLeaveEveryGroupAndTheFirstCaseBecomesActive)
{
    for (const char* nombre : {"G1", "G2"}) {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        // Both groups hold both cases, with "Viento" first, so the deletion must remove it from
        // the head of each group.
        g->ListaHipotesis = {H(1), H(0)};
        M().ListaGrupos.push_back(std::move(g));
    }
    // The active case is preselected; "Viento" is chosen instead.
    Guion.Registra(IDD_BORRAR_HIPO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BORRAR_HIPOTESIS), "Peso");
        g.EligeTexto(IDC_BORRAR_HIPOTESIS, "Viento");
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_HIPOTESIS);
    // The question names the case picked in the dialog, not the preselected one.
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar la hipótesis de carga\nViento"});
    ASSERT_EQ(M().ListaHipotesis.size(), 1u);
    for (const auto& g : M().ListaGrupos)
        EXPECT_EQ(g->ListaHipotesis, std::vector<Hipotesis*>{H(0)});
    // After the deletion H(0) is "Peso", which stays active.
    EXPECT_EQ(Doc->HipotesisActiva, H(0));
    EXPECT_EQ(UltimoDeshacer(), "borrar hipótesis Viento");
    // The toolbar case list is rebuilt with its one remaining entry selected.
    CMFCToolBarComboBoxButton* combo = CMainFrame::GetComboBoxListaHipotesis();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 1);
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_EQ(Doc->CalculoEstatico, 0);

    // The last case: no active case, and the command greyed.
    SeleccionaTodo();
    // Only "Peso" is left, so accepting the dialog unchanged picks it.
    Guion.Registra(IDD_BORRAR_HIPO, [&](DialogoGuion& g) { g.Acepta(); });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_HIPOTESIS);
    EXPECT_TRUE(M().ListaHipotesis.empty());
    EXPECT_EQ(Doc->HipotesisActiva, nullptr);
    SeleccionVacia();
    // With no case left, deleting a case or any kind of load is greyed.
    for (int id : {ID_BORRAR_HIPOTESIS, ID_BORRAR_FUERZA_NODAL, ID_BORRAR_CARGA_BARRA, ID_BORRAR_DEFORMACION})
        EXPECT_FALSE(Habilitado(id)) << id;

    // Undo restores the case together with its bar load.
    Doc->OnDeshacer();
    ASSERT_EQ(M().ListaHipotesis.size(), 1u);
    EXPECT_EQ(M().ListaHipotesis[0]->Nombre, "Peso");
    EXPECT_EQ(M().ListaHipotesis[0]->ListaCargas.size(), 1u);
}

TEST_F(Borrado, LoadsFromTheMenuAndFromTheContextMenu)
{
    // Both descriptions are read before deletion, for the expected questions.
    const std::string carga = H(0)->ListaCargas[0]->GetDescripcion();
    const std::string fuerza = H(0)->ListaFuerzasNodales[0]->GetDescripcion(1);
    Guion.Registra(IDD_BORRAR_CARGA, [&](DialogoGuion& g) {
        // The load dialog opens on the active case.
        EXPECT_EQ(g.Lee(IDC_BORRAR_HIPO_CARGA), "Peso");
        g.Acepta();
    });
    Mensajes.Responde(IDNO);
    Comando(ID_BORRAR_CARGA_BARRA);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar la carga:\n" + carga + "\nde la hipótesis: Peso"});
    EXPECT_EQ(H(0)->ListaCargas.size(), 1u);
    EXPECT_TRUE(Doc->ListaEstados.empty());

    // The context menu: the selected force of the selected case.
    Mensajes.Limpia();
    // The context deletion needs both the case and the force selected. It takes the force from
    // that case.
    Doc->HipotesisCargaSeleccionada = H(0);
    Doc->FuerzaNodalSeleccionada = H(0)->ListaFuerzasNodales[0].get();
    ASSERT_TRUE(Habilitado(ID_BORRAR_CARGA_SELECCIONADA));
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_CARGA_SELECCIONADA);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar la fuerza:\n" + fuerza + "\nde la hipótesis: Peso"});
    EXPECT_TRUE(H(0)->ListaFuerzasNodales.empty());
    EXPECT_EQ(UltimoDeshacer(), "borrar fuerza en nudo 3");
    SeleccionVacia();
    // Nothing selected: the command does nothing.
    Comando(ID_BORRAR_CARGA_SELECCIONADA);
    EXPECT_EQ(Doc->ListaEstados.size(), 1u);

    // The load gone, bar 2 and node 3 can go.
    Guion.Registra(IDD_BORRAR_CARGA, [&](DialogoGuion& g) { g.Acepta(); });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_CARGA_BARRA);
    EXPECT_TRUE(H(0)->ListaCargas.empty());
    EXPECT_EQ(UltimoDeshacer(), "borrar carga en barra 2");
    // Freed of its load, bar 2 can now be deleted from the context menu.
    Doc->ElementoSeleccionado = M().ListaElementos[1].get();
    EXPECT_TRUE(Habilitado(ID_BORRAR_ELEMENTO_SELECCIONADO));

    // Two undos: the bar load first, then the force.
    Doc->OnDeshacer();
    Doc->OnDeshacer();
    EXPECT_EQ(H(0)->ListaCargas.size(), 1u);
    EXPECT_EQ(H(0)->ListaFuerzasNodales.size(), 1u);
}

TEST_F(Borrado, OwnMaterialAndProfileAreDestroyedAndTheDefaultsFallBackToTheLibrary)
{
    // Greyed while the model has no material or profile of its own.
    EXPECT_FALSE(Habilitado(ID_BORRAR_MATERIAL));
    EXPECT_FALSE(Habilitado(ID_BORRAR_PERFIL));
    auto m = std::make_unique<Material>();
    m->Nombre = "Propio";
    m->LimiteElastico = 2600.0;
    // The own material becomes the default, so deleting it forces a fallback.
    M().MaterialDefecto = m.get();
    M().ListaMateriales.push_back(std::move(m));
    M().FamiliaEspecial = std::make_unique<FamiliaPerfilEstruc>("Especial");
    M().FamiliaEspecial->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>("Tubo", 10.0, 1.0, 2.0, 3.0, 0.0, 0.0));
    M().PerfilDefecto = M().FamiliaEspecial->ListaPerfiles[0].get();
    M().FamiliaPerfilDefecto = M().FamiliaEspecial.get();
    ASSERT_TRUE(Habilitado(ID_BORRAR_MATERIAL));
    ASSERT_TRUE(Habilitado(ID_BORRAR_PERFIL));
    // In the bar mode the status bar names the default profile.
    ASSERT_TRUE(V->OnCmdMsg(ID_MODO_BARRA_EMPOTRADA, CN_COMMAND, nullptr));
    EXPECT_EQ(Marco->StatusBar.GetPaneText(3), "Tubo");

    Guion.Registra(IDD_BORRAR_MATERIAL, [&](DialogoGuion& g) { g.Acepta(); });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_MATERIAL);
    Guion.Registra(IDD_BORRAR_PERFIL_ESPECIAL, [&](DialogoGuion& g) { g.Acepta(); });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_PERFIL);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{"Desea borrar el material Propio ?",
                                                           "Desea borrar el perfil Tubo ?"}));
    EXPECT_TRUE(M().ListaMateriales.empty());
    // The default material falls back to the first one of the library.
    EXPECT_EQ(M().MaterialDefecto, M().Biblioteca->ListaMateriales.front().get());
    EXPECT_TRUE(M().FamiliaEspecial->ListaPerfiles.empty());
    // The default family falls back to the library's first family, and the default profile to that
    // family's first profile.
    const FamiliaPerfilEstruc* primera = M().Biblioteca->ListaFamilias.front().get();
    EXPECT_EQ(M().FamiliaPerfilDefecto, primera);
    EXPECT_EQ(M().PerfilDefecto, primera->ListaPerfiles.front().get());
    EXPECT_EQ(Marco->StatusBar.GetPaneText(3), M().PerfilDefecto->Nombre);
    // Newest first: the profile at [0], the material at [1].
    ASSERT_EQ(Doc->ListaEstados.size(), 2u);
    EXPECT_EQ(Doc->ListaEstados[1]->Accion, "borrar material Propio");
    EXPECT_EQ(Doc->ListaEstados[0]->Accion, "borrar perfil Tubo");
    EXPECT_TRUE(Doc->IsModified());

    // Two undos bring back both the material and the profile.
    Doc->OnDeshacer();
    Doc->OnDeshacer();
    ASSERT_EQ(M().ListaMateriales.size(), 1u);
    EXPECT_EQ(M().ListaMateriales[0]->Nombre, "Propio");
    EXPECT_EQ(M().FamiliaEspecial->ListaPerfiles.size(), 1u);
}

TEST_F(Borrado, AnImposedDisplacementKeepsItsSupportUntilItIsDeleted)
{
    Ligadura* apoyo = M().ListaLigaduras[0].get();
    auto d = std::make_unique<DeforImp>();
    d->Ligadura = apoyo;
    d->GDL = DX;
    d->Valor = 0.01;
    // Read before ownership moves into the case.
    const std::string texto = d->GetTexto();
    // Stored in "Viento", while the active case is "Peso".
    H(1)->ListaDeforImp.push_back(std::move(d));

    Doc->LigaduraSeleccionada = apoyo;
    // The displacement uses the support, so the context deletion is greyed. Even with Yes the
    // handler refuses, and no undo step is added.
    EXPECT_FALSE(Habilitado(ID_BORRAR_LIGADURA_SELECCIONADA));
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_LIGADURA_SELECCIONADA);
    EXPECT_EQ(Mensajes.Textos().back(), "Intento de borrar una ligadura usada");
    EXPECT_EQ(M().ListaLigaduras.size(), 1u);
    EXPECT_TRUE(Doc->ListaEstados.empty());

    // The dialog starts on the active case, which has none; the user turns to "Viento".
    Mensajes.Limpia();
    // The dialog starts on "Peso", which holds no displacement, and the user turns to "Viento".
    Guion.Registra(IDD_BORRAR_DEFOR, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BORRAR_HIPO_CARGA), "Peso");
        g.EligeTexto(IDC_BORRAR_HIPO_CARGA, "Viento");
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_DEFORMACION);
    EXPECT_EQ(Mensajes.Textos(),
              std::vector<std::string>{"Desea borrar la deformación:\n" + texto + "\nde la hipótesis: Viento"});
    EXPECT_TRUE(H(1)->ListaDeforImp.empty());
    // The undo text names node 1, the node of the support the displacement was on.
    EXPECT_EQ(UltimoDeshacer(), "borrar deformación en nudo 1");
    SeleccionVacia();
    // Once the displacement is gone, the support is free to delete.
    Doc->LigaduraSeleccionada = apoyo;
    EXPECT_TRUE(Habilitado(ID_BORRAR_LIGADURA_SELECCIONADA));
}

TEST_F(Borrado, ASpringIsAskedForAsASpring)
{
    auto resorte = std::make_unique<ResorteGZ>();
    resorte->ID = 3;
    resorte->N1 = Nd(4);
    resorte->Rigidez = 100.0;
    // emplace_back returns a reference to the new unique_ptr, so the spring is selected as it is
    // added.
    Doc->ElementoSeleccionado = M().ListaElementos.emplace_back(std::move(resorte)).get();
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_ELEMENTO_SELECCIONADO);
    // The question calls it a spring, while the undo text below still says "elemento".
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar el resorte 3 ?"});
    EXPECT_EQ(M().ListaElementos.size(), 2u);
    EXPECT_EQ(UltimoDeshacer(), "borrar elemento 3");
}
