// The dialogs that choose an object to delete, through their real classes:
// what each offers (only what nothing refers to), the texts and order of the
// entries, the preselection, and OK without a choice.
#include "ModeloDialogos.h"

#include "elements/Carga.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Ligadura.h"
#include "comun/ui/DialogBorrar.h"

#include <algorithm>

namespace {

// Fixture that adds references to the shared model, so that a test can hide a node, an element or
// a support from a delete dialog. The added objects are owned by the model's or the case's lists,
// and each helper hands back a raw pointer to what it created.
class DialogosBorrar : public ModeloDialogos {
protected:
    // Adds a support on nudo that only fixes DX. Modelo.ListaLigaduras owns it, and the returned
    // pointer is valid until that unique_ptr is removed from the list.
    Ligadura* Apoyo(Nudo* nudo)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = nudo;
        l->Tipo[DX] = Fijo;
        // emplace_back returns a reference to the new unique_ptr, so get() yields the object that
        // was just stored.
        return Modelo.ListaLigaduras.emplace_back(std::move(l)).get();
    }
    // Adds to case h a load on element e with Tipo 2, Dir 1 and first parameter q. The case's
    // ListaCargas owns it; a load on an element is what keeps that element out of the element
    // delete dialog.
    Carga* CargaEn(Hipotesis* h, Elemento* e, double q)
    {
        auto c = std::make_unique<Carga>();
        c->Elemento = e;
        c->Tipo = 2;
        c->Dir = 1;
        c->Param[0] = q;
        return h->ListaCargas.emplace_back(std::move(c)).get();
    }
    // Adds to case h an imposed displacement of 0.5 in DX on support l. While it exists, that
    // support is not offered by the support delete dialog.
    DeforImp* DeforEn(Hipotesis* h, Ligadura* l)
    {
        auto d = std::make_unique<DeforImp>();
        d->Ligadura = l;
        d->GDL = DX;
        d->Valor = 0.5;
        return h->ListaDeforImp.emplace_back(std::move(d)).get();
    }
};

}  // namespace

// Node 5 is the only entry while nothing refers to it, and it comes preselected, so OK returns it
// without a choice. Once a support refers to it, OK is refused with a message and only Cancel
// closes the dialog.
TEST_F(DialogosBorrar, NodesOnlyWhenNothingReferencesThemAndOkWithoutOneStaysOpen)
{
    {
        CDialogBorrarNudo d;
        d.Estructura = &Modelo;
        Guion.Registra(IDD_BORRAR_NUDO, [&](DialogoGuion& g) {
            EXPECT_EQ(Items(g.Como<CDialogBorrarNudo>().ComboObjeto), std::vector<std::string>{"5 - X=450.00 Y=-12.50"});
            EXPECT_EQ(g.Lee(IDC_BORRAR_NUDO), "5 - X=450.00 Y=-12.50");
            g.Acepta();
        });
        // The assertion stops the test here, because d.Nudo means nothing unless the dialog closed
        // with OK.
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.Nudo, N(5));
    }
    // A support alone keeps node 5 from the list; nothing left to choose.
    Apoyo(N(5));
    // A fresh dialog is needed: the script below is registered for the second DoModal, and the
    // support added above must be seen when the list is filled.
    CDialogBorrarNudo d;
    d.Estructura = &Modelo;
    Guion.Registra(IDD_BORRAR_NUDO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Como<CDialogBorrarNudo>().ComboObjeto.GetCount(), 0);
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Cancela();
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.Nudo, nullptr);
    // Messages accumulate over both runs; the first run raised none, so exactly one text is
    // expected.
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Seleccione un nudo, o pulse cancelar"});
}

