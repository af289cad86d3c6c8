// The plane-frame document's creation commands run as the menus run them,
// through the real dialogs and sheets: what each creates, its undo step, the
// counters, the modified flag and the results it clears, what each refuses,
// and a portal frame built from nothing that analyses like the example file.
#include "comun/app/EstadoDocumento.h"
#include "frazol/FrazolDoc.h"
#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "entities/PuntoTensiones.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Programa.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"
#include "comun/ui/DialogPropiedadesPorDefecto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Returns the environment variable's value when it is set, used whole with no folder appended;
// otherwise the folder under FRAZOL_FUENTES. For example, with FRAZOL_DATA unset and carpeta
// "data" the result is FRAZOL_FUENTES followed by "/data".
std::string Fuente(const char* variable, const char* carpeta)
{
    const char* valor = std::getenv(variable);
    return valor ? std::string(valor) : std::string(FRAZOL_FUENTES) + "/" + carpeta;
}

std::string Portico()
{
    // The example file can be taken from another folder by setting FRAZOL_EXAMPLES, which then
    // replaces the whole "examples" folder path.
    return Fuente("FRAZOL_EXAMPLES", "examples") + "/portico.xml";
}

using Guion = std::function<void(DialogoGuion&)>;
using GuionHoja = std::function<void(HojaGuion&)>;

// Documents in a folder of the test's with copies of the libraries; dialogs
// scripted, messages recorded.
class Crear : public testing::Test {
protected:
    // Every test gets a fresh temporary folder that holds its own copies of the material and
    // profile libraries. The program folder is then pointed at it, so the documents read their
    // libraries and settings there and not from the source tree. copy_file throws if the target
    // already exists, which cannot happen in a new folder. Resources are installed so the commands
    // can build their dialogs from the frazol templates.
    void SetUp() override
    {
        Carpeta = Dir.path().toStdString() + "/";
        const std::string datos = Fuente("FRAZOL_DATA", "data") + "/";
        fs::copy_file(datos + "materiales.xml", Carpeta + "materiales.xml");
        fs::copy_file(datos + "perfiles.xml", Carpeta + "perfiles.xml");
        SetCarpetaPrograma(Carpeta);
        SetRecursos(&RecursosFrazol());
    }
    void TearDown() override
    {
        // Only the first unexpected dialog is printed; the count is shown by the failed check
        // itself.
        EXPECT_TRUE(Guiones.Inesperados.empty()) << (Guiones.Inesperados.empty() ? "" : Guiones.Inesperados[0]);
        // A script registered but never consumed means a command did not open the dialog the case
        // expected.
        EXPECT_TRUE(Guiones.Pendientes().empty());
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        // The global resources and program folder are reset so that no later test inherits this
        // test's folder, which is deleted with Dir.
        SetRecursos(nullptr);
        SetCarpetaPrograma("");
    }

    // A new document; in m when asked (the units of the example).
    std::unique_ptr<CFrazolDoc> Nuevo(bool metros = false)
    {
        // The settings file is truncated and rewritten on every call, before the document is made,
        // so each new document finds only the units asked for here. Without the attribute the file
        // carries no length unit.
        std::ofstream(Carpeta + "frazol_ini.xml", std::ios::trunc)
            << (metros ? "<FRAZOL_INI UnidadesLongitud=\"m\"/>" : "<FRAZOL_INI/>");
        auto doc = std::make_unique<CFrazolDoc>();
        doc->OnNewDocument();
        return doc;
    }

    // The example portal frame, analysed: nodes 1 (0,0), 2 (0,5), 3 (8,5),
    // 4 (8,0); beams 1-2, 2-3, 4-3; fixed at 1 and 4; two load cases.
    std::unique_ptr<CFrazolDoc> Analizado()
    {
        auto doc = Nuevo();
        // Opening happens in a document that was made new first. Its length units come from the
        // settings written just before; the example file is in m.
        EXPECT_TRUE(doc->OnOpenDocument(Portico()));
        doc->OnCalcularEstatico();
        // A result of 1 means the static analysis ran. The commands that invalidate results are
        // expected to set it back to 0.
        EXPECT_EQ(doc->CalculoEstatico, 1);
        // The flag is cleared after the analysis so that a later check of IsModified shows what
        // the command alone did.
        doc->SetModifiedFlag(false);
        return doc;
    }

    // The menu command, with one scripted dialog or sheet answer.
    void Ejecuta(CFrazolDoc& doc, int comando, int plantilla, Guion guion)
    {
        // The script must be registered before OnCmdMsg runs, because the command opens its dialog
        // while the call is still running and consumes the waiting script there. A true return
        // means the document handled the command id.
        Guiones.Registra(plantilla, std::move(guion));
        EXPECT_TRUE(doc.OnCmdMsg(comando, 0, nullptr));
    }
    void EjecutaHoja(CFrazolDoc& doc, int comando, GuionHoja guion)
    {
        // The three bar commands share one property sheet, found by its title, so a sheet script
        // does not depend on which bar command opens it.
        Guiones.RegistraHoja("Crear barra", std::move(guion));
        EXPECT_TRUE(doc.OnCmdMsg(comando, 0, nullptr));
    }

    // Creates a node through the real menu command and dialog, typing only X and Y. The number is
    // left as the dialog proposes it.
    void CreaNudo(CFrazolDoc& doc, const char* x, const char* y)
    {
        Ejecuta(doc, ID_CREAR_NUDO, IDD_CREAR_NUDO, [=](DialogoGuion& g) {
            g.Escribe(IDC_NUDO_X, x);
            g.Escribe(IDC_NUDO_Y, y);
            g.Acepta();
        });
    }

    std::vector<std::string> Vistos()
    {
        // The recorded texts are taken and then cleared, so each check sees only the messages
        // since the previous call. TearDown separately checks that no message arrived
        // unexpectedly.
        std::vector<std::string> t = Mensajes.Textos();
        Mensajes.Limpia();
        return t;
    }

    QTemporaryDir Dir;
    std::string Carpeta;
    GuionDialogos Guiones;
    MessageRecorder Mensajes;
};

std::string Accion(const CFrazolDoc& doc)
{
    // The front of ListaEstados holds the latest undo step, the one the last command pushed. An
    // empty list gives an empty string, so a check against a real action text then fails.
    return doc.ListaEstados.empty() ? std::string() : doc.ListaEstados.front()->Accion;
}

// The counts a command may change, and the counters.
struct Recuento {
    // The sizes of the model lists plus the document's next-number counters. After opening the
    // example the counters are one past the highest IDs: nodes 5, elements 4, cases 3.
    std::size_t Nudos, Elementos, Ligaduras, Hipotesis, Materiales, Perfiles;
    int SigNudo, SigElemento, SigHipotesis;
    // The defaulted comparison compares all nine members, so a single EXPECT_EQ covers both the
    // counts and the counters.
    bool operator==(const Recuento&) const = default;
};

Recuento Cuenta(const CFrazolDoc& doc)
{
    const Estructura& m = *doc.Estructura;
    // Only the profiles of FamiliaEspecial are counted. A model without that family counts 0,
    // which is the case for the example as loaded.
    return {m.ListaNudos.size(), m.ListaElementos.size(), m.ListaLigaduras.size(), m.ListaHipotesis.size(),
            m.ListaMateriales.size(), m.FamiliaEspecial ? m.FamiliaEspecial->ListaPerfiles.size() : 0u,
            doc.SiguienteNudo, doc.SiguienteElemento, doc.SiguienteHipotesis};
}

std::ostream& operator<<(std::ostream& os, const Recuento& r)
{
    // Printed as counts then counters; for the loaded example it reads "4/3/2/2/0/0 next 5/4/3".
    return os << r.Nudos << "/" << r.Elementos << "/" << r.Ligaduras << "/" << r.Hipotesis << "/" << r.Materiales
              << "/" << r.Perfiles << " next " << r.SigNudo << "/" << r.SigElemento << "/" << r.SigHipotesis;
}

// The rotation order of an element's GZ entry at a node (-1: none).
int OrdenGiro(const Elemento& e, const Nudo* n)
{
    // Walks the element's degrees of freedom at that node until it finds GZ and returns the
    // rotation order the element uses there. For example, a rigid-jointed bar typed with GIRO1 "1"
    // gives 1 at its first node. A pin-jointed end has no GZ entry and gives -1.
    const Vec<int> gdl = e.GetGDLNudo(n);
    for (int i = 0; i < gdl.Terminos; ++i)
        if (gdl[i] == GZ)
            return e.GetOrdenGDL(n, i);
    return -1;
}

