// The special-profile dialog and the profile page driven through their real
// classes: stress points, values and identifiers refused at OK, the working
// copy of the "Especial" family, the page after "Nuevo...", a library
// profile's properties by orientation, and storing the copy after OK.
#include "ModeloPaginas.h"

#include "entities/PuntoTensiones.h"
#include "platform/qt/Controles.h"
#include "platform/qt/PropertySheet.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogCrearPerfil.h"
#include "comun/ui/PropertyPagePerfil.h"

namespace {

using DialogoPerfil = ModeloPaginas;

// Stress points are added from the Y, width and static-moment fields and listed with their index.
// A point with zero width but a non-zero static moment is refused. The selected row can be
// deleted.
TEST_F(DialogoPerfil, StressPointsAddedRefusedAndDeleted)
{
    CDialogCrearPerfil d;
    d.Nombre = "Perfil 1";
    // Code 3 is shown as "(3) Tubo laminado en caliente", the code in brackets before its name.
    d.TipoPandeo = 3;
    Guion.Registra(IDD_CREAR_PERFIL, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Dialogo.GetWindowText(), "Crear perfil");
        EXPECT_EQ(g.Lee(IDOK), "OK");
        EXPECT_EQ(g.Lee(IDC_CP_UNIDADES), "Unidades: las de la estructura");
        EXPECT_EQ(g.Lee(IDC_CP_TIPO_PANDEO), "(3) Tubo laminado en caliente");
        // Delete stays disabled until a row of the list is selected.
        EXPECT_FALSE(g.Habilitado(IDC_CP_BORRAR));
        g.Escribe(IDC_CP_PUNTO_Y, "2");
        g.Escribe(IDC_CP_PUNTO_ANCHURA, "10");
        g.Pulsa(IDC_CP_ANADIR);
        // A point without width but with a static moment is refused; the
        // typed values stay.
        g.Escribe(IDC_CP_PUNTO_Y, "5");
        // Zero width together with static moment 3 is refused with a message, and no row is added.
        g.Escribe(IDC_CP_PUNTO_ANCHURA, "0");
        g.Escribe(IDC_CP_PUNTO_ESTATICO, "3");
        g.Pulsa(IDC_CP_ANADIR);
        // The refused values stay in the fields, so only the static moment needs retyping.
        EXPECT_EQ(g.Lee(IDC_CP_PUNTO_ESTATICO), "3");
        g.Escribe(IDC_CP_PUNTO_ESTATICO, "0");
        // Zero width with zero static moment is accepted, so the width check depends on the static
        // moment.
        g.Pulsa(IDC_CP_ANADIR);
        // Reaches the dialog as its own class to read the list control directly.
        auto& lista = g.Como<CDialogCrearPerfil>().ListaPuntos;
        ASSERT_EQ(lista.GetItemCount(), 2);
        // Each row shows its index and y, b, S with one decimal.
        EXPECT_EQ(lista.GetItemText(0, 0), "#0  y=2.0  b=10.0  S=0.0");
        EXPECT_EQ(lista.GetItemText(1, 0), "#1  y=5.0  b=0.0  S=0.0");
        g.PulsaFila(IDC_CP_PUNTOS, 0);
        EXPECT_TRUE(g.Habilitado(IDC_CP_BORRAR));
        g.Pulsa(IDC_CP_BORRAR);
        // Deleting the selected row leaves no selection, so Delete is disabled again.
        EXPECT_FALSE(g.Habilitado(IDC_CP_BORRAR));
        ASSERT_EQ(lista.GetItemCount(), 1);
        // The remaining point is renumbered from #0.
        EXPECT_EQ(lista.GetItemText(0, 0), "#0  y=5.0  b=0.0  S=0.0");
        // "(-1) No considerar" returns -1.
        g.EligeTexto(IDC_CP_TIPO_PANDEO, "(-1) No considerar");
        g.Escribe(IDC_CP_AREA, "12.5");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Error:\nPunto con anchura Z nula\nNo se incluirá"});
    ASSERT_EQ(d.Puntos.size(), 1u);
    EXPECT_EQ(d.Puntos[0]->Y, 5.0);
    EXPECT_EQ(d.TipoPandeo, -1);
    EXPECT_EQ(d.Area, 12.5);
    // BorraPuntos empties Puntos.
    d.BorraPuntos();
    EXPECT_TRUE(d.Puntos.empty());
}

// A negative width is accepted as typed. A Y that does not parse to a finite double, "inf" or the
// overflowing "1e400", is refused with the generic number message.
TEST_F(DialogoPerfil, StressPointsTakeAnyWidthButNoCoordinateBeyondTheNumbers)
{
    // A negative width only turns the sign of the shear stress: taken. A
    // coordinate that is no finite number gives no stress at all.
    struct Caso {
        const char* y;
        const char* anchura;
        // Null means the point is accepted on the first press.
        const char* mensaje;   // null: the point goes in with the width
        double valor;
    };
    const Caso casos[] = {
        {"2", "-10", nullptr, -10.0},
        {"inf", "10", "Introduzca un número.", 10.0},
        {"1e400", "10", "Introduzca un número.", 10.0},
    };
    for (const Caso& c : casos) {
        CDialogCrearPerfil d;
        d.Nombre = "Perfil 1";
        Guion.Registra(IDD_CREAR_PERFIL, [&](DialogoGuion& g) {
            g.Escribe(IDC_CP_AREA, "12.5");
            g.Escribe(IDC_CP_PUNTO_Y, c.y);
            g.Escribe(IDC_CP_PUNTO_ANCHURA, c.anchura);
            g.Pulsa(IDC_CP_ANADIR);
            if (c.mensaje) {
                // A refused Y adds no row.
                EXPECT_EQ(g.Como<CDialogCrearPerfil>().ListaPuntos.GetItemCount(), 0) << c.y;
                // Focus returns to the Y field so the value can be retyped.
                EXPECT_EQ(g.IdFoco(), IDC_CP_PUNTO_Y) << c.y;
                // Put right, the point goes in.
                g.Escribe(IDC_CP_PUNTO_Y, "2");
                // After correction every case ends with one point at y=2, checked below.
                g.Pulsa(IDC_CP_ANADIR);
            }
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(Vistos(), c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{}) << c.y;
        ASSERT_EQ(d.Puntos.size(), 1u);
        EXPECT_EQ(d.Puntos[0]->Y, 2.0);
        EXPECT_EQ(d.Puntos[0]->AnchoZ, c.valor);
    }
}

// Identifiers are compared exactly against library and own profiles. Area and inertias are taken
// as typed, including zero and negative values.
TEST_F(DialogoPerfil, RefusesRepeatedIdentifiersAndTakesTheSectionAsTyped)
{
    // An own profile in the model's "Especial" family, so clashes with own profiles are tested as
    // well as library ones.
    Modelo.FamiliaEspecial->ListaPerfiles.push_back(
        std::make_unique<PerfilEstruc>("Tubo 1", 5.0, 0.0, 20.0, 20.0, 2.0, 0.0));
    struct Caso {
        std::string Nombre;
        const char *Area, *Iz, *Iy;
        std::string Mensaje;   // empty: accepted
    };
    const Caso casos[] = {
        {"IPE 200", "3", "10", "10", "El perfil IPE 200 ya existe!\nPerfil no creado"},
        {"Tubo 1", "3", "10", "10", "El perfil Tubo 1 ya existe!\nPerfil no creado"},
        {"IPE 20", "3", "0", "0", ""},   // an exact match only; a zero inertia passes here
        {"Tubo 1 bis", "3", "10", "10", ""},
        {"", "3", "10", "10", ""},   // an empty identifier is no other profile's
        // A section without stiffness is the user's: the analysis refuses
        // the bars that use it.
        {"Nuevo", "0", "10", "10", ""},
        {"Nuevo", "-3", "10", "10", ""},
        {"Nuevo", "3", "-10", "10", ""},
        {"Nuevo", "3", "10", "-1", ""},
    };
    for (const Caso& c : casos) {
        CDialogCrearPerfil d;
        d.Estructura = &Modelo;
        Guion.Registra(IDD_CREAR_PERFIL, [&](DialogoGuion& g) {
            g.Escribe(IDC_CP_NOMBRE, c.Nombre);
            g.Escribe(IDC_CP_AREA, c.Area);
            g.Escribe(IDC_CP_INERCIA_Z, c.Iz);
            g.Escribe(IDC_CP_INERCIA_Y, c.Iy);
            g.Acepta();
            EXPECT_EQ(g.Abierto(), !c.Mensaje.empty()) << c.Nombre;
            if (g.Abierto())
                g.Cancela();
        });
        EXPECT_EQ(d.DoModal(), c.Mensaje.empty() ? IDOK : IDCANCEL) << c.Nombre;
        const std::vector<std::string> vistos = Vistos();
        if (!c.Mensaje.empty()) {
            EXPECT_EQ(vistos, std::vector<std::string>{c.Mensaje}) << c.Nombre;
            continue;
        }
        EXPECT_TRUE(vistos.empty()) << c.Nombre;
        // The stored values equal std::stod of the typed text, so nothing was rounded or clamped.
        EXPECT_EQ(d.Area, std::stod(c.Area)) << c.Nombre;
        EXPECT_EQ(d.InerciaZ, std::stod(c.Iz)) << c.Nombre;
        EXPECT_EQ(d.InerciaY, std::stod(c.Iy)) << c.Nombre;
    }
}

// The sheet "Editar perfiles de las barras" as the document builds it.
class PaginaPerfil : public ModeloPaginas {
protected:
    // FamiliaPerfil is left null; the page finds the family from the profile, "IPE" in the tests.
    // Orientation 1 marks the rotated option. PorDefecto = 1 gives the default-profile note.
    void Prepara(PerfilEstruc* perfil, int orientacion)
    {
        Pagina.Estructura = &Modelo;
        Pagina.Perfil = perfil;
        Pagina.FamiliaPerfil = nullptr;
        Pagina.Orientacion = orientacion;
        Pagina.PorDefecto = 1;
        Pagina.CopiaPerfiles();
        Hoja.AddPage(&Pagina);
    }
    // A special profile typed into the creation dialog.
    void CreaEspecial(const std::string& nombre, const char* iz)
    {
        // Captures by value because the script runs later, inside DoModal, after this function has
        // returned and its arguments are gone.
        Guion.Registra(IDD_CREAR_PERFIL, [=](DialogoGuion& g) {
            EXPECT_EQ(g.Dialogo.GetWindowText(), "Crear perfil especial");
            EXPECT_EQ(g.Lee(IDOK), "Crear");
            EXPECT_EQ(g.Lee(IDC_CP_UNIDADES), "Unidades: cm");
            g.Escribe(IDC_CP_NOMBRE, nombre);
            g.Escribe(IDC_CP_AREA, "4");
            g.Escribe(IDC_CP_INERCIA_Z, iz);
            g.Escribe(IDC_CP_INERCIA_Y, "8");
            // Only the width is typed for the point; the test later finds one stored stress point.
            g.Escribe(IDC_CP_PUNTO_ANCHURA, "1");
            g.Pulsa(IDC_CP_ANADIR);
            g.Acepta();
        });
    }
    CPropertyPagePerfil Pagina;
    CPropertySheet Hoja{"Editar perfiles de las barras"};
};

// "Nuevo..." creates profiles into the page's copy of "Especial". The family appears once it has
// one, and the model gets them only through AlmacenaPerfiles.
TEST_F(PaginaPerfil, NewSpecialProfilesAreShownInTheirFamilyAndStoredAfterOk)
{
    Prepara(Perfil("IPE 200"), 1);
    // An Iz of 0 makes the page warn after creation, but the profile is still created.
    CreaEspecial("Perfil 1", "0");
    CreaEspecial("Cajon", "30");
    Guion.RegistraHoja("Editar perfiles de las barras", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_EQ(p.Lee(IDC_PP_NOTA), "Este perfil se usará por defecto\ncuando se cree una nueva barra");
        // Only two families: an empty "Especial" is not offered.
        EXPECT_EQ(Pagina.ComboFamilia.GetCount(), 2);   // no empty "Especial"
        EXPECT_EQ(p.Lee(IDC_PP_FAMILIA), "IPE");
        EXPECT_EQ(p.Lee(IDC_PP_PERFIL), Perfil("IPE 200")->GetTexto(true));
        EXPECT_TRUE(p.Marcada(IDC_PP_ORIENTACION_GIRADA));
        p.Pulsa(IDC_PP_NUEVO);
        EXPECT_EQ(Vistos(), std::vector<std::string>{
                                "Barra con algún momento de inercia nulo\nPosibles resultados incorrectos"});
        EXPECT_EQ(p.Lee(IDC_PP_FAMILIA), "Especial");
        EXPECT_EQ(Pagina.ComboFamilia.GetCount(), 3);
        ASSERT_EQ(Pagina.Especiales->ListaPerfiles.size(), 1u);
        EXPECT_EQ(Pagina.Perfil, Pagina.Especiales->ListaPerfiles[0].get());
        // Special profiles allow only the normal orientation, so the rotated option is disabled.
        EXPECT_TRUE(p.Marcada(IDC_PP_ORIENTACION_NORMAL));   // one orientation only
        EXPECT_FALSE(p.Habilitado(IDC_PP_ORIENTACION_GIRADA));
        // From a library family, the next one is shown in "Especial" too.
        p.EligeTexto(IDC_PP_FAMILIA, "Cable");
        EXPECT_TRUE(p.Habilitado(IDC_PP_ORIENTACION_GIRADA));
        EXPECT_EQ(Pagina.Perfil, Perfil("Cable 10"));
        // Consumes the second script, "Cajon".
        p.Pulsa(IDC_PP_NUEVO);
        EXPECT_EQ(p.Lee(IDC_PP_FAMILIA), "Especial");
        ASSERT_EQ(Pagina.Especiales->ListaPerfiles.size(), 2u);
        EXPECT_EQ(Pagina.Perfil, Pagina.Especiales->ListaPerfiles[1].get());
        EXPECT_EQ(p.Lee(IDC_PP_PERFIL), Pagina.Especiales->ListaPerfiles[1]->GetTexto(true));
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    // The model's family is untouched until the copies are stored.
    EXPECT_TRUE(Modelo.FamiliaEspecial->ListaPerfiles.empty());   // until stored
    // After storing, the page points at the model's objects and the orientation is back to 0
    // (normal).
    Pagina.AlmacenaPerfiles();
    ASSERT_EQ(Modelo.FamiliaEspecial->ListaPerfiles.size(), 2u);
    const PerfilEstruc& cajon = *Modelo.FamiliaEspecial->ListaPerfiles[1];
    EXPECT_EQ(Pagina.Perfil, &cajon);
    EXPECT_EQ(Pagina.FamiliaPerfil, Modelo.FamiliaEspecial.get());
    EXPECT_EQ(Pagina.Orientacion, 0);
    EXPECT_EQ(cajon.Nombre, "Cajon");
    EXPECT_EQ(cajon.Codigo, "Cajon");
    EXPECT_EQ(cajon.Area, 4.0);
    EXPECT_EQ(cajon.Iz, 30.0);
    EXPECT_EQ(cajon.Iy, 8.0);
    // Ix is not typed in the dialog and stays 0.
    EXPECT_EQ(cajon.Ix, 0.0);
    EXPECT_EQ(cajon.ListaPuntos.size(), 1u);
}

// Two passes over the same own profile: the first is cancelled, the second accepted and stored.
// Both bars sharing the profile see the change, and no duplicate is added.
TEST_F(PaginaPerfil, ModifiedSpecialProfileKeepsItsIdentityAndCancelDiscards)
{
    Modelo.FamiliaEspecial->ListaPerfiles.push_back(
        std::make_unique<PerfilEstruc>("Tubo 1", 5.0, 0.0, 20.0, 20.0, 2.0, 0.0));
    PerfilEstruc* tubo = Modelo.FamiliaEspecial->ListaPerfiles[0].get();
    // Two bars share the profile, so the change must reach both through the same object.
    E(1)->Perfil = E(2)->Perfil = tubo;
    for (int vez = 0; vez < 2; ++vez) {
        // A fresh page per pass, since each takes its working copies at CopiaPerfiles.
        CPropertyPagePerfil pagina;
        pagina.Estructura = &Modelo;
        pagina.Perfil = tubo;
        pagina.CopiaPerfiles();
        CPropertySheet hoja("Editar perfiles de las barras");
        hoja.AddPage(&pagina);
        Guion.Registra(IDD_CREAR_PERFIL, [](DialogoGuion& g) {
            EXPECT_EQ(g.Dialogo.GetWindowText(), "Modificar perfil");
            EXPECT_EQ(g.Lee(IDOK), "Modificar");
            EXPECT_EQ(g.Lee(IDC_CP_NOTA), "La modificación de un perfil afectará a todas las barras que lo utilicen");
            EXPECT_TRUE(dynamic_cast<CEdit&>(*g.Dialogo.GetDlgItem(IDC_CP_NOMBRE)).EsSoloLectura());
            EXPECT_EQ(g.Lee(IDC_CP_AREA), "5");
            g.Escribe(IDC_CP_AREA, "6");
            g.Acepta();
        });
        Guion.RegistraHoja("Editar perfiles de las barras", [&](HojaGuion& h) {
            EXPECT_EQ(h.Pagina().Lee(IDC_PP_FAMILIA), "Especial");
            h.Pagina().Pulsa(IDC_PP_PROPIEDADES);
            if (vez == 0)
                h.Cancela();
            else
                h.Acepta();
        });
        // The return value is not checked; only what reaches the profile matters.
        hoja.DoModal();
        if (vez == 1)
            pagina.AlmacenaPerfiles();
        // Cancel keeps area 5; accepting and storing writes 6 into the same object.
        EXPECT_EQ(tubo->Area, vez == 0 ? 5.0 : 6.0);
    }
    ASSERT_EQ(Modelo.FamiliaEspecial->ListaPerfiles.size(), 1u);
    EXPECT_EQ(E(1)->Perfil->Area, 6.0);
    EXPECT_EQ(E(2)->Perfil->Area, 6.0);
}

// A library profile's properties dialog swaps Iz and Iy and the shear areas with the orientation.
// The library profile itself keeps its values.
TEST_F(PaginaPerfil, LibraryProfilePropertiesFollowTheOrientation)
{
    Prepara(Perfil("IPE 200"), 0);
    for (bool girada : {false, true}) {
        // One script per orientation, registered in the order the two "Propiedades..." presses
        // open them.
        Guion.Registra(IDD_PROPIEDADES_PERFIL_STD, [girada](DialogoGuion& g) {
            EXPECT_EQ(g.Lee(IDC_PS_NOMBRE), "IPE 200");
            EXPECT_EQ(g.Lee(IDC_PS_AREA), "28.5");
            EXPECT_EQ(g.Lee(IDC_PS_INERCIA_Z), girada ? "142" : "1940");
            EXPECT_EQ(g.Lee(IDC_PS_INERCIA_Y), girada ? "1940" : "142");
            EXPECT_EQ(g.Lee(IDC_PS_AREA_CORTANTE), girada ? "18" : "14");
            EXPECT_EQ(g.Lee(IDC_PS_ORIENTACION), girada ? "Orientación girada 90º. Mínima inercia Z"
                                                        : "Orientación normal. Máxima inercia Z");
            EXPECT_EQ(g.Lee(IDC_PS_UNIDADES), "Unidades: cm");
            g.Acepta();
        });
    }
    Guion.RegistraHoja("Editar perfiles de las barras", [&](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        p.Pulsa(IDC_PP_PROPIEDADES);
        p.Marca(IDC_PP_ORIENTACION_GIRADA);
        p.Pulsa(IDC_PP_PROPIEDADES);
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);
    EXPECT_EQ(Pagina.Orientacion, 1);
    // Only the display is swapped; the library profile keeps Iz = 1940.
    EXPECT_EQ(Perfil("IPE 200")->Iz, 1940.0);
}

TEST_F(PaginaPerfil, WithoutACurrentProfileTheFirstOneIsChosen)
{
    // With no current profile the page picks the first profile of the first family, "IPE 100".
    Prepara(nullptr, 0);
    Guion.RegistraHoja("Editar perfiles de las barras", [&](HojaGuion& h) {
        EXPECT_EQ(h.Pagina().Lee(IDC_PP_FAMILIA), "IPE");
        EXPECT_EQ(Pagina.Perfil, Perfil("IPE 100"));
        h.Acepta();
    });
    ASSERT_EQ(Hoja.DoModal(), IDOK);

    // Nothing to choose at all: no profile, and "Propiedades..." does nothing.
    Estructura vacio;
    CPropertyPagePerfil pagina;
    pagina.Estructura = &vacio;
    pagina.CopiaPerfiles();
    CPropertySheet hoja("Editar perfiles de las barras");
    hoja.AddPage(&pagina);
    Guion.RegistraHoja("Editar perfiles de las barras", [&](HojaGuion& h) {
        // With no profile, "Propiedades..." opens nothing, so no dialog script is registered.
        h.Pagina().Pulsa(IDC_PP_PROPIEDADES);
        h.Acepta();
    });
    ASSERT_EQ(hoja.DoModal(), IDOK);
    EXPECT_EQ(pagina.Perfil, nullptr);
    // Storing with nothing created leaves the empty model's "Especial" family empty.
    pagina.AlmacenaPerfiles();
    EXPECT_TRUE(vacio.FamiliaEspecial->ListaPerfiles.empty());
}

}  // namespace
