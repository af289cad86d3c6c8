/*
 * Keeps the load-case combo box of the "Resultados" toolbar in place and findable. The constructor
 * stores the combo's command and error text in statics so that the static lookup can reach them.
 * OnResetToolBar puts a new combo in after a reset and has the document refill it, and
 * ResetComboBoxListaHipotesis finds the button and redraws the bar.
 */
#include "ui/MarcoEstructura.h"

#include "app/DocumentoEstructura.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/WinAppEx.h"

#include <QToolBar>

int CMarcoEstructura::IdCombo = 0;
std::string CMarcoEstructura::ErrorCombo;

CMarcoEstructura::CMarcoEstructura(const Recursos& recursos, int idResultados, int idCombo,
                                   std::string errorCombo)
    : CFrameWndEx(recursos), IdResultados(idResultados)
{
    // These are statics, so each frame constructed overwrites the command and text of the one
    // before.
    IdCombo = idCombo;
    ErrorCombo = std::move(errorCombo);
}

void CMarcoEstructura::OnResetToolBar(int idBarra)
{
    if (idBarra != IdResultados)
        return;
    const int id = IdCombo;
    ToolBarResultados.ReplaceButton(id, [id] { return std::make_unique<CMFCToolBarComboBoxButton>(id, 320); });
    if (Doc)
        Doc->UpdateComboBoxHipo();
}

CMFCToolBarComboBoxButton* CMarcoEstructura::GetComboBoxListaHipotesis()
{
    if (CFrameWndEx* marco = AfxGetMainWnd())
        for (CMFCToolBarButton* b : marco->GetCommandButtons(IdCombo))
            if (auto* combo = dynamic_cast<CMFCToolBarComboBoxButton*>(b))
                return combo;
    ErrorFatal(ErrorCombo);
}

CMFCToolBarButton* CMarcoEstructura::ResetComboBoxListaHipotesis()
{
    CMFCToolBarButton* encontrado = nullptr;
    // There is no break, so a later match overwrites an earlier one and the last button with the
    // command wins.
    for (int i = 0; i < ToolBarResultados.GetCount(); ++i)
        if (ToolBarResultados.GetButton(i)->m_nID == IdCombo)
            encontrado = ToolBarResultados.GetButton(i);
    if (!encontrado) {
        AfxMessageBox("Error en CMainFrame::ResetComboBoxListaHipotesis\n"
                      "No se encuentra el button ID_LIST_HIPO_MAIN");
        return nullptr;
    }
    if (QToolBar* barra = ToolBarResultados.Barra())
        barra->update();
    return encontrado;
}
