// The load-case group dialogs: "Grupos de hipótesis de carga" edits every
// group of the model at once in a tree (groups at the top, their cases under
// them) on working copies that the document stores after OK; "Añadir grupo de
// hipótesis" takes a group's name, partial factors and active flag; "Añadir
// hipótesis a un grupo" chooses the case to add. A case belongs to at most one
// group: a combination takes one case from each group, so a case in two groups
// would be counted twice. The space-frame form writes the groups' factors in
// short ("Des:", "Fav:").
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/TreeCtrl.h"

#include <memory>
#include <string>
#include <vector>

class Estructura;
class GrupoHipotesis;
class Hipotesis;

// The tree of the group dialog; it only knows the model it shows.
class CTreeCtrlGruposHipo : public CTreeCtrl {
public:
    ::Estructura* Estructura = nullptr;   // not owned
};

class CDialogCrearGrupoHipotesis : public CDialog {
public:
    explicit CDialogCrearGrupoHipotesis(bool espacial = false);
    ~CDialogCrearGrupoHipotesis() override;

    const bool Espacial;

    ::Estructura* Estructura = nullptr;                     // in
    // The working copies of the model's groups, owned by the dialog; after OK
    // the caller stores copies of its own.
    std::vector<std::unique_ptr<GrupoHipotesis>> Grupos;
    CTreeCtrlGruposHipo Arbol;
    CButton BotonEliminarHipotesis, BotonAnadirHipotesis, BotonBorrarGrupo, BotonModificarGrupo;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void RellenaArbol();
    void OnSelchangedArbol();
    void OnCrearGrupo();
    void OnModificarGrupo();
    void OnBorrarGrupo();
    void OnAnadirHipotesis();
    void OnEliminarHipotesis();

    // The group of the working copies, other than salvo, that holds the
    // case; null when none.
    GrupoHipotesis* GrupoDe(const ::Hipotesis* hipotesis, const GrupoHipotesis* salvo = nullptr) const;

private:
    // The working copy an item stands for; null when the item is not a group.
    GrupoHipotesis* GrupoDeItem(HTREEITEM item) const;
};

class CDialogAnadirNuevoGrupoHipotesis : public CDialog {
public:
    CDialogAnadirNuevoGrupoHipotesis();

    double CoefDesfavorable = 0.0;   // factor where a case's effect is unfavourable
    double CoefFavorable = 0.0;      // factor where it is favourable
    std::string Nombre;
    std::string Titulo;              // the caption when not empty
    int Activo = 0;                  // check box: the group takes part in the combinations

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
};

class CDialogAnadirHipotesisEnGrupo : public CDialog {
public:
    CDialogAnadirHipotesisEnGrupo();

    ::Estructura* Estructura = nullptr;    // in
    ::Hipotesis* Hipotesis = nullptr;      // out: the case chosen
    std::string NombreGrupo;               // in: shown only
    CComboBox ComboHipotesis;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeHipotesis();
};
