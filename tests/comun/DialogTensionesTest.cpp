// The stress check of the cantilever of MensulaResultados.h, by hand:
//   Viento, tip force 10 down: M(0) = -2000, the fibres +-24 at the root, the
//     bottom one (point 2) reported as the later of the two equal maxima;
//   Compresion, tip force 100 along -X: sigma = -100/50 = -2 everywhere, so
//     the last calculation point and the last stress point are reported.
#include "MensulaResultados.h"

#include "elements/ResorteGiro.h"
#include "platform/core/Numeros.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/DialogTensiones.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

// Each test gets the base fixture's cantilever with two load cases and a stress dialog opened on
// Viento, unless the test reassigns the dialog's fields before calling Abre.
class Tensiones : public MensulaResultados {
protected:
    void SetUp() override
    {
        MensulaResultados::SetUp();
        // The cases are created in this order, so Viento is the first entry of the load-case combo
        // and Compresion the second; the tests pick Compresion by index 1.
        Viento = Caso("Viento", 0.0, -10.0);
        Compresion = Caso("Compresion", -100.0, 0.0);
        // The analysis must run after both cases exist and before the dialog reads their diagrams.
        Calcula();
        Dialogo.Estructura = &Modelo;
        Dialogo.Hipotesis = Viento;
    }

    // The script is registered before DoModal because the modal loop runs it; every script here
    // ends with Cancela to close the dialog.
    void Abre(std::function<void(DialogoGuion&)> fn)
    {
        Guion.Registra(IDD_TENSIONES, std::move(fn));
        Dialogo.DoModal();
    }

    Hipotesis* Viento = nullptr;
    Hipotesis* Compresion = nullptr;
    CDialogTensiones Dialogo;
};

TEST_F(Tensiones, BendingCaseShowsTheRootFibreAndTheOtherCaseAtThatPoint)
{
    Abre([this](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "-24.00");
        EXPECT_EQ(d.Lee(IDC_TEN_TAU), "0.00");
        // With tau at zero the comparison stress is the magnitude of sigma, 24.
        EXPECT_EQ(d.Lee(IDC_TEN_VON_MISES), "24.00");
        EXPECT_EQ(d.Lee(IDC_TEN_X), "0.00");
        EXPECT_EQ(d.Lee(IDC_TEN_PUNTO), "2");
        EXPECT_EQ(d.Lee(IDC_TEN_RESISTENCIA), " ");
        EXPECT_EQ(d.Lee(IDC_TEN_ESBELTEZ), " ");   // no axial force
        EXPECT_EQ(d.Lee(IDC_TEN_PERFIL), "R 10x5");
        EXPECT_EQ(d.Lee(IDC_TEN_MATERIAL), "S275  Resist. cálculo: 2000.0");   // 2600 / 1.3
        ASSERT_EQ(Dialogo.Lista.GetItemCount(), 1);
        // The other case is shown at the same root point, where Compresion gives sigma -2 and no
        // shear.
        EXPECT_EQ(Fila(Dialogo.Lista, 0), (std::vector<std::string>{"Compresion", "-2.00", "0.00", ""}));
        d.Cancela();
    });
}

