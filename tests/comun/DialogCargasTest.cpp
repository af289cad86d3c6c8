// The load dialogs driven through their real classes: what each offers, how
// its fields follow the chosen object, what OK returns and what it refuses.
#include "ModeloDialogos.h"

#include "entities/Codigos.h"
#include "model/Ligadura.h"
#include "comun/ui/DialogCargas.h"

namespace {

// Checks a spin's range. a and b start at -9, so a range that GetRange never wrote fails instead
// of matching by chance.
void RangoSpin(const CSpinButtonCtrl& spin, int minimo, int maximo)
{
    int a = -9, b = -9;
    spin.GetRange(a, b);
    EXPECT_EQ(a, minimo);
    EXPECT_EQ(b, maximo);
}

// Sets the inputs the load dialogs read before DoModal. e is the element chosen beforehand; with
// modo 1 it locks the bar list only when the dialog offers that bar (see the context-menu test).
template <class D>
void Prepara(D& d, Estructura* modelo, Hipotesis* h, Elemento* e = nullptr, int modo = 0)
{
    d.Estructura = modelo;
    d.Hipotesis = h;
    d.ElementoSeleccionado = e;
    d.Modo = modo;
}

}  // namespace

// The moment field and the rotation spin follow the chosen node's count of rotations. With 0, MZ
// is off and the number is -1; with 1, MZ is on and the spin stays at 0; with 2, the spin runs
// from 0 to 1. OK is refused without a case and for a rotation number the node lacks.
TEST_F(ModeloDialogos, NodalForceFollowsTheNodesRotations)
{
    CDialogCrearFuerzaNodal d;
    d.Estructura = &Modelo;
    d.NudoSeleccionado = N(3);
    Guion.Registra(IDD_CREAR_FUERZA_NODAL, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogCrearFuerzaNodal>();
        // Here the cases are listed in model order, Viento then Nieve, while the delete and
        // distributed-force dialogs sort them.
        EXPECT_EQ(Items(dialogo.ComboHipotesis), (std::vector<std::string>{"Viento", "Nieve"}));
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_NUDO));
        // Node 3 has no rotation: no moment, number -1.
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_MZ));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_SPIN_GIRO));
        EXPECT_EQ(g.Lee(IDC_CARGA_NUMERO_GIRO), "-1");
        // Node 1: one rotation, the spin stays off on 0.
        g.EligeTexto(IDC_CARGA_NUDO, "1 - X= 0.00 Y= 0.00");
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_MZ));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_SPIN_GIRO));
        EXPECT_EQ(g.Lee(IDC_CARGA_NUMERO_GIRO), "0");
        // Node 6: two rotations, 0..1.
        g.EligeTexto(IDC_CARGA_NUDO, "6 - X=900.00 Y= 0.00");
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_SPIN_GIRO));
        RangoSpin(dialogo.SpinGiro, 0, 1);
        g.Gira(IDC_CARGA_SPIN_GIRO, 1);
        g.Escribe(IDC_CARGA_FX, "1.5");
        g.Escribe(IDC_CARGA_FY, "-20");
        g.Escribe(IDC_CARGA_MZ, "300");
        // No case chosen yet.
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.EligeTexto(IDC_CARGA_HIPOTESIS, "Nieve");
        // A number the spin did not give.
        g.Escribe(IDC_CARGA_NUMERO_GIRO, "2");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_CARGA_NUMERO_GIRO, "1");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(6));
    EXPECT_EQ(d.Hipotesis, H(1));
    // Exact float comparison holds because 1.5, -20 and 300 are exactly representable.
    EXPECT_EQ(d.FX, 1.5f);
    EXPECT_EQ(d.FY, -20.0f);
    EXPECT_EQ(d.MZ, 300.0f);
    EXPECT_EQ(d.NumeroGiro, 1);
    // Both refusals, in the order they happened.
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     "Defina una hipótesis de carga correcta",
                                     "El giro indicado (2) no es correcto\nEl nudo 6 tiene 2 giro(s)",
                                 }));
}

