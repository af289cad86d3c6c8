// "Crear condición de apoyo fijo" and "Crear apoyo elástico" driven through
// their real classes: the groups follow the chosen node's degrees of freedom,
// the rotation order is bounded by the node's rotations, and every stiffness
// is taken as typed (0 and negative too).
#include "ModeloDialogos.h"

#include "comun/ui/DialogApoyos.h"

namespace {

void RangoSpin(const CSpinButtonCtrl& spin, int minimo, int maximo)
{
    int a = -9, b = -9;
    spin.GetRange(a, b);
    EXPECT_EQ(a, minimo);
    EXPECT_EQ(b, maximo);
}

}  // namespace

TEST_F(ModeloDialogos, SupportGroupsFollowTheNodesDegreesOfFreedom)
{
    CDialogCrearLigadura d;
    d.Estructura = &Modelo;
    d.Nudo = N(5);
    Guion.Registra(IDD_CREAR_LIGADURA, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogCrearLigadura>();
        const int grupos[] = {IDC_LIGADURA_X_LIBRE, IDC_LIGADURA_X_FIJO, IDC_LIGADURA_X_RIGIDEZ,
                              IDC_LIGADURA_Y_LIBRE, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_Y_RIGIDEZ,
                              IDC_LIGADURA_GIRO_LIBRE, IDC_LIGADURA_GIRO_FIJO, IDC_LIGADURA_GIRO_RIGIDEZ};
        // Node 5 is joined to nothing: everything off, no rotation.
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO), "5 - X=450.00 Y=-12.50");
        for (int id : grupos)
            EXPECT_FALSE(g.Habilitado(id)) << id;
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_SPIN_GIRO));
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUMERO_GIRO), "-1");
        // Node 1 ends a beam: all three, rotation 0 of 0..0.
        g.EligeTexto(IDC_LIGADURA_NUDO, "1 - X= 0.00 Y= 0.00");
        for (int id : grupos)
            EXPECT_TRUE(g.Habilitado(id)) << id;
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUMERO_GIRO), "0");
        RangoSpin(dialogo.SpinGiro, 0, 0);
        // Node 3 only ends a pinned bar: displacements without rotation.
        g.EligeTexto(IDC_LIGADURA_NUDO, "3 - X=300.00 Y=200.00");
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_X_FIJO));
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_GIRO_FIJO));
        // The stiffness edit is open only for "Rigidez".
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_X));
        g.Marca(IDC_LIGADURA_X_RIGIDEZ);
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_X));
        g.Marca(IDC_LIGADURA_X_FIJO);
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_X));
        g.Marca(IDC_LIGADURA_X_RIGIDEZ);
        g.Escribe(IDC_LIGADURA_RIGIDEZ_X, "1500");
        g.Marca(IDC_LIGADURA_Y_FIJO);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(3));
    EXPECT_EQ(d.TipoX, 2);
    EXPECT_EQ(d.RigidezX, 1500.0f);
    EXPECT_EQ(d.TipoY, 1);
    EXPECT_EQ(d.TipoGiro, 0);
    EXPECT_EQ(d.NumeroGiro, -1);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{});
}

TEST_F(ModeloDialogos, SupportRefusesAWrongRotationAndTakesAnyStiffness)
{
    CDialogCrearLigadura d;
    d.Estructura = &Modelo;
    d.Nudo = N(6);
    d.Modo = 1;
    Guion.Registra(IDD_CREAR_LIGADURA, [&](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_NUDO));   // context menu: locked on node 6
        RangoSpin(g.Como<CDialogCrearLigadura>().SpinGiro, 0, 1);
        g.Gira(IDC_LIGADURA_SPIN_GIRO, 1);
        g.Gira(IDC_LIGADURA_SPIN_GIRO, 1);
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUMERO_GIRO), "1");
        // A number beyond the node's two rotations.
        g.Escribe(IDC_LIGADURA_NUMERO_GIRO, "2");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_LIGADURA_NUMERO_GIRO, "1");
        // "Rigidez" takes the stiffness typed: 0 for the rotation, a
        // negative one for Y.
        g.Marca(IDC_LIGADURA_GIRO_RIGIDEZ);
        g.Marca(IDC_LIGADURA_Y_RIGIDEZ);
        g.Escribe(IDC_LIGADURA_RIGIDEZ_Y, "-3");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(6));
    EXPECT_EQ(d.NumeroGiro, 1);
    EXPECT_EQ(d.TipoGiro, 2);
    EXPECT_EQ(d.RigidezGiro, 0.0f);
    EXPECT_EQ(d.TipoY, 2);
    EXPECT_EQ(d.RigidezY, -3.0f);
    EXPECT_EQ(Mensajes.Textos(),
              std::vector<std::string>{"El giro indicado(2) no es correcto\nEl nudo 6 tiene 2 giro(s)"});
}

TEST_F(ModeloDialogos, ElasticSupportFollowsTheNodeAndTakesNegativeStiffness)
{
    CDialogCrearApoyoElastico d;
    d.Estructura = &Modelo;
    d.Nudo = Modelo.ListaNudos[0].get();
    Guion.Registra(IDD_CREAR_APOYO_ELASTICO, [&](DialogoGuion& g) {
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_NUDO));
        EXPECT_TRUE(g.Habilitado(IDC_LIGADURA_RIGIDEZ_GIRO));
        g.EligeTexto(IDC_LIGADURA_NUDO, "5 - X=450.00 Y=-12.50");
        for (int id : {IDC_LIGADURA_RIGIDEZ_X, IDC_LIGADURA_RIGIDEZ_Y, IDC_LIGADURA_RIGIDEZ_GIRO})
            EXPECT_FALSE(g.Habilitado(id)) << id;
        EXPECT_EQ(g.Lee(IDC_LIGADURA_NUMERO_GIRO), "-1");
        g.EligeTexto(IDC_LIGADURA_NUDO, "7 - X=1200.00 Y= 0.00");
        RangoSpin(g.Como<CDialogCrearApoyoElastico>().SpinGiro, 0, 1);
        g.Escribe(IDC_LIGADURA_NUMERO_GIRO, "-1");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_LIGADURA_NUMERO_GIRO, "1");
        // 0 leaves a direction free; a negative stiffness is taken as typed.
        g.Escribe(IDC_LIGADURA_RIGIDEZ_X, "-10");
        g.Escribe(IDC_LIGADURA_RIGIDEZ_Y, "0.1");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nudo, N(7));
    EXPECT_EQ(d.NumeroGiro, 1);
    EXPECT_EQ(d.RigidezX, -10.0f);
    EXPECT_EQ(d.RigidezY, 0.1f);
    EXPECT_EQ(d.RigidezGiro, 0.0f);
    EXPECT_EQ(Mensajes.Textos(),
              std::vector<std::string>{"El giro indicado (-1) no es correcto\nEl nudo 7 tiene 2 giro(s)"});
}
