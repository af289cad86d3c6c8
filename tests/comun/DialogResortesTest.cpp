// "Crear muelle al giro" and "Editar resortes al giro" driven through their
// real classes: the spring's values shown, the sorted lists, the refusal of
// equal or negative rotation orders, a negative stiffness taken as typed, and
// orders the node has not yet taken (the spring adds them).
#include "ModeloDialogos.h"

#include "comun/ui/DialogResortes.h"

TEST_F(ModeloDialogos, CreateSpringChecksItsRotationsAndTakesAnyStiffness)
{
    CDialogCrearMuelleGZ d;
    d.Estructura = &Modelo;
    d.Numero = 7;
    Guion.Registra(IDD_CREAR_MUELLE_GZ, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_MUELLE_NUMERO), "7");
        EXPECT_FALSE(g.Habilitado(IDC_MUELLE_NUMERO));
        EXPECT_EQ(g.Lee(IDC_MUELLE_NUDO), "1 - X= 0.00 Y= 0.00");
        int minimo = -1, maximo = -1;
        g.Como<CDialogCrearMuelleGZ>().SpinGiro2.GetRange(minimo, maximo);
        EXPECT_EQ(maximo, 9999);
        g.Acepta();                              // both 0
        g.Escribe(IDC_RESORTE_GIRO1, "-1");
        g.Acepta();
        g.Escribe(IDC_RESORTE_GIRO1, "0");
        g.Gira(IDC_RESORTE_SPIN_GIRO2, 1);
        g.Gira(IDC_RESORTE_SPIN_GIRO2, 1);       // 2: node 1 has one rotation; the spring adds the rest
        g.Escribe(IDC_MUELLE_RIGIDEZ, "-5");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(1));
    EXPECT_EQ(d.Numero, 7);
    EXPECT_EQ(d.NumeroGiro1, 0);
    EXPECT_EQ(d.NumeroGiro2, 2);
    EXPECT_EQ(d.Rigidez, -5.0f);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     "Los giros deben ser diferentes",
                                     "Los giros deben ser >=0",
                                 }));
}

TEST_F(ModeloDialogos, EditSpringShowsTheSpringAndMayMoveIt)
{
    CDialogEditarResorteGZ d;
    d.Estructura = &Modelo;
    d.ElementoSeleccionado = E(5);
    d.Modo = 1;
    Guion.Registra(IDD_EDITAR_RESORTE_GZ, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogEditarResorteGZ>();
        EXPECT_EQ(Items(dialogo.ComboResorte), std::vector<std::string>{E(5)->GetDescripcion()});
        EXPECT_FALSE(g.Habilitado(IDC_RESORTE_ELEGIDO));
        // The node list in text order: node 10 before node 2.
        const auto nudos = Items(dialogo.ComboNudo);
        ASSERT_EQ(nudos.size(), 8u);
        EXPECT_EQ(nudos[0], "1 - X= 0.00 Y= 0.00");
        EXPECT_EQ(nudos[1], "10 - X=1500.00 Y= 0.00");
        EXPECT_EQ(nudos[2], "2 - X=300.00 Y= 0.00");
        EXPECT_EQ(g.Lee(IDC_RESORTE_NUDO), "7 - X=1200.00 Y= 0.00");
        EXPECT_EQ(g.Lee(IDC_RESORTE_RIGIDEZ), "1000");
        EXPECT_EQ(g.Lee(IDC_RESORTE_GIRO1), "0");
        EXPECT_EQ(g.Lee(IDC_RESORTE_GIRO2), "1");
        g.Escribe(IDC_RESORTE_GIRO2, "0");
        g.Acepta();
        g.Escribe(IDC_RESORTE_GIRO2, "-2");
        g.Acepta();
        // Node 3 has no rotation: the spring may still join its rotations
        // 0 and 1.
        g.Escribe(IDC_RESORTE_GIRO2, "1");
        g.EligeTexto(IDC_RESORTE_NUDO, "3 - X=300.00 Y=200.00");
        g.Escribe(IDC_RESORTE_RIGIDEZ, "0.5");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(5));
    EXPECT_EQ(d.Nudo, N(3));
    EXPECT_EQ(d.Rigidez, 0.5f);
    EXPECT_EQ(d.NumeroGiro1, 0);
    EXPECT_EQ(d.NumeroGiro2, 1);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     "Los giros deben ser distintos",
                                     "Los giros deben ser >=0",
                                 }));
    // The spring itself is untouched: the document applies the values.
    EXPECT_EQ(E(5)->N1, N(7));
    EXPECT_EQ(E(5)->Rigidez, 1000.0);
}
