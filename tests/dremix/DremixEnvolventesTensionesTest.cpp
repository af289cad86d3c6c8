// dremix: envelope and stress dialogs and the commands that open them, on a
// space cantilever analysed by the real static analysis, worked by hand:
//
//   1 (0,0,0) clamped ===== beam 1 (Viga3), L 50 ===== 2 (50,0,0) free
//
// Rectangular hollow section h 20 (local y), b 10 (local z), walls 1:
// A = 200 - 18·8 = 56, Iz = (10·20³ - 8·18³)/12 = 33344/12,
// Iy = (20·10³ - 18·8³)/12 = 10784/12. Material fy 130, GammaM0 1.3: fd 100.
// Nine force points (Dx 6.25). Loads at the tip (Fx, Fy, Fz, Mx):
//   A (5600, 400, 200, 9000), B (-2800, 0, 0, 0), C (0, 0, 100, 0), D (0, -200, 0, 0).
// The cantilever's forces at x: N = Fx, Vy = Fy, Vz = Fz, Mx = T,
// My = Fz (L - x), Mz = Fy (L - x); at the root of A: My 10000, Mz 20000.
//
// The section's formulas (hollow rectangle): sigmaN = N/A, f = Mz h/(2 Iz),
// e = My b/(2 Iy), d = Mx/(2 A tw), Qy = Vy (h - tf) tw (b/2)/(2 tw Iz),
// Qz = Vz (b - tw) tw (h/2)/(2 tw Iy), and the torsion by Bredt over the area
// the walls' mid-line encloses, d = Mx/(2 Am tw), Am = (b - tw)(h - tf) = 171.
// For A at the root: sigmaN 100, f = 4e5/5557.333 = 71.97697,
// e = 1e5/1797.333 = 55.63798, d = 9000/342 = 26.31579,
// Qy = 38000/5557.333 = 6.83781, Qz = 18000/1797.333 = 10.01484.
// Point 2 (bottom -Z corner): sigma = sigmaN + f + e = 227.6149,
// tauY = d + Qy - Qz = 23.1388, tauZ = Qz - Qy - d = -23.1388,
// Von Mises sqrt(227.6149² + 6·23.1388²) = 234.5655, the largest of the bar.
// Under C at that point: e = 5e4/1797.333 = 27.81899, tauY = -Qz = -5.00742,
// tauZ = Qz = 5.00742; under D: f = -35.98848 (sigma -35.98848),
// tauY = Qy = -3.41891, tauZ = -Qy = 3.41891; under B: -50 and no shear.
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/CombinacionHipotesis.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FormasCombinacion.h"
#include "model/FormasPrograma.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogEnvolvente.h"
#include "comun/ui/DialogTensiones.h"
#include "comun/ui/DialogTensionesCombinadas.h"
#include "comun/ui/DialogDeformacionesCombinadas.h"
#include "comun/ui/DialogDimensionar.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Filas = std::vector<std::vector<std::string>>;

std::vector<std::string> Fila(const CListCtrl& lista, int fila)
{
    std::vector<std::string> textos;
    for (int c = 0; c < lista.GetColumnCount(); ++c)
        textos.push_back(lista.GetItemText(fila, c));
    return textos;
}

Filas Tabla(const CListCtrl& lista)
{
    Filas filas;
    for (int r = 0; r < lista.GetItemCount(); ++r)
        filas.push_back(Fila(lista, r));
    return filas;
}

std::vector<std::string> Titulos(const CListCtrl& lista)
{
    std::vector<std::string> titulos;
    const auto* arbol = qobject_cast<const QTreeWidget*>(lista.Widget());
    for (int c = 0; arbol && c < lista.GetColumnCount(); ++c)
        titulos.push_back(ALatin1(arbol->headerItem()->text(c)));
    return titulos;
}