void RellenaMaterial(DialogoGuion& g, const std::string& nombre)
{
    // Fills the name, E, G and safety coefficient. Every other field keeps what the dialog showed
    // when it opened.
    g.Escribe(IDC_MAT_NOMBRE, nombre);
    g.Escribe(IDC_MAT_E, "2.1e10");
    g.Escribe(IDC_MAT_G, "8.1e9");
    g.Escribe(IDC_MAT_COEF_SEGURIDAD, "1.05");
}

void RellenaPerfil(DialogoGuion& g, const char* area, const char* iz, const char* iy)
{
    // Writes the area and the two inertias only. The name is left as the dialog proposes it unless
    // the caller writes it first.
    g.Escribe(IDC_CP_AREA, area);
    g.Escribe(IDC_CP_INERCIA_Z, iz);
    g.Escribe(IDC_CP_INERCIA_Y, iy);
}

}  // namespace

// Every command on the analysed portal frame: what it creates, the undo
// text, the counters, the modified flag, the results; undo steps back.
TEST_F(Crear, EachCommandCreatesOneObjectClearsResultsAndUndoes)
{
    // One menu command with its scripted answer, the counts expected afterwards, whether it clears
    // the analysis, and checks on the object it made.
    struct Caso {
        const char* Accion;
        int Comando, Plantilla;   // Plantilla 0: the "Crear barra" sheet
        Guion Dialogo;
        GuionHoja Hoja;
        Recuento Despues;          // from 4 nodes, 3 elements, 2 supports, 2 cases
        bool Invalida;             // clears the results
        std::function<void(CFrazolDoc&)> Comprueba;
    };
    // The portal frame as loaded: 4 nodes, 3 elements, 2 supports, 2 cases, no materials or
    // special profiles of its own, next numbers 5, 4 and 3.
    const Recuento r0{4, 3, 2, 2, 0, 0, 5, 4, 3};
    // Copies r0 and applies one case's change, so each expectation names only what that command
    // alters.
    auto con = [&](auto cambio) {
        Recuento r = r0;
        cambio(r);
        return r;
    };
    const Caso casos[] = {
        {"crear nudo 5", ID_CREAR_NUDO, IDD_CREAR_NUDO,
         [](DialogoGuion& g) {
             // The dialog proposes the next free number, one past node 4.
             EXPECT_EQ(g.Lee(IDC_NUDO_NUMERO), "5");
             g.Escribe(IDC_NUDO_X, "4");
             g.Escribe(IDC_NUDO_Y, "7.5");
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Nudos, ++r.SigNudo; }), true,
         [](CFrazolDoc& d) {
             const Nudo& n = *d.Estructura->ListaNudos.back();
             EXPECT_EQ(n.ID, 5);
             EXPECT_EQ(n.X, 4.0);
             EXPECT_EQ(n.Y, 7.5);
         }},
        {"crear barra 4", ID_CREAR_VIGA_EMPOTRADA, 0, {},
         [](HojaGuion& h) {
             // Node 1 is left as the first end and index 2 of the list picks node 3, which gives
             // the diagonal 1-3 as bar 4.
             h.Pagina().Elige(IDC_CB_NUDO2, 2);
             h.Acepta();
         },
         con([](Recuento& r) { ++r.Elementos, ++r.SigElemento; }), true,
         [](CFrazolDoc& d) {
             const Elemento& e = *d.Estructura->ListaElementos.back();
             EXPECT_EQ(e.ID, 4);
             EXPECT_EQ(e.Tipo, TipoVI2EE);
             EXPECT_EQ(e.N1->ID, 1);
             EXPECT_EQ(e.N2->ID, 3);
         }},
        {"crear resorte en nudo 2", ID_CREAR_RESORTE, IDD_CREAR_MUELLE_GZ,
         [](DialogoGuion& g) {
             // Index 1 picks node 2. Writing GIRO2 "1" asks for the second rotation order, so the
             // spring links rotations 0 and 1 of node 2. After renumbering, node 2 therefore has
             // two GZ entries.
             g.Elige(IDC_MUELLE_NUDO, 1);
             g.Escribe(IDC_MUELLE_RIGIDEZ, "2500");
             g.Escribe(IDC_RESORTE_GIRO2, "1");
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Elementos, ++r.SigElemento; }), true,
         [](CFrazolDoc& d) {
             const Elemento& e = *d.Estructura->ListaElementos.back();
             EXPECT_EQ(e.Tipo, TipoREGZ);
             EXPECT_EQ(e.ID, 4);
             EXPECT_EQ(e.N1->ID, 2);
             EXPECT_EQ(e.Rigidez, 2500.0);
             EXPECT_EQ(e.GetOrdenGDL(e.N1, 0), 0);
             EXPECT_EQ(e.GetOrdenGDL(e.N1, 1), 1);
             EXPECT_EQ(e.N1->GetNumGDL(GZ), 2);   // the renumbering gave node 2 its second rotation
         }},
        {"crear hipotesis Hipotesis 3", ID_CREAR_HIPOTESIS, IDD_CREAR_HIPO,
         [](DialogoGuion& g) {
             // The option text "  + X" is matched exactly, leading spaces included, and it yields
             // AnadirPesoPropio 1.
             g.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, "  + X");
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Hipotesis, ++r.SigHipotesis; }), true,
         [](CFrazolDoc& d) {
             const Hipotesis& h = *d.Estructura->ListaHipotesis.back();
             EXPECT_EQ(h.ID, 3);
             EXPECT_EQ(h.Nombre, "Hipotesis 3");
             // The new case also becomes the active one, as the next check shows for sums too.
             EXPECT_EQ(h.AnadirPesoPropio, 1);
             EXPECT_EQ(d.HipotesisActiva, &h);
         }},
        {"crear suma de hipótesis", ID_CREAR_SUMA_HIPOTESIS, IDD_CREAR_SUMA_HIPOTESIS,
         [](DialogoGuion& g) {
             // The proposed name counts from the next hypothesis number, 3.
             EXPECT_EQ(g.Lee(IDC_SUMA_NOMBRE), "Hipotesis suma 3");
             g.EligeTexto(IDC_SUMA_COMPONENTE, "Viento");
             g.Escribe(IDC_SUMA_FACTOR, "1.5");
             // The component is added to the sum only when the add button is pressed; accepting
             // without pressing it leaves the sum empty, which the refusal test shows.
             g.Pulsa(IDC_SUMA_ANADIR);
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Hipotesis, ++r.SigHipotesis; }), true,
         [](CFrazolDoc& d) {
             const Hipotesis& h = *d.Estructura->ListaHipotesis.back();
             EXPECT_EQ(h.ID, 3);
             EXPECT_EQ(h.Nombre, "Hipotesis suma 3");
             ASSERT_EQ(h.ListaFuerzasNodales.size(), 1u);
             // Viento's nodal force of 800 in DX, scaled by the typed factor 1.5, gives 1200 in
             // the sum.
             EXPECT_EQ(h.ListaFuerzasNodales[0]->Valor[DX], 1200.0);   // 1.5 x 800
             EXPECT_EQ(d.HipotesisActiva, &h);
         }},
        {"crear ligadura en nudo 2", ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA,
         [](DialogoGuion& g) {
             // Index 1 picks node 2. X is made elastic by ticking its stiffness box with 1500, Y
             // is left untouched and stays free, and the rotation is fixed with K 0.
             g.Elige(IDC_LIGADURA_NUDO, 1);
             g.Marca(IDC_LIGADURA_X_RIGIDEZ);
             g.Escribe(IDC_LIGADURA_RIGIDEZ_X, "1500");
             g.Marca(IDC_LIGADURA_GIRO_FIJO);
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Ligaduras; }), true,
         [](CFrazolDoc& d) {
             const Ligadura& l = *d.Estructura->ListaLigaduras.back();
             // The support is stored with ID 0; supports do not use the document's numbering
             // counters.
             EXPECT_EQ(l.ID, 0);
             EXPECT_EQ(l.Nudo->ID, 2);
             EXPECT_EQ(l.Tipo[DX], Elastico);
             EXPECT_EQ(l.K[DX], 1500.0);
             EXPECT_EQ(l.Tipo[DY], Libre);
             EXPECT_EQ(l.Tipo[GZ], Fijo);
             EXPECT_EQ(l.K[GZ], 0.0);
         }},
        {"crear apoyo elástico en nudo 3", ID_CREAR_APOYO_ELASTICO, IDD_CREAR_APOYO_ELASTICO,
         [](DialogoGuion& g) {
             // Index 2 picks node 3. Only the Y and rotation stiffnesses are typed, so X stays
             // free. Typing a stiffness is enough here, with no box to tick.
             g.Elige(IDC_LIGADURA_NUDO, 2);
             g.Escribe(IDC_LIGADURA_RIGIDEZ_Y, "300");
             g.Escribe(IDC_LIGADURA_RIGIDEZ_GIRO, "4e4");
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Ligaduras; }), true,
         [](CFrazolDoc& d) {
             const Ligadura& l = *d.Estructura->ListaLigaduras.back();
             EXPECT_EQ(l.Nudo->ID, 3);
             EXPECT_EQ(l.Tipo[DX], Libre);
             EXPECT_EQ(l.Tipo[DY], Elastico);
             EXPECT_EQ(l.K[DY], 300.0);
             EXPECT_EQ(l.Tipo[GZ], Elastico);
             EXPECT_EQ(l.K[GZ], 4e4);
         }},
        {"crear material Material 1", ID_CREAR_MATERIAL, IDD_CREAR_MATERIAL,
         [](DialogoGuion& g) {
             EXPECT_EQ(g.Lee(IDC_MAT_NOMBRE), "Material 1");
             // The units line reflects the example's length unit, m.
             EXPECT_EQ(g.Lee(IDC_MAT_UNIDADES), "Unidades: kg - m");
             RellenaMaterial(g, "Material 1");
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Materiales; }), false,
         [](CFrazolDoc& d) {
             const Material& m = *d.Estructura->ListaMateriales.back();
             EXPECT_EQ(m.Nombre, "Material 1");
             // The code is set from the name, and the new material becomes the model's default.
             EXPECT_EQ(m.Codigo, "Material 1");
             EXPECT_EQ(m.E, 2.1e10);
             EXPECT_EQ(m.GammaM0, 1.05);
             EXPECT_EQ(d.Estructura->MaterialDefecto, &m);
         }},
        {"crear perfil Perfil 1", ID_CREAR_PERFIL, IDD_CREAR_PERFIL,
         [](DialogoGuion& g) {
             EXPECT_EQ(g.Lee(IDC_CP_NOMBRE), "Perfil 1");
             RellenaPerfil(g, "0.01", "2e-4", "1e-4");
             g.Acepta();
         },
         {}, con([](Recuento& r) { ++r.Perfiles; }), false,
         [](CFrazolDoc& d) {
             const PerfilEstruc* p = d.Estructura->FamiliaEspecial->ListaPerfiles.back().get();
             EXPECT_EQ(p->Nombre, "Perfil 1");
             EXPECT_EQ(p->Area, 0.01);
             EXPECT_EQ(p->Iz, 2e-4);
             EXPECT_EQ(p->Iy, 1e-4);
             // The new profile becomes the default and its family, FamiliaEspecial, becomes the
             // default family. BuscaPerfil finds it by name.
             EXPECT_EQ(d.Estructura->PerfilDefecto, p);
             EXPECT_EQ(d.Estructura->FamiliaPerfilDefecto, d.Estructura->FamiliaEspecial.get());
             EXPECT_EQ(d.Estructura->BuscaPerfil("Perfil 1"), p);
         }},
        {"repetir nudo 3", ID_REPETIR_NUDO, IDD_REPETIR_NUDO,
         [](DialogoGuion& g) {
             // Index 2 picks node 3 at (8, 5). Three replicas moved by (0.1, 2.5) become nodes 5,
             // 6 and 7 at steps 1, 2 and 3.
             g.Elige(IDC_REPETIR_NUDO, 2);
             g.Escribe(IDC_REPETIR_X, "0.1");
             g.Escribe(IDC_REPETIR_Y, "2.5");
             g.Escribe(IDC_REPETIR_REPLICAS, "3");
             g.Acepta();
         },
         {}, con([](Recuento& r) { r.Nudos += 3, r.SigNudo += 3; }), true,
         [](CFrazolDoc& d) {
             const auto& n = d.Estructura->ListaNudos;
             for (int i = 1; i <= 3; ++i) {
                 EXPECT_EQ(n[3 + i]->ID, 4 + i);
                 // Formed in single precision, as the dialog gives the values.
                 EXPECT_EQ(n[3 + i]->X, static_cast<double>(static_cast<float>(i) * 0.1f + 8.0f));
                 EXPECT_EQ(n[3 + i]->Y, 5.0 + 2.5 * i);
             }
         }},
        {"repetir barra 2", ID_REPETIR_BARRA, IDD_REPETIR_BARRA,
         [](DialogoGuion& g) {
             // Index 1 picks bar 2, from node 2 (0, 5) to node 3 (8, 5). One replica moved by 3 in
             // Y makes nodes 5 (0, 8) and 6 (8, 8), because no existing node is that close. End 2
             // takes end 1's offset.
             g.Elige(IDC_REPETIR_BARRA, 1);
             g.Escribe(IDC_REPETIR_Y1, "3");
             g.Escribe(IDC_REPETIR_REPLICAS, "1");
             g.Acepta();
         },
         {}, con([](Recuento& r) { r.Nudos += 2, r.SigNudo += 2, ++r.Elementos, ++r.SigElemento; }), true,
         [](CFrazolDoc& d) {
             const Elemento& e = *d.Estructura->ListaElementos.back();
             EXPECT_EQ(e.Tipo, TipoVI2EE);
             EXPECT_EQ(e.ID, 4);
             EXPECT_EQ(e.N1->ID, 5);
             EXPECT_EQ(e.N2->ID, 6);
             EXPECT_EQ(e.N1->Y, 8.0);
             EXPECT_EQ(e.N2->X, 8.0);
             // The replica keeps the profile of the bar it was repeated from.
             EXPECT_EQ(e.Perfil, d.Estructura->ListaElementos[1]->Perfil);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Accion);
        // Each case starts from a freshly opened and analysed frame, so no case sees another's
        // objects, counters or undo steps.
        auto doc = Analizado();
        const std::size_t estados = doc->ListaEstados.size();
        if (c.Plantilla)
            Ejecuta(*doc, c.Comando, c.Plantilla, c.Dialogo);
        else
            EjecutaHoja(*doc, c.Comando, c.Hoja);
        EXPECT_EQ(Vistos(), std::vector<std::string>{});
        EXPECT_EQ(Cuenta(*doc), c.Despues);
        EXPECT_EQ(Accion(*doc), c.Accion);
        EXPECT_EQ(doc->ListaEstados.size(), estados + 1);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->CalculoEstatico, c.Invalida ? 0 : 1);
        c.Comprueba(*doc);
        // Undoing the single step must bring back every count and counter, including the advanced
        // next numbers.
        doc->OnDeshacer();
        EXPECT_EQ(Cuenta(*doc), r0);
        EXPECT_EQ(doc->ListaEstados.size(), estados);
    }
}

