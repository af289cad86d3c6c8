/*
 * Collects what to repeat and by how much; the document builds the replicas. The node dialog only
 * requires a node. The bar dialog lists the bars its form can repeat and, while the box is
 * checked, keeps end 2's translation texts equal to end 1's by copying them on every change. At OK
 * it refuses a replica count under which some replica would bring its two ends together.
 */
#include "comun/ui/DialogRepetir.h"

#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <cmath>

// --- CDialogRepetirNudo ---

CDialogRepetirNudo::CDialogRepetirNudo(bool espacial) : CDialog(IDD_REPETIR_NUDO), Espacial(espacial) {}

void CDialogRepetirNudo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPETIR_SPIN_REPLICAS, SpinReplicas);
    DDX_Control(pDX, IDC_REPETIR_NUDO, ComboNudo);
    DDX_Text(pDX, IDC_REPETIR_X, TraslacionX);
    DDX_Text(pDX, IDC_REPETIR_Y, TraslacionY);
    if (Espacial)
        DDX_Text(pDX, IDC_REPETIR_Z, TraslacionZ);
    DDX_Text(pDX, IDC_REPETIR_REPLICAS, NumeroReplicas);
}

bool CDialogRepetirNudo::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Up to 9999 node replicas are allowed, while bars are limited to 100.
    SpinReplicas.SetRange(0, 9999);
    ComboNudo.ResetContent();
    // The space form lists every node by its text; otherwise the helper AnadeNudos fills the list.
    if (Espacial && Estructura) {
        for (const auto& n : Estructura->ListaNudos)
            AnadeObjeto(ComboNudo, n->GetTexto(), n.get());
    } else {
        AnadeNudos(ComboNudo, Estructura);
    }
    // Modo 1 locks the list only when EligeObjeto reports the preselection as chosen.
    if (EligeObjeto(ComboNudo, NudoSeleccionado) && Modo == 1)
        ComboNudo.EnableWindow(false);
    return true;
}

void CDialogRepetirNudo::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Nudo* nudo = ObjetoElegido<::Nudo>(ComboNudo);
    if (!nudo) {
        AfxMessageBox("Seleccione un nudo", MB_OK | MB_ICONWARNING);
        return;
    }
    // NumeroReplicas is not checked here, so zero replicas passes.
    Nudo = nudo;
    EndDialog(IDOK);
}

// --- CDialogRepetirBarra ---

CDialogRepetirBarra::CDialogRepetirBarra(bool espacial) : CDialog(IDD_REPETIR_BARRA), Espacial(espacial)
{
    // The end 1 texts are mirrored as typed. The Z handler is connected only in the space form,
    // where that control is bound.
    Conecta(BN_CLICKED, IDC_REPETIR_IGUAL_NUDO1, [this] { OnIgualNudo1(); });
    Conecta(EN_CHANGE, IDC_REPETIR_X1, [this] { OnChangeTraslacionX1(); });
    Conecta(EN_CHANGE, IDC_REPETIR_Y1, [this] { OnChangeTraslacionY1(); });
    if (Espacial)
        Conecta(EN_CHANGE, IDC_REPETIR_Z1, [this] { OnChangeTraslacionZ1(); });
}

bool CDialogRepetirBarra::Repetible(const ::Elemento& elemento, bool espacial)
{
    if (espacial)
        return elemento.Tipo == TipoBA3 || elemento.Tipo == TipoVI3EE;
    return elemento.Tipo != TipoREGZ && elemento.Tipo != TipoVI2ELAS;
}

void CDialogRepetirBarra::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPETIR_SPIN_REPLICAS, SpinReplicas);
    DDX_Control(pDX, IDC_REPETIR_BARRA, ComboBarra);
    // The edits are bound as controls so that their text can be copied and their enabling changed;
    // the Z edits are bound only in the space form.
    DDX_Control(pDX, IDC_REPETIR_X1, EditX1);
    DDX_Control(pDX, IDC_REPETIR_Y1, EditY1);
    if (Espacial)
        DDX_Control(pDX, IDC_REPETIR_Z1, EditZ1);
    DDX_Control(pDX, IDC_REPETIR_X2, EditX2);
    DDX_Control(pDX, IDC_REPETIR_Y2, EditY2);
    if (Espacial)
        DDX_Control(pDX, IDC_REPETIR_Z2, EditZ2);
    DDX_Text(pDX, IDC_REPETIR_X1, TraslacionX1);
    DDX_Text(pDX, IDC_REPETIR_Y1, TraslacionY1);
    if (Espacial)
        DDX_Text(pDX, IDC_REPETIR_Z1, TraslacionZ1);
    DDX_Text(pDX, IDC_REPETIR_X2, TraslacionX2);
    DDX_Text(pDX, IDC_REPETIR_Y2, TraslacionY2);
    if (Espacial)
        DDX_Text(pDX, IDC_REPETIR_Z2, TraslacionZ2);
    DDX_Text(pDX, IDC_REPETIR_REPLICAS, NumeroReplicas);
    DDX_Check(pDX, IDC_REPETIR_IGUAL_NUDO1, IgualNudo1);
}

