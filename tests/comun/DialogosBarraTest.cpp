// The bar creation and edit pages driven in their sheets through the real
// classes: the end and option rules, what the pages refuse (one node twice,
// coincident nodes, rotation numbers a node cannot take, a negative
// foundation modulus, a beam that cannot bend), the buckling factors, and
// what the edit page writes into the element.
#include "ModeloPaginas.h"

#include "entities/Codigos.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/PropertySheet.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogBetaPandeo.h"
#include "comun/ui/PropertyPageCrearBarra.h"
#include "comun/ui/PropertyPageEditarBarra.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPagePerfil.h"

namespace {

// The sheet "Crear barra" as the document builds it.
class CrearBarra : public ModeloPaginas {
protected:
    void Prepara(int extremo1, int extremo2, PerfilEstruc* perfil)
    {
        General.Estructura = &Modelo;
        General.Numero = 6;
        General.Extremo1 = extremo1;
        General.Extremo2 = extremo2;
        General.BetaXY = Modelo.BetaXY;
        General.BetaXZ = Modelo.BetaXZ;
        Perfiles.Estructura = &Modelo;
        Perfiles.Perfil = perfil;
        Perfiles.CopiaPerfiles();
        Materiales.Estructura = &Modelo;
        Materiales.Material = Bib.ListaMateriales[0].get();
        Materiales.CopiaMateriales();
        Hoja.AddPage(&General);
        Hoja.AddPage(&Perfiles);
        Hoja.AddPage(&Materiales);
    }
    CPropertyPageCrearBarra General;
    CPropertyPagePerfil Perfiles;
    CPropertyPageMaterial Materiales;
    CPropertySheet Hoja{"Crear barra"};
};

TEST_F(CrearBarra, EndsDecideRotationNumbersShearEnergyAndFoundation)
{
    Prepara(0, 0, Perfil("IPE 100"));
    Guion.RegistraHoja("Crear barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_EQ(p.Lee(IDC_CB_NUMERO), "6");
        EXPECT_EQ(p.Lee(IDC_CB_NUDO1), "1 - X= 0.00 Y= 0.00");
        EXPECT_EQ(p.Lee(IDC_CB_NUDO2), "1 - X= 0.00 Y= 0.00");
        EXPECT_TRUE(p.Marcada(IDC_CB_ARTICULADA1));
        EXPECT_FALSE(p.Habilitado(IDC_CB_GIRO1));
        EXPECT_FALSE(p.Habilitado(IDC_CB_GIRO2));
        EXPECT_FALSE(p.Habilitado(IDC_CB_COEF_BALASTO));
        // Both ends pinned: a click on either option is undone at once.
        p.Marca(IDC_CB_ENERGIA_CORTANTE);
        EXPECT_FALSE(p.Marcada(IDC_CB_ENERGIA_CORTANTE));
        p.Marca(IDC_CB_FUNDACION);
        EXPECT_FALSE(p.Marcada(IDC_CB_FUNDACION));
        // One fixed end: shear energy, but no foundation until both are fixed.
        p.Marca(IDC_CB_EMPOTRADA1);
        EXPECT_TRUE(p.Habilitado(IDC_CB_GIRO1));
        p.Marca(IDC_CB_ENERGIA_CORTANTE);
        EXPECT_TRUE(p.Marcada(IDC_CB_ENERGIA_CORTANTE));
        p.Marca(IDC_CB_FUNDACION);
        EXPECT_FALSE(p.Marcada(IDC_CB_FUNDACION));
        p.Marca(IDC_CB_EMPOTRADA2);
        EXPECT_TRUE(p.Habilitado(IDC_CB_GIRO2));
        p.Marca(IDC_CB_FUNDACION);   // still excluded by the shear energy
        EXPECT_FALSE(p.Marcada(IDC_CB_FUNDACION));
        p.Marca(IDC_CB_ENERGIA_CORTANTE, false);
        p.Marca(IDC_CB_FUNDACION);
        EXPECT_TRUE(p.Marcada(IDC_CB_FUNDACION));
        EXPECT_TRUE(p.Habilitado(IDC_CB_COEF_BALASTO));
        p.Escribe(IDC_CB_COEF_BALASTO, "2.5");
        // Ticking shear energy clears the foundation and its modulus.
        p.Marca(IDC_CB_ENERGIA_CORTANTE);
        EXPECT_FALSE(p.Marcada(IDC_CB_FUNDACION));
        EXPECT_FALSE(p.Habilitado(IDC_CB_COEF_BALASTO));
        p.Marca(IDC_CB_ENERGIA_CORTANTE, false);
        p.Marca(IDC_CB_FUNDACION);
        p.Escribe(IDC_CB_COEF_BALASTO, "2.5");
        // Pinning an end again gives up the foundation and, with both
        // pinned, the shear energy.
        p.Marca(IDC_CB_ENERGIA_CORTANTE);
        p.Marca(IDC_CB_ARTICULADA2);
        EXPECT_FALSE(p.Habilitado(IDC_CB_GIRO2));
        EXPECT_TRUE(p.Marcada(IDC_CB_ENERGIA_CORTANTE));
        p.Marca(IDC_CB_ARTICULADA1);
        EXPECT_FALSE(p.Marcada(IDC_CB_ENERGIA_CORTANTE));
        p.Marca(IDC_CB_EMPOTRADA1);
        p.Marca(IDC_CB_EMPOTRADA2);
        p.Marca(IDC_CB_FUNDACION);
        p.Escribe(IDC_CB_COEF_BALASTO, "2.5");
        p.Escribe(IDC_CB_GIRO1, "1");   // node 1 has one rotation: a second one
        p.EligeTexto(IDC_CB_NUDO2, "2 - X=300.00 Y= 0.00");
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    EXPECT_EQ(General.Nudo1, N(1));
    EXPECT_EQ(General.Nudo2, N(2));
    EXPECT_EQ(General.Extremo1, 1);
    EXPECT_EQ(General.Extremo2, 1);
    EXPECT_EQ(General.FundacionElastica, 1);
    EXPECT_EQ(General.CoefBalasto, 2.5f);
    EXPECT_EQ(General.EnergiaCortante, 0);
    EXPECT_EQ(General.NumeroGiro1, 1);
    EXPECT_EQ(General.NumeroGiro2, 0);
    EXPECT_EQ(Perfiles.Perfil, Perfil("IPE 100"));
    EXPECT_EQ(Materiales.Material, Bib.ListaMateriales[0].get());
}

TEST_F(CrearBarra, RefusesBarsTheAnalysisCouldNotTake)
{
    struct Caso {
        int Nudo2;                // index in the end-node list
        const char *Giro1, *Giro2, *Balasto;
        std::string Mensaje;
    };
    const Caso casos[] = {
        {0, "0", "0", "1", "Los dos nudos deben ser diferentes"},
        {3, "0", "0", "1", "Los nudos 1 y 4 están en el mismo punto\nLa barra tendría longitud nula"},
        // The rotation numbers by their ranges alone, whatever the nodes have.
        {1, "1000", "0", "1", "Introduzca un número entero entre 0 y 999."},
        {1, "-1", "0", "1", "Introduzca un número entero entre 0 y 999."},
        {1, "0", "10000", "1", "Introduzca un número entero entre 0 y 9999."},
        {1, "0", "-1", "1", "Introduzca un número entero entre 0 y 9999."},
        {1, "0", "0", "-0.5", "El coeficiente de balasto no puede ser negativo"},
    };
    Prepara(1, 1, Perfil("IPE 100"));
    Guion.RegistraHoja("Crear barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        p.Marca(IDC_CB_FUNDACION);
        // The ends are checked at OK: the other pages may be seen first. A
        // value the page holds keeps the page.
        ASSERT_TRUE(h.ActivaPagina(1));
        ASSERT_TRUE(h.ActivaPagina(0));
        p.Escribe(IDC_CB_GIRO1, "1000");
        EXPECT_FALSE(h.ActivaPagina(1));
        Vistos();
        for (const Caso& c : casos) {
            p.Elige(IDC_CB_NUDO2, c.Nudo2);
            p.Escribe(IDC_CB_GIRO1, c.Giro1);
            p.Escribe(IDC_CB_GIRO2, c.Giro2);
            p.Escribe(IDC_CB_COEF_BALASTO, c.Balasto);
            h.Acepta();
            ASSERT_TRUE(h.Abierto());
            EXPECT_EQ(Vistos(), std::vector<std::string>{c.Mensaje});
        }
        // Numbers the nodes have not yet (node 4 has no rotation, node 2
        // two): the element will add them.
        p.Elige(IDC_CB_NUDO1, 3);
        p.Escribe(IDC_CB_GIRO1, "999");
        p.Escribe(IDC_CB_GIRO2, "9999");
        p.Escribe(IDC_CB_COEF_BALASTO, "0");
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    EXPECT_EQ(General.Nudo1, N(4));
    EXPECT_EQ(General.Nudo2, N(2));
    EXPECT_EQ(General.NumeroGiro1, 999);
    EXPECT_EQ(General.NumeroGiro2, 9999);
}

// A beam takes a profile without bending inertia: the analysis refuses it.
TEST_F(CrearBarra, ProfileWithoutBendingInertiaIsTakenByABeam)
{
    Prepara(1, 0, Perfil("Cable 10"));
    Guion.RegistraHoja("Crear barra", [&](HojaGuion& h) {
        h.Pagina().Elige(IDC_CB_NUDO2, 1);
        ASSERT_TRUE(h.ActivaPagina(1));
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    EXPECT_TRUE(Vistos().empty());
    EXPECT_EQ(General.Extremo1, 1);
    EXPECT_EQ(Perfiles.Perfil, Perfil("Cable 10"));
}

TEST_F(CrearBarra, BucklingFactorsCopiedToTheDialogAndBackOnOkOnly)
{
    Prepara(1, 1, Perfil("IPE 100"));
    Guion.Registra(IDD_BETA_PANDEO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BP_BETA_XY), "0.7");
        EXPECT_EQ(g.Lee(IDC_BP_BETA_XZ), "2");
        EXPECT_FALSE(g.Marcada(IDC_BP_USAR_PROPIOS));
        g.Escribe(IDC_BP_BETA_XY, "9");
        g.Cancela();
    });
    Guion.Registra(IDD_BETA_PANDEO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BP_BETA_XY), "0.7");
        g.Escribe(IDC_BP_BETA_XY, "0.5");
        g.Marca(IDC_BP_USAR_PROPIOS);
        g.Acepta();
    });
    Guion.RegistraHoja("Crear barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        p.Pulsa(IDC_BARRA_PANDEO);
        p.Pulsa(IDC_BARRA_PANDEO);
        h.Cancela();
    });
    EXPECT_EQ(Hoja.DoModal(), IDCANCEL);
    EXPECT_EQ(General.BetaXY, 0.5);
    EXPECT_EQ(General.BetaXZ, 2.0);
    EXPECT_EQ(General.UsarBetaPropios, 1);
}

