// The editing commands of the plane-frame document through the running
// program: each form filled as a user would, the model changed after OK with
// its undo step, the results cleared where the change reaches the analysis,
// nothing changed on Cancel or a refusal (no undo step either), and undo
// giving back the very file that was there before.
#include "tests/frazol/ProgramaDePrueba.h"

#include "comun/app/EstadoDocumento.h"
#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/DeforImp.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

//   1 (0,0) -beam 1- 2 (300,0) -beam 2- 3 (600,0) -pinned bar 4- 4 (900,0)
//   spring 3 at node 2 joins its rotations 0 and 1: rotation 1 is the spring's alone.
//   Supports: 1 fixing X and Y; 2 fixing rotation 1; 3 fixing Y, elastic on rotation 0;
//   4 fixing Y.
//   Case "Peso": a moment at node 2 on rotation 1, a rotation imposed at support 2,
//   a uniform load on beam 2. Case "Viento": empty.
class Edicion : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        for (int i = 1; i <= 4; ++i)
            N(i, 300.0 * (i - 1), 0.0);
        auto& l = E->ListaElementos;
        l.push_back(std::make_unique<Viga2>(1, Nd(1), Nd(2), E->PerfilDefecto, E->MaterialDefecto));
        l.push_back(std::make_unique<Viga2>(2, Nd(2), Nd(3), E->PerfilDefecto, E->MaterialDefecto));
        auto resorte = std::make_unique<ResorteGZ>();
        resorte->ID = 3;
        resorte->N1 = Nd(2);
        resorte->OrdenGDL1[1] = 1;
        resorte->Rigidez = 1000.0;
        l.push_back(std::move(resorte));
        l.push_back(std::make_unique<Barra2>(4, Nd(3), Nd(4), E->PerfilDefecto, E->MaterialDefecto));
        Apoyo(1, DX, Fijo, 0);
        Apoyo(1, DY, Fijo, 0);
        Apoyo(2, GZ, Fijo, 1);
        Apoyo(3, DY, Fijo, 0);
        Apoyo(3, GZ, Elastico, 0);
        Apoyo(4, DY, Fijo, 0);
        for (auto [id, nombre] : {std::pair{1, "Peso"}, {2, "Viento"}})
            E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(id, nombre));
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = Nd(2);
        f->Valor[GZ] = 5.0;
        f->Orden[GZ] = 1;
        H(0)->ListaFuerzasNodales.push_back(std::move(f));
        auto d = std::make_unique<DeforImp>();
        d->Ligadura = E->ListaLigaduras[1].get();
        d->GDL = GZ;
        d->Valor = 0.01;
        H(0)->ListaDeforImp.push_back(std::move(d));
        auto c = std::make_unique<Carga>();
        c->Elemento = El(2);
        c->Tipo = UNI;
        c->Dir = YL;
        c->Param[0] = c->Param[1] = -5.0;
        H(0)->ListaCargas.push_back(std::move(c));
        E->DefineGDL();
        Doc->HipotesisActiva = H(0);
        Doc->ActualizaContadores();
        Marco->ActualizaPaneles(Doc, false);
        Doc->SetModifiedFlag(false);
        // Results standing, as undo finds them again.
        ASSERT_TRUE(E->CalculaEstatico());
        Doc->CalculoEstatico = Doc->CalculoEstabilidad = 1;
    }

    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        ProgramaDePrueba::TearDown();
    }

    void Apoyo(int nudo, int d, int tipo, int orden)
    {
        Ligadura* l = nullptr;
        for (const auto& p : E->ListaLigaduras)
            if (p->Nudo == Nd(nudo))
                l = p.get();
        if (!l) {
            E->ListaLigaduras.push_back(std::make_unique<Ligadura>());
            l = E->ListaLigaduras.back().get();
            l->Nudo = Nd(nudo);
        }
        l->Tipo[d] = tipo;
        l->K[d] = tipo == Elastico ? 100.0 : 0.0;
        l->Orden[d] = orden;
    }
    Nudo* Nd(int id) const { return Doc->Estructura->BuscaNudo(id); }
    Elemento* El(int id) const { return Doc->Estructura->BuscaElemento(id); }
    Hipotesis* H(int i) const { return Doc->Estructura->ListaHipotesis[i].get(); }
    std::string UltimaAccion() const { return Doc->ListaEstados.empty() ? "" : Doc->ListaEstados.front()->Accion; }
    void Comando(int id) { EXPECT_TRUE(Marco->EjecutaComando(id)); }
    bool Habilitado(int id)
    {
        CCmdUI ui(id);
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    }
    std::vector<std::string> Vistos()
    {
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }
    // The model file as saved now, but for the date of saving.
    std::string Guardado()
    {
        const std::string ruta = Ajustes.path().toStdString() + "/modelo.xml";
        EXPECT_TRUE(Doc->OnSaveDocument(ruta));
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return std::regex_replace(s.str(), std::regex(" Fecha=\"[^\"]*\""), "");
    }
    // Undoes the last step and expects the file saved before it.
    void DeshaceHasta(const std::string& antes)
    {
        Comando(ID_DESHACER);
        EXPECT_EQ(Guardado(), antes);
    }
    // The command must leave everything as it was.
    void NadaCambia(const std::string& antes)
    {
        EXPECT_TRUE(Doc->ListaEstados.empty());
        EXPECT_EQ(Doc->CalculoEstatico, 1);
        EXPECT_FALSE(Doc->IsModified());
        EXPECT_EQ(Guardado(), antes);
    }

    GuionDialogos Guion;
};

}  // namespace