std::string Lee(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Textos(const CComboBox& combo)
{
    std::vector<std::string> textos;
    for (int i = 0; i < combo.GetCount(); ++i)
        textos.push_back(combo.GetLBText(i));
    return textos;
}

class VoladizoEspacial : public testing::Test {
protected:
    static constexpr double L = 50.0;

    void SetUp() override
    {
        Anteriores = SetRecursos(&RecursosDremix());
        FormasAnteriores = SetFormasPrograma(FormasEspacio());
        CombinacionAnterior = SetFormasCombinacion(FormasCombinacionEspacio());
        PuntosAnteriores = NumPuntosCalcuEsfu;
        NumPuntosCalcuEsfu = 9;

        auto acero = std::make_unique<Material>();
        acero->Nombre = "S-130";
        acero->E = 2.1e6;
        acero->G = 8.1e5;
        acero->LimiteElastico = 130.0;
        acero->GammaM0 = 1.3;
        Acero = acero.get();
        Modelo.ListaMateriales.push_back(std::move(acero));
        // The torsion constant does not enter the hollow section's stresses.
        auto tubo = std::make_unique<PerfilEstruc>("RHS 20x10x1", 56.0, 1500.0, 10784.0 / 12.0, 33344.0 / 12.0, 0, 0);
        tubo->TipoSeccion = PerfilEstruc::SeccionTuboRect;
        tubo->h = 20;
        tubo->b = 10;
        tubo->tw = tubo->tf = 1;
        Tubo = tubo.get();
        Modelo.FamiliaEspecial->ListaPerfiles.push_back(std::move(tubo));
        Modelo.CodPandeoXY = Modelo.CodPandeoXZ = 0;

        Nudo* n1 = NuevoNudo(1, 0, 0, 0);
        Nudo* n2 = NuevoNudo(2, L, 0, 0);
        Modelo.ListaElementos.push_back(std::make_unique<Viga3>(1, n1, n2, Tubo, Acero));
        Empotra(n1);
        // A pinned bar between two clamped nodes: it carries no force.
        Nudo* n3 = NuevoNudo(3, 0, 100, 0);
        Nudo* n4 = NuevoNudo(4, 0, 100, 10);
        Modelo.ListaElementos.push_back(std::make_unique<Barra3>(2, n3, n4, Tubo, Acero));
        Empotra(n3);
        Empotra(n4);

        Ha = Caso("A", {5600, 400, 200, 9000});
        Hb = Caso("B", {-2800, 0, 0, 0});
        Hc = Caso("C", {0, 0, 100, 0});
        Hd = Caso("D", {0, -200, 0, 0});
    }

    void TearDown() override
    {
        Modelo.BorraCombinaciones();
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        NumPuntosCalcuEsfu = PuntosAnteriores;
        SetFormasCombinacion(CombinacionAnterior);
        SetFormasPrograma(FormasAnteriores);
        SetRecursos(Anteriores);
    }

    Nudo* NuevoNudo(int id, double x, double y, double z)
    {
        Modelo.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y, z));
        return Modelo.ListaNudos.back().get();
    }

    void Empotra(Nudo* nudo)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = nudo;
        for (int dir = DX; dir <= GZ; ++dir)
            l->Tipo[dir] = Fijo;
        Modelo.ListaLigaduras.push_back(std::move(l));
    }

    // A case with the forces Fx, Fy, Fz and the torque Mx at the tip.
    Hipotesis* Caso(const std::string& nombre, std::array<double, 4> f)
    {
        auto h = std::make_unique<Hipotesis>(static_cast<int>(Modelo.ListaHipotesis.size()) + 1, nombre);
        auto fuerza = std::make_unique<FuerzaNodal>();
        fuerza->Nudo = Modelo.ListaNudos[1].get();
        for (int dir = DX; dir <= GX; ++dir)
            fuerza->Valor[dir] = f[static_cast<std::size_t>(dir)];
        h->ListaFuerzasNodales.push_back(std::move(fuerza));
        Modelo.ListaHipotesis.push_back(std::move(h));
        return Modelo.ListaHipotesis.back().get();
    }

    void Grupo(const std::string& nombre, double desf, double favo, std::vector<Hipotesis*> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = favo;
        g->ListaHipotesis = std::move(casos);
        Modelo.ListaGrupos.push_back(std::move(g));
    }

    void Calcula()
    {
        Modelo.DefineGDL();
        ASSERT_TRUE(Modelo.CalculaEstatico());
    }

    // Two groups of two cases: permanent {A, B} (1.35, 0.8) and variable
    // {C, D} (1.5, 0). Combinations, the first group fastest: 0 (A, C),
    // 1 (B, C), 2 (A, D), 3 (B, D).
    void Combina()
    {
        Grupo("Permanentes", 1.35, 0.8, {Ha, Hb});
        Grupo("Variables", 1.5, 0.0, {Hc, Hd});
        Calcula();
        ASSERT_EQ(Modelo.GeneraCombinaciones(), 4);
    }

    Elemento* Viga() const { return Modelo.ListaElementos[0].get(); }

    const Recursos* Anteriores = nullptr;
    FormasPrograma FormasAnteriores;
    FormasCombinacion CombinacionAnterior;
    int PuntosAnteriores = 0;
    ::Estructura Modelo;
    Material* Acero = nullptr;
    PerfilEstruc* Tubo = nullptr;
    Hipotesis *Ha = nullptr, *Hb = nullptr, *Hc = nullptr, *Hd = nullptr;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
    QTemporaryDir Carpeta;
};

std::string F(const char* formato, double v)
{
    return Formatea(formato, v);
}

}  // namespace

// ---------------------------------------------------------------------------
// Envelopes

