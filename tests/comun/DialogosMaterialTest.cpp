// The material dialog and the material page driven through their real
// classes: values refused at OK (those that divide), names that must be new,
// any other value taken as typed, creating and
// modifying own materials on working copies, and storing them after OK.
#include "ModeloPaginas.h"

#include "platform/qt/Controles.h"
#include "platform/qt/PropertySheet.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogCrearMaterial.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"
#include "comun/ui/PropertyPageMaterial.h"

namespace {

using DialogoMaterial = ModeloPaginas;

// Reads whether an edit control is read-only. The cast is to a reference, so if an id names a
// control that is not a CEdit, std::bad_cast is thrown and the test fails loudly instead of
// reading a wrong flag.
bool SoloLectura(DialogoGuion& g, int id)
{
    return dynamic_cast<CEdit&>(*g.Dialogo.GetDlgItem(id)).EsSoloLectura();
}

// Fills only the four fields every creation case needs. Thermal coefficient, specific weight,
// yield limit and buckling class keep whatever the dialog showed on opening.
void Rellena(DialogoGuion& g, const std::string& nombre, const char* e, const char* gm, const char* coef)
{
    g.Escribe(IDC_MAT_NOMBRE, nombre);
    g.Escribe(IDC_MAT_E, e);
    g.Escribe(IDC_MAT_G, gm);
    g.Escribe(IDC_MAT_COEF_SEGURIDAD, coef);
}

// Each case runs a fresh creation dialog against the model. Only a name already in the library
// ("S275") or among the model's own materials ("Propio") keeps the dialog open. Zero, negative or
// empty values all pass.
TEST_F(DialogoMaterial, RefusesOnlyNamesAlreadyUsed)
{
    struct Caso {
        std::string Nombre;
        const char *E, *G, *Coef;
        // The three values are compared only for accepted cases; refused cases leave them unread.
        std::string Mensaje;   // empty: accepted, with these values
        double ValorE, ValorG, ValorCoef;
    };
    const Caso casos[] = {
        {"S275", "2e6", "8e5", "1.05", "El material S275 ya existe!\nMaterial no creado"},
        {"Propio", "2e6", "8e5", "1.05", "El material Propio ya existe!\nMaterial no creado"},
        // Every value is the user's: a modulus of 0 or below (the analysis
        // refuses the bars made of it), a negative shear modulus, a safety
        // factor of 0 or below (the design strength takes it as 1), an empty
        // name.
        {"Nuevo", "0", "1", "1.05", "", 0.0, 1.0, 1.05},
        {"Nuevo", "-2e6", "1", "1.05", "", -2e6, 1.0, 1.05},
        {"Nuevo", "2e6", "-1", "1.05", "", 2e6, -1.0, 1.05},
        {"Nuevo", "2e6", "8e5", "-1.05", "", 2e6, 8e5, -1.05},
        {"Nuevo", "2e6", "8e5", "0", "", 2e6, 8e5, 0.0},
        {"", "2e6", "8e5", "1.05", "", 2e6, 8e5, 1.05},
        {"  ", "2e6", "8e5", "1.05", "", 2e6, 8e5, 1.05},
        // Exact, case-sensitive names: neither a prefix nor another case clash.
        {"S27", "2e6", "0", "1.05", "", 2e6, 0.0, 1.05},
        {"S275 Especial", "2e6", "0", "1.05", "", 2e6, 0.0, 1.05},
        {"s275", "2e6", "0", "1.05", "", 2e6, 0.0, 1.05},
    };
    // A new dialog per case, so no value typed in one case can carry into the next.
    for (const Caso& c : casos) {
        CDialogCrearMaterial d;
        d.Estructura = &Modelo;
        // The proposed name is overwritten by Rellena, so it never reaches the result. Even the
        // empty names come from the case, not from this preset.
        d.Nombre = "Material 2";
        Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
            Rellena(g, c.Nombre, c.E, c.G, c.Coef);
            g.Acepta();
            // After OK the dialog is still open exactly when the case expects a refusal message.
            EXPECT_EQ(g.Abierto(), !c.Mensaje.empty()) << c.Nombre << " " << c.E;
            // A refused dialog is cancelled so DoModal can return. The return value IDCANCEL is
            // then checked against the case.
            if (g.Abierto())
                g.Cancela();
        });
        const int r = d.DoModal();
        EXPECT_EQ(r, c.Mensaje.empty() ? IDOK : IDCANCEL) << c.Nombre;
        // Read once per case and compared with exactly one message or none, so each case is judged
        // only by what its own run showed.
        const std::vector<std::string> vistos = Vistos();
        if (!c.Mensaje.empty()) {
            EXPECT_EQ(vistos, std::vector<std::string>{c.Mensaje}) << c.Nombre;
            continue;
        }
        EXPECT_TRUE(vistos.empty()) << c.Nombre;
        // The name comes back verbatim: "" and "  " are not trimmed or replaced by the proposed
        // "Material 2".
        EXPECT_EQ(d.Nombre, c.Nombre);
        // Exact comparisons on doubles hold because the typed text and the case's literal parse to
        // the same value. For example, "-2e6" gives -2000000.0 on both sides.
        EXPECT_EQ(d.E, c.ValorE) << c.Nombre;
        EXPECT_EQ(d.G, c.ValorG) << c.Nombre;
        EXPECT_EQ(d.CoefSeguridad, c.ValorCoef) << c.Nombre;
    }
}

