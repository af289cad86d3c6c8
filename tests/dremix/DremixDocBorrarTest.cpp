// dremix's deletions through its running document and its menu numbers: the
// space forms of the delete dialogs (list boxes, space texts and order, the
// silent OK of the load dialogs), the questions in the program's own words,
// the refusal of a loaded bar, the undo texts and the selection cleared.
#include "comun/app/EstadoDocumento.h"
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/CmdTarget.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogBorrar.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Node 1 (0,0,0) -beam 1- node 2 (0,0,3) -bar 2- node 3 (4,0,3); springs 3
// (REGX), 4 (REGY), 5 (REGZ) at node 2; node 7 (1, 2.5, -3) joined to
// nothing. Supports at nodes 3, 1 and 2, in that order. Case "Peso": a load
// on bar 2, forces at nodes 3 and 2, an imposed displacement on the support
// at node 2; case "Viento" empty. Own materials "Zinc" and "Acero", unused.
class BorradoDremix : public testing::Test {
protected:
    void SetUp() override
    {
        // Points user-scope INI settings at the temporary directory, so whatever the program saves
        // during a test lands there and is removed with the fixture.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        // Kept so that TearDown can put back the working directory, whatever the program did to it
        // while running.
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        // An ASSERT in SetUp ends the test here, before any later line uses Marco or Doc.
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        Estructura& m = M();

        // Node 7 is joined to no element, and that is why it is the only node the delete-node
        // dialog offers.
        for (auto [id, x, y, z] : {std::tuple{1, 0.0, 0.0, 0.0}, {2, 0.0, 0.0, 3.0}, {3, 4.0, 0.0, 3.0},
                                   {7, 1.0, 2.5, -3.0}})
            m.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y, z));
        m.ListaElementos.push_back(std::make_unique<Viga3>(1, Nd(1), Nd(2), m.PerfilDefecto, m.MaterialDefecto));
        m.ListaElementos.push_back(std::make_unique<Barra3>(2, Nd(2), Nd(3), m.PerfilDefecto, m.MaterialDefecto));
        // Three one-node rotational springs at node 2, one per axis, given ids 3, 4 and 5 in that
        // order by the loop below.
        std::unique_ptr<Elemento> resortes[3] = {std::make_unique<ResorteGX>(), std::make_unique<ResorteGY>(),
                                                 std::make_unique<ResorteGZ>()};
        for (int i = 0; i < 3; ++i) {
            resortes[i]->ID = 3 + i;
            resortes[i]->N1 = Nd(2);
            resortes[i]->Rigidez = 1000.0;
            // The spring about X numbers a rotation 1 at node 2, and the nodal force below uses
            // that number through Orden[GX] = 1.
            resortes[i]->OrdenGDL1[1] = 1;
            m.ListaElementos.push_back(std::move(resortes[i]));
        }

        // The supports are pushed in the order 3, 1, 2. So ListaLigaduras[0] is node 3's, [1] is
        // node 1's and [2] is node 2's. The node 1 support fixes DX, DY and DZ; the other two fix
        // one direction each.
        for (auto [nudo, d] : {std::pair{3, DZ}, {1, DX}, {2, DX}}) {
            auto l = std::make_unique<Ligadura>();
            l->Nudo = Nd(nudo);
            l->Tipo[d] = Fijo;
            if (nudo == 1)
                l->Tipo[DY] = l->Tipo[DZ] = Fijo;
            m.ListaLigaduras.push_back(std::move(l));
        }

        // H(0) is "Peso", which holds every load, and H(1) is "Viento", which stays empty.
        for (auto [id, nombre] : {std::pair{1, "Peso"}, {2, "Viento"}})
            m.ListaHipotesis.push_back(std::make_unique<Hipotesis>(id, nombre));
        // This load on bar 2 is what makes the later attempt to delete bar 2 fail.
        auto c = std::make_unique<Carga>();
        c->Elemento = El(2);
        c->Tipo = 2;
        c->Dir = 2;
        c->Param[0] = -5.0;
        H(0)->ListaCargas.push_back(std::move(c));
        auto f3 = std::make_unique<FuerzaNodal>();
        f3->Nudo = Nd(3);
        f3->Valor[DX] = 2.0;
        H(0)->ListaFuerzasNodales.push_back(std::move(f3));
        auto f2 = std::make_unique<FuerzaNodal>();
        f2->Nudo = Nd(2);
        f2->Valor[DZ] = -10.0;
        f2->Valor[GX] = 5.0;
        // This order shows in the force's text as "GiroX: 1".
        f2->Orden[GX] = 1;
        H(0)->ListaFuerzasNodales.push_back(std::move(f2));
        auto d = std::make_unique<DeforImp>();
        // Index 2 is the support at node 2, the third one pushed in the loop above. The
        // displacement's texts therefore name node 2, and that support drops out of the
        // delete-support list.
        d->Ligadura = m.ListaLigaduras[2].get();
        d->GDL = DX;
        d->Valor = 0.01;
        H(0)->ListaDeforImp.push_back(std::move(d));

        // Neither material is given to an element, so both appear in the unused list of the
        // delete-material dialog, in the order pushed here.
        for (auto [nombre, e, g, limite] :
             {std::tuple{"Zinc", 1.0e6, 4.0e5, 1500.0}, {"Acero", 2.1e6, 8.1e5, 2600.0}}) {
            auto mat = std::make_unique<Material>();
            mat->Nombre = nombre;
            mat->E = e;
            mat->G = g;
            mat->LimiteElastico = limite;
            m.ListaMateriales.push_back(std::move(mat));
        }

        // Degrees of freedom are numbered once every element and support exists. Then counters and
        // panes are refreshed as if the model had just been opened.
        m.DefineGDL();
        Doc->HipotesisActiva = H(0);
        Doc->ActualizaContadores();
        Marco->ActualizaPaneles(Doc, false);
        // Cleared last, after the pane refresh, so that a test can read IsModified as the effect
        // of its own commands only.
        Doc->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        // Inesperados holds the dialogs that opened with no script registered for them.
        EXPECT_TRUE(Guion.Inesperados.empty());
        // The active case is cleared before the program shuts down and the model goes away.
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        // Checked after ExitInstance, so that any unexpected message raised during shutdown also
        // fails the test.
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    Estructura& M() const { return *Doc->Estructura; }
    Nudo* Nd(int id) const { return M().BuscaNudo(id); }
    Elemento* El(int id) const { return M().BuscaElemento(id); }
    Hipotesis* H(int i) const { return M().ListaHipotesis[i].get(); }
    // Without a CCmdUI the id runs as a command. The ASSERT fails the test if no handler accepts
    // it.
    void Comando(int id) { ASSERT_TRUE(Doc->OnCmdMsg(id, CN_COMMAND, nullptr)); }
    bool Habilitado(int id)
    {
        CCmdUI ui(id);
        // Passing a CCmdUI asks the command's update handler whether it is enabled, and the
        // command itself does not run.
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    }
    std::string UltimoDeshacer() const
    {
        // front() is the most recent undo step, so this is the text of the latest action. It is
        // empty when nothing has been recorded.
        return Doc->ListaEstados.empty() ? std::string() : Doc->ListaEstados.front()->Accion;
    }
    // Fills every selection slot, not just the one about to be deleted, so that SeleccionVacia can
    // show a deletion clears all of them.
    void SeleccionaTodo(Elemento* elemento)
    {
        Doc->NudoSeleccionado = Nd(7);
        Doc->ElementoSeleccionado = elemento;
        Doc->LigaduraSeleccionada = M().ListaLigaduras[0].get();
        Doc->HipotesisCargaSeleccionada = H(0);
        Doc->CargaSeleccionada = H(0)->ListaCargas[0].get();
        Doc->FuerzaNodalSeleccionada = H(0)->ListaFuerzasNodales[0].get();
        Doc->DeforImpSeleccionada = H(0)->ListaDeforImp[0].get();
    }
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
    // The texts of the object list box of a dialog, checking it is one.
    static std::vector<std::string> Lista(DialogoGuion& g, int id)
    {
        std::vector<std::string> textos;
        // qobject_cast yields null when the control is not a QListWidget. The failure reports the
        // id, and an empty vector comes back.
        auto* lista = qobject_cast<QListWidget*>(g.Control(id));
        EXPECT_NE(lista, nullptr) << id;
        if (lista)
            for (int i = 0; i < lista->count(); ++i)
                textos.push_back(lista->item(i)->text().toLatin1().toStdString());
        return textos;
    }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixDoc* Doc = nullptr;
};

}  // namespace