// Over A and B (C and D left out): the torsion is 9000 in A and 0 in B at
// every station, so B is the minimum and A the maximum, each row with the
// other five forces of its case. Five stations of nine: x = 0, 12.5, 25,
// 37.5, 50.
TEST_F(VoladizoEspacial, EnvelopeOfTheTorsionListsBothCasesWithTheirSixForces)
{
    Calcula();
    Hc->EnEvolvente = Hd->EnEvolvente = 0;
    CDialogEnvolventeEspacio dialogo;
    dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_ENVOLVENTE_ESPACIO, [&](DialogoGuion& d) {
        EXPECT_EQ(Titulos(dialogo.Lista), (std::vector<std::string>{"X", " ", "Axial", "Cortante Y", "Cortante Z",
                                                                    "Torsor", "Flector Y", "Flector Z", "Hipótesis"}));
        EXPECT_EQ(Textos(dialogo.ComboEsfuerzo), (std::vector<std::string>{"Axial", "Cortante Y", "Cortante Z",
                                                                           "Torsor X", "Flector Y", "Flector Z"}));
        EXPECT_EQ(dialogo.ComboEsfuerzo.GetCurSel(), 5);
        d.EligeTexto(IDC_ENV_COMPONENTE, "Torsor X");
        d.EligeTexto(IDC_ENV_PUNTOS_ESPACIO, "5");
        const Filas filas = Tabla(dialogo.Lista);
        ASSERT_EQ(filas.size(), 10u);
        const char* abscisas[] = {"0.00", "12.50", "25.00", "37.50", "50.00"};
        for (int e = 0; e < 5; ++e) {
            const double resto = L - 12.5 * e;   // L - x
            EXPECT_EQ(filas[2 * e], (std::vector<std::string>{abscisas[e], "Min", F("%13.2f", -2800), F("%13.2f", 0),
                                                              F("%13.2f", 0), F("%14.3f", 0), F("%14.3f", 0),
                                                              F("%14.3f", 0), "B"}))
                << e;
            EXPECT_EQ(filas[2 * e + 1], (std::vector<std::string>{" ", "Max", F("%13.2f", 5600), F("%13.2f", 400),
                                                                  F("%13.2f", 200), F("%14.3f", 9000),
                                                                  F("%14.3f", 200 * resto), F("%14.3f", 400 * resto),
                                                                  "A"}))
                << e;
        }

        // The bending moment about Z at both ends: at the tip both cases
        // give 0, the earlier (A) keeps both extremes and is dittoed.
        d.EligeTexto(IDC_ENV_COMPONENTE, "Flector Z");
        d.EligeTexto(IDC_ENV_PUNTOS_ESPACIO, "Extremos (2)");
        const Filas extremos = Tabla(dialogo.Lista);
        ASSERT_EQ(extremos.size(), 4u);
        EXPECT_EQ(extremos[0][0], "0.00");
        EXPECT_EQ(extremos[0][8], "B");
        EXPECT_EQ(extremos[1][7], F("%14.3f", 20000));
        EXPECT_EQ(extremos[1][8], "A");
        EXPECT_EQ(extremos[2][0], "50.00");
        EXPECT_EQ(extremos[2][2], F("%13.2f", 5600));
        EXPECT_EQ(extremos[2][8], CDialogEnvolvente::Idem);
        EXPECT_EQ(extremos[3][8], CDialogEnvolvente::Idem);

        // The pinned bar carries no torsion: neither offered nor shown.
        d.Elige(IDC_ENV_ELEMENTO, 1);
        EXPECT_EQ(Textos(dialogo.ComboEsfuerzo),
                  (std::vector<std::string>{"Axial", "Cortante Y", "Cortante Z", "Flector Y", "Flector Z"}));
        ASSERT_GT(dialogo.Lista.GetItemCount(), 0);
        for (int r = 0; r < dialogo.Lista.GetItemCount(); ++r)
            EXPECT_EQ(dialogo.Lista.GetItemText(r, 5), " ") << r;
        d.Cancela();
    });
    dialogo.DoModal();
}

// The inclusion dialog of the space form writes the flags through its OK.
TEST_F(VoladizoEspacial, TheInclusionDialogWritesTheFlagsOnOK)
{
    Calcula();
    CDialogEnvolventeEspacio dialogo;
    dialogo.Estructura = &Modelo;
    Guion.Registra(IDD_ENVOLVENTE_ESPACIO, [&](DialogoGuion& d) {
        Guion.Registra(IDD_HIPOTESIS_EN_ENVOLVENTE_ESPACIO, [](DialogoGuion& h) {
            EXPECT_EQ(h.Lee(IDCANCEL), "Cancel");
            h.PulsaFila(IDC_HEE_LISTA, 1, true);   // B out
            h.Acepta();
        });
        d.Pulsa(IDC_ENV_HIPOTESIS);
        // Without B the minimum axial force of the root is C's and D's 0,
        // C first.
        d.EligeTexto(IDC_ENV_COMPONENTE, "Axial");
        EXPECT_EQ(dialogo.Lista.GetItemText(0, 2), F("%13.2f", 0));
        EXPECT_EQ(dialogo.Lista.GetItemText(0, 8), "C");
        d.Cancela();
    });
    dialogo.DoModal();
    EXPECT_EQ(Hb->EnEvolvente, 0);
    EXPECT_EQ(Ha->EnEvolvente, 1);
    EXPECT_EQ(dialogo.CambiosEnvolvente, 1);
}

