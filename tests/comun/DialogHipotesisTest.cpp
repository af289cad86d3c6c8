// The load-case dialogs driven through their real classes: the self-weight
// lists and their codes, the case list following the choice, the terms of a
// sum, and any name taken, an empty one too.
#include "ModeloDialogos.h"

#include "platform/qt/DataExchange.h"
#include "comun/ui/DialogHipotesis.h"

// The create dialog's self-weight list pairs items with codes that the file's checks pin down:
// item 0 ("No incluir") is 0, item 2 is -1 and item 3 is 1. The number field is shown but locked,
// and the title is returned exactly as typed.
TEST_F(ModeloDialogos, CreateLoadCaseProposesItsNumberAndSelfWeightCode)
{
    CDialogCrearHipo d;
    d.Numero = 3;
    d.Titulo = "Hipotesis 3";
    Guion.Registra(IDD_CREAR_HIPO, [](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogCrearHipo>();
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_NUMERO), "3");
        EXPECT_FALSE(g.Habilitado(IDC_HIPOTESIS_NUMERO));
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_TITULO), "Hipotesis 3");
        EXPECT_EQ(Items(dialogo.ComboPesoPropio),
                  (std::vector<std::string>{"No incluir", "  - Y", "  - X", "  + X", "  + Y"}));
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_PESO_PROPIO), "No incluir");
        g.Elige(IDC_HIPOTESIS_PESO_PROPIO, 2);
        // The selection handler writes the code into the dialog object itself, so the value is
        // read there rather than after DoModal.
        EXPECT_EQ(dialogo.PesoPropio, -1);   // at once
        g.Escribe(IDC_HIPOTESIS_TITULO, "  ");
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Titulo, "  ");
    // The locked number field still returns the value it was given.
    EXPECT_EQ(d.Numero, 3);
    EXPECT_EQ(d.PesoPropio, -1);
    EXPECT_TRUE(Mensajes.Textos().empty());

    // A code of no item chooses none and stays as it was.
    CDialogCrearHipo e;
    e.Titulo = "Z";
    e.PesoPropio = 3;
    Guion.Registra(IDD_CREAR_HIPO, [](DialogoGuion& g) {
        // GetCurSel -1 means that no item is selected, because no item carries code 3.
        EXPECT_EQ(g.Como<CDialogCrearHipo>().ComboPesoPropio.GetCurSel(), -1);
        g.Acepta();
    });
    ASSERT_EQ(e.DoModal(), IDOK);
    EXPECT_EQ(e.PesoPropio, 3);
}

// Picking a case in the list reloads the name and the self-weight from that case and discards what
// was typed or chosen before. The dialog returns the choice and leaves renaming to the caller.
TEST_F(ModeloDialogos, EditLoadCaseReplacesTheFormWithTheChosenCase)
{
    CDialogEditarHipotesis d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(1);
    d.PesoPropio = H(1)->AnadirPesoPropio;
    Guion.Registra(IDD_EDITAR_HIPOTESIS, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogEditarHipotesis>();
        EXPECT_EQ(g.Lee(IDC_LISTA_HIPOTESIS), "Nieve");
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_NUEVO_NOMBRE), "Nieve");
        EXPECT_EQ(Items(dialogo.ComboPesoPropio), (std::vector<std::string>{"No incluir", "-Y", "-X", "+X", "+Y"}));
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_PESO_PROPIO), "-Y");
        // Another case replaces what was typed and chosen.
        g.Escribe(IDC_HIPOTESIS_NUEVO_NOMBRE, "Nieve intensa");
        g.Elige(IDC_HIPOTESIS_PESO_PROPIO, 4);
        g.Elige(IDC_LISTA_HIPOTESIS, 0);
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_NUEVO_NOMBRE), "Viento");
        EXPECT_EQ(g.Lee(IDC_HIPOTESIS_PESO_PROPIO), "No incluir");
        // Viento's stored self-weight code is 0, which is why "No incluir" is shown.
        EXPECT_EQ(dialogo.PesoPropio, 0);
        g.Escribe(IDC_HIPOTESIS_NUEVO_NOMBRE, "");
        g.Elige(IDC_HIPOTESIS_PESO_PROPIO, 3);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Hipotesis, H(0));
    EXPECT_EQ(d.NuevoNombre, "");
    EXPECT_EQ(d.PesoPropio, 1);
    EXPECT_EQ(H(0)->Nombre, "Viento");   // the document renames it
    EXPECT_TRUE(Mensajes.Textos().empty());
}

// Each Add appends a term made of the chosen case and the typed factor. The composition list shows
// "%.3f x name" in text order, while Terminos and Factores keep the order the terms were added:
// Viento 1.5, then Nieve -0.8, then Nieve 0.
TEST_F(ModeloDialogos, SumOfLoadCasesCollectsWeightedTerms)
{
    CDialogCrearSumaHipotesis d;
    d.Estructura = &Modelo;
    d.Nombre = "Hipotesis suma 3";
    Guion.Registra(IDD_CREAR_SUMA_HIPOTESIS, [](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogCrearSumaHipotesis>();
        EXPECT_EQ(Items(dialogo.ComboComponente), (std::vector<std::string>{"Nieve", "Viento"}));   // by name
        EXPECT_EQ(g.Lee(IDC_SUMA_COMPONENTE), "Nieve");
        EXPECT_EQ(g.Lee(IDC_SUMA_FACTOR), "1");
        EXPECT_EQ(g.Lee(IDC_SUMA_NOMBRE), "Hipotesis suma 3");
        g.EligeTexto(IDC_SUMA_COMPONENTE, "Viento");
        g.Escribe(IDC_SUMA_FACTOR, "1.5");
        g.Pulsa(IDC_SUMA_ANADIR);
        // A factor that is not a number adds nothing.
        g.Escribe(IDC_SUMA_FACTOR, "x");
        g.Pulsa(IDC_SUMA_ANADIR);
        g.EligeTexto(IDC_SUMA_COMPONENTE, "Nieve");
        g.Escribe(IDC_SUMA_FACTOR, "-0.8");
        g.Pulsa(IDC_SUMA_ANADIR);
        g.Escribe(IDC_SUMA_FACTOR, "0");
        // A zero factor is still a term: it appears as "0.000 x Nieve" and is stored as 0.0.
        g.Pulsa(IDC_SUMA_ANADIR);
        EXPECT_EQ(Items(dialogo.ListaComposicion),
                  (std::vector<std::string>{"-0.800 x Nieve", "0.000 x Nieve", "1.500 x Viento"}));
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    // H(0) is Viento and H(1) is Nieve, in the order the terms were added, not in the list's
    // sorted order.
    EXPECT_EQ(d.Terminos, (std::vector<Hipotesis*>{H(0), H(1), H(1)}));
    EXPECT_EQ(d.Factores, (std::vector<double>{1.5, -0.8, 0.0}));
    EXPECT_EQ(d.Nombre, "Hipotesis suma 3");
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{TextoPideNumero});
    Mensajes.Limpia();

    // OK without a term, and without a name, closes with none.
    CDialogCrearSumaHipotesis e;
    e.Estructura = &Modelo;
    // OK is accepted with no terms and no name, so nothing here requires at least one term.
    Guion.Registra(IDD_CREAR_SUMA_HIPOTESIS, [](DialogoGuion& g) { g.Acepta(); });
    ASSERT_EQ(e.DoModal(), IDOK);
    EXPECT_TRUE(e.Terminos.empty());
    EXPECT_TRUE(e.Factores.empty());
    EXPECT_EQ(e.Nombre, "");
    EXPECT_TRUE(Mensajes.Textos().empty());
}
