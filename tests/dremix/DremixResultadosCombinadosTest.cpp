// dremix: the combined deflections of a bar, the extreme node displacements,
// the list of combinations and the profile design, opened by the program's
// menu commands on a space model whose results are worked by hand.
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogDeformacionesCombinadas.h"
#include "comun/ui/DialogDimensionar.h"
#include "comun/ui/DialogVerCombinaciones.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Three independent pieces in one model (material E 2e5, specific weight
// 0.01, fy 1100; solid rectangles of the model's family, h along local y:
// R1 6 x 3, R2 9 x 4.5, R3 12 x 6, R4 15 x 7.5; every bar R3: A 72, Iz 864,
// Iy 216, Wz 144, Wy 72; no shear deformation, no buckling):
//
// Z is the vertical.
// - A beam of span L 240 along global -Y, simply supported in both of its
//   planes: node 1 (0, 0, 0), node 3 at midspan (0, -120, 0), node 2 (0,
//   -240, 0); elements 1 (1-3) and 2 (3-2). Its local y points up, to the
//   auxiliary point (0, 0, 1): local axes x = -Y, y = Z, z = -X.
//   Uniform loads qy, qz across it deflect the midspan by 5qL^4/384EI:
//   5 x 240^4 / (384 x 2e5 x 864) = 0.25 per unit qy, and 1.00 per unit qz
//   (Iy = Iz / 4). Midspan moments qL^2/8 = 7200 q give at a corner 7200 /
//   144 = 50 per unit qy and 7200 / 72 = 100 per unit qz.
// - A cantilever column along global Z (element 3, node 4 (500, 0, 0) to 5
//   (500, 0, 240); local y = -X by the auxiliary point (-1, 0, 0), z = -Y)
//   with a tip force FY -12 in H1: tip
//   deflection P L^3 / 3EIy = 12 x 240^3 / (3 x 2e5 x 216) = 1.28 along
//   local z; root moment 2880, corner stress 2880 / 72 = 40. Node 5 carries
//   three rotational springs (REGX, REGY, REGZ), which no dialog lists.
// - A pinned bar along X (element 4, BA3, node 6 (1000, 0, 0) to 7 (1240, 0,
//   0)) pulled by FX 3000 at node 7 in H2: no lateral deflection, stress
//   3000 / 72 = 41.67.
//
// Cases on the beam: H1 qy -2; H2 qy -4, qz 0.2; H3 qz 1; H4 qy 1, qz -0.4.
// Midspan deflections (local y; local z): H1 -0.5; 0. H2 -1; 0.2. H3 0; 1.
// H4 0.25; -0.4. Groups: "Permanente" {H1, H2} 1.35 / 1.0, "Variable" {H3,
// H4} 1.5 / 0; the deflections take a nonzero factor as 1: (1, 1) and
// (1, 0). Combinations, the first group varying fastest: 0 (H1, H3), 1 (H2,
// H3), 2 (H1, H4), 3 (H2, H4).
class ResultadosCombinados : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        PuntosEsfu = NumPuntosCalcuEsfu;
        PuntosDefor = NumPuntosCalcuDefor;
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        auto* marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(marco, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        E = Doc->Estructura.get();
        NumPuntosCalcuEsfu = NumPuntosCalcuDefor = 11;
        Modelo();
        Calcula();
        Doc->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(E->ListaCombinaciones.empty());
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        NumPuntosCalcuEsfu = PuntosEsfu;
        NumPuntosCalcuDefor = PuntosDefor;
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    void Modelo()
    {
        auto acero = std::make_unique<Material>();
        acero->Nombre = acero->Codigo = "Acero R3";
        acero->E = 2e5;
        acero->G = 8e4;
        acero->LimiteElastico = 1100.0;
        acero->PesoEspecifico = 0.01;
        Acero = E->ListaMateriales.emplace_back(std::move(acero)).get();
        E->CodPandeoXY = E->CodPandeoXZ = 0;
        R1 = Rectangulo("R1", 6, 3);
        R2 = Rectangulo("R2", 9, 4.5);
        R3 = Rectangulo("R3", 12, 6);
        R4 = Rectangulo("R4", 15, 7.5);

        const double nudos[7][3] = {{0, 0, 0},     {0, -240, 0},  {0, -120, 0},  {500, 0, 0},
                                    {500, 0, 240}, {1000, 0, 0}, {1240, 0, 0}};
        for (int n = 0; n < 7; ++n)
            E->ListaNudos.push_back(std::make_unique<Nudo>(n + 1, nudos[n][0], nudos[n][1], nudos[n][2]));
        Viga(1, 1, 3, 0, 0, 1);
        Viga(2, 3, 2, 0, 0, 1);
        Viga(3, 4, 5, -1, 0, 0);
        E->ListaElementos.push_back(std::make_unique<Barra3>(4, N(6), N(7), R3, Acero));
        Resorte(std::make_unique<ResorteGX>(), 5);
        Resorte(std::make_unique<ResorteGY>(), 6);
        Resorte(std::make_unique<ResorteGZ>(), 7);

        Apoyo(1, {DX, DY, DZ, GY});
        Apoyo(2, {DX, DZ});
        Apoyo(4, {DX, DY, DZ, GX, GY, GZ});
        Apoyo(6, {DX, DY, DZ});
        Apoyo(7, {DY, DZ});

        const double qy[4] = {-2, -4, 0, 1}, qz[4] = {0, 0.2, 1, -0.4};
        for (int k = 0; k < 4; ++k) {
            Hipotesis* h =
                E->ListaHipotesis.emplace_back(std::make_unique<Hipotesis>(k + 1, Formatea("H%d", k + 1))).get();
            for (int elemento : {1, 2}) {
                Uniforme(h, elemento, YL, qy[k]);
                Uniforme(h, elemento, ZL, qz[k]);
            }
        }
        Fuerza(H(0), 5, DY, -12.0);
        Fuerza(H(1), 7, DX, 3000.0);
        Grupo("Permanente", 1.35, 1.0, {0, 1});
        Grupo("Variable", 1.5, 0.0, {2, 3});
        Doc->HipotesisActiva = H(0);
    }
    PerfilEstruc* Rectangulo(const char* nombre, double h, double b)
    {
        auto p = std::make_unique<PerfilEstruc>(nombre, h * b, 1.0, h * b * b * b / 12, b * h * h * h / 12, 0, 0);
        p->TipoSeccion = PerfilEstruc::SeccionRectangular;
        p->h = h;
        p->b = b;
        return E->FamiliaEspecial->ListaPerfiles.emplace_back(std::move(p)).get();
    }
    // Local y toward the auxiliary direction (x, y, z).
    void Viga(int id, int n1, int n2, double x, double y, double z)
    {
        Elemento* v = E->ListaElementos.emplace_back(std::make_unique<Viga3>(id, N(n1), N(n2), R3, Acero)).get();
        v->EnergiaCortante = 0;
        v->ModoSistemaLocal = 1;
        v->Xaux = x;
        v->Yaux = y;
        v->Zaux = z;
    }
    // A spring between rotations 0 and 1 of the column's tip.
    void Resorte(std::unique_ptr<Elemento> resorte, int id)
    {
        resorte->ID = id;
        resorte->N1 = N(5);
        resorte->Rigidez = 1e6;
        resorte->OrdenGDL1[1] = 1;
        E->ListaElementos.push_back(std::move(resorte));
    }
    void Apoyo(int nudo, std::initializer_list<int> fijos)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = N(nudo);
        for (int d : fijos)
            l->Tipo[d] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    void Uniforme(Hipotesis* h, int elemento, int direccion, double q)
    {
        if (q == 0.0)
            return;
        auto c = std::make_unique<Carga>();
        c->Elemento = E->BuscaElemento(elemento);
        c->Tipo = UNI;
        c->Dir = direccion;
        c->Param[0] = q;
        h->ListaCargas.push_back(std::move(c));
    }
    void Fuerza(Hipotesis* h, int nudo, int direccion, double valor)
    {
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = N(nudo);
        f->Valor[direccion] = valor;
        h->ListaFuerzasNodales.push_back(std::move(f));
    }
    void Grupo(const char* nombre, double desf, double favo, std::initializer_list<int> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = favo;
        for (int k : casos)
            g->ListaHipotesis.push_back(H(k));
        E->ListaGrupos.push_back(std::move(g));
    }
    void Calcula()
    {
        ASSERT_TRUE(E->CalculaEstatico());
        Doc->CalculoEstatico = 1;
    }

    Nudo* N(int id) const { return E->BuscaNudo(id); }
    Hipotesis* H(int k) const { return E->ListaHipotesis[static_cast<std::size_t>(k)].get(); }
    Elemento* Barra(int id) const { return E->BuscaElemento(id); }
    void Comando(int id) { ASSERT_TRUE(Doc->OnCmdMsg(id, CN_COMMAND, nullptr)); }
    static double Numero(const DialogoGuion& d, int id) { return std::stod(d.Lee(id)); }
    static std::vector<std::string> Fila(const CListCtrl& lista, int fila)
    {
        std::vector<std::string> celdas;
        for (int c = 0; c < lista.GetColumnCount(); ++c)
            celdas.push_back(lista.GetItemText(fila, c));
        return celdas;
    }
    // The titles of a list control's columns, as the user reads them.
    static QStringList Columnas(const DialogoGuion& d, int id)
    {
        auto* arbol = qobject_cast<QTreeWidget*>(d.Control(id));
        QStringList titulos;
        for (int c = 0; arbol && c < arbol->columnCount(); ++c)
            titulos << arbol->headerItem()->text(c);
        return titulos;
    }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
    std::unique_ptr<CDremixApp> App;
    CDremixDoc* Doc = nullptr;
    ::Estructura* E = nullptr;
    Material* Acero = nullptr;
    PerfilEstruc *R1 = nullptr, *R2 = nullptr, *R3 = nullptr, *R4 = nullptr;
    int PuntosEsfu = 11, PuntosDefor = 11;
};

}  // namespace