// E(3) has a load in case H(1) and drops out. The other five appear in model order, and each text
// is the element's description plus "   IPE 100" when it has a profile.
TEST_F(DialogosBorrar, ElementsWithoutLoadsInModelOrderWithTheirProfile)
{
    CargaEn(H(1), E(3), -2.0);
    CDialogBorrarElemento d;
    d.Estructura = &Modelo;
    Guion.Registra(IDD_BORRAR_ELEMENTO, [&](DialogoGuion& g) {
        std::vector<std::string> esperados;
        for (int id : {1, 2, 4, 5, 6})
            esperados.push_back(E(id)->GetDescripcion() + (E(id)->Perfil ? "   IPE 100" : ""));
        EXPECT_EQ(Items(g.Como<CDialogBorrarElemento>().ComboObjeto), esperados);
        EXPECT_EQ(E(5)->Perfil, nullptr);   // the spring: its description alone
        // Index 3 of the offered ids {1, 2, 4, 5, 6} is element 5.
        g.Elige(IDC_BORRAR_ELEMENTO, 3);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Elemento, E(5));
}

// The support on node 1 is referenced by a displacement in H(0) and is hidden. The one on node 2
// is the single entry and comes preselected.
TEST_F(DialogosBorrar, SupportsWithoutImposedDisplacements)
{
    Ligadura* usada = Apoyo(N(1));
    Ligadura* libre = Apoyo(N(2));
    DeforEn(H(0), usada);
    {
        CDialogBorrarLigadura d;
        d.Estructura = &Modelo;
        Guion.Registra(IDD_BORRAR_LIGADURA, [&](DialogoGuion& g) {
            EXPECT_EQ(Items(g.Como<CDialogBorrarLigadura>().ComboObjeto),
                      std::vector<std::string>{libre->GetTexto(true)});
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.Ligadura, libre);
    }
    // Removes the last support added, the one on node 2. Only the referenced support remains, so
    // the list is empty.
    Modelo.ListaLigaduras.pop_back();
    CDialogBorrarLigadura d;
    d.Estructura = &Modelo;
    Guion.Registra(IDD_BORRAR_LIGADURA, [&](DialogoGuion& g) {
        g.Acepta();
        ASSERT_TRUE(g.Abierto());
        g.Cancela();
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    // The exact texts differ between dialogs, here "Cancelar" with no comma, and the test pins
    // each one as written.
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Seleccione una ligadura o pulse Cancelar"});
}

// Cases are sorted by name, so H(1) "Nieve" comes before H(0) "Viento". The Hipotesis passed in is
// preselected and returned on OK.
TEST_F(DialogosBorrar, LoadCasesSortedPreselectedAndOkWithoutOneClosesWithNone)
{
    {
        CDialogBorrarHipo d;
        d.Estructura = &Modelo;
        d.Hipotesis = H(0);
        Guion.Registra(IDD_BORRAR_HIPO, [&](DialogoGuion& g) {
            EXPECT_EQ(Items(g.Como<CDialogBorrarHipo>().ComboObjeto), (std::vector<std::string>{"Nieve", "Viento"}));
            EXPECT_EQ(g.Lee(IDC_BORRAR_HIPOTESIS), "Viento");
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.Hipotesis, H(0));
    }
    // A case not in the list: nothing chosen; "Borrar" closes with none.
    Hipotesis ajena(9, "Otra");
    // A case that is not in the model's list selects nothing (GetCurSel is -1). Unlike the node
    // and support dialogs, OK then closes with IDOK, a null case and no message.
    CDialogBorrarHipo d;
    d.Estructura = &Modelo;
    d.Hipotesis = &ajena;
    Guion.Registra(IDD_BORRAR_HIPO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Como<CDialogBorrarHipo>().ComboObjeto.GetCurSel(), -1);
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Hipotesis, nullptr);
    EXPECT_TRUE(Mensajes.Textos().empty());
}

// The load list follows the case combo. Viento (H(0)) has no loads, so OK is refused. Choosing
// Nieve fills the list with H(1)'s two loads, sorted by text, with the first one preselected.
TEST_F(DialogosBorrar, ElementLoadsFollowTheChosenCase)
{
    Carga* segunda = CargaEn(H(1), E(3), -2.0);
    Carga* primera = CargaEn(H(1), E(1), -1.0);
    CDialogBorrarCarga d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(0);
    Carga* esperada = nullptr;
    Guion.Registra(IDD_BORRAR_CARGA, [&](DialogoGuion& g) {
        auto& dialogo = g.Como<CDialogBorrarCarga>();
        EXPECT_EQ(g.Lee(IDC_BORRAR_HIPO_CARGA), "Viento");
        EXPECT_EQ(dialogo.ComboObjeto.GetCount(), 0);
        g.Acepta();
        ASSERT_TRUE(g.Abierto());
        g.EligeTexto(IDC_BORRAR_HIPO_CARGA, "Nieve");
        // The expected order comes from sorting the two descriptions, so the check holds whatever
        // texts GetDescripcion produces.
        std::vector<std::string> textos{segunda->GetDescripcion(), primera->GetDescripcion()};
        std::sort(textos.begin(), textos.end());
        EXPECT_EQ(Items(dialogo.ComboObjeto), textos);
        EXPECT_EQ(g.Lee(IDC_BORRAR_CARGA), textos[0]);
        // This records which Carga owns the first sorted text, so the object returned after
        // DoModal can be checked.
        esperada = textos[0] == primera->GetDescripcion() ? primera : segunda;
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Hipotesis, H(1));
    EXPECT_EQ(d.Carga, esperada);
    // The one message comes from the first OK, refused while Viento's list was empty.
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Seleccione una carga, o pulse cancelar"});
}

TEST_F(DialogosBorrar, NodalForcesCloseWithNoneAndDisplacementsAskForOne)
{
    {
        // H(1) has no nodal forces, yet OK still closes with IDOK, a null FuerzaNodal and no
        // message.
        CDialogBorrarFuerzaNodal d;
        d.Estructura = &Modelo;
        d.Hipotesis = H(1);
        Guion.Registra(IDD_BORRAR_FUERZA_NODAL, [&](DialogoGuion& g) { g.Acepta(); });
        ASSERT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.FuerzaNodal, nullptr);
        EXPECT_TRUE(Mensajes.Textos().empty());
    }
    // The only displacement lives in H(1), on a new support at node 1. The dialog opened on H(0)
    // therefore starts with nothing, and its OK is refused.
    DeforImp* defor = DeforEn(H(1), Apoyo(N(1)));
    CDialogBorrarDefor d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(0);
    Guion.Registra(IDD_BORRAR_DEFOR, [&](DialogoGuion& g) {
        g.Acepta();
        ASSERT_TRUE(g.Abierto());
        g.EligeTexto(IDC_BORRAR_HIPO_CARGA, "Nieve");
        EXPECT_EQ(g.Lee(IDC_BORRAR_DEFOR), defor->GetTexto());
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Deformacion, defor);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Seleccione una deformación, o pulse cancelar"});
}

// Three materials are added and "Usado" is given to E(2), so the two unused ones are offered,
// sorted by text, each with its elastic limit. The number formats "2600" and "2.500" are pinned
// exactly.
TEST_F(DialogosBorrar, OwnMaterialsAndProfilesThatNoBarUses)
{
    for (auto [nombre, limite] : {std::pair{"Madera", 2.5}, {"Acero B", 2600.0}, {"Usado", 5.0}}) {
        auto m = std::make_unique<Material>();
        m->Nombre = nombre;
        m->LimiteElastico = limite;
        Modelo.ListaMateriales.push_back(std::move(m));
    }
    // Index 2 is "Usado", the third pushed, as the checks below rely on the list starting empty.
    E(2)->Material = Modelo.ListaMateriales[2].get();
    {
        CDialogBorrarMaterial d;
        d.Estructura = &Modelo;
        Guion.Registra(IDD_BORRAR_MATERIAL, [&](DialogoGuion& g) {
            EXPECT_EQ(Items(g.Como<CDialogBorrarMaterial>().ComboObjeto),
                      (std::vector<std::string>{"Acero B  - Límite elástico: 2600", "Madera  - Límite elástico: 2.500"}));
            g.EligeTexto(IDC_BORRAR_NO_USADO, "Madera  - Límite elástico: 2.500");
            g.Acepta();
        });
        ASSERT_EQ(d.DoModal(), IDOK);
        // Index 0 holds "Madera", the first material pushed.
        EXPECT_EQ(d.Material, Modelo.ListaMateriales[0].get());
    }
    // Family with P2 then P1. E(1) is given P2 (index 0), so the dialog offers only P1, shown as
    // GetTexto(false).
    Modelo.FamiliaEspecial = std::make_unique<FamiliaPerfilEstruc>("Especial");
    for (const char* nombre : {"P2", "P1"})
        Modelo.FamiliaEspecial->ListaPerfiles.push_back(
            std::make_unique<PerfilEstruc>(nombre, 10.0, 1.0, 2.0, 3.0, 0.0, 0.0));
    E(1)->Perfil = Modelo.FamiliaEspecial->ListaPerfiles[0].get();
    CDialogBorrarPerfilEspecial d;
    d.Estructura = &Modelo;
    Guion.Registra(IDD_BORRAR_PERFIL_ESPECIAL, [&](DialogoGuion& g) {
        EXPECT_EQ(Items(g.Como<CDialogBorrarPerfilEspecial>().ComboObjeto),
                  std::vector<std::string>{Modelo.FamiliaEspecial->ListaPerfiles[1]->GetTexto(false)});
        g.Acepta();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.Perfil, Modelo.FamiliaEspecial->ListaPerfiles[1].get());
}