TEST_F(Edicion, NodeMovedFromTheMenuAndFromItsContextMenu)
{
    const std::string antes = Guardado();
    Doc->SetModifiedFlag(false);
    Guion.Registra(IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        g.Escribe(IDC_NUDO_X, "123");
        g.Cancela();
    });
    Comando(ID_EDITAR_NUDOS);
    NadaCambia(antes);
    Doc->SetModifiedFlag(false);

    Guion.Registra(IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        EXPECT_TRUE(g.Habilitado(IDC_NUDO_EDITADO));
        g.EligeTexto(IDC_NUDO_EDITADO, "4");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "900");
        g.Escribe(IDC_NUDO_X, "950.5");
        g.Escribe(IDC_NUDO_Y, "-20");
        g.Acepta();
    });
    Comando(ID_EDITAR_NUDOS);
    EXPECT_EQ(Nd(4)->X, 950.5);
    EXPECT_EQ(Nd(4)->Y, -20.0);
    EXPECT_EQ(UltimaAccion(), "editar nudo 4");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_TRUE(Doc->IsModified());
    DeshaceHasta(antes);

    Doc->NudoSeleccionado = Nd(3);
    Guion.Registra(IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_NUDO_EDITADO));
        EXPECT_EQ(g.Lee(IDC_NUDO_EDITADO), "3");
        g.Escribe(IDC_NUDO_Y, "0.1");
        g.Acepta();
    });
    Comando(ID_EDITAR_NUDO_SELECCIONADO);
    EXPECT_EQ(Nd(3)->Y, static_cast<double>(0.1f));
    EXPECT_EQ(UltimaAccion(), "editar nudo 3");

    // Accepted as shown, a coordinate keeps its full value (not the dialog's
    // single-precision one) and an unmoved node leaves no undo step.
    Nd(3)->X = 0.1;
    const std::size_t pasos = Doc->ListaEstados.size();
    Guion.Registra(IDD_EDITAR_NUDOS, [](DialogoGuion& g) { g.Acepta(); });
    Comando(ID_EDITAR_NUDO_SELECCIONADO);
    EXPECT_EQ(Nd(3)->X, 0.1);
    EXPECT_EQ(Doc->ListaEstados.size(), pasos);
    Guion.Registra(IDD_EDITAR_NUDOS, [](DialogoGuion& g) {
        g.Escribe(IDC_NUDO_Y, "7");
        g.Acepta();
    });
    Comando(ID_EDITAR_NUDO_SELECCIONADO);
    EXPECT_EQ(Nd(3)->X, 0.1);
    EXPECT_EQ(Nd(3)->Y, 7.0);
    EXPECT_EQ(Doc->ListaEstados.size(), pasos + 1);
}

