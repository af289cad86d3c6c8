// The load-case group dialogs driven through their real classes: the tree of
// working copies and its texts, which buttons each selection enables, the
// group sub-dialog as creation and as change, adding and removing cases (a
// case joins one group, where it may stand twice), deleting a group, and the
// model's groups untouched until the caller stores the copies.
#include "ModeloDialogos.h"

#include "model/GrupoHipotesis.h"
#include "platform/qt/DataExchange.h"
#include "comun/ui/DialogGruposHipotesis.h"

namespace {

// The tree as text: groups, and under each its cases indented by two blanks.
std::vector<std::string> Arbol(const CTreeCtrl& arbol)
{
    std::vector<std::string> textos;
    for (HTREEITEM g = arbol.GetRootItem(); g; g = arbol.GetNextSiblingItem(g)) {
        textos.push_back(arbol.GetItemText(g));
        for (HTREEITEM h = arbol.GetChildItem(g); h; h = arbol.GetNextSiblingItem(h))
            textos.push_back("  " + arbol.GetItemText(h));
    }
    return textos;
}

using Textos = std::vector<std::string>;

// Which of Borrar, Modificar, Añadir hipótesis and Eliminar hipótesis are enabled.
std::vector<bool> Botones(const DialogoGuion& g)
{
    return {g.Habilitado(IDC_GRUPOS_BORRAR), g.Habilitado(IDC_GRUPOS_MODIFICAR),
            g.Habilitado(IDC_GRUPOS_ANADIR_HIPOTESIS), g.Habilitado(IDC_GRUPOS_ELIMINAR_HIPOTESIS)};
}

const std::vector<bool> Ninguno{false, false, false, false};

class GruposHipotesis : public ModeloDialogos {
protected:
    // A group of the model with the given members.
    GrupoHipotesis* Grupo(const char* nombre, double desf, double fav, int activo, std::vector<Hipotesis*> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = fav;
        g->Activo = activo;
        g->ListaHipotesis = std::move(casos);
        return Modelo.ListaGrupos.emplace_back(std::move(g)).get();
    }
    // The case dialog choosing the case of that name.
    void EligeCaso(const char* nombre)
    {
        Guion.Registra(IDD_ANADIR_HIPOTESIS_EN_GRUPO, [nombre](DialogoGuion& s) {
            s.EligeTexto(IDC_GRUPO_HIPOTESIS, nombre);
            s.Acepta();
        });
    }
    CDialogCrearGrupoHipotesis Dialogo;
};

}  // namespace

TEST_F(GruposHipotesis, NewGroupsTakeTheProposalsAndShowTheirFactorsAndFlag)
{
    Dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearGrupoHipotesis>();
        EXPECT_EQ(d.Arbol.Estructura, &Modelo);
        EXPECT_EQ(d.Arbol.GetCount(), 0u);
        EXPECT_EQ(Botones(g), Ninguno);
        EXPECT_TRUE(g.Habilitado(IDC_GRUPOS_CREAR));
        // The first proposal is Grupo 0, 1.35 and 0, active; the name is typed over.
        Guion.Registra(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, [](DialogoGuion& s) {
            EXPECT_EQ(s.Dialogo.GetWindowText(), "Añadir grupo de hipótesis");
            EXPECT_EQ(s.Lee(IDC_GRUPO_NOMBRE), "Grupo 0");
            EXPECT_EQ(s.Lee(IDC_GRUPO_COEF_DESFAVORABLE), "1.35");
            EXPECT_EQ(s.Lee(IDC_GRUPO_COEF_FAVORABLE), "0");
            EXPECT_TRUE(s.Marcada(IDC_GRUPO_ACTIVO));
            s.Escribe(IDC_GRUPO_NOMBRE, "Viento");
            s.Escribe(IDC_GRUPO_COEF_DESFAVORABLE, "1.5");
            s.Acepta();
        });
        g.Pulsa(IDC_GRUPOS_CREAR);
        // The second counts the first; a factor that is not a number keeps it open.
        Guion.Registra(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, [&](DialogoGuion& s) {
            EXPECT_EQ(s.Lee(IDC_GRUPO_NOMBRE), "Grupo 1");
            s.Escribe(IDC_GRUPO_COEF_FAVORABLE, "abc");
            s.Acepta();
            EXPECT_TRUE(s.Abierto());
            s.Escribe(IDC_GRUPO_COEF_FAVORABLE, "0.9");
            s.Marca(IDC_GRUPO_ACTIVO, false);
            s.Acepta();
        });
        g.Pulsa(IDC_GRUPOS_CREAR);
        EXPECT_EQ(Arbol(d.Arbol), (Textos{"Viento - Desfavorable: 1.50 Favorable: 0.00",
                                          "Grupo 1 (No activo) - Desfavorable: 1.35 Favorable: 0.90"}));
        g.Acepta();
    });
    ASSERT_EQ(Dialogo.DoModal(), IDOK);
    EXPECT_EQ(Mensajes.Textos(), Textos{"Introduzca un número."});
    ASSERT_EQ(Dialogo.Grupos.size(), 2u);
    const GrupoHipotesis& viento = *Dialogo.Grupos[0];
    EXPECT_EQ(viento.Nombre, "Viento");
    EXPECT_EQ(viento.GamaDesfResist, 1.5);
    EXPECT_EQ(viento.GamaFavoResist, 0.0);
    EXPECT_EQ(viento.Activo, 1);
    EXPECT_TRUE(viento.ListaHipotesis.empty());
    EXPECT_EQ(Dialogo.Grupos[1]->GamaFavoResist, 0.9);
    EXPECT_EQ(Dialogo.Grupos[1]->Activo, 0);
    EXPECT_TRUE(Modelo.ListaGrupos.empty());   // the caller stores them
}

