// The example models shipped in examples/: they open without a message with
// the shipped library and their results agree with hand calculations.
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "FormasEspacio.h"
#include "model/GrupoHipotesis.h"
#include "model/Biblioteca.h"
#include "entities/Codigos.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Carpeta(const char* variable, const char* defecto)
{
    const char* ruta = std::getenv(variable);
    return ruta ? std::string(ruta) : std::string(FRAZOL_SOURCE_DIR) + "/" + defecto;
}

// A model as the document opens it: the library in its units, the defaults
// set, the file's body read. Every message is recorded.
class Ejemplo : public ::testing::Test {
protected:
    void TearDown() override
    {
        NumPuntosCalcuEsfu = PuntosEsfu;
        NumPuntosCalcuDefor = PuntosDefor;
    }
    const int PuntosEsfu = NumPuntosCalcuEsfu;
    const int PuntosDefor = NumPuntosCalcuDefor;
    MessageRecorder Mensajes;
    Biblioteca B;
    Estructura E;

    std::string Abre(const std::string& nombre)
    {
        const std::string datos = Carpeta("FRAZOL_DATA", "data");
        EXPECT_GT(B.LeeArchivoMateriales(datos + "/materiales.xml"), 0);
        EXPECT_GT(B.LeeArchivoPerfiles(datos + "/perfiles.xml"), 0);
        E.Biblioteca = &B;
        E.MaterialDefecto = B.ListaMateriales[0].get();
        E.FamiliaPerfilDefecto = B.ListaFamilias[0].get();
        E.PerfilDefecto = B.ListaFamilias[0]->ListaPerfiles[0].get();
        XMLUTIL::Parser parser;
        parser.ParseFile(Carpeta("FRAZOL_EXAMPLES", "examples") + "/" + nombre);
        E.LeeXML(parser.GetRoot(), nombre);
        EXPECT_TRUE(Mensajes.Mensajes.empty()) << Mensajes.Mensajes.front().Texto;
        EXPECT_EQ(E.UnidadesL, 2);   // m
        EXPECT_EQ(E.UnidadesF, 1);   // kg
        return parser.GetRoot()->GetName();
    }

    // The sum of the reactions in a direction over every support of a case.
    double SumaReacciones(const Hipotesis& h, int direccion) const
    {
        double suma = 0.0;
        for (const auto& l : E.ListaLigaduras)
            suma += h.GetReac(l->Nudo->GetIndice(direccion, 0));
        return suma;
    }
    double Reaccion(const Hipotesis& h, int nudo, int direccion) const
    {
        for (const auto& n : E.ListaNudos)
            if (n->ID == nudo)
                return h.GetReac(n->GetIndice(direccion, 0));
        ADD_FAILURE() << "no node " << nudo;
        return 0.0;
    }
    double Axil(const Hipotesis& h, int elemento) const
    {
        for (const auto& esf : h.ListaEsfuerzos)
            if (esf->Elemento->ID == elemento)
                return esf->GetValor(CompAxil, 0);
        ADD_FAILURE() << "no element " << elemento;
        return 0.0;
    }
};

// Specific weight of the library's steel, 0.00785 kg/cm3, in kg/m3; areas in m2.
constexpr double Gamma = 7850.0;
constexpr double AreaHEB200 = 78.08e-4;
constexpr double AreaIPE300 = 53.81e-4;

}  // namespace