bool CDialogRepetirBarra::OnInitDialog()
{
    CDialog::OnInitDialog();
    SpinReplicas.SetRange(0, 100);
    ComboBarra.ResetContent();
    if (Estructura)
        for (const auto& e : Estructura->ListaElementos)
            if (Repetible(*e, Espacial))
                AnadeObjeto(ComboBarra, e->GetDescripcion(), e.get());
    if (EligeObjeto(ComboBarra, ElementoSeleccionado) && Modo == 1)
        ComboBarra.EnableWindow(false);
    // End 2 starts following end 1.
    IgualNudo1 = 1;
    // Pushing the check and the fields to the controls and reading them back makes the end 1
    // values what the edits show, so end 2 receives exactly those values.
    UpdateData(false);
    UpdateData(true);
    TraslacionX2 = TraslacionX1;
    TraslacionY2 = TraslacionY1;
    TraslacionZ2 = TraslacionZ1;
    // The box starts checked, so end 2 stays read-only until the user unchecks it.
    EditX2.EnableWindow(false);
    EditY2.EnableWindow(false);
    if (Espacial)
        EditZ2.EnableWindow(false);
    UpdateData(false);
    return true;
}

void CDialogRepetirBarra::OnIgualNudo1()
{
    // The texts of end 1 are copied as they stand, so that a value being
    // typed is neither refused nor reformatted here.
    IgualNudo1 = IsDlgButtonChecked(IDC_REPETIR_IGUAL_NUDO1);
    if (IgualNudo1) {
        EditX2.SetWindowText(EditX1.GetWindowText());
        EditY2.SetWindowText(EditY1.GetWindowText());
        if (Espacial)
            EditZ2.SetWindowText(EditZ1.GetWindowText());
    }
    EditX2.EnableWindow(!IgualNudo1);
    EditY2.EnableWindow(!IgualNudo1);
    if (Espacial)
        EditZ2.EnableWindow(!IgualNudo1);
}

void CDialogRepetirBarra::OnChangeTraslacionX1()
{
    // The button state is read directly, not IgualNudo1, which only OnIgualNudo1 and UpdateData
    // refresh.
    if (IsDlgButtonChecked(IDC_REPETIR_IGUAL_NUDO1))
        EditX2.SetWindowText(EditX1.GetWindowText());
}

void CDialogRepetirBarra::OnChangeTraslacionY1()
{
    if (IsDlgButtonChecked(IDC_REPETIR_IGUAL_NUDO1))
        EditY2.SetWindowText(EditY1.GetWindowText());
}

void CDialogRepetirBarra::OnChangeTraslacionZ1()
{
    if (IsDlgButtonChecked(IDC_REPETIR_IGUAL_NUDO1))
        EditZ2.SetWindowText(EditZ1.GetWindowText());
}

void CDialogRepetirBarra::OnOK()
{
    if (!UpdateData(true))
        return;
    ::Elemento* barra = ObjetoElegido<::Elemento>(ComboBarra);
    // Without a bar, zero replicas still passes and Elemento comes out null.
    if (!barra && NumeroReplicas > 0) {
        AfxMessageBox("Seleccione una barra", MB_OK | MB_ICONWARNING);
        return;
    }
    if (barra && barra->N1 && barra->N2) {
        // The document joins each end to an existing node closer than 5 % of
        // the bar's length: a replica whose ends come that close would have
        // both ends on one node.
        const double tolerancia = 0.05 * barra->GetLongitud();
        const float x1 = static_cast<float>(barra->N1->X), y1 = static_cast<float>(barra->N1->Y);
        const float z1 = static_cast<float>(barra->N1->Z);
        const float x2 = static_cast<float>(barra->N2->X), y2 = static_cast<float>(barra->N2->Y);
        const float z2 = static_cast<float>(barra->N2->Z);
        // Replica i moves end 1 by i times translation 1 and end 2 by i times translation 2. For
        // example, take a bar from (0,0) to (10,0), with length 10 and tolerance 0.5, where end 1
        // moves by (1,0) and end 2 by (0,0). Replica i then has length 10 - i, so replica 10 is
        // refused and at most 9 replicas pass.
        for (int i = 1; i <= NumeroReplicas; ++i) {
            const float f = static_cast<float>(i);
            const double dx = static_cast<double>(f * TraslacionX2 + x2) - static_cast<double>(f * TraslacionX1 + x1);
            const double dy = static_cast<double>(f * TraslacionY2 + y2) - static_cast<double>(f * TraslacionY1 + y1);
            const double dz = Espacial ? static_cast<double>(f * TraslacionZ2 + z2) -
                                             static_cast<double>(f * TraslacionZ1 + z1)
                                       : 0.0;
            // Only the first failing replica is reported, and the dialog stays open.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) < tolerancia) {
                AfxMessageBox(Formatea("Los dos extremos de la réplica %d quedarían en un mismo nudo\nBarras no creadas", i),
                              MB_OK | MB_ICONWARNING);
                return;
            }
        }
    }
    // Elemento is written only after every replica has passed.
    Elemento = barra;
    EndDialog(IDOK);
}