// ---------------------------------------------------------------------------
// Stresses at the section points

TEST_F(VoladizoEspacial, BiaxialBendingWithTorsionAtThePessimalPoint)
{
    Calcula();
    CDialogTensionesEspacio dialogo;
    dialogo.Estructura = &Modelo;
    dialogo.Hipotesis = Ha;
    Guion.Registra(IDD_TENSIONES_ESPACIO, [&](DialogoGuion& d) {
        // The beam and the pinned bar, by their descriptions.
        EXPECT_EQ(dialogo.ComboBarra.GetCount(), 2);
        EXPECT_EQ(Titulos(dialogo.Lista),
                  (std::vector<std::string>{"Hipótesis", "Tracción", "Cortante Y", "Cortante Z", " "}));
        EXPECT_EQ(d.Lee(IDC_TE_SIGMA), "227.61");
        EXPECT_EQ(d.Lee(IDC_TE_TAU_Y), "23.14");
        EXPECT_EQ(d.Lee(IDC_TE_TAU_Z), "-23.14");
        EXPECT_EQ(d.Lee(IDC_TE_VON_MISES), "234.57");
        EXPECT_EQ(d.Lee(IDC_TE_X), "0.00");
        EXPECT_EQ(d.Lee(IDC_TE_PUNTO), "2");
        EXPECT_EQ(d.Lee(IDC_TE_RESISTENCIA), "Se supera la tensión máxima en el material (100)");
        EXPECT_EQ(d.Lee(IDC_TE_ESBELTEZ), " ");   // in tension
        EXPECT_EQ(d.Lee(IDC_TE_PERFIL), "RHS 20x10x1");
        EXPECT_EQ(d.Lee(IDC_TE_MATERIAL), "S-130");
        EXPECT_EQ(Tabla(dialogo.Lista), (Filas{{"B", "-50.00", "0.00", "0.00", ""},
                                               {"C", "27.82", "-5.01", "5.01", ""},
                                               {"D", "-35.99", "-3.42", "3.42", ""}}));

        // B compresses the bar evenly: every point ties at 50 and the last
        // one, at the tip, is kept. There A gives sigmaN 100 and
        // tauY = tauZ = Qz + Qy - d = -9.46, 102.65 > 100.
        d.Elige(IDC_TEN_HIPOTESIS, 1);
        EXPECT_EQ(d.Lee(IDC_TE_SIGMA), "-50.00");
        EXPECT_EQ(d.Lee(IDC_TE_VON_MISES), "50.00");
        EXPECT_EQ(d.Lee(IDC_TE_X), "50.00");
        EXPECT_EQ(d.Lee(IDC_TE_PUNTO), "7");
        EXPECT_EQ(d.Lee(IDC_TE_RESISTENCIA), " ");
        EXPECT_EQ(d.Lee(IDC_TE_ESBELTEZ), "Esbeltez: 0.00   Coef. reducción por pandeo: 1.00");
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"A", "100.00", "-9.46", "-9.46", " > admisible"}));
        d.Cancela();
    });
    dialogo.DoModal();
}

TEST_F(VoladizoEspacial, EachStressDialogHasItsOwnSlendernessLimit)
{
    // lambda exactly 2.0 is within the plane stress dialog's limit and at
    // the limit of the space one and of both combined forms; just below,
    // every dialog passes; just above, every one fails.
    const CDialogTensiones plano;
    const CDialogTensionesEspacio espacio;
    const CDialogTensiones& espacioComoBase = espacio;
    const double debajo = std::nextafter(2.0, 1.0), encima = std::nextafter(2.0, 3.0);
    EXPECT_EQ(EsbeltezMaxima, 2.0);
    EXPECT_FALSE(plano.SuperaEsbeltez(2.0));
    EXPECT_TRUE(espacioComoBase.SuperaEsbeltez(2.0));
    EXPECT_TRUE(CDialogTensionesCombinadas::SuperaEsbeltez(2.0));
    EXPECT_TRUE(CDialogTensionesCombinadasEspacio::SuperaEsbeltez(2.0));
    for (const double lambda : {debajo, encima}) {
        EXPECT_EQ(plano.SuperaEsbeltez(lambda), lambda > 2.0);
        EXPECT_EQ(espacioComoBase.SuperaEsbeltez(lambda), lambda > 2.0);
        EXPECT_EQ(CDialogTensionesCombinadas::SuperaEsbeltez(lambda), lambda > 2.0);
    }
}