// ---------------------------------------------------------------------------
// "Deformaciones combinadas en barras..."

// The beam's midspan (element 1's point 10, x = 120), local y / local z:
//   combination 0: mode 1 -0.5 / 1.0, mode -1 -0.5 / 0;
//   combination 1: -1.0 / 1.2 and -1.0 / 0.2;
//   combination 2: -0.25 / 0 and -0.5 / -0.4 (H4's +0.25 in y and -0.4 in z
//   take Variable's favourable 0 in mode -1 and mode 1 respectively);
//   combination 3: -0.75 / 0.2 and -1.0 / -0.2.
// Over every combination local y reaches -1.0 and local z 1.2, both in
// combination 1, mode 1: local z is the worse direction. Its companion in y
// takes each case's factor by the sign of its z value: H2's -1 and H3's 0,
// both unfavourable, -1.0. Global axes: X = -z, Y = -x, Z = y.
TEST_F(ResultadosCombinados, DeformacionCombinadaEnLaPeorDireccionLateral)
{
    Guion.Registra(IDD_DEFORMACIONES_COMBINADAS, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesCombinadasEspacio>();
        // Beams and pinned bars only, never the springs.
        ASSERT_EQ(dialogo.ComboBarra.GetCount(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(dialogo.ComboBarra.GetTextoItem(i), Barra(i + 1)->GetDescripcion());
        EXPECT_EQ(dialogo.ComboCombinacion.GetCount(), 4);

        EXPECT_EQ(dialogo.CombinacionPesima, 1);
        EXPECT_EQ(dialogo.ComboCombinacion.GetCurSel(), 1);
        EXPECT_EQ(d.Lee(IDC_DC_PESIMA), "Esta combinación de hipótesis es la pésima para esta barra");
        EXPECT_EQ(d.Lee(IDC_DC_AXIAL), "0.0000");
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-1.0000");
        EXPECT_EQ(d.Lee(IDC_DC_LOCAL_Z), "1.2000");
        EXPECT_EQ(d.Lee(IDC_DC_HORIZONTAL), "-1.2000");
        EXPECT_NEAR(Numero(d, IDC_DC_VERTICAL), 0.0, 1e-9);
        EXPECT_EQ(d.Lee(IDC_DC_GENERAL_Z), "-1.0000");
        EXPECT_EQ(d.Lee(IDC_DC_POSICION_ESPACIO), "120.00");
        EXPECT_EQ(d.Lee(IDC_DC_DIRECCION), "Z local");
        // The table reads local z.
        ASSERT_EQ(dialogo.Lista.GetItemCount(), 3);
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H2", "0.2000", "1.00", "", "0.2000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H3", "1.0000", "1.00", "", "1.0000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 2), (std::vector<std::string>{"   Total combinada", "", "", "", "1.2000"}));

        // Combination 0: z 1.0 in mode 1; H1's z of 0 is not positive and
        // takes the favourable factor.
        d.Elige(IDC_DC_COMBINACION, 0);
        EXPECT_EQ(d.Lee(IDC_DC_PESIMA), " ");
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-0.5000");
        EXPECT_EQ(d.Lee(IDC_DC_LOCAL_Z), "1.0000");
        EXPECT_EQ(d.Lee(IDC_DC_DIRECCION), "Z local");
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H1", "0.0000", "", "1.00", "0.0000"}));

        // Combination 2: y -0.5 (mode -1) beats z -0.4: local y, and its z
        // companion is H1's 0 plus H4's -0.4 times the favourable 0.
        d.Elige(IDC_DC_COMBINACION, 2);
        EXPECT_EQ(d.Lee(IDC_DC_DIRECCION), "Y local");
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-0.5000");
        EXPECT_EQ(d.Lee(IDC_DC_LOCAL_Z), "0.0000");
        EXPECT_NEAR(Numero(d, IDC_DC_HORIZONTAL), 0.0, 1e-9);
        EXPECT_NEAR(Numero(d, IDC_DC_VERTICAL), 0.0, 1e-9);
        EXPECT_EQ(d.Lee(IDC_DC_GENERAL_Z), "-0.5000");
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H1", "-0.5000", "1.00", "", "-0.5000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H4", "0.2500", "", "0.00", "0.0000"}));
        EXPECT_EQ(dialogo.Lista.GetItemText(2, 4), "-0.5000");

        d.Pulsa(IDC_DC_BUSCAR_PESIMA);
        EXPECT_EQ(dialogo.ComboCombinacion.GetCurSel(), 1);

        // Element 2 starts at the midspan: the same deflection at x = 0.
        d.Elige(IDC_DC_BARRA, 1);
        EXPECT_EQ(d.Lee(IDC_DC_LOCAL_Z), "1.2000");
        EXPECT_EQ(d.Lee(IDC_DC_POSICION_ESPACIO), "0.00");

        // The column: 1.28 along its local z, which is global -Y, at its
        // tip, in combination 0 (the first with H1).
        d.Elige(IDC_DC_BARRA, 2);
        EXPECT_EQ(dialogo.CombinacionPesima, 0);
        EXPECT_EQ(d.Lee(IDC_DC_LOCAL_Z), "1.2800");
        EXPECT_NEAR(Numero(d, IDC_DC_LATERAL), 0.0, 1e-9);
        EXPECT_NEAR(Numero(d, IDC_DC_HORIZONTAL), 0.0, 1e-9);
        EXPECT_EQ(d.Lee(IDC_DC_VERTICAL), "-1.2800");
        EXPECT_NEAR(Numero(d, IDC_DC_GENERAL_Z), 0.0, 1e-9);
        EXPECT_EQ(d.Lee(IDC_DC_POSICION_ESPACIO), "240.00");
        EXPECT_EQ(d.Lee(IDC_DC_DIRECCION), "Z local");

        // The pinned bar does not deflect laterally: both directions 0, a tie
        // reported as local z at the first point, where it has not yet
        // stretched.
        d.Elige(IDC_DC_BARRA, 3);
        EXPECT_EQ(d.Lee(IDC_DC_DIRECCION), "Z local");
        EXPECT_EQ(d.Lee(IDC_DC_LOCAL_Z), "0.0000");
        EXPECT_EQ(d.Lee(IDC_DC_AXIAL), "0.0000");
        EXPECT_EQ(d.Lee(IDC_DC_POSICION_ESPACIO), "0.00");
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_BARRA);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// ---------------------------------------------------------------------------
// "Deformaciones combinadas en nudos..."

// Node 3 (midspan) in X = -z: H1 0, H2 -0.2, H3 -1, H4 0.4; in Z = y: -0.5,
// -1, 0, 0.25. Node 5 (column tip) in Y: -1.28 from H1 alone.
//   X: 0: 0 / -1;  1: -0.2 / -1.2;  2: 0.4 / 0;  3: 0.2 / -0.2 (mode 1 / -1)
//   Z: 0: -0.5 / -0.5;  1: -1 / -1;  2: -0.25 / -0.5;  3: -0.75 / -1
//   Y at node 5: -1.28 in combinations 0 and 2 (either mode), 0 in 1 and 3.
TEST_F(ResultadosCombinados, ExtremosDeLosNudosEnLasTresDirecciones)
{
    Guion.Registra(IDD_DEFORMACIONES_MIN_MAX, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesMinMax>();
        ASSERT_EQ(dialogo.ComboNudo.GetCount(), 7);
        EXPECT_EQ(dialogo.ComboNudo.GetTextoItem(4), N(5)->GetTexto());
        EXPECT_EQ(dialogo.ComboNudo.GetTextoItem(4), "5 - X=500.00 Y= 0.00 Z=240.00");
        ASSERT_EQ(dialogo.ComboDireccion.GetCount(), 3);
        EXPECT_EQ(dialogo.ComboDireccion.GetTextoItem(2), "Desplazamiento Z");
        EXPECT_EQ(dialogo.ComboDireccion.GetItemData(2), static_cast<std::size_t>(DZ));

        struct Caso {
            int nudo, direccion;
            const char *primero, *combPrimero, *modoPrimero, *segundo, *combSegundo, *modoSegundo;
        };
        const Caso casos[] = {
            {2, 0, "-1.200", "1", "-D+F", "0.400", "2", "+D-F"},
            {2, 2, "-1.000", "1", "+D-F", "-0.250", "2", "+D-F"},
            {4, 1, "-1.280", "0", "+D-F", "0.000", "1", "+D-F"},
        };
        for (const Caso& c : casos) {
            d.Elige(IDC_MM_NUDO, c.nudo);
            d.Elige(IDC_MM_DIRECCION, c.direccion);
            EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), c.primero) << c.direccion;
            EXPECT_EQ(d.Lee(IDC_MM_COMB_MAX), c.combPrimero) << c.direccion;
            EXPECT_EQ(d.Lee(IDC_MM_MODO_MAX), c.modoPrimero) << c.direccion;
            EXPECT_EQ(d.Lee(IDC_MM_VALOR_MIN), c.segundo) << c.direccion;
            EXPECT_EQ(d.Lee(IDC_MM_COMB_MIN), c.combSegundo) << c.direccion;
            EXPECT_EQ(d.Lee(IDC_MM_MODO_MIN), c.modoSegundo) << c.direccion;
        }

        // The search in each direction: the midspan in X and Z, the tip in Y.
        const std::pair<int, int> busquedas[] = {{0, 2}, {1, 4}, {2, 2}};
        for (const auto& [direccion, nudo] : busquedas) {
            d.Elige(IDC_MM_NUDO, 0);
            d.Elige(IDC_MM_DIRECCION, direccion);
            d.Pulsa(IDC_MM_BUSCAR);
            EXPECT_EQ(dialogo.ComboNudo.GetCurSel(), nudo) << direccion;
        }
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_NUDO);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// Without the column's force nothing moves along Y: the search says so, as
// an answer and not as an internal error, and keeps the node.
TEST_F(ResultadosCombinados, BuscarMaximoEnYSinDesplazamientos)
{
    H(0)->ListaFuerzasNodales.clear();
    Calcula();
    Guion.Registra(IDD_DEFORMACIONES_MIN_MAX, [&](DialogoGuion& d) {
        d.Elige(IDC_MM_NUDO, 3);
        d.Elige(IDC_MM_DIRECCION, 1);
        d.Pulsa(IDC_MM_BUSCAR);
        EXPECT_EQ(d.Como<CDialogDeformacionesMinMax>().ComboNudo.GetCurSel(), 3);
        EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), "0.000");
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_NUDO);
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto, "Ningún nudo se desplaza en esa dirección en las combinaciones de hipótesis");
    EXPECT_EQ(Mensajes.Mensajes[0].Icono(), MB_ICONINFORMATION);
}