TEST_F(GruposHipotesis, AnyFactorIsTakenAndOnlyANonNumberIsRefused)
{
    // A factor of 0 drops the effect, a negative one turns it: both are
    // the user's to give.
    struct Caso {
        const char* desf;
        const char* fav;
        double valorDesf, valorFav;
    };
    const Caso casos[] = {{"-1.35", "0", -1.35, 0.0}, {"0", "0", 0.0, 0.0}, {"1.35", "-0.9", 1.35, -0.9}};
    for (auto [desf, fav, valorDesf, valorFav] : casos) {
        CDialogAnadirNuevoGrupoHipotesis d;
        d.CoefDesfavorable = 1.35;
        Guion.Registra(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, [&](DialogoGuion& s) {
            s.Escribe(IDC_GRUPO_COEF_FAVORABLE, "x");
            s.Acepta();
            ASSERT_TRUE(s.Abierto());
            EXPECT_EQ(s.IdFoco(), IDC_GRUPO_COEF_FAVORABLE);
            s.Escribe(IDC_GRUPO_COEF_DESFAVORABLE, desf);
            s.Escribe(IDC_GRUPO_COEF_FAVORABLE, fav);
            s.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{TextoPideNumero}) << desf << " " << fav;
        Mensajes.Limpia();
        EXPECT_EQ(d.CoefDesfavorable, valorDesf);
        EXPECT_EQ(d.CoefFavorable, valorFav);
    }
}

TEST_F(GruposHipotesis, SelectionEnablesTheButtonsOfWhatIsSelected)
{
    Grupo("Sobrecargas", 1.5, 0, 1, {H(1)});
    Dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearGrupoHipotesis>();
        EXPECT_EQ(Arbol(d.Arbol), (Textos{"Sobrecargas - Desfavorable: 1.50 Favorable: 0.00", "  Nieve"}));
        EXPECT_EQ(Botones(g), Ninguno);
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Sobrecargas - Desfavorable: 1.50 Favorable: 0.00");
        EXPECT_EQ(Botones(g), (std::vector<bool>{true, true, true, false}));
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Nieve");
        EXPECT_EQ(Botones(g), (std::vector<bool>{false, false, false, true}));
        g.Cancela();
    });
    EXPECT_EQ(Dialogo.DoModal(), IDCANCEL);

    // Without load cases a group cannot take one.
    Modelo.ListaGrupos[0]->ListaHipotesis.clear();
    Modelo.ListaHipotesis.clear();
    CDialogCrearGrupoHipotesis vacio;
    vacio.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Sobrecargas - Desfavorable: 1.50 Favorable: 0.00");
        EXPECT_EQ(Botones(g), (std::vector<bool>{true, true, false, false}));
        g.Cancela();
    });
    EXPECT_EQ(vacio.DoModal(), IDCANCEL);
}