// The three bar commands and what the sheet lets the user change: the
// element class, the foundation, the rotation orders, the refused kind.
TEST_F(Crear, BarCommandsMakeTheElementOfTheirEnds)
{
    // One bar command, the changes made on the sheet's general page, and the expected element
    // kind, foundation stiffness and rotation orders. A null kind marks a refusal.
    struct Caso {
        const char* Nombre;
        int Comando;
        std::function<void(ControlesGuion&)> General;
        const char* Tipo;   // null: refused
        double Rigidez;
        int Giro1, Giro2;   // GZ order of the new bar at nodes 1 and 3 (-1 none)
    };
    const Caso casos[] = {
        {"biarticulada", ID_CREAR_BARRA_ARTICULADA, [](ControlesGuion&) {}, TipoBA2, 0.0, -1, -1},
        {"empotrada-articulada", ID_CREAR_VIGA_EMPOTRADA_ARTICULADA,
         [](ControlesGuion& p) {
             // The foundation box needs both ends fixed, so the sheet undoes the tick and the bar
             // stays rigid-pinned with no foundation stiffness.
             p.Marca(IDC_CB_FUNDACION);   // needs both ends fixed: the click is undone
             p.Escribe(IDC_CB_GIRO1, "1");
         },
         TipoVI2EA, 0.0, 1, -1},
        {"biempotrada", ID_CREAR_VIGA_EMPOTRADA,
         [](ControlesGuion& p) {
             p.Escribe(IDC_CB_GIRO1, "1");
             p.Escribe(IDC_CB_GIRO2, "0");
         },
         TipoVI2EE, 0.0, 1, 0},
        {"fundacion elastica", ID_CREAR_VIGA_EMPOTRADA,
         [](ControlesGuion& p) {
             p.Marca(IDC_CB_FUNDACION);
             // The balasto coefficient typed here becomes the element's Rigidez, 2.5.
             p.Escribe(IDC_CB_COEF_BALASTO, "2.5");
         },
         TipoVI2ELAS, 2.5, 0, 0},
        {"articulada-empotrada", ID_CREAR_BARRA_ARTICULADA,
         [](ControlesGuion& p) { p.Marca(IDC_CB_EMPOTRADA2); }, nullptr, 0.0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        auto doc = Analizado();
        EjecutaHoja(*doc, c.Comando, [&](HojaGuion& h) {
            ControlesGuion p = h.Pagina();
            // The sheet proposes the next element number, one past element 3.
            EXPECT_EQ(p.Lee(IDC_CB_NUMERO), "4");
            p.Elige(IDC_CB_NUDO2, 2);
            c.General(p);
            h.Acepta();
        });
        // Refused or not, the step is on the undo list and the model marked.
        EXPECT_EQ(Accion(*doc), "crear barra 4");
        EXPECT_TRUE(doc->IsModified());
        if (!c.Tipo) {
            EXPECT_EQ(Vistos(), std::vector<std::string>{"Barra Articulada - Empotrada no implementada\n"
                                                         "Debe definirse como Empotrada - Articulada"});
            EXPECT_EQ(doc->Estructura->ListaElementos.size(), 3u);
            // After a refusal the element counter is not advanced, so the next bar still gets
            // number 4.
            EXPECT_EQ(doc->SiguienteElemento, 4);
            continue;
        }
        EXPECT_EQ(Vistos(), std::vector<std::string>{});
        ASSERT_EQ(doc->Estructura->ListaElementos.size(), 4u);
        EXPECT_EQ(doc->SiguienteElemento, 5);
        EXPECT_EQ(doc->CalculoEstatico, 0);
        const Elemento& e = *doc->Estructura->ListaElementos.back();
        EXPECT_EQ(e.Tipo, c.Tipo);
        EXPECT_EQ(e.Rigidez, c.Rigidez);
        if (e.Tipo == TipoVI2ELAS) {
            // An elastic-foundation bar gets buckling factors of 0.5 in both planes.
            EXPECT_EQ(e.BetaXY, 0.5);
            EXPECT_EQ(e.BetaXZ, 0.5);
        }
        // Without the profile and material pages the bar takes the model's defaults.
        EXPECT_EQ(e.Perfil, doc->Estructura->PerfilDefecto);
        EXPECT_EQ(e.Material, doc->Estructura->MaterialDefecto);
        EXPECT_EQ(OrdenGiro(e, e.N1), c.Giro1);
        EXPECT_EQ(OrdenGiro(e, e.N2), c.Giro2);
        // A second rotation at node 1 exists once the model is renumbered.
        EXPECT_EQ(e.N1->GetNumGDL(GZ), c.Giro1 == 1 ? 2 : 1);
    }
}

// What the commands refuse, as the user sees it: nothing created, no undo
// step, the document unchanged.
TEST_F(Crear, RefusalsLeaveTheModelAsItWas)
{
    struct Caso {
        const char* Nombre;
        int Comando, Plantilla;
        Guion Dialogo;
        std::vector<std::string> Mensajes;
    };
    // Closes the dialog only if it is still open. A refusal that keeps the dialog up for
    // correction would otherwise leave it for TearDown to report.
    auto cancela = [](DialogoGuion& g) {
        if (g.Abierto())
            g.Cancela();
    };
    const Caso casos[] = {
        {"ligadura sin nada", ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [](DialogoGuion& g) { g.Acepta(); },
         {"La condición definida no impone\nninguna ligadura a la estructura.\nSe ignora."}},
        // Node 5 has no rotation: only pin-jointed bars would meet there.
        {"giro de nudo sin giros", ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA,
         [](DialogoGuion& g) {
             // Index 4 is the free node 5. Its rotation box is disabled, and ticking it anyway
             // still imposes nothing, so the command gives the same message as an empty support.
             g.Elige(IDC_LIGADURA_NUDO, 4);
             EXPECT_FALSE(g.Habilitado(IDC_LIGADURA_GIRO_FIJO));
             g.Marca(IDC_LIGADURA_GIRO_FIJO);
             g.Acepta();
         },
         {"La condición definida no impone\nninguna ligadura a la estructura.\nSe ignora."}},
        {"apoyo elastico sin rigidez", ID_CREAR_APOYO_ELASTICO, IDD_CREAR_APOYO_ELASTICO,
         [](DialogoGuion& g) { g.Acepta(); }, {"No se ha definido ninguna rigidez\nApoyo elástico no creado"}},
        {"material de la biblioteca", ID_CREAR_MATERIAL, IDD_CREAR_MATERIAL,
         [&](DialogoGuion& g) {
             // S275 is already in the library copy. The message comes on accept, the dialog stays
             // open, and only the cancel ends the command.
             RellenaMaterial(g, "S275");
             g.Acepta();
             EXPECT_TRUE(g.Abierto());
             cancela(g);
         },
         {"El material S275 ya existe!\nMaterial no creado"}},
        {"suma vacia", ID_CREAR_SUMA_HIPOTESIS, IDD_CREAR_SUMA_HIPOTESIS, [](DialogoGuion& g) { g.Acepta(); },
         {"Hipotesis suma vacia\nNo creada"}},
        {"nudo repetido sin replicas", ID_REPETIR_NUDO, IDD_REPETIR_NUDO,
         [](DialogoGuion& g) {
             // Only the offset is written; the replica count stays as the dialog shows it. The
             // command then makes nothing and shows no message.
             g.Escribe(IDC_REPETIR_X, "1");
             g.Acepta();
         },
         {}},
        {"barra repetida sin replicas", ID_REPETIR_BARRA, IDD_REPETIR_BARRA,
         [](DialogoGuion& g) {
             g.Escribe(IDC_REPETIR_X1, "1");
             g.Acepta();
         },
         {}},
        // Bar 2 (8 m along X) with end 2 moved back 3.85 m per replica:
        // replica 2 is 0.3 m long, within 5 % of 8 m: one node for both ends.
        {"barra repetida en un punto", ID_REPETIR_BARRA, IDD_REPETIR_BARRA,
         [&](DialogoGuion& g) {
             // Bar 2 runs from (0, 5) to (8, 5). With the second end unlinked, end 1 moves (0, 2)
             // and end 2 moves (-3.85, 2) per replica. Replica 2 therefore runs from (0, 9) to (8
             // - 7.7, 9) = (0.3, 9). That is 0.3 m long, below the 0.4 m tolerance of 5 % of 8 m.
             g.Elige(IDC_REPETIR_BARRA, 1);
             g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
             g.Escribe(IDC_REPETIR_Y1, "2");
             g.Escribe(IDC_REPETIR_X2, "-3.85");
             g.Escribe(IDC_REPETIR_Y2, "2");
             g.Escribe(IDC_REPETIR_REPLICAS, "2");
             g.Acepta();
             // The dialog stays open after this message so the values can be corrected; the case
             // then cancels it.
             EXPECT_TRUE(g.Abierto());
             cancela(g);
         },
         {"Los dos extremos de la réplica 2 quedarían en un mismo nudo\nBarras no creadas"}},
        // Bar 2 again (tolerance 0.4 m), end 1 moved by (2.79, -0.12), end 2
        // by (0.24, 0): replica 1's end 2 joins node 3, replica 2's makes a
        // node at (8.48, 5), and both ends of replica 3, (8.37, 4.64) and
        // (8.72, 5), 0.5 m apart, are within 0.4 m of that node.
        {"barra repetida sobre un nudo de otra replica", ID_REPETIR_BARRA, IDD_REPETIR_BARRA,
         [](DialogoGuion& g) {
             // Replica 1 ends at (2.79, 4.88) and (8.24, 5); the latter is 0.24 m from node 3.
             // Replica 2's end 2, (8.48, 5), is 0.48 m away and makes a node. Replica 3's ends are
             // 0.376 and 0.24 m from that node, both within 0.4 m. The whole repetition is
             // dropped, so even replicas 1 and 2 do not remain.
             g.Elige(IDC_REPETIR_BARRA, 1);
             g.Marca(IDC_REPETIR_IGUAL_NUDO1, false);
             g.Escribe(IDC_REPETIR_X1, "2.79");
             g.Escribe(IDC_REPETIR_Y1, "-0.12");
             g.Escribe(IDC_REPETIR_X2, "0.24");
             g.Escribe(IDC_REPETIR_Y2, "0");
             g.Escribe(IDC_REPETIR_REPLICAS, "3");
             g.Acepta();
         },
         {"Los dos extremos de la réplica 3 caerían en el mismo nudo\nBarra no repetida"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        // Every case starts from the analysed frame plus a node no element reaches.
        auto doc = Analizado();
        // A free node 5 at (4, 2), no element reaches it.
        CreaNudo(*doc, "4", "2");
        // Creating the node cleared the results, so the frame is analysed again and the flag
        // cleared. Only then can a refusal be seen to keep CalculoEstatico at 1 and the document
        // unmodified.
        doc->OnCalcularEstatico();
        doc->SetModifiedFlag(false);
        const Recuento antes = Cuenta(*doc);
        const std::size_t estados = doc->ListaEstados.size();
        Ejecuta(*doc, c.Comando, c.Plantilla, c.Dialogo);
        EXPECT_EQ(Vistos(), c.Mensajes);
        // A refusal must leave counts, counters and the undo list exactly as they were.
        EXPECT_EQ(Cuenta(*doc), antes);
        EXPECT_EQ(doc->ListaEstados.size(), estados);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->CalculoEstatico, 1);
    }
}

// Values the dialogs take although they look odd: each typed in its dialog
// through the menu command, accepted without a word, and held by the model.
// On the portal frame: nodes 1 (0,0), 2 (0,5), 3 (8,5), 4 (8,0); beams 1-2,
// 2-3, 4-3.
TEST_F(Crear, OddValuesTypedInTheDialogsReachTheModel)
{
    // One command with accepted but unusual input, and the check that the model holds the value as
    // typed.
    struct Caso {
        const char* Nombre;
        int Comando, Plantilla;   // Plantilla 0: the "Crear barra" sheet
        Guion Dialogo;
        GuionHoja Hoja;
        std::function<void(CFrazolDoc&)> Comprueba;
    };
    const Caso casos[] = {
        {"nudo sobre el nudo 3", ID_CREAR_NUDO, IDD_CREAR_NUDO,
         [](DialogoGuion& g) {
             // The new node sits exactly on node 3 and is still created as node 5; nodes are not
             // merged here.
             g.Escribe(IDC_NUDO_X, "8");
             g.Escribe(IDC_NUDO_Y, "5");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Nudo& n = *d.Estructura->ListaNudos.back();
             EXPECT_EQ(n.ID, 5);
             EXPECT_EQ(n.X, 8.0);
             EXPECT_EQ(n.Y, 5.0);
         }},
        // Replica 1 of node 1 moved by (0, 5) lands on node 2.
        {"replicas sobre el nudo 2", ID_REPETIR_NUDO, IDD_REPETIR_NUDO,
         [](DialogoGuion& g) {
             // Index 0 picks node 1. Replicas moved by (0, 5) give (0, 5), on node 2, and (0, 10).
             // The six nodes counted show that both were made.
             g.Elige(IDC_REPETIR_NUDO, 0);
             g.Escribe(IDC_REPETIR_Y, "5");
             g.Escribe(IDC_REPETIR_REPLICAS, "2");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const auto& nudos = d.Estructura->ListaNudos;
             ASSERT_EQ(nudos.size(), 6u);
             EXPECT_EQ(nudos[4]->Y, 5.0);
             EXPECT_EQ(nudos[5]->Y, 10.0);
             EXPECT_EQ(nudos[5]->X, 0.0);
         }},
        // Node 4 joins node 3 only: onto node 2 it may go.
        {"nudo movido sobre el nudo 2", ID_EDITAR_NUDOS, IDD_EDITAR_NUDOS,
         [](DialogoGuion& g) {
             // Node 4 is chosen by its text. Moving it onto node 2's position is accepted, because
             // only bar 4-3 ends at node 4.
             g.EligeTexto(IDC_NUDO_EDITADO, "4");
             g.Escribe(IDC_NUDO_X, "0");
             g.Escribe(IDC_NUDO_Y, "5");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Nudo& n = *d.Estructura->BuscaNudo(4);
             EXPECT_EQ(n.X, 0.0);
             EXPECT_EQ(n.Y, 5.0);
         }},
        {"apoyo con rigideces 0 y negativa", ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA,
         [](DialogoGuion& g) {
             // Index 2 picks node 3. X has its stiffness box ticked with no value, so it is stored
             // as elastic with K 0. Y gets -3.
             g.Elige(IDC_LIGADURA_NUDO, 2);
             g.Marca(IDC_LIGADURA_X_RIGIDEZ);
             g.Marca(IDC_LIGADURA_Y_RIGIDEZ);
             g.Escribe(IDC_LIGADURA_RIGIDEZ_Y, "-3");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Ligadura& l = *d.Estructura->ListaLigaduras.back();
             EXPECT_EQ(l.Nudo->ID, 3);
             EXPECT_EQ(l.Tipo[DX], Elastico);
             EXPECT_EQ(l.K[DX], 0.0);
             EXPECT_EQ(l.Tipo[DY], Elastico);
             EXPECT_EQ(l.K[DY], -3.0);
         }},
        {"apoyo elastico negativo", ID_CREAR_APOYO_ELASTICO, IDD_CREAR_APOYO_ELASTICO,
         [](DialogoGuion& g) {
             g.Elige(IDC_LIGADURA_NUDO, 1);
             g.Escribe(IDC_LIGADURA_RIGIDEZ_X, "-10");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Ligadura& l = *d.Estructura->ListaLigaduras.back();
             EXPECT_EQ(l.Nudo->ID, 2);
             EXPECT_EQ(l.Tipo[DX], Elastico);
             EXPECT_EQ(l.K[DX], -10.0);
         }},
        {"resorte negativo", ID_CREAR_RESORTE, IDD_CREAR_MUELLE_GZ,
         [](DialogoGuion& g) {
             g.Elige(IDC_MUELLE_NUDO, 1);
             g.Escribe(IDC_MUELLE_RIGIDEZ, "-2500");
             g.Escribe(IDC_RESORTE_GIRO2, "1");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Elemento& e = *d.Estructura->ListaElementos.back();
             EXPECT_EQ(e.Tipo, TipoREGZ);
             EXPECT_EQ(e.Rigidez, -2500.0);
         }},
        {"hipotesis sin nombre", ID_CREAR_HIPOTESIS, IDD_CREAR_HIPO,
         [](DialogoGuion& g) {
             // An emptied title is kept as an empty name; no default name is put back.
             g.Escribe(IDC_HIPOTESIS_TITULO, "");
             g.Acepta();
         },
         {}, [](CFrazolDoc& d) { EXPECT_EQ(d.Estructura->ListaHipotesis.back()->Nombre, ""); }},
        {"hipotesis renombrada sin nombre", ID_EDITAR_HIPOTESIS, IDD_EDITAR_HIPOTESIS,
         [](DialogoGuion& g) {
             // Index 0 picks the first case, which is renamed to an empty string.
             g.Elige(IDC_LISTA_HIPOTESIS, 0);
             g.Escribe(IDC_HIPOTESIS_NUEVO_NOMBRE, "");
             g.Acepta();
         },
         {}, [](CFrazolDoc& d) { EXPECT_EQ(d.Estructura->ListaHipotesis[0]->Nombre, ""); }},
        {"material sin nombre con G y coeficiente negativos", ID_CREAR_MATERIAL, IDD_CREAR_MATERIAL,
         [](DialogoGuion& g) {
             g.Escribe(IDC_MAT_NOMBRE, "");
             g.Escribe(IDC_MAT_E, "2.1e10");
             g.Escribe(IDC_MAT_G, "-1");
             g.Escribe(IDC_MAT_COEF_SEGURIDAD, "-1.05");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Material& m = *d.Estructura->ListaMateriales.back();
             EXPECT_EQ(m.Nombre, "");
             EXPECT_EQ(m.G, -1.0);
             EXPECT_EQ(m.GammaM0, -1.05);
         }},
        {"material con E 0", ID_CREAR_MATERIAL, IDD_CREAR_MATERIAL,
         [](DialogoGuion& g) {
             RellenaMaterial(g, "Blando");
             g.Escribe(IDC_MAT_E, "0");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const Material& m = *d.Estructura->ListaMateriales.back();
             EXPECT_EQ(m.Nombre, "Blando");
             EXPECT_EQ(m.E, 0.0);
         }},
        {"perfil con area 0 e inercia negativa", ID_CREAR_PERFIL, IDD_CREAR_PERFIL,
         [](DialogoGuion& g) {
             g.Escribe(IDC_CP_NOMBRE, "Hueco");
             RellenaPerfil(g, "0", "-10", "10");
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const PerfilEstruc& p = *d.Estructura->FamiliaEspecial->ListaPerfiles.back();
             EXPECT_EQ(p.Nombre, "Hueco");
             EXPECT_EQ(p.Area, 0.0);
             EXPECT_EQ(p.Iz, -10.0);
             EXPECT_EQ(p.Iy, 10.0);
         }},
        {"perfil sin identificador con anchura negativa", ID_CREAR_PERFIL, IDD_CREAR_PERFIL,
         [](DialogoGuion& g) {
             g.Escribe(IDC_CP_NOMBRE, "");
             RellenaPerfil(g, "3", "10", "10");
             g.Escribe(IDC_CP_PUNTO_Y, "2");
             g.Escribe(IDC_CP_PUNTO_ANCHURA, "-10");
             // The section point is added only when the add button is pressed, with Y 2 and the
             // negative width. It is stored as AnchoZ -10.
             g.Pulsa(IDC_CP_ANADIR);
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const PerfilEstruc& p = *d.Estructura->FamiliaEspecial->ListaPerfiles.back();
             EXPECT_EQ(p.Nombre, "");
             ASSERT_EQ(p.ListaPuntos.size(), 1u);
             EXPECT_EQ(p.ListaPuntos[0]->AnchoZ, -10.0);
         }},
        {"grupo con factores 0 y negativo", ID_CREAR_GRUPOS_HIPOTESIS, IDD_CREAR_GRUPO_HIPOTESIS,
         [](DialogoGuion& g) {
             // The nested dialog opens from the group dialog's button while this script runs, so
             // its script is registered first through the active registry; the lambda captures
             // nothing.
             GuionDialogos::Activo()->Registra(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS, [](DialogoGuion& s) {
                 s.Escribe(IDC_GRUPO_COEF_DESFAVORABLE, "0");
                 s.Escribe(IDC_GRUPO_COEF_FAVORABLE, "-0.9");
                 s.Acepta();
             });
             g.Pulsa(IDC_GRUPOS_CREAR);
             g.Acepta();
         },
         {},
         [](CFrazolDoc& d) {
             const GrupoHipotesis& grupo = *d.Estructura->ListaGrupos.back();
             EXPECT_EQ(grupo.GamaDesfResist, 0.0);
             EXPECT_EQ(grupo.GamaFavoResist, -0.9);
         }},
        {"barra con betas propios 0 y negativo", ID_CREAR_VIGA_EMPOTRADA, 0, {},
         [](HojaGuion& h) {
             // The buckling dialog opens when the sheet's button is pressed, so its script must be
             // waiting before the press.
             GuionDialogos::Activo()->Registra(IDD_BETA_PANDEO, [](DialogoGuion& g) {
                 g.Marca(IDC_BP_USAR_PROPIOS);
                 g.Escribe(IDC_BP_BETA_XY, "0");
                 g.Escribe(IDC_BP_BETA_XZ, "-0.7");
                 g.Acepta();
             });
             h.Pagina().Elige(IDC_CB_NUDO2, 2);
             h.Pagina().Pulsa(IDC_BARRA_PANDEO);
             h.Acepta();
         },
         [](CFrazolDoc& d) {
             const Elemento& e = *d.Estructura->ListaElementos.back();
             EXPECT_EQ(e.BetaPropio, 1);
             EXPECT_EQ(e.BetaXY, 0.0);
             EXPECT_EQ(e.BetaXZ, -0.7);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        auto doc = Analizado();
        // Each case must add exactly one undo step, raise no message and mark the document
        // modified.
        const std::size_t pasos = doc->ListaEstados.size();
        if (c.Plantilla)
            Ejecuta(*doc, c.Comando, c.Plantilla, c.Dialogo);
        else
            EjecutaHoja(*doc, c.Comando, c.Hoja);
        EXPECT_TRUE(Vistos().empty());
        EXPECT_EQ(doc->ListaEstados.size(), pasos + 1);
        EXPECT_TRUE(doc->IsModified());
        c.Comprueba(*doc);
    }
}

// A beam may take a profile without inertia in its plane (after the
// profile's warning); the analysis refuses to run, naming it, and the model
// stays whole.
TEST_F(Crear, BeamWithoutInertiaIsMadeAndTheAnalysisRefusesIt)
{
    auto doc = Analizado();
    // A profile with both inertias 0 is created after a warning and becomes the default. The next
    // bar therefore takes it without any choice on the sheet.
    Ejecuta(*doc, ID_CREAR_PERFIL, IDD_CREAR_PERFIL, [](DialogoGuion& g) {
        g.Escribe(IDC_CP_NOMBRE, "Cable");
        RellenaPerfil(g, "0.0002", "0", "0");
        g.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Barra con algún momento de inercia nulo\n"
                                                 "Posibles resultados incorrectos"});
    PerfilEstruc* cable = doc->Estructura->BuscaPerfil("Cable");
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(doc->Estructura->PerfilDefecto, cable);
    EXPECT_EQ(Accion(*doc), "crear perfil Cable");

    // The diagonal 1-3 is made with the default profile, Cable, and no message appears at
    // creation.
    EjecutaHoja(*doc, ID_CREAR_VIGA_EMPOTRADA, [&](HojaGuion& h) {
        h.Pagina().Elige(IDC_CB_NUDO2, 2);
        h.Acepta();
    });
    EXPECT_TRUE(Vistos().empty());
    ASSERT_EQ(doc->Estructura->ListaElementos.size(), 4u);
    const Elemento& e = *doc->Estructura->ListaElementos.back();
    EXPECT_EQ(e.Tipo, TipoVI2EE);
    EXPECT_EQ(e.Perfil, cable);
    EXPECT_EQ(Accion(*doc), "crear barra 4");

    // The analysis refuses the model, leaves CalculoEstatico at 0, and names the element and its
    // profile. The element is kept.
    doc->OnCalcularEstatico();
    EXPECT_EQ(doc->CalculoEstatico, 0);
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Hay 1 elemento(s) sin rigidez: no se puede calcular la estructura"
                                                 "\nElemento 4: perfil Cable con Iz nula o negativa"
                                                 "\nRevisar los materiales y perfiles de esos elementos"});
    EXPECT_EQ(doc->Estructura->ListaElementos.size(), 4u);
}

// Repeating a bar takes an existing node within 5 % of the bar's length and
// makes at most two new nodes per replica.
TEST_F(Crear, RepeatedBarReusesNearNodes)
{
    // Bar 1 runs from node 1 (0, 0) to node 2 (0, 5), 5 m long, which gives a 0.25 m tolerance.
    // Moved by (7.8, 0), its ends fall 0.2 m from nodes 4 and 3, so bar 4 reuses them. Three
    // replicas moved by (1, 0) each land at least 1 m from any node and make nodes 5 to 10.
    auto doc = Analizado();
    // Bar 1 (node 1 to 2, 5 m) moved by (7.8, 0): ends 0.2 m from nodes 4
    // and 3, within 0.25 m; then moved three times by (1, 0).
    for (auto [x, replicas] : {std::pair{"7.8", "1"}, {"1", "3"}})
        Ejecuta(*doc, ID_REPETIR_BARRA, IDD_REPETIR_BARRA, [=](DialogoGuion& g) {
            g.Elige(IDC_REPETIR_BARRA, 0);
            g.Escribe(IDC_REPETIR_X1, x);
            g.Escribe(IDC_REPETIR_REPLICAS, replicas);
            g.Acepta();
        });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    // The undo text names the bar that was repeated, not the bars that were made.
    EXPECT_EQ(Accion(*doc), "repetir barra 1");
    const auto& el = doc->Estructura->ListaElementos;
    ASSERT_EQ(el.size(), 7u);
    EXPECT_EQ(el[3]->N1->ID, 4);
    EXPECT_EQ(el[3]->N2->ID, 3);
    ASSERT_EQ(doc->Estructura->ListaNudos.size(), 10u);
    EXPECT_EQ(doc->SiguienteNudo, 11);
    EXPECT_EQ(doc->SiguienteElemento, 8);
    for (int i = 1; i <= 3; ++i) {
        const Elemento& e = *el[3 + i];
        EXPECT_EQ(e.ID, 4 + i);
        EXPECT_EQ(e.Tipo, TipoVI2EE);
        // Replica i makes its two nodes in order: 3 + 2i at (i, 0), then 4 + 2i at (i, 5). For i =
        // 1 these are nodes 5 and 6.
        EXPECT_EQ(e.N1->ID, 3 + 2 * i);
        EXPECT_EQ(e.N2->ID, 4 + 2 * i);
        EXPECT_EQ(e.N1->X, i);
        EXPECT_EQ(e.N1->Y, 0.0);
        EXPECT_EQ(e.N2->X, i);
        EXPECT_EQ(e.N2->Y, 5.0);
        // Replicas keep bar 1's profile and material.
        EXPECT_EQ(e.Perfil, el[0]->Perfil);
        EXPECT_EQ(e.Material, el[0]->Material);
    }
}

// The example portal frame built from an empty document with the commands,
// saved and analysed, gives the example's displacements and reactions.
TEST_F(Crear, PortalFrameBuiltByCommandsAnalysesLikeTheExample)
{
    // The example is loaded in a document whose settings are in m and analysed as the reference.
    // Every comparison below is against its cases.
    auto ejemplo = Nuevo(true);
    ASSERT_TRUE(ejemplo->OnOpenDocument(Portico()));
    ejemplo->OnCalcularEstatico();
    ASSERT_EQ(ejemplo->CalculoEstatico, 1);

    auto doc = Nuevo(true);
    // Four nodes, made in the example's order so that they get numbers 1 to 4 and the example's
    // positions.
    for (auto [x, y] : {std::pair{"0", "0"}, {"0", "5"}, {"8", "5"}, {"8", "0"}})
        CreaNudo(*doc, x, y);
    const Estructura& m = *doc->Estructura;
    // The material is chosen on the sheet by its listed text, built the same way the sheet builds
    // it.
    const std::string s275 = CDialogPropiedadesPorDefecto::TextoMaterial(*m.BuscaMaterial("S275"));
    // Node indexes 0-1, 1-2 and 3-2 give bars 1-2, 2-3 and 4-3, as in the example. Columns take
    // HEB200 and the beam IPE300.
    for (auto [n1, n2, familia, perfil] : {std::tuple{0, 1, "HEB", "HEB200"}, {1, 2, "IPE", "IPE300"},
                                           {3, 2, "HEB", "HEB200"}})
        EjecutaHoja(*doc, ID_CREAR_VIGA_EMPOTRADA, [&](HojaGuion& h) {
            h.Pagina().Elige(IDC_CB_NUDO1, n1);
            h.Pagina().Elige(IDC_CB_NUDO2, n2);
            // Page 1 holds the profile family and profile, and page 2 the material. The profile is
            // chosen by its listed text, so the family must be picked first.
            ASSERT_TRUE(h.ActivaPagina(1));
            h.Pagina().EligeTexto(IDC_PP_FAMILIA, familia);
            h.Pagina().EligeTexto(IDC_PP_PERFIL, m.BuscaPerfil(perfil)->GetTexto(true));
            ASSERT_TRUE(h.ActivaPagina(2));
            h.Pagina().EligeTexto(IDC_PM_MATERIAL, s275);
            h.Acepta();
        });
    // Indexes 0 and 3 are nodes 1 and 4, fixed in X, Y and rotation as in the example.
    for (int nudo : {0, 3})
        Ejecuta(*doc, ID_CREAR_LIGADURA, IDD_CREAR_LIGADURA, [=](DialogoGuion& g) {
            g.Elige(IDC_LIGADURA_NUDO, nudo);
            for (int id : {IDC_LIGADURA_X_FIJO, IDC_LIGADURA_Y_FIJO, IDC_LIGADURA_GIRO_FIJO})
                g.Marca(id);
            g.Acepta();
        });
    // Names and self-weight options are those of the example's two cases, which are compared at
    // the end.
    for (auto [titulo, peso] : {std::pair{"Peso propio y sobrecarga", "  - Y"}, {"Viento", "No incluir"}})
        Ejecuta(*doc, ID_CREAR_HIPOTESIS, IDD_CREAR_HIPO, [=](DialogoGuion& g) {
            g.Escribe(IDC_HIPOTESIS_TITULO, titulo);
            g.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, peso);
            g.Acepta();
        });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    ASSERT_EQ(m.ListaElementos.size(), 3u);
    ASSERT_EQ(m.ListaLigaduras.size(), 2u);
    ASSERT_EQ(m.ListaHipotesis.size(), 2u);

    // Loads have no creation command yet: the example's are copied in, onto
    // the bars and nodes of the same numbers.
    for (std::size_t k = 0; k < 2; ++k) {
        const Hipotesis& de = *ejemplo->Estructura->ListaHipotesis[k];
        Hipotesis& a = *m.ListaHipotesis[k];
        for (const auto& c : de.ListaCargas) {
            auto copia = std::make_unique<Carga>(*c);
            copia->Elemento = m.BuscaElemento(c->Elemento->ID);
            a.ListaCargas.push_back(std::move(copia));
        }
        for (const auto& f : de.ListaFuerzasNodales) {
            auto copia = std::make_unique<FuerzaNodal>(*f);
            copia->Nudo = m.BuscaNudo(f->Nudo->ID);
            a.ListaFuerzasNodales.push_back(std::move(copia));
        }
    }

    // Saved in the test's folder and reopened into a third document, so the file written by the
    // commands is checked as well as the model in memory.
    const std::string ruta = Carpeta + "portico.xml";
    ASSERT_TRUE(doc->OnSaveDocument(ruta));
    EXPECT_FALSE(doc->IsModified());
    // A document without a view saves no drawing options, and says so.
    EXPECT_EQ(Vistos(), std::vector<std::string>{"No se puede almacenar información de la view"});
    auto abierto = Nuevo(true);
    ASSERT_TRUE(abierto->OnOpenDocument(ruta));
    // The built document and the reopened one are both analysed and compared with the example,
    // case by case.
    for (CFrazolDoc* d : {doc.get(), abierto.get()}) {
        d->OnCalcularEstatico();
        ASSERT_EQ(d->CalculoEstatico, 1);
        for (std::size_t k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const Hipotesis& a = *d->Estructura->ListaHipotesis[k];
            const Hipotesis& b = *ejemplo->Estructura->ListaHipotesis[k];
            EXPECT_EQ(a.Nombre, b.Nombre);
            EXPECT_EQ(a.AnadirPesoPropio, b.AnadirPesoPropio);
            for (auto [x, y] : {std::pair{&a.Desp, &b.Desp}, {&a.Reac, &b.Reac}}) {
                ASSERT_EQ(x->Terminos, y->Terminos);
                ASSERT_GT(x->Terminos, 0);
                // The tolerance scales with the largest magnitude in the example's vector. If the
                // largest reaction were 5e4, the tolerance would be 5e-5. A zero scale would make
                // the check meaningless, so it is required to be positive.
                double escala = 0.0;
                for (int i = 0; i < y->Terminos; ++i)
                    escala = std::max(escala, std::fabs((*y)[i]));
                ASSERT_GT(escala, 0.0);
                for (int i = 0; i < y->Terminos; ++i)
                    EXPECT_NEAR((*x)[i], (*y)[i], 1e-9 * escala) << i;
            }
        }
    }
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
}

// From the node's context menu the support dialog is locked on the chosen
// node; from the main menu it starts there and may be changed.
TEST_F(Crear, SupportFromTheContextMenuIsLockedOnTheChosenNode)
{
    auto doc = Analizado();
    // Selecting node 3 beforehand is what both commands start from.
    doc->NudoSeleccionado = doc->Estructura->BuscaNudo(3);
    // The context-menu command disables the node list; the main-menu command leaves it enabled.
    // Both start on node 3, whose text begins "3 - ".
    for (auto [comando, libre] : {std::pair{ID_APLICAR_LIGADURA, false}, {ID_CREAR_LIGADURA, true}})
        Ejecuta(*doc, comando, IDD_CREAR_LIGADURA, [=](DialogoGuion& g) {
            EXPECT_EQ(g.Habilitado(IDC_LIGADURA_NUDO), libre);
            EXPECT_EQ(g.Lee(IDC_LIGADURA_NUDO).substr(0, 4), "3 - ");
            g.Marca(IDC_LIGADURA_Y_FIJO);
            g.Acepta();
        });
    // The two new supports follow the example's two, at positions 2 and 3. Each fixes only Y.
    ASSERT_EQ(doc->Estructura->ListaLigaduras.size(), 4u);
    for (std::size_t i : {2u, 3u}) {
        const Ligadura& l = *doc->Estructura->ListaLigaduras[i];
        EXPECT_EQ(l.Nudo->ID, 3);
        EXPECT_EQ(l.Tipo[DX], Libre);
        EXPECT_EQ(l.Tipo[DY], Fijo);
        EXPECT_EQ(l.Tipo[GZ], Libre);
    }
    EXPECT_EQ(Accion(*doc), "crear ligadura en nudo 3");
}

// A material made in the sheet's material page stays in the model (and
// marks it modified) when the bar itself is refused; undo takes both away.
TEST_F(Crear, RefusedBarKeepsTheMaterialMadeInItsSheet)
{
    auto doc = Analizado();
    // The material dialog opens from the sheet's new-material button, so its script is registered
    // before the sheet runs. It proposes "Material 1" and is accepted as "Propio".
    Guiones.Registra(IDD_CREAR_MATERIAL, [](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_MAT_NOMBRE), "Material 1");
        RellenaMaterial(g, "Propio");
        g.Acepta();
    });
    EjecutaHoja(*doc, ID_CREAR_BARRA_ARTICULADA, [](HojaGuion& h) {
        h.Pagina().Elige(IDC_CB_NUDO2, 2);
        // Ticking the fixed second end on a pin-jointed bar makes the sheet's accept a refusal.
        h.Pagina().Marca(IDC_CB_EMPOTRADA2);
        ASSERT_TRUE(h.ActivaPagina(2));
        h.Pagina().Pulsa(IDC_PM_NUEVO);
        h.Acepta();
    });
    EXPECT_EQ(Vistos(), std::vector<std::string>{"Barra Articulada - Empotrada no implementada\n"
                                                 "Debe definirse como Empotrada - Articulada"});
    EXPECT_EQ(doc->Estructura->ListaElementos.size(), 3u);
    ASSERT_EQ(doc->Estructura->ListaMateriales.size(), 1u);
    EXPECT_EQ(doc->Estructura->ListaMateriales[0]->Nombre, "Propio");
    EXPECT_EQ(doc->Estructura->BuscaMaterial("Propio"), doc->Estructura->ListaMateriales[0].get());
    EXPECT_TRUE(doc->IsModified());
    // The one undo step, "crear barra 4", also covers the material, so undoing it removes the
    // material even though the bar was never made.
    EXPECT_EQ(Accion(*doc), "crear barra 4");
    doc->OnDeshacer();
    EXPECT_TRUE(doc->Estructura->ListaMateriales.empty());
}

