// "Repetir un nudo" and "Repetir una barra" driven through their real
// classes: the lists, the spin limits, end 2 following end 1, replicas that
// land on existing nodes, and the refusal of a replica that would collapse a
// bar.
#include "ModeloDialogos.h"

#include "platform/qt/Controles.h"
#include "comun/ui/DialogRepetir.h"

TEST_F(ModeloDialogos, RepeatNodeListsNodesAndTakesReplicasOnExistingNodes)
{
    CDialogRepetirNudo d;
    d.Estructura = &Modelo;
    d.NudoSeleccionado = N(2);
    Guion.Registra(IDD_REPETIR_NUDO, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogRepetirNudo>();
        EXPECT_EQ(dialogo.ComboNudo.GetTextoItem(0), "1 - X= 0.00 Y= 0.00");
        EXPECT_EQ(dialogo.ComboNudo.GetTextoItem(4), "5 - X=450.00 Y=-12.50");
        EXPECT_EQ(g.Lee(IDC_REPETIR_NUDO), "2 - X=300.00 Y= 0.00");
        int minimo = -1, maximo = -1;
        dialogo.SpinReplicas.GetRange(minimo, maximo);
        EXPECT_EQ(minimo, 0);
        EXPECT_EQ(maximo, 9999);
        // Replica 2 of node 2 moved by (0, 100) lands on node 3: taken.
        g.Gira(IDC_REPETIR_SPIN_REPLICAS, 1);
        g.Gira(IDC_REPETIR_SPIN_REPLICAS, 1);
        g.Escribe(IDC_REPETIR_Y, "100");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(2));
    EXPECT_EQ(d.NumeroReplicas, 2);
    EXPECT_EQ(d.TraslacionX, 0.0f);
    EXPECT_EQ(d.TraslacionY, 100.0f);
    EXPECT_TRUE(Mensajes.Textos().empty());

    // No replicas: nothing to check.
    CDialogRepetirNudo cero;
    cero.Estructura = &Modelo;
    Guion.Registra(IDD_REPETIR_NUDO, [](DialogoGuion& g) { g.Acepta(); });
    ASSERT_EQ(cero.DoModal(), IDOK);
    EXPECT_EQ(cero.Nudo, N(1));
    EXPECT_EQ(cero.NumeroReplicas, 0);
}

TEST_F(ModeloDialogos, RepeatBarEndTwoFollowsEndOneWhileTheBoxIsOn)
{
    CDialogRepetirBarra d;
    d.Estructura = &Modelo;
    d.ElementoSeleccionado = E(3);
    Guion.Registra(IDD_REPETIR_BARRA, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogRepetirBarra>();
        // Neither the spring 5 nor the beam on elastic foundation 6.
        EXPECT_EQ(Items(dialogo.ComboBarra), (std::vector<std::string>{E(1)->GetDescripcion(), E(2)->GetDescripcion(),
                                                                       E(3)->GetDescripcion(), E(4)->GetDescripcion()}));
        EXPECT_EQ(g.Lee(IDC_REPETIR_BARRA), E(3)->GetDescripcion());
        int minimo = -1, maximo = -1;
        dialogo.SpinReplicas.GetRange(minimo, maximo);
        EXPECT_EQ(maximo, 100);
        EXPECT_TRUE(g.Marcada(IDC_REPETIR_IGUAL_NUDO1));
        EXPECT_FALSE(g.Habilitado(IDC_REPETIR_X2));
        EXPECT_FALSE(g.Habilitado(IDC_REPETIR_Y2));
        // Keystroke by keystroke, as typed.
        g.Escribe(IDC_REPETIR_X1, "2.");
        EXPECT_EQ(g.Lee(IDC_REPETIR_X2), "2.");
        g.Escribe(IDC_REPETIR_X1, "2.5");
        EXPECT_EQ(g.Lee(IDC_REPETIR_X2), "2.5");
        g.Escribe(IDC_REPETIR_Y1, "-1");
        EXPECT_EQ(g.Lee(IDC_REPETIR_Y2), "-1");
        // Off: end 2 is typed on its own; on again: end 1's values return.
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
        EXPECT_TRUE(g.Habilitado(IDC_REPETIR_X2));
        g.Escribe(IDC_REPETIR_X2, "5");
        g.Escribe(IDC_REPETIR_X1, "3");
        EXPECT_EQ(g.Lee(IDC_REPETIR_X2), "5");
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, true);
        EXPECT_EQ(g.Lee(IDC_REPETIR_X2), "3");
        EXPECT_FALSE(g.Habilitado(IDC_REPETIR_X2));
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
        g.Escribe(IDC_REPETIR_X2, "4");
        g.Escribe(IDC_REPETIR_REPLICAS, "3");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(3));
    EXPECT_EQ(d.NumeroReplicas, 3);
    EXPECT_EQ(d.IgualNudo1, 0);
    EXPECT_EQ(d.TraslacionX1, 3.0f);
    EXPECT_EQ(d.TraslacionY1, -1.0f);
    EXPECT_EQ(d.TraslacionX2, 4.0f);
    EXPECT_EQ(d.TraslacionY2, -1.0f);
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(ModeloDialogos, RepeatBarRefusesCollapsedReplicasAndAMissingBar)
{
    // Bar 1 runs 300 cm along X: moving end 2 back by 96 per replica leaves
    // replica 3 12 cm long, within 5 % of 300 (15 cm): one node for both ends.
    CDialogRepetirBarra d;
    d.Estructura = &Modelo;
    d.ElementoSeleccionado = E(1);
    Guion.Registra(IDD_REPETIR_BARRA, [](DialogoGuion& g) {
        g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
        g.Escribe(IDC_REPETIR_X2, "-96");
        g.Escribe(IDC_REPETIR_REPLICAS, "3");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_REPETIR_REPLICAS, "2");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.NumeroReplicas, 2);
    EXPECT_EQ(Mensajes.Textos(),
              std::vector<std::string>{"Los dos extremos de la réplica 3 quedarían en un mismo nudo\nBarras no creadas"});
    Mensajes.Limpia();

    // Only a spring and a beam on elastic foundation: the list is empty, and
    // OK asks for a bar only when there is something to repeat.
    Modelo.ListaElementos.erase(Modelo.ListaElementos.begin(), Modelo.ListaElementos.begin() + 4);
    CDialogRepetirBarra vacio;
    vacio.Estructura = &Modelo;
    Guion.Registra(IDD_REPETIR_BARRA, [](DialogoGuion& g) {
        EXPECT_EQ(g.Como<CDialogRepetirBarra>().ComboBarra.GetCount(), 0);
        g.Escribe(IDC_REPETIR_REPLICAS, "1");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_REPETIR_REPLICAS, "0");
        g.Acepta();
    });
    ASSERT_EQ(vacio.DoModal(), IDOK);
    EXPECT_EQ(vacio.Elemento, nullptr);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Seleccione una barra"});
}