TEST_F(Edicion, BarEditedFromItsContextMenuAndUndoneExactly)
{
    const std::string antes = Guardado();
    std::string perfil, material;
    Doc->ElementoSeleccionado = El(1);
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_FALSE(p.Habilitado(IDC_EB_ELEMENTO));
        EXPECT_EQ(p.Lee(IDC_EB_ELEMENTO), El(1)->GetDescripcion());
        p.Marca(IDC_EB_ENERGIA_CORTANTE);
        ASSERT_TRUE(h.ActivaPagina(1));
        h.Pagina().Elige(IDC_PP_PERFIL, 1);
        h.Pagina().Marca(IDC_PP_ORIENTACION_GIRADA);
        perfil = h.Pagina().Lee(IDC_PP_PERFIL);
        ASSERT_TRUE(h.ActivaPagina(2));
        h.Pagina().Elige(IDC_PM_MATERIAL, 1);
        material = h.Pagina().Lee(IDC_PM_MATERIAL);
        h.Acepta();
    });
    Comando(ID_EDITAR_BARRA_SELECCIONADA);
    Elemento* e = El(1);
    ASSERT_NE(e->Perfil, nullptr);
    EXPECT_EQ(e->Perfil->GetTexto(true), perfil);
    EXPECT_NE(e->Perfil, E->PerfilDefecto);
    EXPECT_EQ(CDialogPropiedadesPorDefecto::TextoMaterial(*e->Material), material);
    EXPECT_NE(e->Material, E->MaterialDefecto);
    EXPECT_EQ(e->OrientacionPerfil, 1);
    EXPECT_EQ(e->GetEnergiaCortante(), 1);
    EXPECT_EQ(UltimaAccion(), "editar barra 1");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);
    DeshaceHasta(antes);

    // A spring selected: the bar sheet is never opened on some other bar.
    Doc->ElementoSeleccionado = El(3);
    Comando(ID_EDITAR_BARRA_SELECCIONADA);
    EXPECT_EQ(Doc->ListaEstados.size(), 0u);
}

TEST_F(Edicion, BarMovedToNewEndsIsRenumbered)
{
    // Beam 2 leaves node 3 for node 4: node 3 keeps no rotation, node 4 gains
    // one. The elastic rotation of support 3 would be left without one.
    E->ListaLigaduras[2]->Tipo[GZ] = Libre;
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        p.EligeTexto(IDC_EB_ELEMENTO, El(2)->GetDescripcion());
        p.EligeTexto(IDC_EB_NUDO2, "4 - X=900.00 Y= 0.00");
        h.Acepta();
    });
    Comando(ID_EDITAR_BARRAS);
    EXPECT_EQ(El(2)->N2, Nd(4));
    EXPECT_EQ(Nd(3)->NumGDL[GZ], 0);
    EXPECT_EQ(Nd(4)->NumGDL[GZ], 1);
    EXPECT_EQ(UltimaAccion(), "editar barra 2");
}