// Checks that the dialog takes its title, OK caption and units text from its fields. Every typed
// value returns, and the buckling class comes back as its code, not as a list position.
TEST_F(DialogoMaterial, ReturnsEveryValueAndTheBucklingTypeCode)
{
    CDialogCrearMaterial d;
    d.Titulo = "Crear material";
    d.TextoAceptar = "Crear";
    // Built from the model's units; here it gives "Unidades: kg - cm".
    d.TextoUnidades = CDialogCrearMaterial::Unidades(Modelo);
    d.Nombre = "Material 2";
    // Code 24 is shown by its name "Madera laminada". Choosing "Acero 355" returns 355, so the
    // stored value is the class code itself.
    d.TipoPandeo = 24;
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Dialogo.GetWindowText(), "Crear material");
        EXPECT_EQ(g.Lee(IDOK), "Crear");
        EXPECT_EQ(g.Lee(IDC_MAT_UNIDADES), "Unidades: kg - cm");
        EXPECT_EQ(g.Lee(IDC_MAT_TIPO_PANDEO), "Madera laminada");
        // The safety factor shows 1.05 without being set, so that is the dialog's own starting
        // value.
        EXPECT_EQ(g.Lee(IDC_MAT_COEF_SEGURIDAD), "1.05");
        EXPECT_EQ(g.Lee(IDC_MAT_NOTA), "");
        // In creation mode the name stays editable and the note is empty.
        EXPECT_FALSE(SoloLectura(g, IDC_MAT_NOMBRE));
        Rellena(g, "Acero propio", "2100000", "810000", "1.1");
        g.Escribe(IDC_MAT_ALFA, "1.2e-5");
        g.Escribe(IDC_MAT_PESO_ESPECIFICO, "0.00785");
        g.Escribe(IDC_MAT_LIMITE_ELASTICO, "2750");
        g.EligeTexto(IDC_MAT_TIPO_PANDEO, "Acero 355");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Nombre, "Acero propio");
    // "2100000" and "810000" parse exactly to 2.1e6 and 8.1e5, so the exact comparisons hold.
    EXPECT_EQ(d.E, 2.1e6);
    EXPECT_EQ(d.G, 8.1e5);
    EXPECT_EQ(d.Alfa, 1.2e-5);
    EXPECT_EQ(d.PesoEspecifico, 0.00785);
    EXPECT_EQ(d.LimiteElastico, 2750.0);
    EXPECT_EQ(d.CoefSeguridad, 1.1);
    EXPECT_EQ(d.TipoPandeo, 355);
}