TEST_F(VoladizoEspacial, ThePictureShowsTheSpacePointsOfEachSectionType)
{
    struct Caso {
        int tipo, girado, imagen;
        std::string descripcion;
    } casos[] = {
        {PerfilEstruc::SeccionDobleT, 0, 248, "Perfil: P"},
        {PerfilEstruc::SeccionDobleT, 1, 248, "Perfil: P"},   // no turned picture: the routine does not turn it
        {PerfilEstruc::SeccionU, 0, 250, "Perfil: P"},
        {PerfilEstruc::SeccionTuboRect, 1, 251, "Perfil: P"},
        {PerfilEstruc::SeccionTuboCircular, 1, 256, "Perfil: P"},
        {PerfilEstruc::SeccionRectangular, 1, 252, "Perfil: P"},
        {PerfilEstruc::SeccionPuntos, 0, 320, "Perfil genérico: P"},
    };
    for (const Caso& c : casos) {
        CDialogPuntosTensionesEspacio dialogo;
        dialogo.NombrePerfil = "P";
        dialogo.TipoSeccion = c.tipo;
        dialogo.Girado = c.girado;
        Guion.Registra(IDD_PUNTOS_TENSIONES_ESPACIO, [&](DialogoGuion& d) {
            EXPECT_EQ(d.Lee(IDC_PT_DESCRIPCION), c.descripcion);
            d.Cancela();
        });
        dialogo.DoModal();
        EXPECT_EQ(dialogo.Imagen, c.imagen) << c.tipo << " " << c.girado;
    }

    // "Ver..." of the stress dialog opens the space picture of the bar.
    Calcula();
    CDialogTensionesEspacio tensiones;
    tensiones.Estructura = &Modelo;
    tensiones.Hipotesis = Ha;
    Guion.Registra(IDD_TENSIONES_ESPACIO, [&](DialogoGuion& d) {
        Guion.Registra(IDD_PUNTOS_TENSIONES_ESPACIO, [](DialogoGuion& p) {
            EXPECT_EQ(p.Como<CDialogPuntosTensiones>().Imagen, 251);
            EXPECT_EQ(p.Lee(IDC_PT_DESCRIPCION), "Perfil: RHS 20x10x1");
            p.Cancela();
        });
        d.Pulsa(IDC_TE_VER_PUNTOS);
        d.Cancela();
    });
    tensiones.DoModal();
}

// ---------------------------------------------------------------------------
// Combined stresses and tensiones.txt
//
// At the root's point 2, combination 0 (A, C) in mode +D-F: both stresses
// are positive and take the unfavourable factors:
//   sigma = 1.35·227.6149 + 1.5·27.81899 = 307.2802 + 41.7285 = 349.0087,
//   tauY = 1.35·23.1388 + 1.5·(-5.00742) = 23.7262, tauZ = -23.7262,
//   Von Mises sqrt(349.0087² + 6·23.7262²) = 353.8144,
// the largest of every combination (combination 2 gives
// 307.2802 + 0·(-35.98848) = 307.28 there, 1 and 3 at most 121.48 in
// magnitude). Combination 1 (B, C) is worst in mode -D+F at point 5
// (sigmaN - e), both negative: 1.35·(-50) + 1.5·(-27.81899) = -109.2285.

TEST_F(VoladizoEspacial, CombinedStressesOfTwoGroupsWithTheirFactors)
{
    Combina();
    const std::string ruta = Carpeta.filePath("listado.txt").toStdString();
    CDialogTensionesCombinadasEspacio dialogo;
    dialogo.Estructura = &Modelo;
    Guion.RespondeArchivo(ruta);
    Guion.Registra(IDD_TENSIONES_COMBINADAS, [&](DialogoGuion& d) {
        EXPECT_EQ(dialogo.ComboBarra.GetCount(), 2);
        EXPECT_EQ(Titulos(dialogo.Lista), (std::vector<std::string>{"Hipótesis", "Tensión", "Coef Desf", "Coef Favo",
                                                                    "Tens. mayorada"}));
        EXPECT_EQ(dialogo.CombinacionPesima, 0);
        EXPECT_EQ(d.Lee(IDC_TC_PESIMA), "Esta combinación de hipótesis es la pésima para esta barra");
        EXPECT_EQ(d.Lee(IDC_TE_SIGMA), "349.01");
        EXPECT_EQ(d.Lee(IDC_TE_TAU_Y), "23.73");
        EXPECT_EQ(d.Lee(IDC_TE_TAU_Z), "-23.73");
        EXPECT_EQ(d.Lee(IDC_TE_VON_MISES), "353.81");
        EXPECT_EQ(d.Lee(IDC_TE_X), "0.00");
        EXPECT_EQ(d.Lee(IDC_TE_PUNTO), "2");
        EXPECT_EQ(d.Lee(IDC_TE_RESISTENCIA), "Se supera la resistencia de cálculo del material (100)");
        EXPECT_EQ(d.Lee(IDC_TE_PERFIL), "RHS 20x10x1");
        EXPECT_EQ(d.Lee(IDC_TE_MATERIAL), "S-130  Resist. cálculo: 100.0");
        // B compresses the bar in combinations 1 and 3; no buckling codes.
        EXPECT_EQ(d.Lee(IDC_TE_ESBELTEZ), "Esbeltez reducida: 0.00   Coef. reducción por pandeo: 1.00");
        EXPECT_EQ(Tabla(dialogo.Lista), (Filas{{"A", "227.61", "1.35", "", "307.28"},
                                               {"C", "27.82", "1.50", "", "41.73"},
                                               {"Total mayorado", "", "", "", "349.01"}}));

        d.Elige(IDC_TC_COMBINACION, 1);
        EXPECT_EQ(d.Lee(IDC_TC_PESIMA), " ");
        EXPECT_EQ(d.Lee(IDC_TE_SIGMA), "-109.23");
        EXPECT_EQ(d.Lee(IDC_TE_TAU_Y), "0.00");
        EXPECT_EQ(d.Lee(IDC_TE_PUNTO), "5");
        EXPECT_EQ(Tabla(dialogo.Lista), (Filas{{"B", "-50.00", "1.35", "", "-67.50"},
                                               {"C", "-27.82", "1.50", "", "-41.73"},
                                               {"Total mayorado", "", "", "", "-109.23"}}));
        d.Cancela();
    });
    dialogo.DoModal();
}