TEST_F(Edicion, EditsThatTakeAwayAUsedRotationAreRefused)
{
    const std::string antes = Guardado();
    Doc->SetModifiedFlag(false);
    // Beam 2 off node 3 would leave support 3's elastic rotation on nothing.
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        p.EligeTexto(IDC_EB_ELEMENTO, El(2)->GetDescripcion());
        p.EligeTexto(IDC_EB_NUDO2, "4 - X=900.00 Y= 0.00");
        h.Acepta();
    });
    Mensajes.Limpia();
    Comando(ID_EDITAR_BARRAS);
    std::vector<std::string> vistos = Vistos();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].find("Barra 2 no modificada\n"), 0u) << vistos[0];
    EXPECT_NE(vistos[0].find(E->ListaLigaduras[2]->GetTexto(false)), std::string::npos) << vistos[0];
    EXPECT_EQ(vistos[0].find(E->ListaLigaduras[1]->GetTexto(false)), std::string::npos) << vistos[0];
    EXPECT_EQ(El(2)->N2, Nd(3));
    NadaCambia(antes);

    // The spring moved to node 3 would take node 2's rotation 1 away from
    // support 2, the moment at node 2 and the rotation imposed on it.
    Guion.Registra(IDD_EDITAR_RESORTE_GZ, [](DialogoGuion& g) {
        g.EligeTexto(IDC_RESORTE_NUDO, "3 - X=600.00 Y= 0.00");
        g.Acepta();
    });
    Comando(ID_EDITAR_RESORTES);
    vistos = Vistos();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].find("Resorte 3 no modificado\n"), 0u) << vistos[0];
    for (const std::string& texto : {E->ListaLigaduras[1]->GetTexto(false), H(0)->ListaFuerzasNodales[0]->GetDescripcion(0),
                                     H(0)->ListaDeforImp[0]->GetTexto()})
        EXPECT_NE(vistos[0].find(texto), std::string::npos) << texto << "\n" << vistos[0];
    EXPECT_EQ(El(3)->N1, Nd(2));
    NadaCambia(antes);
}

TEST_F(Edicion, BarWithoutAProfileIsRefused)
{
    E->Biblioteca->ListaFamilias.insert(E->Biblioteca->ListaFamilias.begin(),
                                        std::make_unique<FamiliaPerfilEstruc>("Vacia"));
    const std::string antes = Guardado();
    Doc->SetModifiedFlag(false);
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ASSERT_TRUE(h.ActivaPagina(1));
        h.Pagina().EligeTexto(IDC_PP_FAMILIA, "Vacia");
        h.Acepta();
    });
    Mensajes.Limpia();
    Comando(ID_EDITAR_BARRAS);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"No se ha elegido un perfil\nBarra 1 no modificada"});
    EXPECT_EQ(El(1)->Perfil, E->PerfilDefecto);
    NadaCambia(antes);
}

TEST_F(Edicion, FoundationModulusWrittenBackOnlyWhenChanged)
{
    N(5, 0.0, 300.0);
    N(6, 300.0, 300.0);
    auto elastica = std::make_unique<Viga2Elas>(5, Nd(5), Nd(6), E->PerfilDefecto, E->MaterialDefecto);
    elastica->Rigidez = 0.1;   // not a float: a write-back would change it
    Elemento* v = elastica.get();
    E->ListaElementos.push_back(std::move(elastica));
    auto edita = [&](const char* texto) {
        Guion.RegistraHoja("Editar barra", [&, texto](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            p.EligeTexto(IDC_EB_ELEMENTO, v->GetDescripcion());
            EXPECT_EQ(p.Lee(IDC_EB_COEF_BALASTO), "0.1");
            if (texto)
                p.Escribe(IDC_EB_COEF_BALASTO, texto);
            h.Acepta();
        });
        Comando(ID_EDITAR_BARRAS);
    };
    edita(nullptr);
    EXPECT_EQ(v->Rigidez, 0.1);
    EXPECT_EQ(UltimaAccion(), "editar barra 5");
    edita("0.25");
    EXPECT_EQ(v->Rigidez, 0.25);
}