TEST_F(GruposHipotesis, ModifyingAGroupShowsItsValuesAndRefillsTheTree)
{
    Grupo("Viento", 1.5, 0, 1, {H(0)});
    Dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearGrupoHipotesis>();
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Viento - Desfavorable: 1.50 Favorable: 0.00");
        Guion.Registra(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, [](DialogoGuion& s) {
            EXPECT_EQ(s.Dialogo.GetWindowText(), "Modificar grupo: Viento");
            EXPECT_EQ(s.Lee(IDC_GRUPO_NOMBRE), "Viento");
            EXPECT_EQ(s.Lee(IDC_GRUPO_COEF_DESFAVORABLE), "1.5");
            EXPECT_EQ(s.Lee(IDC_GRUPO_COEF_FAVORABLE), "0");
            EXPECT_TRUE(s.Marcada(IDC_GRUPO_ACTIVO));
            s.Escribe(IDC_GRUPO_NOMBRE, "Viento lateral");
            s.Escribe(IDC_GRUPO_COEF_FAVORABLE, "0.75");
            s.Marca(IDC_GRUPO_ACTIVO, false);
            s.Acepta();
        });
        g.Pulsa(IDC_GRUPOS_MODIFICAR);
        EXPECT_EQ(Arbol(d.Arbol),
                  (Textos{"Viento lateral (No activo) - Desfavorable: 1.50 Favorable: 0.75", "  Viento"}));
        // The refilled tree selects nothing: the case buttons and Borrar are off.
        EXPECT_EQ(d.Arbol.GetSelectedItem(), nullptr);
        EXPECT_FALSE(g.Habilitado(IDC_GRUPOS_BORRAR));
        EXPECT_FALSE(g.Habilitado(IDC_GRUPOS_ANADIR_HIPOTESIS));
        g.Acepta();
    });
    ASSERT_EQ(Dialogo.DoModal(), IDOK);
    const GrupoHipotesis& g = *Dialogo.Grupos[0];
    EXPECT_EQ(g.Nombre, "Viento lateral");
    EXPECT_EQ(g.GamaFavoResist, 0.75);
    EXPECT_EQ(g.Activo, 0);
    EXPECT_EQ(g.ListaHipotesis, std::vector<Hipotesis*>{H(0)});
    // The model's group is the one it was.
    EXPECT_EQ(Modelo.ListaGrupos[0]->Nombre, "Viento");
    EXPECT_EQ(Modelo.ListaGrupos[0]->Activo, 1);
}

TEST_F(GruposHipotesis, ACaseJoinsOneGroupAndMayStandInItTwice)
{
    Grupo("A", 1.35, 0, 1, {});
    Grupo("B", 1.5, 0, 1, {H(0)});
    Dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearGrupoHipotesis>();
        const std::string a = "A - Desfavorable: 1.35 Favorable: 0.00";
        const std::string b = "B - Desfavorable: 1.50 Favorable: 0.00";
        // The case list: every case, sorted by name, the first chosen at once.
        g.EligeTexto(IDC_GRUPOS_ARBOL, a);
        Guion.Registra(IDD_ANADIR_HIPOTESIS_EN_GRUPO, [&](DialogoGuion& s) {
            auto& c = s.Como<CDialogAnadirHipotesisEnGrupo>();
            EXPECT_EQ(s.Dialogo.GetWindowText(), "Añadir hipótesis a un grupo");
            EXPECT_EQ(s.Lee(IDC_GRUPO_NOMBRE_GRUPO), "A");
            EXPECT_EQ(Items(c.ComboHipotesis), (Textos{"Nieve", "Viento"}));
            EXPECT_EQ(c.Hipotesis, H(1));
            s.EligeTexto(IDC_GRUPO_HIPOTESIS, "Viento");
            EXPECT_EQ(c.Hipotesis, H(0));
            s.EligeTexto(IDC_GRUPO_HIPOTESIS, "Nieve");
            s.Acepta();
        });
        g.Pulsa(IDC_GRUPOS_ANADIR_HIPOTESIS);
        // Nieve again into A is taken and shown twice; Viento, in B, is refused.
        for (const char* caso : {"Nieve", "Viento"}) {
            g.EligeTexto(IDC_GRUPOS_ARBOL, a);
            EligeCaso(caso);
            g.Pulsa(IDC_GRUPOS_ANADIR_HIPOTESIS);
        }
        EXPECT_EQ(Arbol(d.Arbol), (Textos{a, "  Nieve", "  Nieve", b, "  Viento"}));
        EXPECT_EQ(d.GrupoDe(H(1)), d.Grupos[0].get());
        EXPECT_EQ(d.GrupoDe(H(1), d.Grupos[0].get()), nullptr);
        // Viento twice in B is taken too.
        g.EligeTexto(IDC_GRUPOS_ARBOL, b);
        EligeCaso("Viento");
        g.Pulsa(IDC_GRUPOS_ANADIR_HIPOTESIS);
        EXPECT_EQ(Arbol(d.Arbol), (Textos{a, "  Nieve", "  Nieve", b, "  Viento", "  Viento"}));
        // Removing one of the two Nieve leaves the other.
        Mensajes.Responde(IDYES);
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Nieve");
        g.Pulsa(IDC_GRUPOS_ELIMINAR_HIPOTESIS);
        EXPECT_EQ(Arbol(d.Arbol), (Textos{a, "  Nieve", b, "  Viento", "  Viento"}));
        g.Acepta();
    });
    ASSERT_EQ(Dialogo.DoModal(), IDOK);
    EXPECT_EQ(Mensajes.Textos(), (Textos{"La hipótesis \"Viento\" ya pertenece al grupo \"B\"\n"
                                         "Una hipótesis sólo puede formar parte de un grupo",
                                         "Desea eliminar la hipótesis \"Nieve\"\ndel grupo \"A\" ?"}));
    EXPECT_EQ(Dialogo.Grupos[0]->ListaHipotesis, std::vector<Hipotesis*>{H(1)});
    EXPECT_EQ(Dialogo.Grupos[1]->ListaHipotesis, (std::vector<Hipotesis*>{H(0), H(0)}));
    EXPECT_TRUE(Modelo.ListaGrupos[0]->ListaHipotesis.empty());
}

