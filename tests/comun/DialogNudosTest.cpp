// "Crear un nuevo nudo" and "Editar nudos" driven through their real classes:
// single-precision coordinates, the node list and its lock, the framework's
// refusal of a non-number, a node put where another stands, and the one
// point a node cannot move to: the other end of one of its bars.
#include "ModeloDialogos.h"

#include "platform/qt/DataExchange.h"
#include "comun/ui/DialogNudos.h"

#include <utility>

TEST_F(ModeloDialogos, CreateNodeReturnsFloatsWhereverOtherNodesStand)
{
    CDialogCrearNudo d;
    d.Numero = 11;
    Guion.Registra(IDD_CREAR_NUDO, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_NUDO_NUMERO), "11");
        EXPECT_EQ(g.Lee(IDC_NUDO_X), "0");
        g.Escribe(IDC_NUDO_X, "abc");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        EXPECT_EQ(g.IdFoco(), IDC_NUDO_X);
        // Node 3 stands at (300, 200): a second node there is taken.
        g.Escribe(IDC_NUDO_X, "300");
        g.Escribe(IDC_NUDO_Y, "200");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Numero, 11);
    EXPECT_EQ(d.X, 300.0f);
    EXPECT_EQ(d.Y, 200.0f);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{TextoPideNumero});

    CDialogCrearNudo decimal;
    Guion.Registra(IDD_CREAR_NUDO, [](DialogoGuion& g) {
        g.Escribe(IDC_NUDO_X, "0.1");
        g.Acepta();
    });
    ASSERT_EQ(decimal.DoModal(), IDOK);
    EXPECT_EQ(decimal.X, 0.1f);
}

TEST_F(ModeloDialogos, EditNodesFollowsTheChosenNodeAndKeepsItsBarsLong)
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
        // Node 2 onto node 1 (beam 1) or node 3 (bar 2) would leave a bar
        // without length; onto node 4, which no bar joins to it, it goes.
        g.EligeTexto(IDC_NUDO_EDITADO, "2");
        for (auto [x, y] : {std::pair{"0", "0"}, {"300", "200.0000001"}}) {
            g.Escribe(IDC_NUDO_X, x);
            g.Escribe(IDC_NUDO_Y, y);
            g.Acepta();
            EXPECT_TRUE(g.Abierto());
        }
        g.Escribe(IDC_NUDO_X, "600");
        g.Escribe(IDC_NUDO_Y, "0");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(2));
    EXPECT_EQ(d.X, 600.0f);
    EXPECT_EQ(d.Y, 0.0f);
    EXPECT_EQ(Mensajes.Textos(),
              (std::vector<std::string>{
                  "El nudo 1 está en ese punto y una barra une los dos nudos\nLa barra tendría longitud nula\n"
                  "Nudo no movido",
                  "El nudo 3 está en ese punto y una barra une los dos nudos\nLa barra tendría longitud nula\n"
                  "Nudo no movido"}));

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