// A No leaves the node, the undo list and the modified flag untouched. A Yes deletes the node,
// records the step, marks the document and clears the selection. Undo brings the node back with
// its coordinates.
TEST_F(BorradoDremix, NodeInItsSpaceTextNoThenYesThenUndo)
{
    // Only node 7 is free; each coordinate right-aligned in 5 with 2 decimals.
    auto elige = [&](DialogoGuion& g) {
        // For example, 1.00 in a width of 5 becomes " 1.00", giving "X= 1.00", while -3.00 fills
        // all five places, giving "Z=-3.00".
        EXPECT_EQ(Lista(g, IDC_BORRAR_NUDO), std::vector<std::string>{"7 - X= 1.00 Y= 2.50 Z=-3.00"});
        g.Acepta();
    };
    Guion.Registra(IDD_BORRAR_NUDO, elige);
    Mensajes.Responde(IDNO);
    Comando(ID_BORRAR_NUDO);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar el nudo 7 ?"});
    EXPECT_NE(Nd(7), nullptr);
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());

    SeleccionaTodo(El(1));
    // Registered again because the dialog opens a second time.
    Guion.Registra(IDD_BORRAR_NUDO, elige);
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_NUDO);
    EXPECT_EQ(Nd(7), nullptr);
    EXPECT_EQ(UltimoDeshacer(), "borrar nudo 7");
    EXPECT_TRUE(Doc->IsModified());
    SeleccionVacia();

    // Undo has to rebuild node 7 with its coordinates, not only with its id.
    Comando(ID_DESHACER);
    ASSERT_NE(Nd(7), nullptr);
    EXPECT_DOUBLE_EQ(Nd(7)->Z, -3.0);
}

