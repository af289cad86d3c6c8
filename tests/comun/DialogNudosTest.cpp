// "Crear un nuevo nudo" and "Editar nudos" driven through their real classes:
// single-precision coordinates, the node list and its lock, the framework's
// refusal of a non-number, and the refusal of a point already taken.
#include "ModeloDialogos.h"

#include "platform/qt/DataExchange.h"
#include "comun/ui/DialogNudos.h"

TEST_F(ModeloDialogos, CreateNodeReturnsFloatsAndRefusesTakenPoints)
{
    CDialogCrearNudo d;
    d.Numero = 11;
    d.Estructura = &Modelo;
    Guion.Registra(IDD_CREAR_NUDO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_NUDO_NUMERO), "11");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "0");
        g.Escribe(IDC_NUDO_X, "abc");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        EXPECT_EQ(g.IdFoco(), IDC_NUDO_X);
        // Node 3 stands at (300, 200).
        g.Escribe(IDC_NUDO_X, "300");
        g.Escribe(IDC_NUDO_Y, "200");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_NUDO_X, "0.1");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Numero, 11);
    EXPECT_EQ(d.X, 0.1f);
    EXPECT_EQ(d.Y, 200.0f);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{TextoPideNumero, "El nudo 3 ya está en ese punto\nNudo no creado"}));
}

TEST_F(ModeloDialogos, EditNodesFollowsTheChosenNodeAndRefusesAnotherNodesPoint)
{
    CDialogEditarNudos d;
    d.Estructura = &Modelo;
    d.NudoSeleccionado = N(4);
    Guion.Registra(IDD_EDITAR_NUDOS, [&](DialogoGuion& g) {
        const auto& dialogo = g.Como<CDialogEditarNudos>();
        EXPECT_EQ(Items(dialogo.ComboNudo), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "10"}));
        EXPECT_TRUE(g.Habilitado(IDC_NUDO_EDITADO));   // main menu: free to change
        EXPECT_EQ(g.Lee(IDC_NUDO_EDITADO), "4");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "600");
        // Another node replaces what was typed.
        g.Escribe(IDC_NUDO_X, "650");
        g.EligeTexto(IDC_NUDO_EDITADO, "5");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "450");
        EXPECT_EQ(g.Lee(IDC_NUDO_Y), "-12.5");
        // Onto node 1: refused; its own point is no clash.
        g.Escribe(IDC_NUDO_X, "0");
        g.Escribe(IDC_NUDO_Y, "0");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_NUDO_X, "450");
        g.Escribe(IDC_NUDO_Y, "-12.5");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(5));
    EXPECT_EQ(d.X, 450.0f);
    EXPECT_EQ(d.Y, -12.5f);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"El nudo 1 ya está en ese punto\nNudo no movido"});

    // From the node's context menu the list is locked on it; a stale
    // selection leaves item 0 chosen and free.
    Nudo fuera(6, 0.0, 0.0);
    for (auto [seleccion, modo, texto, libre] : {std::tuple{N(6), 1, "6", false}, {&fuera, 1, "1", true}}) {
        CDialogEditarNudos e;
        e.Estructura = &Modelo;
        e.NudoSeleccionado = seleccion;
        e.Modo = modo;
        Guion.Registra(IDD_EDITAR_NUDOS, [&](DialogoGuion& g) {
            EXPECT_EQ(g.Lee(IDC_NUDO_EDITADO), texto);
            EXPECT_EQ(g.Habilitado(IDC_NUDO_EDITADO), libre);
            g.Cancela();
        });
        EXPECT_EQ(e.DoModal(), IDCANCEL);
        EXPECT_EQ(e.Nudo, nullptr);
    }
}