TEST_F(Edicion, SpringGetsItsNewStiffnessAndRotations)
{
    // Node 2 keeps rotation 1 through the moved order: rotations 1 and 2.
    Doc->ElementoSeleccionado = El(3);
    Guion.Registra(IDD_EDITAR_RESORTE_GZ, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_RESORTE_ELEGIDO));
        EXPECT_EQ(g.Lee(IDC_RESORTE_RIGIDEZ), "1000");
        g.Escribe(IDC_RESORTE_RIGIDEZ, "2500");
        g.Escribe(IDC_RESORTE_GIRO1, "2");
        g.Acepta();
    });
    Comando(ID_EDITAR_RESORTE_SELECCIONADO);
    Elemento* s = El(3);
    EXPECT_EQ(s->Rigidez, 2500.0);
    EXPECT_EQ(s->GetOrdenGDL(Nd(2), 0), 2);
    EXPECT_EQ(s->GetOrdenGDL(Nd(2), 1), 1);
    EXPECT_EQ(Nd(2)->NumGDL[GZ], 3);
    EXPECT_EQ(UltimaAccion(), "editar resorte 3");
    EXPECT_EQ(Doc->CalculoEstatico, 0);

    // The menu item needs a spring.
    EXPECT_TRUE(Habilitado(ID_EDITAR_RESORTES));
    E->ListaElementos.erase(E->ListaElementos.begin() + 2);
    EXPECT_FALSE(Habilitado(ID_EDITAR_RESORTES));
}

TEST_F(Edicion, LoadCaseNameAndSelfWeight)
{
    const std::string antes = Guardado();
    Doc->SetModifiedFlag(false);
    Doc->CalculoEstatico = 1;
    // Cancel after choosing a self weight changes nothing.
    Guion.Registra(IDD_EDITAR_HIPOTESIS, [](DialogoGuion& g) {
        g.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, "-Y");
        g.Cancela();
    });
    Comando(ID_EDITAR_HIPOTESIS);
    EXPECT_EQ(H(0)->AnadirPesoPropio, 0);
    NadaCambia(antes);

    // A new name alone keeps the results.
    Guion.Registra(IDD_EDITAR_HIPOTESIS, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_LISTA_HIPOTESIS), "Peso");
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_NUEVO_NOMBRE), "Peso");
        g.Escribe(IDC_HIPOTESIS_NUEVO_NOMBRE, "Cargas permanentes");
        g.Acepta();
    });
    Comando(ID_EDITAR_HIPOTESIS);
    EXPECT_EQ(H(0)->Nombre, "Cargas permanentes");
    CMFCToolBarComboBoxButton* combo = CMainFrame::GetComboBoxListaHipotesis();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetItem(0), "Cargas permanentes");
    EXPECT_EQ(combo->GetText(), "Cargas permanentes");   // still the active case
    EXPECT_EQ(UltimaAccion(), "editar hipótesis Peso");
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_EQ(Doc->CalculoEstabilidad, 1);
    EXPECT_TRUE(Doc->IsModified());

    // The self weight clears them; without an active case the dialog starts
    // on the first one.
    Doc->HipotesisActiva = nullptr;
    Guion.Registra(IDD_EDITAR_HIPOTESIS, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_LISTA_HIPOTESIS), "Cargas permanentes");
        g.EligeTexto(IDC_LISTA_HIPOTESIS, "Viento");
        g.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, "-Y");
        g.Acepta();
    });
    Comando(ID_EDITAR_HIPOTESIS);
    EXPECT_EQ(H(1)->Nombre, "Viento");
    EXPECT_EQ(H(1)->AnadirPesoPropio, -2);
    EXPECT_EQ(UltimaAccion(), "editar hipótesis Viento");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);
    Doc->HipotesisActiva = H(0);
    Comando(ID_DESHACER);
    DeshaceHasta(antes);

    Doc->Estructura->ListaHipotesis.clear();
    Doc->HipotesisActiva = nullptr;
    EXPECT_FALSE(Habilitado(ID_EDITAR_HIPOTESIS));
}