// The listing of the bar under the combination on show goes to the file
// chosen when the dialog opened, rewritten at each recomputation.
TEST_F(VoladizoEspacial, TheCombinationListingGoesToTheChosenFile)
{
    Combina();
    const std::string ruta = Carpeta.filePath("tensiones.txt").toStdString();
    std::string recordada;
    CDialogTensionesCombinadasEspacio dialogo;
    dialogo.Estructura = &Modelo;
    dialogo.RutaListado = &recordada;
    Guion.RespondeArchivo(ruta);
    Guion.Registra(IDD_TENSIONES_COMBINADAS, [&](DialogoGuion& d) {
        std::string texto = Lee(ruta);
        EXPECT_EQ(texto.rfind("Tensiones combinadas - Elemento: 1\r\n\r\nSección: 0   Punto: 0\r\nCombinacion: 0\r\n", 0),
                  0u);
        EXPECT_NE(texto.find("    A  s: 155.638  (1.35  0.8)\r\n"), std::string::npos);   // sigmaN + e
        EXPECT_EQ(texto.find("Combinacion: 1"), std::string::npos);
        EXPECT_NE(texto.find("Valor maximo en el elemento 1 :  349.009 Seccion: 0 Punto: 2 Combinacion: 0 Modo: +D-F"),
                  std::string::npos);
        // Nine force points of eight stress points each.
        EXPECT_NE(texto.find("Sección: 8   Punto: 7\r\n"), std::string::npos);

        d.Elige(IDC_TC_COMBINACION, 1);
        texto = Lee(ruta);
        EXPECT_EQ(texto.find("Combinacion: 0"), std::string::npos);
        EXPECT_NE(texto.find("Combinacion: 1\r\n    B  s: -50  (1.35  0.8)\r\n"), std::string::npos);

        // "Guardar..." writes every combination to its own file.
        const std::string todas = Carpeta.filePath("todas.txt").toStdString();
        Guion.RespondeArchivo(todas);
        d.Pulsa(IDC_TC_GUARDAR);
        for (const char* c : {"Combinacion: 0", "Combinacion: 1", "Combinacion: 2", "Combinacion: 3"})
            EXPECT_NE(Lee(todas).find(c), std::string::npos) << c;
        EXPECT_EQ(Lee(ruta).find("Combinacion: 0"), std::string::npos);
        d.Cancela();
    });
    dialogo.DoModal();
    EXPECT_EQ(recordada, ruta);

    // Opened again with the file remembered: no question, the file rewritten
    // with the pessimal combination.
    CDialogTensionesCombinadasEspacio otra;
    otra.Estructura = &Modelo;
    otra.RutaListado = &recordada;
    Guion.Registra(IDD_TENSIONES_COMBINADAS, [](DialogoGuion& d) { d.Cancela(); });
    otra.DoModal();
    EXPECT_NE(Lee(ruta).find("Combinacion: 0"), std::string::npos);
}