// A class outside the list (a file's 0) is shown as unknown, not as "no
// buckling check", and OK without a choice keeps it; choosing a listed one
// replaces it.
TEST_F(DialogoMaterial, UnknownBucklingClassShownAsUnknownAndKept)
{
    // Runs twice: once accepting without touching the class, once choosing a listed one.
    for (const bool cambia : {false, true}) {
        CDialogCrearMaterial d;
        d.Nombre = "Material 2";
        d.E = 2.1e6;
        // 0 is outside the listed codes, so the combo shows "Tipo 0 (no reconocido)" instead of
        // mapping it to a listed entry.
        d.TipoPandeo = 0;
        Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
            EXPECT_EQ(g.Lee(IDC_MAT_TIPO_PANDEO), "Tipo 0 (no reconocido)");
            if (cambia)
                g.EligeTexto(IDC_MAT_TIPO_PANDEO, "No comprobar a pandeo");
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        // Without a choice the unknown 0 survives OK. Choosing "No comprobar a pandeo" replaces it
        // with -1.
        EXPECT_EQ(d.TipoPandeo, cambia ? -1 : 0);
    }
}

// The sheet "Editar materiales" as the document builds it.
class PaginaMaterial : public ModeloPaginas {
protected:
    // Material is set before CopiaMateriales. The later check shows the page then points at its
    // working copy instead of the model's object. PorDefecto = 1 gives the default-material note.
    void Prepara(::Material* actual)
    {
        Pagina.Estructura = &Modelo;
        Pagina.Material = actual;
        Pagina.PorDefecto = 1;
        Pagina.CopiaMateriales();
        Hoja.AddPage(&Pagina);
    }
    CPropertyPageMaterial Pagina;
    CPropertySheet Hoja{"Editar materiales"};
};

// The model's own material is found by name among the working copies. A new one is created, the
// existing one modified through "Propiedades...", and only AlmacenaMateriales moves the changes
// into the model.
TEST_F(PaginaMaterial, OwnMaterialFoundByNameThenCreatedModifiedAndStored)
{
    ::Material* propio = Modelo.ListaMateriales[0].get();
    Prepara(propio);
    // First creation script, used by "Nuevo...": it proposes "Material 2" and first tries a
    // library name.
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Dialogo.GetWindowText(), "Crear material");
        EXPECT_EQ(g.Lee(IDC_MAT_NOMBRE), "Material 2");
        EXPECT_EQ(g.Lee(IDC_MAT_UNIDADES), "Unidades: kg - cm");
        // S355 is a library material, so OK is refused and the same dialog stays for the next
        // attempt.
        Rellena(g, "S355", "2e6", "8e5", "1.05");   // a library name: refused, the dialog stays
        g.Acepta();
        ASSERT_TRUE(g.Abierto());
        g.Escribe(IDC_MAT_NOMBRE, "Material 2");
        // Only the yield limit is added; E, G and the factor stay as Rellena typed them (2e6, 8e5,
        // 1.05).
        g.Escribe(IDC_MAT_LIMITE_ELASTICO, "2.5");
        g.Acepta();
    });
    // Second script, opened by "Propiedades..." on an own material. Modify mode keeps the name
    // read-only but lets the values change.
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Dialogo.GetWindowText(), "Modificar material");
        EXPECT_EQ(g.Lee(IDOK), "Modificar");
        EXPECT_EQ(g.Lee(IDC_MAT_NOTA), "La modificación de un material afectará a todas las barras que lo utilicen");
        EXPECT_TRUE(SoloLectura(g, IDC_MAT_NOMBRE));
        EXPECT_FALSE(SoloLectura(g, IDC_MAT_E));
        // 100000 is the model material's E, also checked as 1.0e5 after the sheet closes.
        EXPECT_EQ(g.Lee(IDC_MAT_E), "100000");
        g.Escribe(IDC_MAT_E, "150000");
        g.Acepta();
    });
    Guion.RegistraHoja("Editar materiales", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_EQ(p.Lee(IDC_PM_NOTA), "Este material se usará por defecto\ncuando se cree una nueva barra");
        // Library first, then the working copies; the model's material is
        // shown by its working copy.
        EXPECT_EQ(Pagina.ComboMaterial.GetCount(), 3);
        EXPECT_EQ(p.Lee(IDC_PM_MATERIAL), CDialogPropiedadesPorDefecto::TextoMaterial(*propio));
        EXPECT_EQ(Pagina.Material, Pagina.Materiales[0].get());
        // Consumes the first creation script; the new copy becomes the page's current material.
        p.Pulsa(IDC_PM_NUEVO);
        // Shown as name, two spaces, then the yield limit with three decimals: 2.5 gives "2.500".
        EXPECT_EQ(p.Lee(IDC_PM_MATERIAL), "Material 2  - Límite elástico: 2.500");
        ASSERT_EQ(Pagina.Materiales.size(), 2u);
        EXPECT_EQ(Pagina.Material, Pagina.Materiales[1].get());
        // Index 2 is the first entry after the two library materials, that is the working copy of
        // "Propio". "Propiedades..." therefore opens the modify script.
        p.Elige(IDC_PM_MATERIAL, 2);
        p.Pulsa(IDC_PM_PROPIEDADES);
        EXPECT_EQ(Pagina.Material, Pagina.Materiales[0].get());
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    // The refused S355 attempt left exactly one message, although that dialog was accepted later.
    EXPECT_EQ(Vistos(), std::vector<std::string>{"El material S355 ya existe!\nMaterial no creado"});
    EXPECT_EQ(Modelo.ListaMateriales[0]->E, 1.0e5);   // nothing reaches the model before storing
    // Stores the working copies: the existing material is updated in place, and the new one is
    // appended after it.
    Pagina.AlmacenaMateriales();
    ASSERT_EQ(Modelo.ListaMateriales.size(), 2u);
    // Bars pointing at this object see the new E without being repointed.
    EXPECT_EQ(Modelo.ListaMateriales[0].get(), propio);   // the bars' object, with the new values
    EXPECT_EQ(propio->E, 1.5e5);
    EXPECT_EQ(Pagina.Material, propio);
    const ::Material& nuevo = *Modelo.ListaMateriales[1];
    EXPECT_EQ(nuevo.Nombre, "Material 2");
    // The code is taken from the name.
    EXPECT_EQ(nuevo.Codigo, "Material 2");
    EXPECT_EQ(nuevo.E, 2e6);
    // The safety factor is stored as GammaM0.
    EXPECT_EQ(nuevo.GammaM0, 1.05);
    // No buckling class was chosen in the creation dialog, and the stored class is -1.
    EXPECT_EQ(nuevo.TipoMaterialCT, -1);
}

