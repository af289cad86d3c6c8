// The templates of the node, repeat, support, spring and load-case dialogs:
// every one registered with its caption, every control inside its dialog with
// an id of its own, and every label wide and tall enough for its text in the
// application's font.
#include "platform/qt/Latin1.h"
#include "platform/qt/Dialog.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/PlantillasNudosLigaduras.h"
#include "resources/frazol/RecursosFrazol.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

// Checks the node, repeat, support, spring and load-case dialog templates against the resource
// registry and against the application's font. The first test maps each dialog id to its caption,
// requires the template list to hold exactly that many entries, and looks every id up through
// RecursosFrazol. The second walks each control of each template, checking that its box stays
// inside the dialog, that ids other than -1 are not repeated within one dialog, and that the texts
// of labels, radios, check boxes, groups and buttons fit their width in pixels.
TEST(PlantillasNudosLigaduras, EveryDialogIsRegisteredWithItsCaption)
{
    const std::map<int, std::string> titulos = {
        {IDD_CREAR_NUDO, "Crear un nuevo nudo"},
        {IDD_EDITAR_NUDOS, "Editar nudos"},
        {IDD_REPETIR_NUDO, "Repetir un nudo"},
        {IDD_REPETIR_BARRA, "Repetir una barra"},
        {IDD_CREAR_LIGADURA, "Crear condición de apoyo fijo"},
        {IDD_CREAR_APOYO_ELASTICO, "Crear apoyo elástico"},
        {IDD_CREAR_MUELLE_GZ, "Crear muelle al giro"},
        {IDD_EDITAR_RESORTE_GZ, "Editar resortes al giro"},
        {IDD_CREAR_HIPO, "Crear hipótesis de cargas"},
        {IDD_EDITAR_HIPOTESIS, "Editar hipótesis de carga"},
        {IDD_CREAR_SUMA_HIPOTESIS, "Crear suma de hipótesis"},
    };
    EXPECT_EQ(PlantillasNudosLigaduras().size(), titulos.size());
    for (const auto& [id, titulo] : titulos) {
        const PlantillaDialogo* d = RecursosFrazol().BuscaDialogo(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->Titulo, titulo);
    }
}

TEST(PlantillasNudosLigaduras, ControlsFitTheDialogAndLabelsFitTheirControls)
{
    const QFontMetrics m(QApplication::font());
    QStyle* estilo = QApplication::style();
    // Radio and check-box text starts after the indicator and its spacing, so that width is added
    // to the text.
    const int indicador = estilo->pixelMetric(QStyle::PM_IndicatorWidth) +
                          estilo->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    for (const PlantillaDialogo& d : PlantillasNudosLigaduras()) {
        std::set<int> ids;
        for (const ControlPlantilla& c : d.Controles) {
            const std::string donde = std::to_string(d.Id) + " \"" + c.Texto + "\"";
            EXPECT_GE(c.X, 0) << donde;
            EXPECT_GE(c.Y, 0) << donde;
            EXPECT_LE(c.X + c.Ancho, d.Ancho) << donde;
            if (c.Tipo != TipoControl::Combo) {   // a combo's height includes its drop-down
                EXPECT_LE(c.Y + c.Alto, d.Alto) << donde;
            }
            // -1 is the id shared by controls with no id, so it is allowed to repeat.
            if (c.Id != -1) {
                EXPECT_TRUE(ids.insert(c.Id).second) << donde;
            }

            int margen = 0;
            switch (c.Tipo) {
            case TipoControl::Texto: margen = 0; break;
            case TipoControl::Radio:
            case TipoControl::Casilla: margen = indicador; break;
            case TipoControl::Grupo:
            case TipoControl::Boton:
            // 12 pixels are allowed for the frame and padding of buttons and groups.
            case TipoControl::BotonDefecto: margen = 12; break;
            // Other control types, such as edits and combos, skip the text checks.
            default: continue;
            }
            // Each line of the text on a line of its own, none wrapped.
            std::istringstream lineas(c.Texto);
            std::string linea;
            int n = 0;
            while (std::getline(lineas, linea)) {
                ++n;
                // Texts are stored as Latin-1 and sizes in dialog units; each line is measured
                // after converting both.
                EXPECT_LE(m.horizontalAdvance(DesdeLatin1(linea)) + margen, UnidadesAPixelesX(c.Ancho)) << donde;
            }
            if (c.Tipo == TipoControl::Texto) {
                // A label must be tall enough for all of its lines at the font's line height.
                EXPECT_LE(n * m.height(), UnidadesAPixelesY(c.Alto)) << donde;
            }
        }
    }
}