// The buckling-factor dialog alone: any number is taken, used or not. A
// factor of 0 gives a buckling length of 0, a negative one the length of its
// absolute value; only a non-number is refused.
using BetaPandeo = ModeloPaginas;

TEST_F(BetaPandeo, AnyOwnFactorIsTakenAndOnlyANonNumberIsRefused)
{
    struct Caso {
        bool usar;
        const char* xy;
        const char* xz;
        double valorXY, valorXZ;
    };
    const Caso casos[] = {
        {true, "0", "1", 0.0, 1.0},
        {true, "0.7", "-0.5", 0.7, -0.5},
        {true, "-1", "-1", -1.0, -1.0},
        {false, "0", "-1", 0.0, -1.0},
    };
    for (const Caso& c : casos) {
        const std::string que = std::string(c.xy) + " " + c.xz;
        CDialogBetaPandeo d;
        Guion.Registra(IDD_BETA_PANDEO, [&](DialogoGuion& g) {
            g.Marca(IDC_BP_USAR_PROPIOS, c.usar);
            g.Escribe(IDC_BP_BETA_XY, "x");
            g.Acepta();
            ASSERT_TRUE(g.Abierto()) << que;
            EXPECT_EQ(g.IdFoco(), IDC_BP_BETA_XY) << que;
            g.Escribe(IDC_BP_BETA_XY, c.xy);
            g.Escribe(IDC_BP_BETA_XZ, c.xz);
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK) << que;
        EXPECT_EQ(Vistos(), std::vector<std::string>{TextoPideNumero}) << que;
        EXPECT_EQ(d.UsarBetaPropios, c.usar ? 1 : 0) << que;
        EXPECT_EQ(d.BetaXY, c.valorXY) << que;
        EXPECT_EQ(d.BetaXZ, c.valorXZ) << que;
    }
}

// The sheet "Editar barra" as the document builds it.
class EditarBarra : public ModeloPaginas {
protected:
    void Prepara(Elemento* seleccionado, int modo)
    {
        General.Estructura = &Modelo;
        General.Elemento = seleccionado;
        General.Modo = modo;
        General.PaginaPerfil = &Perfiles;
        General.PaginaMaterial = &Materiales;
        Perfiles.Estructura = &Modelo;
        Perfiles.CopiaPerfiles();
        Materiales.Estructura = &Modelo;
        Materiales.CopiaMateriales();
        Hoja.AddPage(&General);
        Hoja.AddPage(&Perfiles);
        Hoja.AddPage(&Materiales);
    }
    CPropertyPageEditarBarra General;
    CPropertyPagePerfil Perfiles;
    CPropertyPageMaterial Materiales;
    CPropertySheet Hoja{"Editar barra"};
};

TEST_F(EditarBarra, FoundationBeamShowsAndWritesBackItsModulus)
{
    Elemento* elastica = E(4);
    elastica->BetaPropio = 1;
    elastica->BetaXY = 0.5;
    elastica->BetaXZ = 1.5;
    Prepara(elastica, 1);
    Guion.Registra(IDD_BETA_PANDEO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BP_BETA_XY), "0.5");
        EXPECT_TRUE(g.Marcada(IDC_BP_USAR_PROPIOS));
        g.Acepta();
    });
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_FALSE(p.Habilitado(IDC_EB_ELEMENTO));   // a context command fixes the element
        EXPECT_EQ(p.Lee(IDC_EB_ELEMENTO), elastica->GetDescripcion());
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO1), "Empotrada");
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO2), "Empotrada");
        EXPECT_FALSE(p.Habilitado(IDC_EB_ENERGIA_CORTANTE));
        EXPECT_TRUE(p.Marcada(IDC_EB_FUNDACION));
        EXPECT_FALSE(p.Habilitado(IDC_EB_FUNDACION));
        EXPECT_TRUE(p.Habilitado(IDC_EB_COEF_BALASTO));
        EXPECT_EQ(p.Lee(IDC_EB_COEF_BALASTO), "2.5");
        p.Escribe(IDC_EB_COEF_BALASTO, "3.5");
        p.Pulsa(IDC_BARRA_PANDEO);
        // The other pages follow the element: its profile and material.
        ASSERT_TRUE(h.ActivaPagina(2));
        EXPECT_EQ(h.Pagina().Lee(IDC_PM_MATERIAL).substr(0, 6), "Propio");
        ASSERT_TRUE(h.ActivaPagina(1));
        EXPECT_EQ(h.Pagina().Lee(IDC_PP_FAMILIA), "IPE");
        EXPECT_EQ(h.Pagina().Lee(IDC_PP_PERFIL), Perfil("IPE 100")->GetTexto(true));
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    ASSERT_EQ(General.Elemento, elastica);
    General.AplicaDatosElemento();
    EXPECT_EQ(elastica->Rigidez, 3.5);
    EXPECT_EQ(elastica->BetaPropio, 1);
    EXPECT_EQ(elastica->BetaXY, 0.5);
    EXPECT_EQ(elastica->BetaXZ, 1.5);
    EXPECT_EQ(Materiales.Material, Materiales.Materiales[0].get());
}

