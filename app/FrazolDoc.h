// The plane-frame program's document. For now it only ties itself to the main
// frame and the load-case combo box; the model, its files and its commands
// come to live here.
#pragma once

#include "platform/qt/Document.h"

class CFrazolDoc : public CDocument {
public:
    CFrazolDoc();
    ~CFrazolDoc() override;

    bool OnNewDocument() override;
    // Refills the load-case combo box of the toolbar "Resultados".
    void UpdateComboBoxHipo();
};