TEST_F(GruposHipotesis, RemovingCasesAndGroupsAsksAndKeepsTheCases)
{
    Grupo("Uso", 1.5, 0, 1, {H(0), H(1)});
    Grupo("Sismo", 1.0, 1.0, 1, {});
    Dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogCrearGrupoHipotesis>();
        // A case out of its group: No keeps it, Yes removes it.
        Mensajes.Responde(IDNO);
        g.EligeTexto(IDC_GRUPOS_ARBOL, "Viento");
        g.Pulsa(IDC_GRUPOS_ELIMINAR_HIPOTESIS);
        EXPECT_EQ(d.Grupos[0]->ListaHipotesis.size(), 2u);
        Mensajes.Responde(IDYES);
        g.Pulsa(IDC_GRUPOS_ELIMINAR_HIPOTESIS);
        EXPECT_EQ(d.Grupos[0]->ListaHipotesis, std::vector<Hipotesis*>{H(1)});
        // A group: No keeps it, Yes deletes it and leaves its cases in the model.
        const std::string uso = "Uso - Desfavorable: 1.50 Favorable: 0.00";
        Mensajes.Responde(IDNO);
        g.EligeTexto(IDC_GRUPOS_ARBOL, uso);
        g.Pulsa(IDC_GRUPOS_BORRAR);
        EXPECT_EQ(d.Grupos.size(), 2u);
        Mensajes.Responde(IDYES);
        g.Pulsa(IDC_GRUPOS_BORRAR);
        EXPECT_EQ(Arbol(d.Arbol), (Textos{"Sismo - Desfavorable: 1.00 Favorable: 1.00"}));
        // Nothing selected is no group to delete.
        d.OnBorrarGrupo();
        g.Acepta();
    });
    ASSERT_EQ(Dialogo.DoModal(), IDOK);
    EXPECT_EQ(Mensajes.Textos(),
              (Textos{"Desea eliminar la hipótesis \"Viento\"\ndel grupo \"Uso\" ?",
                      "Desea eliminar la hipótesis \"Viento\"\ndel grupo \"Uso\" ?",
                      "Desea borrar el grupo de hipótesis \"Uso\" ?\n(Las hipótesis asociadas no se borrarán)",
                      "Desea borrar el grupo de hipótesis \"Uso\" ?\n(Las hipótesis asociadas no se borrarán)",
                      "Error interno al intentar borrar grupo de hipótesis"}));
    ASSERT_EQ(Dialogo.Grupos.size(), 1u);
    EXPECT_EQ(Dialogo.Grupos[0]->Nombre, "Sismo");
    EXPECT_EQ(Modelo.ListaHipotesis.size(), 2u);
    EXPECT_EQ(Modelo.ListaGrupos.size(), 2u);
    EXPECT_EQ(Modelo.ListaGrupos[0]->ListaHipotesis.size(), 2u);
}
