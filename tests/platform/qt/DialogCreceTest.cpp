// A dialog whose field or group title needs more room than its template
// leaves grows to show it whole: a column as wide as what is missing goes in
// after the control, so the controls to its right move and those across it
// stretch by that width, and nothing comes to overlap.
#include "RecursosPrueba.h"
#include "tests/support/TextosCortados.h"

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/GuionDialogos.h"

#include <QGroupBox>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int IDD_CRECE = 903;
constexpr int IDC_VALOR_GRUPO = 1070;

//   Caso [combo      ] Barra [edit]
//   [list across the whole width                  ]
//   +- group ----------+ +- group -+     [  OK  ]
//   | [edit]           | |         |
class DialogoCrece : public CDialog {
public:
    explicit DialogoCrece(std::string titulo = "Valores") : CDialog(IDD_CRECE)
    {
        R.R.Dialogos[IDD_CRECE] = {IDD_CRECE, "Crece", 200, 100, {
            {-1, TipoControl::Texto, "Caso", 5, 7, 20, 9},
            {IDC_COMBO, TipoControl::Combo, "", 27, 5, 60, 60},
            {-1, TipoControl::Texto, "Barra", 95, 7, 25, 9},
            {IDC_TEXTO, TipoControl::Edicion, "", 122, 5, 40, 12, EstiloSoloLectura},
            {IDC_LISTA, TipoControl::ListaInforme, "", 5, 25, 190, 40},
            {-1, TipoControl::Grupo, titulo, 5, 68, 90, 28},
            {IDC_VALOR_GRUPO, TipoControl::Edicion, "", 10, 78, 40, 12, EstiloSoloLectura},
            {-1, TipoControl::Grupo, "Otros", 100, 68, 40, 28},
            {IDOK, TipoControl::BotonDefecto, "OK", 145, 80, 50, 14},
        }};
    }

    std::vector<std::string> Casos = {"Viento"};

    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO));
        for (const std::string& c : Casos)
            combo->AddString(c.c_str());
        combo->SetCurSel(0);
        SetDlgItemText(IDC_TEXTO, "3");
        SetDlgItemText(IDC_VALOR_GRUPO, "1.5");
        return true;
    }

    RecursosPrueba R;
};

// Where each control of the window lies, by its place among the children.
std::vector<QRect> Geometrias(QWidget* ventana)
{
    std::vector<QRect> g;
    for (QWidget* w : ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        g.push_back(w->geometry());
    return g;
}

enum Control { Caso, Combo, Barra, Edit, Lista, Grupo, ValorGrupo, OtroGrupo, OK };

} // namespace

// A load-case name chosen by the user widens the dialog by what the combo
// box misses after taking the free room up to the next label; "Barra", its
// value, the group on the right and OK move right by it, the list across the combo's edge stretches,
// and so does the group below, whose own field stays put.
TEST(DialogoCrece, AChosenLongNameOpensAColumnAfterTheComboBox)
{
    GuionDialogos guion;
    DialogoCrece dlg;
    dlg.Casos = {"Viento", "Nieve acumulada en cubierta (altitud mayor de 1000 m)"};
    guion.Registra(IDD_CRECE, [&](DialogoGuion& d) {
        QWidget* ventana = dlg.Widget();
        const int ancho = ventana->width();
        const std::vector<QRect> antes = Geometrias(ventana);
        EXPECT_EQ(antes[Combo].width(), UnidadesAPixelesX(60));   // "Viento" fits
        EXPECT_EQ(ancho, UnidadesAPixelesX(200));

        d.Elige(IDC_COMBO, 1);
        const std::vector<QRect> despues = Geometrias(ventana);
        const int crece = ventana->width() - ancho;
        EXPECT_GT(crece, 0);
        // The free room first: up to two dialog units before "Barra".
        EXPECT_EQ(despues[Combo].right(), antes[Barra].left() - UnidadesAPixelesX(2) + crece);
        for (Control c : {Barra, Edit, OtroGrupo, OK})
            EXPECT_EQ(despues[c], antes[c].translated(crece, 0)) << c;
        for (Control c : {Lista, Grupo})
            EXPECT_EQ(despues[c], antes[c].adjusted(0, 0, crece, 0)) << c;
        for (Control c : {Caso, ValorGrupo})
            EXPECT_EQ(despues[c], antes[c]) << c;
        EXPECT_EQ(TextosCortados(ventana, true), std::vector<std::string>{});
        EXPECT_EQ(ControlesSolapados(dlg), std::vector<std::string>{});
        d.Cancela();
    });
    dlg.DoModal();
}

// A group title longer than its box takes the room up to the group beside
// it, then moves that group and OK aside, leaving the group's own field where
// it was; a title that fits changes nothing.
TEST(DialogoCrece, AGroupTitleCountsAsText)
{
    GuionDialogos guion;
    for (const std::string titulo : {"Valores", "Valores extremos de la envolvente de todas las hipótesis"}) {
        DialogoCrece dlg(titulo);
        guion.Registra(IDD_CRECE, [&](DialogoGuion& d) {
            QWidget* ventana = dlg.Widget();
            const std::vector<QRect> g = Geometrias(ventana);
            auto* grupo = static_cast<QGroupBox*>(ventana->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)[Grupo]);
            const int crece = ventana->width() - UnidadesAPixelesX(200);
            const bool largo = titulo != "Valores";
            EXPECT_EQ(crece > 0, largo) << titulo;
            // The free room first, up to two dialog units before the next group.
            if (largo)
                EXPECT_EQ(g[Grupo].right(), UnidadesAPixelesX(100) - UnidadesAPixelesX(2) + crece) << titulo;
            else
                EXPECT_EQ(g[Grupo].width(), UnidadesAPixelesX(90)) << titulo;
            EXPECT_GE(grupo->width(), grupo->fontMetrics().horizontalAdvance(grupo->title())) << titulo;
            EXPECT_EQ(g[OtroGrupo].x(), UnidadesAPixelesX(100) + crece) << titulo;
            EXPECT_EQ(g[OK].x(), UnidadesAPixelesX(145) + crece) << titulo;
            EXPECT_EQ(g[ValorGrupo].topLeft(), QPoint(UnidadesAPixelesX(10), UnidadesAPixelesY(78))) << titulo;
            EXPECT_EQ(TextosCortados(ventana, true), std::vector<std::string>{}) << titulo;
            EXPECT_EQ(ControlesSolapados(dlg), std::vector<std::string>{}) << titulo;
            d.Cancela();
        });
        dlg.DoModal();
    }
}

// A name longer than the screen is wide lets the dialog grow only up to the
// screen's available width, and the dialog stays on the screen.
TEST(DialogoCrece, GrowsNoWiderThanTheScreen)
{
    GuionDialogos guion;
    DialogoCrece dlg;
    dlg.Casos = {std::string(400, 'W')};
    guion.Registra(IDD_CRECE, [&](DialogoGuion& d) {
        QWidget* ventana = dlg.Widget();
        const QRect pantalla = ventana->screen()->availableGeometry();
        EXPECT_GT(ventana->width(), UnidadesAPixelesX(200));
        EXPECT_LE(ventana->frameGeometry().width(), pantalla.width());
        EXPECT_TRUE(pantalla.contains(ventana->frameGeometry())) << pantalla.width();
        EXPECT_EQ(ControlesSolapados(dlg), std::vector<std::string>{});
        d.Cancela();
    });
    dlg.DoModal();
}