TEST_F(ModeloDialogos, ImposedDisplacementOffersOnlyTheFixedDirections)
{
    auto apoyo = [&](Nudo* n, int x, int y, int giro) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = x;
        l->Tipo[DY] = y;
        l->Tipo[GZ] = giro;
        return Modelo.ListaLigaduras.emplace_back(std::move(l)).get();
    };
    Ligadura* xGiro = apoyo(N(1), 1, 0, 1);
    Ligadura* todo = apoyo(N(4), 1, 1, 1);
    Ligadura* elastico = apoyo(N(10), 2, 2, 0);
    CDialogCrearDeformacion d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(0);
    d.Ligadura = xGiro;
    Guion.Registra(IDD_CREAR_DEFORMACION, [&](DialogoGuion& g) {
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_DIR_X));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_DIR_Y));
        // With xGiro preselected, Y is disabled and the rotation direction starts checked.
        EXPECT_TRUE(g.Marcada(IDC_CARGA_DIR_GIRO));
        g.Elige(IDC_CARGA_LIGADURA, 1);
        EXPECT_TRUE(g.Marcada(IDC_CARGA_DIR_Y));
        // A support that fixes none of them takes no displacement.
        g.Elige(IDC_CARGA_LIGADURA, 2);
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_DIR_X));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_DIR_Y));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_DIR_GIRO));
        // OK on elastico is refused, because no direction is fixed.
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Elige(IDC_CARGA_LIGADURA, 1);
        g.Marca(IDC_CARGA_DIR_X);
        g.Escribe(IDC_CARGA_VALOR, "-0.5");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Ligadura, todo);
    // Direccion 0 follows from checking the X direction just before OK.
    EXPECT_EQ(d.Direccion, 0);
    EXPECT_EQ(d.Valor, -0.5f);
    EXPECT_EQ(d.Hipotesis, H(0));
    // elastico is only checked for existence; it is there to fill index 2 of the support list.
    EXPECT_NE(elastico, nullptr);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Elija una dirección fijada por la ligadura"});
}

// The spring E(5) and the foundation beam E(6) are not offered, leaving four bars. Checking the
// centre puts half the bar length in the distance and disables the field: 150 on the first bar,
// 100 on bar 2, which is 200 long. Unchecking keeps the last value.
TEST_F(ModeloDialogos, PointForceAtTheCentreFollowsTheBarAndGivesTheDirectionCode)
{
    CDialogCrearFuerzaPuntual d;
    Prepara(d, &Modelo, nullptr);
    Guion.Registra(IDD_CREAR_FUERZA_PUNTUAL, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogCrearFuerzaPuntual>();
        // Neither the spring 5 nor the foundation beam 6.
        EXPECT_EQ(dialogo.ComboBarra.GetCount(), 4);
        EXPECT_TRUE(g.Marcada(IDC_CARGA_EJE_Y_LOCAL));
        g.Marca(IDC_CARGA_EN_CENTRO);
        EXPECT_EQ(g.Lee(IDC_CARGA_DISTANCIA), "150");
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_DISTANCIA));
        g.Elige(IDC_CARGA_BARRA, 1);   // bar 2, 200 long
        EXPECT_EQ(g.Lee(IDC_CARGA_DISTANCIA), "100");
        g.Marca(IDC_CARGA_EN_CENTRO, false);
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_DISTANCIA));
        EXPECT_EQ(g.Lee(IDC_CARGA_DISTANCIA), "100");
        g.Escribe(IDC_CARGA_FUERZA, "-7");
        g.Marca(IDC_CARGA_EJE_Y_GENERAL);
        // No case was given to Prepara, so this OK is refused with the one message checked at the
        // end.
        g.Acepta();   // no case
        EXPECT_TRUE(g.Abierto());
        g.EligeTexto(IDC_CARGA_HIPOTESIS, "Viento");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(2));
    EXPECT_EQ(d.Hipotesis, H(0));
    EXPECT_EQ(d.Fuerza, -7.0f);
    EXPECT_EQ(d.Distancia, 100.0f);
    // Ejes 3 and Direccion 5 are the codes returned after choosing the general Y axis with the
    // centre unchecked.
    EXPECT_EQ(d.Ejes, 3);
    EXPECT_EQ(d.Direccion, 5);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Elija una barra o pulse Cancelar"});
}

// With modo 1, the bar list is locked only if the dialog offers the selected bar. E(4) is offered
// and returned. E(6) is not offered, so the list stays enabled and its first entry, E(1), is
// returned.
TEST_F(ModeloDialogos, ContextMenuLocksTheBarListOnlyOnABarTheDialogOffers)
{
    struct Caso {
        Elemento* Seleccionado;
        bool Bloqueado;
    } casos[] = {{E(4), true}, {E(6), false}};
    for (const Caso& c : casos) {
        CDialogCrearMomentoBarra d;
        Prepara(d, &Modelo, H(0), c.Seleccionado, 1);
        Guion.Registra(IDD_CREAR_MOMENTO_BARRA, [&](DialogoGuion& g) {
            EXPECT_EQ(g.Habilitado(IDC_CARGA_BARRA), !c.Bloqueado);
            g.Escribe(IDC_CARGA_MOMENTO, "12.5");
            // A negative distance is accepted as typed and returned unchanged.
            g.Escribe(IDC_CARGA_DISTANCIA, "-1");
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.Elemento, c.Bloqueado ? c.Seleccionado : E(1));
        EXPECT_EQ(d.Momento, 12.5f);
        EXPECT_EQ(d.Distancia, -1.0f);
        EXPECT_FALSE(d.Ofrece(*E(5)));
        EXPECT_FALSE(d.Ofrece(*E(6)));
    }
}

// The foundation beam is offered and the spring is not, giving five entries (1, 2, 3, 4, 6). While
// the load is uniform, Q2 is disabled and copies Q1. Once unchecked, Q2 keeps its own value, and
// index 4 is E(6).
TEST_F(ModeloDialogos, DistributedForceMirrorsTheFirstValueWhileUniform)
{
    CDialogCrearFuerzaDist d;
    Prepara(d, &Modelo, H(0));
    Guion.Registra(IDD_CREAR_FUERZA_DIST, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogCrearFuerzaDist>();
        // Cases sorted; the foundation beam is offered, the spring is not.
        EXPECT_EQ(Items(dialogo.ComboHipotesis), (std::vector<std::string>{"Nieve", "Viento"}));
        EXPECT_EQ(dialogo.ComboBarra.GetCount(), 5);
        EXPECT_TRUE(g.Marcada(IDC_CARGA_UNIFORME));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_Q2));
        g.Escribe(IDC_CARGA_Q1, "-2.5");
        EXPECT_EQ(g.Lee(IDC_CARGA_Q2), "-2.5");
        g.Marca(IDC_CARGA_UNIFORME, false);
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_Q2));
        g.Escribe(IDC_CARGA_Q2, "4");
        g.Escribe(IDC_CARGA_Q1, "-3");
        EXPECT_EQ(g.Lee(IDC_CARGA_Q2), "4");
        g.Elige(IDC_CARGA_BARRA, 4);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(6));
    EXPECT_EQ(d.CargaUniforme, 0);
    EXPECT_EQ(d.Q1, -3.0f);
    EXPECT_EQ(d.Q2, 4.0f);
    // No direction is chosen in the script, so 2 is the dialog's starting direction.
    EXPECT_EQ(d.Direccion, 2);
}

