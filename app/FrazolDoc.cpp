/*
 * Links the plane-frame document to the main frame. A new document registers itself as the frame's
 * Doc and refills the load-case box. Destruction clears that pointer only if it still names this
 * document.
 */
#include "app/FrazolDoc.h"

#include "platform/core/Mensajes.h"
#include "platform/qt/WinAppEx.h"
#include "ui/MainFrame.h"

CFrazolDoc::CFrazolDoc() = default;

CFrazolDoc::~CFrazolDoc()
{
    if (auto* marco = dynamic_cast<CMainFrame*>(AfxGetMainWnd()); marco && marco->Doc == this)
        marco->Doc = nullptr;
}

bool CFrazolDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    if (auto* marco = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        marco->Doc = this;
    UpdateComboBoxHipo();
    return true;
}

void CFrazolDoc::UpdateComboBoxHipo()
{
    auto* marco = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (!marco) {
        AfxMessageBox("CFrazolDoc::UpdateComboBoxHipo\nno encuentra el frame");
        return;
    }
    CMFCToolBarComboBoxButton* combo = CMainFrame::GetComboBoxListaHipotesis();
    // The toolbar box is emptied before the frame resets its list, so no stale case names stay.
    combo->RemoveAllItems();
    marco->ResetComboBoxListaHipotesis();
}