TEST_F(BorradoDremix, SupportsSortedMaterialsInModelOrderWithTheirSpaceText)
{
    // The support of node 2 carries an imposed displacement; the other two by
    // text, not in the model's order (3, 1).
    Guion.Registra(IDD_BORRAR_LIGADURA, [&](DialogoGuion& g) {
        // Node 1's support, ListaLigaduras[1], is expected before node 3's, ListaLigaduras[0],
        // which is the reverse of the model's order.
        const std::vector<std::string> esperados = {M().ListaLigaduras[1]->GetTexto(true),
                                                    M().ListaLigaduras[0]->GetTexto(true)};
        // rfind with position 0 is a prefix test, so this confirms that the first expected text
        // really belongs to node 1.
        ASSERT_EQ(esperados[0].rfind("Nudo: 1", 0), 0u);
        EXPECT_EQ(Lista(g, IDC_BORRAR_LIGADURA), esperados);
        // Cancel closes the dialog with no question and no deletion.
        g.Cancela();
    });
    Comando(ID_BORRAR_LIGADURA);

    // E, G and the yield stress; "Zinc" before "Acero", as in the model.
    Guion.Registra(IDD_BORRAR_MATERIAL, [&](DialogoGuion& g) {
        EXPECT_EQ(Lista(g, IDC_BORRAR_NO_USADO),
                  (std::vector<std::string>{"Zinc  -  E:1.00e+06  G:4.00e+05 Lim elas: 1500",
                                            "Acero  -  E:2.10e+06  G:8.10e+05 Lim elas: 2600"}));
        // Index 1 picks "Acero", the second entry, which the question and the undo text then name.
        g.Elige(IDC_BORRAR_NO_USADO, 1);
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_MATERIAL);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar el material Acero ?"});
    ASSERT_EQ(M().ListaMateriales.size(), 1u);
    EXPECT_EQ(M().ListaMateriales[0]->Nombre, "Zinc");
    EXPECT_EQ(UltimoDeshacer(), "borrar material Acero");
}

TEST_F(BorradoDremix, NodalForceAndDisplacementAskInTheSpaceWords)
{
    // Fz, Mx with its rotation number; sorted by text, so node 2 comes first.
    const std::string fuerza = "Fuerza Nudo: 2  Fz: -10.000  Mx:   5.000 GiroX: 1";
    auto eligeFuerza = [&](DialogoGuion& g) {
        EXPECT_NE(qobject_cast<QComboBox*>(g.Control(IDC_BORRAR_HIPO_CARGA)), nullptr);
        EXPECT_EQ(g.Lee(IDC_BORRAR_HIPO_CARGA), "Peso");
        EXPECT_EQ(Lista(g, IDC_BORRAR_FUERZA_NODAL), (std::vector<std::string>{fuerza, "Fuerza Nudo: 3  Fx:   2.000"}));
        g.Acepta();
    };
    // The question places the force's own text between a header line and the name of its case.
    const std::string pregunta = "Desea borrar la fuerza:\n" + fuerza + std::string("\nHipótesis: Peso");
    Guion.Registra(IDD_BORRAR_FUERZA_NODAL, eligeFuerza);
    // A No after a chosen force leaves both forces in place and records no undo step.
    Mensajes.Responde(IDNO);
    Comando(ID_BORRAR_FUERZA_NODAL);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{pregunta});
    EXPECT_EQ(H(0)->ListaFuerzasNodales.size(), 2u);
    EXPECT_TRUE(Doc->ListaEstados.empty());

    Mensajes.Limpia();
    Guion.Registra(IDD_BORRAR_FUERZA_NODAL, eligeFuerza);
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_FUERZA_NODAL);
    ASSERT_EQ(H(0)->ListaFuerzasNodales.size(), 1u);
    EXPECT_EQ(H(0)->ListaFuerzasNodales[0]->Nudo, Nd(3));
    EXPECT_EQ(UltimoDeshacer(), "borrar fuerza en nudo 2");

    Mensajes.Limpia();
    // The text is taken before the command runs, because the object is gone afterwards.
    const std::string defor = H(0)->ListaDeforImp[0]->GetTexto();
    Guion.Registra(IDD_BORRAR_DEFOR, [&](DialogoGuion& g) {
        EXPECT_EQ(Lista(g, IDC_BORRAR_DEFOR), std::vector<std::string>{defor});
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_DEFORMACION);
    EXPECT_EQ(Mensajes.Textos(),
              std::vector<std::string>{"Desea borrar la deformacion:\n" + defor + std::string("\nHipótesis: Peso")});
    EXPECT_TRUE(H(0)->ListaDeforImp.empty());
    EXPECT_EQ(UltimoDeshacer(), "borrar deformación en nudo 2");
}

