#include "view/FrazolView.h"

#include "app/FrazolDoc.h"
#include "xml/XmlUtil.h"

CFrazolView::CFrazolView() = default;

CFrazolView::~CFrazolView() = default;

CFrazolDoc* CFrazolView::GetDocument() const
{
    return static_cast<CFrazolDoc*>(CView::GetDocument());
}

void CFrazolView::OnDraw(CDC*) {}

void CFrazolView::Centra()
{
    Invalidate();
}

// TEMPORARY placeholders so that the document can call the view; the view's
// own drawing options replace them.
void CFrazolView::SetValoresPorDefecto(int, int) {}

void CFrazolView::UpdatePanelUnidades() {}

void CFrazolView::EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren())
        if (hijo->GetName() == "OpcionesGraficas")
            return;
    raiz->AddChild(XMLUTIL::Node::Create("OpcionesGraficas", ""));
}

void CFrazolView::LeeOpcionesGraficas(XMLUTIL::NodeRef) {}