TEST_F(Tensiones, CompressedBarShowsItsSlendernessOnOneSideOrTheOtherOfTheLimit)
{
    struct Caso { double beta; std::string texto; };
    const Caso casos[] = {
        {1.0, Formatea("Esbeltez: %.2f   Coef. reducción por pandeo: 1.00", Lambda(1.0))},
        {3.0, Formatea("Esbeltez: %.2f superior a la máxima (2.00)", Lambda(3.0))},
    };
    // These preconditions place the two slenderness values on either side of the 2.00 limit, so
    // each case reaches a different text.
    ASSERT_LT(Lambda(1.0), 2.0);
    ASSERT_GT(Lambda(3.0), 2.0);
    Viga()->BetaPropio = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.beta);
        // Each case sets BetaXY to the beta whose Lambda built its expected text.
        Viga()->BetaXY = c.beta;
        Abre([&](DialogoGuion& d) {
            // With sigma -2 everywhere, the reported point is the tip at x = 200, where Viento's
            // moment is zero, so Viento's row reads 0.00.
            d.Elige(IDC_TEN_HIPOTESIS, 1);
            EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), "-2.00");
            EXPECT_EQ(d.Lee(IDC_TEN_X), "200.00");
            EXPECT_EQ(d.Lee(IDC_TEN_PUNTO), "2");
            EXPECT_EQ(d.Lee(IDC_TEN_ESBELTEZ), c.texto);
            ASSERT_EQ(Dialogo.Lista.GetItemCount(), 1);
            EXPECT_EQ(Fila(Dialogo.Lista, 0), (std::vector<std::string>{"Viento", "0.00", "0.00", ""}));
            d.Cancela();
        });
    }
}

// fd = fy / GammaM0 against the largest comparison stress, 24; a factor that
// is not positive divides nothing.
TEST_F(Tensiones, TheDesignStrengthAndItsExcess)
{
    struct Caso { double fy, gamma; std::string resistencia, material; };
    // Traced against the comparison stress of 24: 26 / 1.3 = 20 is exceeded and reported; 25 / 1 =
    // 25 is not; with a factor of 0 the material line shows fy itself, 2600.
    const Caso casos[] = {
        {26.0, 1.3, "Se supera la resistencia de cálculo del material (20)", "S275  Resist. cálculo: 20.0"},
        {25.0, 1.0, " ", "S275  Resist. cálculo: 25.0"},
        {2600.0, 0.0, " ", "S275  Resist. cálculo: 2600.0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.material);
        Acero->LimiteElastico = c.fy;
        Acero->GammaM0 = c.gamma;
        Abre([&](DialogoGuion& d) {
            EXPECT_EQ(d.Lee(IDC_TEN_RESISTENCIA), c.resistencia);
            EXPECT_EQ(d.Lee(IDC_TEN_MATERIAL), c.material);
            d.Cancela();
        });
    }
}

TEST_F(Tensiones, AProfileWithoutStressPointsIsReportedAndAMissingDiagramShowsBlanks)
{
    // This section type gives the profile no stress points, so every value is blank and the list
    // holds only the message row.
    Rect->TipoSeccion = PerfilEstruc::SeccionPuntos;
    Abre([this](DialogoGuion& d) {
        for (int id : {IDC_TEN_SIGMA, IDC_TEN_TAU, IDC_TEN_VON_MISES, IDC_TEN_X, IDC_TEN_PUNTO})
            EXPECT_EQ(d.Lee(id), " ") << id;
        EXPECT_EQ(d.Lee(IDC_TEN_RESISTENCIA), "No hay puntos para cálculo de tensiones");
        EXPECT_EQ(d.Lee(IDC_TEN_PERFIL), "R 10x5");
        ASSERT_EQ(Dialogo.Lista.GetItemCount(), 1);
        EXPECT_EQ(Dialogo.Lista.GetItemText(0, 0), "No hay puntos de cálculo");
        // With Compresion's diagram emptied, selecting it blanks the values and leaves the list
        // with no rows at all, not even the message row.
        Compresion->ListaEsfuerzos.clear();
        d.Elige(IDC_TEN_HIPOTESIS, 1);
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), " ");
        EXPECT_EQ(Dialogo.Lista.GetItemCount(), 0);
        d.Cancela();
    });
}