TEST_F(EditarBarra, HingedBeamMovedToOtherNodesWithItsRotationNumbers)
{
    Elemento* viga = E(3);   // 3-5, hinged at 5; no own factors
    Prepara(E(1), 0);
    Guion.Registra(IDD_BETA_PANDEO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_BP_BETA_XY), "0.7");
        EXPECT_EQ(g.Lee(IDC_BP_BETA_XZ), "2");
        EXPECT_FALSE(g.Marcada(IDC_BP_USAR_PROPIOS));
        g.Acepta();
    });
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_EQ(p.Lee(IDC_EB_ELEMENTO), E(1)->GetDescripcion());
        EXPECT_EQ(General.ComboElemento.GetCount(), 4);   // the spring is not offered
        p.EligeTexto(IDC_EB_ELEMENTO, viga->GetDescripcion());
        EXPECT_EQ(p.Lee(IDC_EB_NUDO1), "3 - X=300.00 Y=200.00");
        EXPECT_EQ(p.Lee(IDC_EB_NUDO2), "5 - X=600.00 Y= 0.00");
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO2), "Articulada");
        EXPECT_TRUE(p.Habilitado(IDC_EB_GIRO1));
        EXPECT_FALSE(p.Habilitado(IDC_EB_GIRO2));
        EXPECT_TRUE(p.Habilitado(IDC_EB_ENERGIA_CORTANTE));
        EXPECT_FALSE(p.Habilitado(IDC_EB_COEF_BALASTO));
        // Node 2 has two rotations: the edit page names any, even a fifth.
        p.EligeTexto(IDC_EB_NUDO1, "2 - X=300.00 Y= 0.00");
        p.EligeTexto(IDC_EB_NUDO2, "2 - X=300.00 Y= 0.00");
        p.Escribe(IDC_EB_GIRO1, "5");
        h.Acepta();
        EXPECT_EQ(Vistos(), std::vector<std::string>{"Los dos nudos deben ser diferentes"});
        p.EligeTexto(IDC_EB_NUDO2, "1 - X= 0.00 Y= 0.00");
        p.Marca(IDC_EB_ENERGIA_CORTANTE);
        p.Pulsa(IDC_BARRA_PANDEO);
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    ASSERT_EQ(General.Elemento, viga);
    viga->BetaXY = 5.0;   // what the element had; the defaults replace it
    General.AplicaDatosElemento();
    EXPECT_EQ(viga->N1, N(2));
    EXPECT_EQ(viga->N2, N(1));
    EXPECT_EQ(viga->GetOrdenGDL(N(2), 2), 5);
    EXPECT_EQ(viga->GetOrdenGDL(N(2), 0), 0);
    EXPECT_EQ(viga->GetEnergiaCortante(), 1);
    EXPECT_EQ(viga->BetaPropio, 0);
    EXPECT_EQ(viga->BetaXY, 0.7);
    EXPECT_EQ(viga->BetaXZ, 2.0);
}

TEST_F(EditarBarra, PinnedBarKeepsItsFieldsDisabled)
{
    Prepara(E(2), 0);
    Guion.RegistraHoja("Editar barra", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_TRUE(p.Habilitado(IDC_EB_ELEMENTO));
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO1), "Articulada");
        EXPECT_EQ(p.Lee(IDC_EB_TIPO_EXTREMO2), "Articulada");
        for (int id : {IDC_EB_ENERGIA_CORTANTE, IDC_EB_GIRO1, IDC_EB_GIRO2, IDC_EB_COEF_BALASTO, IDC_EB_FUNDACION})
            EXPECT_FALSE(p.Habilitado(id)) << id;
        p.EligeTexto(IDC_EB_NUDO2, "5 - X=600.00 Y= 0.00");
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    General.AplicaDatosElemento();
    EXPECT_EQ(E(2)->N1, N(2));
    EXPECT_EQ(E(2)->N2, N(5));
}

TEST(TextoNudo, FieldWidthFiveAndTwoDecimals)
{
    EXPECT_EQ(CPropertyPageBarra::TextoNudo(Nudo(12, 3.0, 250.0)), "12 - X= 3.00 Y=250.00");
}

}  // namespace