TEST_F(Edicion, ProfilesMaterialsAndDefaults)
{
    // The profiles sheet confirmed as it opens still pushes its step and
    // clears the results: a special profile may have changed under the bars.
    Guion.RegistraHoja("Editar perfiles de las barras", [](HojaGuion& h) { h.Acepta(); });
    Comando(ID_EDITAR_PERFILES);
    EXPECT_EQ(UltimaAccion(), "editar perfiles");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_EQ(Doc->CalculoEstabilidad, 0);

    Doc->CalculoEstatico = 1;
    std::string elegido;
    Guion.RegistraHoja("Editar materiales", [&](HojaGuion& h) {
        h.Pagina().Elige(IDC_PM_MATERIAL, 1);
        elegido = h.Pagina().Lee(IDC_PM_MATERIAL);
        h.Acepta();
    });
    Comando(ID_EDITAR_MATERIALES);
    EXPECT_EQ(UltimaAccion(), "editar material");
    EXPECT_EQ(CDialogPropiedadesPorDefecto::TextoMaterial(*E->MaterialDefecto), elegido);
    EXPECT_EQ(Doc->CalculoEstatico, 0);

    // New defaults leave the model's bars, and so the results, alone.
    Doc->CalculoEstatico = 1;
    Material* material = E->MaterialDefecto;
    Guion.Registra(IDD_PROPIEDADES_POR_DEFECTO, [](DialogoGuion& g) {
        g.Elige(IDC_PD_MATERIAL, 0);
        g.Marca(IDC_PD_ORIENTACION_GIRADA);
        g.Acepta();
    });
    Comando(ID_PROPIEDADES_POR_DEFECTO);
    EXPECT_EQ(UltimaAccion(), "editar propiedades por defecto");
    EXPECT_NE(E->MaterialDefecto, material);
    EXPECT_EQ(E->OrientacionDefecto, 1);
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_TRUE(Habilitado(ID_PROPIEDADES_POR_DEFECTO));
}

TEST_F(Edicion, PinnedBarsConvertedIntoBeams)
{
    N(5, 0.0, 300.0);
    N(6, 300.0, 300.0);
    auto& l = E->ListaElementos;
    l.push_back(std::make_unique<Barra2>(5, Nd(5), Nd(6), E->PerfilDefecto, E->MaterialDefecto));
    l.push_back(std::make_unique<Barra2>(6, Nd(1), Nd(5), E->PerfilDefecto, E->MaterialDefecto));
    l.push_back(std::make_unique<Viga2EA>(7, Nd(2), Nd(6), E->PerfilDefecto, E->MaterialDefecto));
    // Lack of fit of the pinned bar 4 packed [X1, Y1, X2, Y2], of the
    // fixed-pinned beam 7 [X1, Y1, rotation 1, X2, Y2].
    auto error = [&](Elemento* e, std::initializer_list<double> p) {
        auto c = std::make_unique<Carga>();
        c->Elemento = e;
        c->Tipo = ERR;
        std::copy(p.begin(), p.end(), c->Param);
        H(1)->ListaCargas.push_back(std::move(c));
        return H(1)->ListaCargas.back().get();
    };
    Carga* enBarra = error(El(4), {1, 2, 3, 4});
    Carga* enViga = error(El(7), {1, 2, 3, 4, 5});
    E->DefineGDL();
    const std::string antes = Guardado();
    Doc->SetModifiedFlag(false);

    Mensajes.Limpia();
    Mensajes.Responde(IDNO);
    Comando(ID_CONVERTIR_BARRAS_ARTICULADAS);
    Vistos();
    EXPECT_EQ(El(4)->GetTipo(), "BA2");
    NadaCambia(antes);

    Doc->ElementoSeleccionado = El(4);
    Mensajes.Responde(IDYES);
    Comando(ID_CONVERTIR_BARRAS_ARTICULADAS);
    EXPECT_EQ(Vistos(), (std::vector<std::string>{"Convertir todas las barras articuladas\nen barras empotradas ?",
                                                  "Transformadas 4 barras articuladas\nen vigas empotradas"}));
    for (int id : {1, 2, 4, 5, 6, 7})
        EXPECT_EQ(El(id)->GetTipo(), "VI2EE") << id;
    EXPECT_EQ(El(3)->GetTipo(), "REGZ");
    EXPECT_EQ(Doc->ElementoSeleccionado, nullptr);
    EXPECT_EQ(enBarra->Elemento, El(4));
    EXPECT_EQ(std::vector<double>(enBarra->Param, enBarra->Param + 6), (std::vector<double>{1, 2, 0, 3, 4, 0}));
    EXPECT_EQ(std::vector<double>(enViga->Param, enViga->Param + 6), (std::vector<double>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(Nd(4)->NumGDL[GZ], 1);
    EXPECT_EQ(UltimaAccion(), "convertir barras articuladas");
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    DeshaceHasta(antes);

    // Nothing left to convert.
    Mensajes.Responde(IDYES);
    Comando(ID_CONVERTIR_BARRAS_ARTICULADAS);
    Vistos();
    const std::size_t pasos = Doc->ListaEstados.size();
    Comando(ID_CONVERTIR_BARRAS_ARTICULADAS);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"No hay barras a convertir"});
    EXPECT_EQ(Doc->ListaEstados.size(), pasos);
}