TEST_F(ModeloDialogos, ShapeErrorRotationFieldsFollowTheBarKind)
{
    CDialogCrearFuerzaError d;
    Prepara(d, &Modelo, H(0), E(2));
    // GiroZ1 is preset to 3 to show that a pinned bar forces the shown rotation to 0 however the
    // field was set.
    d.GiroZ1 = 3.0f;
    Guion.Registra(IDD_CREAR_FUERZA_ERROR, [&](DialogoGuion& g) {
        // Pinned bar: neither rotation, both zero.
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_GIRO1));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_GIRO2));
        EXPECT_EQ(g.Lee(IDC_CARGA_GIRO1), "0");
        // Index 3 is E(4); E(1) at index 0 has both rotations enabled.
        g.Elige(IDC_CARGA_BARRA, 3);   // beam 4, pinned at its end 2
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_GIRO1));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_GIRO2));
        g.Elige(IDC_CARGA_BARRA, 0);
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_GIRO2));
        g.Escribe(IDC_CARGA_X1, "0.1");
        g.Escribe(IDC_CARGA_GIRO2, "0.002");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(1));
    EXPECT_EQ(d.X1, 0.1f);
    EXPECT_EQ(d.GiroZ2, 0.002f);

    // Only springs and foundation beams: nothing to confirm.
    Modelo.ListaElementos.erase(Modelo.ListaElementos.begin(), Modelo.ListaElementos.begin() + 4);
    // After the four bars are erased, only the spring and the foundation beam remain. The
    // prestress dialog offers neither, so OK is disabled and only Cancel closes it.
    CDialogCrearFuerzaPret p;
    Prepara(p, &Modelo, H(0));
    Guion.Registra(IDD_CREAR_FUERZA_PRET, [&](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDOK));
        g.Cancela();
    });
    EXPECT_EQ(p.DoModal(), IDCANCEL);
}

// Only rotational springs are offered, so E(5) is the single entry. With modo 1 the list is locked
// on it. With no case, OK is refused; index 1 in model order is Nieve, H(1).
TEST_F(ModeloDialogos, SpringPrestressOffersOnlyRotationalSprings)
{
    CDialogCrearMomentoPretResorteGZ d;
    Prepara(d, &Modelo, nullptr, E(5), 1);
    Guion.Registra(IDD_CREAR_MOMENTO_PRET_RESORTE_GZ, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Como<CDialogCrearMomentoPretResorteGZ>().ComboBarra.GetCount(), 1);
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_BARRA));
        g.Escribe(IDC_CARGA_GIRO1, "50");
        g.Escribe(IDC_CARGA_GIRO2, "-50");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Elige(IDC_CARGA_HIPOTESIS, 1);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(5));
    EXPECT_EQ(d.Hipotesis, H(1));
    EXPECT_EQ(d.Momento1, 50.0f);
    EXPECT_EQ(d.Momento2, -50.0f);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Defina un resorte y una hipótesis de carga"});
}

TEST_F(ModeloDialogos, ThermalLoadReturnsBothTemperatures)
{
    CDialogCrearFuerzaTerm d;
    Prepara(d, &Modelo, H(1), E(3), 1);
    Guion.Registra(IDD_CREAR_FUERZA_TERM, [&](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_MEDIA, "20");
        g.Escribe(IDC_CARGA_GRADIENTE_Y, "-15");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(3));
    EXPECT_EQ(d.Hipotesis, H(1));
    EXPECT_EQ(d.Media, 20.0f);
    EXPECT_EQ(d.GradienteY, -15.0f);
}