// Which commands the menus offer, by what the model holds.
TEST_F(Crear, CommandsEnabledByWhatTheModelHolds)
{
    const int siempre[] = {ID_CREAR_NUDO, ID_CREAR_MATERIAL, ID_CREAR_PERFIL, ID_CREAR_HIPOTESIS};
    const int dosNudos[] = {ID_CREAR_VIGA_EMPOTRADA, ID_CREAR_BARRA_ARTICULADA, ID_CREAR_VIGA_EMPOTRADA_ARTICULADA};
    const int unNudo[] = {ID_CREAR_RESORTE, ID_CREAR_LIGADURA, ID_APLICAR_LIGADURA, ID_CREAR_APOYO_ELASTICO,
                          ID_REPETIR_NUDO};
    auto doc = Nuevo();
    Estructura& m = *doc->Estructura;
    auto habilitado = [&](int id) {
        // A CCmdUI with CN_COMMAND asks whether the command is enabled, without running it.
        // OnCmdMsg must still report the id as handled.
        CCmdUI ui(id);
        EXPECT_TRUE(doc->OnCmdMsg(id, CN_COMMAND, &ui)) << id;
        return ui.Habilitado;
    };
    // Node, bar and case commands depend on what the model holds. Four commands stay enabled even
    // in an empty model.
    auto comprueba = [&](std::size_t nudos, bool barra, bool hipotesis) {
        SCOPED_TRACE(testing::Message() << nudos << " " << barra << " " << hipotesis);
        for (int id : siempre)
            EXPECT_TRUE(habilitado(id)) << id;
        for (int id : dosNudos)
            EXPECT_EQ(habilitado(id), nudos > 1) << id;
        for (int id : unNudo)
            EXPECT_EQ(habilitado(id), nudos > 0) << id;
        EXPECT_EQ(habilitado(ID_REPETIR_BARRA), barra);
        EXPECT_EQ(habilitado(ID_CREAR_SUMA_HIPOTESIS), hipotesis);
    };
    comprueba(0, false, false);
    // The model is filled directly, not through the commands, so no dialog or undo step comes into
    // it.
    m.ListaNudos.push_back(std::make_unique<Nudo>(1, 0.0, 0.0));
    comprueba(1, false, false);
    m.ListaNudos.push_back(std::make_unique<Nudo>(2, 1.0, 0.0));
    comprueba(2, false, false);
    m.ListaElementos.push_back(std::make_unique<Barra2>(1, m.ListaNudos[0].get(), m.ListaNudos[1].get(),
                                                        m.PerfilDefecto, m.MaterialDefecto));
    comprueba(2, true, false);
    // One hypothesis is enough to enable the sum command.
    m.ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "H"));
    comprueba(2, true, true);
}

