// The envelope of a cantilever's internal forces over three load cases, each
// value checked against the hand formulas of MensulaResultados.h:
//   Viento: tip force 10 down   M(0) = -2000, V = -10
//   Nieve:  tip force 5 up      M(0) = +1000, V = +5
//   Compresion: tip force 100 along -X, N = -100, no bending.
// At the free end every moment is 0, so the earlier case keeps both extremes.
#include "MensulaResultados.h"

#include "platform/qt/ComboBox.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogEnvolvente.h"

namespace {

using Filas = std::vector<std::vector<std::string>>;

// Fixture that builds the cantilever with its three cases and computes them before each test.
// Dialogo is a member, so Tabla can read the list that the script left in it.
class Envolvente : public MensulaResultados {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the cases and Calcula have the cantilever to work on.
        MensulaResultados::SetUp();
        Caso("Viento", 0.0, -10.0);
        Caso("Nieve", 0.0, 5.0);
        Caso("Compresion", -100.0, 0.0);
        Calcula();
        Dialogo.Estructura = &Modelo;
    }

    // Returns the list as cell texts, one vector per row, read through Fila in row order.
    Filas Tabla() const
    {
        Filas filas;
        for (int r = 0; r < Dialogo.Lista.GetItemCount(); ++r)
            filas.push_back(Fila(Dialogo.Lista, r));
        return filas;
    }

    // Runs the dialog: fn acts on it once initialised.
    void Abre(std::function<void(DialogoGuion&)> fn)
    {
        Guion.Registra(IDD_ENVOLVENTE, std::move(fn));
        Dialogo.DoModal();
    }

    CDialogEnvolvente Dialogo;
    // Shown in the case column when a row's case is the same as the one named above it.
    static constexpr const char* Idem = "    \" \"";
};

TEST_F(Envolvente, MomentEnvelopeAtTheEndsNamesEachCaseOnceThenDittos)
{
    Abre([this](DialogoGuion& d) {
        // Moments are the default component: 11 stations, each with a Min and a Max row, make the
        // 22 rows.
        EXPECT_EQ(Dialogo.ComboEsfuerzo.GetCurSel(), 2);   // "M. flector", the last entry
        EXPECT_EQ(Dialogo.ComboEsfuerzo.GetLBText(2), "M. flector");
        EXPECT_EQ(Dialogo.ComboPuntos.GetLBText(0), "Todos (11)");
        EXPECT_EQ(Dialogo.Lista.GetItemCount(), 22);
        d.EligeTexto(IDC_ENV_PUNTOS, "Extremos (2)");
        // At x=0 the minimum is Viento's -2000 and the maximum Nieve's +1000. At x=200 every
        // moment is 0, so Viento, the earlier case, holds both rows and the Max row shows the
        // ditto. Max rows leave the station blank.
        EXPECT_EQ(Tabla(), (Filas{
            {"0", "Min", "         0.00", "     -2000.000", "       -10.00", "Viento"},
            {" ", "Max", "         0.00", "      1000.000", "         5.00", "Nieve"},
            {"200", "Min", "         0.00", "         0.000", "       -10.00", "Viento"},
            {" ", "Max", "         0.00", "         0.000", "       -10.00", Idem},
        }));
        d.Cancela();
    });
    EXPECT_EQ(Dialogo.CambiosEnvolvente, 0);
}

// The axial minimum is Compresion's -100. The maximum 0 is shared by Viento and Nieve, and Viento,
// the earlier case, is named. Each row also shows the accompanying M and V of that case.
TEST_F(Envolvente, AxialEnvelopeShowsTheAccompanyingValuesOfEachCase)
{
    Abre([this](DialogoGuion& d) {
        d.EligeTexto(IDC_ENV_COMPONENTE, "Axial");
        // Taking "3" from 11 stations gives steps of 5: stations 0, 5 and 10, at x = 0, 100 and
        // 200, and 6 rows. At x=100, Viento's moment is -10 × (200 - 100) = -1000.
        d.EligeTexto(IDC_ENV_PUNTOS, "3");   // 11 stations: step 5
        const Filas t = Tabla();
        ASSERT_EQ(t.size(), 6u);
        EXPECT_EQ(t[0], (std::vector<std::string>{"0", "Min", "      -100.00", "         0.000", "         0.00",
                                                  "Compresion"}));
        EXPECT_EQ(t[1], (std::vector<std::string>{" ", "Max", "         0.00", "     -2000.000", "       -10.00",
                                                  "Viento"}));
        EXPECT_EQ(t[2][0], "100");
        EXPECT_EQ(t[3][3], "     -1000.000");
        EXPECT_EQ(t[4][0], "200");
        d.Cancela();
    });
}

