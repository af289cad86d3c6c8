// Combined stresses of the cantilever of MensulaResultados.h, worked by hand.
// At the root the fibres carry -+0.012 M: Viento (tip 10 down) +24 at point 1
// and -24 at point 2, Succion (tip 10 up) the opposite, Peso (tip 5 down)
// +12 / -12. Groups: G1 {Viento, Succion} (1.5 unfavourable, 0.9
// favourable), G2 {Peso} (1.35, 0.8); combination 0 = Viento + Peso,
// combination 1 = Succion + Peso.
//   comb 0, point 1, mode +D-F: 24(1.5) + 12(1.35) = 52.2; its mirror at
//     point 2 in mode -D+F is -52.2, of equal magnitude, so the maximum wins.
//   comb 1, point 2, mode +D-F: 24(1.5) - 12(0.8) = 26.4 (point 1: -26.4).
#include "MensulaResultados.h"

#include "platform/core/Numeros.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogTensionesCombinadas.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

namespace {

using Filas = std::vector<std::vector<std::string>>;

class TensionesCombinadas : public MensulaResultados {
protected:
    void TearDown() override
    {
        Modelo.BorraCombinaciones();
        MensulaResultados::TearDown();
    }

    void Prepara()
    {
        Hipotesis* viento = Caso("Viento", 0.0, -10.0);
        Hipotesis* succion = Caso("Succion", 0.0, 10.0);
        Hipotesis* peso = Caso("Peso", 0.0, -5.0);
        Grupo("G1", 1.5, 0.9, {viento, succion});
        Grupo("G2", 1.35, 0.8, {peso});
        Genera();
    }

    void Genera()
    {
        Calcula();
        ASSERT_GT(Modelo.GeneraCombinaciones(), 0);
        Dialogo.Estructura = &Modelo;
    }

    Filas Tabla() const
    {
        Filas filas;
        for (int r = 0; r < Dialogo.Lista.GetItemCount(); ++r)
            filas.push_back(Fila(Dialogo.Lista, r));
        return filas;
    }

    void Abre(std::function<void(DialogoGuion&)> fn)
    {
        Guion.Registra(IDD_TENSIONES_COMBINADAS, std::move(fn));
        Dialogo.DoModal();
    }

    static std::string Lee(const std::string& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    CDialogTensionesCombinadas Dialogo;
    static constexpr const char* Pesima = "Esta combinación de hipótesis es la pésima para esta barra";
};

TEST_F(TensionesCombinadas, OpensOnThePessimalCombinationAndBreaksItDownByCase)
{
    Prepara();
    Abre([this](DialogoGuion& d) {
        EXPECT_EQ(Dialogo.ComboCombinacion.GetCount(), 2);
        EXPECT_EQ(Dialogo.ComboCombinacion.GetLBText(1), "Combinación de hipótesis 1");
        EXPECT_EQ(Dialogo.ComboCombinacion.GetCurSel(), 0);
        EXPECT_EQ(Dialogo.CombinacionPesima, 0);
        EXPECT_EQ(d.Lee(IDC_TC_PESIMA), Pesima);
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "52.20");
        EXPECT_EQ(d.Lee(IDC_TEN_TAU), "0.00");
        EXPECT_EQ(d.Lee(IDC_TEN_VON_MISES), "52.20");
        EXPECT_EQ(d.Lee(IDC_TEN_X), "0.00");
        EXPECT_EQ(d.Lee(IDC_TEN_PUNTO), "1");
        EXPECT_EQ(d.Lee(IDC_TEN_RESISTENCIA), " ");
        EXPECT_EQ(d.Lee(IDC_TEN_ESBELTEZ), " ");   // no combination compresses the bar
        EXPECT_EQ(d.Lee(IDC_TEN_MATERIAL), "S275  Resist. cálculo: 2000.0");
        EXPECT_EQ(Tabla(), (Filas{{"Viento", "24.00", "1.50", "", "36.00"},
                                  {"Peso", "12.00", "1.35", "", "16.20"},
                                  {"Total mayorado", "", "", "", "52.20"}}));

        d.Elige(IDC_TC_COMBINACION, 1);
        EXPECT_EQ(d.Lee(IDC_TC_PESIMA), " ");
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "26.40");
        EXPECT_EQ(d.Lee(IDC_TEN_PUNTO), "2");
        EXPECT_EQ(Tabla(), (Filas{{"Succion", "24.00", "1.50", "", "36.00"},
                                  {"Peso", "-12.00", "", "0.80", "-9.60"},
                                  {"Total mayorado", "", "", "", "26.40"}}));

        d.Pulsa(IDC_TC_BUSCAR);
        EXPECT_EQ(Dialogo.ComboCombinacion.GetCurSel(), 0);
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "52.20");
        d.Cancela();
    });
}