// An existing file is replaced only when the user agrees; Cancel leaves the
// listing off; a file that cannot be written is reported once.
TEST_F(VoladizoEspacial, TheListingNeverReplacesAFileUnaskedAndReportsAFailure)
{
    Combina();
    const std::string existente = Carpeta.filePath("tensiones.txt").toStdString();
    {
        std::ofstream f(existente, std::ios::binary);
        f << "notas";
    }
    std::string recordada;
    auto abre = [&] {
        CDialogTensionesCombinadasEspacio dialogo;
        dialogo.Estructura = &Modelo;
        dialogo.RutaListado = &recordada;
        Guion.Registra(IDD_TENSIONES_COMBINADAS, [](DialogoGuion& d) {
            d.Elige(IDC_TC_COMBINACION, 2);
            d.Cancela();
        });
        dialogo.DoModal();
    };

    // Asked to replace it: No, then Cancel in the file dialog.
    Guion.RespondeArchivo(existente);
    Mensajes.Responde(IDNO);
    Guion.RespondeArchivo("");
    abre();
    EXPECT_EQ(Lee(existente), "notas");
    EXPECT_EQ(recordada, "");
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "tensiones.txt ya existe.\n¿Desea reemplazarlo?");

    // A folder that does not exist: one message for the two recomputations,
    // and the file is asked for again next time.
    Mensajes.Limpia();
    const std::string imposible = Carpeta.filePath("no/existe.txt").toStdString();
    Guion.RespondeArchivo(imposible);
    abre();
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "Error: imposible abrir en modo escritura el fichero\n" + imposible);
    EXPECT_EQ(Mensajes.Mensajes[0].Icono(), MB_ICONERROR);
    EXPECT_EQ(recordada, "");
}

// ---------------------------------------------------------------------------
// The commands of the space program open the space forms

namespace {

class ComandosDremix : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
    }
    void TearDown() override
    {
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    QTemporaryDir Ajustes;
    QTemporaryDir Trabajo;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixDoc* Doc = nullptr;
};

}  // namespace

TEST_F(ComandosDremix, TheResultsMenuOpensTheSpaceForms)
{
    const std::string modelo = Trabajo.path().toStdString() + "/espacial2.xml";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(FRAZOL_FUENTES) + "/examples/espacial2.xml"),
                            QString::fromStdString(modelo)));
    ASSERT_TRUE(Doc->OnOpenDocument(modelo));
    EXPECT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTATICO));
    ASSERT_EQ(Doc->CalculoEstatico, 1);

    GuionDialogos guion;
    guion.Registra(IDD_ENVOLVENTE_ESPACIO, [](DialogoGuion& d) {
        EXPECT_NE(dynamic_cast<CDialogEnvolventeEspacio*>(&d.Dialogo), nullptr);
        d.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ENVOLVENTES));
    guion.Registra(IDD_TENSIONES_ESPACIO, [](DialogoGuion& d) {
        EXPECT_NE(dynamic_cast<CDialogTensionesEspacio*>(&d.Dialogo), nullptr);
        EXPECT_NE(d.Lee(IDC_TE_VON_MISES), " ");
        d.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_TENSIONES_BARRA));
    // From the bar's context menu: the selected bar, fixed.
    Elemento* segunda = Doc->Estructura->ListaElementos.at(1).get();
    Doc->ElementoSeleccionado = segunda;
    guion.Registra(IDD_TENSIONES_ESPACIO, [segunda](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogTensionesEspacio>();
        EXPECT_EQ(dialogo.ComboBarra.GetItemData(dialogo.ComboBarra.GetCurSel()), reinterpret_cast<DWORD_PTR>(segunda));
        EXPECT_FALSE(d.Habilitado(IDC_TEN_BARRA));
        d.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_TENSIONES_BARRA_SELECCIONADA));

    // The listing's file is asked for once in the document's session.
    const std::string listado = Trabajo.path().toStdString() + "/tensiones.txt";
    guion.RespondeArchivo(listado);
    for (int vez = 0; vez < 2; ++vez) {
        guion.Registra(IDD_TENSIONES_COMBINADAS, [](DialogoGuion& d) {
            EXPECT_NE(dynamic_cast<CDialogTensionesCombinadasEspacio*>(&d.Dialogo), nullptr);
            d.Cancela();
        });
        EXPECT_TRUE(Marco->EjecutaComando(ID_TENSIONES_COMBINADAS));
    }
    EXPECT_EQ(Doc->RutaListadoTensiones, listado);
    EXPECT_EQ(Lee(listado).rfind("Tensiones combinadas - Elemento: ", 0), 0u);
    EXPECT_TRUE(guion.Inesperados.empty()) << (guion.Inesperados.empty() ? "" : guion.Inesperados[0]);
    EXPECT_TRUE(guion.Pendientes().empty());
}