TEST_F(Ejemplo, CelosiaPorElMetodoDeLosNudos)
{
    EXPECT_EQ(Abre("celosia.xml"), "FRAZOL");
    ASSERT_EQ(E.ListaElementos.size(), 13u);
    ASSERT_TRUE(E.CalculaEstatico());
    const Hipotesis& h = *E.ListaHipotesis[0];
    // Three loads of 1000 at the lower panel points: 1500 at each support.
    // Joint 1: end diagonal -1500 sqrt 2, lower chord +1500; joint 2: post
    // +1000; section through panel 2 (moments about nodes 3 and 6): upper
    // chord -6000/3 = -2000, diagonal (1500 - 1000) sqrt 2; joint 7: post 0.
    const double r2 = std::sqrt(2.0);
    struct Barra { int ID; double N; };
    for (const Barra& b : {Barra{1, 1500}, Barra{2, 1500}, Barra{3, 1500}, Barra{4, 1500}, Barra{5, -2000},
                           Barra{6, -2000}, Barra{7, -1500 * r2}, Barra{8, -1500 * r2}, Barra{9, 1000},
                           Barra{10, 0}, Barra{11, 1000}, Barra{12, 500 * r2}, Barra{13, 500 * r2}})
        EXPECT_NEAR(Axil(h, b.ID), b.N, 1e-6 * 2000) << "barra " << b.ID;
    EXPECT_NEAR(Reaccion(h, 1, DY), 1500.0, 1e-6);
    EXPECT_NEAR(Reaccion(h, 5, DY), 1500.0, 1e-6);
    EXPECT_NEAR(Reaccion(h, 1, DX), 0.0, 1e-6);
}

TEST_F(Ejemplo, PorticoEnEquilibrio)
{
    EXPECT_EQ(Abre("portico.xml"), "FRAZOL");
    ASSERT_EQ(E.ListaHipotesis.size(), 2u);
    ASSERT_TRUE(E.CalculaEstatico());
    // Case 1: 1500 kg/m over 8 m plus the weight of two 5 m HEB 200 and an
    // 8 m IPE 300; symmetric, so each base takes half, and the horizontal
    // reactions and base moments are equal and opposite.
    const Hipotesis& h1 = *E.ListaHipotesis[0];
    const double total = 1500.0 * 8 + Gamma * (10 * AreaHEB200 + 8 * AreaIPE300);   // 12950.85
    EXPECT_NEAR(Reaccion(h1, 1, DY), total / 2, 1e-6 * total);
    EXPECT_NEAR(Reaccion(h1, 4, DY), total / 2, 1e-6 * total);
    EXPECT_NEAR(Reaccion(h1, 1, DX), -Reaccion(h1, 4, DX), 1e-6 * total);
    EXPECT_GT(Reaccion(h1, 1, DX), 0.0);   // the frame spreads its feet outwards
    EXPECT_NEAR(Reaccion(h1, 1, GZ), -Reaccion(h1, 4, GZ), 1e-6 * total * 8);
    // Case 2: 800 at the head of the left column (height 5). Horizontal and
    // vertical balance, and moments about the base of the left column.
    const Hipotesis& h2 = *E.ListaHipotesis[1];
    EXPECT_NEAR(SumaReacciones(h2, DX), -800.0, 1e-6);
    EXPECT_NEAR(SumaReacciones(h2, DY), 0.0, 1e-6);
    const double momento = Reaccion(h2, 1, GZ) + Reaccion(h2, 4, GZ) + 8 * Reaccion(h2, 4, DY) - 800.0 * 5;
    EXPECT_NEAR(momento, 0.0, 1e-6 * 4000);
}

