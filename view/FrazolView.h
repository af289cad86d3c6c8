// The plane-frame program's drawing view. For now it paints an empty sheet;
// the model's drawing, the mouse tools and the zoom come to live here.
#pragma once

#include "platform/qt/View.h"

class CFrazolDoc;

class CFrazolView : public CView {
public:
    CFrazolView();
    ~CFrazolView() override;

    CFrazolDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    // Fits the model into the window.
    void Centra();
};