// The sub-dialog's script is registered first, because the press on IDC_ENV_HIPOTESIS inside the
// envelope script opens it. With Nieve excluded, the maximum moment at x=0 comes from Compresion's
// 0.
TEST_F(Envolvente, TheCasesDialogIncludesAndExcludesCasesAndTheTableFollows)
{
    Guion.Registra(IDD_HIPOTESIS_EN_ENVOLVENTE, [](DialogoGuion& d) {
        // Row 0 is selected and included: only "Eliminar" is offered.
        EXPECT_FALSE(d.Habilitado(IDC_HEE_ANADIR));
        EXPECT_TRUE(d.Habilitado(IDC_HEE_ELIMINAR));
        d.PulsaFila(IDC_HEE_LISTA, 1, true);   // Nieve out
        EXPECT_TRUE(d.Habilitado(IDC_HEE_ANADIR));
        EXPECT_FALSE(d.Habilitado(IDC_HEE_ELIMINAR));
        d.PulsaFila(IDC_HEE_LISTA, 2, true);   // Compresion out and back in: still a change
        d.PulsaFila(IDC_HEE_LISTA, 2, true);
        d.Acepta();
    });
    Abre([this](DialogoGuion& d) {
        d.EligeTexto(IDC_ENV_PUNTOS, "Extremos (2)");
        d.Pulsa(IDC_ENV_HIPOTESIS);
        const Filas t = Tabla();
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0][5], "Viento");
        EXPECT_EQ(t[1][3], "         0.000");   // Compresion: no moment
        EXPECT_EQ(t[1][5], "Compresion");
        EXPECT_EQ(t[2][5], "Viento");
        EXPECT_EQ(t[3][5], Idem);
        d.Cancela();
    });
    // The accepted sub-dialog writes the flags back to the model: Viento and Compresion are in,
    // Nieve is out.
    EXPECT_EQ(Modelo.ListaHipotesis[0]->EnEvolvente, 1);
    EXPECT_EQ(Modelo.ListaHipotesis[1]->EnEvolvente, 0);
    EXPECT_EQ(Modelo.ListaHipotesis[2]->EnEvolvente, 1);
    EXPECT_EQ(Dialogo.CambiosEnvolvente, 1);
}

TEST_F(Envolvente, ExcludingEveryCaseEmptiesTheTableAndCancelWritesNothing)
{
    Guion.Registra(IDD_HIPOTESIS_EN_ENVOLVENTE, [](DialogoGuion& d) {
        d.Pulsa(IDC_HEE_ELIMINAR);   // row 0, selected at the start
        d.Cancela();
    });
    // Two scripts for the same dialog are used in order, one per press. The first removes a case
    // but cancels, so nothing is written and the table keeps its 22 rows. The second removes all
    // three and accepts.
    Guion.Registra(IDD_HIPOTESIS_EN_ENVOLVENTE, [](DialogoGuion& d) {
        d.Pulsa(IDC_HEE_ELIMINAR);
        for (int fila : {1, 2}) {
            d.PulsaFila(IDC_HEE_LISTA, fila);
            d.Pulsa(IDC_HEE_ELIMINAR);
        }
        d.Acepta();
    });
    Abre([this](DialogoGuion& d) {
        d.Pulsa(IDC_ENV_HIPOTESIS);
        EXPECT_EQ(Modelo.ListaHipotesis[0]->EnEvolvente, 1);
        EXPECT_EQ(Dialogo.CambiosEnvolvente, 0);
        EXPECT_EQ(Dialogo.Lista.GetItemCount(), 22);
        d.Pulsa(IDC_ENV_HIPOTESIS);
        EXPECT_EQ(Dialogo.Lista.GetItemCount(), 0);
        d.Cancela();
    });
    for (const auto& h : Modelo.ListaHipotesis)
        EXPECT_EQ(h->EnEvolvente, 0);
    // An empty table raises no message.
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// Nieve's diagram is rebuilt while NumPuntosCalcuEsfu is 5, then the value is restored to 11. The
// length mismatch makes the dialog report one error on opening and leave the table empty.
TEST_F(Envolvente, DiagramsOfDifferentLengthsAreRefusedAndACaseWithoutOneIsSkipped)
{
    // Nieve's diagram rebuilt with 5 points; Compresion loses its diagram.
    NumPuntosCalcuEsfu = 5;
    Modelo.ListaHipotesis[1]->ListaEsfuerzos[0] = std::make_unique<Esfuerzo>(Viga(), 0.0);
    NumPuntosCalcuEsfu = 11;
    Abre([this](DialogoGuion& d) {
        ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
        EXPECT_EQ(Mensajes.Mensajes[0].Texto,
                  "Error:\nDiferente número de puntos en los diagramas\npara un mismo elemento.");
        EXPECT_EQ(Mensajes.Mensajes[0].Icono(), MB_ICONERROR);
        EXPECT_EQ(Dialogo.Lista.GetItemCount(), 0);
        // With Nieve's and Compresion's diagrams cleared, choosing the points again rebuilds the
        // table from Viento alone. It is named in the first row, and every later row is a ditto.
        Modelo.ListaHipotesis[1]->ListaEsfuerzos.clear();
        Modelo.ListaHipotesis[2]->ListaEsfuerzos.clear();
        d.EligeTexto(IDC_ENV_PUNTOS, "Extremos (2)");
        const Filas t = Tabla();
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0][5], "Viento");
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(t[static_cast<std::size_t>(r)][5], Idem);
        d.Cancela();
    });
}

}  // namespace