// espacial2.xml with the wind at node 4 raised to FX 1e302 (and, the second
// time, the variable group's unfavourable factor to 1e154): the stresses of
// the wind case near 1e306 (kg/m2) stay numbers when combined by 1.5, and
// are shown whole, with a comparison stress that does not overflow through
// its squares; by 1e154 they go beyond the numbers: each combined-stress view
// and the design say so, naming the bar and the combination, and show no
// value. The deflections (factors taken as 1) stay numbers.
TEST_F(ComandosDremix, CombinadosMasAllaDeLosNumerosEnEspacial2)
{
    std::string texto = Lee(std::string(FRAZOL_FUENTES) + "/examples/espacial2.xml");
    const auto cambia = [&texto](const std::string& de, const std::string& a) {
        const auto p = texto.find(de);
        ASSERT_NE(p, std::string::npos) << de;
        texto.replace(p, de.size(), a);
    };
    cambia("FX=\"100\"", "FX=\"1e+302\"");
    const std::string listado = Trabajo.path().toStdString() + "/tensiones.txt";
    GuionDialogos guion;
    guion.RespondeArchivo(listado);
    for (const bool factor : {false, true}) {
        SCOPED_TRACE(factor ? "factor 1e154" : "FX 1e302");
        if (factor)
            cambia("GamaDesfResist=\"1.5\"", "GamaDesfResist=\"1e154\"");
        const std::string modelo = Trabajo.path().toStdString() + "/espacial2.xml";
        std::ofstream(modelo, std::ios::binary | std::ios::trunc) << texto;
        ASSERT_TRUE(Doc->OnOpenDocument(modelo));
        EXPECT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTATICO));
        ASSERT_EQ(Doc->CalculoEstatico, 1);
        Mensajes.Limpia();

        guion.Registra(IDD_TENSIONES_COMBINADAS, [&](DialogoGuion& d) {
            const int campos[] = {IDC_TE_SIGMA, IDC_TE_TAU_Y, IDC_TE_TAU_Z, IDC_TE_VON_MISES, IDC_TE_X, IDC_TE_PUNTO};
            if (factor) {
                ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
                EXPECT_EQ(Mensajes.Mensajes[0].Texto.rfind("Resultados combinados no válidos: la tensión combinada "
                                                           "del elemento 1 no es un número finito\n"
                                                           "Combinación de hipótesis 1 (",
                                                           0),
                          0u)
                    << Mensajes.Mensajes[0].Texto;
                for (int id : campos)
                    EXPECT_EQ(d.Lee(id), " ") << id;
            } else {
                EXPECT_TRUE(Mensajes.Mensajes.empty());
                const double sigma = std::stod(d.Lee(IDC_TE_SIGMA)), tauY = std::stod(d.Lee(IDC_TE_TAU_Y)),
                             tauZ = std::stod(d.Lee(IDC_TE_TAU_Z)), s = std::stod(d.Lee(IDC_TE_VON_MISES));
                EXPECT_GT(std::fabs(sigma), 1e305);
                const double m = std::max({std::fabs(sigma), std::fabs(tauY), std::fabs(tauZ)});
                EXPECT_NEAR(s / m,
                            std::sqrt(std::pow(sigma / m, 2) + 3 * std::pow(tauY / m, 2) + 3 * std::pow(tauZ / m, 2)),
                            1e-12);
            }
            for (int id : campos)
                EXPECT_EQ(d.Lee(id).find_first_not_of("-0123456789. "), std::string::npos) << d.Lee(id);
            d.Cancela();
        });
        EXPECT_TRUE(Marco->EjecutaComando(ID_TENSIONES_COMBINADAS));
        const std::string escrito = Lee(listado);
        EXPECT_EQ(escrito.find("inf"), std::string::npos);
        EXPECT_EQ(escrito.find("nan"), std::string::npos);
        EXPECT_EQ(escrito.find("no finito") != std::string::npos, factor);

        Mensajes.Limpia();
        guion.Registra(IDD_DEFORMACIONES_COMBINADAS, [&](DialogoGuion& d) {
            EXPECT_TRUE(std::isfinite(std::stod(d.Lee(IDC_DC_LATERAL))));
            d.Cancela();
        });
        EXPECT_TRUE(Marco->EjecutaComando(ID_DEFORMACIONES_COMBINADAS_BARRA));
        EXPECT_TRUE(Mensajes.Mensajes.empty());

        guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
            auto& dialogo = d.Como<CDialogDimensionar>();
            ASSERT_EQ(dialogo.Lista.GetItemCount(), 3);
            for (int fila = 0; fila < 3; ++fila) {
                EXPECT_EQ(dialogo.Lista.GetItemText(fila, 2) == "no finito", factor) << fila;
                EXPECT_EQ(dialogo.Lista.GetItemText(fila, 6) == "No determinado", factor) << fila;
                for (int columna = 2; columna < 8; ++columna)
                    EXPECT_EQ(dialogo.Lista.GetItemText(fila, columna).find("inf"), std::string::npos);
            }
            d.Cancela();
        });
        EXPECT_TRUE(Marco->EjecutaComando(ID_DIMENSIONAR_PERFILES));
        ASSERT_EQ(Mensajes.Mensajes.size(), factor ? 1u : 0u);
        if (factor) {
            EXPECT_EQ(Mensajes.Mensajes[0].Texto.rfind("Resultados combinados no válidos: la tensión combinada del "
                                                       "elemento 1 no es un número finito\nCombinación de hipótesis 1 (",
                                                       0),
                      0u);
        }
    }
    EXPECT_TRUE(guion.Inesperados.empty()) << (guion.Inesperados.empty() ? "" : guion.Inesperados[0]);
    EXPECT_TRUE(guion.Pendientes().empty());
}