// One load case compressing the bar: sigma -2 everywhere; +D-F gives
// -2(0.9) = -1.8 and -D+F -2(1.5) = -3, the larger magnitude, first found at
// the root's point 0.
TEST_F(TensionesCombinadas, ASingleCaseCompressingTheBarShowsItsSlenderness)
{
    Hipotesis* compresion = Caso("Compresion", -100.0, 0.0);
    Grupo("G1", 1.5, 0.9, {compresion});
    Genera();
    Viga()->BetaPropio = 1;
    struct Caso { double beta; std::string texto; };
    const Caso casos[] = {
        {1.0, Formatea("Esbeltez reducida: %.2f   Coef. reducción por pandeo: 1.00", Lambda(1.0))},
        {3.0, Formatea("Esbeltez: %.2f superior a la máxima (2.00)", Lambda(3.0))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.beta);
        Viga()->BetaXY = c.beta;
        Abre([&](DialogoGuion& d) {
            EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "-3.00");
            EXPECT_EQ(d.Lee(IDC_TEN_PUNTO), "0");
            EXPECT_EQ(Dialogo.ModoPesimo, -1);
            EXPECT_EQ(Tabla(), (Filas{{"Compresion", "-2.00", "1.50", "", "-3.00"},
                                      {"Total mayorado", "", "", "", "-3.00"}}));
            EXPECT_EQ(d.Lee(IDC_TEN_ESBELTEZ), c.texto);
            d.Cancela();
        });
    }
}

TEST_F(TensionesCombinadas, AProfileWithoutStressPointsIsReported)
{
    Prepara();
    Rect->TipoSeccion = PerfilEstruc::SeccionPuntos;
    Abre([this](DialogoGuion& d) {
        EXPECT_EQ(Dialogo.CombinacionPesima, -1);
        EXPECT_EQ(Dialogo.ComboCombinacion.GetCurSel(), 0);
        EXPECT_EQ(d.Lee(IDC_TEN_RESISTENCIA), "No hay puntos para cálculo de tensiones");
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), " ");
        EXPECT_EQ(Tabla(), (Filas{{"No hay puntos de cálculo", "", "", "", ""}}));
        EXPECT_TRUE(Mensajes.Textos().empty());
        // Searching for the pessimal combination says why there is none, and
        // leaves the combination on show.
        d.Pulsa(IDC_TC_BUSCAR);
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"No hay puntos para cálculo de tensiones"});
        EXPECT_EQ(Dialogo.ComboCombinacion.GetCurSel(), 0);
        EXPECT_EQ(d.Lee(IDC_TEN_PERFIL), "R 10x5");
        d.Cancela();
    });
}

// With one calculation point per element the abscissa has no spacing to
// divide by: the point is at the first end.
TEST_F(TensionesCombinadas, ASingleCalculationPointLiesAtTheFirstEnd)
{
    NumPuntosCalcuEsfu = 1;
    Prepara();
    Abre([](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_TEN_X), "0.00");
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "52.20");
        d.Cancela();
    });
    NumPuntosCalcuEsfu = 11;
}

TEST_F(TensionesCombinadas, TheListingCoversEveryCombinationWithCrLfLines)
{
    Prepara();
    QTemporaryDir carpeta;
    const std::string ruta = QDir(carpeta.path()).filePath("listado.txt").toStdString();
    Guion.RespondeArchivo(ruta);
    Abre([](DialogoGuion& d) {
        d.Elige(IDC_TC_COMBINACION, 1);   // the listing does not depend on the combination on show
        d.Pulsa(IDC_TC_GUARDAR);
        d.Cancela();
    });
    ASSERT_EQ(Guion.PeticionesArchivo.size(), 1u);
    EXPECT_EQ(Guion.PeticionesArchivo[0].Nombre, "Tensiones combinadas Barra 1.txt");
    EXPECT_EQ(Guion.PeticionesArchivo[0].Extension, "txt");
    const std::string texto = Lee(ruta);
    EXPECT_EQ(texto.rfind("Tensiones combinadas - Elemento: 1\r\n\r\nSección: 0   Punto: 0\r\n", 0), 0u);
    EXPECT_NE(texto.find("Combinacion: 0\r\n"), std::string::npos);
    EXPECT_NE(texto.find("Combinacion: 1\r\n"), std::string::npos);
    EXPECT_NE(texto.find("Valor maximo en el elemento 1 :  52.2 Seccion: 0 Punto: 1 Combinacion: 0 Modo: 1\r\n"),
              std::string::npos);
    // Every line ends in exactly one CR LF.
    ASSERT_FALSE(texto.empty());
    EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\n') {
            ASSERT_TRUE(i > 0 && texto[i - 1] == '\r') << i;
        }
        if (texto[i] == '\r') {
            ASSERT_TRUE(i + 1 < texto.size() && texto[i + 1] == '\n') << i;
        }
    }
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

TEST_F(TensionesCombinadas, AnUnwritableListingIsReportedAndAnExistingOneIsReplacedOnlyWhenConfirmed)
{
    Prepara();
    QTemporaryDir carpeta;
    const std::string noHay = QDir(carpeta.path()).filePath("no/existe.txt").toStdString();
    const std::string viejo = QDir(carpeta.path()).filePath("viejo.txt").toStdString();
    std::ofstream(viejo) << "anterior";
    Guion.RespondeArchivo(noHay);
    Guion.RespondeArchivo(viejo);   // asked to replace it: No, then the dialog is cancelled
    Guion.RespondeArchivo("");
    Mensajes.Responde(IDNO);
    Abre([](DialogoGuion& d) {
        d.Pulsa(IDC_TC_GUARDAR);
        d.Pulsa(IDC_TC_GUARDAR);
        d.Cancela();
    });
    ASSERT_EQ(Mensajes.Mensajes.size(), 2u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "Error: imposible abrir en modo escritura el fichero\n" + noHay);
    EXPECT_EQ(Mensajes.Mensajes[0].Icono(), MB_ICONERROR);
    EXPECT_EQ(Mensajes.Mensajes[1].Texto, "viejo.txt ya existe.\n¿Desea reemplazarlo?");
    EXPECT_EQ(Lee(viejo), "anterior");
}

}  // namespace