// A bar on the second rotation of its node, repeated onto a node it makes
// and onto an existing node: the new node's order is 0 (it has no other
// rotation), the existing node keeps the order its rotations allow.
TEST_F(Crear, RepeatedBarTakesOnlyRotationsItsNodesCanHave)
{
    auto doc = Analizado();
    EjecutaHoja(*doc, ID_CREAR_VIGA_EMPOTRADA, [](HojaGuion& h) {
        h.Pagina().Elige(IDC_CB_NUDO2, 2);
        // Node 1 has one rotation, so order 1 asks for a second. After renumbering, node 1 carries
        // two.
        h.Pagina().Escribe(IDC_CB_GIRO1, "1");   // node 1 has one rotation: a second one
        h.Acepta();
    });
    // Diagonal 1-3 moved by (1, 0) makes two nodes; by (8, 0), end 1 joins node 4.
    for (const char* x : {"1", "8"})
        Ejecuta(*doc, ID_REPETIR_BARRA, IDD_REPETIR_BARRA, [=](DialogoGuion& g) {
            // Index 3 is that diagonal, from (0, 0) to (8, 5), about 9.43 m long, which gives a
            // 0.47 m tolerance. Moved by (1, 0), both ends are at least 1 m from any node and make
            // nodes 5 and 6. Moved by (8, 0), end 1 lands on node 4.
            g.Elige(IDC_REPETIR_BARRA, 3);
            g.Escribe(IDC_REPETIR_X1, x);
            g.Escribe(IDC_REPETIR_REPLICAS, "1");
            g.Acepta();
        });
    EXPECT_EQ(Vistos(), std::vector<std::string>{});
    const auto& el = doc->Estructura->ListaElementos;
    ASSERT_EQ(el.size(), 6u);
    const Elemento &nueva = *el[4], &sobre4 = *el[5];
    EXPECT_EQ(nueva.N1->ID, 5);
    // Node 5 was made with a single rotation, so the replica's order 1 drops to 0 there.
    EXPECT_EQ(OrdenGiro(nueva, nueva.N1), 0);
    EXPECT_EQ(nueva.N1->GetNumGDL(GZ), 1);
    EXPECT_EQ(sobre4.N1->ID, 4);
    // Node 4 was reached by an existing bar and keeps order 1, which gives it a second rotation.
    EXPECT_EQ(OrdenGiro(sobre4, sobre4.N1), 1);
    EXPECT_EQ(sobre4.N1->GetNumGDL(GZ), 2);
}
