// The plane-frame program's drawing view. For now it paints an empty sheet;
// the model's drawing, the mouse tools and the zoom come to live here.
#pragma once

#include "platform/qt/View.h"

class CFrazolDoc;
namespace XMLUTIL { class NodeRef; }

class CFrazolView : public CView {
public:
    CFrazolView();
    ~CFrazolView() override;

    CFrazolDoc* GetDocument() const;
    void OnDraw(CDC* pDC) override;
    // Fits the model into the window.
    void Centra();
    // Unit-dependent drawing defaults for a length unit (0 mm, 1 cm, 2 m).
    void SetValoresPorDefecto(int unidadLongitud, int unidadFuerza);
    // The model's units in the fourth pane of the status bar.
    void UpdatePanelUnidades();
    // The view's options in the root's "OpcionesGraficas" child, and back.
    void EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz);
    void LeeOpcionesGraficas(XMLUTIL::NodeRef raiz);
};