// A pinned bar of length L between two pinned supports, with a lack of fit
// delta along it, pushes on them with E A delta / L; the beam it becomes
// must push the same and bend nowhere.
TEST_F(Edicion, ConvertedLackOfFitGivesTheSameReactions)
{
    E->ListaHipotesis.clear();
    E->ListaLigaduras.clear();
    E->ListaElementos.clear();
    E->ListaNudos.clear();
    Doc->HipotesisActiva = nullptr;
    const double L = 300.0, delta = 0.1;
    Nudo* a = N(1, 0.0, 0.0);
    Nudo* b = N(2, L, 0.0);
    E->ListaElementos.push_back(std::make_unique<Barra2>(1, a, b, E->PerfilDefecto, E->MaterialDefecto));
    Apoyo(1, DX, Fijo, 0);
    Apoyo(1, DY, Fijo, 0);
    Apoyo(2, DX, Fijo, 0);
    Apoyo(2, DY, Fijo, 0);
    E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Montaje"));
    Hipotesis* h = H(0);
    auto c = std::make_unique<Carga>();
    c->Elemento = El(1);
    c->Tipo = ERR;
    c->Param[2] = delta;   // X2 of [X1, Y1, X2, Y2]
    h->ListaCargas.push_back(std::move(c));
    const double empuje = E->MaterialDefecto->E * E->PerfilDefecto->Area * delta / L;

    ASSERT_TRUE(E->CalculaEstatico());
    EXPECT_NEAR(std::fabs(h->GetReac(a->Indice[DX])), empuje, 1e-9 * empuje);
    EXPECT_NEAR(std::fabs(h->GetReac(b->Indice[DX])), empuje, 1e-9 * empuje);

    Mensajes.Responde(IDYES);
    Comando(ID_CONVERTIR_BARRAS_ARTICULADAS);
    Vistos();
    ASSERT_EQ(El(1)->GetTipo(), "VI2EE");
    ASSERT_TRUE(E->CalculaEstatico());
    EXPECT_NEAR(std::fabs(h->GetReac(a->Indice[DX])), empuje, 1e-9 * empuje);
    EXPECT_NEAR(std::fabs(h->GetReac(b->Indice[DX])), empuje, 1e-9 * empuje);
    EXPECT_NEAR(h->GetReac(a->Indice[DY]), 0.0, 1e-9 * empuje);
    EXPECT_NEAR(h->Desp[a->Indice[GZ]], 0.0, 1e-12);
}