TEST_F(Tensiones, SpringsAreNotListedAndAPreselectedBarCanBeFixed)
{
    Elemento* viga = Viga();
    auto resorte = std::make_unique<ResorteGZ>();
    resorte->ID = 2;
    resorte->N1 = Modelo.ListaNudos[1].get();
    // The spring goes to the front of the element list, so the bar combo must skip it and keep
    // only the bar.
    Modelo.ListaElementos.insert(Modelo.ListaElementos.begin(), std::move(resorte));
    Dialogo.Elemento = viga;
    // With Modo 1 and a preselected bar, the bar combo is disabled while the load-case combo stays
    // usable and starts on Compresion.
    Dialogo.Modo = 1;
    Dialogo.Hipotesis = Compresion;
    Abre([this, viga](DialogoGuion& d) {
        ASSERT_EQ(Dialogo.ComboBarra.GetCount(), 1);
        EXPECT_EQ(Dialogo.ComboBarra.GetItemDataPtr(0), viga);
        EXPECT_FALSE(d.Habilitado(IDC_TEN_BARRA));
        EXPECT_TRUE(d.Habilitado(IDC_TEN_HIPOTESIS));
        EXPECT_EQ(Dialogo.ComboHipotesis.GetCurSel(), 1);
        d.Cancela();
    });
    // With only the spring there is no bar to show.
    Modelo.ListaElementos.pop_back();
    // pop_back destroyed the bar's unique_ptr, so the preselection is cleared rather than left
    // pointing at it.
    Dialogo.Elemento = nullptr;
    Abre([this](DialogoGuion& d) {
        EXPECT_EQ(Dialogo.ComboBarra.GetCount(), 0);
        EXPECT_EQ(d.Lee(IDC_TEN_SIGMA), " ");
        EXPECT_EQ(Dialogo.Lista.GetItemCount(), 0);
        d.Cancela();
    });
}

// Each section type and orientation shows its own picture; the pictures are
// left in the test folder for a reviewer to look at.
TEST_F(Tensiones, ThePointsPictureFollowsTheSectionAndItsOrientation)
{
    // Type 4 maps to the same picture whether rotated or not and adds no orientation line; type 0
    // gives the generic description.
    struct Caso { int tipo, girado, imagen; std::string descripcion; };
    const std::string girada = "\r\nOrientación girada (Inercia mínima)";
    const Caso casos[] = {
        {1, 0, 249, "Perfil: R 10x5"},      {1, 1, 253, "Perfil: R 10x5" + girada},
        {2, 0, 250, "Perfil: R 10x5"},      {2, 1, 254, "Perfil: R 10x5" + girada},
        {3, 0, 251, "Perfil: R 10x5"},      {3, 1, 255, "Perfil: R 10x5" + girada},
        {4, 0, 256, "Perfil: R 10x5"},      {4, 1, 256, "Perfil: R 10x5"},
        {5, 0, 252, "Perfil: R 10x5"},      {5, 1, 320, "Perfil: R 10x5" + girada},
        {0, 0, 321, "Perfil genérico: R 10x5"},
    };
    // Beside the test program: other tests may have moved the working folder.
    const QString carpeta = QCoreApplication::applicationDirPath() + "/puntos_tensiones";
    // mkpath creates the folder and its parents if they are absent.
    QDir().mkpath(carpeta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imagen);
        Rect->TipoSeccion = c.tipo;
        Viga()->OrientacionPerfil = c.girado;
        // The points dialog opens from inside the stress dialog, so its script must be registered
        // first; it cancels itself, and the outer script then cancels the stress dialog.
        Guion.Registra(IDD_PUNTOS_TENSIONES, [&](DialogoGuion& d) {
            auto& puntos = d.Como<CDialogPuntosTensiones>();
            EXPECT_EQ(puntos.Imagen, c.imagen);
            EXPECT_EQ(puntos.Descripcion, c.descripcion);
            // Each picture is saved under its image number, so cases that share a picture
            // overwrite the same file.
            d.Dialogo.Widget()->grab().save(QString("%1/%2.png").arg(carpeta).arg(c.imagen));
            d.Cancela();
        });
        Abre([](DialogoGuion& d) {
            d.Pulsa(IDC_TEN_VER_PUNTOS);
            d.Cancela();
        });
    }
}

}  // namespace