// ---------------------------------------------------------------------------
// "Ver combinaciones de hipótesis posibles..."

TEST_F(ResultadosCombinados, ListaDeCombinaciones)
{
    Doc->CalculoEstatico = 0;   // needs no results
    Guion.Registra(IDD_VER_COMBINACIONES, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogVerCombinaciones>();
        EXPECT_EQ(d.Lee(IDC_VERCOMB_NUMERO), "4");
        EXPECT_EQ(Columnas(d, IDC_VERCOMB_LISTA),
                  (QStringList{QString::fromUtf16(u"Hipótesis"), "Coef Desf", "Coef Favo", "Grupo"}));
        // The factors as stored, whatever the deflections make of them.
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H1", "1.35", "1.00", "Permanente"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H3", "1.50", "0.00", "Variable"}));
        d.EligeTexto(IDC_VERCOMB_COMBINACION, "Combinación de hipótesis 3");
        ASSERT_EQ(dialogo.Lista.GetItemCount(), 2);
        EXPECT_EQ(dialogo.Lista.GetItemText(0, 0), "H2");
        EXPECT_EQ(dialogo.Lista.GetItemText(1, 0), "H4");
        d.Cancela();
    });
    Comando(ID_VER_COMBINACIONES);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// ---------------------------------------------------------------------------