// A library material opens a read-only properties dialog. A new material made on the page is
// discarded when the sheet is cancelled.
TEST_F(PaginaMaterial, LibraryMaterialIsOnlyShownAndCancelDiscardsTheCopies)
{
    // Library entry 1 is S355, with a yield limit of 3550.
    Prepara(Bib.ListaMateriales[1].get());
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Dialogo.GetWindowText(), "Propiedades de material");
        EXPECT_EQ(g.Lee(IDOK), "Aceptar");
        EXPECT_EQ(g.Lee(IDC_MAT_NOTA), "Un material predefinido no se puede modificar");
        for (int id : {IDC_MAT_NOMBRE, IDC_MAT_E, IDC_MAT_G, IDC_MAT_ALFA, IDC_MAT_PESO_ESPECIFICO,
                       IDC_MAT_LIMITE_ELASTICO, IDC_MAT_COEF_SEGURIDAD})
            EXPECT_TRUE(SoloLectura(g, id)) << id;
        // The buckling class is shown but its combo cannot be changed.
        EXPECT_FALSE(g.Habilitado(IDC_MAT_TIPO_PANDEO));
        EXPECT_EQ(g.Lee(IDC_MAT_TIPO_PANDEO), "Acero 355");
        g.Acepta();
    });
    // Second script, for "Nuevo...": a plain valid material.
    Guion.Registra(IDD_CREAR_MATERIAL, [&](DialogoGuion& g) {
        Rellena(g, "Material 2", "2e6", "8e5", "1.05");
        g.Acepta();
    });
    Guion.RegistraHoja("Editar materiales", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_EQ(p.Lee(IDC_PM_MATERIAL), "S355  - Límite elástico: 3550");
        p.Pulsa(IDC_PM_PROPIEDADES);
        p.Pulsa(IDC_PM_NUEVO);
        // Two working copies now exist: the model's own material and the new one.
        EXPECT_EQ(Pagina.Materiales.size(), 2u);
        h.Cancela();
    });
    EXPECT_EQ(Hoja.DoModal(), IDCANCEL);
    // Neither the read-only dialog nor Cancel touched the library or the model's list.
    EXPECT_EQ(Bib.ListaMateriales[1]->LimiteElastico, 3550.0);
    EXPECT_EQ(Modelo.ListaMateriales.size(), 1u);
}

}  // namespace
