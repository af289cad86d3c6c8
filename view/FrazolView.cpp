#include "view/FrazolView.h"

#include "app/FrazolDoc.h"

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