TEST_F(BorradoDremix, LoadDialogsCloseSilentlyWithoutAChoiceAndNothingIsDeleted)
{
    // "Viento" has no loads: an empty list, and "Borrar" closes the dialog
    // with no object, which the command takes as nothing to delete.
    Doc->HipotesisActiva = H(1);
    for (auto [comando, plantilla, lista] :
         {std::tuple{ID_BORRAR_FUERZA_NODAL, IDD_BORRAR_FUERZA_NODAL, IDC_BORRAR_FUERZA_NODAL},
          {ID_BORRAR_CARGA_BARRA, IDD_BORRAR_CARGA, IDC_BORRAR_CARGA},
          {ID_BORRAR_DEFORMACION, IDD_BORRAR_DEFOR, IDC_BORRAR_DEFOR}}) {
        bool cerrado = false;
        // The init-capture copies lista, since a structured binding cannot be captured directly
        // before C++20. The reference capture still reaches cerrado.
        Guion.Registra(plantilla, [&, lista = lista](DialogoGuion& g) {
            EXPECT_EQ(g.Lee(IDC_BORRAR_HIPO_CARGA), "Viento");
            EXPECT_TRUE(Lista(g, lista).empty());
            g.Acepta();
            // Read just after OK, this tells whether OK closed the dialog even though the list is
            // empty.
            cerrado = !g.Abierto();
        });
        Comando(comando);
        EXPECT_TRUE(cerrado) << comando;
    }
    // A load chosen in "Peso", then the choice cleared: the same.
    Doc->HipotesisActiva = H(0);
    Guion.Registra(IDD_BORRAR_CARGA, [&](DialogoGuion& g) {
        EXPECT_EQ(Lista(g, IDC_BORRAR_CARGA).size(), 1u);
        // With one load listed, clearing the selection sends OK with no object chosen.
        g.Como<CDialogBorrarCarga>().ListaObjeto.SetCurSel(-1);
        g.Acepta();
    });
    Comando(ID_BORRAR_CARGA_BARRA);
    // No question was asked, and none of the three load lists of "Peso" lost an entry.
    EXPECT_TRUE(Mensajes.Textos().empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_EQ(H(0)->ListaCargas.size(), 1u);
    EXPECT_EQ(H(0)->ListaFuerzasNodales.size(), 2u);
    EXPECT_EQ(H(0)->ListaDeforImp.size(), 1u);
}

TEST_F(BorradoDremix, SelectedSpringOrBarAskedByItsKindAndRefusedWhileLoaded)
{
    // Each kind of spring is a spring: its question and undo text.
    for (int id : {3, 4, 5}) {
        SeleccionaTodo(El(id));
        // The springs carry no load, so the command is enabled for each of them.
        EXPECT_TRUE(Habilitado(ID_BORRAR_ELEMENTO_SELECCIONADO)) << id;
        Mensajes.Limpia();
        Mensajes.Responde(IDYES);
        Comando(ID_BORRAR_ELEMENTO_SELECCIONADO);
        // Each spring kind, about X, Y or Z, is asked about as "resorte" along with its id.
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar el resorte " + std::to_string(id) + " ?"});
        EXPECT_EQ(El(id), nullptr);
        EXPECT_EQ(UltimoDeshacer(), "borrar resorte " + std::to_string(id));
        SeleccionVacia();
        // Nothing selected is left to delete.
        EXPECT_FALSE(Habilitado(ID_BORRAR_ELEMENTO_SELECCIONADO));
    }

    // Bar 2 carries a load: greyed, and refused before any undo step.
    const size_t pasos = Doc->ListaEstados.size();
    // Bar 2 carries the load added in SetUp.
    SeleccionaTodo(El(2));
    EXPECT_FALSE(Habilitado(ID_BORRAR_ELEMENTO_SELECCIONADO));
    Mensajes.Limpia();
    Mensajes.Responde(IDYES);
    // The command still runs when sent directly. It asks first and then refuses with a second
    // message, without deleting and without adding an undo step.
    Comando(ID_BORRAR_ELEMENTO_SELECCIONADO);
    EXPECT_EQ(Mensajes.Textos(),
              (std::vector<std::string>{"Desea borrar la barra 2 ?", "Intento de borrar un elemento usado"}));
    EXPECT_NE(El(2), nullptr);
    EXPECT_EQ(Doc->ListaEstados.size(), pasos);

    // The beam is a bar to the user.
    SeleccionaTodo(El(1));
    Mensajes.Limpia();
    Mensajes.Responde(IDYES);
    // Beam 1 carries no load, so it is deleted. Its question and undo text call it "barra".
    Comando(ID_BORRAR_ELEMENTO_SELECCIONADO);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea borrar la barra 1 ?"});
    EXPECT_EQ(El(1), nullptr);
    EXPECT_EQ(UltimoDeshacer(), "borrar barra 1");
    SeleccionVacia();
}

TEST_F(BorradoDremix, SharedDeletionsAnswerToTheProgramsOwnNumbers)
{
    // Context menus: node, support and load, each clearing the selection.
    SeleccionaTodo(El(1));
    Mensajes.Responde(IDYES);
    // SeleccionaTodo selected node 7, the only node joined to nothing, so that is the node
    // deleted.
    Comando(ID_BORRAR_NUDO_SELECCIONADO);
    EXPECT_EQ(Nd(7), nullptr);
    SeleccionVacia();

    SeleccionaTodo(El(1));
    // The node slot is emptied, leaving the support of node 3 in its slot for the support command.
    Doc->NudoSeleccionado = nullptr;
    ASSERT_TRUE(Habilitado(ID_BORRAR_LIGADURA_SELECCIONADA));
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_LIGADURA_SELECCIONADA);
    EXPECT_EQ(UltimoDeshacer(), "borrar ligadura en nudo 3");
    // Three supports become two once node 3's support is gone.
    EXPECT_EQ(M().ListaLigaduras.size(), 2u);
    SeleccionVacia();

    // The previous deletion emptied every slot, so only the case and the load on bar 2 are set
    // here.
    Doc->HipotesisCargaSeleccionada = H(0);
    Doc->CargaSeleccionada = H(0)->ListaCargas[0].get();
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_CARGA_SELECCIONADA);
    EXPECT_TRUE(H(0)->ListaCargas.empty());
    EXPECT_EQ(UltimoDeshacer(), "borrar carga en barra 2");
    SeleccionVacia();

    // "Borrar hipótesis" with no case chosen closes and deletes nothing;
    // then "Viento" goes.
    const size_t pasos = Doc->ListaEstados.size();
    // With no case chosen, OK closes the dialog, and neither the cases nor the undo list change.
    Guion.Registra(IDD_BORRAR_HIPO, [&](DialogoGuion& g) {
        EXPECT_EQ(Lista(g, IDC_BORRAR_HIPOTESIS), (std::vector<std::string>{"Peso", "Viento"}));
        g.Como<CDialogBorrarHipo>().ListaObjeto.SetCurSel(-1);
        g.Acepta();
    });
    Comando(ID_BORRAR_HIPOTESIS);
    EXPECT_EQ(M().ListaHipotesis.size(), 2u);
    EXPECT_EQ(Doc->ListaEstados.size(), pasos);
    Guion.Registra(IDD_BORRAR_HIPO, [&](DialogoGuion& g) {
        // Index 1 picks "Viento", the empty case, leaving only "Peso".
        g.Elige(IDC_BORRAR_HIPOTESIS, 1);
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_BORRAR_HIPOTESIS);
    ASSERT_EQ(M().ListaHipotesis.size(), 1u);
    EXPECT_EQ(M().ListaHipotesis[0]->Nombre, "Peso");
    EXPECT_EQ(UltimoDeshacer(), "borrar hipótesis Viento");
}