// Results beyond the range of the numbers: the analysis refuses them, names
// the case, and keeps no result of any case (the loads stay).
TEST_F(Ejemplo, ResultadosQueNoSonNumerosFallanElCalculo)
{
    const std::string revisar = "Revisar los valores de las cargas y las propiedades de materiales y perfiles";
    auto sinResultados = [](const Hipotesis& h) {
        return h.Desp.Terminos == 0 && h.Reac.Terminos == 0 && h.ListaEsfuerzos.empty() &&
               h.ListaDeformadas.empty() && h.ListaEnergias.empty() && h.VectorCargas.Terminos > 0;
    };

    // 1. The portal with the wind's 800 kg raised to 1e308: the displacements
    // (about 1e308 over a sway stiffness of some 1e5 kg/m) are finite, the
    // forces that come back from them are not.
    Abre("portico.xml");
    Hipotesis& viento = *E.ListaHipotesis[1];
    ASSERT_EQ(viento.ListaFuerzasNodales.size(), 1u);
    viento.ListaFuerzasNodales[0]->Valor[DX] = 1e308;
    EXPECT_FALSE(E.CalculaEstatico());
    ASSERT_EQ(Mensajes.Textos().size(), 1u);
    const std::string texto = Mensajes.Textos()[0];
    EXPECT_EQ(texto.rfind("Resultados no válidos: ", 0), 0u) << texto;
    EXPECT_NE(texto.find(" no son números finitos\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("\nHipótesis de cargas: Viento\n" + revisar), std::string::npos) << texto;
    EXPECT_EQ(texto.find("desplazamientos"), std::string::npos) << texto;
    for (const auto& h : E.ListaHipotesis)
        EXPECT_TRUE(sinResultados(*h)) << h->Nombre;
    Mensajes.Limpia();

    // 2. A beam fixed at both ends, heated by 20 degrees: the restrained
    // expansion gives N = -E A alfa Tm all along it.
    Estructura T;
    T.Biblioteca = &B;
    PerfilEstruc* ipe = E.BuscaPerfil("IPE300");
    Material* acero = E.BuscaMaterial("S275");
    ASSERT_TRUE(ipe && acero);
    Nudo* a = T.ListaNudos.emplace_back(std::make_unique<Nudo>(1, 0.0, 0.0)).get();
    Nudo* b = T.ListaNudos.emplace_back(std::make_unique<Nudo>(2, 0.0, 5.0)).get();
    T.ListaElementos.push_back(std::make_unique<Viga2>(1, a, b, ipe, acero));
    for (Nudo* n : {a, b}) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = l->Tipo[DY] = l->Tipo[GZ] = Fijo;
        T.ListaLigaduras.push_back(std::move(l));
    }
    Hipotesis* calor = T.ListaHipotesis.emplace_back(std::make_unique<Hipotesis>(1, "Temperatura")).get();
    auto termica = std::make_unique<Carga>();
    termica->Elemento = T.ListaElementos[0].get();
    termica->Tipo = TER;
    termica->Param[0] = 20.0;
    calor->ListaCargas.push_back(std::move(termica));
    ASSERT_TRUE(T.CalculaEstatico());
    const double N = -acero->E * ipe->Area * acero->Alfa * 20.0;
    const Esfuerzo& esf = *calor->ListaEsfuerzos[0];
    for (int i : {0, esf.NumPuntos - 1})
        EXPECT_NEAR(esf.GetValor(CompAxil, i), N, 1e-9 * std::fabs(N)) << i;
    EXPECT_TRUE(Mensajes.Textos().empty());

    // The same beam with its top moved to Y = 1e308: its length squared
    // overflows, the length is infinite and so are the shape and energy
    // along it.
    b->Y = 1e308;
    EXPECT_FALSE(T.CalculaEstatico());
    ASSERT_EQ(Mensajes.Textos().size(), 1u);
    const std::string termico = Mensajes.Textos()[0];
    EXPECT_EQ(termico.rfind("Resultados no válidos: ", 0), 0u) << termico;
    EXPECT_NE(termico.find(" del elemento 1 no "), std::string::npos) << termico;
    EXPECT_NE(termico.find("\nHipótesis de cargas: Temperatura\n" + revisar), std::string::npos) << termico;
    EXPECT_TRUE(sinResultados(*calor));
    Mensajes.Limpia();
}

TEST_F(Ejemplo, VigaContinuaYLaEcuacionDeLosTresMomentos)
{
    EXPECT_EQ(Abre("viga_continua.xml"), "FRAZOL");
    ASSERT_EQ(E.ListaElementos.size(), 2u);
    EXPECT_EQ(E.ListaElementos[1]->GetTipo(), TipoVI2ELAS);
    EXPECT_DOUBLE_EQ(E.ListaElementos[1]->Rigidez, 1e6);
    ASSERT_TRUE(E.CalculaEstatico());
    // With the foundation under the second span the supports carry less than
    // the whole load, 2000 x 12, and every reaction pushes up.
    const Hipotesis& h = *E.ListaHipotesis[0];
    const double q = 2000.0, L = 6.0;
    const double conTerreno = SumaReacciones(h, DY);
    EXPECT_LT(conTerreno, 2 * q * L);
    for (int nudo : {1, 2, 3})
        EXPECT_GT(Reaccion(h, nudo, DY), 0.0) << nudo;
    EXPECT_LT(Reaccion(h, 2, DY), 10 * q * L / 8);

    // The same beam with an ordinary second span: two equal spans under a
    // uniform load, M over the middle support qL^2/8, reactions 3qL/8 at the
    // ends and 10qL/8 in the middle.
    auto ordinaria = std::make_unique<Viga2>();
    ordinaria->CopiaPropiedades(*E.ListaElementos[1]);
    for (auto& hip : E.ListaHipotesis)
        for (auto& carga : hip->ListaCargas)
            if (carga->Elemento == E.ListaElementos[1].get())
                carga->Elemento = ordinaria.get();
    E.ListaElementos[1] = std::move(ordinaria);
    E.BorraResultados();
    ASSERT_TRUE(E.CalculaEstatico());
    const Hipotesis& h2 = *E.ListaHipotesis[0];
    EXPECT_NEAR(Reaccion(h2, 1, DY), 3 * q * L / 8, 1e-6 * q * L);
    EXPECT_NEAR(Reaccion(h2, 2, DY), 10 * q * L / 8, 1e-6 * q * L);
    EXPECT_NEAR(Reaccion(h2, 3, DY), 3 * q * L / 8, 1e-6 * q * L);
}

TEST_F(Ejemplo, EstructuraEspacialEnEquilibrio)
{
    EXPECT_EQ(Abre("espacial.xml"), "DREMIX");
    ASSERT_EQ(E.ListaNudos.size(), 12u);
    ASSERT_EQ(E.ListaElementos.size(), 13u);
    ASSERT_TRUE(E.CalculaEstatico());
    // Case 1: 1500 kg/m on 4 x 5 + 3 x 4 = 32 m of beams plus the weight of
    // six 3.5 m HEB 200 and the 32 m of IPE 300, all down (-Z).
    const Hipotesis& h1 = *E.ListaHipotesis[0];
    const double total = 1500.0 * 32 + Gamma * (6 * 3.5 * AreaHEB200 + 32 * AreaIPE300);   // 50638.86
    EXPECT_NEAR(SumaReacciones(h1, DZ), total, 1e-6 * total);
    EXPECT_NEAR(SumaReacciones(h1, DX), 0.0, 1e-6 * total);
    EXPECT_NEAR(SumaReacciones(h1, DY), 0.0, 1e-6 * total);
    // Case 2: 1000 along X at the head of column 1.
    const Hipotesis& h2 = *E.ListaHipotesis[1];
    EXPECT_NEAR(SumaReacciones(h2, DX), -1000.0, 1e-6 * 1000);
    EXPECT_NEAR(SumaReacciones(h2, DY), 0.0, 1e-6 * 1000);
    EXPECT_NEAR(SumaReacciones(h2, DZ), 0.0, 1e-6 * 1000);
}

TEST_F(Ejemplo, CadaEjemploSeReescribeIgualYDaLosMismosResultados)
{
    for (const char* nombre : {"portico.xml", "celosia.xml", "viga_continua.xml", "espacial.xml", "espacial2.xml"}) {
        SCOPED_TRACE(nombre);
        {
            // The hand-written file read as the program reads it.
            Abre(nombre);
            XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create("FRAZOL");
            E.EscribeXML(raiz);
            std::ostringstream primero, segundo;
            XMLUTIL::WriteNode(primero, raiz, "");
            Estructura leida;
            leida.Biblioteca = &B;
            leida.LeeXML(raiz, nombre);
            XMLUTIL::NodeRef otra = XMLUTIL::Node::Create("FRAZOL");
            leida.EscribeXML(otra);
            XMLUTIL::WriteNode(segundo, otra, "");
            EXPECT_EQ(segundo.str(), primero.str());
            EXPECT_TRUE(Mensajes.Mensajes.empty());

            ASSERT_TRUE(E.CalculaEstatico());
            ASSERT_TRUE(leida.CalculaEstatico());
            for (std::size_t k = 0; k < E.ListaHipotesis.size(); ++k) {
                const Hipotesis& a = *E.ListaHipotesis[k];
                const Hipotesis& b = *leida.ListaHipotesis[k];
                ASSERT_EQ(a.Desp.Terminos, b.Desp.Terminos);
                for (int i = 0; i < a.Desp.Terminos; ++i) {
                    EXPECT_DOUBLE_EQ(b.Desp[i], a.Desp[i]);
                    EXPECT_DOUBLE_EQ(b.Reac[i], a.Reac[i]);
                }
            }
        }
        // The next example starts from a fresh model and library.
        E.BorraTodo();
        B.ListaFamilias.clear();
        B.ListaMateriales.clear();
        B.UnidadesL = 1;
        B.UnidadesF = 1;
        E.UnidadesL = 1;
        E.UnidadesF = 1;
    }
}

TEST_F(Ejemplo, ElInformeDeCadaEjemploTerminaCadaLineaEnCRLF)
{
    for (const char* nombre : {"portico.xml", "celosia.xml", "viga_continua.xml", "espacial.xml", "espacial2.xml"}) {
        SCOPED_TRACE(nombre);
        Abre(nombre);
        ASSERT_TRUE(E.CalculaEstatico());
        ASSERT_TRUE(E.CalculaEstabilidad());
        std::ostringstream os;
        E.EscribeDatos(os);
        E.EscribeResultados(os);
        E.EscribeEstabilidad(os);
        const std::string texto = os.str();
        ASSERT_GT(texto.size(), 1000u);
        for (std::size_t i = 0; i < texto.size(); ++i) {
            if (texto[i] == '\n') {
                ASSERT_TRUE(i > 0 && texto[i - 1] == '\r') << "LF alone at " << i;
            }
            if (texto[i] == '\r') {
                ASSERT_TRUE(i + 1 < texto.size() && texto[i + 1] == '\n') << "CR alone at " << i;
            }
        }
        EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
        Mensajes.Limpia();   // a case without axial forces has no critical load, and says so
        E.BorraTodo();
        B.ListaFamilias.clear();
        B.ListaMateriales.clear();
        B.UnidadesL = 1;
        B.UnidadesF = 1;
        E.UnidadesL = 1;
        E.UnidadesF = 1;
    }
}

// The L-shaped canopy of espacial2.xml, statically determinate: the IPE 200
// arm 3 (node 3 to the free node 4, along Y, turned 90 degrees; local y = Z,
// local z = X) has at its root q·2²/2 about local z (cover 600, snow 400
// kg·m), and the wind's 100 in X gives 200 kg·m about local y and its 100 in
// Y a tension of 100. sigma = N/A ± My·(b/2)/Iy ± Mz·(h/2)/Iz with A 28.48e-4, Iy 142.4e-8,
// Iz 1943e-8, h 0.2, b 0.1: the corner where all pull in combination 1
// (cover and wind), mode 1, has 1.35·600·0.1/Iz + 1.5·(100/A + 200·0.05/Iy),
// beyond the opposite corner's -1.35·600·0.1/Iz - 1.5·(200·0.05/Iy - 100/A).
TEST_F(Ejemplo, MarquesinaEspacialCombinada)
{
    FormasEspacioInstaladas formas;
    EXPECT_EQ(Abre("espacial2.xml"), "DREMIX");
    ASSERT_EQ(E.ListaGrupos.size(), 2u);
    ASSERT_TRUE(E.CalculaEstatico());
    ASSERT_EQ(E.GeneraCombinaciones(), 2);
    Elemento* brazo = E.BuscaElemento(3);
    ASSERT_NE(brazo, nullptr);

    const double A = 28.48e-4, Iy = 142.4e-8, Iz = 1943e-8;
    const double esperado = 1.35 * 600 * 0.1 / Iz + 1.5 * (100 / A + 200 * 0.05 / Iy);   // 1.4755e7 kg/m2
    std::ofstream sin;
    double s, ty, tz;
    int i, k, c, modo;
    E.CalculaTensionPesima(brazo, nullptr, sin, s, ty, tz, i, k, c, modo);
    EXPECT_NEAR(s, esperado, 1e-6 * esperado);
    EXPECT_NEAR(ty, 0.0, 1e-6 * esperado);   // a flange tip carries no shear
    EXPECT_NEAR(tz, 0.0, 1e-6 * esperado);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(modo, 1);
    // Cover and snow alone: 1.35·600·0.1/Iz + 1.5·400·0.1/Iz.
    E.CalculaTensionPesima(brazo, E.ListaCombinaciones[0].get(), sin, s, ty, tz, i, k, c, modo);
    EXPECT_NEAR(s, (1.35 * 600 + 1.5 * 400) * 0.1 / Iz, 1e-6 * esperado);
    EXPECT_EQ(c, 0);
}

// espacial.xml with its first case in a group (1.35, 1.0): the pessimal
// stress of the IPE 300 beam 7 is 1.35 times its largest fibre stress
// |N/(chi·A)| + |Mz|·(h/2)/Iz + |My|·(b/2)/Iy, found by hand from its forces
// at each section.
TEST_F(Ejemplo, EstructuraEspacialCombinada)
{
    FormasEspacioInstaladas formas;
    Abre("espacial.xml");
    ASSERT_TRUE(E.CalculaEstatico());
    auto grupo = std::make_unique<GrupoHipotesis>();
    grupo->Nombre = "Permanente";
    grupo->GamaDesfResist = 1.35;
    grupo->ListaHipotesis.push_back(E.ListaHipotesis[0].get());
    E.ListaGrupos.push_back(std::move(grupo));
    ASSERT_EQ(E.GeneraCombinaciones(), 1);
    Elemento* viga = E.BuscaElemento(7);
    ASSERT_NE(viga, nullptr);

    const double A = AreaIPE300, Iy = 603.8e-8, Iz = 8356e-8, h = 0.3, b = 0.15;
    double chi, lambda;
    viga->CalculaCoeficientesPandeo(&E, &chi, &lambda);
    const Esfuerzo* esf = nullptr;
    for (const auto& e : E.ListaHipotesis[0]->ListaEsfuerzos)
        if (e->Elemento == viga)
            esf = e.get();
    ASSERT_NE(esf, nullptr);
    double maximo = 0, minimo = 0;
    for (int i = 0; i < esf->NumPuntos; ++i) {
        const double N = esf->GetValor(CompAxil, i);
        const double sN = N < 0 ? N / (chi * A) : N / A;
        const double flexion = std::fabs(esf->GetValor(CompFlectorZ, i)) * (h / 2) / Iz
                               + std::fabs(esf->GetValor(CompFlectorY, i)) * (b / 2) / Iy;
        maximo = std::max(maximo, sN + flexion);
        minimo = std::min(minimo, sN - flexion);
    }
    const double esperado = 1.35 * (std::fabs(minimo) > maximo ? minimo : maximo);

    std::ofstream sin;
    double s, ty, tz;
    int i, k, c, modo;
    E.CalculaTensionPesima(viga, nullptr, sin, s, ty, tz, i, k, c, modo);
    EXPECT_NEAR(s, esperado, 1e-9 * std::fabs(esperado));
    EXPECT_EQ(c, 0);
}