// "Dimensionar nuevos perfiles..."

// Opening: L / 250, 10 degrees, fy 1100. The beam's elements (L 120, limit
// 0.48): at the midspan corner where both bendings pull, combination 1 in
// mode 1 gives 1.35 x (4 x 50 + 0.2 x 100) + 1.5 x 100 = 447; the worse
// deflection is local z, 1.2, so 120 / 1.2 = 100, beyond the limit. Scaled
// rectangles keep the stress as 1/k^3 and the deflection (by Iy) as 1/k^4:
// R1 3576 / 19.2, R2 1059.6 / 3.793, R4 228.9 / 0.4915: none passes 0.48,
// so the last, R4, is proposed with what it fails. The column is no beam
// (it stands along Z): its 1.28 is shown but not checked; its stress 1.35 x
// 40 = 54, and R1 carries 8 x 54 = 432. The pinned bar does not deflect:
// no limit; stress 1.35 x 41.67 = 56, R1's 225 passes.
// Weights (A x 0.01 x L): now 72 x 0.01 x 720 = 518.4; proposals R4 (112.5
// x 240) for the beam and R1 (18 x 480) for the rest: 270 + 86.4 = 356.4.
TEST_F(ResultadosCombinados, DimensionarAlAbrir)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDimensionarEspacio>();
        EXPECT_EQ(Numero(d, IDC_DIM_RELACION), 250.0);
        EXPECT_EQ(Numero(d, IDC_DIM_ESBELTEZ_MAXIMA), 2.0);
        // Every element but the three springs.
        ASSERT_EQ(dialogo.Lista.GetItemCount(), 4);
        const std::string beam = "Imposible cumplir limite de: Deformación";
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{Barra(1)->GetDescripcion(), "R3", "447",
                                                                     "1.2 (!)", "100", "", "R4", beam}));
        EXPECT_EQ(Fila(dialogo.Lista, 1)[6], "R4");
        EXPECT_EQ(Fila(dialogo.Lista, 2),
                  (std::vector<std::string>{Barra(3)->GetDescripcion(), "R3", "54", "1.3", "n.a.", "", "R1", ""}));
        EXPECT_EQ(Fila(dialogo.Lista, 3), (std::vector<std::string>{Barra(4)->GetDescripcion(), "R3", "56", "0.0",
                                                                     "sin límite", "", "R1", ""}));
        // Only the beam's cells are flagged: deflection, ratio, remark.
        EXPECT_EQ(dialogo.Lista.Filas, (std::vector<int>{0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(dialogo.Lista.Columnas, (std::vector<int>{3, 4, 7, 3, 4, 7}));
        EXPECT_EQ(dialogo.NuevosPerfiles[2]->EsViga, 0);
        EXPECT_TRUE(dialogo.NuevosPerfiles[2]->CumpleDeformacion);
        EXPECT_NEAR(Numero(d, IDC_DIM_PESO_ACTUAL), 518.4, 1e-9);
        EXPECT_NEAR(Numero(d, IDC_DIM_PESO_NUEVO), 356.4, 1e-9);
        EXPECT_NEAR(Numero(d, IDC_DIM_PESO_SELECCIONADO), 518.4, 1e-9);
        // Each record is what the model's design routine gives.
        for (const auto& r : dialogo.NuevosPerfiles) {
            NuevoPerfilBarra propio;
            propio.ElementoBarra = r->ElementoBarra;
            E->DimensionaPerfil(&propio, true, true, true, 250.0, 10.0);
            EXPECT_EQ(r->NuevoPerfil, propio.NuevoPerfil);
            EXPECT_EQ(r->TensionVonMises, propio.TensionVonMises);
            EXPECT_EQ(r->DeformacionLateral, propio.DeformacionLateral);
            EXPECT_EQ(r->NuevoCumpleDeformacion, propio.NuevoCumpleDeformacion);
        }
        EXPECT_NEAR(dialogo.NuevosPerfiles[0]->TensionVonMises, 447.0, 1e-9);
        EXPECT_NEAR(dialogo.NuevosPerfiles[0]->DeformacionLateral, 1.2, 1e-9);
        d.Cancela();
    });
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// The beam's proposal around the hand values of R2 (stress 447 / 0.421875 =
// 1059.56, deflection 1.2 / 0.31640625 = 3.7926 against L / ratio) and R3
// (447, 1.2): R2 passes with fy 1100 and L / 30 = 4; a strength just below
// its stress, or a limit just below its deflection (L / 32 = 3.75), leaves
// the current R3. The column and the pinned bar keep R1 throughout.
TEST_F(ResultadosCombinados, DimensionarPropuestaDeLaVigaAlrededorDeLosValoresDeR2)
{
    struct Caso {
        double fy;
        const char* relacion;
        const char* propuesta;
    };
    const Caso casos[] = {
        {1100.0, "30", "R2"},
        {1055.0, "30", "R3"},
        {1100.0, "32", "R3"},
    };
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& lista = d.Como<CDialogDimensionar>().Lista;
        for (const Caso& c : casos) {
            Acero->LimiteElastico = c.fy;
            d.Escribe(IDC_DIM_RELACION, c.relacion);
            d.Pulsa(IDC_DIM_ACTUALIZAR);
            for (int fila : {0, 1}) {
                EXPECT_EQ(lista.GetItemText(fila, 6), c.propuesta) << c.fy << " L/" << c.relacion;
                EXPECT_EQ(lista.GetItemText(fila, 7), "");
            }
            EXPECT_EQ(lista.GetItemText(2, 6), "R1");
            EXPECT_EQ(lista.GetItemText(3, 6), "R1");
        }
        // Marking the beam's elements: R2 is applied to both.
        Acero->LimiteElastico = 1100.0;
        d.Escribe(IDC_DIM_RELACION, "30");
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        d.PulsaFila(IDC_DIM_LISTA, 0, true);
        d.PulsaFila(IDC_DIM_LISTA, 1, true);
        // 40.5 x 0.01 x 240 for the beam, 72 x 0.01 x 480 for the rest.
        EXPECT_NEAR(Numero(d, IDC_DIM_PESO_SELECCIONADO), 97.2 + 345.6, 1e-9);
        d.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea modificar el perfil de 2 barras?"});
    EXPECT_EQ(Barra(1)->Perfil, R2);
    EXPECT_EQ(Barra(2)->Perfil, R2);
    EXPECT_EQ(Barra(3)->Perfil, R3);
    EXPECT_EQ(Doc->CalculoEstatico, 0);
}
